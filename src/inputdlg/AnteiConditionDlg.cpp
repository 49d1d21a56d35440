/*
 * Edits the slope formula and, for each situation, whether it is examined and its planned safety
 * factor. Opening the dialog first limits the situations to those that the active wall result
 * covers, then OnEdited derives from the ticks which factors can be typed. OnOK refuses to go on
 * to the base class while a factor that can be typed is empty.
 */
#include "inputdlg/AnteiConditionDlg.h"

#include "core/wall/CalcRet.h"
#include "inputdlg/SliceConditionDlg.h"
#include "inputdlg/reference/RefAnteiDlg.h"

CAnteiConditionDlg::CAnteiConditionDlg(QWidget* parent) : CDialog("安定計算の条件設定", parent)
{
    std::vector<std::vector<Item>> situations;
    for (SituationRow& row : m_rows)
        situations.push_back({row.check, Space(12), Item(row.label).Align(Qt::AlignRight), row.factor});
    const Item reference = Button("参考", [this] { CRefAnteiDlg(this).DoModal(); });
    SetBody(Column{Group{"安全率計算式の選択", Row{Column(m_radioFormula), Stretch(), reference.Align(Qt::AlignTop)}},
                   Group{"検討時の選択", Form(situations)},
                   OkCancel({Button("計算条件の詳細設定", [this] { CSliceConditionDlg(this).DoModal(); })})});
}

void CAnteiConditionDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_radioFormula, m_pCase->m_nKeisanSiki);
    for (int i = 0; i < kSituations; ++i) {
        dx(m_rows[i].check, m_pCase->m_bKentou[i]);
        dx(m_rows[i].factor, m_pCase->m_dKeikakuFs[i]);
    }
}

void CAnteiConditionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // With no active result there is nothing to limit the choice, so all three situations below
    // are offered. The other two rows do not depend on the wall result.
    const CCalcRet* pRet = m_pCase->GetActiveCalcResult();
    const auto offer = [this](int situation, bool exists) {
        m_rows[situation].check.setEnabled(exists);
        m_rows[situation].label.setEnabled(exists);
    };
    offer(kDeposited, !pRet || pRet->m_bTaiseki);
    offer(kEarthquake, !pRet || pRet->m_bJisin);
    offer(kCollapsed, !pRet || pRet->m_bImpact);
    // This has to follow the offers, because OnEdited reads whether each check box is enabled.
    OnEdited();
}

void CAnteiConditionDlg::OnEdited()
{
    for (SituationRow& row : m_rows)
        row.factor.SetEnable(row.check.isEnabled() && row.check.GetValue());
}

void CAnteiConditionDlg::OnOK()
{
    for (SituationRow& row : m_rows) {
        // A situation that is not offered can be neither filled in nor unticked, so it must not hold up OK.
        if (row.factor.isEnabled() && !HasValue(row.factor.GetValue())) {
            // The first empty factor stops the check and gets the focus.
            AfxMessageBox("計画安全率が未入力です。");
            row.factor.setFocus();
            return;
        }
    }
    CDialog::OnOK();
}
