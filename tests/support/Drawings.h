// Looking at drawings: what is on which layer, where a picture has ink, and sections that are worth drawing.
#pragma once

#include "core/drawing/Sketch.h"
#include "support/Designs.h"

#include <QImage>
#include <map>

// Gives drawing tests a canvas that keeps what is drawn instead of painting it, a search for the
// inked part of an image, and a ready-made design. RecordingCanvas files each path under the layer
// that was set last, so SetLayer has to come before the paths that belong to it. Texts and boxes
// grow together, so that texts[i] lies in boxes[i]; they are not split by layer.
struct RecordingCanvas : WorldCanvas {
    std::map<QString, std::vector<Points>> paths; // by layer
    QStringList texts;
    std::vector<QRectF> boxes; // of the texts, taken as centred
    QString layer;

    void SetLayer(const QString& name) override { layer = name; }
    void Path(const Points& points, bool, const CPen&, const CBrush&) override { paths[layer].push_back(points); }
    void Text(const CDPoint& at, const QString& text, double height, const TextStyle& style) override
    {
        QSizeF size(TextWidth(text, height), height);
        // Any angle other than 0 counts as a quarter turn: a text 30 wide and 5 high gets a box 5
        // wide and 30 high.
        if (style.angle != 0)
            size.transpose();
        boxes.emplace_back(QPointF(at.x - size.width() / 2, at.y - size.height() / 2), size);
        texts << text;
    }
};

// The rectangle round all that is not white.
inline QRect Inked(const QImage& image)
{
    // Starts null, so that an image which is white throughout returns a null rectangle.
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        // The cast needs an image with 32 bits a pixel. Only opaque white is skipped below; a
        // transparent pixel counts as ink.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != 0xFFFFFFFF)
                inked |= QRect(x, y, 1, 1);
    }
    return inked;
}

// The catch-wall example with its slope rising to the left, and a crib wall in a reworked cut.
inline std::unique_ptr<CDesign> CribOnLeftSlope()
{
    // Ground, stratum line and water run from x = -45 to 5 like the area, so a new width has to be
    // carried into all of them. The labels match the six ground points one for one.
    return ExampleDesign(
        "catch-wall",
        {{"cases.0.area", R"({"left": -45, "right": 5, "bottom": -10, "top": 25})"},
         {"cases.0.ground", "[[-45, 17], [-32, 16], [-27, 14], [-16, 4.5], [-10, 0], [5, 0]]"},
         {"cases.0.labels", R"(["", "法肩", "", "", "法尻", "道路端"])"},
         {"cases.0.stratum_lines", "[[[-45, 14], [-29, 11], [-18, 2.5], [-11, -2], [5, -2]]]"},
         {"cases.0.water", "[[-45, 11], [-28, 8], [-14, 0.5], [-9, -1], [5, -1.5]]"},
         {"cases.0.model", R"({"deposit": true, "quake": true})"},
         {"cases.0.earth_pressure.beta", "[15, 0]"},
         {"cases.0.wall", R"({"number": 10, "W1": 1.5, "B3": 0.4, "B5": 0.4, "H2": 0.8, "H3": 3.2, "H4": 0.4,
                             "N1": 0.3, "N2": 0.3})"},
         {"cases.0.excavation", R"({"b1": 0.3, "b2": 5, "n1": 0.3, "h1": 1, "h2": 1.5, "rework": true, "b3": 1,
                                   "h3": 1, "h4": 3, "n2": 0.6, "n3": 0.5, "protection": [3, 14, 6]})"},
         {"cases.0.loads", R"({"normal": {"surcharges": [{"name": "家屋", "from": -42, "to": -33, "q": 10},
                                                         {"name": "積雪", "from": -44, "to": -20, "q": 3}]},
                              "quake": {"surcharges": [{"name": "家屋", "from": -42, "to": -33, "q": 10}]}})"},
         {"cases.0.stress", "null"},
         {"cases.0.trial", R"({"method": 0, "x": [-13, -11, 2], "fence": {"jump": 2, "height": 2}})"},
         {"cases.0.examine", "0"},
         {"cases.0.slope.required", "[1.2, 1.05, 1.2, 1.0, null]"},
         {"cases.0.slope.search.x", "[-18, -6, 2]"}});
}
