// The displayed formulas of a print job, worked out from the numbers that they print: each side that is all numbers
// leads to the next one. A printed number stands for any value that rounds to it; a whole number within an expression
// is taken as it stands, as constants, counts and angles of whole degrees are meant.
#pragma once

#include "print/Document.h"
#include "print/InsAll3.h"

#include <QStringList>
#include <cmath>
#include <numbers>
#include <optional>

namespace formulas {

// Checks printed formulas by interval arithmetic. Faults walks the sections of a writer, Sides
// cuts each formula at its relations, ValueOf turns a side into a Range, and neighbours joined by
// "=" are reported when their ranges do not meet. Evaluator parses the nodes of a side and starts
// a new evaluator for each nested body. An empty optional means that something could not be read
// as numbers; it travels up, so that such a side is passed over and not reported. The operators
// rely on low being no greater than high.
struct Range {
    double low = 0, high = 0;

    bool Meets(const Range& other) const
    {
        // Absorbs floating-point error where two ranges just touch. It grows with this range: 1e-9
        // for values up to 1, 0.001 for a range that reaches a million.
        const double slack = 1e-9 * std::max({1.0, std::abs(low), std::abs(high)});
        return low <= other.high + slack && other.low <= high + slack;
    }
};

inline Range operator+(Range a, Range b)
{
    return {a.low + b.low, a.high + b.high};
}
inline Range operator-(Range a, Range b)
{
    // The lowest difference takes away the highest b: [4, 5] - [1, 2] gives [2, 4].
    return {a.low - b.high, a.high - b.low};
}
inline Range operator*(Range a, Range b)
{
    // With mixed signs an end can come from any pair: [-2, 3] × [-5, 4] has the products 10, -8,
    // -15 and 12, which gives [-15, 12].
    const double products[] = {a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high};
    return {*std::ranges::min_element(products), *std::ranges::max_element(products)};
}
inline std::optional<Range> Divided(Range a, Range b)
{
    // A divisor that contains or touches 0 has no bounded quotient. Past this test both ends have
    // one sign, and their reciprocals change places: [2, 4] becomes [0.25, 0.5].
    if (b.low <= 0 && b.high >= 0)
        return {};
    return a * Range{1 / b.high, 1 / b.low};
}

// A monotonic stretch of a function is enough for the narrow ranges of printed numbers.
template <typename Function>
Range Through(Range a, Function function)
{
    // The middle is sampled as well for a range that straddles a turn: the absolute value over
    // [-1, 1] gives 1, 0, 1 and so [0, 1], where the ends alone would give [1, 1].
    const double ends[] = {function(a.low), function((a.low + a.high) / 2), function(a.high)};
    return {*std::ranges::min_element(ends), *std::ranges::max_element(ends)};
}

// The value of a printed number, "1,234.5", "−0.25" or "46.5°": the range of what rounds to it, with `spread` times
// its last unit on each side. None for anything else.
inline std::optional<Range> Number(const print::Text& text, double spread, bool exactWhole)
{
    QString written = print::PlainText(text).trimmed();
    written.remove(',');
    written.replace(u'−', '-');
    if (written.endsWith(u'°'))
        written.chop(1);
    bool ok = false;
    const double value = written.toDouble(&ok);
    if (!ok || written.isEmpty() || !(written[0].isDigit() || written[0] == '-'))
        return {};
    const qsizetype point = written.indexOf('.');
    if (point < 0 && exactWhole)
        return Range{value, value};
    // For "12.34" the size 5 less the point's index 2 less 1 leaves two decimals and a unit of
    // 0.01; a spread of 0.5 then gives [12.335, 12.345]. Without a point the unit is 1.
    const double unit = std::pow(10.0, -(point < 0 ? 0 : written.size() - point - 1));
    return Range{value - spread * unit, value + spread * unit};
}

// Recursive descent: Sum calls Product, Product calls Unary, Unary calls Primary, so that × and ÷
// bind before + and −. All of them move the one position m_at, which is never set back, so an
// evaluator serves for one call of Whole. The formula is held by reference and must outlive it.
class Evaluator
{
public:
    explicit Evaluator(const print::Math& math) : m_math(math) {}

    std::optional<Range> Whole()
    {
        std::optional<Range> value = Sum();
        SkipBlanks();
        // Nodes left over mean that parsing stopped early, and then the number so far is not the
        // value of the whole.
        return m_at == m_math.size() ? value : std::nullopt;
    }

private:
    static bool IsBlank(const print::MathNode& node)
    {
        // Only a gap of exactly one space is skipped. A wider one stays in place, and Primary has
        // no value for it.
        return node.kind == print::MathNode::Gap && print::PlainText(node.text).trimmed().isEmpty() &&
               print::PlainText(node.text) == " ";
    }
    void SkipBlanks()
    {
        while (m_at < m_math.size() && IsBlank(m_math[m_at]))
            ++m_at;
    }
    const print::MathNode* Peek()
    {
        SkipBlanks();
        return m_at < m_math.size() ? &m_math[m_at] : nullptr;
    }
    // Steps past the node only on a match, so that callers can try one operator after another.
    bool TakeOperator(const QString& which)
    {
        const print::MathNode* node = Peek();
        if (!node || (node->kind != print::MathNode::Operator && node->kind != print::MathNode::Sign) ||
            print::PlainText(node->text).trimmed() != which)
            return false;
        ++m_at;
        return true;
    }

