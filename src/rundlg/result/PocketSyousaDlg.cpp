/*
 * Lets the user define the unstable soil, takes its volume as V, and judges the pocket against it.
 * A change of mode or gradient, and each showing, goes through one chain: UpdatePocketLine makes
 * the soil anew, TakeSoil decides whether V follows it, and JudgeAndShow calculates and fills the
 * fields. A change of V or K needs only the last step. The values are written to the case's
 * CPocket at once.
 */
#include "rundlg/result/PocketSyousaDlg.h"

#include "common/GridCells.h"
#include "common/HostMessages.h"
#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"
#include "inputdlg/explain/ExplanDlg.h"
#include "report/PrintModes.h"

CPocketSyousaDlg::CPocketSyousaDlg(QWidget* parent) : CDialog("ポケット量の照査", parent)
{
    const Item soil =
        Group{"不安定土塊の選定",
              Column{Row{PictureChoice(m_mode, 0, "pocket-enclose", {200, 140}), Space(8),
                         PictureChoice(m_mode, 1, "pocket-lower-end", {200, 140})},
                     Row{Space(20), "勾配 = 1:", m_editGrad, Stretch(), Button("マウス指定", [this] { OnMouse(); })}}};
    const Item check =
        Column{Form{{"不安定土塊量 V{_崩} =", m_editV, "(m{^3})", Button("再計算", [this] { OnRecalc(); })},
                    {"低減係数          K =", m_editK, "(0.6～1.0)"},
                    {"ポケット容量    V{_P} =", m_labelVp, "(m{^3})"},
                    {"判定", m_labelJudge}},
               Warning("※堆積時を考慮しない場合は、ポケット容量は算出されません。"),
               "※土塊量およびポケット容量については、単位幅当りの体積を表示"};
    SetBody(Column{soil, check,
                   CloseButton({Button("説明", [this] { CExplanPocketDlg(this).DoModal(); }), m_btnPrint, m_btnWord})});

    m_mode.onClick = [this] { ChooseMode(m_mode.GetValue()); };
    m_editGrad.onKillFocus = [this] { OnKillFocusGrad(); };
    m_editV.onKillFocus = [this] {
        Pocket().m_dV = m_editV.GetValue();
        JudgeAndShow();
    };
    m_editK.onKillFocus = [this] {
        Pocket().m_dK = m_editK.GetValue();
        JudgeAndShow();
    };
    m_btnPrint.onClick = [this] { RequestPrint(m_pCase, PRNMODE_POCKET, false); };
    m_btnWord.onClick = [this] { RequestPrint(m_pCase, PRNMODE_POCKET, true); };
}

void CPocketSyousaDlg::SetCase(CCase* pCase)
{
    // For another case the remembered soil is dropped, so that its stored V is not replaced just
    // because the two soils differ. For the same case it is kept, and a soil changed by a pick is
    // noticed at the next showing.
    if (pCase != m_pCase)
        m_shownSoil.reset();
    m_pCase = pCase;
}

void CPocketSyousaDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_mode, Pocket().m_nMode);
    dx(m_editGrad, Pocket().m_dN);
    dx(m_editV, Pocket().m_dV);
    dx(m_editK, Pocket().m_dK);
}

void CPocketSyousaDlg::OnShowWindow(bool show)
{
    // The soil stays in the view while the dialog hides for a pick; closing it takes the soil away.
    if (show) {
        CSpPocketLine::SetShowDlg(true);
        m_editGrad.SetEnable(Pocket().m_nMode == CPocket::kLowerEnd);
        UpdatePocketLine();
        TakeSoil();
        JudgeAndShow();
    }
    // The view is refreshed on hiding as well, which removes the soil once Close has switched it
    // off.
    SendRefresh();
}

void CPocketSyousaDlg::UpdatePocketLine()
{
    m_pCase->UpdatePocketLine();
    // The message carries a pointer to the shape, so it is sent after the case has made the soil
    // anew.
    SendToHost(WM_SHAPE_UPDATED, WPARAM(m_pCase->GetActiveShape(SHAPE_POCKET)));
}

