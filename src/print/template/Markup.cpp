/*
 * Turns the marked text of a template line into runs, and decides conditions. AppendText walks the
 * source once, collecting plain characters and handing braces to AppendReference and formulas to
 * ParseMath; sub- and superscripts lead back into AppendText, so marks can be nested. Conditions
 * resolve their operands through ParseText, with unwritten fields taken as empty. The Scope
 * supplies the fields and heading counters, and records the fields read if it has a place for
 * them.
 */
#include "print/template/Markup.h"

#include "print/template/Library.h"

#include <QRegularExpression>

namespace print {
namespace {

// Accepts a number or a sum of products without brackets: "3+2*4" is 3 + 8, field 11. An empty
// term or factor, as in "3+", throws.
int FieldNumber(QStringView expression)
{
    bool ok = false;
    if (const int plain = expression.toInt(&ok); ok)
        return plain;
    int sum = 0;
    for (const QStringView term : expression.split('+')) {
        int product = 1;
        for (const QStringView factor : term.split('*')) {
            product *= factor.toInt(&ok);
            if (!ok)
                throw TemplateError{"{" + expression.toString() + "} はフィールド番号ではありません。"};
        }
        sum += product;
    }
    return sum;
}

QString FieldText(int number, bool optional, const Scope& scope)
{
    if (!scope.fields || number < 0 || number >= std::ssize(*scope.fields))
        throw TemplateError{QString("フィールド %1 は範囲外です。").arg(number)};
    const QString& text = (*scope.fields)[number];
    // A null string is a field that was not written, which is a fault unless the reference is
    // optional. An empty string counts as written.
    if (text.isNull() && !optional && !scope.lenient)
        throw TemplateError{QString("フィールド %1 に値が書き込まれていません。").arg(number)};
    // Records the field as it was given, before trimming and the replacements below.
    if (scope.used)
        (*scope.used)[number] = text;
    QString shown = text.trimmed().replace(u'㎥', "m³"); // which the report's faces lack
    // Control characters have no glyph and are not allowed in a Word file.
    if (std::ranges::any_of(std::as_const(shown), [](QChar c) { return c < u' ' || c >= u'\xfffe'; })) {
        static const QRegularExpression unprintable(R"([\x00-\x09\x0b-\x1f\x{fffe}\x{ffff}])");
        // The pair must go first, or a Windows line end would become two line feeds. The line feed
        // is left out of the pattern and survives as a line break.
        shown.replace("\r\n", "\n").replace('\r', '\n').replace(unprintable, " ");
    }
    return shown;
}

// A text of the program's own: scripts are the only marks in it.
void AppendWithScripts(QString text, const Run& style, const Scope& scope, Text& runs)
{
    // Raises 2, 3 or 4 after an "m" unless another digit follows, so "mm2" becomes "mm{^2}" while
    // "m20" stays.
    static const QRegularExpression unit("(?<=m)([234])(?![0-9])");
    static const QRegularExpression script(R"(\{([_^])([^}]*)\})");
    if (scope.unitScripts)
        text.replace(unit, "{^\\1}");
    qsizetype done = 0;
    const auto put = [&](const QString& piece, Script position) {
        runs.push_back({.text = piece, .script = position, .gothic = style.gothic});
    };
    // Each match puts the text before it in the surrounding style and then the script itself.
    // Pieces may be empty; ParseText removes them at the end.
    for (const QRegularExpressionMatch& match : script.globalMatch(text)) {
        put(text.sliced(done, match.capturedStart() - done), style.script);
        put(match.captured(2), match.captured(1) == "_" ? Script::Sub : Script::Super);
        done = match.capturedEnd();
    }
    put(text.sliced(done), style.script);
}

void AppendText(QStringView source, Run style, const Scope& scope, Text& runs);

void AppendReference(QStringView inside, Run style, const Scope& scope, Text& runs)
{
    if (inside.startsWith('_') || inside.startsWith('^')) {
        style.script = inside[0] == '_' ? Script::Sub : Script::Super;
        AppendText(inside.sliced(1), style, scope, runs);
    } else if (inside.startsWith('#')) {
        const int level = inside.sliced(1).toInt();
        // Text that is no number reads as 0 and is refused here too. The check also keeps
        // HeadingNumber within the five counters.
        if (level < 1 || level > 5)
            throw TemplateError{"見出しのレベルは 1 から 5 です。"};
        style.text = HeadingNumber(*scope.counters, level);
        runs.push_back(style);
    } else {
        bool optional = false, marked = false;
        // The suffixes may come in either order. Just those at the end are taken, so "{3*4*}" is
        // field 12 with its scripts read.
        for (; inside.endsWith('?') || inside.endsWith('*'); inside.chop(1))
            (inside.endsWith('?') ? optional : marked) = true;
        style.text = FieldText(FieldNumber(inside), optional, scope);
        if (marked)
            AppendWithScripts(style.text, style, scope, runs);
        else
            runs.push_back(style);
    }
}

void AppendText(QStringView source, Run style, const Scope& scope, Text& runs)
{
    // Text gathered in the style in force. The style handed in must have no text of its own, since
    // every flush starts again from it.
    Run literal = style;
    const auto flush = [&] {
        if (!literal.text.isEmpty())
            runs.push_back(literal);
        literal = style;
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // "\n" is a line break, and any other escaped character stands for itself. A backslash at
        // the very end is kept as text.
        if (c == '\\' && i + 1 < source.size()) {
            ++i;
            literal.text += source[i] == 'n' ? QChar('\n') : source[i];
        } else if (c == '{') {
            flush();
            const qsizetype end = ClosingBrace(source, i);
            AppendReference(source.sliced(i + 1, end - i - 1), style, scope, runs);
            i = end;
        } else if (c == '$') {
            flush();
            const qsizetype end = source.indexOf('$', i + 1);
            if (end < 0)
                throw TemplateError{"$ が閉じていません。"};
            Math math = ParseMath(source.sliced(i + 1, end - i - 1), scope);
            // A formula that needs no built-up layout becomes ordinary runs.
            if (IsBuiltUp(math))
                runs.push_back({.math = std::make_shared<Math>(std::move(math))});
            else
                std::ranges::move(AsRuns(math), std::back_inserter(runs));
            i = end;
        } else if (source.sliced(i).startsWith(u"**")) {
            // Switching before the flush is right: the gathered text still carries the old style,
            // and the flush starts the next run in the new one.
            style.gothic = !style.gothic;
            flush();
            ++i;
        } else {
            literal.text += c;
        }
    }
    flush();
}

bool ComparisonHolds(const QString& test, const Scope& scope)
{
    const auto value = [&](const QString& source) { return PlainText(ParseText(source, scope)).trimmed(); };
    // The shortest left side is taken, so the first sign splits the test. The two-character signs
    // stand before "<", ">" and "=", or "<=" would be read as "<".
    static const QRegularExpression comparison("^(.*?)(!=|<=|>=|=|<|>)(.*)$");
    const QRegularExpressionMatch match = comparison.match(test);
    if (!match.hasMatch())
        return test.startsWith('!') ? value(test.sliced(1)).isEmpty() : !value(test).isEmpty();
    const QString left = value(match.captured(1));
    const QString sign = match.captured(2);
    if (sign == "=" || sign == "!=") {
        // The right side is a list, so "{3}=1,5..8" holds if field 3 is any of 1, 5, 6, 7 or 8. It
        // is split before its fields are put in, so a comma in a value does not divide it.
        // Equality compares text: "1.0" is not "1".
        const bool any = std::ranges::any_of(ExpandList(match.captured(3)),
                                             [&](const QString& item) { return value(item) == left; });
        return any == (sign == "=");
    }
    bool hasA = false, hasB = false;
    const double a = left.toDouble(&hasA);
    const double b = value(match.captured(3)).toDouble(&hasB);
    // An ordering is false when either side is no number. For 3 and 5, "<=" gives true == true and
    // holds, while ">=" gives true == false and does not.
    return hasA && hasB && (a == b ? sign.endsWith('=') : (a < b) == sign.startsWith('<'));
}

} // namespace

qsizetype ClosingBrace(QStringView source, qsizetype opening)
{
    int depth = 0;
    for (qsizetype i = opening; i < source.size(); ++i) {
        // For "{_{12}}" the depth runs 1, 2, 1, 0 and the last brace is the answer.
        depth += (source[i] == '{') - (source[i] == '}');
        if (depth == 0)
            return i;
    }
    throw TemplateError{"{ が閉じていません。"};
}

Text ParseText(QStringView source, const Scope& scope)
{
    Text runs;
    AppendText(source, {}, scope, runs);
    // Empty fields and scripts leave runs without text; those holding a formula have none either
    // but must stay.
    std::erase_if(runs, [](const Run& run) { return run.text.isEmpty() && !run.math; });
    return runs;
}

bool Holds(const QString& condition, Scope scope)
{
    // The scope is a copy, so the caller's own setting is untouched.
    scope.lenient = true;
    // "&&" binds tighter than "||", and there are no brackets. Evaluation stops once the result is
    // settled, so fields in the remaining tests are not recorded as used. An empty condition is
    // false.
    return std::ranges::any_of(condition.split("||"), [&](const QString& alternative) {
        return std::ranges::all_of(alternative.split("&&"),
                                   [&](const QString& test) { return ComparisonHolds(test.trimmed(), scope); });
    });
}

QString HeadingNumber(const std::array<int, 5>& counters, int level)
{
    const QString own = QString::number(counters[level - 1]);
    // Levels 4 and 5 show their own counter alone, while 2 and 3 put the numbers of the levels
    // above in front.
    if (level > 3)
        return level == 4 ? '(' + own + ')' : own + ')';
    return level == 1 ? own : HeadingNumber(counters, level - 1) + '.' + own;
}

} // namespace print
