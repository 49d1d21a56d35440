/*
 * Shows the candidates of a trial calculation in a grid and writes the user's choices back to the
 * case. FillList keeps in m_listed the case indices that pass the display filters, and CellAt
 * finds a row's candidate through IndexAt, so a change of order or filter needs FillList and then
 * Select. Ticks go straight into the candidates' flags while the dialog is open. The comparison
 * table and the engine's results are brought into line only at closing, in OnDestroy.
 */
#include "rundlg/trial/RepCalcDlg.h"

#include "common/GridCells.h"
#include "common/HostApp.h"
#include "common/HostMessages.h"
#include "core/cost/Cost.h"
#include "core/wall/CalcRet.h"
#include "report/PrintModes.h"
#include "rundlg/result/RepDetailDlg.h"
#include "rundlg/trial/RepDispSettingDlg.h"

#include <QScreen>

namespace {

// Counted from 1 in the order of Columns(), so the two change together. OnClick and OnSort also
// rely on the order: the ticks come before kX, and the verdicts run unbroken from kPlacement to
// kCapture.
enum Col {
    kAdopt = 1,
    kExamine,
    kX,
    kY,
    kH1,
    kN1,
    kN2,
    kB1,
    kCutHeight,
    kCutX,
    kFenceHeight,
    kPlacement,
    kLabour,
    kStability,
    kStress,
    kFence,
    kCapture,
    kExcavation,
    kConcrete,
    kCost,
    kEarthworkCost,
    kWallCost
};

std::vector<GridColumn> Columns()
{
    return {CheckColumn("比較表"),
            CheckColumn("照査"),
            NumberColumn("X(m)"),
            NumberColumn("Y(m)"),
            NumberColumn("擁壁高\nH1(m)"),
            NumberColumn("前面勾配\n(N1)"),
            NumberColumn("背面勾配\n(N2)"),
            NumberColumn("天端幅\nB1(m)"),
            NumberColumn("切土高\n(m)"),
            NumberColumn("切土法肩\nX座標(m)"),
            NumberColumn("落石防護柵高\n(m)"),
            TextColumn("擁壁配置\n判定"),
            TextColumn("労働安全\n判定"),
            TextColumn("安定計算\n判定"),
            TextColumn("応力度\n判定"),
            TextColumn("落石防護\n柵判定"),
            TextColumn("土砂捕捉\n容量判定"),
            NumberColumn("掘削量\n(m{^3})"),
            NumberColumn("ｺﾝｸﾘｰﾄ\n量(m{^3})"),
            NumberColumn("概算工事費\n(千円)"),
            NumberColumn("土工法面工\n(千円)"),
            NumberColumn("擁壁工\n(千円)")};
}

GridCell TickCell(bool ticked)
{
    return {.text = ticked ? "1" : "0"};
}

} // namespace

CRepCalcDlg::CRepCalcDlg(QWidget* parent) : CDialog("繰り返し計算", parent), m_grid(Columns())
{
    SetBody(Column{
        Group{"計算結果の表示", Column{Row{Button("計算結果表示設定", [this] { OnDispSetting(); }), Space(12),
                                           m_labelAdopted, Stretch(), m_labelListed},
                                       Item(m_grid).Grow(), m_labelReason}}
            .Grow(),
        CloseButton({m_btnDetail, m_btnPrint, m_btnWord, Button("CAD出力", [] { SendHostCommand(ID_HOST_CADOUT); })})});
    KeepStandardEnter();
    m_grid.ShowRowNumbers();
    m_grid.SetRowMode(true);
    m_grid.SetVisibleRows(10);
    m_grid.SetVisibleWidth(std::min(1500, screen()->availableGeometry().width() - 80));
    m_grid.SetRowHeight(0, 52); // with room for the mark of the sorted column
    m_grid.onClick = [this](int col, int row) { OnClick(col, row); };
    m_grid.onLeaveCell = [this](int, int row, int, int newRow) {
        if (newRow != row)
            Select(newRow);
        return true;
    };
    m_btnDetail.onClick = [this] { OnDetail(); };
    m_btnPrint.onClick = [this] { RequestPrint(m_pCase, PRNMODE_TRIAL, false); };
    m_btnWord.onClick = [this] { RequestPrint(m_pCase, PRNMODE_TRIAL, true); };
}

