// The panel beside the view in which a shape is entered: a coordinate table, and the mouse in the view, both on one
// draft. ShapeEditorMouse.cpp has the view's side.
#pragma once

#include "host/ShapeDraft.h"
#include "host/ViewTool.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class ShapeEditor : public CPage, public ViewTool
{
public:
    ShapeEditor(CCase& target, int kind);

    Handler onChanged; // the draft, and perhaps its area
    Handler onEnd;     // the draft has been stored or given up

    QString Hint() const override;
    const ViewInf* Area() const override { return &m_draft.area; }
    void Draw(const ViewInf& vif) const override;
    void OnClick(const ViewInf& vif, CDPoint point) override;
    void OnRightClick(const ViewInf& vif, CDPoint point) override;
    CDPoint OnMove(const ViewInf& vif, CDPoint point) override;
    bool Grab(const ViewInf& vif, CDPoint point) override;
    CDPoint OnDrag(const ViewInf& vif, CDPoint point) override;
    void Accept() override { m_btnOK.click(); }
    void Cancel() override { OnCancel(); }

    // Whether cancelling would lose something.
    bool IsEdited() const { return !m_history.empty(); }
    void Undo();

private:
    enum { kColX = 1, kColY, kColExtra }; // the third holds the labels of the ground, or the arcs of a slip surface

    void OnOK() override;
    void OnCancel() override;

    // Every change of the draft is made between these two. Show puts the cursor on a row, counted from 0.
    void Remember();
    void Show(int row);
    // Says why not when the line cannot have that many vertices.
    bool HasRoomFor(std::size_t count) const;
    void Announce();

    void OnCell(int col, int row);
    bool OnTableKey(const QKeyEvent& key);
    void InsertRow();
    void DeleteVertex(int index);
    void ClearLine();
    // Replaces the line, or overwrites it from the table's cursor on.
    void Paste(bool whole);
    void Copy() const;
    void AddLine();
    void DeleteLine();
    void OfferToSnapSlipEnds();

    // The point that the mouse means: rounded as the zoom allows, and drawn to the ground and the area's sides.
    CDPoint Snap(const ViewInf& vif, CDPoint point) const;
    bool DrawsArcs() const { return m_draft.kind == SHAPE_SLIP && m_radioStyle.GetValue() == 1; }

    CCase& m_case;
    ShapeDraft m_draft;
    std::vector<ShapeDraft> m_history;
    CDPoint m_cursor;
    int m_grabbed = -1;
    int m_marked = -1; // the vertex of the table's row

    CSpreadSheet m_table;
    CComboBox m_comboLine;
    CRadioGroup m_radioStyle{"折れ線", "3点円弧"};
    CButton m_btnUndo{"元に戻す", [this] { Undo(); }};
};
