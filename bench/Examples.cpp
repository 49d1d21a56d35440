/*
 * Prepares benchmark inputs from the example files: one part parses a design and runs its slope
 * search, the other rewrites only the JSON, leaving the parsing to the caller.
 */
#include "Examples.h"

#include "core/file/DesignFile.h"
#include "core/slope/Stg1RepEngine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

SearchedSlope::SearchedSlope(const std::function<void(CArcSetDepth& grid)>& grid)
{
    QFile file(ExamplePath("published-slopes.json"));
    file.open(QIODevice::ReadOnly);
    design = std::move(ParseDesign(file.readAll(), Calculate::kNothing).design);
    design->MakeCurrent();
    // Points into the design, so it is valid only while that lives.
    slope = design->m_Cases.GetCase(2);
    engine = slope->GetStg1EnginePtr();
    engine->SetCasePtr(slope);
    // The caller's grid must be set before CalcLoop searches it.
    grid(engine->ArcSet<CArcSetDepth>());
    engine->CalcLoop(nullptr, slope);
}

QByteArray ExampleWithGroundOf(const QString& example, int count)
{
    QFile file(ExamplePath(example + ".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject design = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray cases = design["cases"].toArray();
    QJsonObject first = cases[0].toObject();
    const QJsonArray ground = first["ground"].toArray();
    const auto at = [&](int i, int axis) { return ground[i].toArray()[axis].toDouble(); };
    const double left = at(0, 0), right = at(int(ground.size()) - 1, 0);
    QJsonArray dense;
    for (int i = 0, edge = 0; i < count; ++i) {
        // Needs a count of at least 2; from 0 to 10 with 5 points, x is 0, 2.5, 5, 7.5, 10.
        const double x = std::round((left + (right - left) * i / (count - 1)) * 1000) / 1000;
        // As x never falls, the edge only moves forward; it stops at the last one, keeping edge +
        // 1 valid.
        while (edge + 2 < int(ground.size()) && at(edge + 1, 0) < x)
            ++edge;
        const double share = (x - at(edge, 0)) / (at(edge + 1, 0) - at(edge, 0));
        // Odd points rise by 1 mm, except the last, which keeps the line's end height.
        const double y = at(edge, 1) + share * (at(edge + 1, 1) - at(edge, 1)) + (i % 2 && i + 1 < count ? 0.001 : 0);
        dense.append(QJsonArray{x, std::round(y * 1000) / 1000});
    }
    first["ground"] = dense;
    first.remove("labels");
    // Qt's JSON values are copies, so each changed level is written back.
    cases[0] = first;
    design["cases"] = cases;
    return QJsonDocument(design).toJson(QJsonDocument::Compact);
}