    std::optional<Range> Sum()
    {
        // Works from left to right: 10 − 3 − 2 is (10 − 3) − 2 = 5. An unreadable right side
        // empties the value, which ends the loop and returns the failure instead of a partial sum.
        std::optional<Range> value = Product();
        while (value) {
            if (TakeOperator("+")) {
                const auto right = Product();
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (TakeOperator("−")) {
                const auto right = Product();
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<Range> Product()
    {
        std::optional<Range> value = Unary();
        while (value) {
            if (TakeOperator("×") || TakeOperator("·")) {
                const auto right = Unary();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (TakeOperator("÷")) {
                const auto right = Unary();
                value = right ? Divided(*value, *right) : std::nullopt;
            } else if (const print::MathNode* next = Peek(); next && StartsOperand(*next)) {
                // Operands side by side are multiplied, with the same rank as × and ÷: 6 ÷ 3 tan
                // 45° is (6 ÷ 3) × tan 45° = 2.
                const auto right = Unary();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    static bool StartsOperand(const print::MathNode& node)
    {
        using K = print::MathNode;
        // Depends on the order of the enumerators in MathNode: Fraction and whatever is declared
        // after it count as operands.
        return node.kind == K::Word || node.kind == K::Function || node.kind >= K::Fraction;
    }

    std::optional<Range> Unary()
    {
        if (TakeOperator("−")) {
            const auto value = Unary();
            // Negation swaps the ends: [2, 3] becomes [-3, -2].
            return value ? std::optional(Range{-value->high, -value->low}) : std::nullopt;
        }
        if (TakeOperator("+"))
            return Unary();
        return Primary();
    }

    std::optional<Range> Primary()
    {
        using K = print::MathNode;
        const K* node = Peek();
        if (!node)
            return {};
        // Moves on before the node is read, because a function finds its argument at the new
        // position.
        ++m_at;
        switch (node->kind) {
        case K::Word:
            // Italic runs are taken as symbols, so a side that contains one has no value.
            if (node->text.empty() || std::ranges::any_of(node->text, &print::Run::italic))
                return {};
            return Number(node->text, 0.5, true);
        case K::Brackets: {
            const auto inside = Evaluator(node->body).Whole();
            // A failed inside also returns here, so the lines below can rely on a value.
            if (!inside || node->pair == "()" || node->pair == "[]" || node->pair == "{}")
                return inside;
            if (node->pair != "||")
                return {};
            return Through(*inside, [](double x) { return std::abs(x); });
        }
        case K::Fraction: {
            const auto above = Evaluator(node->body).Whole();
            const auto below = Evaluator(node->below).Whole();
            return above && below ? Divided(*above, *below) : std::nullopt;
        }
        case K::Root: {
            const auto inside = Evaluator(node->body).Whole();
            // A range that dips below 0 has no root: a printed 0.0 stands for [-0.05, 0.05] and is
            // refused.
            return inside && inside->low >= 0 ? std::optional(Through(*inside, [](double x) { return std::sqrt(x); }))
                                              : std::nullopt;
        }
        case K::Scripts: {
            if (!node->below.empty())
                return {};
            const auto base = Evaluator(node->body).Whole();
            const auto power = Evaluator(node->above).Whole();
            // The power must be one exact whole number: "2" reads as [2, 2] and passes, "2.0"
            // reads as [1.95, 2.05] and does not.
            if (!base || !power || power->low != power->high || power->low != std::round(power->low))
                return {};
            return Through(*base, [&](double x) { return std::pow(x, power->low); });
        }
        case K::Stack: {
            // The lines are joined into one run, so that an expression may break at an operator.
            // The joined copy has to live until Whole returns.
            print::Math joined;
            for (const print::Math& line : node->lines)
                joined.insert(joined.end(), line.begin(), line.end());
            return Evaluator(joined).Whole();
        }
        case K::Function: {
            const QString name = print::PlainText(node->text).trimmed();
            // Takes one operand only: sin 30° × 2 is (sin 30°) × 2.
            const auto argument = Unary();
            if (!argument)
                return {};
            // Arguments are degrees with or without their sign, since Number drops it.
            constexpr double kDegree = std::numbers::pi / 180;
            if (name == "sin")
                return Through(*argument, [&](double x) { return std::sin(x * kDegree); });
            if (name == "cos")
                return Through(*argument, [&](double x) { return std::cos(x * kDegree); });
            if (name == "tan")
                return Through(*argument, [&](double x) { return std::tan(x * kDegree); });
            if (name == "sec")
                return Through(*argument, [&](double x) { return 1 / std::cos(x * kDegree); });
            return {};
        }
        default:
            return {};
        }
    }

    const print::Math& m_math;
    size_t m_at = 0;
};

// One side of a relation, and the unit written after it.
struct Side {
    print::Math math;
    QString unit;
    QString relation; // the one that ends it
};

inline std::vector<Side> Sides(const print::Formula& formula)
{
    // One side is open from the start, and lines run on into each other, so a side may span
    // several. "a = b = c" gives three sides, the last with an empty relation.
    std::vector<Side> sides(1);
    for (const print::Math& line : formula.lines) {
        for (const print::MathNode& node : line) {
            if (node.kind == print::MathNode::Relation) {
                sides.back().relation = print::PlainText(node.text).trimmed();
                sides.emplace_back();
            } else if (node.kind == print::MathNode::Gap && print::PlainText(node.text) != " ") {
                // A leader or a wide gap ends the arithmetic: a verdict or a limit follows.
                sides.back().relation = "…";
                // The mark set above is not "=", so Faults compares nothing across this cut.
                sides.emplace_back();
            } else {
                sides.back().math.push_back(node);
            }
        }
    }
    for (Side& side : sides) {
        // Upright words after the numbers are the unit.
        while (!side.math.empty()) {
            const print::MathNode& last = side.math.back();
            const bool blank = last.kind == print::MathNode::Gap;
            const bool word = last.kind == print::MathNode::Word && !last.text.empty() &&
                              !std::ranges::any_of(last.text, &print::Run::italic) && !Number(last.text, 0, false);
            if (!blank && !word)
                break;
            // The walk runs from the back, hence prepend: "kN" followed by "/m²" becomes "kN/m²".
            if (word)
                side.unit.prepend(print::PlainText(last.text).trimmed());
            // Comes last because the reference above points at this node.
            side.math.pop_back();
        }
    }
    return sides;
}

// The value of a side: a lone number is a result, rounded or cut; anything else is worked out.
inline std::optional<Range> ValueOf(const Side& side)
{
    const auto significant =
        std::ranges::count_if(side.math, [](const print::MathNode& node) { return node.kind != print::MathNode::Gap; });
    // A result may be cut as well as rounded, so it gets a whole unit on each side: 2.34 covers
    // [2.33, 2.35] here but [2.335, 2.345] within an expression. Sides has stripped trailing gaps,
    // so the last node is the number.
    if (significant == 1 && side.math.back().kind == print::MathNode::Word &&
        !std::ranges::any_of(side.math.back().text, &print::Run::italic))
        return Number(side.math.back().text, 1.0, false);
    if (significant == 2 && side.math[0].kind == print::MathNode::Sign) {
        if (const auto value = Number(side.math.back().text, 1.0, false))
            return Range{-value->high, -value->low};
    }
    return Evaluator(side.math).Whole();
}

// Goes down into the columns of a split, however deeply nested, and hands over each formula with
// the origin of its own element.
template <typename Visit>
void ForEachFormula(const std::vector<print::Element>& elements, const Visit& visit)
{
    for (const print::Element& element : elements) {
        if (const auto* formula = std::get_if<print::Formula>(&element.content))
            visit(*formula, element.origin);
        else if (const auto* split = std::get_if<print::Split>(&element.content))
            for (const auto& column : split->columns)
                ForEachFormula(column, visit);
    }
}

// "file:line: 140.535 × sin(46° − 30.0°)/… = 39.989 computes to 38.830" for each formula whose numbers do not lead
// to the result that it prints.
inline QStringList Faults(const CInsAll3& writer)
{
    QStringList faults;
    for (const print::Section& section : writer.Sections()) {
        ForEachFormula(section.elements, [&](const print::Formula& formula, const QString& origin) {
            const std::vector<Side> sides = Sides(formula);
            for (size_t i = 0; i + 1 < sides.size(); ++i) {
                // A left side without a unit is compared whatever the right one has: 2 × 3 = 6 kN
                // is checked, 6 kN = 6000 N is not.
                const Side &left = sides[i], &right = sides[i + 1];
                // A change of unit, kN/m² = N/mm², is no arithmetic.
                if (left.relation != "=" || (!left.unit.isEmpty() && left.unit != right.unit))
                    continue;
                const auto from = ValueOf(left);
                const auto to = ValueOf(right);
                // 2.5 × 3 covers [7.35, 7.65]. A printed 7.6 covers [7.5, 7.7] and meets it; 7.9
                // covers [7.8, 8.0] and is reported, with the middle 7.5000 as the computed value.
                if (from && to && !from->Meets(*to))
                    faults << QString("%1: %2 = %3 computes to %4")
                                  .arg(origin, print::PlainText(left.math), print::PlainText(right.math))
                                  .arg((from->low + from->high) / 2, 0, 'f', 4);
            }
        });
    }
    return faults;
}

} // namespace formulas
