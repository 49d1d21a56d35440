/*
 * Stores, paints and edits the cells behind CSpreadSheet. GridModel keeps titles and body in one
 * array, or asks a source for the body; GridDelegate and GridHeader fetch a cell with Get and draw
 * its text through PaintText. An edit runs from createEditor and setEditorData to eventFilter,
 * which on Enter or Tab emits commitData; that leads to setModelData and on to the grid's Store,
 * not straight to the model. Qt's indices count the body from 0, so they gain 1 on their way to
 * Get or Store.
 */
#include "platform/widgets/GridParts.h"

#include "platform/graphics/Script.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Picture.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kPadding = 5;
const QColor kTitleColour(228, 232, 238);
const QColor kActiveColour(0, 90, 200);

// Has to branch on the style just as PaintText does, or centred and right-aligned lines would land
// in the wrong place.
double LineWidth(const QFont& font, const GridCell& cell, const QString& line)
{
    return cell.style == GridCell::kPlain ? QFontMetricsF(font).horizontalAdvance(line) : ScriptWidth(font, line);
}

int LineHeight(const QFont& font)
{
    return QFontMetrics(font).height() + 2;
}

// Leaves the painter with a narrower clip and another pen, so callers wrap it in save and restore.
void PaintText(QPainter& painter, const QRect& rect, const GridCell& cell, GridCell::Align align, bool enabled)
{
    const QFont font = painter.font();
    const QStringList lines = cell.text.split('\n');
    // The baseline of the first line. One line of height 20 in a rect of 27 starts (27 - 20) / 2 =
    // 3 down; a text that is too tall gets a negative offset and is clipped at both ends.
    double y = rect.top() + (rect.height() - lines.size() * LineHeight(font)) / 2 + QFontMetrics(font).ascent() + 1;
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(ToQColor(enabled ? cell.fore : kGrey));
    for (const QString& line : lines) {
        // The room left between the paddings: a rect of 100 and a line of 40 leave 50, which
        // shifts the text by 50 for kRight and by 25 for kCentre.
        const double spare = rect.width() - 2 * kPadding - LineWidth(font, cell, line);
        const double x = rect.left() + kPadding +
                         (align == GridCell::kRight    ? spare
                          : align == GridCell::kCentre ? spare / 2
                                                       : 0);
        if (cell.style == GridCell::kPlain)
            painter.drawText(QPointF(x, y), line);
        else
            DrawScripts(painter, {x, y}, line);
        y += LineHeight(font);
    }
}

} // namespace

// {0, 0} asks for no room at all. Cutting the width to whole pixels loses up to one, which the
// extra 2 make good: 40.6 gives 40 + 10 + 2 = 52.
QSize CellSize(const QFont& font, const GridCell& cell)
{
    if (cell.text.isEmpty() || cell.style == GridCell::kPicture)
        return {0, 0};
    const QStringList lines = cell.text.split('\n');
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, LineWidth(font, cell, line));
    return {int(width) + 2 * kPadding + 2, int(lines.size()) * LineHeight(font) + 7};
}

GridModel::GridModel(std::vector<GridColumn> initial, QObject* parent)
    : QAbstractTableModel(parent), columns(std::move(initial))
{
    // Row 0 has its slots even while the grid has no rows.
    for (int col = 1; col <= columnCount(); ++col)
        At(col, 0).text = columns[col - 1].title;
}

void GridModel::Resize(int rows)
{
    // Growing stores nothing: the new rows read as empty until At makes room for them.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        // Drops the cells of the removed rows, so that rows added later start empty. With 3
        // columns and 2 rows left, Slot(0, 3) = 12 slots stay; min keeps a shorter array from
        // being enlarged.
        m_cells.resize(std::min(m_cells.size(), Slot(0, rows + 1)));
        endRemoveRows();
    }
}

void GridModel::Clear()
{
    // Starts behind the column titles and passes over the row titles: with 3 columns these are
    // slots 4, 8, 12 and so on.
    for (std::size_t slot = Slot(0, 1); slot < m_cells.size(); ++slot) {
        if (slot % (columns.size() + 1) != 0)
            m_cells[slot] = {};
    }
}

// The reference may go stale once the row count changes. Writing through it emits no dataChanged.
GridCell& GridModel::At(int col, int row)
{
    // One spare cell serves all positions outside and is emptied here, so nothing written to it
    // lasts.
    if (!Holds(col, row))
        return m_outside = {};
    // All rows at once, so that a reference stays good while other cells are written.
    if (Slot(col, row) >= m_cells.size())
        m_cells.resize(Slot(0, m_rows + 1));
    return m_cells[Slot(col, row)];
}

