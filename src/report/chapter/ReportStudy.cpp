// The end of the design report: the conditions of the trial calculation, and the candidate that was examined.
#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "report/chapter/ReportSections.h"

namespace {

constexpr QStringView kDash = u"－";

// A missing value becomes a dash instead of going to NIn, so the reader can tell that a limit or
// pitch was not entered.
QString OrDashIfMissing(double value, int width, int unit)
{
    return HasValue(value) ? NIn(value, width, unit) : kDash.toString();
}

// The start of each range goes to NIn directly, while its end and pitch may be missing and then
// show a dash. All the fields have to be set before the block is emitted.
void PrintRanges(const Sheet& sheet, const CRepeat& repeat)
{
    sheet[180] = NIn(repeat.m_dXFrom, 7, 62);
    sheet[181] = OrDashIfMissing(repeat.m_dXTo, 7, 62);
    sheet[182] = OrDashIfMissing(repeat.m_dXPitch, 4, 60);
    sheet[183] = NIn(repeat.m_dYFrom, 7, 62);
    sheet[184] = OrDashIfMissing(repeat.m_dYTo, 7, 62);
    // Y is stepped downward; the pitch is printed as the change of Y.
    sheet[185] = HasValue(repeat.m_dYPitch) ? NIn(-repeat.m_dYPitch, 4, 60) : kDash.toString();
    sheet[190] = NIn(repeat.m_dHFrom, 7, 62);
    sheet[191] = OrDashIfMissing(repeat.m_dHTo, 7, 62);
    sheet[192] = OrDashIfMissing(repeat.m_dHPitch, 4, 60);
    // The method picks block 0, 1 or 2. Without the clamp a value such as 4 would print a block of
    // the strengthening.
    sheet.Emit(std::clamp(repeat.m_nMethod, 0, 2));
    sheet.BreakPage();
}

void PrintStrengthening(const Sheet& sheet, const CRepeat& repeat)
{
    const int item = std::clamp(repeat.m_nZoukyou, 0, 3);
    const auto& range = repeat.m_dZoukyou[item];
    // Each kind of strengthening has three fields of its own and its own block: item 2 fills 206
    // to 208 and prints block 6, and item 3 ends at 211.
    sheet.Put(200 + 3 * item,
              {NIn(range[CRepeat::kFrom], 4, 63), NIn(range[CRepeat::kTo], 4, 63), NIn(range[CRepeat::kPitch], 4, 63)});
    sheet.Emit(4 + item);
}

void PrintFence(const Sheet& sheet, const CRepeat& repeat)
{
    sheet[220] = NIn(repeat.m_dJumpH1, 4, 63);
    sheet[221] = NIn(repeat.m_dFenceH, 4, 63);
    sheet.Emit(9, kKeepWithNext);
    // Field 222, the upper fence height, is set and printed only when the trial looks for the best
    // height.
    if (repeat.m_nMethod == CRepeat::kBestHeight) {
        sheet[222] = NIn(repeat.m_dFenceHTo, 4, 63);
        sheet.Emit(10, kKeepWithNext);
    }
    if (repeat.m_bFenceHalf)
        sheet.Emit(11, kKeepWithNext);
    sheet.BreakPage();
}

void PrintExamined(const Sheet& sheet, const ReportSource& report)
{
    const CCalcRet& exam = report.exam;
    sheet[230] = AdjustPointNumFloor(report.candidates, 4, 0, false);
    sheet.Put(240, {NIn(exam.m_dX, 7, 62), NIn(exam.m_dY, 7, 62), NDim(exam.m_dH1, 62), NDim(exam.m_dB1, 62),
                    NDim(exam.m_dN1, 63), NDim(exam.m_dN2, 63)});
    sheet[246] = report.repeat.m_bFence ? NIn(exam.m_dFenceH, 4, 63) : kDash.toString();
    sheet[247] = NIn(exam.m_dCB, 7, 62);
    // Of the second crib wall N2 is the gradient of the foundation's front.
    constexpr int kCribB = 10;
    sheet[248] = exam.m_Form.GetYohekiNum() == kCribB ? "基礎前面の勾配" : "背面勾配";
    sheet.Emit(13);
}

} // namespace

// The ranges are printed in every case and come first. The examined candidate needs at least one
// candidate, since its fields are read from the result in report.exam.
void PrintStudy(CStageManage& job, const ReportSource& report, const ReportSwitches& on)
{
    const Sheet sheet(job, "Report_3_Exam.qfm");
    PrintRanges(sheet, report.repeat);
    if (on.strengthening)
        PrintStrengthening(sheet, report.repeat);
    if (on.fence)
        PrintFence(sheet, report.repeat);
    if (report.candidates > 0)
        PrintExamined(sheet, report);
}
