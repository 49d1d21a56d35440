// Every command of every stage, on a case that holds nothing, part of a design, or all of it: whatever a command
// cannot do yet, it says so or opens its dialog, and it never crashes or leaves a dialog behind.
#include "support/TestHost.h"

#include <QApplication>

namespace {

// Presses OK in, or else closes, every modal dialog that opens while it lives.
class Dismisser
{
public:
    explicit Dismisser(bool accept, int& dismissed)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [accept, &dismissed] {
            auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++dismissed;
            for (QAbstractButton* button : Visible<QAbstractButton>(*dialog)) {
                if (accept && button->text() == "OK" && button->isEnabled()) {
                    button->click();
                    break;
                }
            }
            if (dialog->isVisible())
                dialog->close();
        });
        m_timer.start(1);
    }

private:
    QTimer m_timer;
};

} // namespace

TEST(OutOfOrder, EveryCommandOnAnEmptyAHalfAndAWholeCase)
{
    const struct {
        const char* name;
        std::function<void(TestHost&)> open;
    } cases[] = {
        {"empty", [](TestHost&) {}},
        {"ground only",
         [](TestHost& host) {
             host.Open("catch-wall", {{"cases.0.strata", "null"}, {"cases.0.wall", "null"}, {"cases.0.trial", "null"}},
                       Calculate::kNothing);
         }},
        {"not calculated", [](TestHost& host) { host.Open("catch-wall", {}, Calculate::kNothing); }},
        {"calculated", [](TestHost& host) { host.Open("two-plans"); }},
        {"slopes", [](TestHost& host) { host.Open("published-slopes"); }},
    };
    int dismissed = 0;
    for (const auto& [name, open] : cases) {
        for (bool accept : {false, true}) {
            TestHost host;
            open(host);
            for (int stage = 0; stage < 4; ++stage) {
                for (int command = 1; command <= 20; ++command) {
                    SCOPED_TRACE(QString("%1, stage %2, command %3").arg(name).arg(stage).arg(command).toStdString());
                    {
                        const Dismisser dismisser(accept, dismissed);
                        host.Run(stage, command);
                    }
                    host.manager.ClearDlg();
                    QApplication::processEvents();
                    for (QWidget* window : QApplication::topLevelWidgets())
                        EXPECT_FALSE(dynamic_cast<CDialog*>(window) && window->isVisible())
                            << window->windowTitle().toStdString() << " stays open";
                }
            }
        }
    }
    EXPECT_GT(dismissed, 50) << "the commands opened next to no dialog";
}
