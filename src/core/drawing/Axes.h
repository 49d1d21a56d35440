// The coordinate grid of a drawing frame, and its labelled axes.
#pragma once

#include "core/drawing/ViewInf.h"

// The smallest of 1, 2 or 5 times a power of ten that is at least the given step.
double RoundStep(double least);

// The world rectangle that the device shows within its margins; its top() is the lowest y.
QRectF VisibleWorld(const ViewInf& vif);

void DrawGridLines(const ViewInf& vif);
// The axes run along the visible part of the drawing area, so they stay in sight at every zoom. Whatever of the area
// was drawn into their margins is covered.
void DrawAxes(const ViewInf& vif);
