/*
 * Chooses round values for the axes and draws the grid, the frame and the labels. GridOf is the
 * common source: it cuts the drawing area down to what is visible and picks a step wide enough for
 * the labels. The drawing functions, AxesFrame and WithinAxes each call it anew, so they agree
 * only while the view stays unchanged. DrawAxes paints white over the margins and therefore has to
 * follow the content of the drawing.
 */
#include "core/drawing/Axes.h"

#include "core/drawing/Sketch.h"
#include "core/numbers/Format.h"

#include <algorithm>

namespace {

constexpr double kLabelSize = 11;
constexpr COLORREF kAxisColour = RGB(70, 70, 70);

// The visible part of the area, with the values at which it is ruled.
struct Grid {
    // As in VisibleWorld, top() is the lowest y. An empty frame means that there is nothing to
    // rule.
    QRectF frame;
    int decimals = 0;
    std::vector<double> xs;
    std::vector<double> ys;
};

// The multiples of the step within the range, ends included despite rounding. A step of 5 from 12
// to 30 starts at 3 × 5 and gives 15, 20, 25 and 30; from 11 to 14 it gives none. The cap limits
// the list to 1001 values.
std::vector<double> Multiples(double step, double from, double to)
{
    std::vector<double> values;
    const double first = std::ceil(from / step - 1e-6);
    const double count = std::min(to / step + 1e-6 - first, 1000.0);
    for (int i = 0; i <= count; ++i)
        values.push_back((first + i) * step);
    return values;
}

Grid GridOf(const ViewInf& vif)
{
    Grid grid;
    if (!vif.HasArea())
        return grid;
    // The lower left corner comes first, so that both rectangles have positive heights and can be
    // intersected.
    grid.frame = VisibleWorld(vif) & QRectF(QPointF(vif.m_dLeft, vif.m_dBottom), QPointF(vif.m_dRight, vif.m_dTop));
    if (grid.frame.isEmpty())
        return grid;
    const double farthest = std::max(std::abs(grid.frame.left()), std::abs(grid.frame.right()));
    // A step of 0.5 needs one decimal, 0.01 two and 20 none. The small subtraction stops a
    // rounding error in the logarithm from adding a decimal.
    const auto decimalsOf = [](double step) { return std::max(0, int(std::ceil(-std::log10(step) - 1e-6))); };
    // The label width depends on the step and the step on the label width. It is therefore
    // estimated with the finest step allowed, 36 pixels, and with a minus sign; the final step is
    // never finer, so it needs no more decimals.
    const double widest = TextWidth("-" + AdjPtNum(farthest, decimalsOf(RoundStep(vif.Pixels(36)))), kLabelSize);
    const double step = RoundStep(vif.Pixels(std::max(36.0, widest + 10)));
    grid.decimals = decimalsOf(step);
    grid.xs = Multiples(step, grid.frame.left(), grid.frame.right());
    grid.ys = Multiples(step, grid.frame.top(), grid.frame.bottom());
    return grid;
}

} // namespace

double RoundStep(double least)
{
    // The step must be positive for the logarithm. For 0.03 the power is 0.01 and the result 0.05;
    // for 7 even 5 is too small, so the result is 10.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= least)
            return factor * power;
    return 10 * power;
}

QRectF VisibleWorld(const ViewInf& vif)
{
    const QPointF half(vif.m_DeviceSize.width() / 2, vif.m_DeviceSize.height() / 2);
    const CDPoint a = vif.DPtoLP(vif.m_DeviceCenter - half);
    // Device y runs opposite to world y, hence normalized() before the margins are taken off.
    const CDPoint b = vif.DPtoLP(vif.m_DeviceCenter + half);
    const double margin = vif.Pixels(vif.m_dMargin);
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized().adjusted(margin, margin, -margin, -margin);
}

QRectF AxesFrame(const ViewInf& vif)
{
    const QRectF frame = GridOf(vif).frame;
    // Without a usable area, labels may use all that is visible.
    return frame.isEmpty() ? VisibleWorld(vif) : frame;
}

