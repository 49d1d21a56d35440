/*
 * Keeps a coordinate table and a shape draft in step while the user types, pastes or uses the
 * buttons. A change first puts a copy of the draft on the undo history, then alters the draft, and
 * mostly ends in Show, which fills the table again from the draft. The case is written in OnOK
 * alone, once the draft has no problem left; until then cancelling has nothing to put back.
 */
#include "host/ShapeEditor.h"

#include "core/model/Case.h"
#include "core/numbers/Format.h"
#include "core/slope/Suberi.h"
#include "host/PastedRows.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>

namespace {

constexpr int kNoteWidth = 290;
constexpr std::size_t kUndoSteps = 100;

// The order has to match kColX, kColY and kColExtra. Strata, water and pocket have no third
// column.
std::vector<GridColumn> ColumnsOf(int kind)
{
    std::vector columns{EditColumn("Ｘ (m)", CShape::kCoordinate), EditColumn("Ｙ (m)", CShape::kCoordinate)};
    if (kind == SHAPE_GROUND)
        columns.push_back(EditColumn("旗上げ", CSpTikei::kHataage, 90));
    if (kind == SHAPE_SLIP)
        columns.push_back(CheckColumn("円弧始点"));
    return columns;
}

QString NoteOf(int kind)
{
    static const std::map<int, QString> notes{
        {SHAPE_GROUND, "現況の地表面を、断面の端から端まで入力します。座標軸の範囲は地形線に合わせて広がります。"},
        {SHAPE_STRATUM, "地層の境界を、上の線から順に入力します。地層が1つのときは入力しません。"},
        {SHAPE_WATER, "地下水位を入力します。地下水がないときは入力しません。"},
        {SHAPE_SLIP, "両端を地表面に置き、端から順に入力します。[円弧始点]の点から3点が円弧になります。"},
        {SHAPE_POCKET, "不安定土塊の周りを順にたどります。最後の点は最初の点と結ばれます。"}};
    return notes.at(kind);
}

} // namespace

ShapeEditor::ShapeEditor(CCase& target, int kind) : m_case(target), m_draft(target, kind), m_table(ColumnsOf(kind))
{
    auto* title = new CQ_Label(ShapeName(kind) + "の入力");
    title->setStyleSheet("font-size: 15px; font-weight: bold");
    std::vector<Item> items{title, Paragraph(NoteOf(kind), kNoteWidth)};
    if (kind == SHAPE_STRATUM)
        items.push_back(
            Row{m_comboLine, Button("線を追加", [this] { AddLine(); }), Button("線を削除", [this] { DeleteLine(); })});
    if (kind == SHAPE_SLIP)
        items.push_back(Row{"マウス入力：", m_radioStyle[0], m_radioStyle[1]});
    items.insert(items.end(),
                 {Item(m_table).Grow(),
                  Form{{Button("行を挿入", [this] { InsertRow(); }),
                        Button("行を削除", [this] { DeleteVertex(m_table.GetActiveRow() - 1); }),
                        Button("全て削除", [this] { ClearLine(); })},
                       {Button("貼り付け", [this] { Paste(true); }), Button("コピー", [this] { Copy(); }), m_btnUndo}},
                  Space(6), OkCancel()});
    SetBody(Column(items));

    // Value 0 draws plain edges; DrawsArcs asks for 1.
    m_radioStyle.SetValue(0);
    m_comboLine.onSelChange = [this] {
        m_draft.current = m_comboLine.GetValue();
        Show(0);
    };
    m_table.ShowRowNumbers();
    m_table.SetVisibleRows(8);
    m_table.horizontalHeader()->setStretchLastSection(kind == SHAPE_GROUND);
    m_table.onChange = [this](int col, int row) { OnCell(col, row); };
    m_table.onKeyDown = [this](const QKeyEvent& key) { return OnTableKey(key); };
    // Table rows count from 1 and vertices from 0, so row 1 marks vertex 0.
    m_table.onLeaveCell = [this](int, int, int, int row) {
        m_marked = row - 1;
        Announce();
        return true;
    };
    setFocusProxy(&m_table);
    Show(0);
    // A stretched column would otherwise widen the panel with every resize, and leave the view no room.
    m_table.SetVisibleWidth(kNoteWidth);
    // Measured last, because the hint depends on the table's contents and on the width just set.
    setFixedWidth(sizeHint().width());
    // In the table Enter moves on, as it does in a spreadsheet.
    for (const auto* keys : {"Ctrl+Return", "Ctrl+Enter"})
        new QShortcut(
            QKeySequence(keys), this, [this] { Accept(); }, Qt::WidgetWithChildrenShortcut);
}

// Call it before the change: the copy is the state that Undo goes back to. IsEdited also rests on
// it, so a change made without it could be cancelled without a question.
void ShapeEditor::Remember()
{
    // Each step keeps a whole copy; on a long line the oldest go, so that the editor keeps to a few megabytes.
    if (m_history.size() >= kUndoSteps)
        m_history.erase(m_history.begin());
    // The copy includes `current` and `area`, so an undo also brings back the chosen line and the
    // fitted area.
    m_history.push_back(m_draft);
}

