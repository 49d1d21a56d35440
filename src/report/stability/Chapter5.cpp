// Chapter 5 of the stability report: the other loads on the wall. They are named by the load conditions that the
// load case was calculated with, so that the collapsed soil, which takes the normal loads, names the normal ones.
#include "report/stability/Fields.h"

void CStageManage::SetInsatuAntei_5_OtherKaju(const AnteiCase& subject)
{
    Sheet sheet(*this, "Antei_5_OtherKaju.qfm");
    if (!PutWallLoads(sheet, subject.antei, subject.loads))
        return;
    PutSubject(sheet, subject);
    sheet[400] = ImpactCaption(subject.kase);
    sheet.Emit(11, kKeepWithNext);
    if (const int wall = subject.WallNumber(); wall >= 0 && wall < YOHEKI_COUNT)
        sheet.Emit(wall);
}
