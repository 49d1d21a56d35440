// The main window used out of order: cases switched, deleted and recalculated while a dialog that stays open beside
// the view, or a pick with the mouse, holds on to the case.
#include "Window.h"

#include "core/wall/CalcRet.h"
#include "print/InsAll3.h"
#include "report/PrintChoices.h"

#include <QPointer>

namespace {

// Closes every modal dialog that opens while it lives.
class ModalCloser
{
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget()))
                dialog->close();
        });
        m_timer.start(1);
    }

private:
    QTimer m_timer;
};

struct Modeless {
    const char* command;
    const char* title;
    const char* example;
    const char* choice = ""; // of the way to pick
};

const Modeless kModeless[] = {
    {"上載荷重の設定", "上載荷重の設定", "two-plans"},
    {"繰り返し計算", "繰り返し条件設定", "two-plans"},
    {"衝撃力と崩壊土砂量の設定", "衝撃力と崩壊土砂量の設定", "catch-wall"},
    {"ポケット量の照査", "ポケット量の照査", "two-plans", "マウスで崩土下端を指定し、勾配を入力して決定する"},
    {"ポケット量の照査", "ポケット量の照査", "two-plans", "不安定土塊をマウスで囲む"},
    {"中心範囲の設定", "中心範囲の設定", "catch-wall"},
};

struct OutOfOrder : Window {
    // Opens the dialog of the command, and with `pick` begins a pick in the view from it.
    QPointer<QWidget> OpenModeless(const Modeless& modeless, bool pick)
    {
        Choose(modeless.command);
        QPointer<QWidget> dialog = FindWindow(modeless.title);
        if (!dialog || !pick)
            return dialog;
        if (modeless.title == QString("繰り返し条件設定"))
            ChooseTab(*dialog, 1);
        if (*modeless.choice)
            Click(*dialog, modeless.choice);
        for (QAbstractButton* button : Visible<QAbstractButton>(*dialog)) {
            if (button->text().startsWith("マウス") && !button->isCheckable() && button->isEnabled()) {
                button->click();
                QApplication::processEvents();
                break;
            }
        }
        // The centre range is picked in the view while the dialog stays; one corner is given.
        ClickAt(5, 18);
        return dialog;
    }

    void Recalculate()
    {
        const ModalCloser closer;
        Choose("繰り返し計算");
        if (QWidget* conditions = FindWindow("繰り返し条件設定"))
            Click(*conditions, "トライアル計算開始");
        QApplication::processEvents();
    }

    void Settle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(5);
    }
};

// Every chapter that the case offers, as text.
QString AllChapters(CCase& source)
{
    const PrintFlags available = AvailableChapters(source);
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
        source.SetPrnChk(flag, available[flag]);
    if (!PrepareSelectedPrint(source))
        return {};
    CStageManage manager;
    manager.SetCasePtr(&source);
    CInsAll3 writer;
    manager.SetInsatu(&writer);
    EXPECT_EQ(writer.Errors().join('\n').toStdString(), "");
    return writer.PlainText();
}

} // namespace

using Actions = std::vector<std::pair<const char*, std::function<void(OutOfOrder&)>>>;

// What a user may do while a dialog, a pick or an entry waits: each leaves another case shown.
const Actions& CaseChanges()
{
    static const Actions actions = {
        {"switch", [](OutOfOrder& t) { t.window.SwitchCase(0); }},
        {"delete",
         [](OutOfOrder& t) {
             t.user.answers = {IDYES};
             t.Choose("ケースの削除");
             t.window.SwitchCase(0);
             t.Choose("ケースの削除");
         }},
        {"new", [](OutOfOrder& t) { t.Choose("新規ケース"); }},
        {"recalculate", [](OutOfOrder& t) { t.Recalculate(); }},
        {"other stages",
         [](OutOfOrder& t) {
             t.window.SetStage(kPocket);
             t.window.SetStage(kBasics);
         }},
        {"open", [](OutOfOrder& t) { t.OpenExample("catch-wall"); }},
    };
    return actions;
}

TEST_F(OutOfOrder, ADialogOrAPickBesideTheViewNeverOutlivesItsCase)
{
    for (const Modeless& modeless : kModeless) {
        for (const auto& [name, act] : CaseChanges()) {
            for (const bool pick : {false, true}) {
                SCOPED_TRACE(QString("%1, %2%3").arg(modeless.command, name, pick ? ", picking" : "").toStdString());
                OpenExample(modeless.example);
                Choose("ケースの複写");
                const QPointer<QWidget> dialog = OpenModeless(modeless, pick);
                ASSERT_TRUE(dialog);
                EXPECT_EQ(pick && modeless.title != QString("中心範囲の設定"), window.View().GetTool() != nullptr);
                act(*this);
                Settle();
                const int cases = window.Design().m_Cases.GetSize();
                if (QWidget* left = QApplication::activeModalWidget())
                    ADD_FAILURE() << left->windowTitle().toStdString() << " stays open";

                // Whatever stayed open now serves the case that is shown; using it again touches no other.
                ClickAt(12, 24);
                Settle();
                if (const QPointer<QWidget> again = OpenModeless(modeless, pick)) {
                    ClickAt(12, 24);
                    Settle();
                    QTest::keyClick(&window, Qt::Key_Escape);
                    Settle();
                    if (again)
                        again->close();
                }
                Settle();
                EXPECT_EQ(window.Design().m_Cases.GetSize(), cases);
                window.SwitchCase(0);
                Settle();
                Said();
            }
        }
    }
}

