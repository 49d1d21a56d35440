// A picture in a dialog, sharp at any scale: one of res/pictures, or drawn by a function.
#pragma once

#include "platform/graphics/Rect.h"

#include <QWidget>
#include <functional>

class CDC;

// Draws res/pictures/NAME.svg as large as fits into the rectangle, in its middle.
void PaintSvg(QPainter& painter, const QString& name, const QRectF& rect);

class CPicture : public QWidget
{
public:
    using Drawer = std::function<void(CDC& dc, const CRect& rect)>;

    // Without a size, it has the size that the SVG states.
    explicit CPicture(const QString& name, QSize size = {});
    explicit CPicture(QSize size, Drawer drawer = {});

    std::function<void()> onClick;

    void SetPicture(const QString& name);
    // Takes the size that the present SVG states.
    void FitToPicture();
    void SetDrawer(Drawer drawer);
    // Makes it the picture of a choice: framed when chosen, darkened when not.
    void SetChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class State { kPlain, kChosen, kNotChosen };

    Drawer m_drawer;
    State m_state = State::kPlain;
};
