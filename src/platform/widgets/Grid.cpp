/*
 * Shows a table of text cells and turns clicks, keys and typed entries into cell changes and calls
 * to the owner's handlers. Columns and rows count from 1 here, with 0 for the titles, while the Qt
 * indexes and headers count from 0, hence the many +1 and -1. Changes to contents or layout go
 * through Touch, which queues one Fit; Fit measures the cells and sets the sizes that sizeHint
 * reports. An open editor is emptied into its cell by Commit, which MayLeaveFor demands before the
 * active cell may change. User edits made here end in Store, which informs the dialog and then
 * onChange.
 */
#include "platform/widgets/Grid.h"

#include "platform/widgets/Dialog.h"
#include "platform/widgets/GridParts.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <numeric>

namespace {

// Of a long list only so many rows, from both ends, are measured.
constexpr int kMeasuredRows = 60;
constexpr int kListArrowWidth = 14;

GridHeader* Titles(QHeaderView* header)
{
    // The cast holds because the constructor installs a GridHeader in both directions before
    // anything asks for one.
    return static_cast<GridHeader*>(header);
}

} // namespace

CSpreadSheet::CSpreadSheet(std::vector<GridColumn> columns, int rows)
    : m_model(new GridModel(std::move(columns), this)), m_corner(new QLabel(this))
{
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(m_model);
    // Has to follow setModel, which gives the view a fresh selection model of its own.
    setSelectionModel(new GridCursor(this));
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(NoSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    // Leaves Tab to focusNextPrevChild, which stops only at cells that take a value.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setDefaultSectionSize(CellSize(font(), {"0"}).height());
    m_corner->setAlignment(Qt::AlignCenter);
    m_corner->setTextFormat(Qt::PlainText);
    m_corner->setAutoFillBackground(true);

    // A title is not a cell: pressing it must not move the active one.
    disconnect(horizontalHeader(), nullptr, this, SLOT(selectColumn(int)));
    // A click on a title is reported as row 0: section 2 becomes Click(3, 0).
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { Click(section + 1, 0); });
    // The second press of a quick pair arrives as a double click and is passed on as one more
    // click.
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { Click(section + 1, 0); });
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        connect(header, &QHeaderView::sectionPressed, this, [this] {
            if (onMouseDown)
                onMouseDown();
        });
    }
    // Comes last, since it needs the model and the selection model to place the active cell.
    SetMaxRows(rows);
}

CSpreadSheet::CSpreadSheet(std::vector<GridColumn> columns, const QStringList& rowTitles)
    : CSpreadSheet(std::move(columns), int(rowTitles.size()))
{
    for (int row = 1; row <= rowTitles.size(); ++row)
        At(0, row).text = rowTitles[row - 1];
}

CSpreadSheet::~CSpreadSheet()
{
    // An open editor would otherwise hand its text to a grid that is no more.
    delete itemDelegate();
}

int CSpreadSheet::GetMaxCols() const
{
    return m_model->columnCount();
}

int CSpreadSheet::GetMaxRows() const
{
    return m_model->rowCount();
}

// A negative count is taken as 0. With m_quiet set, MayLeaveFor agrees to any move, so filling a
// grid neither commits an entry nor asks onLeaveCell. If no cell is active the first becomes so;
// an empty grid has none.
void CSpreadSheet::SetMaxRows(int rows)
{
    const QScopedValueRollback quiet(m_quiet, true);
    m_model->Resize(std::max(rows, 0));
    if (!currentIndex().isValid())
        setCurrentIndex(m_model->index(0, 0));
    Touch();
}

void CSpreadSheet::ClearCells()
{
    m_model->Clear();
    Touch();
}

// With a source the grid is for display only: TakesValue refuses every cell, and Click neither
// toggles a check nor opens a list.
void CSpreadSheet::SetSource(int rows, std::function<GridCell(int, int)> source)
{
    m_model->source = std::move(source);
    SetMaxRows(rows);
}

// For writing. Touch merely queues the fit, so text put through the reference straight afterwards
// is still measured. To read, use Get, which queues nothing.
GridCell& CSpreadSheet::At(int col, int row)
{
    Touch();
    return m_model->At(col, row);
}

GridCell CSpreadSheet::Get(int col, int row) const
{
    return m_model->Get(col, row);
}

GridColumn& CSpreadSheet::GetColumn(int col)
{
    Touch();
    return m_model->columns.at(col - 1);
}

void CSpreadSheet::ShowRowNumbers()
{
    m_model->rowNumbers = true;
    Touch();
}

void CSpreadSheet::HideTitles()
{
    horizontalHeader()->hide();
    Touch();
}

