// The stability of the wall on fill (kotei), which stands apart from the cases. Every entry is taken as the field is
// left, and the verdicts are calculated again at once.
#pragma once

#include "core/wall/Kotei.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CCalcKoteiDlg : public CDialog
{
public:
    explicit CCalcKoteiDlg(QWidget* parent = nullptr);

    void SetKoteiData(CKotei* pKotei) { m_pKotei = pKotei; }

    void SetDispData() { UpdateData(false); }
    void DispSpreadData();
    // The picture of the wall with its fill and surcharge.
    void ChangeYohekiPict() { m_picture.update(); }

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnEdited() override;
    // Shows the entries, calculates and shows the verdicts.
    void Recalculate();
    void OnPushForm();
    void OnPushPrint(bool toWord);

    CKotei* m_pKotei = nullptr;
    CQ_Edit m_editH0{CKotei::kLength};
    CQ_Edit m_editBB{CKotei::kLength};
    CQ_Edit m_editKoubai{CKotei::kKoubai};
    CQ_Edit m_editActStart{CKotei::kAct};
    CQ_Edit m_editActEnd{CKotei::kAct};
    CQ_Edit m_editBunp{CKotei::kBunp};
    CQ_Edit m_editWedgeStart{CKotei::kWedge};
    CQ_Edit m_editWedgeEnd{CKotei::kWedge};
    CQ_Edit m_editAngle{CKotei::kWedge};
    CQ_Edit m_editSupport{CKotei::kSupport};
    CQ_Edit m_editKeisu{CKotei::kKeisu};
    CQ_Edit m_editPerWeight{CKotei::kPerWeight};
    CQ_Edit m_editResist{CKotei::kResist};
    CPicture m_picture;
    CSpreadSheet m_grid;
    CQ_Label m_labelProblem{"", kRed};
    CButton m_btnPrint{"印刷"};
    CButton m_btnWord{"WORD出力"};
};
