// What a print job says, before it is laid out: the templates' blocks with their fields filled in. Pages and Word
// files are both made from it. Lengths and type sizes are twips.
#pragma once

#include "print/Page.h"

#include <memory>
#include <variant>

namespace print {

constexpr double kTextSize = 10 * kPoint;
constexpr double kTableSize = 9 * kPoint;
constexpr double kHeaderSize = 8 * kPoint;
constexpr double kTextIndent = kTextSize;
constexpr double kFormulaIndent = 3 * kTextSize;

struct MathNode;
using Math = std::vector<MathNode>;

enum class Script : unsigned char { None, Sub, Super };

// A stretch of text in one style, or a formula that cannot be set as such stretches.
struct Run {
    QString text;
    Script script = Script::None;
    bool gothic = false;
    bool italic = false;
    bool unbroken = false;
    std::shared_ptr<const Math> math;
};
using Text = std::vector<Run>;

struct MathNode {
    enum Kind { Word, Function, Sign, Operator, Relation, Gap, Fraction, Root, Scripts, Brackets, Stack };

    Kind kind = Word;
    Text text;               // of the kinds up to Gap; Sign is an operator with nothing on its left
    Math body;               // numerator, radicand, what carries the scripts, what stands in the brackets
    Math below;              // denominator, subscript
    Math above;              // superscript
    QString pair;            // the two brackets
    std::vector<Math> lines; // of a Stack: a side of a fraction that was too long for one line
};

QString PlainText(const Text& text);
QString PlainText(const Math& math);

// Digits with an optional sign, commas and decimal point.
bool IsNumber(QStringView text);

// Whether a formula has a fraction or a root. One without is set in a text as ordinary runs.
bool IsBuiltUp(const Math& math);
Text AsRuns(const Math& math);
bool HasFormula(const Text& text);

enum class Align : unsigned char { Left, Center, Right, Decimal };

// How firmly something stays on one page with what follows. Loose gives way when the chain is longer than a page.
enum class Keep : unsigned char { No, Loose, Firm };

struct Paragraph {
    Text text;
    Align align = Align::Left;
    double size = kTextSize;
    double indent = kTextIndent;
    double hang = 0; // further indent of the lines after the first
    double before = 0;
    double after = 0;
    int level = 0;  // of a heading, 1 to 5
    int anchor = 0; // of a numbered heading, unique in the job
};

// A displayed formula and the lines that continue it at "=".
struct Formula {
    std::vector<Math> lines;
};

struct Figure {
    QString name;
    bool isFrame = false; // drawn by the figure callback; otherwise an SVG picture
    double height = 0;
    double width = 0; // 0: all there is
    bool boxed = false;
};

struct Cell {
    enum Join : unsigned char { None, Left, Up };

    Text text;
    std::shared_ptr<Figure> figure;
    Align align = Align::Center;
    Join join = None;
    bool shaded = false;
};

struct Row {
    std::vector<Cell> cells; // may be fewer than the columns
    bool heading = false;
    Keep keep = Keep::No;
};

struct TableColumn {
    double width = 0; // fixed; or
    double share = 0; // of what is left; with neither, the content decides
    Align align = Align::Center;
    bool shaded = false;
    bool shrinks = false;
};

struct Table {
    std::vector<TableColumn> columns;
    std::vector<Row> rows;
    double size = kTableSize;
    double rowHeight = 0;
    double padding = 1.2 * kMm;
    double indent = -1; // negative: centred
    bool ruled = true;

    size_t HeadingRows() const;
};

struct Space {
    double height = 0;
    bool ruled = false;
};

struct Contents {
    struct Entry {
        Text text;
        int level;
        int anchor;
    };
    int depth = 2;
    std::vector<Entry> entries;
};

struct Element;

// Columns side by side. The last has no width and takes the rest.
struct Split {
    std::vector<double> widths;
    std::vector<std::vector<Element>> columns;

    double WidthOf(size_t column, double whole) const;
};

struct Element {
    std::variant<Paragraph, Formula, Table, Figure, Space, Contents, Split> content;
    QString origin; // file and line
    Keep keep = Keep::No;
};

// What stands between two page breaks.
struct Section {
    bool landscape = false;
    bool cover = false;
    Text headerLeft;
    Text headerRight;
    std::vector<Element> elements;
};

using Document = std::vector<Section>;

// About how many bytes the sections hold, to keep a long job within its memory.
size_t Footprint(const Document& document);

} // namespace print
