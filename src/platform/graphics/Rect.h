// A rectangle by its four edges. Where y grows upward, its top is the larger y and its height is negative.
#pragma once

#include <QRectF>

struct CRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static CRect From(const QRectF& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }
    QRectF Normalized() const { return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(); }

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    QPointF CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
};
