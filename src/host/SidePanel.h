// The panel at the left of the main window: the open cases, and the steps of a design in working order.
#pragma once

#include "host/Commands.h"

#include <QWidget>

class CCaseArray;
class QComboBox;
class QPushButton;

class SidePanel : public QWidget
{
public:
    SidePanel();

    std::function<void(const Command&)> onCommand;
    std::function<void(int index)> onCase;
    std::function<void(int stage)> onStage;

    void Show(const CCaseArray& cases, int stage);

private:
    QPushButton* NewButton(const Command& command, const QString& caption);
    QWidget* NewCaseBox();
    QWidget* NewSteps();

    QComboBox* m_cases = nullptr;
    std::vector<QPushButton*> m_stages;
    std::vector<std::pair<const Command*, QPushButton*>> m_steps;
};
