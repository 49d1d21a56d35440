// The coordinate grid of a drawing frame, and its labelled axes.
#pragma once

#include "core/drawing/ViewInf.h"

// The smallest of 1, 2 or 5 times a power of ten that is at least the given step.
double RoundStep(double least);

// The world rectangle that the device shows within its margins; its top() is the lowest y.
QRectF VisibleWorld(const ViewInf& vif);

// Where the axes frame the drawing: the visible part of the area. Labels are placed within it, so that none runs
// into the margins over the numbers of the axes.
QRectF AxesFrame(const ViewInf& vif);

void DrawGridLines(const ViewInf& vif);

// While it lives, what is drawn stays within the frame of the axes. The centres of a search may lie above the area,
// and their grid and the contour of factors would otherwise run over the axes' labels and the figure's title.
class WithinAxes
{
public:
    explicit WithinAxes(const ViewInf& vif);
    ~WithinAxes();
    WithinAxes(const WithinAxes&) = delete;
    WithinAxes& operator=(const WithinAxes&) = delete;

private:
    CDC* m_pDC = nullptr;
    int m_nSaved = 0;
};
// The axes run along the visible part of the drawing area, so they stay in sight at every zoom. Whatever of the area
// was drawn into their margins is covered.
void DrawAxes(const ViewInf& vif);