// The joined cells act as one, at the top left. Join(2, 3, 2, 1) covers columns 2 and 3 of row 3;
// TakesValue then accepts (2, 3) and passes over (3, 3).
void CSpreadSheet::Join(int col, int row, int cols, int rows)
{
    if (cols * rows > 1) {
        setSpan(row - 1, col - 1, rows, cols);
        m_joins.emplace_back(col, row, cols, rows);
    }
    Touch();
}

void CSpreadSheet::SetColHidden(int col, bool hidden)
{
    setColumnHidden(col - 1, hidden);
    Touch();
}

void CSpreadSheet::SetRowHidden(int row, bool hidden)
{
    setRowHidden(row - 1, hidden);
    Touch();
}

// A minimum, not a fixed height: Fit still makes the row taller if its text needs it. Row 0 is the
// title row. The list grows with zeros, which ask for nothing.
void CSpreadSheet::SetRowHeight(int row, int pixels)
{
    m_rowHeights.resize(std::max<std::size_t>(m_rowHeights.size(), row + 1));
    m_rowHeights[row] = pixels;
    Touch();
}

// Affects only the size hints; 0 asks for room for all rows.
void CSpreadSheet::SetVisibleRows(int rows)
{
    m_visibleRows = rows;
    Touch();
}

void CSpreadSheet::SetVisibleWidth(int pixels)
{
    m_visibleWidth = pixels;
    Touch();
}

void CSpreadSheet::SetRowMode(bool on)
{
    m_rowMode = on;
    Touch();
}

// Moves without asking: m_quiet keeps MayLeaveFor from committing an entry or calling onLeaveCell.
void CSpreadSheet::SetActiveCell(int col, int row)
{
    const QScopedValueRollback quiet(m_quiet, true);
    setCurrentIndex(m_model->index(row - 1, col - 1));
}

// The editor is found through the active cell, so this must run before that cell changes. True
// also when nothing is being edited.
bool CSpreadSheet::Commit()
{
    QWidget* editor = IsEditing() ? indexWidget(currentIndex()) : nullptr;
    if (!editor)
        return true;
    // A refused entry leaves the editor open with its text. Only an accepted one goes on to
    // commitData, which hands it to the delegate.
    if (auto* edit = dynamic_cast<CQ_Edit*>(editor); edit && !edit->Commit())
        return false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool CSpreadSheet::MayLeaveFor(const QModelIndex& index)
{
    if (m_quiet || index == currentIndex() || !index.isValid())
        return true;
    // The order matters: onLeaveCell is asked only after the entry has been stored, so it sees the
    // new text. Either one can hold the cursor back.
    return Commit() &&
           (!onLeaveCell || onLeaveCell(GetActiveCol(), GetActiveRow(), index.column() + 1, index.row() + 1));
}

// Check and list columns count as well as typed ones; only kShow columns, locked cells, title
// cells, hidden cells and the covered part of a join are left out.
bool CSpreadSheet::TakesValue(const QModelIndex& index) const
{
    if (!index.isValid() || m_model->source || isRowHidden(index.row()) || isColumnHidden(index.column()))
        return false;
    const QPoint place(index.column() + 1, index.row() + 1);
    if (std::ranges::any_of(m_joins,
                            [&](const QRect& join) { return join.contains(place) && join.topLeft() != place; }))
        return false;
    const GridCell cell = Get(place.x(), place.y());
    return m_model->columns[index.column()].kind != GridColumn::kShow && !cell.locked && cell.style != GridCell::kTitle;
}

// Searches row by row and does not wrap; an invalid index means that there is no further cell. An
// invalid start means before the first cell, or after the last when going back.
QModelIndex CSpreadSheet::NextValueCell(const QModelIndex& from, bool forward) const
{
    const auto& columns = m_model->columns;
    if (m_model->source || std::ranges::all_of(columns, [](const auto& c) { return c.kind == GridColumn::kShow; }))
        return {};
    const int cols = GetMaxCols();
    const int count = cols * GetMaxRows();
    const int step = forward ? 1 : -1;
    // Cells are numbered through the rows: with 3 columns, index row 1, column 2 is slot 5, and 5
    // / 3 and 5 % 3 lead back to it.
    int slot = from.isValid() ? from.row() * cols + from.column() : forward ? -1 : count;
    for (slot += step; slot >= 0 && slot < count; slot += step) {
        if (const QModelIndex index = m_model->index(slot / cols, slot % cols); TakesValue(index))
            return index;
    }
    return {};
}

// The same text again is no change and calls nobody. The cell is written first, so that the
// dialog's OnEdited and then onChange both read the new value.
void CSpreadSheet::Store(int col, int row, const QString& text)
{
    if (Get(col, row).text == text)
        return;
    At(col, row).text = text;
    CDialog::NotifyEdited(this, [&] {
        if (onChange)
            onChange(col, row);
    });
}

void CSpreadSheet::Click(int col, int row)
{
    const GridColumn::Kind kind = m_model->columns[col - 1].kind;
    const GridCell cell = Get(col, row);
    // The clicked cell must be the active one by now. If the move to it was turned down, nothing
    // is toggled or opened, though onClick still hears of the click.
    const bool open = row > 0 && !cell.locked && !m_model->source && col == GetActiveCol() && row == GetActiveRow();
    if (open && kind == GridColumn::kCheck)
        Store(col, row, cell.text.toInt() ? "0" : "1");
    if (open && kind == GridColumn::kList)
        edit(currentIndex());
    if (onClick)
        onClick(col, row);
}

void CSpreadSheet::mousePressEvent(QMouseEvent* event)
{
    // Covers the whole window, not just this grid: a refused entry in another field also swallows
    // the press.
    if (!CommitEdits(this))
        return;
    if (onMouseDown)
        onMouseDown();
    // Looked up only now, because the handlers run above may have changed the rows.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    Click(index.column() + 1, index.row() + 1);
}

void CSpreadSheet::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on a check column counts as another press, so fast clicking toggles each
    // time. So does one on a cell that is not active.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index != currentIndex() || m_model->columns[index.column()].kind == GridColumn::kCheck)
        return mousePressEvent(event);
    if (onDblClick)
        onDblClick(index.column() + 1, index.row() + 1);
    if (index.flags() & Qt::ItemIsEditable)
        edit(index, AllEditTriggers, nullptr);
}

