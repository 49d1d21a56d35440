// The commands of stage 1 that run the trial calculation and show its candidates.
#include "stage/Stage1.h"

#include "common/HostMessages.h"
#include "core/drawing/MakeAvi.h"
#include "rundlg/trial/RepCalcDlg.h"
#include "rundlg/trial/RepeatCondDlg.h"

namespace {

constexpr int kMovieFrameMs = 1000;

} // namespace

void CStage1::Command101()
{
    // A refusal here comes before the dialog is made, so none is left half set up.
    if (!m_pCase->CheckTrialSection())
        return;
    if (!m_pRepeatCondDlg)
        m_pRepeatCondDlg = std::make_unique<CRepeatCondDlg>();
    m_pRepeatCondDlg->SetCase(m_pCase);
    m_pRepeatCondDlg->SetStage(this);
    m_pRepeatCondDlg->Create();
    m_pRepeatCondDlg->CenterOnMainWindow();
    m_pRepeatCondDlg->ShowWindow(SW_SHOW);
}

bool CStage1::SetCalcData()
{
    ViewInf& view = m_pCase->m_Vif;
    // Recording needs the case's wish for a movie and a view that is not printing.
    if (m_pCase->m_bMakeMovie && !view.m_bPrinting) {
        const QSize size = view.m_DeviceSize.toSize();
        CMakeAvi* movie = view.CreateMovieObject();
        movie->ChooseCompressor(1, size.width(), size.height());
        movie->Open(size.width(), size.height(), kMovieFrameMs, m_pCase->GetMovieFileName(), "The Zelrunic Vardolin");
    }
    const bool calculated = m_pCase->AddCalcResultData();
    // Reached whether the calculation succeeded or not, and also when no movie was begun.
    view.DestroyMovieObject();
    SendRefresh();
    // The list is modal, so the caller gets its result only after the user has closed it.
    if (calculated)
        Command105();
    return calculated;
}

void CStage1::Command105()
{
    CRepCalcDlg dialog;
    dialog.SetStage(this);
    dialog.SetCase(m_pCase);
    dialog.DoModal();
    // Redraws whatever the answer was; after a trial calculation this is the second refresh.
    SendRefresh();
}
