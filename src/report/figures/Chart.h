// What the charts of the report share: a plot area within a picture frame, and drawing in its proportions.
#pragma once

#include "platform/graphics/DC.h"

class Chart
{
public:
    // How far the plot reaches from the middle of the frame to each side, as shares of the half width and height.
    struct Reach {
        double left, top, right, bottom;
    };

    Chart() = default;
    // The plot gives way where the frame is too small for the labels to its left and below it.
    Chart(CDC* pDC, const CRect& frame, const Reach& reach, double paperFontHeight);

    // From (0, 0) at the bottom left of the plot to (1, 1) at its top right.
    QPointF At(double across, double up) const;
    // A shift by so many font heights to the right and down.
    QPointF By(double right, double down) const { return QPointF(right, down * m_dYDir) * m_nFontH; }

    void Box() const;
    void Line(const QPolygonF& points, const CPen& pen = {}) const;
    void Dot(QPointF at, COLORREF colour) const;
    void Text(QPointF at, const QString& text, int align, double degrees = 0) const;
    // A tick with its value on the left or the bottom edge.
    void LeftTick(double up, const QString& value) const;
    void BottomTick(double across, const QString& value) const;
    // The titles of the vertical and the horizontal axis.
    void Titles(const QString& left, const QString& bottom) const;

private:
    CDC* m_pDC = nullptr;
    CRect m_rcPlot;
    double m_dYDir = 1;
    double m_nFontH = 12;
};
