// The drawing of a wall with its dimensions, for every dialog and page that shows one. Points are measured from the
// toe, with x toward the slope, as in CForm and in the arms of the stability results.
#pragma once

#include "core/drawing/Sketch.h"

class CForm;

struct WallFigure {
    enum Dimensions { kNone, kSymbols, kValues };

    // An arrow whose head is at the point.
    struct Force {
        CDPoint at;
        CDPoint direction;
        QString label;
    };

    Dimensions dimensions = kSymbols;
    bool parts = false;        // the parts of the self weight, numbered from the top, with their centroids
    double stemCut = NO_VALUE; // the height of a check position; the wall below it is left pale
    double toeCut = NO_VALUE;  // the x of a check position in the toe slab; the wall behind it is left pale
    std::vector<Force> forces{};
    std::function<void(Sketch&)> behind{}; // draws soil and the like before the wall
    std::function<void(Sketch&)> over{};   // draws further marks after it
};

// As large as the rectangle allows. A form that is not yet a wall is drawn in typical proportions, with symbols.
void DrawWall(CDC& dc, const CRect& rect, const CForm& form, const WallFigure& figure = {});
// The same as part of a larger sketch.
void SketchWall(Sketch& sketch, const CForm& form, const WallFigure& figure = {});

// A wall of that number, 0 to 10, whose proportions show each of its dimensions clearly.
CForm TypicalForm(int number);
