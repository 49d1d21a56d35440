// Formulas: fractions, roots, scripts and brackets as boxes, and the breaking of a displayed formula into lines.
#include "print/layout/Typeset.h"

#include <algorithm>
#include <cmath>

#include <span>

namespace print {
namespace {

// In ems.
constexpr double kAxis = 0.31; // the height of a fraction's bar and the middle of "+" and "="
constexpr double kThickness = 0.045;
constexpr double kPlainHeight = 1.45; // brackets around anything taller are drawn, not taken from the face

constexpr double kLeastShrinking = 0.92; // a fraction that would have to shrink more is broken instead

using Nodes = std::span<const MathNode>;

Box SetNodes(Nodes nodes, double size, bool script);

Item Line(Item::Kind kind, const QPolygonF& points, double size)
{
    return {.kind = kind, .size = kThickness * size, .points = points};
}

Box SetFraction(const MathNode& node, double size, bool script)
{
    Box above = SetNodes(node.body, size, script);
    Box below = SetNodes(node.below, size, script);
    const double margin = 0.1 * size, gap = 0.12 * size, bar = -kAxis * size;
    Box box{std::max(above.width, below.width) + 4 * margin};
    box.items.push_back(Line(Item::Stroke, {{QPointF(margin, bar), {box.width - margin, bar}}}, size));
    const QPointF up((box.width - above.width) / 2, bar - gap - above.descent);
    const QPointF down((box.width - below.width) / 2, bar + gap + below.ascent);
    box.Put(std::move(above), up.x(), up.y());
    box.Put(std::move(below), down.x(), down.y());
    return box;
}

Box SetStack(const MathNode& node, double size)
{
    std::vector<Box> lines;
    double width = 0;
    for (const Math& line : node.lines)
        width = std::max(width, lines.emplace_back(SetNodes(line, size, false)).width);
    Box box;
    for (Box& line : lines) {
        const QPointF origin((width - line.width) / 2, box.items.empty() ? 0 : box.descent + 0.25 * size + line.ascent);
        box.Put(std::move(line), origin.x(), origin.y());
    }
    box.ascent += 0.4 * size; // so that the first line is not read as part of the formula above
    return box;
}

Box SetRoot(const MathNode& node, double size, bool script)
{
    Box body = SetNodes(node.body, size, script);
    const double top = -body.ascent - 0.1 * size, bottom = body.descent - 0.08 * size;
    const double sign = 0.55 * size + 0.06 * body.Height(), hook = bottom - std::min(0.42 * body.Height(), 0.8 * size);
    Box box{sign + body.width + 0.25 * size, 0.08 * size - top};
    box.items.push_back(Line(Item::Stroke,
                             {{QPointF(0.05 * size, hook + 0.08 * size),
                               {0.22 * sign, hook},
                               {0.5 * sign, bottom},
                               {sign, top},
                               {box.width - 0.1 * size, top}}},
                             size));
    box.Put(std::move(body), sign + 0.08 * size);
    return box;
}

Box SetScripts(const MathNode& node, double size, bool script)
{
    Box box = SetNodes(node.body, size, script);
    const double x = box.width;
    const double up = std::max(0.38 * size, box.ascent - 0.5 * size),
                 down = std::max(0.2 * size, box.descent - 0.1 * size);
    if (!node.above.empty())
        box.Put(SetNodes(node.above, 0.7 * size, true), x + 0.02 * size, -up);
    if (!node.below.empty())
        box.Put(SetNodes(node.below, 0.7 * size, true), x - 0.04 * size, down);
    box.width += 0.04 * size;
    return box;
}

// An opening bracket from `top` to `bottom`, within x = 0 to `width`.
Item OpeningBracket(QChar bracket, double top, double bottom, double width, double size)
{
    const double left = 0.3 * width, right = 0.85 * width, middle = (top + bottom) / 2, stem = (left + right) / 2;
    if (bracket == '|')
        return Line(Item::Stroke, {{QPointF(width / 2, top), {width / 2, bottom}}}, size);
    if (bracket == '[')
        return Line(Item::Stroke, {{QPointF(right, top), {left, top}, {left, bottom}, {right, bottom}}}, size);
    if (bracket == '{') {
        const double bend = 0.18 * size;
        return Line(Item::Stroke,
                    {{QPointF(right, top),
                      {stem, top + bend},
                      {stem, middle - bend},
                      {left, middle},
                      {stem, middle + bend},
                      {stem, bottom - bend},
                      {right, bottom}}},
                    size);
    }
    // A crescent: down its outer edge and up its inner one.
    constexpr int kSteps = 16;
    QPolygonF points;
    for (int step = 0; step <= 2 * kSteps + 1; ++step) {
        const bool inner = step > kSteps;
        const double t = double(inner ? 2 * kSteps + 1 - step : step) / kSteps;
        const double bulge = 1 - std::pow(std::abs(2 * t - 1), 2.4);
        points << QPointF(right - bulge * (right - left) + (inner ? (0.02 + 0.06 * bulge) * size : 0),
                          top + t * (bottom - top));
    }
    return Line(Item::Shape, points, size);
}

Box SetBrackets(const MathNode& node, double size, bool script)
{
    Box body = SetNodes(node.body, size, script);
    if (body.Height() < kPlainHeight * size && node.pair != "||") {
        Box box = SetText({{node.pair[0]}}, size);
        box.Append(std::move(body));
        box.Append(SetText({{node.pair[1]}}, size));
        return box;
    }
    const double width = 0.5 * size;
    const Item opening = OpeningBracket(node.pair[0], -body.ascent, body.descent, width, size);
    Box box{body.width + 2 * width, body.ascent + 0.04 * size, body.descent + 0.04 * size, {opening, opening}};
    for (QPointF& point : box.items[1].points)
        point.setX(box.width - point.x());
    box.Put(std::move(body), width);
    return box;
}

// The room between two neighbours, in ems.
double GapBetween(const MathNode& left, const MathNode& right)
{
    const auto either = [&](MathNode::Kind kind) { return left.kind == kind || right.kind == kind; };
    const auto isFunction = [](const MathNode& node) {
        return node.kind == MathNode::Function ||
               (node.kind == MathNode::Scripts && node.body[0].kind == MathNode::Function);
    };
    if (either(MathNode::Relation))
        return 0.3;
    if (either(MathNode::Operator))
        return (left.kind == MathNode::Operator ? left : right).text[0].text == "·" ? 0.1 : 0.2;
    if (either(MathNode::Gap) || either(MathNode::Sign))
        return 0;
    return isFunction(right) || (isFunction(left) && right.kind != MathNode::Brackets) ? 0.17 : 0;
}

Box SetNode(const MathNode& node, double size, bool script)
{
    switch (node.kind) {
    case MathNode::Fraction:
        return SetFraction(node, size, script);
    case MathNode::Root:
        return SetRoot(node, size, script);
    case MathNode::Scripts:
        return SetScripts(node, size, script);
    case MathNode::Brackets:
        return SetBrackets(node, size, script);
    case MathNode::Stack:
        return SetStack(node, size);
    default:
        return SetText(node.text, size);
    }
}

Box SetNodes(Nodes nodes, double size, bool script)
{
    Box box = SetText({}, size);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0 && !script)
            box.width += GapBetween(nodes[i - 1], nodes[i]) * size;
        box.Append(SetNode(nodes[i], size, script));
    }
    return box;
}

