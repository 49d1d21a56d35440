// The page of the wall shape dialog on which the kind of wall and its pattern are chosen.
#pragma once

#include "core/wall/Form.h"
#include "platform/widgets/Dialog.h"

class CYohekiKindDlg : public CPage
{
public:
    explicit CYohekiKindDlg(CFormCond& forms);
    // One of CInputYohekiDlg::Mode.
    void SetMode(int mode) { m_nMode = mode; }

private:
    static constexpr int kPatterns = 4;
    static constexpr QSize kPictureSize{184, 250};

    void OnShowWindow(bool show) override;
    void Choose(int kind, int pattern);
    int OfferedPatterns(int kind) const;
    void ShowChoice();

    CFormCond& m_forms;
    int m_nMode = 0;
    CRadioGroup m_kind{"重力式擁壁工", "もたれ式擁壁工", "コンクリート張工", "井桁擁壁工"};
    CRadioGroup m_pattern{"パターンA", "パターンB", "パターンC", "パターンD"};
    std::array<CPicture, kPatterns> m_pictures{CPicture(kPictureSize), CPicture(kPictureSize), CPicture(kPictureSize),
                                               CPicture(kPictureSize)};
};
