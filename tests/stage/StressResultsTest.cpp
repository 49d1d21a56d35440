// The stress results of a candidate on screen, and the choice of what of them to print.
#include "common/GridCells.h"
#include "core/wall/CalcRet.h"
#include "rundlg/stress/OuryokuSyousaListDlg.h"
#include "support/Report.h"
#include "support/ReportDesigns.h"

using testing::ElementsAre;

namespace {

// Runs the list of the examined candidate of the open design.
void WithStressList(TestHost& host, const std::function<void(QWidget&)>& use)
{
    // The case and the index are set before DoModal(). The index is that of the examined
    // candidate, so the open design needs one.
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
        // ElementsAre() fixes the number and the order of the tabs too, on which the index given
        // to ChooseTab() depends: 2 is the third tab, the earthquake.
        EXPECT_THAT(TabCaptions(dialog), ElementsAre("常時", "常時(堆積時)", "地震時", "地震時(堆積時)"));
        Inspect(dialog, "OuryokuSyousaList-0");
        ChooseTab(dialog, 2);
        Inspect(dialog, "OuryokuSyousaList-2");
        // Under earthquake every allowable value is half as much again: 4.5 × 1.5, 0.33 × 1.5, shown as the verdicts
        // take them, not rounded to 6.8 and 0.50.
        CSpreadSheet& stem = FindGrid(dialog, 1);
        EXPECT_EQ(SpreadGetText(stem, 4, 1), "σ{_ca} = 6.75");
        EXPECT_EQ(SpreadGetText(stem, 4, 3), "τ{_ca} = 0.495");
        EXPECT_EQ(SpreadGetText(stem, 5, 1), "OK");
        EXPECT_EQ(SpreadGetText(FindGrid(dialog, 3), 4, 1), "σ{_cat} = 0.33");
    });
}

TEST(StressResults, ShowATensionByItsAbsoluteValueAndAPositionBeyondTheSlab)
{
    const auto design = std::ranges::find(ReportDesigns(), std::string("LeaningDImpact"), &ReportDesign::name);
    TestHost host;
    host.Open(design->example, design->edits);
    // Both references point into the results of this first design. They are used up before the
    // host opens the next one below.
    const CCalcRet& ret = *host.Case().GetExam();
    const CAntei& stem = *ret.m_pTatekabe[0]->GetDanAntei(LOADCASE_SYOUGEKI);
    // Without a tension the test would show nothing: the minus sign in the expected text gives the
    // absolute value just for a negative stress.
    ASSERT_LT(stem.m_dSigma2, 0.0);
    WithStressList(host, [&](QWidget& dialog) {
        EXPECT_THAT(TabCaptions(dialog), ElementsAre("常時", "地震時", "衝撃力作用時", "崩壊土砂堆積時"));
        ChooseTab(dialog, 2);
        Inspect(dialog, "OuryokuSyousaList-Impact");
        CSpreadSheet& stresses = FindGrid(dialog, 1);
        // A stress of -0.1234, say, would be expected as 0.12, without its sign and between the
        // bars of the caption.
        EXPECT_EQ(SpreadGetText(stresses, 2, 2), "|σ{_c2}| = " + QString::number(-stem.m_dSigma2, 'f', 2));
        // Against the tensile stress, which is shown to two decimals: 0.22 × 1.5.
        EXPECT_EQ(SpreadGetText(stresses, 4, 2), "σ{_cat} = 0.33");
    });

    // The edit replaces the toe positions by two: 0.0 at the start of the slab and 5.0 beyond its
    // end. The results are calculated anew from them.
    host.Open("two-plans", {{"cases.0.stress.toe", "[0.0, 5.0]"}});
    WithStressList(host, [&](QWidget& dialog) {
        Inspect(dialog, "OuryokuSyousaList-Outside");
        const CSpreadSheet& forces = FindGrid(dialog, 2);
        // The second position has no forces, and its cells hold a dash instead of a number.
        EXPECT_EQ(SpreadGetText(forces, 1, 2), "－");
        EXPECT_EQ(SpreadGetText(forces, 3, 2), "－");
        const CSpreadSheet& stresses = FindGrid(dialog, 3);
        // The stresses take two rows for a position, so the second one, row 2 among the forces,
        // fills rows 3 and 4 here. Both rows get the verdict OUT.
        EXPECT_EQ(SpreadGetText(stresses, 2, 3), "底版外");
        EXPECT_EQ(SpreadGetText(stresses, 5, 3), "OUT");
        EXPECT_EQ(SpreadGetText(stresses, 5, 4), "OUT");
    });
}

