/*
 * Builds a Document from the lines of template blocks. RunBlock settles the @if branches and hands
 * live lines to RunLine, which chooses a builder by keyword or first character; new elements then
 * go through Add into Target(), the last column of an open split or else the last section. An open
 * split waits in m_split outside the document until Join. BeginCall and EndCall enclose a call, so
 * that its keep flag and its frames can be told from earlier ones. The code relies on m_document
 * having at least one section, and TakeFinished always leaves the last one behind.
 */
#include "print/template/Composer.h"

#include <QFile>

namespace print {
namespace {

struct HeadingStyle {
    double size, indent, before, after;
};
// Indexed by level - 1, so it needs one entry for each of the five counters.
constexpr HeadingStyle kHeadings[] = {{13 * kPoint, 0, 5 * kMm, 1.5 * kMm},
                                      {11 * kPoint, 0, 4 * kMm, 1 * kMm},
                                      {10.5 * kPoint, 0, 3 * kMm, 0.8 * kMm},
                                      {kTextSize, kTextIndent / 2, 2.5 * kMm, 0.5 * kMm},
                                      {kTextSize, kTextIndent, 2 * kMm, 0.5 * kMm}};

void SetGothic(Text& text)
{
    for (Run& run : text)
        run.gothic = true;
}

// Gathers frames in document order, going into split columns from left to right. AppendToFrameName
// finds a frame by its place in this order. The pointers hold only until an element is added or
// moved.
void CollectFrames(std::vector<Element>& elements, std::vector<Figure*>& frames)
{
    for (Element& element : elements) {
        if (auto* figure = std::get_if<Figure>(&element.content); figure && figure->isFrame)
            frames.push_back(figure);
        if (auto* split = std::get_if<Split>(&element.content))
            for (std::vector<Element>& column : split->columns)
                CollectFrames(column, frames);
    }
}

} // namespace

double ParseNumber(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !(number >= 0 && number < 1000))
        throw TemplateError{"「" + text + "」は寸法として読めません。"};
    return number;
}

// A line that runs for many calls reports the same error only once.
void Composer::Report(const TemplateError& error)
{
    const QString text = error.origin.isEmpty() ? error.message : error.origin + ": " + error.message;
    if (!errors.contains(text))
        errors << text;
}

// Notes how many frames came before, which AppendToFrameName uses to find the first one of this
// call. A contents page without entries stays open although the counters are zero, since its
// chapter has not begun.
void Composer::BeginCall()
{
    m_callHasContent = false;
    m_framesBeforeCall = m_frames;
    // The counters are reset between chapters, and that ends the chapter which a contents page lists.
    if (m_contents && *scope.counters == std::array<int, 5>{} &&
        !std::get<Contents>(m_document[m_contents->first].elements[m_contents->second].content).entries.empty())
        m_contents.reset();
}

void Composer::EndCall(bool keepWithNext)
{
    // A call that added nothing must not change the flag of an element from an earlier call.
    if (!m_callHasContent || !Last())
        return;
    if (keepWithNext)
        KeepLast(Keep::Loose);
    else if (auto* table = std::get_if<Table>(&Last()->content); table && !table->rows.empty())
        table->rows.back().keep = Keep::No; // an earlier call may have begun the row with flag 0
    // The split itself enters the document only at Join, so it carries the flag until then.
    if (m_split)
        m_split->keep = keepWithNext ? Keep::Loose : Keep::No;
}

