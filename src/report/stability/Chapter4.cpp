// Chapter 4 of the stability report: the water pressure on the back of the wall.
#include "report/stability/Fields.h"

void CStageManage::SetInsatuAntei_4_Suiatu(const AnteiCase& subject)
{
    const CAntei& antei = subject.antei;
    if (!antei.m_Suiatu.bData)
        return;
    Sheet sheet(*this, "Antei_4_Suiatu.qfm");
    PutSubject(sheet, subject);
    sheet[400] = ImpactCaption(subject.kase);
    sheet[60] = NIn(subject.constants.m_dGanmaW, 4, 60);
    sheet[190] = N45(antei.m_dSuiatuHw, 6, 62);
    sheet[191] = N45(antei.m_dSuiatuP1, 7, 62);
    sheet[192] = N45(antei.m_dSuiatuP2, 7, 62);
    sheet.Emit(11, kKeepWithNext);

    // A vertical back takes the water square to it: the resultant is the horizontal force.
    if (antei.m_dAlpha == 0.0) {
        sheet.Emit(13);
    } else {
        sheet[54] = N45(antei.m_dAlpha, 7, 62);
        sheet[193] = N3(antei.m_Suiatu.dV);
        sheet[194] = N3(antei.m_Suiatu.dH);
        sheet.Emit(12);
    }
    sheet[195] = N45(antei.m_Suiatu.dY, 6, 62);
    sheet[196] = N45(antei.m_Suiatu.dX, 6, 62);
    if (const int wall = subject.WallNumber(); wall >= 0 && wall < YOHEKI_COUNT)
        sheet.Emit(wall);
}
