// Which trials of the search its list shows: those with a factor below a limit, those deeper than a limit. It edits a
// copy of the engine's key, which OK writes back.
#pragma once

#include "core/slope/RepeateKey.h"
#include "platform/widgets/Dialog.h"

class CRepEnkoFilterDlg : public CDialog
{
public:
    explicit CRepEnkoFilterDlg(QWidget* parent = nullptr);

    void SetRepeateKey(CRepeateKey* pKey) { m_pKey = pKey; }

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnEdited() override;
    void OnOK() override;

    CRepeateKey* m_pKey = nullptr;
    CRepeateKey m_Key;
    CCheckBox m_checkFs{"安全率 Fs"};
    CCheckBox m_checkDepth{"深度"};
    CQ_Edit m_editFs{CRepeateKey::kFs};
    CQ_Edit m_editDepth{CRepeateKey::kDepth};
};