void Composer::RunBlock(const Lines& lines, bool landscape)
{
    // Waiting: no branch has held yet. Running: lines are carried out. Done: a branch has already
    // run, or the enclosing one does not run. With a false @if, a true @elif and an @else, the
    // state goes Waiting, Running, Done.
    enum class Branch { Waiting, Running, Done };
    std::vector<Branch> branches;
    m_landscape = landscape;
    m_keepAll = m_blockHasContent = false;
    for (const Line& line : lines) {
        m_origin = line.origin;
        try {
            // Taken before an @if pushes its own state, so for that line it tells of the enclosing
            // branch. An @if inside a skipped branch starts as Done, and its conditions are never
            // evaluated.
            const bool running = branches.empty() || branches.back() == Branch::Running;
            const bool alternative = line.keyword == u"elif" || line.keyword == u"else";
            if (line.keyword == u"if")
                branches.push_back(running ? Branch::Waiting : Branch::Done);
            if (branches.empty() && (alternative || line.keyword == u"end"))
                throw TemplateError{"@" + line.keyword + " に対応する @if がありません。"};
            if (line.keyword == u"end")
                branches.pop_back();
            else if ((alternative || line.keyword == u"if") && branches.back() != Branch::Waiting)
                branches.back() = Branch::Done;
            else if (alternative || line.keyword == u"if")
                branches.back() =
                    line.keyword == u"else" || Holds(line.text, scope) ? Branch::Running : Branch::Waiting;
            else if (running)
                RunLine(line);
        } catch (const TemplateError& error) {
            // Only the failing line is lost and the block goes on. A condition that fails to
            // evaluate leaves its branch Waiting, so a later @elif or @else can still run.
            Report({error.message, line.origin});
        }
    }
    // Whatever the next block adds starts on a page after the cover.
    if (m_document.back().cover)
        BreakPage();
}

// The keyword is tested first, so the leading characters have a meaning only in lines without one.
// Blank lines reach AddParagraph, which drops them.
void Composer::RunLine(const Line& line)
{
    const QString& text = line.text;
    if (line.keyword == u"frame" || line.keyword == u"picture")
        AddFigure(line);
    else if (!line.keyword.isEmpty())
        RunCommand(line.keyword, text);
    else if (text.startsWith('|') || text.startsWith('!') || text.startsWith('+'))
        AddRow(text[0], QStringView(text).sliced(1));
    else if (text.startsWith("? ") || text.startsWith(": "))
        AddListLine(text[0] == '?' ? Open::Symbols : Open::Values, QStringView(text).sliced(2));
    else if (text.startsWith("$ "))
        AddFormula(QStringView(text).sliced(2));
    else if (text.startsWith('#'))
        AddHeading(text);
    else if (text.startsWith("- "))
        AddParagraph("・" + text.sliced(2), "indent=7 hang=3.53");
    else
        AddParagraph(text);
}

void Composer::RunCommand(const QString& keyword, const QString& text)
{
    // Shorthands for @p: the values are option strings as AddParagraph reads them.
    static const std::map<QString, QString> paragraphs{{"center", "center"},
                                                       {"right", "right"},
                                                       {"note", "size=8.5"},
                                                       {"title", "center gothic size=16 after=4 keep"},
                                                       {"caption", "center gothic size=9.5 before=2 keep"}};
    if (const auto style = paragraphs.find(keyword); style != paragraphs.end()) {
        AddParagraph(text, style->second);
    } else if (keyword == "p") {
        // Only the first bar separates options from text; later bars stay in the text.
        AddParagraph(TrimBlanks(text.section('|', 1)).toString(), text.section('|', 0, 0));
    } else if (keyword == "table") {
        StartTable(text);
    } else if (keyword == "column") {
        m_fillColumn = ParseNumber(PlainText(ParseText(text, scope)));
        m_fillRow = 0;
    } else if (keyword == "space") {
        AddSpace(ParseNumber(text) * kMm, false);
    } else if (keyword == "rule") {
        Add({Space{2 * kMm, true}});
    } else if (keyword == "counter") {
        const size_t level = ParseNumber(text.section(' ', 0, 0));
        if (level < 1 || level > scope.counters->size())
            throw TemplateError{"見出しのレベルは 1 から 5 です。"};
        (*scope.counters)[level - 1] = ParseNumber(PlainText(ParseText(text.section(' ', 1), scope)));
    } else if (keyword == "split" && !m_split) {
        Split split{.columns = {{}}};
        for (const QString& width : text.split(' ', Qt::SkipEmptyParts))
            split.widths.push_back(ParseNumber(width) * kMm);
        // The open table has to be closed while Target() still leads to where it stands. The same
        // holds for @next below.
        CloseTable();
        m_split = Element{split};
    } else if (keyword == "next" && m_split) {
        Split& split = std::get<Split>(m_split->content);
        // One column more than there are widths is allowed, so the last has none of its own:
        // "@split 80" takes a single @next.
        if (split.columns.size() > split.widths.size())
            throw TemplateError{"@split の列が足りません。"};
        CloseTable();
        split.columns.emplace_back();
    } else if (keyword == "join" && m_split) {
        m_split->keep = Keep::No;
        Join();
    } else if (keyword == "contents" && !m_split) {
        Add({Contents{text.isEmpty() ? 2 : int(ParseNumber(text))}});
        // Kept as indices because both vectors may grow and move their elements. Read after Add,
        // which may have begun a new section.
        m_contents = {m_document.size() - 1, m_document.back().elements.size() - 1};
    } else if (keyword == "cover") {
        // Must come before BreakPage, which copies the current header into the new section. The
        // sections after the cover stay without a header too, until the next @header.
        SetHeader({});
        BreakPage();
        m_document.back().cover = true;
        // Otherwise the first element would make Add break the page, and BreakPage would replace
        // the still empty cover.
        m_document.back().landscape = m_landscape;
    } else if (keyword == "header") {
        SetHeader(SplitAtBars(text));
    } else if (keyword == "page") {
        BreakPage();
    } else if (keyword == "keep") {
        m_keepAll = true;
        // Keeps the first element after @keep from being tied to the one before it.
        m_blockHasContent = false;
    } else {
        // Also reached by known keywords in the wrong place, such as @next without a split, or
        // @split and @contents inside one.
        throw TemplateError{"ここでは @" + keyword + " を使えません。"};
    }
}