void CRepCalcDlg::OnInitDialog()
{
    // A candidate that is not placed cannot stay ticked for checking, just as OnClick refuses to
    // tick one.
    if (CCalcRet* exam = m_pCase->GetExam(); exam && !exam->IsPlaced())
        exam->m_bCheck = false;
    // Read after the unticking above, so that OnDestroy compares against the state the user
    // started from.
    m_pExamAtOpening = m_pCase->GetExam();

    const bool any = m_pCase->GetCalcRetCount() > 0;
    m_grid.setVisible(any);
    for (CButton* button : {&m_btnDetail, &m_btnPrint, &m_btnWord})
        button->setEnabled(any);
    if (!any) {
        m_labelReason.SetCaption("計算結果がありません。トライアル計算を実行してください。");
        return;
    }
    // The first candidate's form decides for the whole list whether the N2 column shows.
    m_grid.SetColHidden(kN2, !m_pCase->GetCalcRet(0)->m_Form.Uses(&CForm::m_dN2));
    m_grid.SetColHidden(kCapture, !m_pCase->m_bImpactCalc);
    FillList();
    // Opens on the row of the ticked candidate, or on row 1 when none is ticked or the filters
    // hide it. With m_listed holding 2, 5, 7 and candidate 5 ticked, the position is 1 and the row
    // 2.
    const auto ticked = std::ranges::find(m_listed, m_pCase->GetExamIndex());
    m_grid.SetActiveCell(kX, ticked == m_listed.end() ? 1 : int(ticked - m_listed.begin()) + 1);
    Select(m_grid.GetActiveRow());
    m_grid.setFocus();
    MoveToFootOfScreen();
}

void CRepCalcDlg::FillList()
{
    m_listed.clear();
    for (int i = 0; i < m_pCase->GetCalcRetCount(); ++i) {
        if (m_pCase->GetCalcRet(i)->IsDispResult(m_pCase))
            m_listed.push_back(i);
    }
    m_grid.SetSource(int(m_listed.size()), [this](int col, int row) { return CellAt(col, row); });
    // The nine is plain text here and in OnAdopt's message, while the limit itself is
    // CCompare::kPlaces.
    m_labelAdopted.SetCaption(QString::asprintf("比較表の採用個数 %d個  /  9個", m_pCase->GetDesign().CountAdopted()));
    m_labelListed.SetCaption(
        QString::asprintf("表示件数 %d  /  全データ件数 %d", int(m_listed.size()), m_pCase->GetCalcRetCount()));
}

// A row without a candidate gives an empty cell. Volumes and costs show a dash for a candidate
// that is not placed, and a cost of zero does too; the fence columns show one when no fence is
// considered.
GridCell CRepCalcDlg::CellAt(int col, int row) const
{
    const CCalcRet* pRet = m_pCase->GetCalcRet(IndexAt(row));
    if (!pRet)
        return {};
    const bool fence = m_pCase->m_RepeatCalc.m_bFence;
    const auto volume = [&](double value) { return pRet->IsPlaced() ? NumberCell(value, 1) : DashCell(); };
    const auto cost = [&](double thousands) {
        return pRet->IsPlaced() && thousands != 0 ? NumberCell(thousands, 0) : DashCell();
    };
    switch (Col(col)) {
    case kAdopt:
        return TickCell(pRet->m_bAdopt);
    case kExamine:
        return TickCell(pRet->m_bCheck);
    case kX:
        return NumberCell(pRet->m_dX, 3);
    case kY:
        return NumberCell(pRet->m_dY, 3);
    case kH1:
        return NumberCell(pRet->m_dH1, 3);
    case kN1:
        return NumberCell(pRet->m_dN1, 2);
    case kN2:
        return NumberCell(pRet->m_dN2, 2);
    case kB1:
        return NumberCell(pRet->m_dB1, 3);
    case kCutHeight:
        return NumberCell(pRet->m_dCB, 3);
    case kCutX:
        return NumberCell(pRet->m_dCutX, 3);
    case kFenceHeight:
        return fence ? NumberCell(pRet->m_dFenceH, 2) : DashCell();
    case kPlacement:
        return VerdictCell(pRet->m_nJudgeHaiti);
    case kLabour:
        return VerdictCell(pRet->m_nJudgeRousai);
    case kStability:
        return VerdictCell(pRet->GetJudgeCalc());
    case kStress:
        return VerdictCell(pRet->GetJudgeOuryokuAll());
    case kFence:
        return fence ? VerdictCell(pRet->m_nJudgeFence) : DashCell();
    case kCapture:
        return VerdictCell(pRet->m_ImpactRet.m_nHosokuHantei);
    case kExcavation:
        return volume(pRet->m_dDigVol);
    case kConcrete:
        return volume(pRet->m_dConcVol);
    case kCost:
        return cost(pRet->CalcPriceSum1000());
    case kEarthworkCost:
        return cost(pRet->CalcEarthworkSum1000());
    case kWallCost:
        return cost(InThousands(pRet->m_dSumYoheki));
    }
    return {};
}

