// Reads a formula of a template into a tree of MathNode.
#include "print/template/Library.h"
#include "print/template/Markup.h"

#include <optional>

namespace print {
namespace {

// Brackets, fractions, roots and scripts within one another. A formula of a report has a few; the bound keeps the
// layout of a damaged one, which measures each level again for each around it, from running for minutes.
constexpr int kDeepestFormula = 30;

MathNode Leaf(MathNode::Kind kind, const QString& text, bool italic = false)
{
    return {kind, {{.text = text, .italic = italic}}};
}

// The whole of `text` must match, so the caller tries two characters before one. Keyboard,
// full-width and typographic forms come out as one sign: "<=", "≦" and "≤" all give "≦", and "-"
// gives the same "−" that Number puts before a negative value.
std::optional<MathNode> AsSign(QStringView text)
{
    static const std::map<QStringView, QString> operators{{u"+", "+"},  {u"＋", "+"}, {u"-", "−"}, {u"−", "−"},
                                                          {u"－", "−"}, {u"*", "×"},  {u"×", "×"}, {u"·", "·"},
                                                          {u"・", "·"}, {u"±", "±"},  {u"÷", "÷"}};
    static const std::map<QStringView, QString> relations{
        {u"=", "="}, {u"＝", "="}, {u"<", "＜"}, {u"＜", "＜"}, {u">", "＞"}, {u"＞", "＞"}, {u"<=", "≦"}, {u"≦", "≦"},
        {u"≤", "≦"}, {u">=", "≧"}, {u"≧", "≧"},  {u"≥", "≧"},   {u"≒", "≒"},  {u"≠", "≠"},   {u"→", "→"}};
    if (const auto found = operators.find(text); found != operators.end())
        return Leaf(MathNode::Operator, found->second);
    if (const auto found = relations.find(text); found != relations.end())
        return Leaf(MathNode::Relation, found->second);
    return {};
}

bool IsLatin(QChar c)
{
    return c < u'\x80' && c.isLetter();
}

// Knows only the typographic minus, so it depends on Number having replaced a leading hyphen.
bool IsNegativeNumber(const MathNode& node)
{
    return node.kind == MathNode::Word && !node.text.empty() && node.text[0].text.startsWith(u'−');
}

MathNode Enclosed(Math body, const QString& pair = "()")
{
    return {.kind = MathNode::Brackets, .body = std::move(body), .pair = pair};
}

// A negative number that follows an operator or a factor would be misread without parentheses.
Math WithNegativesEnclosed(Math math)
{
    // The first item has nothing before it and keeps its bare minus. With −2 as the value, 3*{x}
    // becomes 3×(−2), while a={x} stays a=−2 because a relation stands before it.
    for (size_t i = 1; i < math.size(); ++i) {
        const MathNode::Kind before = math[i - 1].kind;
        if (IsNegativeNumber(math[i]) && before != MathNode::Relation && before != MathNode::Gap)
            math[i] = Enclosed({math[i]});
    }
    return math;
}

// A fraction bar groups by itself, so (a+b)/2 loses its parentheses. Only a lone round pair goes:
// (a)(b)/2 has two items above the bar and keeps both pairs. The body needs no second pass for
// negatives, as Sequence has made one.
Math WithoutParentheses(Math math)
{
    if (math.size() == 1 && math[0].kind == MathNode::Brackets && math[0].pair == "()")
        return std::move(math[0].body);
    return WithNegativesEnclosed(std::move(math));
}

class Parser
{
public:
    // The source is viewed and the scope referred to, so both must outlive the parser. Copies are
    // cheap and serve for looking ahead. A parser for an inner formula starts at the depth of the
    // outer one, so the bound counts across both.
    Parser(QStringView source, const Scope& scope, int depth = 0) : m_rest(source), m_scope(scope), m_depth(depth) {}

    // Up to and including `closer`, or to the end when that is empty.
    Math Sequence(QStringView closer)
    {
        Deeper();
        Math math;
        for (bool spaced = SkipBlanks(); !AtCloser(); spaced = SkipBlanks()) {
            // An empty formula counts as following a relation, so a leading + or − becomes a Sign
            // below: in "-a = -b" both do.
            const MathNode::Kind before = math.empty() ? MathNode::Relation : math.back().kind;
            // Leans on the order of MathNode::Kind: Fraction and the kinds declared after it count
            // as operands.
            const bool afterOperand = before == MathNode::Word || before >= MathNode::Fraction;
            if (std::optional<MathNode> separator = Separator()) {
                if (separator->kind == MathNode::Operator && (before == MathNode::Relation) &&
                    separator->text[0].text != "×")
                    separator->kind = MathNode::Sign;
                math.push_back(*separator);
                continue;
            }
            Math term = Term();
            // A blank between operands is kept as a gap. A negative number gets none, since
            // WithNegativesEnclosed would then leave it bare: "2 {x}" with −3 becomes 2(−3).
            if (spaced && afterOperand && !IsNegativeNumber(term[0]))
                math.push_back(Leaf(MathNode::Gap, " "));
            std::ranges::move(term, std::back_inserter(math));
        }
        // The loop stops at a closer of whichever kind, so "(a]" fails here, as does a stray ")"
        // in a formula that is read to its end.
        if (closer.isEmpty() ? !m_rest.isEmpty() : !Take(closer))
            throw TemplateError{"数式の括弧が対応していません。"};
        --m_depth;
        return WithNegativesEnclosed(std::move(math));
    }

private:
    void Deeper()
    {
        if (++m_depth > kDeepestFormula)
            throw TemplateError{QString("数式の括弧や分数の入れ子が %1 段を超えています。").arg(kDeepestFormula)};
    }

