/*
 * Runs the repeated arc search, lists its trials and shows the slip surface of the selected one in
 * the view. The engine holds the trials and the filtered, sorted list; the dialog keeps a pointer
 * to that list, with row n showing element n - 1. The total count tells the state: negative before
 * a search, zero when it gave no trials, positive otherwise. After the list changes DispSpreadData
 * has to run, as it takes the list anew and refreshes the cells and the minimum factors. Trial ids
 * carry the selection across a new order.
 */
#include "rundlg/slope/RepEnkoCalcDlg.h"

#include "common/GridCells.h"
#include "common/HostMessages.h"
#include "core/slope/Suberi.h"
#include "report/PrintModes.h"
#include "rundlg/slope/RepEnkoFilterDlg.h"
#include "rundlg/slope/SlopeCells.h"

#include <QLayout>
#include <QScreen>

namespace {

// Columns count from 1 and the safety factors start at 4, so situation k stands in column 4 + k.
// The titles in DispTitle and the sort keys in SortData follow the same order.
enum Col { kX = 1, kY, kRadius, kFirstFs };

constexpr const char* kSituationTitles[kSituations] = {"完成時(常時)", "仮設掘削時", "堆積時", "地震時",
                                                       "崩壊土砂堆積"};

std::vector<GridColumn> MinFsColumns()
{
    std::vector<GridColumn> columns;
    for (const char* title : kSituationTitles)
        columns.push_back(TextColumn(title, 86));
    return columns;
}

std::vector<GridColumn> ResultColumns()
{
    std::vector<GridColumn> columns{NumberColumn("", 70), NumberColumn("", 70), NumberColumn("", 70)};
    for (int k = 0; k < kSituations; ++k)
        columns.push_back(NumberColumn("", 74));
    return columns;
}

} // namespace

CRepEnkoCalcDlg::CRepEnkoCalcDlg(QWidget* parent)
    : CDialog("繰り返し円弧計算", parent), m_gridMinFs(MinFsColumns(), {"最小安全率", "判定"}),
      m_gridResult(ResultColumns())
{
    SetBody(
        Column{Group{"計算条件の設定", Row{Button("計算表示条件", [this] { OnFilter(); }), Space(8),
                                           Item(m_staticCond).Grow(), Button("計算開始", [this] { OnStartCalc(); })}},
               Group{"計画地形計算結果", Column{m_gridMinFs, m_labelMinimum}},
               Group{"計算結果の表示", Column{m_staticCount, Item(m_gridResult).Grow(), m_labelGuide}}.Grow(),
               CloseButton({m_btnPrint, m_btnWord})});
    KeepStandardEnter();
    m_gridResult.ShowRowNumbers();
    m_gridResult.SetRowMode(true);
    m_gridResult.SetVisibleRows(14);
    m_gridResult.SetRowHeight(0, 52); // with room for the mark of the sorted column
    m_gridResult.onClick = [this](int col, int row) {
        if (row == 0 && col >= 1)
            OnSortColumn(col);
    };
    m_gridResult.onLeaveCell = [this](int, int, int newCol, int newRow) {
        if (newRow > 0 && m_pEngine->GetTotalRepCount() >= 1)
            ShowSlipFace(newRow - 1, newCol - kFirstFs);
        return true;
    };
    m_btnPrint.onClick = [this] { OnPrint(false); };
    m_btnWord.onClick = [this] { OnPrint(true); };
}

void CRepEnkoCalcDlg::OnInitDialog()
{
    CRepMesh::SetDrawEnko(1);
    DispCondition();
    // The columns of situations that are not studied, or that the examined candidate does not have.
    for (int k = 0; k < kSituations; ++k) {
        const bool hidden = !m_pCase->StudiesSituation(k);
        m_gridResult.SetColHidden(kFirstFs + k, hidden);
        m_gridMinFs.SetColHidden(1 + k, hidden);
    }
    m_pEngine->CreateCalcLine();
    ShowState();
    if (m_pEngine->GetTotalRepCount() >= 0) {
        DispTitle();
        DispSpreadData(1);
        if (m_pEngine->GetTotalRepCount() > 0)
            ShowSlipFace(0, 0);
    }
}

void CRepEnkoCalcDlg::OnDestroy()
{
    // The drawing switch is static and the case still points to the surface last shown; left
    // alone, both would outlast the window.
    CRepMesh::SetDrawEnko(0);
    m_pCase->SetRepSlideFace(nullptr);
    SendRefresh();
}

void CRepEnkoCalcDlg::ShowState()
{
    const bool searched = m_pEngine->GetTotalRepCount() >= 0;
    m_labelGuide.setVisible(!searched);
    m_staticCount.setVisible(searched);
    m_gridMinFs.setVisible(searched);
    m_gridResult.setVisible(searched);
    m_btnPrint.setEnabled(searched);
    m_btnWord.setEnabled(searched);
}

