// A job as a Word document of real paragraphs, tables and equations. Word breaks the pages itself; it is given the
// measures and the rules for keeping together by which the printed pages were broken.
#include "platform/base/SaveFile.h"
#include "print/InsAll3.h"
#include "print/PagePainter.h"
#include "print/layout/Paginator.h"
#include "print/layout/Strips.h"
#include "print/layout/TableFit.h"
#include "print/layout/Typeset.h"
#include "print/word/Package.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <optional>

namespace print {
namespace {

constexpr double kPictureDpi = 220;
// An inch has 914400 EMU and 1440 twips, and 914400 / 1440 = 635.
constexpr double kEmuPerTwip = 635;
constexpr double kSlack = 5 * kMm;      // at the foot, so that what fits a printed page fits Word's
constexpr double kEquationRoom = 0.76;  // word processors set equations wider than we do
constexpr double kLeastHeight = kPoint; // of a paragraph that is there only because Word needs one

// Measures are in twips, and zero mostly means that the property is left out. The two byte arrays
// are ready markup; in `ruleAndTabs` the rule has to come before the tabs.
struct ParagraphFormat {
    bool keep = false;
    double before = 0;
    double line = 0; // exact height; 0 leaves it to the content
    double after = 0;
    double left = 0, right = 0, hang = 0;
    Align align = Align::Left;
    int level = 0;
    bool grows = false; // the height is the least, for a line with a formula or picture
    QByteArray ruleAndTabs;
    QByteArray section;
};

const char* const kRuleBelow = R"(<w:pBdr><w:bottom w:val="single" w:sz="4" w:space="1" w:color="000000"/></w:pBdr>)";

QByteArray RightTab(double position, const char* leader)
{
    return (Xml() << R"(<w:tabs><w:tab w:val="right" w:leader=")" << leader << "\" w:pos=\"" << position
                  << "\"/></w:tabs>")
        .bytes;
}

// Leaves the paragraph open for its runs; the caller closes it. The format prescribes the order of
// the properties: style, keeping, rule, tabs, spacing, indents, alignment, section.
void OpenParagraph(Xml& xml, const ParagraphFormat& format)
{
    xml << "<w:p><w:pPr>";
    if (format.level)
        xml << "<w:pStyle w:val=\"Heading" << format.level << "\"/>";
    xml << (format.keep ? "<w:keepNext/>" : "") << format.ruleAndTabs << "<w:spacing";
    if (format.before > 0 || format.after > 0)
        xml << " w:before=\"" << format.before << "\" w:after=\"" << format.after << "\"";
    // Word cuts off what is taller than an exact height, so lines with a formula or picture get a
    // least height instead.
    if (format.line > 0)
        xml << " w:line=\"" << format.line << "\" w:lineRule=\"" << (format.grows ? "atLeast\"" : "exact\"");
    xml << "/>";
    // Word's left indent holds for the lines after the first, and the hang pulls the first back.
    // With left 200 and hang 100, 300 and 100 are written: the first line starts at 200, the
    // others at 300. A right indent is written only where there is no left one.
    if (format.left + format.hang > 0)
        xml << "<w:ind w:left=\"" << format.left + format.hang << "\" w:hanging=\"" << format.hang << "\"/>";
    else if (format.right > 0)
        xml << "<w:ind w:right=\"" << format.right << "\"/>";
    if (format.align != Align::Left)
        xml << "<w:jc w:val=\"" << (format.align == Align::Center ? "center" : "right") << "\"/>";
    xml << format.section << "</w:pPr>";
}

// Writes sections into m_xml, which the caller empties with TakeText after each, while headers,
// footers and pictures gather in m_package. The overloads of Write for the kinds of element share
// m_after, m_keep and m_keptBefore: the room still owed below the last element, and whether this
// one and the one before stay with what follows. Pictures get only an id at first and are painted
// by PaintPictures.
class WordWriter
{
public:
    WordWriter(CInsAll3& writer, const OutputHooks& hooks) : m_writer(writer), m_hooks(hooks) {}

