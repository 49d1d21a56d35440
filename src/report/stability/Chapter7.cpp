// Chapter 7 of the stability report: whether the pocket captures the collapsed soil.
#include "report/stability/Wedge.h"

// Fills two forms in turn: the first with the quantities of the collapse and the wall, the second
// with the volumes and the stored verdict on the capture.
void CStageManage::SetInsatuAntei_7_Hosoku(const AnteiCase& subject)
{
    // The wall on fill has neither impact results nor conditions, so it gets no chapter 7.
    if (!subject.pRet || !subject.pImpact)
        return;
    const CImpactRet& impact = subject.pRet->m_ImpactRet;
    const int wall = subject.WallNumber();
    Sheet first(*this, "Antei_7_Hosoku1.qfm");
    PutSubject(first, subject);
    first[440] = NBk(impact.Get_ha(), 3);
    first[441] = NBk(impact.m_dVd, 2);
    first[442] = NBk(impact.m_dv, 2);
    first[446] = NBk(impact.m_dImpactCond1, 1);
    first[447] = NBk(impact.m_dImpactCond2, 1);
    first[448] = NBk(subject.pRet->GetOutHeight(), 3);
    first[449] = NBk(subject.pRet->m_dFenceH, 3);
    first[455] = NBk(impact.m_dSyamenH, 3);
    first[456] = NBk(subject.pImpact->m_dBeta, 1);
    // For a wall number outside 0 to 4 this emits neither the figure nor block 11.
    EmitImpactWallBlock(first, wall, 11);
    // The volume stays with the way it was found.
    first.Emit(13, kKeepWithNext);
    // Method 0 has its own text; every other value takes block 15.
    first.Emit(subject.pImpact->m_nVWMethod == 0 ? 14 : 15);

    Sheet second(*this, "Antei_7_Hosoku2.qfm");
    second[443] = NBk(impact.m_dHd, 2);
    second[444] = NBk(impact.Get_v_Vd(), 2);
    second[445] = NBk(impact.Get_OutV(), 1);
    if (impact.m_nHosokuHantei == HANTEI_OK)
        EmitImpactWallBlock(second, wall, 10);
    else
        second.Emit(11);
    second.BreakPage();
}