void CRepEnkoCalcDlg::DispCondition()
{
    m_staticCond.SetPlainText(m_pEngine->GetRepKeyPtr()->ListCondition());
}

void CRepEnkoCalcDlg::DispTitle()
{
    const QString titles[] = {"中心\nＸ",          "中心\nＹ",          "半径\nｒ",          "完成時\n安全率 Fs",
                              "仮設時\n安全率 Fs", "堆積時\n安全率 Fs", "地震時\n安全率 Fs", "崩壊土砂\n安全率 Fs"};
    for (int col = 1; col <= 8; ++col) {
        const QString mark = col != m_nSortCol ? "" : m_bSortDesc ? "▼\n" : "▲\n";
        SpreadSetText(m_gridResult, col, 0, mark + titles[col - 1]);
    }
}

bool CRepEnkoCalcDlg::SortData()
{
    // True also when no column is chosen, as there is then nothing to do; false means the sort did
    // not complete. Column 3 sorts by kKeyId + 3, so the keys after kKeyId have to stay in column
    // order.
    return m_nSortCol < 1 || m_nSortCol > 8 ||
           m_pEngine->SortSerial(m_pEngine->GetSerialRes(0), CRepMeshPoint::kKeyId + m_nSortCol, m_bSortDesc);
}

void CRepEnkoCalcDlg::DispSpreadData(int rebuild)
{
    m_pList = m_pEngine->GetSerialRes(rebuild);
    // After a rebuild the chosen sort is applied again. If that fails, the mark is removed so that
    // the heading does not claim an order the list lacks.
    if (rebuild && !SortData()) {
        m_nSortCol = 0;
        m_bSortDesc = false;
        DispTitle();
    }
    const int count = int(m_pList->size());
    m_staticCount.SetCaption(
        QString::asprintf("表示件数 %d  /  全ﾃﾞｰﾀ件数 %d", count, std::max(0, m_pEngine->GetTotalRepCount())));
    m_gridResult.SetSource(count, [this](int col, int row) { return CellAt(col, row); });
    DispMinFs();
}

void CRepEnkoCalcDlg::DispMinFs()
{
    // The engine keeps the critical trials of the list as it stands, so an empty list has none. A minimum taken among
    // some arcs only says so.
    const QString among = m_pEngine->GetListedKey().MinimumAmong();
    m_labelMinimum.SetPlainText(among.isEmpty() ? "" : "最小安全率は、" + among + "安全率が最小のものです。");
    m_labelMinimum.setVisible(!among.isEmpty());
    for (int k = 0; k < kSituations; ++k) {
        const CRepMeshPoint* critical = m_pEngine->GetCritical(k);
        m_gridMinFs.At(1 + k, 1) = critical ? SlopeFactorCell(critical->m_dFs[k]) : DashCell();
        m_gridMinFs.At(1 + k, 2) = SlopeVerdictCell(*m_pCase, k);
    }
}

GridCell CRepEnkoCalcDlg::CellAt(int col, int row) const
{
    if (row < 1 || row > int(m_pList->size()))
        return {};
    const CRepMeshPoint& trial = *(*m_pList)[row - 1];
    switch (col) {
    case kX:
        return NumberCell(trial.m_dCenterX, 3);
    case kY:
        return NumberCell(trial.m_dCenterY, 3);
    case kRadius:
        return NumberCell(trial.m_dRadius, 3);
    default:
        break;
    }
    const int k = col - kFirstFs;
    if (k < 0 || k >= kSituations)
        return {};
    // A situation whose depth is below the limit shows a dash: with a limit of 3.0, a depth of 2.5
    // is dashed while 3.0 still shows its factor. The return comes before the critical colour is
    // applied.
    const double limit = m_pEngine->GetLimitDepth();
    if (HasValue(limit) && limit > trial.m_dDepth[k])
        return DashCell();
    GridCell cell = SlopeFactorCell(trial.m_dFs[k]);
    // The index is a position in the list, counted from zero, so a critical trial at index 4 is
    // coloured in row 5.
    if (m_pEngine->m_nMinFsIndex[k] == row - 1)
        cell.fore = kCriticalColour;
    return cell;
}

// -1 stands for no active row. FindRow gives 0 for an id that is not in the list, and SelectRow
// ignores 0, so the three can be chained without a check.
int CRepEnkoCalcDlg::ActiveId() const
{
    const int row = m_gridResult.GetActiveRow();
    return m_pList && row >= 1 && row <= int(m_pList->size()) ? (*m_pList)[row - 1]->m_nId : -1;
}

