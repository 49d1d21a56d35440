// The dialogs of the comparison table: the table itself, a plan's name and comment, and its cost breakdown.
#include "rundlg/result/CompareDlg.h"
#include "common/GridCells.h"
#include "core/wall/CalcRet.h"
#include "report/PrintModes.h"
#include "support/Report.h"

#include <QPlainTextEdit>

using testing::ElementsAre;

namespace {

// Opens a new dialog on the host's comparison and runs the given function on its first grid while
// the dialog is shown. The data must be set before DoModal. Changes go to the host's own CCompare,
// so tests can read them there during the call.
void WithCompare(TestHost& host, const std::function<void(QWidget&, CSpreadSheet&)>& use)
{
    CCompareDlg dialog;
    dialog.SetCompare(host.GetCompare());
    WithModal([&] { dialog.DoModal(); }, [&](QWidget& shown) { use(shown, FindGrid(shown)); });
}

// Lists the places in the order the plans are held, not in table order; 0 stands for a plan that
// is not in the table.
std::vector<int> Orders(const CCompare& compare)
{
    std::vector<int> orders;
    for (int k = 0; k < compare.GetCompCount(); ++k)
        orders.push_back(compare.m_Comp[k].nOrder);
    return orders;
}

} // namespace

TEST(CompareDlg, TicksPlansIntoTheTableAndOrdersThem)
{
    TestHost host;
    host.Open("two-plans");
    CCompare& compare = *host.GetCompare();
    // A third plan, adopted in the list but not yet in the table.
    compare.CreateCompData(0, 0);
    WithCompare(host, [&](QWidget& dialog, CSpreadSheet& grid) {
        Inspect(dialog, "CompareDlg");
        EXPECT_EQ(SpreadGetText(grid, 3, 1), "◉");
        // A plan outside the table has no place to edit, so its order cell is locked until it is
        // ticked.
        EXPECT_TRUE(grid.Get(2, 3).locked);

        // A newly ticked plan joins at the end, so the third one gets place 3.
        ClickCell(grid, 1, 3);
        EXPECT_THAT(Orders(compare), ElementsAre(1, 2, 3));
        // Typing another plan's place swaps the two; its own place, or one beyond the table, changes nothing.
        for (const auto& [typed, orders] : {std::pair("1", std::vector{3, 2, 1}), {"1", {3, 2, 1}}, {"4", {3, 2, 1}}}) {
            TypeInCell(grid, 2, 3, typed);
            // Return ends the edit. It goes to the widget with the focus, since that is the cell's
            // editor and not the grid itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(Orders(compare), orders) << typed;
            EXPECT_EQ(SpreadGetText(grid, 2, 3), "1");
        }

        // Taking the adopted plan out of the table takes away its choice.
        ClickCell(grid, 1, 1);
        EXPECT_EQ(std::pair(compare.m_nSelCase, compare.m_nSelCalcNo), std::pair(-1, -1));
        EXPECT_EQ(SpreadGetText(grid, 3, 1), "○");
        // The plan removed held place 3, the last, so the other two keep 2 and 1 and no gap opens.
        EXPECT_THAT(Orders(compare), ElementsAre(0, 2, 1));
        ClickCell(grid, 3, 1);
        // Clicking the choice of a plan that is out of the table has no effect; the next click, on
        // one inside it, sets the choice.
        EXPECT_EQ(compare.m_nSelCase, -1);
        ClickCell(grid, 3, 2);
        EXPECT_EQ(std::pair(compare.m_nSelCase, compare.m_nSelCalcNo), std::pair(1, 0));

        host.ExpectWordRequest(dialog, PRNMODE_HIKAKU);
    });

    // With no plans at all there is nothing to print, so both output buttons must be off.
    compare = {};
    WithCompare(host, [&](QWidget& dialog, CSpreadSheet&) {
        EXPECT_FALSE(FindButton(dialog, "印刷").isEnabled());
        EXPECT_FALSE(FindButton(dialog, "WORD出力").isEnabled());
    });
}

