/*
 * Shows an SVG or a drawn picture in a widget of fixed size. Both kinds end up as one stored
 * drawer, which paintEvent calls with the rectangle inside the frame. The setters change the
 * stored state and ask for a repaint, so nothing is drawn outside paintEvent.
 */
#include "platform/widgets/Picture.h"

#include "platform/graphics/DC.h"
#include "platform/widgets/Edit.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kFrame = 3;

QString PathOf(const QString& name)
{
    return ":/pictures/" + name + ".svg";
}

QSize SizeOf(const QString& name)
{
    // The frame is added on both sides, so a picture of 100 by 50 gives a widget of 106 by 56 and
    // is drawn unscaled.
    return QSvgRenderer(PathOf(name)).defaultSize() + QSize(2 * kFrame, 2 * kFrame);
}

} // namespace

void PaintSvg(QPainter& painter, const QString& name, const QRectF& rect)
{
    QSvgRenderer svg(PathOf(name));
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    painter.save();
    painter.translate(rect.topLeft());
    svg.render(&painter, QRectF({}, rect.size()));
    painter.restore();
}

CPicture::CPicture(const QString& name, QSize size) : CPicture(size.isValid() ? size : SizeOf(name))
{
    SetPicture(name);
}

CPicture::CPicture(QSize size, Drawer drawer) : m_drawer(std::move(drawer))
{
    setFixedSize(size);
}

void CPicture::SetPicture(const QString& name)
{
    // FitToPicture reads the picture's name back from here, so another object name would change
    // what it measures.
    setObjectName(name);
    SetDrawer([name](CDC& dc, const CRect& rect) { PaintSvg(*dc.GetPainter(), name, rect.Normalized()); });
}

void CPicture::FitToPicture()
{
    setFixedSize(SizeOf(objectName()));
}

void CPicture::SetDrawer(Drawer drawer)
{
    m_drawer = std::move(drawer);
    update();
}

void CPicture::SetChosen(bool chosen)
{
    m_state = chosen ? State::kChosen : State::kNotChosen;
    update();
}

void CPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool framed = m_state == State::kChosen && isEnabled();
    painter.fillRect(rect(), framed ? QColor(0, 90, 200) : palette().color(QPalette::Mid));
    const int border = framed ? kFrame : 1;
    const QRect inside = rect().adjusted(border, border, -border, -border);
    painter.setClipRect(inside);
    painter.fillRect(inside, Qt::white);
    if (m_drawer) {
        CDC dc(&painter);
        // Inset by kFrame even when the border is 1 wide, so the picture stays in place when the
        // choice changes.
        m_drawer(dc, CRect::From(rect().adjusted(kFrame, kFrame, -kFrame, -kFrame)));
    }
    // Disabled goes before not chosen: such a picture gets the pale veil alone.
    if (!isEnabled())
        painter.fillRect(inside, QColor(240, 240, 240, 170));
    else if (m_state == State::kNotChosen)
        painter.fillRect(inside, QColor(0, 0, 0, 85)); // leaves two thirds of each colour
}

void CPicture::mousePressEvent(QMouseEvent*)
{
    // The click is dropped when CommitEdits returns false. Without a handler no edits are
    // committed.
    if (onClick && CommitEdits(this))
        onClick();
}
