// The list of the stresses of one candidate: for each load case with checked sections, a table of the stem and one of
// the toe slab, the forces at each check position and the three stresses against their allowable values.
#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "print/InsAll3.h"
#include "report/Sheet.h"

#include <cmath>

namespace {

constexpr const char* kTemplate = "OuryokuList.qfm";

// Printed by its absolute value. A missing one, of a position beyond the slab, is not.
bool Negative(double stress)
{
    return HasValue(stress) && stress < 0.0;
}

QString SignText(int verdict)
{
    return verdict == HANTEI_OK ? "≦" : verdict == HANTEI_OUT ? "＞" : "－";
}

// The allowable stresses times the load case's factor, and the factor itself.
struct Allowable {
    double f;
    double sigmaCa;
    double sigmaCat;
    double tauCa;
};

Allowable AllowableOf(const COuryoku& stresses, double f)
{
    const auto times = [f](double value) { return HasValue(value) ? value * f : NO_VALUE; };
    return {f, times(stresses.m_dSigmaCa), times(stresses.m_dSigmaCat), times(stresses.m_dTauCa)};
}

void PutStemForces(const Sheet& sheet, const CDanmenSyousa& section, const CAntei& result)
{
    sheet[2] = N45(result.m_Goukei.dV, 8, 62);
    sheet[3] = N45(result.m_Goukei.dH, 8, 62);
    sheet[4] = N45(result.m_dM, 8, 62);
    // The width that carries the forces: at the underside of a head, the joint without the overhang.
    sheet[5] = N45(section.GetWidth(), 6, 62);
    sheet[6] = N45(result.m_dD, 6, 62);
    sheet[7] = N45(result.m_dE, 6, 62);
    sheet[8] = N45(result.m_dA, 6, 62);
}

void PutStemStresses(const Sheet& sheet, const CAntei& result, const Allowable& allowable)
{
    sheet[9] = N45(result.m_dSigma1, 6, 63);
    sheet[10] = SignText(result.m_nHantei[0]);
    sheet[11] = StressText(allowable.sigmaCa);
    sheet[12] = Hantei(result.m_nHantei[0]);
    sheet[13] = N45(std::abs(result.m_dSigma2), 6, 63);
    sheet[14] = SignText(result.m_nHantei[1]);
    // A compression in the second row stands against field 11; the template chooses.
    sheet[15] = StressText(allowable.sigmaCat);
    sheet[16] = Hantei(result.m_nHantei[1]);
    sheet[17] = N45(std::abs(result.m_dTau), 6, 63);
    sheet[18] = SignText(result.m_nHantei[2]);
    sheet[19] = StressText(allowable.tauCa);
    sheet[20] = Hantei(result.m_nHantei[2]);
}

void PutToeForces(const Sheet& sheet, const CDanmenSyousa& section, const CAntei& result)
{
    const bool outside = result.m_nJibanState == JIBAN_OUTSIDE;
    sheet[2] = outside ? "－" : OrDash(N45(result.m_Goukei.dV, 8, 62));
    sheet[3] = outside ? "－" : OrDash(N45(result.m_dM, 8, 62));
    sheet[4] = OrDash(N45(section.GetDanForm()->m_dH1, 6, 62));
    // The arm of the shear force, so that M = S·Y.
    sheet[5] = outside ? "－" : OrDash(N45(result.m_Goukei.dX, 6, 62));
    sheet[6] = OrDash(N45(result.m_dA, 6, 62));
    sheet[7] = OrDash(N45(result.m_dI, 6, 62));
    sheet[8] = OrDash(N45(result.m_dZ, 6, 62));
}

void PutToeStresses(const Sheet& sheet, const CAntei& result, const Allowable& allowable)
{
    const bool outside = result.m_nJibanState == JIBAN_OUTSIDE;
    sheet[9] = outside ? "底版外" : N45(std::abs(result.m_dSigma2), 6, 63);
    sheet[10] = outside ? "－" : SignText(result.m_nHantei[1]);
    sheet[11] = StressText(allowable.sigmaCat);
    sheet[12] = Hantei(result.m_nHantei[1]);
    sheet[13] = outside ? "底版外" : N45(std::abs(result.m_dTau), 6, 63);
    sheet[14] = outside ? "－" : SignText(result.m_nHantei[2]);
    sheet[15] = StressText(allowable.tauCa);
    sheet[16] = Hantei(result.m_nHantei[2]);
}

// The stem and the toe slab print alike: a heading with the table of forces, a row for each position, and the table of
// stresses, whose rows are made of a first block, one for the second stress by its sign, and one for the shear.
struct Part {
    void (*putForces)(const Sheet&, const CDanmenSyousa&, const CAntei&);
    void (*putStresses)(const Sheet&, const CAntei&, const Allowable&);
    int heading;
    int forceRow;
    int stressRow; // then +1 or +2 for the second stress, +3 or +4 for the shear
};

template <std::size_t N>
void PrintPart(const Sheet& sheet, const std::array<Held<CDanmenSyousa>, N>& sections, int kase, const Part& part,
               const Allowable& allowable)
{
    sheet.Emit(part.heading);
    for (std::size_t pos = 0; pos < N; ++pos) {
        if (!sections[pos]->CheckCalcData(kase))
            continue;
        sheet[1] = QString::number(pos + 1);
        part.putForces(sheet, *sections[pos], *sections[pos]->GetDanAntei(kase));
        sheet.Emit(part.forceRow);
    }
    sheet.Emit(3);
    for (std::size_t pos = 0; pos < N; ++pos) {
        if (!sections[pos]->CheckCalcData(kase))
            continue;
        const CAntei& result = *sections[pos]->GetDanAntei(kase);
        sheet[1] = QString::number(pos + 1);
        part.putStresses(sheet, result, allowable);
        sheet.Emit(part.stressRow, kKeepWithNext);
        sheet.Emit(part.stressRow + (Negative(result.m_dSigma2) ? 2 : 1), kKeepWithNext);
        sheet.Emit(part.stressRow + (Negative(result.m_dTau) ? 4 : 3));
    }
}

} // namespace

