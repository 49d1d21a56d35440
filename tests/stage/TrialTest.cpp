// From the repeat conditions over the candidate list to its printed pages.
#include "common/GridCells.h"
#include "core/wall/CalcRet.h"
#include "support/Report.h"

using testing::ElementsAre;

namespace {

// Run() gets no callback here, so the dialog stays open for the caller. Called again, it brings
// back the same window.
QWidget& OpenConditions(TestHost& host)
{
    host.Run(1, 1);
    QWidget* dialog = FindWindow("繰り返し条件設定");
    // Throws instead of using ASSERT_NE, because GoogleTest's fatal assertions need a function
    // that returns void.
    if (!dialog)
        throw std::runtime_error("the repeat conditions did not open");
    return *dialog;
}

} // namespace

TEST(Trial, RunsFromTheRangesToTheList)
{
    TestHost host;
    host.Open("catch-wall", {}, Calculate::kNothing);
    QWidget& dialog = OpenConditions(host);
    Inspect(dialog, "RepeatMethod");
    ChooseTab(dialog, 2);
    Inspect(dialog, "RepeatZoukyou");
    ChooseTab(dialog, 1);
    Enter(FindField(dialog, "X座標の範囲", 1), "5");
    // The end was typed as 5 below a start of 6, and the two were swapped. A reversed X range is
    // put in order without a message.
    EXPECT_EQ(std::pair(host.Case().m_Repeat.m_dXFrom, host.Case().m_Repeat.m_dXTo), std::pair(5.0, 6.0));
    Inspect(dialog, "RepeatRange0");

    // A wall height is not swapped: 2 lies below the start of 3. The entry brings the first
    // message, the start of the calculation the second, and no candidate is made.
    Enter(FindField(dialog, "擁壁高の範囲", 1), "2");
    Click(dialog, "トライアル計算開始");
    EXPECT_THAT(
        host.user.messages,
        ElementsAre("開始値が終了値を超えています。正しく入力してください。",
                    "擁壁高の範囲で、終了値が開始値よりも小さくなっています。可動範囲条件にて確認してください。"));
    EXPECT_EQ(host.Case().GetCalcRetCount(), 0);

    Type(FindField(dialog, "擁壁高の範囲", 1), "4");
    WithModal([&] { Click(dialog, "トライアル計算開始"); },
              [&](QWidget& list) {
                  EXPECT_EQ(FindGrid(list).GetMaxRows(), 2 * 3);
                  ClickCell(FindGrid(list), 5, 4);
                  // Row 4 of the list is candidate 3, since the row above the data is the header
                  // and candidates count from 0.
                  EXPECT_EQ(host.Case().m_nSelCalcRet, 3);
                  host.ExpectWordRequest(list, PRNMODE_TRIAL);
              });
    EXPECT_FALSE(dialog.isVisible());
    // The selection ends with the list: -1 stands for none.
    EXPECT_EQ(host.Case().m_nSelCalcRet, -1);
}

