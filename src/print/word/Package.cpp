/*
 * Collects the parts of the archive in memory, gives each an id, and at the end zips them with a
 * text that was written to a file elsewhere. AddPart is the one way in: it names the part, and
 * records its relation and, where needed, its content type. Finish adds the fixed parts before it
 * writes those two lists, so headers, footers and pictures have to be in by then. Pictures may be
 * reserved early and filled late, because the text needs only their ids.
 */
#include "print/word/Package.h"

namespace print {
namespace {

const QByteArray kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                "\n";
const QByteArray kSchemas = "http://schemas.openxmlformats.org/";
// Set at start-up from kSchemas, which must stay above it: constants within one file are
// initialised in the order in which they stand.
const QByteArray kRelationType = kSchemas + "officeDocument/2006/relationships";
const QByteArray kContentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// Declares the prefixes w, r, m, wp, a and pic on the root element, so that the markup put inside
// can use them without declaring them again. The element is left open for the caller to close.
QByteArray RootStart(const char* tag)
{
    Xml xml;
    xml << kDeclaration << "<w:" << tag << " xmlns:w=\"" << kSchemas << "wordprocessingml/2006/main\" xmlns:r=\""
        << kRelationType << "\" xmlns:m=\"" << kSchemas << "officeDocument/2006/math\" xmlns:wp=\"" << kSchemas
        << "drawingml/2006/wordprocessingDrawing\" xmlns:a=\"" << kSchemas << "drawingml/2006/main\" xmlns:pic=\""
        << kSchemas << "drawingml/2006/picture\">";
    return xml.bytes;
}

QByteArray Root(const char* tag, const QByteArray& contents)
{
    return RootStart(tag) + contents + "</w:" + tag + ">";
}

QByteArray Relation(const QByteArray& id, const QByteArray& kind, const QByteArray& target)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + kRelationType + '/' + kind + "\" Target=\"" + target + "\"/>";
}

QByteArray Relations(const QByteArray& list)
{
    return kDeclaration + "<Relationships xmlns=\"" + kSchemas + "package/2006/relationships\">" + list +
           "</Relationships>";
}

// The kind completes the content type: "styles" gives one that ends in
// "wordprocessingml.styles+xml". The name is relative to the folder word.
QByteArray TypeOf(const QByteArray& name, const QByteArray& kind)
{
    return "<Override PartName=\"/word/" + name + "\" ContentType=\"" + kContentType + kind + "+xml\"/>";
}

QByteArray Styles()
{
    Xml xml;
    // Word takes font sizes in half points and ours are in twentieths of a point, hence the
    // division: 240 is 12 points and is written as 24.
    xml << R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
           R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="ＭＳ 明朝"/><w:sz w:val=")"
        << kTextSize / 10
        << R"("/><w:lang w:val="en-US" w:eastAsia="ja-JP"/></w:rPr></w:rPrDefault></w:docDefaults>)"
           R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/>)"
           R"(<w:pPr><w:autoSpaceDE w:val="0"/><w:autoSpaceDN w:val="0"/></w:pPr></w:style>)"
           R"(<w:style w:type="character" w:styleId="Gothic"><w:name w:val="ゴシック"/>)"
           R"(<w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:eastAsia="ＭＳ ゴシック"/></w:rPr></w:style>)";
    // Outline levels count from 0, so Heading1 has level 0. OpenParagraph refers to these styles
    // by the same ids.
    for (int level = 1; level <= 5; ++level)
        xml << R"(<w:style w:type="paragraph" w:styleId="Heading)" << level << R"("><w:name w:val="heading )" << level
            << R"("/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/>)"
            << R"(<w:outlineLvl w:val=")" << level - 1 << R"("/></w:pPr></w:style>)";
    return Root("styles", xml.bytes);
}

// The second names are for a system that has only the faces with which the pages are printed.
const char* const kFonts =
    R"(<w:font w:name="ＭＳ 明朝"><w:altName w:val="IPAMincho"/><w:family w:val="roman"/></w:font>)"
    R"(<w:font w:name="ＭＳ ゴシック"><w:altName w:val="IPAGothic"/><w:family w:val="modern"/></w:font>)";

const char* const kSettings =
    R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>)"
    R"(</w:compat><m:mathPr><m:mathFont m:val="Cambria Math"/><m:dispDef/><m:lMargin m:val="0"/><m:rMargin m:val="0"/>)"
    R"(<m:defJc m:val="left"/></m:mathPr>)";

} // namespace

QByteArray Package::AddPart(const QByteArray& kind, const QByteArray& contents)
{
    // Looking up a new key adds it with an empty id, so the size read below already counts this
    // part and the first gets number 1. The kind is no part of the key: a header and a footer with
    // equal paragraphs stay apart only because their root elements differ.
    QByteArray& id = m_ids[contents];
    if (!id.isEmpty())
        return id;
    const QByteArray number = QByteArray::number(m_ids.size());
    const bool numbered = kind == "header" || kind == "footer";
    const QByteArray name =
        kind == "image" ? "media/image" + number + ".png" : kind + (numbered ? number : "") + ".xml";
    id = "rId" + number;
    m_parts.push_back({"word/" + name, contents});
    m_relations << Relation(id, kind, name);
    // Pictures need no entry of their own, as Finish declares a default type for the extension
    // png.
    if (kind != "image")
        m_types << TypeOf(name, kind);
    return id;
}

QByteArray Package::ReservePicture()
{
    // No picture's contents begin with a zero byte, so the key stands for this one alone.
    return AddPart("image", QByteArray(1, '\0') + QByteArray::number(m_ids.size()));
}

// AddPart puts the same number in the id and the name, so rId7 leads to word/media/image7.png. An
// id that matches no part changes nothing.
void Package::FillPicture(const QByteArray& id, const QByteArray& png)
{
    const QByteArray name = "word/media/image" + id.mid(3) + ".png";
    for (ZipEntry& part : m_parts)
        if (part.name == name)
            part.contents = png;
}

QByteArray Package::AddHeader(const QByteArray& paragraphs)
{
    return AddPart("header", Root("hdr", paragraphs));
}

QByteArray Package::AddFooter(const QByteArray& paragraphs)
{
    return AddPart("footer", Root("ftr", paragraphs));
}

QByteArray Package::BodyStart()
{
    return RootStart("document") + "<w:body>";
}

QByteArray Package::BodyEnd()
{
    return "</w:body></w:document>";
}

// The three fixed parts come first because AddPart extends m_types and m_relations, which are
// written out below. The text is passed on by its file name instead of its bytes. The rId1 in the
// package's own relations cannot clash with that of the document, as each list has its own ids.
bool Package::Finish(const QString& bodyFile, const QString& path)
{
    AddPart("styles", Styles());
    AddPart("settings", Root("settings", kSettings));
    AddPart("fontTable", Root("fonts", kFonts));
    Xml types;
    types
        << kDeclaration << "<Types xmlns=\"" << kSchemas << "package/2006/content-types\">"
        << R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        << R"(<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/>)"
        << TypeOf("document.xml", "document.main") << m_types.bytes << "</Types>";
    std::vector<ZipEntry> entries{{"[Content_Types].xml", types.bytes},
                                  {"_rels/.rels", Relations(Relation("rId1", "officeDocument", "word/document.xml"))},
                                  {"word/document.xml", {}, bodyFile},
                                  {"word/_rels/document.xml.rels", Relations(m_relations.bytes)}};
    entries.insert(entries.end(), m_parts.begin(), m_parts.end());
    return MakeZip(entries, path);
}

} // namespace print