// Makes the row's candidate the one selected in the case, with -1 when the row holds none, and
// asks for a refresh after that so that the new selection is already in place.
void CRepCalcDlg::Select(int row)
{
    m_pCase->m_nSelCalcRet = IndexAt(row);
    const CCalcRet* pRet = m_pCase->GetCalcRet(IndexAt(row));
    m_labelReason.SetPlainText(pRet ? pRet->m_strHaitiReason : QString());
    SendRefresh();
}

void CRepCalcDlg::OnClick(int col, int row)
{
    if (row == 0)
        return OnSort(col);
    // Clicks on a candidate that is not placed are ignored, so it can be neither adopted nor
    // checked here.
    CCalcRet* pRet = m_pCase->GetCalcRet(IndexAt(row));
    if (!pRet || !pRet->IsPlaced() || col > kExamine)
        return;
    col == kAdopt ? OnAdopt(*pRet) : OnExamine(*pRet);
    // Filling again shows the changed ticks and brings the count of adopted candidates up to date.
    FillList();
}

void CRepCalcDlg::OnSort(int col)
{
    if (col < kX || (col >= kPlacement && col <= kCapture) || (col == kFenceHeight && !m_pCase->m_RepeatCalc.m_bFence))
        return;
    // The direction flips at each accepted click, even on another column; the first click sorts
    // ascending.
    m_bAscending = !m_bAscending;
    // The sort key is the column's distance from kX, verdict columns included: kX gives 0, kH1
    // gives 2 and kCost 17.
    m_pCase->Sort(col - kX, m_bAscending);
    // Every title is rebuilt from its column definition, which clears the mark from the column
    // sorted before.
    for (int each = kX; each <= kWallCost; ++each)
        SpreadSetText(m_grid, each, 0,
                      (each != col    ? ""
                       : m_bAscending ? "▲\n"
                                      : "▼\n") +
                          m_grid.GetColumn(each).title);
    FillList();
    // The active row stays where it was but may now hold another candidate, so the selection is
    // made anew.
    Select(m_grid.GetActiveRow());
}

// The limit applies only to adding; an adopted candidate can be dropped even when the table is
// full.
void CRepCalcDlg::OnAdopt(CCalcRet& candidate)
{
    if (!candidate.m_bAdopt && m_pCase->GetDesign().CountAdopted() >= CCompare::kPlaces)
        AfxMessageBox("既に9個の比較表データが採用されています。");
    else
        candidate.m_bAdopt = !candidate.m_bAdopt;
}

// At most one candidate is ticked. Clicking a second one moves the tick to it, and clicking the
// ticked one leaves none.
void CRepCalcDlg::OnExamine(CCalcRet& candidate)
{
    CCalcRet* previous = m_pCase->GetExam();
    if (previous)
        previous->m_bCheck = false;
    candidate.m_bCheck = previous != &candidate;
}

void CRepCalcDlg::OnDispSetting()
{
    CRepDispSettingDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.DoModal();
    FillList();
    Select(m_grid.GetActiveRow());
}

void CRepCalcDlg::OnDetail()
{
    // The filters may have left no row at all, and then there is nothing to detail.
    const int index = IndexAt(m_grid.GetActiveRow());
    if (index < 0)
        return;
    CRepDetailDlg dialog;
    dialog.SetStage(m_pStage);
    dialog.SetCase(m_pCase);
    dialog.SetIndex(index);
    dialog.DoModal();
}

void CRepCalcDlg::OnDestroy()
{
    // Places are given up before any is taken, or an exchange in a full table would lose the new plan.
    CCompare* compare = HostApp().GetCompare();
    const int caseId = HostApp().GetCaseArray()->GetActiveCaseId();
    for (int i = 0; i < m_pCase->GetCalcRetCount(); ++i) {
        if (!m_pCase->GetCalcRet(i)->m_bAdopt)
            compare->DeleteCompData(caseId, i);
    }
    for (int i = 0; i < m_pCase->GetCalcRetCount(); ++i) {
        if (m_pCase->GetCalcRet(i)->m_bAdopt)
            compare->CreateCompData(caseId, i);
    }
    m_pCase->m_nSelCalcRet = -1;
    // Compared by pointer because a sort changes indices. Ticking another candidate, or none,
    // drops the engine's results; ticking the first one again before closing keeps them.
    if (m_pCase->GetExam() != m_pExamAtOpening)
        m_pCase->GetStg1EnginePtr()->DeleteResultAll();
    SendToHost(WM_REPCALC_CLOSED, !m_pCase->m_bImpactCalc);
}
