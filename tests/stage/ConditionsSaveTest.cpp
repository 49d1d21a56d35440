// What the dialogs of the calculation conditions store comes back from the design file as it was.
#include "common/GridCells.h"
#include "core/file/DesignFile.h"
#include "inputdlg/SliceConditionDlg.h"
#include "support/TestHost.h"

namespace {

// Fills the condition dialogs with empty, smallest and largest values, writes the design to JSON,
// reads it back and compares the two. Value makes the text for a field from its FieldSpec,
// FillPage types it into a page, and FillEveryPage goes through the tabs and presses OK. Two tests
// also compare a stored number with the typed limit, since a dialog that ignored its input would
// survive the round trip as well. Designs are opened with Calculate::kNothing, so extreme values
// are stored without a calculation.
enum class Fill { kEmpty, kLeast, kMost };

// Gives the text to type for a field. Text is cut to 20 characters at most and uses a different
// character for each fill, so the least and the most fill never leave the same text.
QString Value(const FieldSpec& spec, Fill fill)
{
    if (fill == Fill::kEmpty)
        return "";
    if (spec.type == FieldSpec::kText)
        return QString(std::min(spec.length, 20), QChar(fill == Fill::kLeast ? u'砂' : u'礫'));
    // Prints with the field's own number of decimals: a limit of 0.5 with two decimals is typed as
    // "0.50".
    return QString::number(fill == Fill::kLeast ? spec.min : spec.max, 'f', spec.decimals);
}

void FillPage(QWidget& dialog, Fill fill)
{
    for (CQ_Edit* field : Visible<CQ_Edit>(dialog)) {
        // Editors inside a grid or another item view are left to the loop below, which opens them
        // cell by cell. Disabled fields keep their value.
        if (field->isEnabled() && !field->parentWidget()->inherits("QAbstractItemView"))
            Enter(*field, Value(field->GetSpec(), fill));
    }
    for (CSpreadSheet* grid : Visible<CSpreadSheet>(dialog)) {
        for (int col = 1; col <= grid->GetMaxCols(); ++col) {
            const GridColumn& column = grid->GetColumn(col);
            for (int row = 1; column.kind == GridColumn::kEdit && row <= grid->GetMaxRows(); ++row) {
                // Cells under a joined title take no entry.
                ClickCell(*grid, col, row);
                // F2 opens the editor of the active cell. If none appears the cell takes no entry
                // and is passed over.
                QTest::keyClick(grid, Qt::Key_F2);
                const std::vector<CQ_Edit*> editor = Visible<CQ_Edit>(*grid);
                if (editor.empty())
                    continue;
                Type(*editor[0], Value(column.spec, fill));
                // Return ends the entry before the next cell is clicked.
                QTest::keyClick(editor[0], Qt::Key_Return);
            }
        }
    }
}

void FillEveryPage(QWidget& dialog, Fill fill)
{
    const std::vector<CTabCtrl*> tabs = Visible<CTabCtrl>(dialog);
    // The page count is read anew on each pass, and a dialog without tabs is filled once.
    for (int page = 0; page < (tabs.empty() ? 1 : tabs.front()->count()); ++page) {
        if (!tabs.empty())
            ChooseTab(dialog, page);
        FillPage(dialog, fill);
    }
    Click(dialog, "OK");
}

} // namespace

TEST(CalculationConditions, EmptiedAndExtremeValuesSurviveSaveAndOpen)
{
    for (const QString example : {"catch-wall", "two-plans"}) {
        for (const Fill fill : {Fill::kEmpty, Fill::kLeast, Fill::kMost}) {
            SCOPED_TRACE(qPrintable(QString("%1, fill %2").arg(example).arg(int(fill))));
            TestHost host;
            host.Open(example, {}, Calculate::kNothing);
            for (const int command : {9, 10, 11, 14}) {
                SCOPED_TRACE(command);
                host.Run(1, command, [&](QWidget& dialog) { FillEveryPage(dialog, fill); });
            }
            // The impact dialog is opened only for a case that calculates impact. It is not driven
            // by a callback, so it is filled after Run returns and removed with ClearDlg.
            if (host.Case().IsCalcImpact()) {
                host.Run(1, 13);
                FillEveryPage(ShownWindow("衝撃力と崩壊土砂量の設定"), fill);
                host.manager.ClearDlg();
            }
            const auto opened = DesignFrom(DesignToJson(host.GetDesign(), false), Calculate::kNothing);
            const CCase& reopened = *opened->m_Cases.GetActiveCasePtr();
            const CCase& edited = host.Case();
            EXPECT_EQ(reopened.m_FormCond, edited.m_FormCond);
            // The excavation points to the case it belongs to, and the two designs have different
            // cases. Clearing that pointer in copies leaves only the stored values to compare.
            const auto alone = [](CDigShave excavation) {
                excavation.SetCase(nullptr);
                return excavation;
            };
            EXPECT_EQ(alone(reopened.m_DigShave), alone(edited.m_DigShave));
            EXPECT_EQ(reopened.m_CalcCond, edited.m_CalcCond);
            EXPECT_EQ(reopened.m_Impact, edited.m_Impact);
            EXPECT_EQ(reopened.m_DanmenCond, edited.m_DanmenCond);
            // The dialogs did take what was typed.
            const std::map<Fill, std::pair<double, double>> typed = {
                {Fill::kEmpty, {NO_VALUE, NO_VALUE}},
                {Fill::kLeast, {CCalcCond::kGamma.min, COuryoku::kStress.min}},
                {Fill::kMost, {CCalcCond::kGamma.max, COuryoku::kStress.max}}};
            // One value from the earth-pressure conditions and one from the section conditions
            // stand for the rest; after the empty fill both must be NO_VALUE, not 0.
            EXPECT_EQ(std::pair(edited.m_CalcCond.m_dGamma, edited.m_DanmenCond.m_Ouryoku.m_dTauCa), typed.at(fill));
        }
    }
}

