// Annotated drawing in world coordinates: lines, dimensions, forces and angles whose labels find free places by
// themselves. DrawSketch scales such a drawing so that all of it, labels included, fits a rectangle.
#pragma once

#include "core/drawing/ViewInf.h"

#include <functional>

// Directions in the world.
inline constexpr CDPoint kLeftward{-1, 0};
inline constexpr CDPoint kRightward{1, 0};
inline constexpr CDPoint kUpward{0, 1};
inline constexpr CDPoint kDownward{0, -1};
// As a label's direction: on the point itself, if there is room.
inline constexpr CDPoint kOnThePoint{0, 0};

inline constexpr COLORREF kDimensionColour = RGB(176, 0, 0);
inline constexpr COLORREF kForceColour = RGB(0, 60, 190);

// Whatever has a point that is not set draws nothing.
class Sketch
{
public:
    explicit Sketch(const ViewInf& vif) : m_vif(vif) {}

    // For drawing that labels need not avoid.
    const ViewInf& View() const { return m_vif; }
    double Pixels(double count) const { return m_vif.Pixels(count); }

    void Polyline(const Points& points, const CPen& pen = {});
    void Polygon(const Points& points, const CBrush& fill, const CPen& pen = {});
    void Dot(const CDPoint& at, COLORREF colour = kBlack);
    // Keeps labels off a line that is drawn otherwise.
    void Avoid(const Points& line);

    // A text next to a point, toward the given side if there is room, else where there is, with a leader if far.
    void Label(const CDPoint& at, const QString& text, const CDPoint& toward = kUpward, COLORREF colour = kBlack);
    // The horizontal distance between two points, shown at the height y; the vertical one, shown at x.
    void Width(const CDPoint& a, const CDPoint& b, double y, const QString& text);
    void Height(const CDPoint& a, const CDPoint& b, double x, const QString& text);
    // The direct distance, labelled beyond `b`.
    void Distance(const CDPoint& a, const CDPoint& b, const QString& text);
    // An arrow of a fixed length whose head is at the point.
    void Force(const CDPoint& at, const CDPoint& direction, const QString& text, COLORREF colour = kForceColour,
               double pixels = 34);
    // An arc between two directions, in degrees anticlockwise from the x axis.
    void Angle(const CDPoint& vertex, double from, double to, const QString& text, double pixels = 24);

    // Draws the labels, the first asked for in the best places; if a world rectangle is given, within it.
    void DrawLabels(const QRectF& within = {});

private:
    struct Note {
        CDPoint at;
        QString text;
        CDPoint toward;
        COLORREF colour;
        bool upright = false; // reads from the bottom up
    };

    void DimensionLine(const CDPoint& a, const CDPoint& b);
    double Crowding(const QRectF& box, const QRectF& within) const;
    void Place(const Note& note, const QRectF& within);

    const ViewInf& m_vif;
    std::vector<QLineF> m_lines;
    std::vector<QRectF> m_boxes;
    std::vector<Note> m_notes;
};

// Draws as large as the rectangle allows, at one scale in x and y. `draw` is called several times, to measure.
void DrawSketch(CDC& dc, const CRect& rect, const std::function<void(Sketch&)>& draw);

// Of the points that are set; its top() is the lowest y.
QRectF BoundsOf(const Points& points);
// The width of a text of that size, both in the same unit.
double TextWidth(const QString& text, double size);