    // Word reads a section's properties at its end: within its last paragraph, or for the last
    // section directly in the body. Hence `last` has to be right, or the document would end with
    // one section too many or too few. The tiny paragraph also follows a table that ends the
    // section.
    void Write(const Section& section, bool last)
    {
        const Paper paper = Paper::A4(section.landscape);
        Write(section.elements, paper.body.width());
        const QByteArray properties = SectionProperties(section, paper);
        WriteEmpty({.line = kLeastHeight, .section = last ? "" : properties});
        m_xml << (last ? properties : "");
    }

    // Empties the buffer but leaves the package and the counters, so ids go on from section to
    // section.
    QByteArray TakeText() { return std::exchange(m_xml.bytes, {}); }
    Package& Parts() { return m_package; }

private:
    QByteArray SectionProperties(const Section& section, const Paper& paper)
    {
        const bool headed = !section.cover && !(section.headerLeft.empty() && section.headerRight.empty());
        // Even an empty header or footer is written and referred to, because a section that names
        // none takes over that of the section before. Equal ones cost nothing more, as the package
        // stores them once.
        Xml header, footer, xml;
        OpenParagraph(header, {.ruleAndTabs = headed ? kRuleBelow + RightTab(paper.body.width(), "none") : ""});
        OpenParagraph(footer, {.align = Align::Center});
        if (headed) {
            WriteRuns(header, section.headerLeft, kHeaderSize);
            header << "<w:r><w:tab/></w:r>";
            WriteRuns(header, section.headerRight, kHeaderSize);
        }
        if (!section.cover) {
            WriteRuns(footer, {{"- "}}, kTableSize);
            WriteField(footer, "PAGE", "1", kTableSize);
            WriteRuns(footer, {{" -"}}, kTableSize);
        }
        const QRectF& body = paper.body;
        // Word measures margins from the edge of the paper, so the distances on the right and at
        // the foot are taken from the paper's size.
        const double foot = paper.size.height() - body.bottom();
        xml << R"(<w:sectPr><w:headerReference w:type="default" r:id=")" << m_package.AddHeader(header.bytes + "</w:p>")
            << R"("/><w:footerReference w:type="default" r:id=")" << m_package.AddFooter(footer.bytes + "</w:p>")
            << "\"/><w:pgSz w:w=\"" << paper.size.width() << "\" w:h=\"" << paper.size.height() << "\" w:orient=\""
            << (section.landscape ? "landscape" : "portrait") << "\"/><w:pgMar w:top=\"" << body.top()
            << "\" w:right=\"" << paper.size.width() - body.right() << "\" w:bottom=\"" << foot - kSlack
            << "\" w:left=\"" << body.left() << "\" w:header=\"" << body.top() - kHeaderAboveBody - 1.5 * kHeaderSize
            << "\" w:footer=\"" << foot - kNumberBelowBody - kMm << "\" w:gutter=\"0\"/></w:sectPr>";
        return xml.bytes;
    }

    void Write(const std::vector<Element>& elements, double width)
    {
        // Nothing stands above the first element of a section or of a split's column, so no room
        // is owed there.
        m_after.reset();
        m_keptBefore = false;
        for (const Element& element : elements) {
            m_keep = element.keep != Keep::No;
            std::visit([&](const auto& content) { Write(content, width); }, element.content);
            // Read after the element is written, since a table changes m_keep row by row and
            // leaves that of its last row.
            m_keptBefore = m_keep;
        }
    }

    // The room above an element, which leaves `after` for the next.
    double Gap(double before, double after)
    {
        // The larger of the two wishes counts, not their sum: after 100 and before 60 give 100.
        // The room is written above the next element, so each element must call this exactly once;
        // a second call would find the `after` that the first has just set.
        const std::optional<double> above = std::exchange(m_after, after);
        return above ? std::max(*above, before) : 0;
    }

    void WriteEmpty(const ParagraphFormat& format)
    {
        OpenParagraph(m_xml, format);
        m_xml << "</w:p>";
    }

    void Write(const Paragraph& paragraph, double)
    {
        // Gap changes m_after, so it is called once, within this list. A level makes the paragraph
        // a heading in Word's outline.
        OpenParagraph(m_xml, {.keep = m_keep,
                              .before = Gap(paragraph.before, paragraph.after),
                              .line = kLeading * paragraph.size,
                              .left = paragraph.indent,
                              .hang = paragraph.hang,
                              .align = paragraph.align,
                              .level = paragraph.level,
                              .grows = HasFormula(paragraph.text)});
        // Anchor 0 means none. Contents entries refer to this bookmark by the name _Toc with the
        // number.
        if (paragraph.anchor)
            m_xml << "<w:bookmarkStart w:id=\"" << paragraph.anchor << "\" w:name=\"_Toc" << paragraph.anchor
                  << "\"/><w:bookmarkEnd w:id=\"" << paragraph.anchor << "\"/>";
        WriteRuns(m_xml, paragraph.text, paragraph.size);
        m_xml << "</w:p>";
    }