// Whatever the window still holds after a change, and after the trial is run again, is what the saved design gives
// when it is opened and calculated anew: no result of the old inputs is shown or printed.
TEST_F(OutOfOrder, AChangeAfterTheCalculationLeavesNoOldResultToShowOrPrint)
{
    const std::pair<const char*, std::function<void(CCase&)>> changes[] = {
        {"ground",
         [](CCase& c) {
             Points ground = c.GetShapePoints(SHAPE_GROUND);
             ground[3].y += 1;
             c.SetShapePoints(SHAPE_GROUND, ground);
         }},
        {"stratum",
         [](CCase& c) {
             c.GetTisoProp(0)->m_dFai -= 3;
             c.CopyTisoPropToPlan();
         }},
        {"wall",
         [](CCase& c) {
             CForm& wall = *c.m_FormCond.GetActiveForm();
             wall.m_dH1 += 0.5;
             wall.CountBack();
         }},
        {"quake", [](CCase& c) { c.m_bJisin = !c.m_bJisin; }},
        {"backfill", [](CCase& c) { c.m_CalcCond.m_dC += 2; }},
        {"loads", [](CCase& c) { c.m_KajuCond[0].m_TopKaju[0].m_dQ += 2; }},
        {"constants", [](CCase& c) { c.GetDesign().m_Property.m_dGanmaC += 1; }},
    };
    const char* results[] = {"計算結果の一覧",   "ポケット量の照査", "指定すべり安定計算",
                             "繰り返し円弧計算", "比較表作成",       "印刷設定"};
    const auto expectAsReopened = [&] {
        const std::unique_ptr<CDesign> reopened = DesignFrom(DesignToJson(window.Design()), Calculate::kAsSaved);
        EXPECT_EQ(AllChapters(Case()).toStdString(), AllChapters(*reopened->m_Cases.GetActiveCasePtr()).toStdString());
    };
    for (const char* example : {"two-plans", "catch-wall"}) {
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(QString("%1, %2").arg(example, name).toStdString());
            OpenExample(example);
            // The other case has a plan in the comparison table, which the shown case prints.
            const bool other = window.Design().m_Cases.GetSize() > 1;
            change(*window.Design().m_Cases.GetCase(other));
            SendCaseChanged();
            Settle();
            expectAsReopened();
            if (other) {
                window.SwitchCase(1);
                Settle();
            }
            for (const char* result : results) {
                const ModalCloser closer;
                Choose(result);
                Settle();
                if (QWidget* open = FindWindow(result))
                    open->close();
            }
            expectAsReopened();

            Recalculate();
            Settle();
            CCase& c = Case();
            const auto placed = std::ranges::find_if(c.m_CalcRetArray, [](auto& each) { return each->IsPlaced(); });
            EXPECT_GT(c.GetCalcRetCount(), 0) << Said();
            if (placed != c.m_CalcRetArray.end())
                (*placed)->m_bCheck = true;
            SendCaseChanged();
            Settle();
            expectAsReopened();
            Said();
        }
    }
}

TEST_F(OutOfOrder, AnEntryInTheViewEndsWithItsCase)
{
    for (const char* entry : {"地形線の入力", "地下水位線の入力", "すべり面の入力"}) {
        for (const auto& [name, act] : CaseChanges()) {
            SCOPED_TRACE(QString("%1, %2").arg(entry, name).toStdString());
            OpenExample("catch-wall");
            Choose("ケースの複写");
            Choose(entry);
            ClickAt(3, 0);
            ClickAt(10, -1);
            ASSERT_NE(window.View().GetTool(), nullptr);
            const Points before = window.Design().m_Cases.GetCase(0)->GetShapePoints(SHAPE_WATER);
            act(*this);
            Settle();
            // A change of the case that the entry could not stop ends it, and the entry writes nowhere.
            const bool ended = window.View().GetTool() == nullptr;
            EXPECT_TRUE(ended || window.Design().m_Cases.GetSize() == 2);
            QTest::keyClick(&window, Qt::Key_Escape);
            Settle();
            EXPECT_EQ(window.View().GetTool(), nullptr);
            if (ended) {
                EXPECT_EQ(window.Design().m_Cases.GetCase(0)->GetShapePoints(SHAPE_WATER), before);
            }
            Said();
        }
    }
}