GridCell GridModel::Get(int col, int row) const
{
    if (!Holds(col, row))
        return {};
    // Titles are stored here even when a source supplies the body.
    if (source && col > 0 && row > 0)
        return source(col, row);
    GridCell cell = Slot(col, row) < m_cells.size() ? m_cells[Slot(col, row)] : GridCell();
    if (col == 0 || row == 0)
        cell.style = GridCell::kTitle;
    if (col == 0 && row > 0 && rowNumbers && cell.text.isEmpty())
        cell.text = QString::number(row);
    return cell;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::DisplayRole ? Get(index.column() + 1, index.row() + 1).text : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    // A check box is not editable in Qt's sense, so no editor opens over it. Testing the kind
    // first also spares kShow and kCheck columns a call to the source.
    const GridColumn::Kind kind = columns[index.column()].kind;
    const bool edited =
        (kind == GridColumn::kEdit || kind == GridColumn::kList) && !Get(index.column() + 1, index.row() + 1).locked;
    return Qt::ItemIsEnabled | (edited ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

// The view moves its current cell through this call; returning without the base call leaves the
// active cell where it was.
void GridCursor::setCurrentIndex(const QModelIndex& index, SelectionFlags command)
{
    if (m_grid->MayLeaveFor(index))
        QItemSelectionModel::setCurrentIndex(index, command);
}

// Paints from back to front: fill, row tint, content, active frame.
void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridCell cell = m_grid->Get(index.column() + 1, index.row() + 1);
    const GridColumn& column = m_grid->m_model->columns[index.column()];
    const bool title = cell.style == GridCell::kTitle;
    const bool enabled = m_grid->isEnabled();
    const QRect rect = option.rect;

    painter->save();
    painter->setFont(option.font);
    if (cell.back || title)
        painter->fillRect(rect, cell.back ? ToQColor(*cell.back) : kTitleColour);
    // Translucent, so that the cell's own colour still shows through.
    if (m_grid->IsRowMode() && index.row() + 1 == m_grid->GetActiveRow())
        painter->fillRect(rect, QColor(0, 110, 230, 45));

    if (cell.style == GridCell::kPicture) {
        painter->setOpacity(cell.fore == kBlack ? 1.0 : 0.3);
        PaintSvg(*painter, cell.text, rect.adjusted(2, 2, -2, -2));
    } else if (column.kind == GridColumn::kCheck && !title) {
        QStyleOptionButton box;
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, rect);
        box.palette = option.palette;
        // An empty text, or one that is no integer, counts as off because toInt gives 0.
        box.state = (enabled ? QStyle::State_Enabled : QStyle::State_None) |
                    (cell.text.toInt() ? QStyle::State_On : QStyle::State_Off);
        m_grid->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    } else {
        PaintText(*painter, rect, cell,
                  cell.align != GridCell::kAsColumn ? cell.align
                  : title                           ? GridCell::kCentre
                                                    : column.align,
                  enabled);
        if (column.kind == GridColumn::kList && !cell.locked && !title)
            painter->drawText(rect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, "▽");
    }

    if (enabled && !title && index == m_grid->currentIndex() && m_grid->focusPolicy() != Qt::NoFocus) {
        // The rect is inset by 1 so that the 2-pixel pen stays inside the cell.
        painter->setPen(QPen(kActiveColour, m_grid->hasFocus() ? 2 : 1));
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const GridColumn& column = m_grid->m_model->columns[index.column()];
    if (column.kind == GridColumn::kEdit)
        return new CQ_Edit(column.spec, parent);
    auto* list = new CComboBox(column.items);
    list->setParent(parent);
    // Choosing an item ends the edit at once, with no Enter needed.
    list->onSelChange = [grid = m_grid] { grid->Commit(); };
    // Waits for the event loop, as the view has yet to place and fill the list when this returns.
    // With the list as context, the call lapses if the list is destroyed first.
    QTimer::singleShot(0, list, &QComboBox::showPopup);
    return list;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = dynamic_cast<CQ_Edit*>(editor))
        edit->SetText(index.data().toString());
    else
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // An entry that Commit refuses is not stored, and the cell keeps its old text.
    auto* edit = dynamic_cast<CQ_Edit*>(editor);
    if (!edit || edit->Commit())
        m_grid->Store(index.column() + 1, index.row() + 1,
                      edit ? edit->GetText() : static_cast<QComboBox*>(editor)->currentText());
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool GridDelegate::eventFilter(QObject* editor, QEvent* event)
{
    const auto* press = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const int key = press ? press->key() : 0;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool tab = (key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
                     !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift. For Enter this is false, so
    // Enter moves forward.
    const bool back = key == Qt::Key_Backtab || (tab && press->modifiers() & Qt::ShiftModifier);
    // An entry outside the limits keeps its editor open.
    auto* edit = dynamic_cast<CQ_Edit*>(editor);
    // The base filter would commit and close the editor on losing the focus, so it is bypassed
    // here.
    if (edit && !edit->CheckValue() && event->type() == QEvent::FocusOut)
        return false;
    if (!enter && !tab)
        return QStyledItemDelegate::eventFilter(editor, event);
    if (edit && !edit->Commit())
        return true;
    // The entry is taken, and the keys go on as they do over cells that are not being edited.
    emit commitData(static_cast<QWidget*>(editor));
    // Comes after commitData, which still needs the editor. NoHint keeps the view from moving to
    // another cell by itself; the move is made below.
    emit closeEditor(static_cast<QWidget*>(editor), NoHint);
    if (tab || CDialog::EnterMovesOn(m_grid))
        m_grid->focusNextPrevChild(!back);
    return true;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    const GridCell cell = orientation() == Qt::Horizontal ? m_grid->Get(section + 1, 0) : m_grid->Get(0, section + 1);
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Mid));
    // One pixel short at the right and bottom, where the darker fill stays visible as a dividing
    // line.
    painter->fillRect(rect.adjusted(0, 0, -1, -1), cell.back ? ToQColor(*cell.back) : kTitleColour);
    painter->setFont(m_grid->font());
    PaintText(*painter, rect, cell, GridCell::kCentre, isEnabled());
    painter->restore();
}
