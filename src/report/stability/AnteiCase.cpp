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
