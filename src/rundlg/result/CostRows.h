// The cost estimate of a candidate by work category, as the detail and the cost breakdown list it.
#pragma once

#include "platform/widgets/Grid.h"

class CCalcRet;

// 工種, 種別, 規格, 単位, 数量, 単価, 金額
std::vector<GridColumn> CostColumns();

enum class CostListing {
    kAsEstimated,   // quantities to 0.1, and only the categories that have a row of some quantity
    kEveryCategory, // quantities as they are, and every category with its subtotal
};

// Each category with its rows and a subtotal, then the total; the rockfall fence only where it was studied. The
// subtotals carry `note`. Amounts are in whole yen.
void FillCostGrid(CSpreadSheet& grid, const CCalcRet& candidate, bool fence, const QString& note, CostListing listing);
