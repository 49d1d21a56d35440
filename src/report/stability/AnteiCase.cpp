#include "report/stability/AnteiCase.h"

#include "core/model/Case.h"

AnteiCase AnteiCase::Examined(const CCase& source, int kase)
{
    const CCalcRet& ret = *source.GetExam();
    CKajuCond loads = ret.GetKajuCond(kase);
    if (IsImpactCase(kase) && !source.m_ImpactCalc.m_bJoujiKaju)
        loads.m_TopKaju = {};
    return {kase, *ret.m_pAntei[kase], ret.m_Form, ret.m_Property, ret.m_CalcCond, loads, &ret, &source.m_ImpactCalc};
}

AnteiCase AnteiCase::AtStem(int position) const
{
    const CDanmenSyousa& section = *pRet->m_pTatekabe[position];
    return {kase, *section.GetDanAntei(kase), *section.GetDanForm(), constants, earth, loads, pRet, pImpact, position};
}

AnteiCase AnteiCase::OnFill(const CKotei& kotei, const CProperty& constants)
{
    CCalcCond earth;
    earth.m_nDoatuKind = CCalcCond::kFill;
    earth.m_dGamma = kotei.m_dPerWeight;
    earth.m_dC = 0.0;
    earth.m_dPhi = kotei.m_dResist;
    earth.m_dOmegaFrom = kotei.m_dWedgeStart;
    earth.m_dOmegaTo = kotei.m_dWedgeEnd;
    earth.m_dOmegaStep = kotei.m_dAngle;
    CKajuCond loads;
    if (HasValue(kotei.m_dBunp))
        loads.m_TopKaju[0] = {"", kotei.m_dActStart, kotei.m_dActEnd, kotei.m_dBunp};
    return {LOADCASE_KOTEI, *kotei.m_pAntei, *kotei.m_FormCond.GetActiveForm(), constants, earth, loads};
}
