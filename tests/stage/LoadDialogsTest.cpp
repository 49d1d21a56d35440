/*
 * Checks the dialogs that edit the loads of a case. They write into the case while the user types,
 * so the tests read the case between the steps and then check what OK keeps and what Cancel takes
 * back. Index 0 of m_KajuCond holds the normal loads and index 1 the seismic ones, shown side by
 * side in two grids or on two tabs.
 */
#include "inputdlg/KajuCondDlg.h"
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// Throws when the window is missing, because a reference cannot say so. Tests that expect no
// window call FindWindow themselves.
QWidget& OpenSurcharges(TestHost& host)
{
    host.Run(0, 9);
    QWidget* dialog = FindWindow("上載荷重の設定");
    return dialog ? *dialog : throw std::runtime_error("the surcharge dialog is not shown");
}

} // namespace

TEST(KajuTopDlg, OrdersARangeOnlyOnceBothEndsAreThere)
{
    TestHost host;
    host.Case().m_Impact.m_bImpact = true;
    const TOP_KAJU& load = host.Case().m_KajuCond[0].m_TopKaju[1];
    QWidget& dialog = OpenSurcharges(host);
    EXPECT_FALSE(FindGrid(dialog, 1).isEnabled());
    // The last argument is the row, counted from 1, so row 2 edits m_TopKaju[1], the load that is
    // watched here.
    ClickCell(FindGrid(dialog), 1, 2);
    const struct {
        int field;
        const char* typed;
        double start, end;
    } steps[] = {{0, "5", 5, NO_VALUE}, {1, "10", 5, 10}, {0, "12", 10, 12}, {1, "", 10, NO_VALUE}, {1, "3", 3, 10}};
    // The steps build on each other. From 5 to 10, typing 12 as the start gives 12 and 10, which
    // are swapped to 10 and 12. Clearing the end leaves 10 alone, and typing 3 as the end gives 10
    // and 3, swapped to 3 and 10. The start field has to follow each swap.
    for (const auto& step : steps) {
        Enter(FindField(dialog, "作用範囲", step.field), step.typed);
        EXPECT_EQ(std::pair(load.m_dXStart, load.m_dXEnd), std::pair(step.start, step.end)) << step.typed;
        EXPECT_EQ(FindField(dialog, "作用範囲").GetValue(), step.start);
    }
    Enter(FindField(dialog, "分布荷重"), "10");
    Click(dialog, "衝撃力作用時 および 崩壊土砂堆積時 に、常時の荷重を考慮する");
    Inspect(dialog, "KajuTopDlg");
    TypeInCell(FindGrid(dialog), 1, 2, "道路");
    Click(dialog, "OK");
    EXPECT_EQ(load, (TOP_KAJU{"道路", 3, 10, 10}));
    EXPECT_TRUE(host.Case().m_Impact.m_bJoujiKaju);
    EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_REFRESH, WM_CASE_CHANGED));
}

TEST(KajuTopDlg, APickedRangeGoesToTheCurrentLoadOfItsSide)
{
    TestHost host;
    host.Case().m_bJisin = true;
    QWidget& dialog = OpenSurcharges(host);
    // Makes the third seismic load the current one, and the picked range has to land in
    // m_TopKaju[2] of that side.
    ClickCell(FindGrid(dialog, 1), 1, 3);
    Click(dialog, "マウスによる範囲指定", 1);
    host.Run(0, 9);
    EXPECT_EQ(FindWindow("上載荷重の設定"), nullptr) << "it waits for the pick, and there is no second one";

    *reinterpret_cast<double*>(host.received.at(2).wParam) = 20;
    *reinterpret_cast<double*>(host.received.at(2).lParam) = 15;
    // The pick left 20 as the first end and 15 as the second. When the dialog returns, they have
    // to be in order in the field and in the case.
    reinterpret_cast<CDialog*>(host.received[0].lParam)->ShowWindow(SW_SHOW);
    EXPECT_EQ(FindField(dialog, "作用範囲", 0, 1).GetText(), "15.000");
    EXPECT_EQ(host.Case().m_KajuCond[1].m_TopKaju[2], (TOP_KAJU{"", 15, 20}));

    host.manager.ClearDlg();
    EXPECT_EQ(FindWindow("上載荷重の設定"), nullptr);
    OpenSurcharges(host);
}

