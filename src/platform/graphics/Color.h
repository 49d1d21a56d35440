// Colours as the cases store them: 0x00BBGGRR.
#pragma once

#include <QColor>
#include <cstdint>

using COLORREF = std::uint32_t;

// Red lies in the low byte: RGB(0, 128, 0) gives 0x8000. Each part must be 0 to 255, since nothing
// is masked and a larger one would spill into its neighbour.
constexpr COLORREF RGB(int red, int green, int blue)
{
    return COLORREF(red | green << 8 | blue << 16);
}

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kGrey = RGB(128, 128, 128);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 128, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

inline QColor ToQColor(COLORREF colour)
{
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

// The alpha of the colour is dropped.
inline COLORREF ToColorRef(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}
