/*
 * Places a plot area inside a picture frame and draws lines, dots, ticks and titles relative to
 * it. The constructor sets the plot rectangle and the font height; At then turns shares of the
 * plot into device context coordinates, and By adds offsets measured in font heights. Drawing
 * methods put back the pen, font and other settings they change.
 */
#include "report/figures/Chart.h"

#include <algorithm>

namespace {

// In font heights: room for the values and then the title of an axis.
constexpr double kLeftMargin = 6.6;
constexpr double kBottomMargin = 3.3;

} // namespace

Chart::Chart(CDC* pDC, const CRect& frame, const Reach& reach, double paperFontHeight)
    : m_pDC(pDC), m_dYDir(pDC->YDir()), m_nFontH(pDC->GetMapMode() == MM_TEXT ? 12 : paperFontHeight)
{
    const QPointF middle = frame.CenterPoint();
    const QSizeF half = frame.Normalized().size() / 2;
    const auto extent = [&](double halfSize, double share, double margin) {
        // The smaller reach wins. With a font height of 12, a half width of 100 and a share of
        // 0.5, the left margin leaves 100 - 79.2 = 20.8 instead of 50; a half width of 300 keeps
        // its 150.
        return std::min(halfSize * share, halfSize - margin * m_nFontH);
    };
    // The vertical reaches are multiplied by the direction of y, so the top stays above the bottom
    // in either mapping.
    m_rcPlot = {middle.x() - extent(half.width(), reach.left, kLeftMargin),
                middle.y() - extent(half.height(), reach.top, 0.7) * m_dYDir,
                middle.x() + extent(half.width(), reach.right, 1.5),
                middle.y() + extent(half.height(), reach.bottom, kBottomMargin) * m_dYDir};
}

QPointF Chart::At(double across, double up) const
{
    return {m_rcPlot.left + m_rcPlot.Width() * across, m_rcPlot.bottom - m_rcPlot.Height() * up};
}

void Chart::Box() const
{
    Line({At(0, 0), At(1, 0), At(1, 1), At(0, 1), At(0, 0)});
}

void Chart::Line(const QPolygonF& points, const CPen& pen) const
{
    const CPen previous = m_pDC->SelectObject(pen);
    m_pDC->Polyline(points);
    m_pDC->SelectObject(previous);
}

void Chart::Dot(QPointF at, COLORREF colour) const
{
    // Saving the whole state restores pen and brush together.
    const int saved = m_pDC->SaveDC();
    m_pDC->SelectObject(CPen{});
    m_pDC->SelectBrush(colour);
    m_pDC->Ellipse(CRect::From({at - By(0.22, 0.22), at + By(0.22, 0.22)}));
    m_pDC->RestoreDC(saved);
}

void Chart::Text(QPointF at, const QString& text, int align, double degrees) const
{
    const int saved = m_pDC->SaveDC();
    m_pDC->SelectObject(CFont{m_nFontH, degrees});
    m_pDC->SetTextAlign(align);
    m_pDC->SetTextColor(kBlack);
    m_pDC->TextOut(at, text);
    m_pDC->RestoreDC(saved);
}

void Chart::LeftTick(double up, const QString& value) const
{
    Line({At(0, up), At(0, up) + By(-0.25, 0)});
    Text(At(0, up) + By(-0.5, 0), value, TA_RIGHT | TA_MIDDLE);
}

void Chart::BottomTick(double across, const QString& value) const
{
    Line({At(across, 0), At(across, 0) + By(0, 0.25)});
    Text(At(across, 0) + By(0, 0.5), value, TA_CENTER | TA_TOP);
}

void Chart::Titles(const QString& left, const QString& bottom) const
{
    // The title starts 6.4 font heights left of the plot, just inside the 6.6 the constructor
    // reserved, and clear of the values beside the ticks.
    Text(At(0, 0.5) + By(0.2 - kLeftMargin, 0), left, TA_CENTER | TA_TOP, 90);
    Text(At(0.5, 0) + By(0, kBottomMargin - 0.2), bottom, TA_CENTER | TA_BOTTOM);
}