// The count is the size the line would have, not the number of points added. Ask before Remember,
// so that a refusal leaves no undo step.
bool ShapeEditor::HasRoomFor(std::size_t count) const
{
    const QString problem = TooManyPoints(count);
    if (!problem.isEmpty())
        AfxMessageBox(problem + "\n点を加えるには、ほかの点を削除してください。");
    return problem.isEmpty();
}

void ShapeEditor::Undo()
{
    if (m_history.empty() || !m_table.Commit())
        return;
    // The state being left is not kept, so an undo cannot itself be undone.
    m_draft = m_history.back();
    m_history.pop_back();
    Show(m_marked);
}

void ShapeEditor::Show(int row)
{
    const int count = int(m_draft.Line().size());
    m_table.SetMaxRows(count + 1); // the last row takes a new vertex
    m_table.ClearCells();
    for (int i = 1; const auto& [point, label] : m_draft.Line()) {
        m_table.At(kColX, i).text = AdjPtNum(point.x, 3);
        m_table.At(kColY, i).text = AdjPtNum(point.y, 3);
        m_table.At(kColExtra, i++).text = m_draft.kind == SHAPE_SLIP ? QString::number(point.flag) : label;
    }
    // The value `count` is allowed: it stands for the blank last row and marks no vertex. The
    // clamp also serves Undo, whose restored line may be shorter than the marked row.
    m_marked = std::clamp(row, 0, count);
    m_table.SetActiveCell(std::max(m_table.GetActiveCol(), 1), m_marked + 1);

    QStringList names;
    while (names.size() < qsizetype(m_draft.lines.size()))
        names << QString("地層線%1").arg(names.size() + 1);
    m_comboLine.SetItems(names);
    m_comboLine.SetValue(m_draft.current);
    Announce();
}

void ShapeEditor::Announce()
{
    m_btnUndo.setEnabled(IsEdited());
    // The constructor gets here through Show before an owner can have set the handler.
    if (onChanged)
        onChanged();
}

void ShapeEditor::OnCell(int col, int row)
{
    DraftLine& line = m_draft.Line();
    // Typing in the blank last row adds a vertex: with 4 vertices, row 5 asks for 5. On refusal
    // Show puts the draft's values back in the table.
    if (!HasRoomFor(std::max<std::size_t>(line.size(), row)))
        return Show(m_marked);
    Remember();
    line.resize(std::max<std::size_t>(line.size(), row));
    auto& [point, label] = line[row - 1];
    const QString text = m_table.Get(col, row).text;
    // An emptied cell makes the coordinate missing, not 0, so the vertex is left out of the line
    // until it is filled again.
    if (col != kColExtra)
        (col == kColX ? point.x : point.y) = text.isEmpty() ? NO_VALUE : text.toDouble();
    else if (m_draft.kind == SHAPE_SLIP)
        point.flag = text.toInt();
    else
        label = text;
    if (m_draft.kind == SHAPE_GROUND)
        m_draft.FitAreaToGround(m_case);
    // The table already holds the typed text, so only its row count is adjusted. Show would clear
    // the cells and set the cursor.
    m_table.SetMaxRows(int(line.size()) + 1);
    Announce();
}

bool ShapeEditor::OnTableKey(const QKeyEvent& key)
{
    // From the keyboard a paste overwrites from the cursor on; the button replaces the whole line.
    if (key.matches(QKeySequence::Paste))
        Paste(false);
    else if (key.matches(QKeySequence::Copy))
        Copy();
    else
        return false;
    return true;
}

void ShapeEditor::InsertRow()
{
    const int index = m_table.GetActiveRow() - 1;
    // On the blank last row there is nothing to insert before.
    if (index >= int(m_draft.Line().size()) || !HasRoomFor(m_draft.Line().size() + 1))
        return;
    Remember();
    m_draft.Line().emplace(m_draft.Line().begin() + index);
    Show(index);
}

void ShapeEditor::DeleteVertex(int index)
{
    DraftLine& line = m_draft.Line();
    // Turns away the -1 of a right click that met no vertex, as well as the blank last row, before
    // an undo step is made.
    if (index < 0 || index >= int(line.size()))
        return;
    Remember();
    line.erase(line.begin() + index);
    // An arc that has lost its middle or its end is one no more.
    for (int i = std::max(index - 2, 0); i < index; ++i)
        line[i].point.flag = 0;
    Show(index);
}

// Empties the chosen line but leaves it in `lines`, which must not become empty.
void ShapeEditor::ClearLine()
{
    Remember();
    m_draft.Line().clear();
    Show(0);
}

