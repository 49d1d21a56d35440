// The stage module under a host that only records what it is told.
#pragma once

#include "common/HostApp.h"
#include "common/HostMessages.h"
#include "core/model/Problem.h"
#include "stage/StageManage.h"
#include "support/Designs.h"
#include "support/Dialogs.h"

#include <gmock/gmock.h>

struct TestHost : CHostApp, CMainWnd {
    struct Message {
        int id; // of the message, or of the command in a WM_COMMAND
        WPARAM wParam;
        LPARAM lParam;
    };

    ScriptedUser user;
    ProblemSink problems{[](const QString& reason) { AfxMessageBox(reason); }};
    ViewInf view;
    CStageManage manager;
    std::vector<Message> received;

    TestHost()
    {
        manager.SetCasePtr(&Case());
        CStageBase::SetViewInfo(&view);
    }
    ~TestHost() override { manager.ClearDlg(); }

    CCase& Case() { return *GetCaseArray()->GetActiveCasePtr(); }

    // Opens one of the example designs.
    void Open(const QString& example, const JsonEdits& edits = {}, Calculate calculate = Calculate::kEverything)
    {
        manager.ClearDlg();
        SetDesign(ExampleDesign(example, edits, calculate));
        manager.SetCasePtr(&Case());
    }

    int Run(int stage, int command)
    {
        manager.SetComid(stage, command);
        return manager.DoCommand();
    }

    // Runs a command and uses the modal dialog that it opens.
    void Run(int stage, int command, const std::function<void(QWidget&)>& use)
    {
        WithModal([&] { Run(stage, command); }, use);
    }

    // The ids received since the last call.
    std::vector<int> TakeIds()
    {
        std::vector<int> ids;
        for (const Message& message : std::exchange(received, {}))
            ids.push_back(message.id);
        return ids;
    }

    // Presses the Word button of a dialog: the host is asked once to print, in this mode, as Word.
    void ExpectWordRequest(QWidget& dialog, int mode)
    {
        TakeIds();
        Click(dialog, "WORD出力");
        EXPECT_THAT(TakeIds(), testing::ElementsAre(ID_HOST_PRINT));
        EXPECT_EQ(Case().m_nPrnMode, mode);
        EXPECT_TRUE(Case().m_bPrnWord);
    }

    LRESULT SendMessage(int message, WPARAM wParam, LPARAM lParam) override
    {
        received.push_back({message == WM_COMMAND ? int(wParam) : message, wParam, lParam});
        return message == WM_GET_STAGE_COMMAND ? 40000 + wParam * 100 + lParam : 0;
    }
};
