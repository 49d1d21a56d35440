/*
 * Binds one stability result to the wall, constants, earth conditions and loads that the chapters
 * print with it. Results, form and constants are held by reference, so their owners must outlive
 * the subject; earth and loads are its own copies.
 */
#include "report/stability/AnteiCase.h"

#include "core/model/Case.h"

AnteiCase AnteiCase::Examined(const CCase& source, int kase)
{
    const CCalcRet& ret = *source.GetExam();
    CKajuCond loads = ret.GetKajuCond(kase);
    // Clears the surcharges in the local copy; the other loads of the case stay.
    if (IsImpactCase(kase) && !source.m_ImpactCalc.m_bJoujiKaju)
        loads.m_TopKaju = {};
    return {kase, *ret.m_pAntei[kase], ret.m_Form, ret.Property(), ret.CalcCond(), loads, &ret, &source.m_ImpactCalc};
}

AnteiCase AnteiCase::AtStem(int position) const
{
    // Needs pRet, so a subject from OnFill cannot be taken to a stem position.
    const CDanmenSyousa& section = *pRet->m_pTatekabe[position];
    return {kase, *section.GetDanAntei(kase), *section.GetDanForm(), constants, earth, loads, pRet, pImpact, position};
}

AnteiCase AnteiCase::OnFill(const CKotei& kotei, const CProperty& constants)
{
    const CForm& form = *kotei.m_FormCond.GetActiveForm();
    CCalcCond earth;
    earth.m_nDoatuKind = CCalcCond::kFill;
    earth.m_dGamma = kotei.m_dPerWeight;
    earth.m_dPhi = kotei.m_dResist;
    earth.m_dC = 0.0;
    earth.m_dOmegaFrom = kotei.m_dWedgeStart;
    earth.m_dOmegaTo = kotei.m_dWedgeEnd;
    earth.m_dOmegaStep = kotei.m_dAngle;
    CKajuCond loads;
    if (HasValue(kotei.m_dBunp) && kotei.m_dBunp > 0.0) {
        // Distances count from the crest: with the crest at 1.5, a start of 0.5 and an end of 3.0
        // give 2.0 to 4.5. A missing start means the crest itself, while a missing end stays
        // NO_VALUE.
        const double crest = form.CrestBack().x;
        loads.m_TopKaju[0] = {"上載荷重", crest + (HasValue(kotei.m_dActStart) ? kotei.m_dActStart : 0.0),
                              HasValue(kotei.m_dActEnd) ? crest + kotei.m_dActEnd : NO_VALUE, kotei.m_dBunp};
    }
    return {LOADCASE_KOTEI, *kotei.m_pAntei, form, constants, earth, loads};
}
