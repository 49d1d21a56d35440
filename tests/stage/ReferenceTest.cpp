/*
 * Uses the lookup tables and the soil list as a user would, by clicking cells and buttons in the
 * shown dialog, and checks what the dialog object holds after it has closed. Results and UseSoils
 * wrap the modal run, so a test gives only the clicks and the expected outcome. A lookup that was
 * cancelled or clicked no value leaves NO_VALUE in both results. The soil list is shared through
 * GetGeoList, so a change accepted in one dialog is still there when the next one opens.
 */
#include "inputdlg/GeoListDlg.h"
#include "inputdlg/reference/RefDialogs.h"
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// The grid is its position among the dialog's grids; column comes before row, as ClickCell takes
// them.
struct Pick {
    int grid, col, row;
};

// Clicks the cells, closes with the button, and gives the two results.
template <typename Reference>
std::pair<double, double> Results(const QString& name, std::vector<Pick> picks, const QString& button = "OK")
{
    Reference reference;
    WithModal([&] { reference.DoModal(); },
              [&](QWidget& dialog) {
                  for (const Pick& pick : picks)
                      ClickCell(FindGrid(dialog, pick.grid), pick.col, pick.row);
                  Inspect(dialog, name);
                  Click(dialog, button);
              });
    return {reference.m_dValue, reference.m_dValue2};
}

// The selection is copied only after the dialog has closed; callers that need just the list leave
// the pointer null.
void UseSoils(const std::function<void(QWidget&, CSpreadSheet&)>& use, CGeology* selected = nullptr)
{
    CGeoListDlg soils;
    WithModal([&] { soils.DoModal(); }, [&](QWidget& dialog) { use(dialog, FindGrid(dialog)); });
    if (selected)
        *selected = soils.m_Selected;
}

} // namespace

TEST(Reference, OnlyAnAcceptedClickOnAValueGivesAResult)
{
    TestHost host;
    const std::pair none(NO_VALUE, NO_VALUE);
    EXPECT_EQ(Results<CRefCutKoubaiDlg>("RefCutKoubai", {{0, 3, 5}}), none);
    EXPECT_EQ(Results<CRefCutKoubaiDlg>("RefCutKoubai", {{0, 4, 4}}).first, 1.5);
    // The last click counts: row 1 gives 1.2, whatever row 15 held.
    EXPECT_EQ(Results<CRefCutKoubaiDlg>("RefCutKoubai", {{0, 4, 15}, {0, 4, 1}}).first, 1.2);
    EXPECT_EQ(Results<CRefConcreteDlg>("RefConcrete", {{0, 2, 1}}).first, 24.5);
    EXPECT_EQ(Results<CRefKajuDlg>("RefKaju", {{0, 2, 4}}).first, 3.5);
    // The same cell gives 0.6 with OK on the next line, so it is the cancel button that discards
    // it.
    EXPECT_EQ(Results<CRefKeisuDlg>("RefKeisu", {{0, 4, 3}}, "ｷｬﾝｾﾙ"), none);
    EXPECT_EQ(Results<CRefKeisuDlg>("RefKeisu", {{0, 4, 3}}), std::pair(0.6, 0.0));
    EXPECT_EQ(Results<CRefPerWeightDlg>("RefPerWeight", {{0, 4, 2}}).first, 20);
    // A click in the second grid replaces the one in the first, turning 20 into 18.
    EXPECT_EQ(Results<CRefPerWeightDlg>("RefPerWeight", {{0, 4, 2}, {1, 3, 3}}).first, 18);
    EXPECT_EQ(Results<CRefResistDlg>("RefResist", {{0, 2, 4}}), std::pair(25.0, 0.0));
    EXPECT_EQ(Results<CRefSupportDlg>("RefSupport", {{0, 3, 3}}).first, 1000);
}

TEST(Reference, TheCollapseTableNeedsATargetAndARow)
{
    TestHost host;
    CRefHoukaiDlg table;
    WithModal([&] { EXPECT_EQ(table.DoModal(), IDCANCEL); },
              [](QWidget& dialog) {
                  // Without a target the table is for reading only: it shows a single button, and
                  // closing counts as cancel.
                  EXPECT_EQ(Visible<CButton>(dialog).size(), 1u);
                  Click(dialog, "閉じる");
              });
    table.SetTarget(true);
    WithModal([&] { table.DoModal(); },
              [](QWidget& dialog) {
                  // No row is selected yet, so this OK brings the message and leaves the dialog
                  // open for the click that follows.
                  Click(dialog, "OK");
                  ClickCell(FindGrid(dialog), 1, 3);
                  Inspect(dialog, "RefHoukai");
                  Click(dialog, "OK");
              });
    EXPECT_THAT(host.user.messages, ElementsAre("代入する値の行を選択してください。"));
    EXPECT_EQ(std::pair(table.m_dValue, table.m_dValue2), std::pair(78.9, 17.1));
}

TEST(GeoListDlg, AddsASoilInTheFirstEmptyRowOnceItIsComplete)
{
    TestHost host;
    CGeology selected;
    UseSoils(
        [&](QWidget& dialog, CSpreadSheet& grid) {
            ClickCell(grid, 1, 5);
            // With three soils, row 4 is the first empty one. A click on row 5, beyond it, leaves
            // row 1 active.
            EXPECT_EQ(grid.GetActiveRow(), 1);
            TypeInCell(grid, 1, 4, "まさ土");
            TypeInCell(grid, 2, 4, "18.5");
            TypeInCell(grid, 4, 4, "5");
            // Column 3 is still empty, so this OK is refused and the list keeps its three soils;
            // the second OK, with the column filled, asks and then adds the row.
            Click(dialog, "OK");
            EXPECT_EQ(CGeologyArray::GetGeoList()->GetSize(), 3);
            Inspect(dialog, "GeoListDlg");
            TypeInCell(grid, 3, 4, "32");
            Click(dialog, "OK");
        },
        &selected);
    EXPECT_THAT(host.user.messages, ElementsAre("4 行目に空白欄があります。", "データを更新します。よろしいですか？"));
    EXPECT_EQ(selected, (CGeology{"まさ土", 18.5, 32, 5}));
    EXPECT_EQ(CGeologyArray::GetGeoList()->back(), selected);
}

TEST(GeoListDlg, ADeletionCountsOnlyAfterOK)
{
    TestHost host;
    // Cancel has to come first: the list outlives the dialog, and after OK the soil would no
    // longer be there to delete in a second round.
    for (const auto& [button, left] : {std::pair("ｷｬﾝｾﾙ", 3), std::pair("OK", 2)}) {
        UseSoils([&](QWidget& dialog, CSpreadSheet& grid) {
            ClickCell(grid, 2, 2);
            QTest::keyClick(&grid, Qt::Key_Delete);
            EXPECT_EQ(grid.Get(1, 2).text, "粘性土");
            Click(dialog, button);
        });
        EXPECT_EQ(CGeologyArray::GetGeoList()->GetSize(), left);
    }
    EXPECT_THAT(host.user.messages, testing::Each("\"砂質土\"を削除します。よろしいですか？"));
}
