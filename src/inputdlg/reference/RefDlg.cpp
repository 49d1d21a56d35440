/*
 * Turns a RefTable into a grid, lets a click or a key take numbers from it, and enters them into
 * the fields of the caller. Table fills and wires a grid, whose events lead to Take. The coloured
 * cells and the two values describe the same choice, so Forget clears them together.
 * FillFromReference reads the values once the dialog has closed with OK.
 */
#include "inputdlg/reference/RefDlg.h"

#include "common/HostMessages.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace {

constexpr COLORREF kTakenColour = RGB(255, 240, 130);

double ValueOf(const QString& text)
{
    // The number must be followed by "～" or the end of the text: in "1:0.3～1:0.8" the leading 1 is
    // passed over and 0.3 is found. Without a match the captured text is empty and converts to 0.
    static const QRegularExpression number(R"(([\d.]+)(～|$))");
    return number.match(text).captured(1).toDouble();
}

bool IsValueCell(const RefTable& table, int col, int row)
{
    return row > table.titleRows && col >= table.firstValueCol && col <= table.lastValueCol;
}

void Fill(CSpreadSheet& grid, const RefTable& table)
{
    // Outside the table this answers an empty text, which ends the two span loops below at its
    // edges.
    const auto text = [&](int col, int row) {
        return row <= int(table.rows.size()) ? table.rows[row - 1].value(col - 1) : QString();
    };
    for (int row = 1; row <= grid.GetMaxRows(); ++row) {
        for (int col = 1; col <= grid.GetMaxCols(); ++col) {
            // A joined cell is covered by the span of the cell that starts its block.
            if (text(col, row) == "^" || text(col, row) == "<")
                continue;
            const bool title = row <= table.titleRows || col < table.firstValueCol;
            grid.At(col, row).text = text(col, row);
            grid.At(col, row).style = title ? GridCell::kTitle : GridCell::kCaption;
            QSize span(1, 1);
            while (text(col + span.width(), row) == "<")
                ++span.rwidth();
            while (text(col, row + span.height()) == "^")
                ++span.rheight();
            grid.Join(col, row, span.width(), span.height());
        }
    }
}

} // namespace

CRefDlg::CRefDlg(const QString& caption, QWidget* parent) : CDialog(caption, parent)
{
    KeepStandardEnter();
    m_comboSource.onSelChange = [this] { Forget(); };
}

Item CRefDlg::Table(const RefTable& table)
{
    // The first row sets the number of columns, so a table needs at least one row, and that row
    // must be complete.
    const std::vector columns(table.rows.front().size(), TextColumn("", 90));
    // The grid is held by pointer because the handlers below keep a reference to it, which must
    // outlast the growth of m_grids.
    CSpreadSheet& grid = *m_grids.emplace_back(std::make_unique<CSpreadSheet>(columns, int(table.rows.size())));
    grid.HideTitles();
    Fill(grid, table);
    grid.SetActiveCell(table.firstValueCol, table.titleRows + 1);
    // The handlers copy the table, since the caller's may be a local of its constructor.
    grid.onLeaveCell = [table](int, int, int col, int row) { return IsValueCell(table, col, row); };
    grid.onClick = [this, &grid, table](int col, int row) { Take(grid, table, col, row); };
    // Space takes the framed value, and Enter takes it and closes the dialog with it.
    grid.onKeyDown = [&grid](const QKeyEvent& key) {
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if ((enter || key.key() == Qt::Key_Space) && grid.onClick)
            grid.onClick(grid.GetActiveCol(), grid.GetActiveRow());
        // Enter is not reported as handled, so it still goes on to close the dialog.
        return key.key() == Qt::Key_Space;
    };
    const Item shown = Item(grid).Align(Qt::AlignLeft | Qt::AlignTop);
    return table.heading.isEmpty() ? shown : Column{table.heading, shown};
}

void CRefDlg::SetContent(const Item& content, const QString& source)
{
    SetBody(Column{Row{m_comboSource}, content, Group{"出典", source}, OkCancel({m_hint})});
}

void CRefDlg::Take(CSpreadSheet& grid, const RefTable& table, int col, int row)
{
    if (!IsValueCell(table, col, row))
        return;
    // A click outside the value cells has already returned, so it keeps the earlier choice; a
    // valid one replaces it in all grids.
    Forget();
    const auto take = [&](int from) {
        grid.At(from, row).back = kTakenColour;
        return ValueOf(grid.Get(from, row).text);
    };
    m_dValue = take(table.pair ? table.firstValueCol : col);
    if (table.pair)
        m_dValue2 = take(table.lastValueCol);
}

void CRefDlg::Forget()
{
    m_dValue = m_dValue2 = NO_VALUE;
    for (const auto& grid : m_grids) {
        for (int row = 1; row <= grid->GetMaxRows(); ++row) {
            for (int col = 1; col <= grid->GetMaxCols(); ++col)
                grid->At(col, row).back.reset();
        }
    }
}

void CRefDlg::OnInitDialog()
{
    Forget();
    // Where the framed value is, so that Space or Enter takes it.
    if (!m_grids.empty())
        m_grids.front()->setFocus();
}

void CRefDlg::OnCancel()
{
    Forget();
    CDialog::OnCancel();
}

void FillFromReference(CRefDlg& dialog, CQ_Edit& first, CQ_Edit* second, int options)
{
    if (dialog.DoModal() != IDOK)
        return;
    // Without a choice the fields keep what they hold.
    for (const auto& [edit, value] : {std::pair(&first, dialog.m_dValue), std::pair(second, dialog.m_dValue2)}) {
        if (!edit || !HasValue(value))
            continue;
        // The value is set before the handler runs, which therefore sees the new one.
        edit->SetValue(value);
        CDialog::NotifyEdited(edit, edit->onKillFocus);
        if (!(options & kRefQuiet))
            SendCaseChanged();
    }
}
