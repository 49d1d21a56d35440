// Setting text and formulas into boxes, and breaking them into lines.
#pragma once

#include "print/Document.h"

namespace print {

constexpr double kLeading = 1.59;     // from line to line in a paragraph, in ems
constexpr double kCellLeading = 1.25; // in a table
constexpr double kSmallestScale = 0.6;

// Items around a baseline at y = 0, from x = 0 to the width.
struct Box {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    std::vector<Item> items;

    double Height() const { return ascent + descent; }
    // Puts another box with its origin at (x, y), and grows to hold it.
    void Put(Box other, double x, double y = 0);
    void Append(Box other) { Put(std::move(other), width); }
};

Box SetText(const Text& text, double size);
double WidthOf(const Text& text, double size);
// The width of the longest piece that cannot be broken.
double WidestWord(const Text& text, double size);
// Breaks at line feeds and, by the rules of Japanese text, where a line would be too long. Gives at least one line.
std::vector<Text> BreakLines(const Text& text, double size, double width, double hang = 0);
// One line of such a text, at least `leading` ems high.
Box SetLine(const Text& text, double size, double leading);

Box SetMath(const Math& math, double size);

// A displayed formula as lines that fit a width. Word shows the same lines.
struct FormulaLine {
    Math math;
    double indent = 0;
    double size = kTextSize;
};
std::vector<FormulaLine> BreakFormula(const Formula& formula, double width);

} // namespace print
