// The check of the pocket volume: the unstable soil V that the user chooses in the view, reduced by K, against the
// capacity Vp that the examined candidate leaves behind its wall. A modeless dialog of the pocket stage; it edits the
// case live, and closing it only hides it.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"

#include <optional>

class CPocketSyousaDlg : public CDialog
{
public:
    explicit CPocketSyousaDlg(QWidget* parent = nullptr);

    // Before each showing. The candidate is always the one that the case examines at the moment: a new trial
    // calculation replaces the candidates while this dialog stays open.
    void SetCase(CCase* pCase);
    // Makes the unstable soil anew from the case and has the view show it.
    void UpdatePocketLine();

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnShowWindow(bool show) override;
    void OnOK() override;
    void OnCancel() override;

    CPocket& Pocket() { return m_pCase->m_Pocket; }
    // The unstable soil as the view shows it, and its volume to the three decimals with which V is taken.
    const CSpPocketLine* Soil() const;
    double SoilVolume() const;
    void ChooseMode(int mode);
    void OnKillFocusGrad();
    void OnRecalc();
    void OnMouse();
    // V is the volume of the soil: taken when the dialog shows none, and again whenever the soil changes. A value
    // that the user typed for the soil on show stands.
    void TakeSoil();
    // Vp of the candidate, then K·V and the verdict, then the fields.
    void JudgeAndShow();
    void Close();

    CCase* m_pCase = nullptr;
    CShape m_topo; // the ground as the examined candidate leaves it, on which the lower end is picked
    std::optional<Points> m_shownSoil; // the soil of V, once the dialog has shown the case's soil

    CRadioGroup m_mode{"不安定土塊をマウスで囲む", "マウスで崩土下端を指定し、勾配を入力して決定する"};
    CQ_Edit m_editGrad{CPocket::kN};
    CQ_Edit m_editV{CPocket::kV};
    CQ_Edit m_editK{CPocket::kK};
    CReadout m_labelVp;
    CReadout m_labelJudge{76, Qt::AlignCenter};
    CButton m_btnPrint{"印刷"};
    CButton m_btnWord{"WORD出力"};
};
