#include "inputdlg/GeoListDlg.h"

#include "common/GridCells.h"
#include "common/HostMessages.h"

#include <QKeyEvent>

namespace {

enum { kName = 1, kGamma, kPhi, kC, kRemark };
constexpr int kRows = 20;

bool IsBlank(const CGeology& soil)
{
    return soil.m_strName.isEmpty() && soil.m_strBikou.trimmed().isEmpty() && !HasValue(soil.m_dGamma) &&
           !HasValue(soil.m_dPhi) && !HasValue(soil.m_dC);
}

bool IsComplete(const CGeology& soil)
{
    return !soil.m_strName.isEmpty() && HasValues(soil.m_dGamma, soil.m_dPhi, soil.m_dC);
}

} // namespace

CGeoListDlg::CGeoListDlg(QWidget* parent)
    : CDialog("登録データ", parent),
      m_grid({EditColumn("土質名", TextField(), 140), EditColumn("土の単位体積重量\nγ (kN/m{^3})", CGeology::kGamma),
              EditColumn("せん断抵抗角\nφ(°)", CGeology::kPhi), EditColumn("粘着力\nC (kN/m{^2})", CGeology::kC),
              EditColumn("備考", TextField(), 180)},
             kRows)
{
    m_grid.ShowRowNumbers();
    m_grid.SetRowMode(true);
    m_grid.SetVisibleRows(10);
    m_grid.onChange = [this](int col, int row) { OnChange(col, row); };
    // A new soil can only go into the first empty row.
    m_grid.onLeaveCell = [this](int, int, int, int row) { return row <= m_Work.GetSize() + 1; };
    m_grid.onKeyDown = [this](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Delete)
            OnDelete();
        return key.key() == Qt::Key_Delete;
    };
    SetBody(Column{Item(m_grid).Grow(), OkCancel({"Deleteキーで、選択している行を削除します。"})});
}

void CGeoListDlg::OnInitDialog()
{
    m_Work.Copy(m_pList);
    m_Selected = {};
    m_bChanged = false;
    FillGrid();
}

void CGeoListDlg::FillGrid()
{
    for (int row = 1; row <= kRows; ++row) {
        const CGeology soil = row <= m_Work.GetSize() ? m_Work[row - 1] : CGeology();
        SpreadSetText(m_grid, kName, row, soil.m_strName);
        SpreadSetDouble(m_grid, kGamma, row, soil.m_dGamma, CGeology::kGamma.decimals);
        SpreadSetDouble(m_grid, kPhi, row, soil.m_dPhi, CGeology::kPhi.decimals);
        SpreadSetDouble(m_grid, kC, row, soil.m_dC, CGeology::kC.decimals);
        SpreadSetText(m_grid, kRemark, row, soil.m_strBikou);
    }
}

void CGeoListDlg::OnChange(int col, int row)
{
    m_Work.resize(std::max(m_Work.GetSize(), row));
    CGeology& soil = m_Work[row - 1];
    const QString text = SpreadGetText(m_grid, col, row);
    if (col == kName)
        soil.m_strName = text;
    else if (col == kRemark)
        soil.m_strBikou = text.isEmpty() ? " " : text;
    else
        (col == kGamma ? soil.m_dGamma : col == kPhi ? soil.m_dPhi : soil.m_dC) = SpreadGetDouble(m_grid, col, row);
    m_bChanged = true;
}

void CGeoListDlg::OnDelete()
{
    const int row = m_grid.GetActiveRow();
    if (row < 1 || row > m_Work.GetSize())
        return;
    const QString question = QString("\"%1\"を削除します。よろしいですか？").arg(m_Work[row - 1].m_strName);
    if (AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    m_Work.erase(m_Work.begin() + row - 1);
    FillGrid();
}

bool CGeoListDlg::Confirm()
{
    for (int row = 1; row <= std::min(m_Work.GetSize(), kRows); ++row) {
        if (!IsBlank(m_Work[row - 1]) && !IsComplete(m_Work[row - 1])) {
            AfxMessageBox(QString::number(row) + " 行目に空白欄があります。");
            return false;
        }
    }
    return !m_bChanged || AfxMessageBox("データを更新します。よろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void CGeoListDlg::OnOK()
{
    if (!Confirm())
        return;
    const int row = m_grid.GetActiveRow();
    const bool onSoil = row >= 1 && row <= m_Work.GetSize() && !IsBlank(m_Work[row - 1]);
    m_Selected = onSoil ? m_Work[row - 1] : CGeology{"", 0, 0, 0, ""};
    std::erase_if(m_Work, IsBlank);
    m_pList->Copy(&m_Work);
    SendCaseChanged();
    EndDialog(IDOK);
}
