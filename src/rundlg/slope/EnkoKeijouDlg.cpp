/*
 * Edits the range in which the search places its trial arcs, by typing or by clicking in the view.
 * Opening remembers the engine's mode and the case's repeat flag, then loads the pages from the
 * engine. View clicks go to the grid that the mouse mode names and change only its cells, until
 * SaveData copies everything to the engine and the strata. The tab's mode and the repeat flag are
 * written earlier, so these are what OnCancel puts back. OK and Cancel both leave through Close,
 * which detaches the stage before the window is destroyed.
 */
#include "rundlg/slope/EnkoKeijouDlg.h"

#include "common/GridCells.h"
#include "common/HostMessages.h"
#include "common/Ranges.h"
#include "stage/Stage3.h"

namespace {

constexpr int kLineMode = 3;

std::vector<GridColumn> LineColumns()
{
    return {EditColumn("Ｘ座標", CArcSet::kCoordinate, 80), EditColumn("Ｙ座標", CArcSet::kCoordinate, 80)};
}

std::vector<GridColumn> StrataColumns()
{
    return {CheckColumn("設定"), TextColumn("地層名", 160, GridCell::kLeft), TextColumn("表示色", 60)};
}

} // namespace

CEnkoKeijouDlg::CEnkoKeijouDlg(CStg1RepEngine* pEngine, QWidget* parent)
    : CDialog("中心範囲の設定", parent),
      m_pEngine(pEngine), m_pPage{&m_pageRadius, &m_pageDepth, &m_pagePass, &m_pagePassRadius, &m_pagePassRange},
      m_gridFutuukaSen(LineColumns(), {"開始点", "終了点"}), m_gridFutuukaSou(StrataColumns())
{
    // The tab's index is handed to the engine as its mode number, so m_pPage and these captions
    // have to stay in the engine's order of modes.
    constexpr const char* captions[kPages] = {"中心と半径", "中心と深度", "中心と通過点", "通過点と半径",
                                              "中心と通過範囲"};
    for (int i = 0; i < kPages; ++i) {
        m_tab.AddTab(*m_pPage[i], captions[i]);
        m_pPage[i]->SetParentDlg(this);
    }
    m_tab.onSelChange = [this] { OnSelchangeTab(); };
    m_gridFutuukaSen.onMouseDown = [this] { SetMouseMode(kLineMode); };
    m_gridFutuukaSou.SetVisibleRows(4);
    m_checkMouse.SetValue(1);
    // Toggling keeps the mode but starts the pair afresh, so a first point picked before the box
    // was cleared is not completed by a click made after it is ticked again.
    m_checkMouse.onClick = [this] {
        if (!m_checkMouse.GetValue())
            SendRefresh();
        SetMouseMode(m_nMouseMode);
    };
    SetBody(Column{
        m_tab,
        Group{"検討範囲の設定", Column{Row{"有効範囲", Space(8), "X =", Range(m_editLeft, m_editRight, "(m)")},
                                       Space(4), "不通過線（画面上でﾏｳｽ入力できます）", m_gridFutuukaSen, Space(4),
                                       "不通過層", m_gridFutuukaSou, "【設定】がONの地層はすべり面が通過しません"}},
        OkCancel({m_checkMouse})});
}

void CEnkoKeijouDlg::OnInitDialog()
{
    m_nOldRepSet = m_pEngine->GetIDRepSet();
    m_bOldRepeatCase = m_pCase->IsRepeatCase();
    m_pCase->SetRepeatCase(true);
    m_tab.SetCurSel(m_nOldRepSet);
    DispData();
    ShowPage();
}

void CEnkoKeijouDlg::OnSelchangeTab()
{
    m_pEngine->SetIDRepSet(m_tab.GetCurSel());
    ShowPage();
}

void CEnkoKeijouDlg::ShowPage()
{
    SetMouseMode(1);
}

void CEnkoKeijouDlg::SetMouseMode(int mode)
{
    m_nMouseMode = mode;
    m_nClick = 0;
    // Mode 3 matches neither grid of the page, so passing it on clears both of the page's marks
    // along with its rectangle, line and crosses.
    m_pPage[m_tab.GetCurSel()]->SetMouseMode(mode);
    SpreadSetText(m_gridFutuukaSen, 0, 0, mode == kLineMode ? "ﾏｳｽ可" : "");
    m_line.Reset();
    // The bands of the mode before go with the view's redrawing.
    SendRefresh();
}

