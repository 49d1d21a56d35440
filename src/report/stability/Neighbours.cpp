// The chapter writers that the stress chapter and the report of the wall on fill call, but that live in the files of
// their own chapters. These weak definitions let this library link and print without them: when a chapter's own
// file defines its writer, the linker takes that one and these are never used.
#include "report/stability/AnteiCase.h"
#include "stage/StageManage.h"

[[gnu::weak]] void CStageManage::SetInsatuAntei_2_Jiju(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_2_Moment(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_3_DoatuGraph(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_3_DoatuWeight(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_3_DoatuPow(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_6_Calculation(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_8_Houkai(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_8_HoukaiWeight(const AnteiCase&) {}
[[gnu::weak]] void CStageManage::SetInsatuAntei_8_HekimenWeight(const AnteiCase&) {}
