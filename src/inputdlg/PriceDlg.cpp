/*
 * Edits a price table in m_Work and writes it to a file, after which the host's table takes it
 * over. The two lists choose a work type and a kind within it, and m_pShown points to that kind's
 * standards inside m_Work, where grid edits land. Closing and opening another file both pass
 * through AskToSave first. All ways of saving end in Save, the one place where the copy is handed
 * to the host.
 */
#include "inputdlg/PriceDlg.h"

#include "common/GridCells.h"
#include "common/HostApp.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Grid columns count from 1, in the order in which the constructor lists them.
enum { kNameCol = 1, kUnitCol, kPriceCol, kRemarkCol };

constexpr const char* kFilter = "単価ファイル (*.tnk);;All Files (*)";

template <typename Entry>
QStringList Names(const std::vector<Entry>& entries)
{
    QStringList names;
    for (const Entry& entry : entries)
        names << entry.m_strName;
    return names;
}

// SaveUnderName joins the name to a folder, and a name with a separator, a colon or only dots
// could lead out of it. An empty name would pass, but AskToSave has already sent that case to the
// file dialog.
bool IsPlainFileName(const QString& name)
{
    return name != "." && name != ".." && !name.contains('/') && !name.contains('\\') && !name.contains(':');
}

// Shows what went wrong, if anything did.
bool Succeeded(const QString& failure)
{
    if (!failure.isEmpty())
        AfxMessageBox(failure);
    return failure.isEmpty();
}

} // namespace

CPriceDlg::CPriceDlg(QWidget* parent)
    : CDialog("単価設定", parent),
      m_grid({TextColumn("規格名", 170, GridCell::kLeft), TextColumn("単位", 60),
              EditColumn("単価 (円)", CStandard::kTankaField, 120), EditColumn("備考", TextField(), 200)},
             CPrice::kMaxStandards)
{
    m_grid.ShowRowNumbers();
    m_grid.SetVisibleRows(14);
    m_comboKousyu.setMinimumWidth(260);
    m_btnOK.setText("閉じる");
    SetBody(Column{Group{"ファイル設定",
                         Form{{"ファイル名：", Item(m_editFileName).Grow(), Button("．．．", [this] { OnFileOpen(); })},
                              {"ファイルの説明：", Item(m_editDescription).Span(2)}}},
                   Group{"項目選択", Form{{"工種名：", m_comboKousyu}, {"種別名：", m_comboSyubetu}}},
                   Item(m_grid).Grow(),
                   Row{Button("初期値に戻す", [this] { OnDefault(); }), Stretch(),
                       Button("保存して閉じる", [this] { OnSave(); }), m_btnOK}});

    m_comboKousyu.onSelChange = [this] { OnSelChangeKousyu(); };
    m_comboSyubetu.onSelChange = [this] { DispData(); };
    m_grid.onChange = [this](int col, int row) { OnChangeSpread(col, row); };
}

void CPriceDlg::StartWith(const CPrice& table)
{
    m_Work = table;
    m_bModified = false;
    m_editFileName.SetText(m_Work.m_strFileName);
    m_editDescription.SetText(m_Work.m_strDescription);
    m_comboKousyu.SetItems(Names(m_Work.m_Kousyu));
    // This goes on to DispData, which points m_pShown into the table just copied.
    OnSelChangeKousyu();
}

void CPriceDlg::OnSelChangeKousyu()
{
    const int work = m_comboKousyu.GetValue();
    // A negative value means that there is no work type to choose from; the second list is then
    // emptied and the grid blanked.
    m_comboSyubetu.SetItems(work < 0 ? QStringList() : Names(m_Work.m_Kousyu[work].m_Syubetu));
    DispData();
}

void CPriceDlg::DispData()
{
    // A cell still being typed in belongs to the kind that is on show.
    m_grid.Commit();
    const int kind = m_comboSyubetu.GetValue();
    m_pShown = kind < 0 ? nullptr : &m_Work.m_Kousyu[m_comboKousyu.GetValue()].m_Syubetu[kind].m_Standards;
    for (int row = 1; row <= m_grid.GetMaxRows(); ++row) {
        // With 3 standards, rows 1 to 3 are filled; from row 4 on the cells are blanked and
        // locked, so that no edit can refer to a standard that does not exist.
        const bool used = m_pShown && row <= std::ssize(*m_pShown);
        const CStandard standard = used ? (*m_pShown)[row - 1] : CStandard();
        SpreadSetText(m_grid, kNameCol, row, standard.m_strName);
        SpreadSetText(m_grid, kUnitCol, row, standard.m_strTani);
        SpreadSetDouble(m_grid, kPriceCol, row, standard.m_dTanka, CStandard::kTankaField.decimals);
        SpreadSetText(m_grid, kRemarkCol, row, standard.m_strBikou);
        SpreadSetLock(m_grid, kPriceCol, row, !used);
        SpreadSetLock(m_grid, kRemarkCol, row, !used);
    }
    m_grid.scrollToTop();
}