void CSpreadSheet::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown && !IsEditing() && onKeyDown(*event))
        return;
    const QModelIndex index = currentIndex();
    // Without an active cell the kind is kShow, so Space and Delete change nothing here.
    const GridColumn::Kind kind = index.isValid() ? m_model->columns[index.column()].kind : GridColumn::kShow;
    if (event->key() == Qt::Key_Space && (kind == GridColumn::kCheck || kind == GridColumn::kList))
        Click(GetActiveCol(), GetActiveRow());
    else if (event->key() == Qt::Key_Delete && kind == GridColumn::kEdit && (index.flags() & Qt::ItemIsEditable))
        Store(GetActiveCol(), GetActiveRow(), "");
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CDialog::EnterMovesOn(this))
        focusNextPrevChild(true);
    else
        QTableView::keyPressEvent(event);
}

void CSpreadSheet::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Tab enters at the first cell that takes a value and Shift+Tab at the last; any other way keeps the active cell
    // unless it takes none. A list without such cells keeps the row that is chosen in it. A dialog that is shown
    // tells its focused control of a Tab as well, before that control has the focus: that is no Tab of the user's.
    if (!hasFocus())
        return;
    const bool back = event->reason() == Qt::BacktabFocusReason;
    const bool tab = !m_keysKeepRow && (back || event->reason() == Qt::TabFocusReason);
    if (tab || !TakesValue(currentIndex())) {
        // Past the cells that the dialog does not let the cursor reach.
        for (QModelIndex cell = NextValueCell({}, !back); cell.isValid(); cell = NextValueCell(cell, !back)) {
            setCurrentIndex(cell);
            if (currentIndex() == cell)
                break;
        }
    }
}

// True means that the key has been used up and the focus stays. Past the last value cell, or
// before the first when going back, the base passes the focus on to the next control.
bool CSpreadSheet::focusNextPrevChild(bool next)
{
    if (!hasFocus() || IsEditing())
        return QTableView::focusNextPrevChild(next);
    if (!Commit())
        return true;
    if (m_keysKeepRow)
        return QWidget::focusNextPrevChild(next);
    // A move that the dialog refuses leaves the grid, so that Tab never gets stuck.
    if (const QModelIndex index = NextValueCell(currentIndex(), next); index.isValid()) {
        setCurrentIndex(index);
        if (currentIndex() == index)
            return true;
    }
    return QTableView::focusNextPrevChild(next);
}

void CSpreadSheet::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
}

// Cells are written by the thousand, so they are measured and shown once, afterwards.
void CSpreadSheet::Touch()
{
    // The flag stays set until Fit has run, so writing 5000 cells queues a single fit.
    if (std::exchange(m_needsFit, true))
        return;
    updateGeometry();
    // If a layout asks for sizeHint first, the fit is done there and this call finds nothing left
    // to do.
    QTimer::singleShot(0, this, [this] { Fit(); });
}