double WidthOf(Nodes nodes)
{
    return SetNodes(nodes, kTextSize, false).width;
}

// How good a place for a break lies before this node; 0 is none.
constexpr int kAtEquals = 4;
int BreakRank(const MathNode& node)
{
    if (node.kind == MathNode::Relation)
        return node.text[0].text == "=" ? kAtEquals : 2;
    if (node.kind == MathNode::Operator)
        return node.text[0].text == "+" || node.text[0].text == "−" ? 3 : 1;
    return 0;
}

// How many nodes go on this line: up to the best break that fits, or else up to the first there is. The width grows
// node by node, so that a long sum is measured once and not once for each place where it could break.
size_t LineLength(Nodes nodes, double room, size_t shortest)
{
    size_t best = 0;
    double width = 0; // of the nodes before i
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (i >= shortest && BreakRank(nodes[i]) != 0) {
            if (width > room)
                return best ? best : i;
            if (!best || BreakRank(nodes[i]) >= BreakRank(nodes[best]))
                best = i;
        }
        width +=
            (i > 0 ? GapBetween(nodes[i - 1], nodes[i]) * kTextSize : 0) + SetNode(nodes[i], kTextSize, false).width;
    }
    return width <= room || !best ? nodes.size() : best;
}

Math MadeBreakable(const Math& math, double room);

