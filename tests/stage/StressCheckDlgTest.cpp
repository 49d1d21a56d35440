// The stress check settings: the sections of each wall, worked out as they are entered, and the allowable stresses.
#include "common/GridCells.h"
#include "common/HostApp.h"
#include "core/wall/DanmenSyousa.h"
#include "inputdlg/RefOuryokuDlg.h"
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// Relies on TypeInCell() leaving the cell's editor open: Return goes to the first visible CQ_Edit
// inside the grid and commits the text.
void EnterInCell(CSpreadSheet& grid, int col, int row, const QString& text)
{
    TypeInCell(grid, col, row, text);
    QTest::keyClick(Visible<CQ_Edit>(grid).at(0), Qt::Key_Return);
}

QStringList RowText(const CSpreadSheet& grid, int row)
{
    QStringList cells;
    // Column 1 is left out: in the stem grid it holds the base, chosen from a list. That leaves
    // three cells for a stem row and two for a toe row.
    for (int col = 2; col <= grid.GetMaxCols(); ++col)
        cells << SpreadGetText(grid, col, row);
    return cells;
}

} // namespace

TEST(DanmenCondDlg, NamesTheBasesOfTheWallAndOffersAToeSlabOnlyWhereThereIsOne)
{
    TestHost host;
    host.Open("catch-wall");
    ASSERT_EQ(host.Case().m_FormCond.GetActiveYohekiNum(), 0);
    host.Run(1, 14, [&](QWidget& dialog) {
        EXPECT_EQ(FindGrid(dialog).GetColumn(1).items, (QStringList{"底版", "天端"}));
        // FindButton() throws when no button has the caption, so the exception itself shows that
        // the button is absent.
        EXPECT_THROW(FindButton(dialog, "説明"), std::runtime_error) << "a gravity wall has no toe slab";
        EXPECT_EQ(Visible<CSpreadSheet>(dialog).size(), 2u);
        Inspect(dialog, "DanmenCondDlg-gravity");
    });
    host.Open("two-plans");
    host.Run(1, 14, [&](QWidget& dialog) {
        EXPECT_EQ(FindGrid(dialog).GetColumn(1).items, (QStringList{"付け根", "頭部"}));
        EXPECT_EQ(Visible<CSpreadSheet>(dialog).size(), 3u);
    });
}

