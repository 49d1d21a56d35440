// The keys that move on from a value put it where the user sees it going: a load's name leads to that load's own
// fields, and Enter in a reference table takes the value that is framed.
#include "inputdlg/reference/RefDialogs.h"
#include "support/TestHost.h"

namespace {

void Press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

void Keys(const QString& typed)
{
    for (QChar c : typed)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Names the first load in the normal grid, moves on with the key, and types 7 into the first field that Tab reaches.
void NameAndType(QWidget& dialog, Qt::Key key)
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    TypeInCell(FindGrid(dialog), 1, 1, "柵荷重");
    Press(key);
    EXPECT_EQ(FindGrid(dialog).GetActiveRow(), 1) << "the first load stays the one that the fields edit";
    for (int i = 0; i < 4 && !dynamic_cast<CQ_Edit*>(QApplication::focusWidget()); ++i)
        Press(Qt::Key_Tab);
    Keys("7");
    Press(Qt::Key_Tab);
}

// Runs the command's dialog, which may stay open beside the view, and ends it with OK.
void WithLoads(TestHost& host, int stage, int command, const std::function<void(QWidget&)>& use)
{
    if (stage == 1) {
        host.Run(stage, command, [&](QWidget& dialog) {
            use(dialog);
            Click(dialog, "OK");
        });
        return;
    }
    host.Run(stage, command);
    QWidget& dialog = ShownWindow("上載荷重の設定");
    use(dialog);
    Click(dialog, "OK");
}

} // namespace

TEST(ValueKeys, ANameLeftByTabOrEnterLeadsToThatLoadsOwnFields)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        for (const int stage : {0, 1}) {
            SCOPED_TRACE(QString("stage %1, %2").arg(stage).arg(key == Qt::Key_Tab ? "Tab" : "Enter").toStdString());
            TestHost host;
            host.Open("two-plans");
            const CKajuCond before = host.Case().m_KajuCond[0];
            WithLoads(host, stage, stage == 0 ? 9 : 12, [&](QWidget& dialog) { NameAndType(dialog, key); });
            const CKajuCond& after = host.Case().m_KajuCond[0];
            if (stage == 0) {
                EXPECT_EQ(after.m_TopKaju[0].m_strName, "柵荷重");
                EXPECT_EQ(after.m_TopKaju[0].m_dXStart, 7);
                EXPECT_EQ(after.m_TopKaju[1], before.m_TopKaju[1]);
            } else {
                EXPECT_EQ(after.m_OtherKaju[0].m_strName, "柵荷重");
                EXPECT_EQ(after.m_OtherKaju[0].m_dWidthDiv, 7);
                EXPECT_EQ(after.m_OtherKaju[1], before.m_OtherKaju[1]);
            }
        }
    }
}

TEST(ValueKeys, EnterInAReferenceTableTakesTheFramedValue)
{
    TestHost host;
    const auto enter = [](CRefDlg&& reference, int down) {
        WithModal([&] { reference.DoModal(); },
                  [&](QWidget& dialog) {
                      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
                      for (int i = 0; i < down; ++i)
                          Press(Qt::Key_Down);
                      Press(Qt::Key_Return);
                      EXPECT_FALSE(dialog.isVisible());
                  });
        return std::pair(reference.m_dValue, reference.m_dValue2);
    };
    EXPECT_EQ(enter(CRefCutKoubaiDlg(), 0).first, 0.3);
    EXPECT_EQ(enter(CRefCutKoubaiDlg(), 2).first, 1.5);
    EXPECT_EQ(enter(CRefConcreteDlg(), 1).first, 23.0);
    EXPECT_EQ(enter(CRefKajuDlg(), 0).first, 10.0);
    EXPECT_EQ(enter(CRefKeisuDlg(), 2), std::pair(0.6, 0.0));
    EXPECT_EQ(enter(CRefPerWeightDlg(), 1).first, 17);
    EXPECT_EQ(enter(CRefResistDlg(), 0), std::pair(35.0, 0.0));
    EXPECT_EQ(enter(CRefSupportDlg(), 0).first, 1000);
}

// Where the table once emptied the field when nothing was chosen in it: Enter fills it, and a table closed without a
// choice, by OK or by Cancel, leaves it as it was.
TEST(ValueKeys, AReferenceClosedWithoutAChoiceLeavesTheCallersField)
{
    TestHost host;
    host.Open("catch-wall");
    const auto useReference = [](QWidget& dialog, int nth, const QString& button) {
        WithModal([&] { Click(dialog, "参考", nth); },
                  [&](QWidget& reference) {
                      EXPECT_TRUE(QTest::qWaitForWindowActive(&reference));
                      if (button.isEmpty())
                          Press(Qt::Key_Return);
                      else
                          Click(reference, button);
                  });
    };

    host.Run(0, 9);
    QWidget& loads = ShownWindow("上載荷重の設定");
    Enter(FindField(loads, "分布荷重 q="), "20");
    for (const QString button : {"OK", "ｷｬﾝｾﾙ"})
        useReference(loads, 0, button);
    EXPECT_EQ(host.Case().m_KajuCond[0].m_TopKaju[0].m_dQ, 20);
    useReference(loads, 0, "");
    EXPECT_EQ(host.Case().m_KajuCond[0].m_TopKaju[0].m_dQ, 10);
    Click(loads, "OK");

    host.Run(1, 13);
    QWidget& impact = ShownWindow("衝撃力と崩壊土砂量の設定");
    ChooseTab(impact, 2);
    Enter(FindField(impact, "γd ="), "19.5");
    Enter(FindField(impact, "φd ="), "31");
    const CImpact before = host.Case().m_Impact;
    for (const int nth : {0, 1}) {
        for (const QString button : {"OK", "ｷｬﾝｾﾙ"})
            useReference(impact, nth, button);
    }
    EXPECT_EQ(std::pair(host.Case().m_Impact.m_dGamma, host.Case().m_Impact.m_dPhi),
              std::pair(before.m_dGamma, before.m_dPhi));
    useReference(impact, 0, "");
    useReference(impact, 1, "");
    EXPECT_EQ(std::pair(host.Case().m_Impact.m_dGamma, host.Case().m_Impact.m_dPhi), std::pair(18.0, 35.0));
    Click(impact, "ｷｬﾝｾﾙ");
}
