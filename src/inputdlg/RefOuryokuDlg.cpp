/*
 * Shows the design's stress table in a grid, either to edit or to pick one row from. Both modes
 * work on m_Work, a copy made in SetData, so Cancel leaves the design alone. SetData must come
 * before the dialog opens, since OnInitDialog sets up the grid by the mode.
 */
#include "inputdlg/RefOuryokuDlg.h"

#include "common/GridCells.h"

namespace {

// The order is that of the grid's columns, which count from 1: column 3 is entry 2, m_dSigmaCat.
// Showing and taking both rely on it.
constexpr std::array kColumns = {&COuryoku::m_dSigmaCk, &COuryoku::m_dSigmaCa, &COuryoku::m_dSigmaCat,
                                 &COuryoku::m_dTauCa};

GridColumn StressColumn(const QString& title)
{
    return EditColumn(title, COuryoku::kStress, 120);
}

} // namespace

void ShowOuryoku(CSpreadSheet& grid, int row, const COuryoku& stresses)
{
    for (int col = 1; const auto stress : kColumns)
        SpreadSetDouble(grid, col++, row, stresses.*stress, COuryoku::kStress.decimals);
}

void TakeOuryoku(const CSpreadSheet& grid, int col, int row, COuryoku& stresses)
{
    stresses.*kColumns.at(col - 1) = SpreadGetDouble(grid, col, row);
}

// The row count comes from m_Work, which must therefore stay declared before m_grid.
CRefOuryokuDlg::CRefOuryokuDlg(QWidget* parent)
    : CDialog("無筋コンクリートの許容応力度", parent),
      m_grid({StressColumn("設計基準強度\nσck (N/mm{^2})"), StressColumn("圧縮応力度\nσca (N/mm{^2})"),
              StressColumn("曲げ引張応力度\nσcat (N/mm{^2})"), StressColumn("せん断応力度\nτca (N/mm{^2})")},
             int(m_Work.m_Ouryoku.size()))
{
    m_grid.ShowRowNumbers();
    m_grid.onChange = [this](int col, int row) { TakeOuryoku(m_grid, col, row, m_Work.m_Ouryoku[row - 1]); };
    SetBody(Column{m_grid, OkCancel()});
}

void CRefOuryokuDlg::SetData(CProperty* pProperty, int mode)
{
    m_pProperty = pProperty;
    m_Work = *pProperty;
    m_nMode = mode;
}

void CRefOuryokuDlg::OnInitDialog()
{
    for (int row = 1; const COuryoku& stresses : m_Work.m_Ouryoku)
        ShowOuryoku(m_grid, row++, stresses);
    m_grid.SetActiveCell(1, 1);
    if (m_nMode == kPick) {
        m_Picked.InitData();
        // Rows are picked here and not edited, so every column is turned into one that only shows.
        for (int col = 1; col <= m_grid.GetMaxCols(); ++col)
            m_grid.GetColumn(col).kind = GridColumn::kShow;
        m_grid.SetRowMode(true);
        m_btnOK.setText("代入");
        // Enter takes the framed row, as in every list that a value is picked from.
        KeepStandardEnter();
    }
}

void CRefOuryokuDlg::OnOK()
{
    // Picking leaves the design untouched and hands over a copy of the row; editing writes the
    // whole working copy back.
    if (m_nMode == kPick)
        m_Picked = m_Work.m_Ouryoku.at(m_grid.GetActiveRow() - 1);
    else
        *m_pProperty = m_Work;
    EndDialog(IDOK);
}
