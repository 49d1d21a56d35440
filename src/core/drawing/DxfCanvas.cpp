/*
 * Turns drawing calls into the text of a DXF file. Path and Text append their entities to
 * m_entities at once, while BeginEntity gathers the layer names and Path the points that give the
 * extent. Contents puts the header and tables in front of the entities, and as both depend on what
 * was drawn, it has to be called after the drawing. All output goes through Put, which writes a
 * group as two lines, code and value.
 */
#include "core/drawing/DxfCanvas.h"

#include "platform/graphics/Script.h"

#include <algorithm>
#include <iconv.h>

namespace {

// Dash patterns in metres, by pen style; a negative length is a gap.
struct LineType {
    const char* name;
    std::vector<double> dashes;
};
// Indexed by the pen style itself, from PS_SOLID = 0 to PS_DASHDOT = 3, so the order of the
// entries is fixed and a further style needs its entry here.
const LineType kLineTypes[] = {
    {"CONTINUOUS", {}}, {"DASHED", {0.3, -0.15}}, {"DOT", {0.05, -0.1}}, {"DASHDOT", {0.4, -0.1, 0.05, -0.1}}};

void Put(QByteArray& out, int code, const QByteArray& value)
{
    // The code is padded to three characters, so 8 is written with two spaces before it.
    out += QByteArray::number(code).rightJustified(3) + "\r\n" + value + "\r\n";
}

void Put(QByteArray& out, int code, int value)
{
    Put(out, code, QByteArray::number(value));
}

void Put(QByteArray& out, int code, double value)
{
    // Fixed notation with six decimals, so that small and large values never appear with an
    // exponent.
    Put(out, code, QByteArray::number(value, 'f', 6));
}

void PutPoint(QByteArray& out, int code, double x, double y)
{
    // The format numbers the coordinates of a point in steps of ten: code 10 gives 10, 20 and 30,
    // code 11 gives 11, 21 and 31.
    Put(out, code, x);
    Put(out, code + 10, y);
    Put(out, code + 20, 0.0);
}

// What the code page lacks is written as the format's \U+XXXX; a control character would break the line structure.
// The escape holds four digits, so a character beyond them becomes one "?", as the system's own conversion to a code
// page gives it, and never two halves of a pair.
QByteArray ToCp932(QString text)
{
    text.replace(u'²', u'2').replace(u'³', u'3').replace(u'−', u'-');
    const iconv_t converter = iconv_open("CP932", "UTF-8");
    // Without a converter the text is still written: characters beyond ASCII then take the escape
    // or the question mark below.
    const bool available = converter != iconv_t(-1);
    QByteArray bytes;
    // Characters are converted one at a time, so one that fails costs only itself. A result of 0
    // is required because iconv also counts characters it replaced by something similar.
    for (const char32_t point : text.toUcs4()) {
        if (point < 0x7F) {
            bytes += point < 0x20 ? ' ' : char(point);
            continue;
        }
        const bool character = !QChar::isSurrogate(point) && point <= QChar::LastValidCodePoint;
        QByteArray utf8 = character ? QString::fromUcs4(&point, 1).toUtf8() : QByteArray();
        char buffer[4];
        char* in = utf8.data();
        char* out = buffer;
        std::size_t inLeft = utf8.size();
        std::size_t outLeft = sizeof buffer;
        if (available && character && iconv(converter, &in, &inLeft, &out, &outLeft) == 0)
            bytes.append(buffer, out - buffer);
        else if (character && !QChar::requiresSurrogates(point))
            bytes += "\\U+" + QByteArray::number(point, 16).toUpper().rightJustified(4, '0');
        else
            bytes += '?';
    }
    if (available)
        iconv_close(converter);
    return bytes;
}

// The nearest of the format's standard colours.
int ColourIndex(COLORREF colour)
{
    const QColor rgb = ToQColor(colour);
    // Pale or grey colours become 7 when dark and 8 otherwise, so concrete at 205 gives 8. The
    // rest fall into six sectors of 60° centred on the pure hues: hue 215 gives 245 / 60 = 4 and
    // index 5, hue 350 wraps round to index 1.
    if (rgb.hsvSaturation() < 60)
        return rgb.value() < 110 ? 7 : 8;
    return 1 + (rgb.hsvHue() + 30) / 60 % 6;
}

void PutTables(QByteArray& out, const QStringList& layers)
{
    const auto beginTable = [&](const char* name, int count) {
        Put(out, 0, "TABLE");
        Put(out, 2, name);
        Put(out, 70, count);
    };
    const auto beginRecord = [&](const char* type, const QByteArray& name) {
        Put(out, 0, type);
        Put(out, 2, name);
        Put(out, 70, 0);
    };

    beginTable("LTYPE", int(std::size(kLineTypes)));
    for (const auto& [name, dashes] : kLineTypes) {
        beginRecord("LTYPE", name);
        Put(out, 3, name);
        Put(out, 72, 65);
        Put(out, 73, int(dashes.size()));
        // The table wants the length of the whole pattern with its gaps, for DASHDOT 0.4 + 0.1 +
        // 0.05 + 0.1 = 0.65.
        double period = 0;
        for (const double dash : dashes)
            period += std::abs(dash);
        Put(out, 40, period);
        for (const double dash : dashes)
            Put(out, 49, dash);
    }
    Put(out, 0, "ENDTAB");

    beginTable("LAYER", int(layers.size()));
    for (const QString& layer : layers) {
        beginRecord("LAYER", ToCp932(layer));
        // Colour and line type of the layer are mere defaults, as polylines and texts carry their
        // own colour and polylines their own line type.
        Put(out, 62, 7);
        Put(out, 6, kLineTypes[PS_SOLID].name);
    }
    Put(out, 0, "ENDTAB");

    beginTable("STYLE", 1);
    beginRecord("STYLE", "STANDARD");
    Put(out, 40, 0.0);
    Put(out, 41, 1.0);
    Put(out, 3, "txt");
    Put(out, 4, "bigfont"); // without one, Japanese shows as question marks
    Put(out, 0, "ENDTAB");
}

} // namespace