int CRepEnkoCalcDlg::FindRow(int id) const
{
    const auto found = std::ranges::find(*m_pList, id, &CRepMeshPoint::m_nId);
    return found == m_pList->end() ? 0 : int(found - m_pList->begin()) + 1;
}

void CRepEnkoCalcDlg::SelectRow(int row)
{
    if (row < 1)
        return;
    const int col = std::max(1, m_gridResult.GetActiveCol());
    m_gridResult.SetActiveCell(col, row);
    m_gridResult.scrollTo(m_gridResult.model()->index(row - 1, col - 1));
    ShowSlipFace(row - 1, col - kFirstFs);
}

void CRepEnkoCalcDlg::ShowSlipFace(int index, int situation)
{
    const TrialList& list = *m_pEngine->GetSerialRes(0);
    if (index < 0 || index >= int(list.size()))
        return;
    const CRepMeshPoint* trial = list[index];
    // A coordinate column gives a negative situation, for instance 2 - 4 = -2 for the centre's Y.
    // The first situation whose surface has at least two points is then drawn; if none has, the
    // last one stays chosen.
    if (situation < 0 || situation >= kSituations) {
        situation = kSituations - 1;
        for (int k = 0; k < kSituations; ++k) {
            if (trial->m_SuberiWork[k].TransSpSlide()->GetSize() >= 2) {
                situation = k;
                break;
            }
        }
    }
    m_pCase->SetRepSlideFace(trial->m_SuberiWork[situation].TransSpSlide());
    m_pEngine->SetCurSelMeshPoint(trial);
    SendRefresh();
}

void CRepEnkoCalcDlg::OnSortColumn(int col)
{
    if (!m_pList)
        return;
    const auto before = std::pair(m_nSortCol, m_bSortDesc);
    // Evaluated before m_nSortCol changes: a new column starts ascending, a second click on it
    // gives descending, a third ascending again.
    m_bSortDesc = col == m_nSortCol && !m_bSortDesc;
    m_nSortCol = col;
    // Taken before the sort, while the active row still refers to the old order. A trial that
    // moves from row 3 to row 12 is then found and selected there.
    const int id = ActiveId();
    // A cancelled sort leaves the list in its order, and the heading says which that is.
    if (!SortData())
        std::tie(m_nSortCol, m_bSortDesc) = before;
    DispTitle();
    DispSpreadData(0);
    SelectRow(FindRow(id));
}

void CRepEnkoCalcDlg::OnFilter()
{
    CRepEnkoFilterDlg dialog;
    dialog.SetRepeateKey(m_pEngine->GetRepKeyPtr());
    if (dialog.DoModal() == IDOK) {
        m_bChosenSearch = true;
        ApplyFilter();
    }
}

void CRepEnkoCalcDlg::ApplyFilter()
{
    const int id = ActiveId();
    DispCondition();
    m_bSortDesc = false;
    m_nSortCol = 0;
    // Before a search there is no list to filter, so only the condition text changes.
    if (m_pEngine->GetTotalRepCount() < 0)
        return;
    DispTitle();
    DispSpreadData(1);
    SelectRow(FindRow(id));
    // When the filter has dropped the trial, SelectRow returns without refreshing, so the view is
    // refreshed here.
    SendRefresh();
}

void CRepEnkoCalcDlg::OnStartCalc()
{
    if (!m_pEngine->CheckStart(true))
        return;
    const bool first = m_pEngine->GetTotalRepCount() < 0;
    const bool done = m_pEngine->CalcLoop(m_pView, m_pCase);
    m_bChosenSearch |= done;
    if (done && m_pEngine->GetTotalRepCount() >= 0) {
        ShowState();
        // The window opened with the guide alone; the list it has now wants its rows.
        if (first && layout()) {
            // Activating the layout lets the size hint count the widgets just made visible. The
            // window takes the larger of its size and the hint, cut to the screen: 600 x 300 with
            // a hint of 800 x 700 on a screen area of 1280 x 680 becomes 800 x 680.
            layout()->activate();
            resize(size().expandedTo(sizeHint()).boundedTo(screen()->availableGeometry().size()));
        }
        m_bSortDesc = false;
        m_nSortCol = 0;
        DispTitle();
        DispSpreadData(0);
        if (m_pEngine->GetTotalRepCount() > 0)
            SelectRow(1);
    }
    SendCaseChanged();
}

void CRepEnkoCalcDlg::OnPrint(bool toWord)
{
    // The report reads the ground and the groundwater of the situations; they may have changed since the search.
    m_pEngine->CreateCalcLine();
    RequestPrint(m_pCase, PRNMODE_REPENKO, toWord);
}
