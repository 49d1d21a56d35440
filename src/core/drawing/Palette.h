// The colours by which all drawings tell the same things apart.
#pragma once

#include "platform/graphics/Color.h"

// Fills of areas. In a DXF file they matter for shapes without a pen, as otherwise the pen's
// colour is written.
inline constexpr COLORREF kConcreteColour = RGB(205, 205, 205);
inline constexpr COLORREF kCribBodyColour = RGB(202, 220, 186);
inline constexpr COLORREF kBackfillColour = RGB(244, 236, 210);
inline constexpr COLORREF kDepositColour = RGB(246, 216, 196);
inline constexpr COLORREF kCollapsedColour = RGB(230, 176, 140);
inline constexpr COLORREF kPocketSoilColour = RGB(250, 170, 170);

// ColourIndex turns these five into 5, 1, 6, 3 and 2, so they stay distinct in a DXF file.
inline constexpr COLORREF kWaterColour = RGB(0, 90, 220);
inline constexpr COLORREF kImpactColour = RGB(210, 90, 0);
inline constexpr COLORREF kJumpColour = RGB(160, 60, 170);
inline constexpr COLORREF kNormalLoadColour = RGB(0, 200, 0);
inline constexpr COLORREF kQuakeLoadColour = RGB(100, 100, 30);
