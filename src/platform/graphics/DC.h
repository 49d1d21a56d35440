// The device context: one way of drawing on the screen, a page or an image, in the units of a map mode.
#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

enum MapMode {
    MM_TEXT = 1,     // the painter's units, y down
    MM_LOMETRIC = 2, // 0.1 mm, y up: the page lies below the origin
    MM_TWIPS = 6,    // 1/1440 inch, y up
};

enum RasterMode { R2_NOTXORPEN = 10, R2_COPYPEN = 13 };

enum PenStyle { PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_NULL };

enum TextAlign {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
    TA_MIDDLE = 32
};

struct CPen {
    COLORREF colour = kBlack;
    double width = 1; // in screen pixels, whatever the map mode; finer in proportion on paper
    PenStyle style = PS_SOLID;
};

inline constexpr CPen kNoPen{kBlack, 0, PS_NULL};

// A solid fill, or none.
using CBrush = std::optional<COLORREF>;

// Gothic type.
struct CFont {
    double height = 12; // in logical units
    double angle = 0;   // degrees, anticlockwise
};

// What has been drawn over a view in R2_NOTXORPEN. A mark drawn a second time leaves it.
class XorMarks
{
public:
    std::function<void()> onChanged;

    void Toggle(const QPainterPath& mark);
    void Clear() { m_marks.clear(); }
    // Takes the marks along when the view is zoomed or scrolled.
    void Transform(const QTransform& change);
    bool IsEmpty() const { return m_marks.empty(); }
    std::size_t Count() const { return m_marks.size(); }
    void Paint(QPainter& painter) const;

private:
    std::vector<QPainterPath> m_marks;
};

class CDC
{
public:
    static constexpr double kScreenDpi = 96;

    // `dpi` is how many of the painter's units make an inch. Without a painter only the marks can be drawn, which is
    // how a view takes rubber bands between two paints.
    explicit CDC(QPainter* painter = nullptr, double dpi = kScreenDpi, XorMarks* marks = nullptr);

    QPainter* GetPainter() const { return m_painter; }

    // The setters return what was set before.
    int SetMapMode(int mode);
    int SetROP2(int mode);
    int SetTextAlign(int align);
    COLORREF SetTextColor(COLORREF colour);
    CPen SelectObject(const CPen& pen);
    CFont SelectObject(const CFont& font);
    CBrush SelectBrush(const CBrush& brush);
    int GetMapMode() const { return m_state.mapMode; }

    // Keeps all of the above and the clipping.
    int SaveDC();
    void RestoreDC(int saved);
    // Lasts until the RestoreDC of an earlier SaveDC.
    void IntersectClipRect(const CRect& rect);

    QPointF LPtoDP(QPointF point) const;
    QPointF DPtoLP(QPointF point) const;
    CRect LPtoDP(const CRect& rect) const;
    CRect DPtoLP(const CRect& rect) const;
    // +1 where logical y grows downward, else -1.
    double YDir() const { return m_state.mapMode == MM_TEXT ? 1.0 : -1.0; }
    // The logical size of a screen pixel (1/96 inch).
    double Pixel() const { return m_dpi / kScreenDpi / Scale(); }

    void Polyline(const QPolygonF& points);
    void Polygon(const QPolygonF& points);
    void Rectangle(const CRect& rect);
    void Ellipse(const CRect& rect);
    // One line, with {^2} and {_B} set as scripts.
    void TextOut(QPointF point, const QString& text);
    double GetTextWidth(const QString& text) const;

private:
    struct State {
        int mapMode = MM_TEXT;
        int rasterMode = R2_COPYPEN;
        int textAlign = TA_LEFT | TA_TOP;
        COLORREF textColour = kBlack;
        CPen pen;
        CBrush brush;
        CFont font;
    };

    double Scale() const;
    void Draw(const QPainterPath& logical, const CBrush& brush);

    QPainter* m_painter;
    double m_dpi;
    XorMarks* m_marks;
    State m_state;
    std::vector<State> m_saved;
};
