// The design report's terrain: the soil constants of the strata, and the table of the entered coordinates.
#include "core/geometry/TisoPoly.h"
#include "core/model/Case.h"
#include "report/chapter/ReportSections.h"

namespace {

// The heading of the vertex table is repeated after so many rows.
constexpr int MAXGYO_ZAHYO = 35;
// The trial refuses a section of three strata or more, so no more are printed.
constexpr int kPrintedStrata = 2;

} // namespace

void PrintStrata(CStageManage& job, const CShapeArray& strata)
{
    const Sheet sheet(job, "Report_2_Tikei.qfm");
    for (int i = 0; i < std::min(strata.GetSize(), kPrintedStrata); ++i) {
        const CTisoProp& soil = *static_cast<const CSpTisoPoly*>(strata.GetAt(i))->GetPropPtr();
        const int base = 10 + 10 * i;
        sheet.Put(base, {soil.m_strName, soil.m_strDositu, NIn(soil.m_dGanma, 4, 60), NIn(soil.m_dC, 4, 60),
                         NIn(soil.m_dFai, 4, 60)});
        sheet.Emit(i, kKeepWithNext);
    }
    sheet.BreakPage();
}

void CStageManage::SortInpZahyo()
{
    m_InpZahyoList.clear();
    const CShape* ground = m_pCase->GetActiveShape(SHAPE_GROUND);
    for (int i = 0; ground && i < ground->GetSize(); ++i) {
        CInpZahyoRow& row = m_InpZahyoList.emplace_back();
        row.x = ground->GetAt(i).x;
        row.y[0] = ground->GetAt(i).y;
        row.pointNo[0] = i;
    }
    // A groundwater vertex shares the row of the first vertex at exactly its x, which may be one of its own.
    const CShape* water = m_pCase->GetActiveShape(SHAPE_WATER);
    for (int i = 0; water && i < water->GetSize(); ++i) {
        const CDPoint& point = water->GetAt(i);
        const auto same = std::ranges::find(m_InpZahyoList, point.x, &CInpZahyoRow::x);
        CInpZahyoRow& row = same != m_InpZahyoList.end() ? *same : m_InpZahyoList.emplace_back();
        row.x = point.x;
        row.y[2] = point.y;
    }
    std::ranges::stable_sort(m_InpZahyoList, std::less{}, &CInpZahyoRow::x);
}

void PrintVertexTable(CStageManage& job, const CInpZahyoList& rows, const CSpTikei& ground)
{
    const Sheet sheet(job, "Report_2_Tikei.qfm");
    sheet.Emit(2);
    int counter = 0;
    for (int k = 0; k < int(rows.size()); ++k) {
        const CInpZahyoRow& row = rows[k];
        sheet[30] = CStageBase::AdjustPointNum45(k + 1, 3, 0, false);
        sheet[31] = NIn(row.x, 7, 62);
        sheet[32] = NIn(row.y[0], 7, 62);
        sheet[33] = NIn(row.y[2], 7, 62);
        sheet[34] = row.pointNo[0] != -1 ? ground.GetHataage(row.pointNo[0]) : QString("");
        if (counter > MAXGYO_ZAHYO) {
            sheet.Emit(2);
            counter = 0;
        }
        sheet.Emit(3);
        ++counter;
    }
    sheet.BreakPage();
}
