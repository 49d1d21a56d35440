// A page as it was laid out. Lengths are twips (1/20 point) from the paper's top left corner, y downwards.
#pragma once

#include "platform/graphics/Rect.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

namespace print {

constexpr double kPoint = 20;
constexpr double kMm = 1440 / 25.4;

enum class Face : unsigned char { Mincho, Gothic, Serif, SerifItalic, Sans, Fallback };

struct Item {
    enum Kind { Text, Rule, Shade, Stroke, Shape, Picture, Frame = 9 };

    Kind kind = Text;
    QRectF rect;     // Text: starts at the top left corner, on its baseline. Rule: runs from corner to corner.
    QString name;    // the text, or the name of the picture or frame
    double size = 0; // of the type, or the thickness of the line
    Face face = Face::Mincho;
    QPolygonF points; // Stroke and Shape: relative to the top left corner
};

// A rectangle that the figure callback draws into, in the callback's units: MM_TWIPS, so y is negative.
struct PictureFrame {
    QString name;
    CRect rect;
};

struct Page {
    QSizeF size;
    std::vector<Item> items;
    std::vector<PictureFrame> frames;
    QString text; // without header and number: a line for each paragraph, formula and row, with " | " between cells
};

inline QString PictureResource(const QString& name)
{
    return ":/pictures/" + name + ".svg";
}

// The paper and its text area.
struct Paper {
    QSizeF size;
    QRectF body;

    static Paper A4(bool landscape)
    {
        if (landscape)
            return {{16838, 11906}, {15 * kMm, 23 * kMm, 267 * kMm, 170 * kMm}};
        return {{11906, 16838}, {23 * kMm, 25 * kMm, 170 * kMm, 250 * kMm}};
    }
};

} // namespace print
