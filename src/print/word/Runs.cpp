/*
 * Turns runs of text and trees of MathNode into Word's markup, appended to an Xml. The type of
 * what is streamed decides its treatment: literals and byte arrays go in as markup, while a
 * QString is escaped. WriteRuns hands a run that holds a formula to WriteEquation, whose
 * EquationWriter walks down the tree and may meet runs with formulas again. Callers supply the
 * paragraph around the result.
 */
#include "print/word/Runs.h"

namespace print {
namespace {

// Signs such as ≦ and … are in the Western face too, but narrow; Word takes the Japanese ones only when told to.
bool WantsJapaneseSigns(const QString& text)
{
    const auto within = [&](char16_t first, char16_t last) {
        return std::ranges::any_of(text, [=](QChar c) { return c >= first && c <= last && c != u'′' && c != u'−'; });
    };
    return within(0x2010, 0x2fff) && !within(0x80, 0x3ff);
}

// The default size is left out because the document's default style has it already. The unit
// written is the half point, a tenth of ours.
void WriteSize(Xml& xml, double size)
{
    if (size != kTextSize)
        xml << "<w:sz w:val=\"" << size / 10 << "\"/>";
}

// The format fixes the order of these elements, so a new one has to go in at its own place.
void WriteProperties(Xml& xml, const Run& run, double size)
{
    xml << "<w:rPr>";
    if (run.gothic)
        xml << "<w:rStyle w:val=\"Gothic\"/>";
    if (WantsJapaneseSigns(run.text))
        xml << "<w:rFonts w:hint=\"eastAsia\"/>";
    if (run.italic)
        xml << "<w:i/>";
    WriteSize(xml, size);
    if (run.script != Script::None)
        xml << "<w:vertAlign w:val=\"" << (run.script == Script::Sub ? "subscript" : "superscript") << "\"/>";
    xml << "</w:rPr>";
}

class EquationWriter
{
public:
    EquationWriter(Xml& xml, double size) : m_xml(xml), m_size(size) {}

    void Write(const Math& math)
    {
        // An index past the end is no operand, so a sign at the end lacks its right side. Sign and
        // Gap nodes count as operands here and are written as text.
        const auto isOperand = [&](size_t i) {
            return i < math.size() && math[i].kind != MathNode::Operator && math[i].kind != MathNode::Relation;
        };
        for (size_t i = 0; i < math.size(); ++i)
            if (isOperand(i))
                Write(math[i]);
            else
                WriteSign(math[i].text[0].text, i > 0 && isOperand(i - 1), isOperand(i + 1));
    }

private:
    // Ordinary text within an equation is shown as it is; anything else is set, and may be parsed, as mathematics.
    void WriteRun(const Run& run, bool ordinary)
    {
        m_xml << "<m:r>";
        if (ordinary) {
            m_xml << "<m:rPr><m:nor/></m:rPr>";
            WriteProperties(m_xml, run, m_size);
        } else {
            // The italic and gothic flags of the run are dropped here: Word slants letters in
            // mathematics by itself.
            m_xml << R"(<w:rPr><w:rFonts w:ascii="Cambria Math" w:hAnsi="Cambria Math"/>)";
            WriteSize(m_xml, m_size);
            m_xml << "</w:rPr>";
        }
        m_xml << "<m:t xml:space=\"preserve\">" << run.text << "</m:t></m:r>";
    }

    void WriteText(const Text& text)
    {
        // A plain run followed by a raised or lowered one becomes a single node: "x" and a lowered
        // "1" give x with the subscript 1, and ++i skips the run used up. A script without a plain
        // run before it is written by itself, and WriteProperties raises or lowers it.
        for (size_t i = 0; i < text.size(); ++i) {
            const Script script =
                i + 1 < text.size() && text[i].script == Script::None ? text[i + 1].script : Script::None;
            if (text[i].math) {
                Write(*text[i].math);
            } else if (script == Script::None) {
                WriteRun(text[i], !text[i].italic);
            } else {
                MathNode node{.kind = MathNode::Scripts, .body = {{MathNode::Word, {text[i]}}}};
                (script == Script::Sub ? node.below : node.above) = {{MathNode::Word, {{text[++i].text}}}};
                Write(node);
            }
        }
    }

