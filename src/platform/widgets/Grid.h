// The table of the dialogs. Columns and rows count from 1; row 0 holds the column titles and column 0 the row titles.
// It sizes itself to its content.
#pragma once

#include "platform/widgets/Edit.h"
#include "platform/widgets/GridCell.h"

#include <QTableView>
#include <functional>
#include <vector>

class GridModel;
class QLabel;

class CSpreadSheet : public QTableView, public Editable
{
public:
    explicit CSpreadSheet(std::vector<GridColumn> columns, int rows = 0);
    // A grid whose rows have titles.
    CSpreadSheet(std::vector<GridColumn> columns, const QStringList& rowTitles);
    ~CSpreadSheet() override;

    // The events tell what the user does; no setter raises one.
    std::function<void(int col, int row)> onClick; // row 0 for a column title; Space clicks a check box
    std::function<void(int col, int row)> onDblClick;
    std::function<void(int col, int row)> onChange;                            // a cell was edited, toggled or chosen
    std::function<bool(int col, int row, int newCol, int newRow)> onLeaveCell; // false refuses the move
    std::function<void()> onMouseDown;
    std::function<bool(const QKeyEvent& key)> onKeyDown; // not while a cell is edited; true consumes the key

    int GetMaxCols() const;
    int GetMaxRows() const;
    void SetMaxRows(int rows);
    // Empties the cells and keeps the titles.
    void ClearCells();
    // For long lists: the grid stores nothing and asks for the cells that are on the screen.
    void SetSource(int rows, std::function<GridCell(int col, int row)> source);

    // A cell to change. One outside the grid is ignored, and reads as empty.
    GridCell& At(int col, int row);
    GridCell Get(int col, int row) const;
    GridColumn& GetColumn(int col);

    void ShowRowNumbers();
    // For a table whose titles are cells of the style kTitle, joined as needed.
    void HideTitles();
    void Join(int col, int row, int cols, int rows);
    void SetColHidden(int col, bool hidden);
    void SetRowHidden(int row, bool hidden);
    void SetRowHeight(int row, int pixels);
    // The rows that it asks room for, and the widest it asks to be; it scrolls beyond them. At first: all.
    void SetVisibleRows(int rows);
    void SetVisibleWidth(int pixels);
    // Marks the whole active row, in a list from which a row is picked.
    void SetRowMode(bool on);
    bool IsRowMode() const { return m_rowMode; }
    // For a grid whose active row chooses what the fields beside it edit: Tab and Enter go on to those fields, and
    // come back to the active cell, instead of walking the cells, so that no key moves to another record.
    void SetKeysKeepRow(bool on) { m_keysKeepRow = on; }

    // 0 when there is none.
    int GetActiveCol() const { return currentIndex().column() + 1; }
    int GetActiveRow() const { return currentIndex().row() + 1; }
    void SetActiveCell(int col, int row);

    bool IsEditing() const { return state() == EditingState; }
    bool Commit() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab walk the cells that take a value, and leave the grid after the last or before the first.
    bool focusNextPrevChild(bool next) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    friend class GridCursor;
    friend class GridDelegate;

    bool MayLeaveFor(const QModelIndex& index);
    // A cell that the user can change: not a title, not locked, not hidden nor joined to the one before.
    bool TakesValue(const QModelIndex& index) const;
    // The next (or previous) such cell in reading order; from an invalid index, the first (or last).
    QModelIndex NextValueCell(const QModelIndex& from, bool forward) const;
    void Click(int col, int row);
    void Store(int col, int row, const QString& text);
    void Touch();
    void Fit();

    GridModel* m_model;
    QLabel* m_corner;
    std::vector<int> m_rowHeights;
    std::vector<QRect> m_joins; // of cells, as Join got them
    int m_visibleRows = 0;
    int m_visibleWidth = 0;
    bool m_rowMode = false;
    bool m_keysKeepRow = false;
    bool m_quiet = false;
    bool m_needsFit = false;
};

using CSpreadSheet60 = CSpreadSheet;