    void Write(const Formula& formula, double width)
    {
        // Breaking to 0.76 of the width leaves Word room to set each line wider without breaking
        // it again.
        const std::vector<FormulaLine> lines = BreakFormula(formula, kEquationRoom * width);
        for (const FormulaLine& line : lines) {
            // Each line is a paragraph, and all but the last are kept with the next so that the
            // formula stays whole. Gap(0, 0) gives the room owed by the element before to the
            // first line and 0 to the others. No height is set, so each line takes what its
            // content needs.
            OpenParagraph(m_xml, {.keep = m_keep || &line != &lines.back(),
                                  .before = Gap(0, 0) + kFormulaGap,
                                  .after = kFormulaGap,
                                  .left = line.indent});
            m_xml << R"(<m:oMathPara><m:oMathParaPr><m:jc m:val="left"/></m:oMathParaPr>)";
            WriteEquation(m_xml, line.math, line.size);
            m_xml << "</m:oMathPara></w:p>";
        }
    }

    void Write(const Space& space, double)
    {
        // The rule is the lower border of the empty paragraph, so a ruled space is halved around
        // it: a height of 100 gives a line of 50 above the rule and 50 below. Word needs some
        // height, hence the least one.
        WriteEmpty({.keep = m_keep,
                    .before = Gap(0, 0),
                    .line = std::max(kLeastHeight, space.height / (space.ruled ? 2 : 1)),
                    .after = space.ruled ? space.height / 2 : 0,
                    .ruleAndTabs = space.ruled ? kRuleBelow : ""});
    }

    void Write(const Contents& contents, double width)
    {
        for (const Contents::Entry& entry : contents.entries) {
            // The tab stop lies two characters short of the right edge and fills the way to the
            // page number with dots.
            OpenParagraph(m_xml, {.before = Gap(GapBefore(entry), 0),
                                  .line = kLeading * kTextSize,
                                  .left = IndentOf(entry),
                                  .ruleAndTabs = RightTab(width - 2 * kTextSize, "dot")});
            WriteRuns(m_xml, entry.text, kTextSize);
            m_xml << "<w:r><w:tab/></w:r>";
            // The number from our own pages is shown until Word updates the field. A heading
            // without a known page leaves it blank.
            const auto page = m_writer.HeadingPages().find(entry.anchor);
            WriteField(m_xml, QString("PAGEREF _Toc%1 \\h").arg(entry.anchor),
                       page == m_writer.HeadingPages().end() ? "" : QString::number(page->second), kTextSize);
            m_xml << "</w:p>";
        }
    }

    void Write(const Figure& figure, double width)
    {
        OpenParagraph(m_xml, {.keep = m_keep, .before = Gap(kFigureGap, kFigureGap), .align = Align::Center});
        WritePicture(figure, width);
        m_xml << "</w:p>";
    }

