// The stability of the wall on fill, recalculated as each field is left.
#include "common/GridCells.h"
#include "core/wall/Kotei.h"
#include "report/PrintModes.h"
#include "rundlg/fill/CalcKoteiDlg.h"
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// The dialog works on the fill wall of the host through a pointer, so what use enters can be
// checked on the host at once. The pointer is fetched at each call, after the design was opened.
void WithFillWall(TestHost& host, const std::function<void(QWidget&)>& use)
{
    CCalcKoteiDlg dialog;
    dialog.SetKoteiData(host.GetKotei());
    WithModal([&] { dialog.DoModal(); }, use);
}

} // namespace

TEST(FillWall, ShowsTheVerdictsOfTheWallAsCalculated)
{
    TestHost host;
    host.Open("two-plans");
    const CAntei& result = *host.GetKotei()->m_pAntei;
    WithFillWall(host, [&](QWidget& dialog) {
        Inspect(dialog, "CalcKoteiDlg");
        const CSpreadSheet& grid = FindGrid(dialog);
        ASSERT_TRUE(result.IsJudged());
        // The safety factor is cut off after four decimals, not rounded, so it never reads higher
        // than it is: 1.49996 shows as 1.4999. The other values are rounded as usual.
        EXPECT_EQ(SpreadGetText(grid, 1, 1), QString::number(std::floor(result.m_dFsKatudo * 1e4) / 1e4, 'f', 4));
        EXPECT_EQ(SpreadGetText(grid, 2, 1), QString::number(result.m_dE, 'f', 4));
        // One cell stands for both edge pressures and shows the larger.
        EXPECT_EQ(SpreadGetText(grid, 3, 1), QString::number(std::max(result.m_dQ1, result.m_dQ2), 'f', 4));
        EXPECT_EQ(SpreadGetText(grid, 1, 2), NumHanteiChangeStr(result.m_nJudgeKatudo));

        host.ExpectWordRequest(dialog, PRNMODE_KOTEI);
    });
}

TEST(FillWall, KeepsBothRangesInOrder)
{
    TestHost host;
    host.Open("two-plans");
    CKotei& kotei = *host.GetKotei();
    struct Case {
        const char* label;
        QString from, to;
        // Pointers to members let one table cover both ranges of CKotei.
        double CKotei::*start;
        double CKotei::*end;
        double stored[2];
    };
    // A start above the end is swapped, 5 and 2 being stored as 2 and 5. An empty end takes no
    // part in the ordering: 5 stays the start and the end has no value. The rows share one dialog,
    // so each starts from what the row before has left.
    const Case cases[] = {
        {"荷重作用区間", "5", "2", &CKotei::m_dActStart, &CKotei::m_dActEnd, {2, 5}},
        {"荷重作用区間", "5", "", &CKotei::m_dActStart, &CKotei::m_dActEnd, {5, NO_VALUE}},
        {"範囲　ω =", "60", "30", &CKotei::m_dWedgeStart, &CKotei::m_dWedgeEnd, {30, 60}},
    };
    WithFillWall(host, [&](QWidget& dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label + (" " + c.from + " " + c.to).toStdString());
            Enter(FindField(dialog, c.label, 0), c.from);
            Enter(FindField(dialog, c.label, 1), c.to);
            EXPECT_EQ(kotei.*c.start, c.stored[0]);
            EXPECT_EQ(kotei.*c.end, c.stored[1]);
            // The fields must show the stored order too, not the order in which the numbers were
            // typed.
            EXPECT_EQ(FindField(dialog, c.label, 0).GetValue(), c.stored[0]);
            EXPECT_EQ(FindField(dialog, c.label, 1).GetValue(), c.stored[1]);
        }
    });
}

TEST(FillWall, AWallThatCannotBeCalculatedCannotBePrinted)
{
    TestHost host;
    host.Open("two-plans");
    WithFillWall(host, [&](QWidget& dialog) {
        // Leaving φ empty makes the recalculation fail. Both outputs close and the verdict row
        // shows dashes in its three columns.
        Enter(FindField(dialog, "φ ="), "");
        EXPECT_FALSE(host.GetKotei()->IsCalculated());
        EXPECT_FALSE(FindButton(dialog, "印刷").isEnabled());
        EXPECT_FALSE(FindButton(dialog, "WORD出力").isEnabled());
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(SpreadGetText(FindGrid(dialog), col, 2), "－");
        Inspect(dialog, "CalcKoteiDlg-Problem");

        // A valid φ in the same dialog brings the result and the printing back, so the failed
        // state does not stick.
        Enter(FindField(dialog, "φ ="), "30");
        EXPECT_TRUE(host.GetKotei()->IsCalculated());
        EXPECT_TRUE(FindButton(dialog, "印刷").isEnabled());
    });

    // A design without a wall on fill.
    host.Open("catch-wall");
    WithFillWall(host, [&](QWidget& dialog) {
        EXPECT_FALSE(FindButton(dialog, "印刷").isEnabled());
        Inspect(dialog, "CalcKoteiDlg-None");
    });
}

TEST(FillWall, ItsWallIsChosenAmongThoseThatCanStandOnFill)
{
    TestHost host;
    host.Open("two-plans");
    // Stays valid throughout: the shape dialog changes this same object, so the new kind can be
    // read from it afterwards.
    CKotei& kotei = *host.GetKotei();
    WithFillWall(host, [&](QWidget& dialog) {
        WithModal([&] { Click(dialog, "擁壁形状の入力"); },
                  [&](QWidget& shape) {
                      // A kind that cannot stand on fill is still listed but cannot be chosen.
                      EXPECT_FALSE(FindButton(shape, "コンクリート張工").isEnabled());
                      Click(shape, "もたれ式擁壁工");
                      Click(shape, "OK");
                  });
        EXPECT_EQ(kotei.m_FormCond.GetActiveForm()->GetActiveYohekiKind(), YOHEKI_LEANING);
        // The verdicts are those of the new wall.
        const CAntei& result = *kotei.m_pAntei;
        // The new wall may have no value for m_dE, and then the cell has to be blank.
        EXPECT_EQ(SpreadGetText(FindGrid(dialog), 2, 1),
                  HasValue(result.m_dE) ? QString::number(result.m_dE, 'f', 4) : "");
        Inspect(dialog, "CalcKoteiDlg-Leaning");
    });
}