void Composer::SetHeader(const QStringList& sides)
{
    m_headerLeft = ParseText(sides.value(0), scope);
    m_headerRight = ParseText(sides.value(1), scope);
    for (Text* side : {&m_headerLeft, &m_headerRight})
        for (Run& run : *side)
            run.text.replace('\n', ' ');
    // A section that has elements but no header so far does take the new one, so @header may
    // follow the first lines of a page. Later sections get it through BreakPage.
    Section& section = m_document.back();
    // The pages that are already under another header keep it.
    if (section.elements.empty() || (section.headerLeft.empty() && section.headerRight.empty())) {
        section.headerLeft = m_headerLeft;
        section.headerRight = m_headerRight;
    }
}

void Composer::AddParagraph(const QString& source, const QString& options)
{
    Paragraph paragraph{ParseText(source, scope)};
    Keep keep = Keep::No;
    const std::map<QString, double*> lengths{{"indent", &paragraph.indent},
                                             {"hang", &paragraph.hang},
                                             {"before", &paragraph.before},
                                             {"after", &paragraph.after}};
    // Options apply from left to right: "center indent=5" is indented by 5 mm, whereas "indent=5
    // center" has no indent, as centring resets it.
    for (const QString& option : options.split(' ', Qt::SkipEmptyParts)) {
        const QString name = option.section('=', 0, 0);
        if (option == "center" || option == "right" || option == "left") {
            paragraph.align = option == "center" ? Align::Center : option == "right" ? Align::Right : Align::Left;
            paragraph.indent = option == "left" ? paragraph.indent : 0;
        } else if (option == "gothic") {
            SetGothic(paragraph.text);
        } else if (option == "keep") {
            keep = Keep::Firm;
        } else if (name == "size") {
            paragraph.size = std::max(1.0, ParseNumber(option.section('=', 1))) * kPoint;
        } else if (lengths.contains(name)) {
            *lengths.at(name) = ParseNumber(option.section('=', 1)) * kMm;
        } else {
            throw TemplateError{"段落に「" + option + "」は指定できません。"};
        }
    }
    // A text whose placeholders all came out blank leaves no empty line. Its options have been
    // checked by then all the same.
    if (!PlainText(paragraph.text).trimmed().isEmpty())
        Add({std::move(paragraph), {}, keep});
}

