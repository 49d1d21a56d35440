#include "report/slope/SlopeState.h"

#include "core/model/Case.h"
#include "core/numbers/Rounding.h"

namespace {

constexpr int kTanUnit = 11;

} // namespace

SlopeState::SlopeState(const CCase& source, int state) : m_case(source), m_nState(state)
{
    const CStg1RepEngine& engine = *source.GetStg1EnginePtr();
    if (!source.IsRepeatCase()) {
        m_pRecord = &source.m_SiteiRes[source.m_nSiteiMode];
        // A situation that was not calculated has nothing to explain.
        if (state != kExistingSlope && !m_pRecord->HasFactor(state))
            m_pRecord = nullptr;
    } else if (state != kExistingSlope && engine.GetTotalRepCount() >= 1) {
        // A search leaves its trials with the case when it turns to its designated surface: they count for a search
        // only.
        m_pRecord = engine.GetCritical(state);
    }
    // The slices that a calculation left behind may be stale, so they are cut again.
    if (m_pRecord)
        m_slices = source.SliceSituation(state);
}

double SlopeState::Factor() const
{
    if (!m_pRecord)
        return kNoFactor;
    // The existing slope's factor of the case may be the one assumed for a back-calculation: the page shows the one
    // that its strength gives, and says which it assumed.
    if (m_nState == kExistingSlope)
        return m_slices.GetFs();
    return m_pRecord->m_dFs[m_nState];
}

double SlopeState::Planned() const
{
    return m_nState == kExistingSlope ? NO_VALUE : m_case.m_dKeikakuFs[m_nState];
}

int SlopeState::Verdict() const
{
    return m_nState == kExistingSlope ? HANTEI_NONE : SlopeVerdict(Factor(), Planned());
}

const CKajuCond& SlopeState::Loads() const
{
    return m_case.m_KajuCond[m_nState == kEarthquake];
}

int SlopeVerdict(double fs, double planned)
{
    return HasValue(planned) ? VerdictOf(fs >= planned) : HANTEI_NONE;
}

QString FactorText(double fs, const QString& none)
{
    if (fs == kNoFactor || !HasValue(fs))
        return none;
    return fs < 0.0 ? QString("0.00") : NBF(fs, 4, 63);
}

QString PlannedText(double planned)
{
    return OrDash(NIn(planned, 4, 63));
}

QString TanText(double tanPhi)
{
    return N45(tanPhi, 8, kTanUnit);
}

QString WaterForceText(int formula)
{
    constexpr const char* ends[] = {"u･l)", "u･b･cosα)", "u･b)"};
    return ends[std::clamp(formula, 0, 2)];
}

QString ClampNote()
{
    return CCase::GetNU() ? "なお、N − U − N{_e} が負となる分割片では、これを 0 とする。" : "";
}

QString FormulaName(int formula)
{
    constexpr const char* names[] = {"Fellenius法(u･l)", "修正Fellenius法", "Fellenius法(u･b)"};
    return names[std::clamp(formula, 0, 2)];
}

void EmitStateHeading(const Sheet& sheet, const SlopeState& slope)
{
    sheet[1] = slope.Name();
    sheet[9] = "";
    sheet.Emit(0, kKeepWithNext);
}