void CEnkoKeijouDlg::DispData()
{
    for (CEnkoPage* page : m_pPage)
        page->DispData(*m_pEngine);
    m_editLeft.SetValue(m_pEngine->GetLeftLimit());
    m_editRight.SetValue(m_pEngine->GetRightLimit());

    CDPoint start, end;
    m_pEngine->GetFutuukaSen(&start, &end);
    SpreadSetDouble(m_gridFutuukaSen, 1, 1, start.x, 4);
    SpreadSetDouble(m_gridFutuukaSen, 2, 1, start.y, 4);
    SpreadSetDouble(m_gridFutuukaSen, 1, 2, end.x, 4);
    SpreadSetDouble(m_gridFutuukaSen, 2, 2, end.y, 4);

    const int strata = m_pCase->GetGround() ? m_pCase->GetTisoPropCount() : 0;
    m_gridFutuukaSou.SetMaxRows(strata);
    for (int i = 0; i < strata; ++i) {
        const CTisoProp* stratum = m_pCase->GetTisoProp(i);
        SpreadSetInt(m_gridFutuukaSou, 1, i + 1, stratum->m_bFutuuka ? 1 : 0);
        SpreadSetText(m_gridFutuukaSou, 2, i + 1, stratum->m_strName);
        SpreadSetBackColor(m_gridFutuukaSou, 3, i + 1, ToColorRef(stratum->m_Color));
    }
}

void CEnkoKeijouDlg::OnLButtonDown(ViewInf* pVif, CDPoint* pPoint)
{
    if (!m_checkMouse.GetValue() || m_nMouseMode == 0)
        return;
    if (m_nMouseMode == kLineMode) {
        m_line.Click(pVif, *pPoint, m_nClick);
        // Here a row is a point and the columns are X and Y, the reverse of the page grids. The
        // second click of a pair (m_nClick is 1) at x 12.5, y 30 fills row 2 with 12.5 and 30.
        SpreadSetText(m_gridFutuukaSen, 1, m_nClick + 1, PickedText(pPoint->x));
        SpreadSetText(m_gridFutuukaSen, 2, m_nClick + 1, PickedText(pPoint->y));
    } else {
        m_pPage[m_tab.GetCurSel()]->OnLButtonDown(pVif, m_nMouseMode, m_nClick, *pPoint);
    }
    // Alternates 0, 1, 0, so a third click starts a new pair and overwrites the first point.
    m_nClick = 1 - m_nClick;
}

void CEnkoKeijouDlg::OnMouseMove(ViewInf* pVif, CDPoint* pPoint)
{
    if (!m_checkMouse.GetValue())
        return;
    if (m_nMouseMode == kLineMode)
        m_line.Move(pVif, *pPoint);
    else
        m_pPage[m_tab.GetCurSel()]->OnMouseMove(pVif, m_nMouseMode, *pPoint);
}

bool CEnkoKeijouDlg::SaveData()
{
    // The pages out of view are saved too, since each was loaded at opening and may have been
    // edited before the tab changed.
    for (CEnkoPage* page : m_pPage)
        page->SaveData(*m_pEngine);
    double left = m_editLeft.GetValue();
    double right = m_editRight.GetValue();
    PutInOrder(left, right);
    m_pEngine->SetLeftLimit(left);
    m_pEngine->SetRightLimit(right);
    m_pEngine->SetFutuukaSen({SpreadGetDouble(m_gridFutuukaSen, 1, 1), SpreadGetDouble(m_gridFutuukaSen, 2, 1)},
                             {SpreadGetDouble(m_gridFutuukaSen, 1, 2), SpreadGetDouble(m_gridFutuukaSen, 2, 2)});

    const CSpGenkyoLine* ground = m_pCase->GetGround();
    const bool hasGround = ground && ground->m_Points.size() >= 2;
    if (hasGround) {
        // Bounded by the grid's rows as well, because the dialog is modeless and the number of
        // strata may differ from what it was when the grid was filled.
        for (int i = 0; i < m_pCase->GetTisoPropCount() && i < m_gridFutuukaSou.GetMaxRows(); ++i)
            m_pCase->GetTisoProp(i)->m_bFutuuka = SpreadGetInt(m_gridFutuukaSou, 1, i + 1) != 0;
    }
    return hasGround;
}

void CEnkoKeijouDlg::OnOK()
{
    const bool saved = SaveData();
    Close();
    // The object still exists after Close, because PostNcDestroy leaves the deletion to the event
    // loop through deleteLater.
    if (saved)
        SendCaseChanged();
}

// Unlike OnCancel, this leaves the engine on the tab last chosen.
void CEnkoKeijouDlg::OnKeepEdits()
{
    SaveData();
    // The ranges are kept, but the user has not chosen to show the search.
    m_pCase->SetRepeatCase(m_bOldRepeatCase);
}

void CEnkoKeijouDlg::OnCancel()
{
    m_pEngine->SetIDRepSet(m_nOldRepSet);
    m_pCase->SetRepeatCase(m_bOldRepeatCase);
    Close();
}

void CEnkoKeijouDlg::Close()
{
    if (m_pStage)
        m_pStage->ResetEnkoKeijouDlgHandle();
    DestroyWindow();
}

void CEnkoKeijouDlg::PostNcDestroy()
{
    deleteLater();
    SendRefresh();
}