void DxfCanvas::BeginEntity(const char* type)
{
    // A layer enters the table when something is first drawn on it, so layers that were set but
    // stayed empty do not appear.
    if (!m_layers.contains(m_layer))
        m_layers << m_layer;
    Put(m_entities, 0, type);
    Put(m_entities, 8, ToCp932(m_layer));
}

void DxfCanvas::Path(const Points& points, bool closed, const CPen& pen, const CBrush& fill)
{
    const bool stroked = pen.style != PS_NULL;
    // Without a pen a fill still leaves its outline, unless it is white or absent: such a shape
    // merely covers what lies beneath and would show up as a false line.
    if (!stroked && fill.value_or(kWhite) == kWhite)
        return;
    BeginEntity("POLYLINE");
    Put(m_entities, 6, kLineTypes[stroked ? pen.style : PS_SOLID].name);
    Put(m_entities, 62, ColourIndex(stroked ? pen.colour : *fill));
    // Announces that vertices follow. They are entities of their own, and SEQEND must close the
    // list.
    Put(m_entities, 66, 1);
    PutPoint(m_entities, 10, 0, 0);
    Put(m_entities, 70, closed ? 1 : 0);
    for (const CDPoint& point : points) {
        BeginEntity("VERTEX");
        PutPoint(m_entities, 10, point.x, point.y);
        m_extent << QPointF(point.x, point.y);
    }
    BeginEntity("SEQEND");
}

void DxfCanvas::Text(const CDPoint& at, const QString& text, double height, const TextStyle& style)
{
    constexpr double kCapitalHeight = 0.75; // of the font's size, which is what the format calls a text's height
    // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the bits are
    // masked out together and compared as a whole. Testing a single bit would take centred text
    // for right-aligned.
    const int across = style.align & TA_CENTER;
    const int down = style.align & (TA_BASELINE | TA_MIDDLE);
    BeginEntity("TEXT");
    Put(m_entities, 62, ColourIndex(style.colour));
    PutPoint(m_entities, 10, at.x, at.y);
    Put(m_entities, 40, height * kCapitalHeight);
    Put(m_entities, 1, ToCp932(WithoutScripts(text)));
    Put(m_entities, 50, style.angle);
    Put(m_entities, 72, across == TA_CENTER ? 1 : across == TA_RIGHT ? 2 : 0);
    // Readers place text by this second point once it is aligned other than left on the baseline,
    // so both points are the same.
    PutPoint(m_entities, 11, at.x, at.y);
    Put(m_entities, 73, down == TA_BASELINE ? 0 : down == TA_BOTTOM ? 1 : down == TA_MIDDLE ? 2 : 3);
}

QByteArray DxfCanvas::Contents() const
{
    QByteArray out;
    const auto beginSection = [&](const char* name) {
        Put(out, 0, "SECTION");
        Put(out, 2, name);
    };
    const QRectF extent = m_extent.boundingRect();

    beginSection("HEADER");
    Put(out, 9, "$ACADVER");
    Put(out, 1, "AC1009");
    Put(out, 9, "$DWGCODEPAGE");
    Put(out, 3, "ANSI_932");
    Put(out, 9, "$EXTMIN");
    // In world coordinates top() is the smallest y, which makes it the lower corner of the extent.
    PutPoint(out, 10, extent.left(), extent.top());
    Put(out, 9, "$EXTMAX");
    PutPoint(out, 10, extent.right(), extent.bottom());
    Put(out, 0, "ENDSEC");

    beginSection("TABLES");
    PutTables(out, m_layers);
    Put(out, 0, "ENDSEC");

    beginSection("ENTITIES");
    out += m_entities;
    Put(out, 0, "ENDSEC");
    Put(out, 0, "EOF");
    return out;
}