// A side of a fraction in as many lines as it needs.
Math Stacked(const Math& side, double room)
{
    if (WidthOf(side) * kLeastShrinking <= room)
        return side;
    MathNode stack{MathNode::Stack};
    const Math math = MadeBreakable(side, room);
    for (Nodes rest = math; !rest.empty(); rest = rest.subspan(stack.lines.back().size()))
        stack.lines.emplace_back(rest.begin(), rest.begin() + LineLength(rest, room, 1));
    return {stack};
}

// Deals with what is too long for a line of its own. A sum in brackets can be broken once its brackets are ordinary
// characters.
Math MadeBreakable(const Math& math, double room)
{
    Math opened;
    for (const MathNode& node : math) {
        if (node.kind != MathNode::Brackets || WidthOf({&node, 1}) <= room) {
            MathNode& own = opened.emplace_back(node);
            if (own.kind == MathNode::Fraction) {
                own.body = Stacked(own.body, room);
                own.below = Stacked(own.below, room);
            }
            continue;
        }
        opened.push_back({MathNode::Word, {{node.pair[0]}}});
        std::ranges::move(MadeBreakable(node.body, room), std::back_inserter(opened));
        opened.push_back({MathNode::Word, {{node.pair[1]}}});
    }
    return opened;
}

} // namespace

Box SetMath(const Math& math, double size)
{
    return SetNodes(math, size, false);
}

std::vector<FormulaLine> BreakFormula(const Formula& formula, double width)
{
    const Math& first = formula.lines[0];
    const size_t relation = std::ranges::find(first, MathNode::Relation, &MathNode::kind) - first.begin();
    const double indent = std::min(kFormulaIndent, width / 12);
    const double leftSide = relation > 0 ? WidthOf(Nodes(first).first(relation)) + 0.3 * kTextSize : 0;
    const bool aligns = relation < first.size() && leftSide < width / 3;
    const double atRelation = indent + (aligns ? leftSide : kTextSize);
    const double atOperator = atRelation + 1.5 * kTextSize;

    std::vector<FormulaLine> lines;
    const auto isEquals = [](const MathNode& node) { return BreakRank(node) == kAtEquals; };
    for (const Math& written : formula.lines) {
        const Math math = MadeBreakable(written, width - atOperator - 1.5 * kTextSize);
        // The first "=" from the start of the line on; sought again only once the lines have passed it.
        size_t equals = std::ranges::find_if(math, isEquals) - math.begin();
        for (Nodes rest = math; !rest.empty();) {
            const double x = lines.empty() ? indent : rest[0].kind == MathNode::Relation ? atRelation : atOperator;
            const size_t start = math.size() - rest.size();
            if (equals < start)
                equals = std::find_if(math.begin() + start, math.end(), isEquals) - math.begin();
            // What follows a broken sum starts again under the first "=".
            const Nodes step = rest[0].kind == MathNode::Operator ? rest.first(equals - start) : rest;
            const Nodes line = step.first(LineLength(step, width - x, lines.empty() && aligns ? relation + 1 : 1));
            const double scale = std::clamp((width - x) / WidthOf(line), kSmallestScale, 1.0);
            // Word knows sizes in half points.
            lines.push_back({{line.begin(), line.end()}, x, std::floor(kTextSize * scale / 10) * 10});
            rest = rest.subspan(line.size());
        }
    }
    return lines;
}

} // namespace print