// The mark runs up to the first space: "##" counts on, "##=3" sets the number and "##-" goes
// without one. A heading without a number gets no anchor, leaves the counters alone and is not
// listed in the contents.
void Composer::AddHeading(const QString& source)
{
    const QString mark = source.section(' ', 0, 0);
    const int level = std::ranges::find_if(mark, [](QChar c) { return c != '#'; }) - mark.begin();
    const QString numbering = mark.sliced(level);
    if (level > 5 || !(numbering.isEmpty() || numbering == "-" || numbering.startsWith('=')))
        throw TemplateError{"見出しの記号「" + mark + "」が正しくありません。"};
    const HeadingStyle& style = kHeadings[level - 1];
    Paragraph heading{{}, Align::Left, style.size, style.indent};
    heading.before = style.before;
    heading.after = style.after;
    heading.level = level;
    if (numbering != "-") {
        std::array<int, 5>& counters = *scope.counters;
        counters[level - 1] = numbering.isEmpty() ? counters[level - 1] + 1
                                                  : int(ParseNumber(PlainText(ParseText(numbering.sliced(1), scope))));
        // A new heading starts its sublevels afresh: with counters 2, 4, 1 a "##" heading gives 2,
        // 5, 0.
        std::fill(counters.begin() + level, counters.end(), 0);
        heading.text.push_back({HeadingNumber(counters, level) + (level == 1 ? ". " : " ")});
        heading.anchor = ++m_anchors;
    }
    std::ranges::move(ParseText(TrimBlanks(source.section(' ', 1)), scope), std::back_inserter(heading.text));
    if (m_contents && heading.anchor && !m_split) {
        auto& contents = std::get<Contents>(m_document[m_contents->first].elements[m_contents->second].content);
        if (level <= contents.depth)
            contents.entries.push_back({heading.text, level, heading.anchor});
    }
    // Done after the contents entry has taken its copy, so the entry is not made gothic here.
    SetGothic(heading.text);
    Add({std::move(heading), {}, Keep::Firm});
}

// A line that begins with a relation or an operator continues the formula directly above; any
// other starts a new one. An element in between, or a new page, ends the formula.
void Composer::AddFormula(QStringView source)
{
    Math math = ParseMath(source, scope);
    Formula* above = Last() ? std::get_if<Formula>(&Last()->content) : nullptr;
    // A sign followed by a space is meant as an operator: "$ + b" continues the formula above, "$
    // +b" begins another.
    if (above && math.size() > 1 && math[0].kind == MathNode::Sign && source[1] == ' ')
        math[0].kind = MathNode::Operator;
    if (above && !math.empty() && (math[0].kind == MathNode::Relation || math[0].kind == MathNode::Operator)) {
        above->lines.push_back(std::move(math));
        // The flag came from the end of an earlier line and no longer applies; EndCall sets it
        // anew. As this path goes round Add, the content flags are set here too.
        Last()->keep = Keep::No;
        m_blockHasContent = m_callHasContent = true;
    } else {
        Add({Formula{{std::move(math)}}});
    }
}

// Reads name, height and an optional width in millimetres, where a missing width is 0. "box" may
// stand anywhere. The name is split off before its placeholders are filled in, so the source of a
// name cannot contain spaces.
Figure Composer::ParseFigure(bool isFrame, const QString& text) const
{
    QStringList words = text.split(' ', Qt::SkipEmptyParts);
    const bool boxed = words.removeAll("box") > 0;
    if (words.size() < 2 || words.size() > 3)
        throw TemplateError{"図には名前と高さを指定してください。"};
    const Figure figure{PlainText(ParseText(words[0], scope)), isFrame, ParseNumber(words[1]) * kMm,
                        ParseNumber(words.value(2, "0")) * kMm, boxed};
    if (!isFrame && !QFile::exists(PictureResource(figure.name)))
        throw TemplateError{"図 " + figure.name + " がありません。"};
    return figure;
}

void Composer::AddFigure(const Line& line)
{
    const bool isFrame = line.keyword == u"frame";
    Add({ParseFigure(isFrame, line.text)});
    // Counted after Add, so a figure that fails to parse does not shift the numbering of frames.
    m_frames += isFrame;
}

// Renames the first frame of the current call. False if the call has added none or if the frame
// was already handed over.
bool Composer::AppendToFrameName(const QString& suffix)
{
    std::vector<Figure*> frames;
    for (Section& section : m_document)
        CollectFrames(section.elements, frames);
    if (m_split)
        for (std::vector<Element>& column : std::get<Split>(m_split->content).columns)
            CollectFrames(column, frames);
    // m_frames counts over the whole run, the list only what is still here: with 5 frames before
    // the call and 3 taken, the frame is at index 2. The first test keeps the difference from
    // going below zero.
    if (m_framesBeforeCall < m_framesTaken || m_framesBeforeCall - m_framesTaken >= frames.size())
        return false;
    frames[m_framesBeforeCall - m_framesTaken]->name += suffix;
    return true;
}