void CStageManage::SetInsatuSyosaiOuryoku(int which)
{
    ResetFields(30);
    const CCalcRet* pRet = which == 0 ? m_pCase->GetCalcRet(iPrintDataNum) : m_pCase->GetExam();
    if (!pRet)
        return;
    const CCalcRet& ret = *pRet;
    const COuryoku& stresses = m_pCase->m_DanmenCond.m_Ouryoku;

    Sheet sheet(*this, kTemplate);
    sheet[21] = m_pCase->GetGenba();
    sheet[22] = m_pCase->GetName();
    // As the verdicts take them, so that 4.5 × 1.5 shows as 6.75 and not as 6.8.
    sheet[24] = StressText(stresses.m_dSigmaCa);
    sheet[25] = StressText(stresses.m_dSigmaCat);
    sheet[26] = StressText(stresses.m_dTauCa);

    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        const bool stem = ret.TatekabeCheck(kase);
        const bool toe = ret.TumasakiCheck(kase);
        if (!ret.IsStudied(kase) || !(stem || toe))
            continue;
        const Allowable allowable = AllowableOf(stresses, ret.GetWarimasi(kase));
        // Each load case has a page of its own.
        if (!m_bFirstSyou)
            m_pInsAll->SetReturn();
        m_bFirstSyou = false;
        sheet[0] = kLoadCaseTitles[kase];
        sheet[23] = N45(allowable.f, 4, 63);
        sheet.Emit(0);

        if (stem)
            PrintPart(sheet, ret.m_pTatekabe, kase, {PutStemForces, PutStemStresses, 1, 2, 4}, allowable);
        if (toe)
            PrintPart(sheet, ret.m_pTumasaki, kase, {PutToeForces, PutToeStresses, 9, 10, 11}, allowable);
    }
}