void CPocketSyousaDlg::ChooseMode(int mode)
{
    // The mode is stored first because the soil is made from the case. The gradient has a use only
    // with a picked lower end.
    Pocket().m_nMode = mode;
    m_editGrad.SetEnable(mode == CPocket::kLowerEnd);
    UpdatePocketLine();
    TakeSoil();
    JudgeAndShow();
    SendRefresh();
}

// This runs even if the gradient was left as it was. The soil is then the same, and TakeSoil keeps
// a V that the user typed.
void CPocketSyousaDlg::OnKillFocusGrad()
{
    Pocket().m_dN = m_editGrad.GetValue();
    UpdatePocketLine();
    TakeSoil();
    JudgeAndShow();
    SendRefresh();
}

const CSpPocketLine* CPocketSyousaDlg::Soil() const
{
    return static_cast<const CSpPocketLine*>(m_pCase->GetActiveShape(SHAPE_POCKET));
}

double CPocketSyousaDlg::SoilVolume() const
{
    // The volume is per unit of width, so the area serves as it is: 12.3456 is taken as 12.346.
    // Without soil there is no value.
    return Soil() ? f8_45(Soil()->GetArea(), 0.001) : NO_VALUE;
}

void CPocketSyousaDlg::OnRecalc()
{
    // Overrides a typed V even though the soil has not changed.
    Pocket().m_dV = SoilVolume();
    JudgeAndShow();
}

void CPocketSyousaDlg::TakeSoil()
{
    // No soil counts as an empty outline, so soil that appears or disappears is a change too.
    const Points shown = Soil() ? Soil()->m_Polygon : Points();
    // On the first showing of a case nothing is remembered yet, so a stored V stands and only a
    // missing one is taken from the soil.
    if (!HasValue(Pocket().m_dV) || (m_shownSoil && *m_shownSoil != shown))
        Pocket().m_dV = SoilVolume();
    m_shownSoil = shown;
}

void CPocketSyousaDlg::OnMouse()
{
    if (Pocket().m_nMode == CPocket::kEnclosed)
        return InputShape(this, SHAPE_POCKET);
    const CCalcRet* exam = m_pCase->GetExam();
    const Points completed = exam ? exam->CompletedGround() : Points();
    // The ground of the examined candidate is preferred, and the case's original ground serves
    // when there is none. PickPoint is given the address of this shape, which is why it is a
    // member and not a local.
    m_topo = CShape(!completed.empty() ? completed : m_pCase->GetShapePoints(SHAPE_GROUND));
    PickPoint(*this, &m_topo, Pocket().m_ptLower);
}

void CPocketSyousaDlg::JudgeAndShow()
{
    CPocket& pocket = Pocket();
    // The capacity has to be calculated before Judge, and both before UpdateData, which also shows
    // a V that TakeSoil has just replaced.
    pocket.CalcVpocket(m_pCase, m_pCase->GetExam());
    pocket.Judge();
    UpdateData(false);
    m_labelVp.SetCaption(AdjPtNumBk(pocket.m_dVp, 2));
    m_labelJudge.SetCaption(pocket.m_nHantei == HANTEI_NONE ? "" : NumHanteiChangeStr(pocket.m_nHantei));
    m_labelJudge.SetColour(VerdictColour(pocket.m_nHantei));
    // There is nothing to print without a verdict.
    m_btnPrint.setEnabled(pocket.m_nHantei != HANTEI_NONE);
    m_btnWord.setEnabled(pocket.m_nHantei != HANTEI_NONE);
}

void CPocketSyousaDlg::Close()
{
    // Switched off before the dialog hides, since hiding triggers the refresh that draws the view
    // without the soil.
    CSpPocketLine::SetShowDlg(false);
    EndDialog(IDOK);
}

void CPocketSyousaDlg::OnOK()
{
    Close();
    SendCaseChanged();
}

void CPocketSyousaDlg::OnCancel()
{
    // What was entered is already in the case and is not taken back. The difference from OnOK is
    // that no change of the case is announced.
    Close();
}