    // A formula within this one, such as a script in braces.
    Math Inner(QStringView source) const { return Parser(source, m_scope, m_depth).Sequence({}); }

    bool Take(QStringView mark)
    {
        const bool there = m_rest.startsWith(mark);
        if (there)
            m_rest = m_rest.sliced(mark.size());
        return there;
    }

    QStringView TakeCount(qsizetype count)
    {
        const QStringView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    template <class Test>
    QStringView TakeWhile(Test test)
    {
        return TakeCount(std::find_if_not(m_rest.begin(), m_rest.end(), test) - m_rest.begin());
    }

    QStringView TakeUntil(QStringView mark)
    {
        const qsizetype end = m_rest.indexOf(mark);
        if (end < 0)
            throw TemplateError{"数式の " + mark.toString() + " が閉じていません。"};
        return TakeCount(end + mark.size()).first(end);
    }

    QStringView TakeBraces() { return TakeCount(ClosingBrace(m_rest, 0) + 1); }

    bool SkipBlanks()
    {
        return !TakeWhile([](QChar c) { return c == ' '; }).isEmpty();
    }

    // The end of the text counts as a closer, so code that finds this false may read m_rest[0].
    bool AtCloser() const
    {
        return m_rest.isEmpty() || m_rest[0] == ')' || m_rest[0] == ']' || m_rest.startsWith(u"\\}");
    }
    bool AtFractionBar() const { return m_rest.startsWith('/') && !m_rest.startsWith(u"//"); }

    // An operator, a relation or a gap, if one stands here.
    std::optional<MathNode> Separator()
    {
        for (const auto& [mark, text] : {std::pair{u"...", "　……　"}, {u"~", "　"}, {u",", ", "}})
            if (Take(QStringView(mark)))
                return Leaf(MathNode::Gap, text);
        // Bold text begins here; the lookup of signs below would read its first asterisk as ×.
        if (m_rest.startsWith(u"**"))
            return {};
        // A value may itself be a sign, such as one holding "+". It is read on a copy, and m_rest
        // moves on only once the text proves to be a sign.
        if (m_rest.startsWith('{')) {
            Parser ahead = *this;
            std::optional<MathNode> sign = AsSign(PlainText(ParseText(ahead.TakeBraces(), m_scope)));
            // The dash of a missing value can stand where a number would.
            if (!sign || ahead.AtFractionBar() || ahead.m_rest.startsWith('^'))
                return {};
            m_rest = ahead.m_rest;
            return sign;
        }
        // Two first, or "<=" would be read as "<" and then "=". With one character left, left(2)
        // gives just that one and can still match, hence the smaller count taken.
        for (const qsizetype length : {2, 1})
            if (std::optional<MathNode> sign = AsSign(m_rest.left(length))) {
                TakeCount(std::min(length, m_rest.size()));
                return sign;
            }
        return {};
    }

    Math Term()
    {
        Math term = Factors();
        for (const int depth = m_depth;; Deeper()) {
            // Looks past blanks on a copy: when no bar follows, they stay unread and Sequence can
            // turn them into a gap.
            Parser ahead = *this;
            ahead.SkipBlanks();
            if (!ahead.AtFractionBar()) {
                m_depth = depth;
                return term;
            }
            m_rest = TrimBlanks(ahead.m_rest.sliced(1));
            MathNode fraction{.kind = MathNode::Fraction, .body = WithoutParentheses(std::move(term))};
            fraction.below = WithoutParentheses(Factors());
            // The fraction so far is the next numerator, so a/b/c is a/b over c. Each further bar
            // nests one level more, which Deeper counts and the return undoes.
            term = {std::move(fraction)};
        }
    }

    // Atoms written without anything between them.
    Math Factors()
    {
        Math factors;
        do {
            if (AtCloser() || AtFractionBar())
                throw TemplateError{"数式の / の前後に項がありません。"};
            // Goes on until a blank, bar, closer or separator, so 2a/3b is 2a over 3b, whereas in
            // "2 a/3" only a is the numerator.
            factors.push_back(WithScripts(Atom()));
        } while (!AtCloser() && m_rest[0] != ' ' && !AtFractionBar() && !Parser(*this).Separator());
        return factors;
    }

    MathNode WithScripts(MathNode base)
    {
        // Scripts are taken in either order, so x_1^2 and x^2_1 give the same node. A second one
        // of the same kind replaces the first.
        MathNode node{.kind = MathNode::Scripts};
        for (;;) {
            if (m_rest.startsWith(u"{_") || m_rest.startsWith(u"{^")) {
                const QStringView marked = TakeBraces();
                (marked[1] == '_' ? node.below : node.above) = Inner(marked.sliced(2).chopped(1));
            } else if (Take(u"_")) {
                node.below = ScriptBody(false);
            } else if (Take(u"^")) {
                node.above = ScriptBody(true);
            } else {
                break;
            }
        }
        if (node.below.empty() && node.above.empty())
            return base;
        // A base of −2 becomes (−2)², since −2² would read as the negative of 4.
        node.body = {IsNegativeNumber(base) ? Enclosed({base}) : base};
        return node;
    }

    Math ScriptBody(bool exponent)
    {
        if (Take(u"("))
            return Sequence(u")");
        if (m_rest.startsWith('{'))
            return Inner(TakeBraces());
        const qsizetype minus = exponent && m_rest.startsWith('-');
        const QStringView start = m_rest;
        TakeCount(minus);
        const bool digits = exponent && !m_rest.isEmpty() && m_rest[0].isDigit();
        // An exponent that begins with a digit ends with the number, so x^2a is x² followed by a.
        // A subscript runs on through letters and digits, so x_2a has the subscript 2a.
        const qsizetype length =
            TakeWhile([&](QChar c) { return digits ? c.isDigit() || c == '.' : c.isLetterOrNumber(); }).size();
        if (length == 0)
            throw TemplateError{"数式の添字がありません。"};
        return Inner(start.first(minus + length));
    }

    MathNode Atom()
    {
        if (Take(u"("))
            return Enclosed(Sequence(u")"));
        if (Take(u"["))
            return Enclosed(Sequence(u"]"), "[]");
        if (Take(u"\\{"))
            return Enclosed(Sequence(u"\\}"), "{}");
        // Has to come before Symbol, which would take the letters as a name and leave the
        // parenthesis as a factor of its own.
        if (Take(u"abs("))
            return Enclosed(Sequence(u")"), "||");
        if (Take(u"sqrt(") || Take(u"√("))
            return {.kind = MathNode::Root, .body = Sequence(u")")};
        if (Take(u"\""))
            return {MathNode::Word, ParseText(TakeUntil(u"\""), m_scope)};
        if (Take(u"**"))
            return {MathNode::Word, ParseText("**" + TakeUntil(u"**").toString(), m_scope)};
        if (Take(u"//"))
            return Leaf(MathNode::Word, "/");
        if (m_rest[0] == '{' || m_rest[0].isDigit())
            return Number();
        return Symbol();
    }

    MathNode Number()
    {
        MathNode number;
        if (m_rest[0] == '{')
            number.text = ParseText(TakeBraces(), m_scope);
        else
            number = Leaf(MathNode::Word, TakeWhile([](QChar c) { return c.isDigit() || c == '.'; }).toString());
        if (!number.text.empty() && number.text[0].text.startsWith('-'))
            number.text[0].text[0] = u'−';
        if (Take(u"°"))
            number.text.push_back({"°"});
        return number;
    }

    MathNode Symbol()
    {
        static const QStringList functions{"sin", "cos", "tan", "sec", "cot", "atan", "max", "min", "log", "ln", "exp"};
        // The whole run of letters is one name, so "sin x" has a function but "sinx" is a
        // variable.
        QString name = TakeWhile(IsLatin).toString();
        if (functions.contains(name))
            return Leaf(MathNode::Function, name);
        if (name.isEmpty())
            name = TakeWhile([](QChar c) { return c >= u'\x3041' && c.isLetter(); }).toString();
        if (name.isEmpty()) {
            // A backslash makes the next character plain, as in "\+". At the very end it stands
            // for itself, since TakeCount needs a character to take.
            if (m_rest.size() > 1)
                Take(u"\\");
            name = TakeCount(1).toString();
        }
        MathNode symbol = Leaf(MathNode::Word, name, IsLatin(name[0]) || (name[0] >= u'α' && name[0] <= u'ω'));
        while (Take(u"'") || Take(u"′"))
            symbol.text.push_back({"′"});
        if (name == "'")
            symbol.text[0].text = "′";
        return symbol;
    }

    QStringView m_rest;
    const Scope& m_scope;
    int m_depth; // of the Sequence being read
};

} // namespace

Math ParseMath(QStringView source, const Scope& scope)
{
    return Parser(source, scope).Sequence({});
}

} // namespace print