void ShapeEditor::Paste(bool whole)
{
    const PastedRows rows = ParsePastedRows(QApplication::clipboard()->text());
    if (!rows.problem.isEmpty()) {
        AfxMessageBox(rows.problem);
        return;
    }
    DraftLine& line = m_draft.Line();
    const std::size_t first = whole ? 0 : m_table.GetActiveRow() - 1;
    // With 10 vertices, the cursor on row 4 and 3 pasted rows, `first` is 3 and the size stays 10;
    // vertices 3 to 5 are overwritten. A whole paste makes the size 3.
    if (!HasRoomFor(std::max(whole ? 0 : line.size(), first + rows.points.size())))
        return;
    Remember();
    line.resize(std::max(whole ? 0 : line.size(), first + rows.points.size()));
    for (std::size_t i = 0; i < rows.points.size(); ++i) {
        line[first + i] = {rows.points[i], rows.labels[i]};
        // In a slip surface a third column of exactly "1" begins an arc, which is also how Copy
        // writes it out.
        line[first + i].point.flag = m_draft.kind == SHAPE_SLIP && rows.labels[i] == "1";
    }
    // Comes before Show, which announces the change, so that listeners find the new area.
    if (m_draft.kind == SHAPE_GROUND)
        m_draft.FitAreaToGround(m_case);
    Show(int(first));
}

void ShapeEditor::Copy() const
{
    QString text;
    // Stops before the last row, the blank one for a new vertex.
    for (int row = 1; row < m_table.GetMaxRows(); ++row) {
        for (int col = 1; col <= m_table.GetMaxCols(); ++col)
            text += m_table.Get(col, row).text + (col < m_table.GetMaxCols() ? '\t' : '\n');
    }
    QApplication::clipboard()->setText(text);
}

void ShapeEditor::AddLine()
{
    Remember();
    m_draft.lines.emplace(m_draft.lines.begin() + ++m_draft.current);
    Show(0);
}

void ShapeEditor::DeleteLine()
{
    if (m_draft.lines.size() == 1)
        return ClearLine();
    Remember();
    m_draft.lines.erase(m_draft.lines.begin() + m_draft.current);
    // The line before the deleted one is chosen next, or the new first line when the first was
    // deleted.
    m_draft.current = std::max(m_draft.current - 1, 0);
    Show(0);
}

void ShapeEditor::OfferToSnapSlipEnds()
{
    CSpSuberi surface(PointsOf(m_draft.Line()));
    surface.SnapEndsTo(m_case.GetShapePoints(SHAPE_GROUND));
    // Tried on a copy, so that the draft stays as entered if the user declines or the snapping
    // does not help.
    ShapeDraft snapped = m_draft;
    for (int i = 0; DraftVertex & vertex : snapped.Line()) {
        // The surface holds only the set points, so `i` advances on those alone and blank rows
        // keep their place. This relies on the surface keeping the order and number of the points.
        if (vertex.point.IsSet())
            vertex.point = surface.GetAt(i++);
    }
    // The offer is made only if moving the ends would remove every problem.
    if (snapped.Problem(m_case).isEmpty() &&
        AfxMessageBox("すべり面の端点が地表面から離れています。\n端点の高さを地表面に合わせますか？",
                      MB_YESNO | MB_ICONQUESTION) == IDYES)
        m_draft = snapped;
}

void ShapeEditor::OnOK()
{
    if (m_draft.kind == SHAPE_SLIP && !m_draft.Problem(m_case).isEmpty())
        OfferToSnapSlipEnds();
    // Asked again, since the offer may have been declined or not made.
    if (const QString problem = m_draft.Problem(m_case); !problem.isEmpty()) {
        AfxMessageBox(problem);
        return;
    }
    // A point may have been clicked beside the area.
    if (m_draft.kind == SHAPE_GROUND && IsEdited())
        m_draft.FitAreaToGround(m_case);
    // Has to be read before Store, which may end the recognition; the message below needs both
    // states.
    const bool wasRecognised = m_case.IsTisoNinsiki();
    m_draft.Store(m_case);
    // A slip surface that the user has just entered is the one shown and printed; an entry given up leaves the search.
    if (m_draft.kind == SHAPE_SLIP)
        m_case.SetRepeatCase(false);
    if (wasRecognised && !m_case.IsTisoNinsiki())
        AfxMessageBox("この線では地層を分けられないため、地層の認識を解除しました。\n"
                      "入力した土質定数は残してあります。線を確かめてから[地層認識]を行うと元に戻ります。",
                      MB_OK | MB_ICONINFORMATION);
    // Called without a test, unlike onChanged, so the owner has to set it. Nothing of the editor
    // is used after it.
    onEnd();
}

void ShapeEditor::OnCancel()
{
    // After every step has been undone the history is empty, and the panel closes without asking.
    if (!IsEdited() || AfxMessageBox("入力した内容を破棄しますか？", MB_YESNO | MB_ICONQUESTION) == IDYES)
        onEnd();
}
