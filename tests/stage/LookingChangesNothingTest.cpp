// Looking through a dialog and accepting it as it is must not cost the user any result.
#include "support/TestHost.h"

#include <QTabWidget>

namespace {
// Enters each enabled field and leaves it with Tab without typing. A field that wrote its rounded
// text back on leaving would change the case here. Only visible fields are found, so each tab page
// needs its own visit.
void VisitFields(QWidget& dialog)
{
    for (CQ_Edit* field : Visible<CQ_Edit>(dialog)) {
        if (field->isEnabled()) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Tab);
        }
    }
}

// The page in front is visited first, so the loop over the tabs starts at 1. Dialogs without an OK
// button are left with their close button.
void LookAndAccept(QWidget& dialog)
{
    VisitFields(dialog);
    for (QTabBar* tabs : Visible<QTabBar>(dialog)) {
        for (int page = 1; page < tabs->count(); ++page) {
            ChooseTab(dialog, page);
            VisitFields(dialog);
        }
    }
    const auto buttons = Visible<QPushButton>(dialog);
    Click(dialog, std::ranges::count(buttons, "OK", &QPushButton::text) ? "OK" : "閉じる");
}

// Finds a dialog that is not modal, for which Run returns without passing it to a callback.
QWidget& ShownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && dynamic_cast<CDialog*>(window))
            return *window;
    }
    throw std::runtime_error("no dialog opened");
}
} // namespace

TEST(LookingAtADialog, DropsNoResults)
{
    const struct {
        int stage;
        int id;
        bool modal = true;
    } commands[] = {{0, 2},  {0, 3},  {0, 8},  {0, 9, false},  {1, 1, false}, {1, 5}, {1, 9},
                    {1, 10}, {1, 11}, {1, 12}, {1, 13, false}, {1, 14},       {3, 1}};
    // More decimals than the fields show.
    const JsonEdits fine = {{"cases.0.wall.B1", "1.23456"},
                            {"cases.0.strata.0.gamma", "18.8505"},
                            {"cases.0.earth_pressure.phi", "30.04"},
                            {"cases.0.stress.stem.0.distance", "0.33333"},
                            {"cases.0.impact.top", "[27.00004, 14.2]"}};

    // Each command gets a freshly opened example, so a change made by one dialog cannot be blamed
    // on the next.
    for (const QString example : {"catch-wall", "two-plans"}) {
        for (const auto& [stage, id, modal] : commands) {
            SCOPED_TRACE(qPrintable(QString("%1, stage %2, command %3").arg(example).arg(stage).arg(id)));
            TestHost host;
            host.Open(example, fine);
            // Command 13 is tried only where the case calculates the impact.
            if (id == 13 && !host.Case().IsCalcImpact())
                continue;
            if (modal) {
                host.Run(stage, id, LookAndAccept);
            } else {
                host.Run(stage, id);
                LookAndAccept(ShownDialog());
            }
            EXPECT_THAT(host.user.messages, testing::IsEmpty());
            // False means that no result had become stale, so nothing the dialog wrote back
            // differed from what the results were calculated with.
            EXPECT_FALSE(host.Case().GetDesign().DropStaleResults());
        }
    }
}