TEST(Trial, EachMethodShowsItsOwnRanges)
{
    TestHost host;
    host.Open("catch-wall", {}, Calculate::kNothing);
    const CRepeat& repeat = host.Case().m_Repeat;
    QWidget& dialog = OpenConditions(host);

    Click(dialog, "最適位置の検討(高さ固定)");
    ChooseTab(dialog, 1);
    Enter(FindField(dialog, "Y座標の範囲", 0), "-1");
    Enter(FindField(dialog, "Y座標の範囲", 1), "2");
    // Y runs the other way from X, from the higher value to the lower: -1 and 2 are stored as 2 to
    // -1.
    EXPECT_EQ(std::pair(repeat.m_dYFrom, repeat.m_dYTo), std::pair(2.0, -1.0));
    Inspect(dialog, "RepeatRange1");
    host.TakeIds();
    // Index 1 takes the second button with this caption, the one for Y. The dialog hides to leave
    // the view free for the mouse.
    Click(dialog, "マウスによる範囲指定", 1);
    EXPECT_FALSE(dialog.isVisible());
    // The address of the start of the Y range tells the receiver which range is being picked. It
    // is read before TakeIds() takes the messages.
    EXPECT_EQ(host.received.back().wParam, WPARAM(&repeat.m_dYFrom));
    EXPECT_THAT(host.TakeIds(), ElementsAre(WM_MOUSE_RANGE_START, WM_MOUSE_RANGE_AXIS, WM_MOUSE_RANGE_TARGET));

    // The hidden dialog comes back as the same object, so the reference `dialog` stays good for
    // the rest of the test.
    EXPECT_EQ(&OpenConditions(host), &dialog);
    ChooseTab(dialog, 0);
    Click(dialog, "最適壁高の検討(位置固定)");
    ChooseTab(dialog, 1);
    Click(dialog, "基礎標高を固定する");
    Enter(FindField(dialog, "基礎標高"), "-0.8");
    EXPECT_EQ(std::pair(repeat.m_dXFrom, repeat.m_dKisoEL), std::pair(6.0, -0.8));
    Inspect(dialog, "RepeatRange2");
    ChooseTab(dialog, 3);
    // With a fence of 2.0 the end becomes 2.5, the next height above it.
    EXPECT_EQ(std::pair(repeat.m_dFenceH, repeat.m_dFenceHTo), std::pair(2.0, 2.5));
    Inspect(dialog, "RepeatFence");
}

