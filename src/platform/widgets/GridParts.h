// The inner parts of CSpreadSheet: its model, its cursor, and what paints and edits its cells and titles.
#pragma once

#include "platform/widgets/Grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>

// The room that a cell's text needs.
QSize CellSize(const QFont& font, const GridCell& cell);

// Column 0 and row 0 are cells here but do not exist for Qt: with m_rows = 4, Qt sees rows 0 to 3
// while Get and At accept 0 to 4.
class GridModel : public QAbstractTableModel
{
public:
    GridModel(std::vector<GridColumn> columns, QObject* parent);

    std::vector<GridColumn> columns;
    // When set, Get calls it afresh for each body cell it is asked for, and body cells written
    // through At stay unseen.
    std::function<GridCell(int col, int row)> source;
    bool rowNumbers = false;

    void Resize(int rows);
    void Clear();
    GridCell& At(int col, int row);
    GridCell Get(int col, int row) const;

    int rowCount(const QModelIndex& = {}) const override { return m_rows; }
    int columnCount(const QModelIndex& = {}) const override { return int(columns.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool Holds(int col, int row) const { return col >= 0 && col <= columnCount() && row >= 0 && row <= m_rows; }
    // A row takes one slot more than there are columns, for its title: with 3 columns, column 2 of
    // row 1 is 1 * 4 + 2 = 6.
    std::size_t Slot(int col, int row) const { return std::size_t(row) * (columns.size() + 1) + col; }

    int m_rows = 0;
    std::vector<GridCell> m_cells; // row by row, as far as written
    GridCell m_outside;
};

// Asks the grid before the active cell moves.
class GridCursor : public QItemSelectionModel
{
public:
    // The grid must have its model by now: Qt rejects a selection model that was built on a
    // different one.
    explicit GridCursor(CSpreadSheet* grid) : QItemSelectionModel(grid->model(), grid), m_grid(grid) {}
    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;

private:
    CSpreadSheet* m_grid;
};

// Reads and stores through the grid rather than the QAbstractItemModel it is handed, since
// GridModel has no setData.
class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(CSpreadSheet* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override;

protected:
    // Sees the editor's events before the editor does; true means that the editor never gets them.
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    CSpreadSheet* m_grid;
};

class GridHeader : public QHeaderView
{
public:
    GridHeader(Qt::Orientation orientation, CSpreadSheet* grid) : QHeaderView(orientation, grid), m_grid(grid) {}

    // Height of a horizontal header or width of a vertical one; sizeHint gives it for both, and
    // the header uses the one across its direction.
    int thickness = 0;

    QSize sizeHint() const override { return {thickness, thickness}; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    CSpreadSheet* m_grid;
};
