// The list of the candidates that the display filters let through.
#include "core/cost/Cost.h"
#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "report/Sheet.h"

namespace {

constexpr int MAXGYO_TRIAL = 25;

void PutCandidate(const Sheet& sheet, const CCalcRet& ret, bool fence)
{
    // For a candidate that is not placed, m_dY and the amounts are replaced by NO_VALUE, which
    // formats as an empty text, so that OrDash prints a dash.
    const auto placed = [&](double value) { return ret.IsPlaced() ? value : NO_VALUE; };
    const auto thousands = [&](double amount) { return OrDash(NBk(placed(amount), 0), "－　"); };
    sheet[7] = N45(ret.m_dX, 7, 62);
    sheet[8] = OrDash(N45(placed(ret.m_dY), 7, 62), "－　 ");
    sheet[9] = NDim(ret.m_dH1, 62);
    sheet[10] = NDim(ret.m_dN1, 63);
    sheet[11] = OrDash(NDim(ret.m_dN2, 63));
    sheet[12] = NDim(ret.m_dB1, 62);
    sheet[13] = OrDash(N45(ret.m_dCB, 6, 62));
    sheet[14] = OrDash(N45(ret.m_dCutX, 6, 62));
    sheet[15] = OrDash(N45(fence ? ret.m_dFenceH : NO_VALUE, 6, 63), "－　");
    sheet[16] = Hantei(ret.m_nJudgeHaiti);
    // Without a fence the height is passed as missing, whatever the candidate holds.
    sheet[17] = Hantei(ret.m_nJudgeRousai);
    sheet[18] = Hantei(ret.GetJudgeCalc());
    sheet[19] = fence ? Hantei(ret.m_nJudgeFence) : "－";
    sheet[20] = OrDash(N45(ret.m_dDigVol, 6, 60), "－　");
    sheet[21] = OrDash(N45(ret.m_dConcVol, 6, 60), "－　");
    sheet[22] = thousands(ret.CalcPriceSum1000());
    sheet[23] = thousands(ret.CalcEarthworkSum1000());
    sheet[24] = thousands(InThousands(ret.m_dSumYoheki));
    sheet[25] = Hantei(ret.m_ImpactRet.m_nHosokuHantei);
    sheet[26] = Hantei(ret.GetJudgeOuryokuAll());
}

} // namespace

void CStageManage::SetInsatuTrial()
{
    // Gathered before anything is printed, since the number of pages in field 5 depends on the
    // count. The pointers borrow from the case's array, which has to stay unchanged until the list
    // is done.
    std::vector<const CCalcRet*> listed;
    for (const auto& candidate : m_pCase->m_CalcRetArray) {
        if (candidate->IsDispResult(m_pCase))
            listed.push_back(candidate.get());
    }
    const int count = int(listed.size());

    // The highest field written below is 26; PutCandidate fills 25 and 26 for either template.
    ResetFields(27);
    Sheet sheet(*this, m_pCase->m_bImpactCalc ? "TrialAllList2.qfm" : "TrialAllList.qfm");
    sheet.PutCaseTexts(1);
    // Rounds up: 25 candidates give (25 + 24) / 25 = 1 page, and 26 give 2.
    sheet[5] = NFl((count + MAXGYO_TRIAL - 1) / MAXGYO_TRIAL, 2);
    for (int row = 0; row < count; ++row) {
        // Rows 0, 25, 50 and so on open a page with its heading, so an empty list emits nothing.
        if (row % MAXGYO_TRIAL == 0) {
            if (sheet.Halted())
                return;
            if (row > 0)
                sheet.BreakPage();
            sheet[4] = NFl(row / MAXGYO_TRIAL + 1, 2);
            sheet.Emit(0);
        }
        sheet[6] = NFl(row + 1, 5);
        PutCandidate(sheet, *listed[row], m_pCase->m_RepeatCalc.m_bFence);
        sheet.Emit(1);
    }
}