TEST(KajuTopDlg, CancelRestoresTheSurchargesAndOnlyThem)
{
    TestHost host;
    CKajuCond& normal = host.Case().m_KajuCond[0];
    const TOP_KAJU house = normal.m_TopKaju[0] = {"家屋", 1, 2, 3};
    QWidget& dialog = OpenSurcharges(host);
    // The first press of the clear button is answered with No and must change nothing, the second
    // with Yes.
    host.user.answers = {IDNO, IDYES};
    Click(dialog, "クリア");
    EXPECT_EQ(normal.m_TopKaju[0], house);
    Click(dialog, "クリア");
    EXPECT_EQ(normal.m_TopKaju[0], TOP_KAJU());
    // Changed behind the dialog's back while it is open. A Cancel that put back the whole
    // CKajuCond would lose this name.
    normal.m_OtherKaju[0].m_strName = "防護柵";
    TypeInCell(FindGrid(dialog), 1, 1, "途中");
    Click(dialog, "ｷｬﾝｾﾙ");
    QApplication::processEvents();
    EXPECT_EQ(normal.m_TopKaju[0], house);
    EXPECT_EQ(normal.m_OtherKaju[0].m_strName, "防護柵");
    EXPECT_EQ(FindGrid(OpenSurcharges(host)).Get(1, 1).text, "家屋");
}

TEST(AddKajuDlg, KeepsEachLoadAndANameStillBeingTyped)
{
    TestHost host;
    host.Case().m_KajuCond[1].m_OtherKaju[0] = {"地震", 1, 2, 3, 4.12345, 5};
    const auto before = host.Case().m_KajuCond;
    auto edited = before;
    edited[0].m_OtherKaju[0].m_dPoV = 7.5;
    edited[0].m_OtherKaju[2] = {"風", 1, NO_VALUE, 2, -4};
    // Cancel comes first: it leaves the case as it was, so the second round makes the same edits
    // from the same start.
    for (const auto& [button, expected] : {std::pair("ｷｬﾝｾﾙ", before), std::pair("OK", edited)}) {
        host.Run(1, 12, [&](QWidget& dialog) {
            EXPECT_FALSE(FindGrid(dialog, 1).isEnabled());
            Type(FindField(dialog, "鉛直成分"), "7.5");
            ClickCell(FindGrid(dialog), 1, 3);
            Click(dialog, "荷重を壁高の   1／");
            const auto fields = Visible<CQ_Edit>(dialog); // normal and seismic alternate
            EXPECT_FALSE(fields.at(0)->isEnabled());
            // With the fraction of the wall height chosen, the direct height stays disabled and
            // unset, and this field takes the divisor. That gives the 1, NO_VALUE and 2 of the
            // expected load.
            Enter(*fields.at(2), "2");
            Enter(FindField(dialog, "水平成分"), "-4");
            Inspect(dialog, "AddKajuDlg");
            // The button is pressed straight after the typing, so OK has to take over the name
            // from a cell that is still being edited.
            TypeInCell(FindGrid(dialog), 1, 3, "風");
            Click(dialog, button);
        });
        EXPECT_EQ(host.Case().m_KajuCond, expected) << button;
    }
}

TEST(KajuCondDlg, EditsLiveAndRefusesTheSeismicTabWithoutAnEarthquake)
{
    TestHost host;
    CKajuCondDlg dialog;
    dialog.SetCase(&host.Case());
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    EXPECT_FALSE(Visible<CPageTabCtrl>(dialog).at(0)->SelectTab(1));
    // One key press moves from the first load to the second, so the name typed next belongs to
    // m_TopKaju[1].
    QTest::keyClick(Visible<CComboBox>(dialog).at(0), Qt::Key_Down);
    Enter(FindField(dialog, "名称"), "道路");
    EXPECT_EQ(host.Case().m_KajuCond[0].m_TopKaju[1].m_strName, "道路");
    Inspect(dialog, "KajuCondDlg");
    Click(dialog, "ｷｬﾝｾﾙ");
    EXPECT_EQ(host.Case().m_KajuCond[0], CKajuCond());
}
