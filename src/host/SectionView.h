// The view of the active case's section. It zooms and scrolls, and hands the mouse to a tool or to the current stage.
#pragma once

#include "host/ViewTool.h"

#include <QPixmap>
#include <QWidget>

class CCase;
class CStageManage;

class SectionView : public QWidget
{
public:
    static constexpr double kZoomStep = 1.25;

    explicit SectionView(CStageManage& manager);

    // Told where the cursor is; the point is not set outside the view.
    std::function<void(CDPoint)> onCursor;

    void SetCase(CCase* pCase);
    // None gives the mouse back to the stage.
    void SetTool(ViewTool* tool);
    ViewTool* GetTool() const { return m_tool; }
    ViewInf* GetViewInf() { return &m_vif; }

    // Draws the section anew, without the marks that were drawn over it.
    void Refresh();
    // Draws it anew under those marks.
    void Redraw();
    void Zoom(double factor) { ZoomAt(factor, m_vif.m_DeviceCenter); }
    void ShowAll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What the held button is doing. A press becomes a click when it is released before it has become a drag.
    enum class Drag { kNone, kPressed, kScrolling, kMoving };

    void ZoomAt(double factor, QPointF fixed);
    // Applies a change of zoom, scroll, size or area, and takes the marks along.
    void Reframe(const std::function<void()>& change = {});
    void PaintSection();
    void PaintGuidance(QPainter& painter) const;
    void RestoreCursor();

    CStageManage& m_manager;
    CCase* m_pCase = nullptr;
    ViewTool* m_tool = nullptr;

    XorMarks m_marks;
    CDC m_marksDC{nullptr, CDC::kScreenDpi, &m_marks}; // the frame's context between two paints
    ViewInf m_vif;
    QPixmap m_section; // kept, so that following the cursor costs nothing; null when it is out of date

    Drag m_drag = Drag::kNone;
    QPointF m_dragFrom;
};
