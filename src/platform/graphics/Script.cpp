/*
 * Splits captions into normal, raised and lowered runs of text, and strips, converts, measures or
 * draws them run by run. SplitScripts is the only parser, so all outputs agree on what counts as a
 * script. Measuring and drawing take their fonts from FontOf and add up the same advances, so a
 * text aligned by its measured width fits when it is drawn.
 */
#include "platform/graphics/Script.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kScriptScale = 0.72;

QFont FontOf(QFont font, ScriptRun::Level level)
{
    if (level == ScriptRun::kNormal)
        return font;
    // QFont answers -1 for the pixel size of a font set in points, so the size is scaled in the
    // unit it was given in. 100 pixels become 72.
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * kScriptScale));
    else
        font.setPointSizeF(font.pointSizeF() * kScriptScale);
    return font;
}

} // namespace

std::vector<ScriptRun> SplitScripts(const QString& caption)
{
    std::vector<ScriptRun> runs;
    qsizetype from = 0;
    // "C{_B} =" gives "C", then "B" as a subscript, then " =". Without a closing brace the rest of
    // the caption stays ordinary text.
    for (qsizetype open = caption.indexOf('{'); open >= 0; open = caption.indexOf('{', open + 1)) {
        const qsizetype close = caption.indexOf('}', open);
        if (close < 0)
            break;
        const QChar mark = caption[open + 1];
        // Braces within a run already taken are passed over, and those not followed by ^ or _ stay
        // in the text, as from does not move.
        if (open < from || (mark != '^' && mark != '_'))
            continue;
        if (open > from)
            runs.push_back({caption.mid(from, open - from)});
        runs.push_back({caption.mid(open + 2, close - open - 2), mark == '^' ? ScriptRun::kSuper : ScriptRun::kSub});
        from = close + 1;
    }
    if (from < caption.size())
        runs.push_back({caption.mid(from)});
    return runs;
}

QString WithoutScripts(const QString& caption)
{
    QString plain;
    for (const ScriptRun& run : SplitScripts(caption))
        plain += run.text;
    return plain;
}

QString ScriptsToHtml(const QString& caption)
{
    QString html;
    for (const ScriptRun& run : SplitScripts(caption)) {
        const QString text = run.text.toHtmlEscaped();
        html += run.level == ScriptRun::kSuper ? "<sup>" + text + "</sup>"
                : run.level == ScriptRun::kSub ? "<sub>" + text + "</sub>"
                                               : text;
    }
    return "<span style=\"white-space:pre-wrap\">" + html + "</span>";
}

double ScriptWidth(const QFont& font, const QString& caption)
{
    double width = 0;
    for (const ScriptRun& run : SplitScripts(caption))
        width += QFontMetricsF(FontOf(font, run.level)).horizontalAdvance(run.text);
    return width;
}

void DrawScripts(QPainter& painter, QPointF baseline, const QString& caption)
{
    const QFont font = painter.font();
    const double ascent = QFontMetricsF(font).ascent();
    for (const ScriptRun& run : SplitScripts(caption)) {
        // Shares of the full-size ascent, not of the smaller font's. The painter's y grows
        // downward, so a negative drop raises the run.
        const double drop = run.level == ScriptRun::kSuper ? -0.38 : run.level == ScriptRun::kSub ? 0.2 : 0.0;
        painter.setFont(FontOf(font, run.level));
        painter.drawText(baseline + QPointF(0, drop * ascent), run.text);
        baseline.rx() += QFontMetricsF(painter.font()).horizontalAdvance(run.text);
    }
    painter.setFont(font);
}