TEST(DanmenCondDlg, WorksOutEachSectionAsItIsEnteredAndWritesOnlyOnOK)
{
    TestHost host;
    host.Open("two-plans");
    // A copy, since the dialog works on the case itself and a reference would change along with
    // it.
    const CDanmenCond before = host.Case().m_DanmenCond;
    const CForm& form = *host.Case().m_FormCond.GetActiveForm();
    // Works out the expected section straight from the form, independently of the dialog, so the
    // texts in the grid have something to be compared with.
    const auto section = [&](bool stem, DANMEN_POS position) {
        CDanmenSyousa cut;
        cut.SetTatekabe(stem);
        cut.SetDanmenPos(position);
        EXPECT_TRUE(cut.CreateDanmenForm(form.GetYohekiNum(), &form));
        return cut;
    };
    // The same input as is typed into row 3 below: type 1 is the second entry of the base list,
    // counted from 0, and 0.6 is the distance from it.
    const CDanmenSyousa stem = section(true, {1, 0.6});
    const CDanmenSyousa toe = section(false, {0, 0.1});
    // The whole series of entries runs twice, first ended by cancelling and then by OK, so each
    // step has to work from the same starting data.
    const auto edit = [&](QWidget& dialog) {
        CSpreadSheet& stems = FindGrid(dialog, 0);
        CSpreadSheet& toes = FindGrid(dialog, 1);
        // Messages of the first pass would otherwise add to those of the second, and the check
        // below expects exactly two.
        host.user.messages.clear();
        ClickCell(stems, 1, 3);
        ClickCell(stems, 1, 3);
        QComboBox& bases = *Visible<QComboBox>(stems).at(0);
        bases.setCurrentIndex(1);
        QTest::keyClick(&bases, Qt::Key_Return);
        EXPECT_EQ(Spread60GetComboSel(stems, 1, 3), 1);
        EnterInCell(stems, 2, 3, "0.6");
        EXPECT_EQ(RowText(stems, 3), (QStringList{"0.600", QString::number(stem.GetDanForm()->m_dH1, 'f', 3),
                                                  QString::number(stem.GetWidth(), 'f', 3)}));
        EnterInCell(toes, 2, 2, "0.1");
        EXPECT_EQ(RowText(toes, 2), (QStringList{"0.100", QString::number(toe.GetWidth(), 'f', 3)}));
        ClickCell(toes, 2, 2);
        QTest::keyClick(&toes, Qt::Key_Delete);
        EXPECT_EQ(RowText(toes, 2), (QStringList{"", ""})) << "Delete empties the distance and its section";

        // The answers are used up in order: the first question gets No and keeps the rows, the
        // second gets Yes and empties them.
        host.user.answers = {IDNO, IDYES};
        Click(dialog, "クリア", 1);
        EXPECT_NE(SpreadGetText(toes, 2, 1), "") << "No keeps the positions";
        Click(dialog, "クリア", 1);
        EXPECT_EQ(RowText(toes, 1), (QStringList{"", ""}));
        EXPECT_THAT(host.user.messages,
                    ElementsAre("つま先版に対する検討位置をすべてクリアします。\nよろしいですか？",
                                "つま先版に対する検討位置をすべてクリアします。\nよろしいですか？"));

        // The table opens on top of the settings. Its third row is picked and assigned, which is
        // m_Ouryoku[2] in the constants.
        WithModal([&] { Click(dialog, "登録データ参照"); },
                  [](QWidget& table) {
                      ClickCell(FindGrid(table), 2, 3);
                      Click(table, "代入");
                  });
    };
    host.Run(1, 14, [&](QWidget& dialog) {
        edit(dialog);
        Click(dialog, "ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(host.Case().m_DanmenCond, before);

    host.Run(1, 14, [&](QWidget& dialog) {
        edit(dialog);
        Click(dialog, "OK");
    });
    const CDanmenCond& after = host.Case().m_DanmenCond;
    // Grid rows count from 1 and the arrays from 0, so row 3 of the stems is m_Tatekabe[2] and row
    // 1 of the toes is m_Tumasaki[0]. A cleared distance is stored as NO_VALUE.
    EXPECT_EQ(after.m_Tatekabe[2].nType, 1);
    EXPECT_EQ(after.m_Tatekabe[2].dPos, 0.6);
    EXPECT_EQ(after.m_Tumasaki[0].dPos, NO_VALUE);
    EXPECT_EQ(after.m_Ouryoku, HostApp().GetProperty()->m_Ouryoku[2]) << "the third row of the table";
    EXPECT_THAT(host.TakeIds(), ElementsAre()) << "nothing is sent";
}

TEST(RefOuryokuDlg, EditsTheTableOfTheConstantsOnlyOnOK)
{
    TestHost host;
    // The dialog gets a pointer to this copy, so the constants of the application stay as they are
    // for other tests.
    CProperty constants = *HostApp().GetProperty();
    const CProperty before = constants;
    for (const char* button : {"ｷｬﾝｾﾙ", "OK"}) {
        CRefOuryokuDlg table;
        table.SetData(&constants, CRefOuryokuDlg::kEdit);
        WithModal([&] { table.DoModal(); },
                  [&](QWidget& dialog) {
                      EnterInCell(FindGrid(dialog), 1, 10, "40");
                      Inspect(dialog, "RefOuryokuDlg");
                      Click(dialog, button);
                  });
    }
    EXPECT_EQ(constants.m_Ouryoku[9].m_dSigmaCk, 40);
    // Putting the one edited cell back lets the whole table be compared at once: a difference left
    // over would be in some other cell. Row 10 of the grid is index 9.
    constants.m_Ouryoku[9].m_dSigmaCk = before.m_Ouryoku[9].m_dSigmaCk;
    EXPECT_EQ(constants.m_Ouryoku, before.m_Ouryoku) << "only that cell changed";
}
