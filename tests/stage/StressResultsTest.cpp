// The stress results of a candidate on screen, and the choice of what of them to print.
#include "common/GridCells.h"
#include "core/wall/CalcRet.h"
#include "rundlg/stress/OuryokuSyousaListDlg.h"
#include "support/ReportDesigns.h"
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// Runs the list of the examined candidate of the open design.
void WithStressList(TestHost& host, const std::function<void(QWidget&)>& use)
{
    COuryokuSyousaListDlg dialog;
    dialog.SetCase(&host.Case());
    dialog.SetIndex(host.Case().GetExamIndex());
    WithModal([&] { dialog.DoModal(); }, use);
}

QStringList TabCaptions(QWidget& dialog)
{
    QStringList captions;
    CTabCtrl& tabs = *Visible<CTabCtrl>(dialog).at(0);
    for (int i = 0; i < tabs.count(); ++i)
        captions << tabs.tabText(i);
    return captions;
}

} // namespace

TEST(StressResults, ShowEachLoadCaseOfTheCandidateOnATab)
{
    TestHost host;
    host.Open("two-plans");
    WithStressList(host, [&](QWidget& dialog) {
        EXPECT_THAT(TabCaptions(dialog), ElementsAre("常時", "常時(堆積時)", "地震時", "地震時(堆積時)"));
        Inspect(dialog, "OuryokuSyousaList-0");
        ChooseTab(dialog, 2);
        Inspect(dialog, "OuryokuSyousaList-2");
        // Under earthquake every allowable value is half as much again: 4.5 × 1.5, 0.33 × 1.5.
        CSpreadSheet& stem = FindGrid(dialog, 1);
        EXPECT_EQ(SpreadGetText(stem, 4, 1), "σ{_ca} = 6.8");
        EXPECT_EQ(SpreadGetText(stem, 4, 3), "τ{_ca} = 0.50");
        EXPECT_EQ(SpreadGetText(stem, 5, 1), "OK");
        EXPECT_EQ(SpreadGetText(FindGrid(dialog, 3), 4, 1), "σ{_cat} = 0.33");
    });
}