void CPriceDlg::OnChangeSpread(int col, int row)
{
    // Only the price and the remark can be edited, so a column other than the price is the remark.
    CStandard& standard = m_pShown->at(row - 1);
    if (col == kPriceCol)
        standard.m_dTanka = SpreadGetDouble(m_grid, col, row);
    else
        standard.m_strBikou = SpreadGetText(m_grid, col, row);
    m_bModified = true;
}

void CPriceDlg::OnOK()
{
    // The OK button is captioned as plain closing here. The dialog stays open if the user cancels
    // the question or the saving fails.
    if (AskToSave())
        EndDialog(IDOK);
}

void CPriceDlg::OnSave()
{
    // This way asks for a file even if nothing was changed or the table already has one.
    if (SaveAs(ProposedPath()))
        EndDialog(IDOK);
}

void CPriceDlg::OnFileOpen()
{
    if (!AskToSave())
        return;
    const QString start = m_pPrice->m_strPath.isEmpty() ? ProposedFolder() : m_pPrice->m_strPath;
    const QString path = AskOpenFile("単価ファイルを開く", start, kFilter);
    // The file is read straight into the host's table and copied from there, so an opened table is
    // in force without being saved. On a failure the working copy and the grid stay as they were.
    if (!path.isEmpty() && Succeeded(m_pPrice->ReadPriceTable(path)))
        StartWith(*m_pPrice);
}

void CPriceDlg::OnDefault()
{
    if (AfxMessageBox("単価の値を出荷時の初期値に戻します。\nよろしいですか？", MB_OKCANCEL, "ゼルバリン") != IDOK)
        return;
    CPrice shipped;
    shipped.m_strDescription.clear();
    // How subtotals are shown is a choice of display and not a price, so it survives the reset.
    shipped.m_nSubtotalMode = m_pPrice->m_nSubtotalMode;
    StartWith(shipped);
    // The shipped prices are not yet the program's: closing must offer to save them, or they would be dropped unseen.
    m_bModified = true;
}

bool CPriceDlg::AskToSave()
{
    if (!m_bModified)
        return true;
    const int answer = AfxMessageBox("変更されたデータを保存しますか？", MB_YESNOCANCEL | MB_ICONQUESTION);
    // No goes on without saving and gives true; Cancel gives false, which stops the caller.
    if (answer != IDYES)
        return answer == IDNO;
    const QString name = m_editFileName.GetText();
    return name.isEmpty() ? SaveAs(ProposedPath()) : SaveUnderName(name);
}

QString CPriceDlg::ProposedFolder() const
{
    if (!m_Work.m_strDefaultFolder.isEmpty())
        return m_Work.m_strDefaultFolder;
    // Never the working folder, which may be one that the user cannot write to or would not look in.
    if (const QString design = HostApp().GetDesign().m_strPath; !design.isEmpty())
        return QFileInfo(design).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString CPriceDlg::ProposedPath() const
{
    return m_Work.m_strPath.isEmpty() ? QDir(ProposedFolder()).filePath("zelTanka.tnk") : m_Work.m_strPath;
}

bool CPriceDlg::SaveUnderName(const QString& name)
{
    if (!IsPlainFileName(name))
        return Succeeded(
            "ファイル名にフォルダは指定できません。\n別のフォルダには [保存して閉じる] で保存してください。");
    // Only the folder is taken from the stored path. With a table stored as a.tnk, the name b.tnk
    // means a file beside it, and the user is asked only if b.tnk exists already; the name a.tnk
    // overwrites the table's own file at once.
    const QFileInfo stored(ProposedPath());
    const QString path = stored.dir().filePath(name);
    // Without a stored path there is no folder to save in, and another file is never replaced unasked.
    const bool ask = m_Work.m_strPath.isEmpty() || (name != stored.fileName() && QFileInfo::exists(path));
    return ask ? SaveAs(path) : Save(path);
}

bool CPriceDlg::SaveAs(const QString& proposal)
{
    const QString path = AskSaveFile("単価ファイルの保存", proposal, kFilter);
    return !path.isEmpty() && Save(path);
}

bool CPriceDlg::Save(const QString& path)
{
    m_Work.m_strDescription = m_editDescription.GetText();
    // On a failure the host's table is untouched and the modified mark stays, so closing will ask
    // again.
    if (!Succeeded(m_Work.WritePriceTable(path)))
        return false;
    *m_pPrice = m_Work;
    m_bModified = false;
    // The file may have been chosen in the file dialog, so the name field is brought up to date.
    m_editFileName.SetText(m_Work.m_strFileName);
    return true;
}
