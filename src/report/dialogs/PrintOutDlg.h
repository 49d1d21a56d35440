// The print settings: which chapters of the report to print, and the request to print, preview or write Word.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"
#include "report/PrintModes.h"

#include <array>

class CPrintOutDlg : public CDialog
{
public:
    explicit CPrintOutDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    struct Box {
        Box(PrintFlag f, const QString& caption) : flag(f), check(caption) {}
        PrintFlag flag;
        CCheckBox check;
    };
    // The boxes of one frame, and its button that selects or clears all of them.
    struct Together {
        std::vector<Box*> boxes;
        bool clearsNext = false;
    };

    void OnShowWindow(bool show) override;
    void DispControl();
    void GetCaseData();
    void OnTogether(Together& together);
    // Readies the case for the request. False when no chapter is chosen, and nothing is to be requested.
    bool PreparePrintProc();
    void Request(int command, bool toWord);

    Box& BoxOf(PrintFlag flag);
    Item Boxes(const std::vector<PrintFlag>& flags);

    CCase* m_pCase = nullptr;
    std::vector<std::unique_ptr<Box>> m_boxes;
    Together m_togetherAntei;
    Together m_togetherOther;
    Together m_togetherSuberi;
    CButton m_btnTogetherAntei{"一括選択・削除"};
    CButton m_btnTogetherOther{"一括選択・削除"};
    CButton m_btnTogetherSuberi{"一括選択・削除"};
};
