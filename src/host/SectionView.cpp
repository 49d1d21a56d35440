/*
 * Shows the section of one case with zoom and scroll, and passes the mouse to the active tool or,
 * without one, to the manager. Reframe is where the frame changes: it recomputes the scale, moves
 * the marks along and empties the cached picture, which the next paint fills again. Marks and tool
 * are drawn over that picture, so a mouse move need not redraw the section. m_drag carries a press
 * through the moves to the release, which decides whether it was a click. SetCase has to come
 * before the first reframe or paint, as both read m_pCase.
 */
#include "host/SectionView.h"

#include "core/model/Case.h"
#include "stage/StageManage.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr double kLeastZoom = 0.25;
constexpr double kGreatestZoom = 200;
constexpr int kWheelNotch = 120;

auto Edges(const ViewInf& vif)
{
    return std::tuple(vif.m_dLeft, vif.m_dRight, vif.m_dBottom, vif.m_dTop);
}

// Reads scale and offset from two points, which is enough because the frame neither turns nor
// skews. If (0, 0) falls on (400, 300) and (1, 1) on (410, 290), the scales are 10 and -10 and the
// offset is (400, 300).
QTransform WorldToDevice(const ViewInf& vif)
{
    const QPointF origin = vif.LPtoDP({0, 0});
    const QPointF unit = vif.LPtoDP({1, 1}) - origin;
    return {unit.x(), 0, 0, unit.y(), origin.x(), origin.y()};
}

} // namespace

SectionView::SectionView(CStageManage& manager) : m_manager(manager)
{
    // Handlers that are given m_vif outside a paint find this device context in it; the paint
    // methods put their own into a copy.
    m_vif.m_pDC = &m_marksDC;
    m_marks.onChanged = [this] { update(); };
    // The picture covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends moves only while a button is down, and neither the coordinates
    // nor the tool would follow the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(320, 240);
}

void SectionView::SetCase(CCase* pCase)
{
    m_pCase = pCase;
    m_marks.Clear();
    ShowAll();
}

void SectionView::SetTool(ViewTool* tool)
{
    m_tool = tool;
    // A press begun under the old tool must not end as a click on the new one.
    m_drag = Drag::kNone;
    RestoreCursor();
    Refresh();
}

void SectionView::Refresh()
{
    m_marks.Clear();
    Reframe();
}

void SectionView::Redraw()
{
    // Unlike Refresh, this keeps the marks.
    Reframe();
}

void SectionView::ShowAll()
{
    Reframe([this] {
        m_vif.m_dZoom = 1;
        m_vif.m_Scroll = CDPoint(0, 0);
    });
}

void SectionView::ZoomAt(double factor, QPointF fixed)
{
    Reframe([&] {
        const CDPoint before = m_vif.DPtoLP(fixed);
        m_vif.m_dZoom = std::clamp(m_vif.m_dZoom * factor, kLeastZoom, kGreatestZoom);
        // The scale is brought up to date between the two conversions. If x = 50 lay under the
        // mouse and 45 does after zooming, the scroll grows by 5 and 50 is back under it.
        m_vif.CalcScale();
        m_vif.m_Scroll = m_vif.m_Scroll + before - m_vif.DPtoLP(fixed);
    });
}

void SectionView::Reframe(const std::function<void()>& change)
{
    const QTransform before = WorldToDevice(m_vif);
    const ViewInf& area = m_tool && m_tool->Area() ? *m_tool->Area() : m_pCase->m_Vif;
    // Another area, from the case or from the tool, starts at full view, since the old zoom and
    // scroll belonged to the old one.
    if (Edges(area) != Edges(m_vif)) {
        std::tie(m_vif.m_dLeft, m_vif.m_dRight, m_vif.m_dBottom, m_vif.m_dTop) = Edges(area);
        m_vif.m_dZoom = 1;
        m_vif.m_Scroll = CDPoint(0, 0);
    }
    // The frames of the movie have the size of the view.
    m_pCase->m_Vif.m_DeviceSize = m_vif.m_DeviceSize = size();
    m_vif.m_DeviceCenter = QRectF(rect()).center();
    // `change` may convert points, so it runs only once there is a valid scale.
    if (m_vif.CalcScale() && change) {
        change();
        // The middle of the view stays within the area, so that the section cannot be lost from sight.
        const CDPoint reach = CDPoint(m_vif.m_dRight - m_vif.m_dLeft, m_vif.m_dTop - m_vif.m_dBottom) / 2;
        // In an area 40 wide the horizontal scroll stays between -20 and 20.
        m_vif.m_Scroll =
            CDPoint(std::clamp(m_vif.m_Scroll.x, -reach.x, reach.x), std::clamp(m_vif.m_Scroll.y, -reach.y, reach.y));
        m_vif.CalcScale();
    }
    // Marks are kept in device coordinates: the old frame takes them back to the world, and the
    // new one puts them on the screen again.
    m_marks.Transform(before.inverted() * WorldToDevice(m_vif));
    m_section = {};
    update();
}

void SectionView::resizeEvent(QResizeEvent*)
{
    Reframe();
}

void SectionView::paintEvent(QPaintEvent*)
{
    // The pixel ratio changes when the window moves to another screen, and the picture would then
    // be blurred.
    if (m_section.isNull() || m_section.devicePixelRatio() != devicePixelRatioF())
        PaintSection();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_section);
    CDC dc(&painter);
    m_marks.Paint(painter);
    if (m_tool) {
        ViewInf vif = m_vif;
        vif.m_pDC = &dc;
        m_tool->Draw(vif);
    } else if (!m_pCase->GetGround() || !m_vif.HasArea()) {
        PaintGuidance(painter);
    }
}