// Hands over all sections but the last, which may still grow. While a contents page collects
// entries nothing leaves, unless this is the end, because later headings must still reach it.
Document Composer::TakeFinished(bool ending)
{
    if ((m_contents && !ending) || m_document.size() < 2)
        return {};
    m_contents.reset();
    Document finished(std::make_move_iterator(m_document.begin()), std::make_move_iterator(m_document.end() - 1));
    m_document.erase(m_document.begin(), m_document.end() - 1);
    std::vector<Figure*> frames;
    for (Section& section : finished)
        CollectFrames(section.elements, frames);
    m_framesTaken += frames.size();
    return finished;
}

void Composer::AddSpace(double height, bool keepWithNext)
{
    // Space at the top of a section is dropped, except on a cover or in a split column.
    if (!m_split && Target().empty() && !m_document.back().cover)
        return;
    // Space does not part what was to stay together.
    Keep keep = keepWithNext ? Keep::Loose : Keep::No;
    if (const Element* last = Last()) {
        const auto* table = std::get_if<Table>(&last->content);
        // After a heading, which is Firm, the space becomes Firm as well, so the heading stays
        // with what follows the space.
        keep = std::max(keep, table && !table->rows.empty() ? table->rows.back().keep : last->keep);
    }
    Add({Space{height}, {}, keep});
}

// The reference does not outlast Join, BreakPage or the opening of another column.
std::vector<Element>& Composer::Target()
{
    return m_split ? std::get<Split>(m_split->content).columns.back() : m_document.back().elements;
}

Element* Composer::Last()
{
    return Target().empty() ? nullptr : &Target().back();
}

// Only ever strengthens the tie. A table is tied through its last row, since AddTableStrips reads
// the flags of the rows. Last() must not be null.
void Composer::KeepLast(Keep keep)
{
    auto* table = std::get_if<Table>(&Last()->content);
    Keep& own = table && !table->rows.empty() ? table->rows.back().keep : Last()->keep;
    own = std::max(own, keep);
}

void Composer::Add(Element element)
{
    CloseTable();
    const bool isSpace = std::holds_alternative<Space>(element.content);
    // Space alone never turns the page. Inside a split the orientation is not looked at until Join
    // adds the split as a whole.
    if (!isSpace && !m_split && m_document.back().landscape != m_landscape) {
        BreakPage();
        m_document.back().landscape = m_landscape;
    }
    if (m_blockHasContent && Last()) {
        // A paragraph that leads into a table, figure, formula or the like stays with it even
        // without @keep. This applies only within one block.
        const bool introduced = std::holds_alternative<Paragraph>(Last()->content) && !isSpace &&
                                !std::holds_alternative<Paragraph>(element.content);
        if (introduced || m_keepAll)
            KeepLast(Keep::Loose);
    }
    element.origin = m_origin;
    Target().push_back(std::move(element));
    m_blockHasContent = m_callHasContent = true;
}

void Composer::Join()
{
    CloseTable();
    // m_split is emptied first, so that Add puts the split into the section and not into its own
    // column. A split whose columns are all empty vanishes.
    Element split = *std::exchange(m_split, std::nullopt);
    if (!std::ranges::all_of(std::get<Split>(split.content).columns, &std::vector<Element>::empty))
        Add(std::move(split));
}

// Ends the section without leaving a blank page: trailing space and tables without rows are
// removed, and a section with nothing left is reused. Two breaks in a row therefore act as one.
void Composer::BreakPage()
{
    if (m_split)
        Join();
    CloseTable();
    std::vector<Element>& elements = m_document.back().elements;
    const auto isBlank = [](const Element& element) {
        const auto* space = std::get_if<Space>(&element.content);
        const auto* table = std::get_if<Table>(&element.content);
        return (space && !space->ruled) || (table && table->rows.empty());
    };
    while (!elements.empty() && isBlank(elements.back()))
        elements.pop_back();
    if (!elements.empty())
        m_document.emplace_back();
    // Also resets the cover flag and the orientation, so callers set these after the break.
    m_document.back() = {.headerLeft = m_headerLeft, .headerRight = m_headerRight};
}

} // namespace print