    // A figure is painted as a page of its own size, when the job is over: the figure callback draws from the state
    // in which the job leaves the design, and a streamed job is still running.
    QByteArray PictureId(const Figure& figure, QSizeF size)
    {
        // The size is part of the key, so a figure used twice at one size is painted once, while
        // another size gets a picture of its own. A new key has an empty id, which marks it as not
        // yet reserved.
        QByteArray& id = m_pictures[{figure.name, figure.isFrame, size.width(), size.height()}];
        if (id.isEmpty()) {
            id = m_package.ReservePicture();
            m_unpainted.push_back({figure.name, figure.isFrame, size, id});
        }
        return id;
    }

public:
    void PaintPictures()
    {
        // Taking the list empties it, so a second call paints nothing. This has to run before the
        // package is finished, which writes whatever the parts hold by then.
        for (const Unpainted& picture : std::exchange(m_unpainted, {})) {
            Page page{picture.size};
            PutFigure({picture.name, picture.isFrame}, {{}, picture.size}, page.items);
            if (picture.isFrame)
                page.frames.push_back({picture.name, {0, 0, picture.size.width(), -picture.size.height()}});
            QBuffer png;
            PageImage(m_writer, page, kPictureDpi, m_hooks).save(&png, "PNG", 70);
            m_package.FillPicture(picture.id, png.data());
        }
    }

private:
    void WritePicture(const Figure& figure, double room)
    {
        // At least a point each way, so that a figure without width or height still has an extent.
        const QSizeF size = FitFigure(figure, room).expandedTo({kPoint, kPoint});
        Xml extent, name;
        // One inch is 1440 twips and is written as 914400. Extent and name are built once because
        // the markup needs each in two places, and the counter must go up only once for a picture.
        extent << " cx=\"" << size.width() * kEmuPerTwip << "\" cy=\"" << size.height() * kEmuPerTwip << "\"/>";
        name << " id=\"" << ++m_pictureCount << "\" name=\"" << figure.name << "\"/>";
        m_xml << R"(<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent)" << extent.bytes
              << "<wp:docPr" << name.bytes
              << R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
              << "<pic:pic><pic:nvPicPr><pic:cNvPr" << name.bytes << "<pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
              << "<a:blip r:embed=\"" << PictureId(figure, size)
              << "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
              << R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext)" << extent.bytes
              << R"(</a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"
              << (figure.boxed ? R"(<a:ln w="6350"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln>)" : "")
              << "</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
    }

    // `edges` holds the left edge of each column and the right edge of the last, starting at 0.
    // The spacer above stands between the element before and the table, so it takes m_keptBefore:
    // if that element is to stay with the table, the spacer must too. The first table of a section
    // or column gets none. The table is left open for its rows.
    void OpenTable(const std::vector<double>& edges, double left, double gap, bool ruled, double padding)
    {
        // Without a paragraph between them Word would make two tables one.
        if (const double room = Gap(gap, gap); room > 0)
            WriteEmpty({.keep = m_keptBefore, .line = room});
        m_xml << "<w:tbl><w:tblPr><w:tblW w:type=\"dxa\" w:w=\"" << edges.back()
              << "\"/><w:tblInd w:type=\"dxa\" w:w=\"" << left << "\"/>";
        if (ruled) {
            m_xml << "<w:tblBorders>";
            // Border widths are in eighths of a point, so a rule of half a point is written as 4.
            for (const QByteArray side : {"top", "left", "bottom", "right", "insideH", "insideV"})
                m_xml << "<w:" << side << R"( w:val="single" w:color="000000" w:sz=")"
                      << (side.startsWith("inside") ? kThinRule : kThickRule) / kPoint * 8 << "\"/>";
            m_xml << "</w:tblBorders>";
        }
        m_xml << R"(<w:tblLayout w:type="fixed"/><w:tblCellMar><w:left w:type="dxa" w:w=")" << padding
              << R"("/><w:right w:type="dxa" w:w=")" << padding << "\"/></w:tblCellMar></w:tblPr><w:tblGrid>";
        // Edges of 0, 1000 and 2500 give columns of 1000 and 1500.
        for (size_t c = 1; c < edges.size(); ++c)
            m_xml << "<w:gridCol w:w=\"" << edges[c] - edges[c - 1] << "\"/>";
        m_xml << "</w:tblGrid>";
    }

    // The format fixes the order of the cell's properties: width, spans, shade, alignment.
    // `padding` is the room above and below, set as the spacing of the one paragraph; the room at
    // the sides comes from the table.
    void WriteCell(const CellFit& fit, const Table& table, double padding, bool atTop)
    {
        m_xml << "<w:tc><w:tcPr><w:tcW w:type=\"dxa\" w:w=\"" << fit.width << "\"/>";
        if (fit.columnSpan > 1)
            m_xml << "<w:gridSpan w:val=\"" << fit.columnSpan << "\"/>";
        // A span of 0 marks a cell covered by one above it. Word still wants it in the row, as the
        // continuation of the merge that the upper cell starts.
        if (fit.rowSpan != 1)
            m_xml << (fit.rowSpan ? "<w:vMerge w:val=\"restart\"/>" : "<w:vMerge/>");
        // The colour's name begins with #, which Word does not take.
        if (fit.shaded && table.ruled)
            m_xml << R"(<w:shd w:val="clear" w:color="auto" w:fill=")" << kShade.name().sliced(1) << "\"/>";
        m_xml << (atTop ? "" : "<w:vAlign w:val=\"center\"/>") << "</w:tcPr>";
        const Cell& cell = *fit.cell;
        OpenParagraph(m_xml, {.keep = m_keep,
                              .before = padding,
                              .line = kCellLeading * fit.size,
                              .after = padding,
                              .right = fit.inset,
                              .align = cell.figure ? Align::Center : fit.align,
                              .grows = cell.figure || HasFormula(cell.text)});
        // Takes the full padding of the table off both sides, so the picture is a little narrower
        // than the room that the cell really has.
        if (cell.figure)
            WritePicture(*cell.figure, fit.width - 2 * table.padding);
        WriteRuns(m_xml, cell.text, fit.size);
        m_xml << "</w:p></w:tc>";
    }

    void Write(const Table& table, double width)
    {
        // Returns before OpenTable asks for the gap, so the room owed by the element before passes
        // on to the next one.
        if (table.rows.empty())
            return;
        const TableFit fit = FitTable(table, width);
        // A little less padding, so that a text that just fits here does not wrap there.
        OpenTable(fit.edges, fit.left, GapAround(table), table.ruled, table.padding - 0.1 * kMm);
        // Taken off the row's height here and, by halves, off the padding above and below in each
        // cell, so that both shrink by one rule.
        const double rule = table.ruled ? kThinRule : 0; // which Word adds to the row's height
        const size_t headingRows = table.HeadingRows();
        for (size_t r = 0; r < fit.rows.size(); ++r) {
            // Word keeps rows together through their paragraphs, so WriteCell reads m_keep for
            // each cell. Heading rows stay with the next row unless they end the table.
            m_keep = table.rows[r].keep != Keep::No || (table.rows[r].heading && r + 1 < fit.rows.size());
            m_xml << "<w:tr><w:trPr><w:cantSplit/>";
            if (fit.rowHeight > rule)
                m_xml << "<w:trHeight w:val=\"" << fit.rowHeight - rule << "\"/>";
            // Word repeats such rows on each page, but only when they stand in one block at the
            // top of the table.
            m_xml << (r < headingRows ? "<w:tblHeader/>" : "") << "</w:trPr>";
            for (const CellFit& cell : fit.rows[r])
                WriteCell(cell, table, fit.verticalPadding - rule / 2, HangsFromTop(table, r));
            m_xml << "</w:tr>";
        }
        m_xml << "</w:tbl>";
    }

    // The columns become the cells of a table with one row and no rules. Writing their elements
    // overwrites m_after, m_keep and m_keptBefore, so `keep` is saved before, and it and the room
    // below are set again at the end.
    void Write(const Split& split, double width)
    {
        // No column is narrower than the gap, so the width left for its elements, whole - gap,
        // cannot fall below zero.
        std::vector<double> edges{0};
        for (size_t c = 0; c < split.columns.size(); ++c)
            edges.push_back(edges.back() + std::max(kSplitGap, split.WidthOf(c, width)));
        OpenTable(edges, 0, kFigureGap, false, 0);
        const bool keep = m_keep;
        m_xml << "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
        for (size_t c = 0; c < split.columns.size(); ++c) {
            const double whole = edges[c + 1] - edges[c], gap = c < split.widths.size() ? kSplitGap : 0;
            // The gap to the next column is the right margin of the cell, and the elements are
            // laid out in what is left beside it.
            m_xml << "<w:tc><w:tcPr><w:tcW w:type=\"dxa\" w:w=\"" << whole
                  << R"("/><w:tcMar><w:right w:type="dxa" w:w=")" << gap << "\"/></w:tcMar></w:tcPr>";
            Write(split.columns[c], whole - gap);
            // A cell has to end with a paragraph, which a column that ends with a table would not
            // give it.
            WriteEmpty({.keep = keep, .line = kLeastHeight});
            m_xml << "</w:tc>";
        }
        m_xml << "</w:tr></w:tbl>";
        m_after = kFigureGap;
        m_keep = keep;
    }

    CInsAll3& m_writer;
    const OutputHooks& m_hooks;
    Package m_package;
    Xml m_xml;
    std::map<std::tuple<QString, bool, double, double>, QByteArray> m_pictures;
    // Holds its own copy of the name, because the section is gone by the time the picture is
    // painted.
    struct Unpainted {
        QString name;
        bool isFrame;
        QSizeF size;
        QByteArray id;
    };
    std::vector<Unpainted> m_unpainted;
    // Counts each placing, even of a picture stored once, as each drawing needs its own id.
    int m_pictureCount = 0;
    std::optional<double> m_after; // the room that the last element wants below it; none at the top
    bool m_keep = false;           // whether the element being written stays with the next
    bool m_keptBefore = false;
};

} // namespace