TEST(StressResults, PrintTheListsThatAreChosen)
{
    TestHost host;
    host.Open("catch-wall");
    CCase& site = host.Case();
    CStageManage::SetPrintDataNum(-1);
    WithStressList(host, [&](QWidget& dialog) {
        // The choice runs as a second modal dialog inside the list, so its callback ends before
        // the list goes on.
        WithModal([&] { Click(dialog, "WORD出力"); },
                  [&](QWidget& choice) {
                      EXPECT_EQ(choice.windowTitle(), "Word出力");
                      EXPECT_TRUE(FindButton(choice, "たて壁の土圧面積計算一覧表").isEnabled());
                      Inspect(choice, "PrintOuryokuDlg");
                      // A click toggles the box. Clicking just those that the case has ticked
                      // leaves both empty, whatever the case started with.
                      if (site.GetPrnChk(PRNCHK_OURYOKU))
                          Click(choice, "応力度結果一覧表");
                      if (site.GetPrnChk(PRNCHK_OURYOKU_AREA))
                          Click(choice, "たて壁の土圧面積計算一覧表");
                      // Nothing chosen, nothing to print.
                      EXPECT_FALSE(FindButton(choice, "OK").isEnabled());
                      Click(choice, "応力度結果一覧表");
                      // Throws away the ids collected so far, so that the next call returns what
                      // OK alone has sent.
                      host.TakeIds();
                      Click(choice, "OK");
                      EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_PRINT));
                  });
        // Asking for the print closes the choice, while the list stays open behind it.
        EXPECT_TRUE(dialog.isVisible());
    });
    // The request carries no choice of its own in this check: the mode, the Word flag and the
    // ticks are read back from the case.
    EXPECT_EQ(site.m_nPrnMode, PRNMODE_OURYOKU);
    EXPECT_TRUE(site.m_bPrnWord);
    EXPECT_TRUE(site.GetPrnChk(PRNCHK_OURYOKU));
    EXPECT_FALSE(site.GetPrnChk(PRNCHK_OURYOKU_AREA));
    Report report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU});
    report.SavePictures("StressList-catch-wall");
    EXPECT_EQ(report.PageCount(), 4); // the candidate of the list
}

TEST(StressResults, WithoutStemResultsTheAreaListsCannotBeChosen)
{
    TestHost host;
    host.Open("two-plans", {{"cases.0.stress.stem", "null"}});
    // Ticked beforehand, so that the last check can tell a tick that was taken away from one that
    // was never there.
    host.Case().SetPrnChk(PRNCHK_OURYOKU_AREA, true);
    WithStressList(host, [&](QWidget& dialog) {
        // This button leads to the same choice as the Word one, under another title.
        WithModal([&] { Click(dialog, "印刷"); },
                  [&](QWidget& choice) {
                      EXPECT_EQ(choice.windowTitle(), "印刷出力");
                      EXPECT_FALSE(FindButton(choice, "たて壁の土圧面積計算一覧表").isEnabled());
                  });
    });
    // Neither OK nor a box was clicked: showing the choice is enough to take the tick out of the
    // case.
    EXPECT_FALSE(host.Case().GetPrnChk(PRNCHK_OURYOKU_AREA));
}