void SectionView::PaintSection()
{
    m_section = QPixmap(size() * devicePixelRatioF());
    m_section.setDevicePixelRatio(devicePixelRatioF());
    m_section.fill(Qt::white);
    if (!m_vif.HasArea())
        return;
    QPainter painter(&m_section);
    CDC dc(&painter);
    ViewInf vif = m_vif;
    vif.m_pDC = &dc;
    m_pCase->DrawGrid(&vif);
    // With a draw hook, the case's own drawing is left out and the manager draws alone over the
    // grid.
    if (!m_manager.IsDrawHook())
        m_pCase->Draw(&vif, m_manager.GetStage());
    m_manager.Draw(&vif);
}

void SectionView::PaintGuidance(QPainter& painter) const
{
    const QString text = !m_vif.HasArea() ? "断面がまだありません。\n\n"
                                            "左の一覧を上から順に進めてください。\n"
                                            "はじめに[現場の設定]で座標軸の範囲を決め、[地形線の入力]へ進みます。\n\n"
                                            "保存した設計は[ファイル]－[開く]で開きます。"
                                          : "[地形線の入力]で、現況の地形を入力してください。\n\n"
                                            "マウスで描くことも、表計算ソフトの座標を貼り付けることもできます。";
    const QRect card = painter.boundingRect(rect(), Qt::AlignCenter, text).adjusted(-28, -22, 28, 22);
    painter.setPen(QColor(200, 208, 218));
    painter.setBrush(QColor(246, 249, 252));
    painter.drawRoundedRect(card, 8, 8);
    painter.setPen(QColor(60, 72, 88));
    painter.drawText(rect(), Qt::AlignCenter, text);
}

void SectionView::wheelEvent(QWheelEvent* event)
{
    // One notch of 120 zooms by kZoomStep, -120 by its inverse, and a finer step of 30 by its
    // fourth root.
    ZoomAt(std::pow(kZoomStep, double(event->angleDelta().y()) / kWheelNotch), event->position());
}

void SectionView::mousePressEvent(QMouseEvent* event)
{
    if (!m_vif.HasArea())
        return;
    m_dragFrom = event->position();
    if (event->button() == Qt::LeftButton) {
        m_drag = Drag::kPressed;
    } else if (event->button() == Qt::MiddleButton) {
        m_drag = Drag::kScrolling;
    } else if (event->button() == Qt::RightButton && m_tool && m_drag == Drag::kNone) {
        m_tool->OnRightClick(m_vif, m_vif.DPtoLP(m_dragFrom));
        update();
    }
}

void SectionView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_vif.HasArea())
        return;
    const QPointF at = event->position();
    // Until the mouse has gone this far the press can still be a click, so a slight tremble does
    // not start a drag.
    if (m_drag == Drag::kPressed && (at - m_dragFrom).manhattanLength() >= QApplication::startDragDistance()) {
        // The tool is asked about the place of the press, not the place reached since.
        if (m_tool && m_tool->Grab(m_vif, m_vif.DPtoLP(m_dragFrom)))
            m_drag = Drag::kMoving;
        else if (m_tool || m_manager.OnUseDragScroll())
            m_drag = Drag::kScrolling;
    }
    if (m_drag == Drag::kScrolling) {
        setCursor(Qt::ClosedHandCursor);
        Reframe([&] { m_vif.m_Scroll = m_vif.m_Scroll + m_vif.DPtoLP(m_dragFrom) - m_vif.DPtoLP(at); });
        // The next move is measured from here, or the way already scrolled would be added again.
        m_dragFrom = at;
        return;
    }

    CDPoint point = m_vif.DPtoLP(at);
    if (m_tool) {
        point = m_drag == Drag::kMoving ? m_tool->OnDrag(m_vif, point) : m_tool->OnMove(m_vif, point);
        update();
    } else {
        m_manager.OnMouseMove(&m_vif, &point);
    }
    if (onCursor)
        onCursor(point);
}

void SectionView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = std::exchange(m_drag, Drag::kNone) == Drag::kPressed && event->button() == Qt::LeftButton;
    RestoreCursor();
    if (!clicked)
        return;
    // The click counts where the button went down, as the mouse may have moved a little since.
    CDPoint point = m_vif.DPtoLP(m_dragFrom);
    if (m_tool) {
        m_tool->OnClick(m_vif, point);
        update();
    } else {
        // Press and release are sent together, because only now is it known that this was not a
        // drag.
        m_manager.OnLButtonDown(&m_vif, &point);
        m_manager.OnLButtonUp(&m_vif, &point);
    }
}

void SectionView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so a quick second press of another
    // button still has to be handled as one.
    if (event->button() != Qt::LeftButton)
        return mousePressEvent(event);
    CDPoint point = m_vif.DPtoLP(event->position());
    if (!m_tool && m_vif.HasArea())
        m_manager.OnLButtonDblClk(&m_vif, &point);
}

void SectionView::leaveEvent(QEvent*)
{
    if (m_tool) {
        m_tool->OnMove(m_vif, CDPoint());
        update();
    }
    if (onCursor)
        onCursor(CDPoint());
}

void SectionView::RestoreCursor()
{
    setCursor(m_tool ? Qt::CrossCursor : Qt::ArrowCursor);
}
