// The main window used out of order: cases switched, deleted and recalculated while a dialog that stays open beside
// the view, or a pick with the mouse, holds on to the case.
#include "host/Window.h"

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
};

const Modeless kModeless[] = {
    {"上載荷重の設定", "上載荷重の設定", "two-plans"},
    {"繰り返し計算", "繰り返し条件設定", "two-plans"},
    {"衝撃力と崩壊土砂量の設定", "衝撃力と崩壊土砂量の設定", "catch-wall"},
    {"ポケット量の照査", "ポケット量の照査", "two-plans"},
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
        for (QAbstractButton* button : Visible<QAbstractButton>(*dialog)) {
            if (button->text().startsWith("マウスで崩土下端"))
                button->click();
        }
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

} // namespace

TEST_F(OutOfOrder, ADialogOrAPickBesideTheViewNeverOutlivesItsCase)
{
    const std::pair<const char*, std::function<void(OutOfOrder&)>> actions[] = {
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
    for (const Modeless& modeless : kModeless) {
        for (const auto& [name, act] : actions) {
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
