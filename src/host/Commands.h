// Everything that the user can ask of the main window, as one table. The menus, the tool bar and the side panel are
// made from it.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class CCase;
class MainWindow;

// The menus. The first four are the stages, by their numbers.
enum CommandGroup { kBasics, kTrial, kPocket, kSlope, kOutput, kFile, kCases, kSettings, kView };

inline constexpr int kStageCount = 4;

QString GroupName(int group);

// The WM_COMMAND id of a command that the stage module runs.
constexpr int StageCommandId(int stage, int number)
{
    return 40000 + 100 * stage + number;
}

struct Command {
    // What a command can be run beside.
    enum Company {
        kAlone,       // the modeless dialogs are closed first
        kWithDialogs, // they stay open, unless the command changes the stage
        kAnyTime,     // it only changes the view, so it also runs during a pick
    };

    CommandGroup group;
    QString caption;
    QString hint;
    std::function<void(MainWindow&)> run;
    Company company = kAlone;
    int id = 0;                           // for WM_COMMAND; 0 none
    bool (*done)(const CCase&) = nullptr; // whether the case has what this step enters or calculates
    QString shortcut;
    QString icon;           // of res/pictures; a command with one is on the tool bar
    bool separated = false; // from the entry before it in its menu
};

const std::vector<Command>& Commands();