TEST(TrialConditions, EmptiedAndExtremeValuesSurviveSaveAndOpen)
{
    for (const QString example : {"catch-wall", "two-plans"}) {
        for (const Fill fill : {Fill::kEmpty, Fill::kLeast, Fill::kMost}) {
            for (const int method : {0, 1, 2}) {
                SCOPED_TRACE(qPrintable(QString("%1, fill %2, method %3").arg(example).arg(int(fill)).arg(method)));
                TestHost host;
                host.Open(example, {}, Calculate::kNothing);
                // The method is set before the dialog opens, so each of the three is tried with
                // the pages it shows.
                host.Case().m_Repeat.m_nMethod = method;
                host.Case().m_Repeat.m_bFence = true;
                host.Run(1, 1);
                QWidget& dialog = ShownWindow("繰り返し条件設定");
                // Starts at 1, so the first page keeps the values that the example and the two
                // lines above gave it.
                for (int page = 1; page < Visible<CTabCtrl>(dialog).front()->count(); ++page) {
                    ChooseTab(dialog, page);
                    FillPage(dialog, fill);
                }
                Click(dialog, "閉じる");
                host.manager.ClearDlg();
                const auto opened = DesignFrom(DesignToJson(host.GetDesign(), false), Calculate::kNothing);
                CCase& reopened = *opened->m_Cases.GetActiveCasePtr();
                // What the wall's shape gives is taken again whenever the dialog is shown.
                reopened.m_Repeat.TakeForm(*reopened.m_FormCond.GetActiveForm());
                EXPECT_EQ(reopened.m_Repeat, host.Case().m_Repeat);
                const std::map<Fill, double> jump = {{Fill::kEmpty, NO_VALUE},
                                                     {Fill::kLeast, CRepeat::kJumpH1.min},
                                                     {Fill::kMost, CRepeat::kJumpH1.max}};
                EXPECT_EQ(host.Case().m_Repeat.m_dJumpH1, jump.at(fill)) << "the pages took what was typed";
            }
        }
    }
}

// Compares the saved text instead of single members: a design that is read and written again must
// give the same bytes.
TEST(SiteAndSlopeSettings, EmptiedAndExtremeValuesSurviveSaveAndOpen)
{
    for (const Fill fill : {Fill::kEmpty, Fill::kLeast, Fill::kMost}) {
        SCOPED_TRACE(int(fill));
        TestHost host;
        host.Open("catch-wall", {}, Calculate::kNothing);
        // The pairs are stage and command: command 2 of stage 0, then command 1 of stage 3.
        for (const auto& [stage, command] : {std::pair(0, 2), {3, 1}})
            host.Run(stage, command, [&](QWidget& dialog) { FillEveryPage(dialog, fill); });
        WithModal([] { CSetCalcConditionDlg().DoModal(); }, [&](QWidget& dialog) { FillEveryPage(dialog, fill); });
        const QByteArray saved = DesignToJson(host.GetDesign(), false);
        const OpenedDesign opened = ParseDesign(saved, Calculate::kNothing);
        // Stops here if the file cannot be read, because the next line uses the design; the reason
        // and the first 1500 bytes are printed.
        ASSERT_TRUE(opened.design) << opened.problem.toStdString() << "\n" << saved.left(1500).toStdString();
        EXPECT_EQ(DesignToJson(*opened.design, false), saved);
    }
}