WithinAxes::WithinAxes(const ViewInf& vif)
{
    const Grid grid = GridOf(vif);
    // Leaving here keeps m_pDC null, so the destructor restores nothing.
    if (!vif.m_pDC || vif.m_pCanvas || grid.frame.isEmpty())
        return;
    m_pDC = vif.m_pDC;
    // The saved state is what the destructor returns to, so the device context must outlive this
    // object, and other saves made meanwhile have to be balanced.
    m_nSaved = m_pDC->SaveDC();
    const QPointF a = vif.LPtoDP({grid.frame.left(), grid.frame.top()});
    const QPointF b = vif.LPtoDP({grid.frame.right(), grid.frame.bottom()});
    m_pDC->IntersectClipRect(CRect::From(QRectF(a, b).normalized()));
}

WithinAxes::~WithinAxes()
{
    if (m_pDC)
        m_pDC->RestoreDC(m_nSaved);
}

void DrawGridLines(const ViewInf& vif)
{
    const Grid grid = GridOf(vif);
    const CPen pen{RGB(222, 226, 230), 0.8};
    vif.SetLayer("グリッド");
    for (const double x : grid.xs)
        vif.Line({x, grid.frame.top()}, {x, grid.frame.bottom()}, pen);
    for (const double y : grid.ys)
        vif.Line({grid.frame.left(), y}, {grid.frame.right(), y}, pen);
}

void DrawAxes(const ViewInf& vif)
{
    const Grid grid = GridOf(vif);
    if (grid.frame.isEmpty())
        return;
    const CDPoint low(grid.frame.left(), grid.frame.top());
    const CDPoint high(grid.frame.right(), grid.frame.bottom());
    vif.SetLayer("座標軸");

    // One pixel more than the margin, so that no sliver stays uncovered at the edge of the device.
    const CDPoint margin = CDPoint(1, 1) * vif.Pixels(vif.m_dMargin + 1);
    const CDPoint outerLow = low - margin;
    const CDPoint outerHigh = high + margin;
    // A side is covered only where the area runs on beyond the frame. Half a pixel of slack keeps
    // rounding from counting as such.
    const double slack = vif.Pixels(0.5);
    if (low.x > vif.m_dLeft + slack)
        vif.Rectangle(outerLow, {low.x, outerHigh.y}, kNoPen, kWhite);
    if (high.x < vif.m_dRight - slack)
        vif.Rectangle({high.x, outerLow.y}, outerHigh, kNoPen, kWhite);
    if (low.y > vif.m_dBottom + slack)
        vif.Rectangle(outerLow, {outerHigh.x, low.y}, kNoPen, kWhite);
    if (high.y < vif.m_dTop - slack)
        vif.Rectangle({outerLow.x, high.y}, outerHigh, kNoPen, kWhite);

    const CPen pen{kAxisColour};
    const double tick = vif.Pixels(3);
    vif.Rectangle(low, high, pen);
    for (const double x : grid.xs) {
        vif.Line({x, low.y}, {x, low.y - tick}, pen);
        vif.Text({x, low.y}, AdjPtNum(x, grid.decimals), {TA_CENTER | TA_TOP, kAxisColour, {0, 5}, kLabelSize});
    }
    // Heights too long for the margin are written along the axis.
    const bool along = std::ranges::any_of(
        grid.ys, [&](double y) { return TextWidth(AdjPtNum(y, grid.decimals), kLabelSize) > vif.m_dMargin - 6; });
    for (const double y : grid.ys) {
        vif.Line({low.x, y}, {low.x - tick, y}, pen);
        vif.Text({low.x, y}, AdjPtNum(y, grid.decimals),
                 {along ? TA_CENTER | TA_BOTTOM : TA_RIGHT | TA_MIDDLE,
                  kAxisColour,
                  {-5, 0},
                  kLabelSize,
                  along ? 90.0 : 0.0});
    }
    // Narrower margins have no room for the axis titles beside the numbers.
    if (vif.m_dMargin >= 30) {
        vif.Text({high.x, low.y}, "X (m)", {TA_RIGHT | TA_TOP, kAxisColour, {0, 18}, kLabelSize});
        vif.Text({low.x, high.y}, "Y (m)", {TA_CENTER | TA_BOTTOM, kAxisColour, {-6, -8}, kLabelSize});
    }
}