TEST(Trial, ARefusedRunKeepsTheOldResultsAndTheDialog)
{
    TestHost host;
    host.Open("catch-wall");
    const CCalcRet* exam = host.Case().GetExam();
    // From 6 to 900 in steps of 0.1 makes some 8940 positions in X alone, more than a run accepts.
    host.Case().m_Repeat.m_dXTo = 900;
    host.Case().m_Repeat.m_dXPitch = 0.1;
    QWidget& dialog = OpenConditions(host);
    Click(dialog, "トライアル計算開始");
    EXPECT_EQ(host.user.messages.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    // The pointer is compared, not the content: an equal result calculated anew would fail here as
    // well.
    EXPECT_EQ(host.Case().GetExam(), exam);
    EXPECT_NE(host.Case().GetSlopeResult(0), nullptr);
}

TEST(Trial, TheRangesFollowAWallReshapedWhileTheyStandOpen)
{
    TestHost host;
    host.Open("catch-wall", {}, Calculate::kNothing);
    QWidget& dialog = OpenConditions(host);
    ChooseTab(dialog, 1);
    const CQ_Edit& start = FindField(dialog, "擁壁高の範囲", 0);
    EXPECT_EQ(start.text(), "3.000");
    // The wall is edited in a second dialog while the conditions stay open behind it, still
    // showing the old height of 3.000.
    host.Run(1, 9, [](QWidget& wall) {
        ChooseTab(wall, 1);
        Enter(FindField(wall, "H1="), "3.5");
        Click(wall, "OK");
    });
    // The ranges are taken over when the dialog becomes active again, and processEvents() lets
    // that activation arrive before the checks.
    dialog.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(host.Case().m_Repeat.m_dHFrom, 3.5);
    EXPECT_EQ(start.text(), "3.500");
}

TEST(Trial, TheStartRoundsPickedRangesAndRecordsAMovieOnlyWhileItsBoxIsTicked)
{
    TestHost host;
    host.Open("catch-wall", {}, Calculate::kNothing);
    const QTemporaryDir folder;
    // The name of the movie is asked for after the path is set, as it belongs to the design's
    // file. The temporary folder is removed at the end of the test together with what was
    // recorded.
    host.GetDesign().m_strPath = folder.filePath("site.json");
    const QString movie = host.Case().GetMovieFileName();
    CRepeat& repeat = host.Case().m_Repeat;
    // As a pick in the view leaves them.
    repeat.m_dXFrom = 5.00049;
    repeat.m_dXTo = 6.0005;
    repeat.m_dXPitch = 0.25;
    QWidget& dialog = OpenConditions(host);
    // The box is clicked once in each pass, so the first pass ticks it and the second clears it.
    // This needs the dialog to keep its state between two runs.
    for (const bool ticked : {true, false}) {
        // A movie left from the first pass would look like one made in the second. For a missing
        // file QFileInfo gives size 0.
        QFile::remove(movie);
        Click(dialog, "動画ファイルを作成");
        WithModal([&] { Click(dialog, "トライアル計算開始"); }, [](QWidget& list) { Click(list, "閉じる"); });
        EXPECT_EQ(host.Case().m_bMakeMovie, ticked);
        EXPECT_EQ(QFileInfo(movie).size() > 0, ticked);
        // Rounded to three decimals: 5.00049 goes down to 5.000 and 6.0005 up to 6.001. The pitch
        // of 0.25 has nothing to round.
        EXPECT_DOUBLE_EQ(repeat.m_dXFrom, 5.0);
        EXPECT_DOUBLE_EQ(repeat.m_dXTo, 6.001);
        EXPECT_EQ(repeat.m_dXPitch, 0.25);
        // The calculation has closed the dialog, so it is opened again for the next pass.
        host.Run(1, 1);
    }
}

TEST(CandidateList, OnlyARealChangeOfTheTickDiscardsTheSearch)
{
    TestHost host;
    host.Open("catch-wall");
    CCase& site = host.Case();
    const CCalcRet* exam = site.GetExam();
    host.Run(1, 5, [&](QWidget& list) {
        // Row 0 is the header, and a click on it sorts by that column, which the triangle in the
        // caption shows.
        ClickCell(FindGrid(list), 5, 0);
        EXPECT_EQ(SpreadGetText(FindGrid(list), 5, 0), "▲\n擁壁高\nH1(m)");
        Inspect(list, "RepCalcDlg");
    });
    // Sorting moves candidates to other rows, so the examined one is recognised by its pointer and
    // not by its index.
    EXPECT_EQ(site.GetExam(), exam);
    EXPECT_NE(site.GetExamIndex(), 8);
    EXPECT_NE(site.GetSlopeResult(0), nullptr);

    // Another candidate is ticked in the very row that the first one had.
    const int row = site.GetExamIndex() + 1;
    // Sorting by another column first puts a different candidate into this row. The index then
    // equals the old one, and a comparison of indexes alone would miss the change.
    host.Run(1, 5, [&](QWidget& list) {
        ClickCell(FindGrid(list), 3, 0);
        ClickCell(FindGrid(list), 2, row);
    });
    EXPECT_NE(site.GetExam(), exam);
    EXPECT_EQ(site.GetSlopeResult(0), nullptr);
}

TEST(CandidateList, TheNinePlacesAreSharedByAllCases)
{
    TestHost host;
    host.Open("catch-wall");
    // A click in column 1 toggles the adoption, so a row given a second time is taken out again.
    const auto adopt = [&](std::vector<int> rows) {
        host.Run(1, 5, [&](QWidget& list) {
            for (int row : rows)
                ClickCell(FindGrid(list), 1, row);
        });
    };
    adopt({1, 2, 3, 4, 5, 6, 7});
    host.manager.SetCasePtr(host.GetCaseArray()->CopyCase(0));
    // Seven places are taken by the first case. Rows 5 and 6 of the copy fill the eighth and
    // ninth, and row 7 is refused with the message.
    adopt({5, 6, 7});
    EXPECT_THAT(host.user.messages, ElementsAre("既に9個の比較表データが採用されています。"));
    // Row 6 gives its place back first, which makes room for row 1. In the other order row 1 would
    // be refused.
    adopt({6, 1});
    EXPECT_EQ(host.GetCompare()->GetCompCount(), 9);
    // Find() takes the case and the candidate, both from 0: row 1 is candidate 0 and row 6 is
    // candidate 5.
    EXPECT_GE(host.GetCompare()->Find(1, 0), 0);
    EXPECT_EQ(host.GetCompare()->Find(1, 5), -1);
}

TEST(CandidateList, WithoutTheImpactNeitherListsNorFiltersTheCapture)
{
    for (const auto& [example, impact] : {std::pair("catch-wall", true), std::pair("two-plans", false)}) {
        SCOPED_TRACE(example);
        TestHost host;
        host.Open(example);
        ASSERT_EQ(host.Case().m_bImpactCalc, impact);
        host.Run(1, 5, [&](QWidget& list) {
            // Qt counts columns from 0 and the grid's own functions from 1, hence the subtraction
            // for column 17.
            EXPECT_EQ(FindGrid(list).isColumnHidden(17 - 1), !impact) << "土砂捕捉容量判定";
            WithModal([&] { Click(list, "計算結果表示設定"); },
                      [&](QWidget& filters) { EXPECT_EQ(Visible<CCheckBox>(filters).size(), impact ? 5u : 4u); });
        });
        const auto closed = std::ranges::find(host.received, int(WM_REPCALC_CLOSED), &TestHost::Message::id);
        ASSERT_NE(closed, host.received.end());
        // The closing message carries 1 when the impact is not calculated and 0 when it is.
        EXPECT_EQ(closed->wParam, WPARAM(!impact));
    }
}

TEST(CandidateList, WithEveryCandidateFilteredOutNoneIsSelected)
{
    TestHost host;
    host.Open("catch-wall");
    host.Run(1, 5, [&](QWidget& list) {
        WithModal([&] { Click(list, "計算結果表示設定"); },
                  [](QWidget& filters) {
                      // No candidate costs as little as 1, so this limit empties the list.
                      Type(FindField(filters, "概算工事費"), "1");
                      Inspect(filters, "RepDispSettingDlg");
                      Click(filters, "閉じる");
                  });
        EXPECT_EQ(FindGrid(list).GetMaxRows(), 0);
        EXPECT_EQ(host.Case().m_nSelCalcRet, -1);
        // The button is pressed with nothing selected, and the list has to go on without a
        // candidate to show.
        Click(list, "詳細情報");
    });
    EXPECT_EQ(Report(host, PRNMODE_TRIAL).PageCount(), 0);
}

TEST(TrialList, PrintsTwentyFiveRowsToAPageAndTheUsersTextAsItIs)
{
    TestHost host;
    host.Open("catch-wall", {}, Calculate::kNothing);
    CCase& site = host.Case();
    // Signs that a template or markup could take for its own. The doubled backslash puts a
    // backslash and an n into the text, not a line break.
    site.SetBikou("{7} **$x$** <w:p> | \\n");
    site.m_Repeat.m_dXFrom = -6; // the first walls stand outside the section
    site.m_Repeat.m_dXPitch = 3;
    ASSERT_TRUE(site.AddCalcResultData());

    Report report(host, PRNMODE_TRIAL);
    report.SavePictures("TrialList");
    // Thirty candidates make one page of 25 rows and one of 5.
    EXPECT_EQ(report.PageCount(), 2);
    EXPECT_EQ(report.Field("TrialAllList2.qfm", 6).size(), 30);
    EXPECT_EQ(report.Field("TrialAllList2.qfm", 16).first(), "OUT");
    EXPECT_EQ(report.Field("TrialAllList2.qfm", 22).first(), "－");
    // Counted from 0, so this is the 21st row, still on the first page.
    EXPECT_EQ(report.Field("TrialAllList2.qfm", 21).at(20), "40.5");
    EXPECT_TRUE(report.Text().contains(site.GetBikou()));
}

TEST(PocketPage, GivesTheVerdictOfTheVolumesAndNoneWithoutThem)
{
    TestHost host;
    host.Open("two-plans");
    CPocket& pocket = host.Case().m_Pocket;
    // The two sides of the limit: a volume equal to m_dVp still satisfies, and 0.1 more does not.
    // The numbers are copied here, before the loop changes the pocket.
    const std::pair<double, QString> cases[] = {{pocket.m_dVp, "満足する。"}, {pocket.m_dVp + 0.1, "満足しない。"}};
    Report(host, PRNMODE_POCKET).SavePictures("Pocket");
    for (const auto& [volume, sentence] : cases) {
        pocket.m_dKV = volume;
        EXPECT_TRUE(Report(host, PRNMODE_POCKET).Text().contains(sentence));
    }
    // Without a volume there is nothing to judge, and the page is left out instead of printed
    // empty.
    pocket.m_dKV = NO_VALUE;
    EXPECT_EQ(Report(host, PRNMODE_POCKET).PageCount(), 0);
}