void CSpreadSheet::Fit()
{
    if (!std::exchange(m_needsFit, false))
        return;
    const int cols = GetMaxCols();
    const int rows = GetMaxRows();
    // Entry 0 is the column of row titles. Unlike the others it has no least width, so it stays 0
    // when there are no row titles.
    std::vector<int> widths(cols + 1);
    for (int col = 1; col <= cols; ++col)
        widths[col] = std::max(m_model->columns[col - 1].width, 28);
    std::vector<std::pair<QRect, QSize>> joined;

    for (int row = horizontalHeader()->isHidden() ? 1 : 0; row <= rows; ++row) {
        // With 1000 rows the loop goes from 60 to 940, and the rows between keep the height they
        // have. With 100 rows it skips none, as the maximum never lets the counter go back.
        if (row > kMeasuredRows)
            row = std::max(row, rows - kMeasuredRows);
        int height =
            std::max(verticalHeader()->defaultSectionSize(), row < int(m_rowHeights.size()) ? m_rowHeights[row] : 0);
        for (int col = 0; col <= cols; ++col) {
            const bool body = col > 0 && row > 0;
            QSize size = CellSize(font(), Get(col, row));
            if (body && m_model->columns[col - 1].kind == GridColumn::kList)
                size.rwidth() += kListArrowWidth;
            const QSize span = body ? QSize(columnSpan(row - 1, col - 1), rowSpan(row - 1, col - 1)) : QSize(1, 1);
            // Text over several columns waits until each column's own width is known.
            if (span.width() == 1)
                widths[col] = std::max(widths[col], size.width());
            else if (!size.isEmpty())
                joined.push_back({QRect(QPoint(col, row), span), size});
            // Hidden columns do not make a row taller. A cell 40 high that spans two rows asks 20
            // of its row.
            if (col == 0 || !isColumnHidden(col - 1))
                height = std::max(height, size.height() / span.height());
        }
        if (row == 0)
            Titles(horizontalHeader())->thickness = height;
        else
            setRowHeight(row - 1, height);
    }
    // What a joined text still lacks goes to its last column: 120 wide over columns of 40 and 50
    // lacks 30, so the second becomes 80.
    for (const auto& [cells, size] : joined) {
        const int last = std::min(cells.right(), cols);
        const int lacking = size.width() - std::reduce(widths.begin() + cells.left(), widths.begin() + last + 1);
        widths[last] += std::max(lacking, 0);
    }

    Titles(verticalHeader())->thickness = widths[0];
    verticalHeader()->setHidden(widths[0] == 0);
    for (int col = 1; col <= cols; ++col) {
        // Once it is on the screen a column does not shrink, or the list would jump at every refill.
        setColumnWidth(col - 1, isVisible() ? std::max(widths[col], columnWidth(col - 1)) : widths[col]);
    }
    m_corner->setText(Get(0, 0).text);
    // Lays out the headers and the corner with the new thicknesses; the next call tells the
    // surrounding layout.
    updateGeometries();
    updateGeometry();
    for (QWidget* part : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
        part->update();
}

void CSpreadSheet::updateGeometries()
{
    // The base goes first, as it sets the viewport margins from which the corner takes its size.
    QTableView::updateGeometries();
    m_corner->setGeometry(frameWidth(), frameWidth(), viewportMargins().left(), viewportMargins().top());
    m_corner->raise();
}

QSize CSpreadSheet::sizeHint() const
{
    // A layout may ask before the queued fit has run; without this it would get the old sizes.
    const_cast<CSpreadSheet*>(this)->Fit();
    const int bar = verticalScrollBar()->sizeHint().width();
    const int titles = horizontalHeader()->isHidden() ? 0 : Titles(horizontalHeader())->thickness;
    QSize size(Titles(verticalHeader())->thickness + horizontalHeader()->length(), titles + verticalHeader()->length());
    // With 5 visible rows of 20 and titles of 24 the height is 124, and the width leaves room for
    // the vertical scroll bar.
    if (m_visibleRows > 0)
        size = {size.width() + bar, titles + m_visibleRows * verticalHeader()->defaultSectionSize()};
    // A grid cut off at its width limit needs a horizontal scroll bar, so the height grows by
    // that.
    if (m_visibleWidth > 0 && size.width() > m_visibleWidth)
        size = {m_visibleWidth, size.height() + bar};
    return size + 2 * QSize(frameWidth(), frameWidth());
}

QSize CSpreadSheet::minimumSizeHint() const
{
    const QSize wanted = sizeHint();
    // Only a direction with a set limit may shrink, to half; the other keeps its full size.
    return {m_visibleWidth > 0 ? wanted.width() / 2 : wanted.width(),
            m_visibleRows > 0 ? wanted.height() / 2 : wanted.height()};
}
