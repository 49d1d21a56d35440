/*
 * Builds a narrow panel with the case chooser on top and, below it, a scrolling list of command
 * buttons under group headings. Clicks are passed on through onCommand, onStage and onCase; the
 * panel does not act on the case itself. Show brings names, headings and step marks in line with
 * the cases, so the owner calls it whenever one of these has changed.
 */
#include "host/SidePanel.h"

#include "core/model/Design.h"
#include "platform/widgets/Controls.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace {

constexpr int kWidth = 236;

constexpr const char* kStepsStyle = R"(
    #steps { background: white; }
    QPushButton { border: none; text-align: left; padding: 4px 4px 4px 12px; color: #1f2933; outline: none; }
    QPushButton:hover, QPushButton:focus { background: #e3eefb; }
    #heading { font-weight: bold; padding: 5px 8px; background: #e6eaf0; color: #33404d; }
    #heading:checked { background: #2f6fb3; color: white; }
    QPushButton:disabled, #heading:disabled { color: #9aa5b1; }
    #heading:checked:disabled { background: #a9c0da; color: white; }
)";

} // namespace

SidePanel::SidePanel()
{
    auto* scroll = new QScrollArea;
    scroll->setWidget(NewSteps());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // Without this bar, a caption too long for the fixed width is cut off.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(NewCaseBox());
    // The stretch gives the list all the height that the case box leaves.
    column->addWidget(scroll, 1);
    setFixedWidth(kWidth);
}

QPushButton* SidePanel::NewButton(const Command& command, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setStatusTip(command.hint);
    // A click leaves the keyboard focus where it was, while Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    // The command is captured by reference, and m_steps keeps its address, so what Commands()
    // returns has to outlive the panel.
    connect(button, &QPushButton::clicked, this, [this, &command] { onCommand(command); });
    return button;
}

QWidget* SidePanel::NewCaseBox()
{
    auto* cases = new CComboBox;
    // Keeps a long case name from widening the box.
    cases->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cases->setStatusTip("表示するケースを切り替えます。");
    cases->onSelChange = [this, cases] { onCase(cases->GetValue()); };
    m_cases = cases;

    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(4);
    int col = 0;
    for (const Command& command : Commands()) {
        if (command.group != kCases)
            continue;
        // The longer phrase goes first: "ケースの追加" becomes "追加", whereas removing "ケース" first would
        // leave "の" behind.
        QPushButton* button = NewButton(command, QString(command.caption).remove("ケースの").remove("ケース"));
        button->setStyleSheet("min-width: 36px; padding: 3px");
        grid->addWidget(button, 1, ++col);
    }
    grid->addWidget(new QLabel(GroupName(kCases)), 0, 0);
    // Placed after the loop, when `col` is the number of buttons. With four of them the chooser
    // spans columns 1 to 4, and the label has column 0.
    grid->addWidget(m_cases, 0, 1, 1, col);
    return box;
}

QWidget* SidePanel::NewSteps()
{
    auto* steps = new QWidget;
    steps->setObjectName("steps");
    steps->setStyleSheet(kStepsStyle);
    auto* column = new QVBoxLayout(steps);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (int group = kBasics; group <= kOutput; ++group) {
        auto* heading = new QPushButton(QString("%1  %2").arg(group + 1).arg(GroupName(group)));
        heading->setObjectName("heading");
        heading->setFocusPolicy(Qt::NoFocus);
        if (group < kStageCount) {
            // Qt toggles a checkable button at each click, so clicking the heading of the shown
            // stage unchecks it until Show sets it again.
            heading->setCheckable(true);
            heading->setStatusTip("この段階の図を表示します。");
            connect(heading, &QPushButton::clicked, this, [this, group] { onStage(group); });
            // Show takes m_stages[i] for stage i, so the headings must be added in the order of
            // the groups.
            m_stages.push_back(heading);
        }
        column->addWidget(heading);
        for (const Command& command : Commands()) {
            // emplace_back returns the new pair, so the same button is kept for its mark and put
            // in the column.
            if (command.group == group)
                column->addWidget(m_steps.emplace_back(&command, NewButton(command, command.caption)).second);
        }
        column->addSpacing(3);
    }
    column->addStretch();
    return steps;
}

void SidePanel::Show(const CCaseArray& cases, int stage)
{
    QStringList names;
    for (const auto& each : cases)
        names << QString("%1: %2").arg(names.size() + 1).arg(each->GetName());
    m_cases->clear();
    m_cases->addItems(names);
    m_cases->setCurrentIndex(cases.GetActiveCaseId());
    // Qt reads a tooltip that looks like rich text as markup, so angle brackets in a name are
    // escaped to appear as typed.
    m_cases->setToolTip(m_cases->currentText().toHtmlEscaped());

    for (int i = 0; i < kStageCount; ++i)
        m_stages[i]->setChecked(i == stage);
    // The marks say that a step has been taken. They are no verdicts, so none is a tick.
    const QIcon plain(":/pictures/step.svg"), open(":/pictures/step-open.svg"), taken(":/pictures/step-taken.svg");
    // A command without a `done` test gets the plain mark. The others are asked about the active
    // case, which therefore has to exist.
    for (const auto& [command, button] : m_steps)
        button->setIcon(!command->done ? plain : command->done(*cases.GetActiveCasePtr()) ? taken : open);
}
