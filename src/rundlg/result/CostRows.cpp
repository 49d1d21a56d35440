/*
 * Lists a candidate's cost in a grid: the rows of each work category, its subtotal, a blank line,
 * and the total at the end. CostCategories gathers the categories in printing order, and
 * FillCostGrid writes them downwards with one running row number, leaving out what the chosen
 * listing does not want.
 */
#include "rundlg/result/CostRows.h"

#include "common/GridCells.h"
#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"

#include <span>

namespace {

struct CostCategory {
    QString name;
    // A view into the candidate's own rows, valid only while the candidate lives and its rows are
    // unchanged.
    std::span<const PRICE_ROW> rows;
    double subtotal; // yen; NO_VALUE when a unit price is missing
};

std::vector<CostCategory> CostCategories(const CCalcRet& candidate, bool fence)
{
    std::vector<CostCategory> categories{{"土工", candidate.m_PriceDoko, candidate.m_dSumDoko},
                                         {"法面工", candidate.m_PriceNorimen, candidate.m_dSumNorimen},
                                         {"擁壁工", candidate.m_PriceYoheki, candidate.m_dSumYoheki}};
    if (fence)
        categories.push_back({"落石防護柵工", candidate.m_PriceFence, candidate.m_dSumFence});
    return categories;
}

GridCell Amount(double yen)
{
    // Fractions of a yen are cut off, not rounded: 12345.9 shows as 12,345. A missing amount
    // becomes a dash.
    return HasValue(yen) ? GridCell{.text = WithCommas(RoundDown(yen, 1.0)), .align = GridCell::kRight} : DashCell();
}

// A unit price is used as it was entered, so it shows every decimal that it holds.
GridCell UnitPrice(double yen)
{
    return NumberText(EnteredAmount(yen));
}

} // namespace

// FillCostGrid addresses these columns by number, 1 to 7, so their order cannot change without it.
std::vector<GridColumn> CostColumns()
{
    return {TextColumn("工種", 90, GridCell::kLeft),
            TextColumn("種別", 150, GridCell::kLeft),
            TextColumn("規格", 150, GridCell::kLeft),
            TextColumn("単位", 40),
            NumberColumn("数量", 60),
            NumberColumn("単価", 70),
            NumberColumn("金額", 90)};
}

void FillCostGrid(CSpreadSheet& grid, const CCalcRet& candidate, bool fence, const QString& note, CostListing listing)
{
    const bool every = listing == CostListing::kEveryCategory;
    grid.ClearCells();
    grid.SetMaxRows(25);
    int row = 1;
    for (const CostCategory& category : CostCategories(candidate, fence)) {
        const int first = row;
        for (const PRICE_ROW& cost : category.rows) {
            // The estimate tests the rounded quantity, so a row that would read 0.0 is dropped:
            // 0.04 goes, 0.06 stays as 0.1. The full listing drops only an exact zero and would
            // show both.
            const double quantity = every ? cost.m_dSuryo : f8_45(cost.m_dSuryo, 0.1);
            if (every ? quantity == 0.0 : !(quantity > 0.0))
                continue;
            grid.At(2, row) = {.text = cost.m_strSyubetu};
            grid.At(3, row) = {.text = cost.m_strKikaku};
            grid.At(4, row) = {.text = cost.m_strTani};
            grid.At(5, row) = NumberCell(quantity, every ? 2 : 1);
            grid.At(6, row) = UnitPrice(cost.m_dTanka);
            grid.At(7, row) = Amount(cost.m_dKingaku);
            ++row;
        }
        // A category without rows leaves no trace in the estimate. In the full listing its name
        // and subtotal share one line.
        if (row == first && !every)
            continue;
        grid.At(1, first) = {.text = category.name};
        grid.At(5, row) = {.text = "小計", .align = GridCell::kCentre};
        grid.At(6, row) = {.text = note, .align = GridCell::kCentre};
        grid.At(7, row) = Amount(category.subtotal);
        // Three cost rows starting at row 1 put the subtotal in row 4, and the next category
        // begins in row 6.
        row += 2;
    }
    grid.At(1, row) = {.text = "合計"};
    // The total comes from the candidate and is not added up from the cells, whose amounts have
    // lost their fractions.
    grid.At(7, row) = Amount(candidate.CalcPriceSum());
    // The length is known only now that rows have been skipped, so the grid is cut to end at the
    // total.
    grid.SetMaxRows(row);
}
