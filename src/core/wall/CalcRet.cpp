// The verdicts and totals of a candidate.
#include "core/wall/CalcRet.h"

#include "core/cost/Cost.h"
#include "core/wall/WallInput.h"

#include <numeric>
#include <ranges>

namespace {

// Checks that were due: OK only when there is one and all are OK.
class Tally
{
public:
    // The verdict itself is the index, so the three HANTEI_ values must stay within 0 to 2.
    void Add(int verdict) { ++m_count[verdict]; }

    // One OUT outweighs everything; after that one unjudged check is enough to withhold OK. Five
    // OK and one HANTEI_NONE give HANTEI_NONE, and so does an empty tally.
    int Verdict() const
    {
        if (m_count[HANTEI_OUT] > 0)
            return HANTEI_OUT;
        return m_count[HANTEI_OK] > 0 && m_count[HANTEI_NONE] == 0 ? HANTEI_OK : HANTEI_NONE;
    }

    // A section without a verdict was not due in this case. It is passed over, not counted as
    // HANTEI_NONE, and so does not withhold OK from the others.
    void AddSections(const CCalcRet& candidate, int kase)
    {
        const auto add = [&](const CDanmenSyousa* section) {
            if (const std::optional<int> verdict = section->GetHantei(kase))
                Add(*verdict);
        };
        std::ranges::for_each(candidate.m_pTatekabe, add);
        std::ranges::for_each(candidate.m_pTumasaki, add);
    }

private:
    std::array<int, 3> m_count{};
};

bool HasResults(const auto& sections, int kase)
{
    return std::ranges::any_of(sections, [kase](const CDanmenSyousa* section) { return section->CheckCalcData(kase); });
}

} // namespace

namespace {
const WallInput& InputOf(const std::shared_ptr<const WallInput>& input)
{
    // Static, because the accessors below hand out references into it, which must outlive the call
    // when a candidate has no input yet.
    static const WallInput kNone;
    return input ? *input : kNone;
}
} // namespace

const CProperty& CCalcRet::Property() const
{
    return InputOf(m_pInput).constants;
}

const CCalcCond& CCalcRet::CalcCond() const
{
    return InputOf(m_pInput).earth;
}

const std::array<CKajuCond, 2>& CCalcRet::KajuCond() const
{
    return InputOf(m_pInput).loads;
}

const Points& CCalcRet::JumpLine() const
{
    static const Points kNone;
    return IsPlaced() && HasValue(m_dFenceH) ? InputOf(m_pInput).jumpLine : kNone;
}

const Points& CCalcRet::Ground() const
{
    return InputOf(m_pInput).ground;
}

void CCalcRet::SetForm(const CForm& form)
{
    m_Form = form;
    m_dH1 = form.m_dH1;
    m_dB1 = form.m_dB1;
    m_dN1 = form.m_dN1;
    // A dimension that this kind of wall does not use is blanked here, while m_Form keeps whatever
    // number it carries.
    m_dW1 = form.Uses(&CForm::m_dW1) ? form.m_dW1 : NO_VALUE;
    m_dN2 = form.Uses(&CForm::m_dN2) ? form.m_dN2 : NO_VALUE;
}

bool CCalcRet::IsStudied(int kase) const
{
    // The impact cases depend on their own flag alone. Of the others, a case that is both seismic
    // and with deposit needs both flags.
    if (IsImpactCase(kase))
        return m_bImpact;
    return (m_bJisin || !IsJisinCase(kase)) && (m_bTaiseki || !IsTaisekiCase(kase));
}

bool CCalcRet::IsDue(int kase) const
{
    return IsPlaced() && IsStudied(kase) && (!IsImpactCase(kase) || m_ImpactRet.m_nImpactState == IMPACT_COMPUTED);
}

int CCalcRet::GetJudgeCalc() const
{
    Tally tally;
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        // Wider than IsDue: apart from an impact that was left out, each studied case counts with
        // the verdict it holds, even when the wall has no place. Such a wall is therefore not
        // passed merely because nothing was calculated.
        if (IsStudied(kase) && !(IsImpactCase(kase) && m_ImpactRet.m_nImpactState == IMPACT_LEFT_OUT))
            tally.Add(GetJudgeAntei(kase));
    }
    return tally.Verdict();
}

int CCalcRet::GetJudgeOuryoku(int kase) const
{
    Tally tally;
    tally.AddSections(*this, kase);
    return tally.Verdict();
}

int CCalcRet::GetJudgeOuryokuAll() const
{
    Tally tally;
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase)
        tally.AddSections(*this, kase);
    return tally.Verdict();
}

bool CCalcRet::IsOuryokuDue() const
{
    const auto due = [](const CDanmenSyousa* section) {
        // What counts is that a verdict exists, not which: a section that was due but could not be
        // judged also makes this true.
        return std::ranges::any_of(std::views::iota(0, LOADCASE_COUNT),
                                   [section](int kase) { return section->GetHantei(kase).has_value(); });
    };
    return std::ranges::any_of(m_pTatekabe, due) || std::ranges::any_of(m_pTumasaki, due);
}

bool CCalcRet::TatekabeCheck(int kase) const
{
    return HasResults(m_pTatekabe, kase);
}

bool CCalcRet::TumasakiCheck(int kase) const
{
    return HasResults(m_pTumasaki, kase);
}

QString CCalcRet::GetImpactJudgeString(int kase) const
{
    if (!IsImpactCase(kase) || m_ImpactRet.m_nImpactState == IMPACT_NOT_STUDIED)
        return "";
    // This reason holds for both impact cases, so it is settled before the force, which matters
    // for LOADCASE_SYOUGEKI alone.
    if (m_ImpactRet.m_nImpactState == IMPACT_LEFT_OUT)
        return m_ImpactRet.m_bUnder5m ? "5m未満" : "崩壊なし";
    return kase == LOADCASE_SYOUGEKI && m_ImpactRet.m_dFsm <= 0.0 ? "衝撃なし" : "";
}

double CCalcRet::CalcPriceSum() const
{
    const std::array<double, 4> sums = GetSubtotals();
    // NO_VALUE is a marker and must not enter the addition, so one subtotal without a value leaves
    // the whole sum without one.
    return std::ranges::all_of(sums, HasValue) ? std::accumulate(sums.begin(), sums.end(), 0.0) : NO_VALUE;
}

double CCalcRet::CalcEarthworkSum1000() const
{
    // Added first and rounded once: 1,400 and 1,400 yen give 3 thousand, where rounding each would
    // give 2.
    return HasValues(m_dSumDoko, m_dSumNorimen) ? InThousands(m_dSumDoko + m_dSumNorimen) : NO_VALUE;
}

double CCalcRet::CalcPriceSum1000() const
{
    return InThousands(CalcPriceSum());
}
