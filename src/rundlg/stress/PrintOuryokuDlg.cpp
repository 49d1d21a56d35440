#include "rundlg/stress/PrintOuryokuDlg.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "report/PrintChoices.h"

CPrintOuryokuDlg::CPrintOuryokuDlg(QWidget* parent) : CDialog("印刷出力", parent)
{
    KeepStandardEnter();
    SetBody(Column{Group{"出力項目", Column{m_checkOuryokuList, m_checkAreaList}}, OkCancel()});
    m_checkOuryokuList.onClick = [this] { Toggle(PRNCHK_OURYOKU, m_checkOuryokuList); };
    m_checkAreaList.onClick = [this] { Toggle(PRNCHK_OURYOKU_AREA, m_checkAreaList); };
}

void CPrintOuryokuDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The area lists are those of the stem's sections, so without results there they cannot be asked for.
    const bool areas = HasStemAreas(*m_pCase, *m_pCalcRet);
    m_checkAreaList.setEnabled(areas);
    if (!areas)
        m_pCase->SetPrnChk(PRNCHK_OURYOKU_AREA, false);
    setWindowTitle(m_pCase->m_bPrnWord ? "Word出力" : "印刷出力");
    m_checkOuryokuList.SetValue(m_pCase->GetPrnChk(PRNCHK_OURYOKU));
    m_checkAreaList.SetValue(m_pCase->GetPrnChk(PRNCHK_OURYOKU_AREA));
    Toggle(-1, m_checkOuryokuList);
}

void CPrintOuryokuDlg::Toggle(int flag, const CCheckBox& box)
{
    if (flag >= 0)
        m_pCase->SetPrnChk(flag, box.GetValue());
    // A request without a list would give an empty document.
    m_btnOK.setEnabled(m_checkOuryokuList.GetValue() || m_checkAreaList.GetValue());
}

void CPrintOuryokuDlg::OnOK()
{
    m_pCase->m_nPrnMode = PRNMODE_OURYOKU;
    SendHostCommand(ID_HOST_PRINT);
    EndDialog(IDOK);
}
