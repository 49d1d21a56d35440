// Named figures for the picture frames of the page templates. A chapter adds one in its own file:
//
//     const NamedFigure kSelfWeight("自重図", [](const Figure& figure) {
//         DrawWall(figure.dc, figure.rect, figure.Form(), {.parts = true});
//     });
//
// It then draws every frame whose name is that name followed, each if wanted, by a load case ("-地震時"), a check
// position ("検討2") and an argument (":text"). FigureName writes the first two. WallSketches.cpp has the figures that
// several chapters share: 擁壁寸法図, 自重図, 土くさび図 and 作用力図.
#pragma once

#include "core/drawing/WallFigure.h"

#include <functional>
#include <optional>

class CAntei;
class CCalcRet;
class CCase;

// What the name of a frame asks for.
struct FigureKey {
    static constexpr int kNone = -1;

    QString name;
    int kase = kNone; // a LOADCASE_ number
    int pos = kNone;  // a check position, from 0
    QString argument{};

    static FigureKey Parse(const QString& frameName);
};

QString FigureName(const QString& name, int kase, int pos = FigureKey::kNone);

// A frame that is being drawn. What is drawn is clipped to it, and the device context is restored afterwards.
struct Figure : FigureKey {
    CDC& dc;
    CRect rect;
    const CCase& source;

    // The examined candidate; none for the wall on fill, and when no candidate is examined.
    const CCalcRet* Candidate() const;
    // The wall on fill, else the examined candidate's wall, else the case's active wall.
    const CForm& Form() const;
    // That of the load case, for the whole wall or the stem above the check position; none when there is none.
    const CAntei* Result() const;
};

class NamedFigure
{
public:
    using Drawer = std::function<void(const Figure&)>;

    NamedFigure(const QString& name, Drawer draw);

    // None for a name that no figure has.
    static const Drawer* Find(const QString& name);
};

// The result behind a figure, as Figure::Result. The collapsed soil alone is part of load case 5.
const CAntei* FigureResult(const CCase* pCase, const CCalcRet* pRet, int kase, int pos);
