// The drawing frame: it fits the drawing area of a case to a device, and draws in world coordinates. The section is
// drawn through it once, for the screen, the page, the movie and the CAD file.
#pragma once

#include "core/geometry/Point.h"
#include "platform/graphics/DC.h"

#include <memory>

class CMakeAvi;

struct TextStyle {
    int align = TA_LEFT | TA_BASELINE;
    COLORREF colour = kBlack;
    QPointF offset;   // from the point, in screen pixels, y down
    double size = 12; // screen pixels
    double angle = 0; // degrees, anticlockwise
};

// Takes the drawing in metres, in place of a device.
class WorldCanvas
{
public:
    virtual ~WorldCanvas() = default;
    virtual void SetLayer(const QString& name) = 0;
    virtual void Path(const Points& points, bool closed, const CPen& pen, const CBrush& fill) = 0;
    virtual void Text(const CDPoint& at, const QString& text, double height, const TextStyle& style) = 0;
};

class ViewInf
{
public:
    // The drawing area, in metres.
    double m_dLeft = NO_VALUE;
    double m_dRight = NO_VALUE;
    double m_dTop = NO_VALUE;
    double m_dBottom = NO_VALUE;

    CDC* m_pDC = nullptr;
    WorldCanvas* m_pCanvas = nullptr; // when set, it gets the drawing and the device only gives the scale
    bool m_bPrinting = false;
    QSizeF m_DeviceSize;    // in the logical units of the device context
    QPointF m_DeviceCenter; // likewise
    double m_dMargin = 34;  // screen pixels kept free round the area, for the axis labels
    double m_dZoom = 1;     // 1 shows the whole area
    CDPoint m_Scroll{0, 0}; // from the middle of the area to the middle of the view
    std::shared_ptr<CMakeAvi> m_pMovie;

    bool HasArea() const;
    // Shows the whole area in a rectangle of the device context, in that context's present map mode.
    void Fit(CDC* dc, const CRect& rect);
    // Zooms and scrolls so that a world rectangle fills the device. An empty one changes nothing.
    void ZoomTo(const QRectF& world);
    // After a change of area, device or zoom. False when there is no area to show.
    bool CalcScale();

    QPointF LPtoDP(const CDPoint& point) const;
    CDPoint DPtoLP(QPointF point) const;
    // The size of labels and marks relative to the screen's.
    double GetFontMultiple() const { return m_bPrinting ? 0.8 : 1.0; }
    // The length in metres that looks like so many screen pixels.
    double Pixels(double count) const;

    // While there is an open recorder, a trial calculation adds a frame to it for each candidate.
    CMakeAvi* CreateMovieObject();
    // Completes the recorder's file.
    void DestroyMovieObject();

    // Names the CAD layer of what follows.
    void SetLayer(const QString& name) const;

    // Points that are not set draw nothing.
    void Line(const CDPoint& from, const CDPoint& to, const CPen& pen = {}) const;
    void Polyline(const Points& points, const CPen& pen = {}) const;
    void Polygon(const Points& points, const CBrush& fill, const CPen& pen = {}) const;
    void Rectangle(const CDPoint& corner, const CDPoint& opposite, const CPen& pen = {}, const CBrush& fill = {}) const;
    void Circle(const CDPoint& centre, double radius, const CPen& pen = {}, const CBrush& fill = {}) const;
    void Text(const CDPoint& at, const QString& text, const TextStyle& style = {}) const;
    // Marks of a fixed size, `half` screen pixels to each side.
    void Cross(const CDPoint& at, double half, const CPen& pen = {}) const;
    void Square(const CDPoint& at, double half, const CPen& pen = {}, const CBrush& fill = {}) const;
    // A line with a head of a fixed size at `to`.
    void Arrow(const CDPoint& from, const CDPoint& to, const CPen& pen = {}) const;

private:
    CDPoint Middle() const;
    double DevicePixel() const;
    void Path(const Points& points, bool closed, const CPen& pen, const CBrush& fill) const;

    double m_dScale = 1; // logical units to the metre
    double m_dYDir = 1;
};