    void WritePart(const char* tag, const Math& math, bool centred = false)
    {
        m_xml << "<m:" << tag << ">";
        // Some readers set a part flush left when it begins with ordinary text.
        if (centred)
            WriteRun({QChar(0x200b)}, false);
        Write(math);
        m_xml << "</m:" << tag << ">";
    }

    // Some readers take an operator that lacks an operand for an error.
    void WriteSign(const QString& sign, bool hasLeft, bool hasRight)
    {
        // Only these five signs between two operands are set as mathematics. Others, such as ≦ or
        // ÷, become ordinary text with their own blanks: " ≦ " between operands, "≦ " at the
        // start.
        if (hasLeft && hasRight && QStringView(u"=+−×·").contains(sign))
            WriteRun({sign}, false);
        else
            WriteRun({(hasLeft ? " " : "") + sign + ' '}, true);
    }

    void Write(const MathNode& node)
    {
        switch (node.kind) {
        case MathNode::Function:
            WriteRun({u'\x200a' + node.text[0].text + u'\x200a'}, true);
            break;
        case MathNode::Fraction:
            m_xml << "<m:f>";
            WritePart("num", node.body, true);
            WritePart("den", node.below, true);
            m_xml << "</m:f>";
            break;
        case MathNode::Root:
            // The degree is hidden, yet its empty element still has to be there.
            m_xml << R"(<m:rad><m:radPr><m:degHide m:val="1"/></m:radPr><m:deg/>)";
            WritePart("e", node.body);
            m_xml << "</m:rad>";
            break;
        case MathNode::Scripts: {
            // WithScripts and WriteText make such a node only with at least one script, so an
            // empty `above` means that `below` is filled.
            const char* tag = node.above.empty() ? "sSub" : node.below.empty() ? "sSup" : "sSubSup";
            m_xml << "<m:" << tag << ">";
            WritePart("e", node.body);
            if (!node.below.empty())
                WritePart("sub", node.below);
            if (!node.above.empty())
                WritePart("sup", node.above);
            m_xml << "</m:" << tag << ">";
            break;
        }
        case MathNode::Brackets:
            m_xml << "<m:d><m:dPr><m:begChr m:val=\"" << node.pair.first(1) << "\"/><m:endChr m:val=\""
                  << node.pair.last(1) << "\"/></m:dPr>";
            WritePart("e", node.body);
            m_xml << "</m:d>";
            break;
        case MathNode::Stack:
            m_xml << "<m:eqArr>";
            for (const Math& line : node.lines)
                WritePart("e", line, true);
            m_xml << "</m:eqArr>";
            break;
        default:
            WriteText(node.text);
        }
    }

    Xml& m_xml;
    double m_size;
};

} // namespace

Xml& Xml::operator<<(const char* markup)
{
    bytes += markup;
    return *this;
}

Xml& Xml::operator<<(const QByteArray& markup)
{
    bytes += markup;
    return *this;
}

Xml& Xml::operator<<(double number)
{
    return *this << QByteArray::number(qRound(number));
}

// Quotation marks are escaped too, so a text can also stand in an attribute.
Xml& Xml::operator<<(const QString& text)
{
    return *this << text.toHtmlEscaped().toUtf8();
}

void WriteRuns(Xml& xml, const Text& text, double size)
{
    for (const Run& run : text) {
        if (run.math) {
            WriteEquation(xml, *run.math, size);
            continue;
        }
        xml << "<w:r>";
        WriteProperties(xml, run, size);
        bool first = true;
        // Word does not break a line at a line feed within a text element, so each line gets its
        // own with a break between. An empty text still gives one empty element.
        for (const QString& line : run.text.split('\n'))
            xml << (std::exchange(first, false) ? "" : "<w:br/>") << "<w:t xml:space=\"preserve\">" << line << "</w:t>";
        xml << "</w:r>";
    }
}

void WriteEquation(Xml& xml, const Math& math, double size)
{
    xml << "<m:oMath>";
    EquationWriter(xml, size).Write(math);
    xml << "</m:oMath>";
}

void WriteField(Xml& xml, const QString& instruction, const QString& shown, double size)
{
    xml << "<w:fldSimple w:instr=\" " << instruction << " \">";
    WriteRuns(xml, {{shown}}, size);
    xml << "</w:fldSimple>";
}

} // namespace print