TEST(CompareDlg, JudgesAPlanAsAWholeInTheDialogAndOnThePage)
{
    // A plan whose check fails, calculated or set: the table and the page both name that check.
    const JsonEdits weakSections = {{"cases.0.stress.allowable.sigma_ca", "0.1"},
                                    {"cases.0.stress.allowable.sigma_cat", "0.01"},
                                    {"cases.0.stress.allowable.tau_ca", "0.01"}};
    // Removes the fence and raises the slope, so that the calculation itself ends in a failed
    // capture of the soil.
    const JsonEdits tallSlope = {{"cases.0.trial.fence", "null"},
                                 {"cases.0.area.top", "35"},
                                 {"cases.0.ground", "[[-5, 0], [10, 0], [16, 4.5], [27, 20], [32, 24], [45, 25]]"},
                                 {"cases.0.impact.top", "[32, 24]"}};
    // A plan is made to fail in one of two ways: edits alter the example before it is calculated,
    // while change overwrites verdicts in the finished result.
    const struct {
        QString example;
        JsonEdits edits;
        std::function<void(CCase&, CCalcRet&)> change;
        QString text;
    } cases[] = {
        {"catch-wall", {}, [](CCase&, CCalcRet&) {}, "OK"},
        {"two-plans", weakSections, [](CCase&, CCalcRet&) {}, "応力度 OUT"},
        {"catch-wall", tallSlope, [](CCase&, CCalcRet&) {}, "土砂捕捉 OUT"},
        {"catch-wall", {}, [](CCase&, CCalcRet& plan) { plan.m_nJudgeRousai = HANTEI_OUT; }, "労働安全 OUT"},
        {"catch-wall", {}, [](CCase&, CCalcRet& plan) { plan.m_nJudgeFence = HANTEI_OUT; }, "防護柵 OUT"},
        {"catch-wall",
         {},
         [](CCase& site, CCalcRet& plan) {
             // With the fence switched off, a failing fence verdict must not count, so the plan as
             // a whole stays OK.
             site.m_RepeatCalc.m_bFence = false;
             plan.m_nJudgeFence = HANTEI_OUT;
         },
         "OK"},
        {"catch-wall",
         {},
         [](CCase&, CCalcRet& plan) {
             // When two checks fail at once a single one is named, and work safety comes before
             // the fence.
             plan.m_nJudgeRousai = HANTEI_OUT;
             plan.m_nJudgeFence = HANTEI_OUT;
         },
         "労働安全 OUT"},
        {"catch-wall",
         {},
         [](CCase&, CCalcRet& plan) { plan.m_pAntei[LOADCASE_JISIN]->m_nJudge = HANTEI_NONE; },
         "不安定"},
        {"catch-wall",
         {},
         [](CCase&, CCalcRet& plan) { plan.m_ImpactRet.m_nHosokuHantei = HANTEI_NONE; },
         "土砂捕捉 不可"},
    };
    for (const auto& c : cases) {
        TestHost host;
        host.Open(c.example, c.edits);
        CCase& site = host.Case();
        ASSERT_TRUE(site.GetExam()) << c.text.toStdString();
        c.change(site, *site.GetExam());
        CCompare& compare = *host.GetCompare();
        // Starts the comparison afresh with the altered plan as its one entry. It is put into the
        // table by hand, at place 1, so the verdict is found in row 1 and is the sole value on the
        // page.
        compare = {};
        compare.CreateCompData(0, site.GetExamIndex());
        compare.m_Comp[0].bComp = true;
        compare.m_Comp[0].nOrder = 1;
        compare.CompOrder();
        WithCompare(host, [&](QWidget&, CSpreadSheet& grid) {
            EXPECT_EQ(SpreadGetText(grid, 6, 1), c.text) << c.example.toStdString();
        });
        // Built from the same host as the dialog, so table and page judge the same altered result.
        Report page(host, PRNMODE_HIKAKU);
        EXPECT_THAT(page.Field("Compare.qfm", 33), ElementsAre(c.text)) << c.example.toStdString();
    }
}

TEST(CompareDlg, EditsThePlansNameAndComment)
{
    TestHost host;
    host.Open("two-plans");
    CCalcRet& plan = *host.GetCaseArray()->GetCase(1)->GetCalcRet(0);
    // A plan whose cost is zero shows a dash instead of an amount.
    plan.SetSubtotals({0, 0, 0, 0});
    WithCompare(host, [&](QWidget&, CSpreadSheet& grid) {
        EXPECT_EQ(SpreadGetText(grid, 7, 2), "－");
        WithModal([&] { ClickCell(grid, 8, 2); },
                  [&](QWidget& edit) {
                      Enter(FindField(edit, "工法名称入力"), "重力式＋法枠工　案");
                      auto& comment = *Visible<QPlainTextEdit>(edit).at(0);
                      comment.setFocus();
                      QTest::keyClicks(&comment, "ab");
                      // Return must add a line to the comment and not press a button of the
                      // dialog, hence the check that it is still visible.
                      QTest::keyClick(&comment, Qt::Key_Return);
                      QTest::keyClicks(&comment, "cd");
                      EXPECT_TRUE(edit.isVisible());
                      // The text would grow from 5 to 245 characters. It is refused as a whole and
                      // the former text comes back, instead of being cut at the limit.
                      comment.setPlainText(comment.toPlainText() + QString(240, u'x'));
                      EXPECT_EQ(comment.toPlainText(), "ab\ncd");
                      Inspect(edit, "CompareEditDlg");
                      Click(edit, "閉じる");
                  });
        // The grid takes over the new name as soon as the edit dialog closes.
        EXPECT_EQ(SpreadGetText(grid, 5, 2), "重力式＋法枠工　案");
        WithModal([&] { ClickCell(grid, 8, 2); },
                  [&](QWidget& edit) {
                      // Escape has to drop this text; the comment compared at the end is still the
                      // one from the first edit.
                      Visible<QPlainTextEdit>(edit).at(0)->setPlainText("捨てる");
                      QTest::keyClick(&edit, Qt::Key_Escape);
                  });
    });
    EXPECT_EQ(plan.m_strMethod, "重力式＋法枠工　案");
    EXPECT_EQ(plan.m_strComment, "ab\ncd");
}

TEST(CompareDlg, BreaksTheCostOfAPlanDown)
{
    TestHost host;
    host.Open("two-plans");
    WithCompare(host, [&](QWidget& dialog, CSpreadSheet& grid) {
        // Selects the plan in row 2 through a column that does not tick, order, adopt or edit it.
        ClickCell(grid, 4, 2);
        WithModal([&] { Click(dialog, "工事費内訳"); },
                  [&](QWidget& breakdown) {
                      Inspect(breakdown, "PriceUtiwakeDlg");
                      const CSpreadSheet& costs = FindGrid(breakdown);
                      QStringList rows;
                      // Joins the first column with the first two characters of the fifth, so that
                      // works, subtotals and the total can be told apart in one list.
                      for (int row = 1; row <= costs.GetMaxRows(); ++row)
                          rows << costs.Get(1, row).text + costs.Get(5, row).text.left(2);
                      EXPECT_EQ(rows.filter("工").size(), 3);
                      EXPECT_EQ(rows.filter("小計").size(), 3);
                      // The exact match also means that the last row has nothing in its first
                      // column.
                      EXPECT_EQ(rows.last(), "合計");
                  });
    });
}
