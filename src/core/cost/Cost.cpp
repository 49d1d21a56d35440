/*
 * Prices the measured works of each candidate and adds them up to four subtotals: earthwork, slope
 * work, wall work and fence. CCase::SetPriceInfo builds one CostEstimator from the case and lets
 * several threads call Estimate, each on its own candidates. Estimate measures the quantities, Row
 * turns each into a priced row, and Subtotal sums the rows of a group. A missing price travels as
 * NO_VALUE from the row to its subtotal.
 */
#include "core/cost/Cost.h"

#include "core/model/Inputs.h"
#include "core/model/Progress.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"

#include <span>

namespace {

constexpr double kEndPosts = 2;

double Subtotal(std::span<const PRICE_ROW> rows, bool inThousands)
{
    double sum = 0;
    for (const PRICE_ROW& row : rows) {
        // One missing amount makes the whole sum missing; leaving it out would give a total that
        // looks complete but is too low.
        if (!HasValue(row.m_dKingaku))
            return NO_VALUE;
        sum += row.m_dKingaku;
    }
    // The cut is made once on the sum, not on each row: 1,234,567 becomes 1,234,000.
    return inThousands ? RoundDown(sum, 1000) : sum;
}

} // namespace

double InThousands(double yen)
{
    return HasValue(yen) ? f8_45(yen / 1000, 1) : NO_VALUE;
}

CostEstimator::CostEstimator(const CCase& source)
    : m_prices(source.GetDesign().m_Price),
      m_protection(source.m_DigShave.m_nProtection), m_site{
                                                         source.GetShapePoints(SHAPE_GROUND), source.GetTisoLines(), {}}
{
    // One round more than there are lines, since n lines separate n + 1 strata. A stratum without
    // properties counts as soil class 0.
    for (int i = 0; i <= int(m_site.stratumLines.size()); ++i)
        m_site.soilClasses.push_back(source.GetTisoProp(i) ? source.GetTisoProp(i)->m_nCostClass : 0);
}

PRICE_ROW CostEstimator::Row(const QString& work, const PriceItem::Name& name, double quantity) const
{
    const CStandard* standard = m_prices.Find(work, name.syubetu, name.kikaku);
    PRICE_ROW row{name.syubetu, name.kikaku, standard ? standard->m_strTani : QString(""), f8_45(quantity, 0.1),
                  standard ? standard->m_dTanka : NO_VALUE};
    // Tested on the rounded quantity, so 0.04 becomes 0 and needs no price. Otherwise the rounded
    // quantity is what is paid for: 12.34 at 1,005 yen is 12.3 × 1,005 = 12,361.5, cut to 12,361.
    if (row.m_dSuryo > 0)
        row.m_dKingaku = HasValue(row.m_dTanka) ? RoundDown(row.m_dSuryo * row.m_dTanka, 1) : NO_VALUE;
    return row;
}

void CostEstimator::Estimate(CCalcRet& candidate) const
{
    using namespace PriceItem;

    if (!candidate.IsPlaced()) {
        candidate.SetSubtotals({NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE});
        return;
    }
    const Quantities works = MeasureWorks(candidate.m_Form, candidate.m_Geometry, candidate.Ground(), m_site);

    for (int i = 0; i < kSoilClasses; ++i)
        candidate.m_PriceDoko[i] = Row(kEarthwork, Excavation(i), works.excavation[i]);
    // Backfill and surplus take the two rows behind those of the soil classes.
    candidate.m_PriceDoko[kSoilClasses] = Row(kEarthwork, kBackfill, works.backfill);
    candidate.m_PriceDoko[kSoilClasses + 1] = Row(kEarthwork, kSurplus, works.surplus);

    for (std::size_t i = 0; i < m_protection.size(); ++i)
        candidate.m_PriceNorimen[i] = Row(kSlopeWork, Protection(m_protection[i]), works.protection[i]);
    candidate.m_PriceNorimen.back() = Row(kSlopeWork, kTrimming, works.trimming);

    candidate.m_PriceYoheki = {Row(kWallWork, kConcrete, works.concrete), Row(kWallWork, kFormwork, works.formwork),
                               Row(kWallWork, kCribBody, works.cribBody), Row(kWallWork, kBedding, works.bedding)};

    if (const double height = ValueOr(candidate.m_dFenceH, 0); height > 0)
        candidate.m_PriceFence = {Row(kFenceWork, Fence(height), kEstimateLength),
                                  Row(kFenceWork, FenceEndPost(height), kEndPosts)};

    const bool cut = m_prices.IsMarume1000();
    candidate.SetSubtotals({Subtotal(candidate.m_PriceDoko, cut), Subtotal(candidate.m_PriceNorimen, cut),
                            Subtotal(candidate.m_PriceYoheki, cut), Subtotal(candidate.m_PriceFence, cut)});
}

void CCase::SetPriceInfo()
{
    auto inputs = std::make_shared<const CostInputs>(*this);
    // With the same inputs as at the last costing, the candidates keep their costs. Anything new
    // that a cost depends on must therefore take part in the comparison of CostInputs.
    if (!IsTisoNinsiki() || (m_pCostStamp && *m_pCostStamp == *inputs))
        return;
    // A change of a price costs every candidate of every case again before the window goes on: the design may hold
    // 40,000 of them, which all cores cost in a few tens of milliseconds.
    constexpr std::size_t kCandidatesAtATime = 256;
    const CostEstimator estimator(*this);
    // The threads share the estimator, which Estimate leaves unchanged, and each index belongs to
    // one block, so no two threads write to the same candidate.
    SpreadOverThreads(m_CalcRetArray.size(), kCandidatesAtATime, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            estimator.Estimate(*m_CalcRetArray[i]);
    });
    m_bMarume1000 = GetDesign().m_Price.IsMarume1000();
    m_pCostStamp = std::move(inputs);
}