// Streams the text to a temporary file, one section behind the caller. The folder is declared
// before the file because the file's path is made from it; on destruction the file is closed first
// and the folder removed after it. Once `whole` is false it stays so.
struct WordFile::Impl {
    WordWriter word;
    QTemporaryDir folder;
    QFile body;
    std::optional<Section> pending; // the last is written as such
    bool whole = true;

    Impl(CInsAll3& writer, const OutputHooks& hooks) : word(writer, hooks), body(folder.filePath("document.xml"))
    {
        whole = folder.isValid() && body.open(QIODevice::WriteOnly) && Store(Package::BodyStart());
    }

    // After a failure nothing more is written, so a caller may go on and look at the result later.
    bool Store(const QByteArray& text) { return whole = whole && body.write(text) == text.size(); }
    // On the first call nothing is pending, and storing the empty text succeeds. Taking the text
    // after each section keeps no more than one of them in memory as markup.
    bool WritePending(bool last)
    {
        if (pending)
            word.Write(*std::exchange(pending, std::nullopt), last);
        return Store(word.TakeText());
    }
};

WordFile::WordFile(CInsAll3& writer, const OutputHooks& hooks) : m_impl(std::make_unique<Impl>(writer, hooks)) {}

WordFile::~WordFile() = default;

// Writes the section before this one and holds this one back, since only Finish can tell which is
// the last. The result therefore speaks of the sections up to the one before.
bool WordFile::Add(Section&& section)
{
    const bool stored = m_impl->WritePending(false);
    m_impl->pending = std::move(section);
    return stored;
}

