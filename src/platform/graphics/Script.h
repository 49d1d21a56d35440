// Superscripts and subscripts in captions: "(kN/m{^3})", "C{_B} =".
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

struct ScriptRun {
    enum Level { kNormal, kSuper, kSub };

    QString text;
    Level level = kNormal;
};

std::vector<ScriptRun> SplitScripts(const QString& caption);
// The caption without its marks, for outputs that have no scripts.
QString WithoutScripts(const QString& caption);
// The caption as Qt's rich text; whatever else it holds stays plain text.
QString ScriptsToHtml(const QString& caption);

// One line of a caption, measured and drawn.
double ScriptWidth(const QFont& font, const QString& caption);
void DrawScripts(QPainter& painter, QPointF baseline, const QString& caption);
