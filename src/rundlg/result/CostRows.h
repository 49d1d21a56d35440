// The cost estimate of a candidate by work category, as the detail and the cost breakdown list it.
#pragma once

#include "core/cost/PriceRow.h"

#include <QString>
#include <span>
#include <vector>

class CCalcRet;

struct CostCategory {
    QString name;
    std::span<const PRICE_ROW> rows;
    double subtotal; // yen; NO_VALUE when a unit price is missing
};

// Earthwork, slope work and the wall, and the rockfall fence where it was studied.
std::vector<CostCategory> CostCategories(const CCalcRet& candidate, bool fence);