// The order matters: the last section and the end of the body are written and flushed before the
// zip reads the file by its name, and the pictures are painted before the package is put together.
// The zip is made in the temporary folder, so the target is not touched until the document is
// complete.
OutputResult WordFile::Finish(const QString& path)
{
    Impl& file = *m_impl;
    const QString zip = file.folder.filePath("whole.docx");
    if (!file.WritePending(true) || !file.Store(Package::BodyEnd()) || !file.body.flush())
        return {path + ": Word 文書を作成できません。一時ファイルを置くディスクの空きを確かめてください。"};
    file.word.PaintPictures();
    if (!file.word.Parts().Finish(file.body.fileName(), zip))
        return {path + ": Word 文書を作成できません。一時ファイルを置くディスクの空きを確かめてください。"};
    QFile whole(zip);
    if (!whole.open(QIODevice::ReadOnly))
        return {path + ": Word 文書を作成できません。"};
    // The copy goes in pieces of 1 << 20 = 1048576 bytes, so that a large document need not fit
    // into memory.
    constexpr qint64 kChunk = 1 << 20;
    return {SaveFile(path, [&](QIODevice& out) {
        while (!whole.atEnd())
            if (out.write(whole.read(kChunk)) < 0)
                break; // shows at the commit
        return true;
    })};
}

// A refusal is returned before any file is made. Cancelling leaves `path` untouched, as only
// Finish writes there, and the temporary folder goes with `word`.
OutputResult SaveWord(CInsAll3& writer, const QString& path, const OutputHooks& hooks)
{
    if (const QString refusal = Refusal(writer); !refusal.isEmpty())
        return {refusal};
    const Document& sections = writer.Sections();
    const int count = int(sections.size()) - 1; // the last is the empty one after the job's end
    WordFile word(writer, hooks);
    for (int i = 0; i < count; ++i) {
        if (hooks.progress && !hooks.progress(i, count))
            return {.cancelled = true};
        // Add moves from what it gets, so it is given a copy and the writer's own sections stay as
        // they are.
        if (!word.Add(Section(sections[i])))
            break; // Finish says why
    }
    return word.Finish(path);
}

} // namespace print
