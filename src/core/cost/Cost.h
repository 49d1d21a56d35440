// The rough construction cost of a candidate, for 10 m of wall.
#pragma once

#include "core/cost/Price.h"
#include "core/cost/PriceRow.h"
#include "core/cost/Quantities.h"

class CCalcRet;
class CCase;

// Serves all threads of a trial at once. The case and its design must outlive it and stay as they are.
class CostEstimator
{
public:
    explicit CostEstimator(const CCase& source);

    // Fills the candidate's cost rows and subtotals. A subtotal is NO_VALUE when the wall cannot be placed, or when
    // the table lacks a price that it needs: a cost is never understated.
    void Estimate(CCalcRet& candidate) const;

private:
    PRICE_ROW Row(const QString& work, const PriceItem::Name& name, double quantity) const;

    const CPrice& m_prices;
    std::array<int, 3> m_protection;
    CostSite m_site;
};

// A cost in whole thousands of yen, rounded; a missing cost stays missing.
double InThousands(double yen);
