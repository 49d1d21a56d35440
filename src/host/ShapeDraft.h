// A shape while it is being entered. The case sees nothing of it until it is stored.
#pragma once

#include "core/drawing/ViewInf.h"
#include "core/geometry/Shape.h"

class CCase;

struct DraftVertex {
    CDPoint point; // a coordinate is missing while its row is half typed
    QString label;
};

using DraftLine = std::vector<DraftVertex>;

// The vertices that have both coordinates.
Points PointsOf(const DraftLine& line);

struct ShapeDraft {
    // The kind is SHAPE_GROUND, SHAPE_WATER, SHAPE_SLIP, SHAPE_POCKET, or SHAPE_STRATUM for the stratum lines.
    ShapeDraft(const CCase& source, int kind);

    int kind;
    std::vector<DraftLine> lines; // at least one; only the stratum lines are several
    int current = 0;
    ViewInf area; // the case's, grown to hold the ground line

    DraftLine& Line() { return lines[current]; }
    const DraftLine& Line() const { return lines[current]; }

    // The vertex within `reach` of a point; -1 none.
    int VertexNear(CDPoint point, double reach) const;
    // Puts a clicked point where it belongs and answers its index: on the edge within `reach`, else in a line by its X
    // and in a slip surface or polygon last. With `arc`, two clicks continue a slip surface by a three-point arc.
    int Add(CDPoint point, double reach, bool arc);
    // The index at which Add would put it.
    int PlaceOf(CDPoint point, double reach) const;

    void FitAreaToGround(const CCase& source);
    // Why it cannot be stored, for the user; empty when it can. No vertices at all remove the shape.
    QString Problem(const CCase& source) const;
    void Store(CCase& target) const;
};

QString ShapeName(int kind);
