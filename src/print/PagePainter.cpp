/*
 * Draws one laid-out page through a QPainter whose units are twips. PaintPage fixes the order, and
 * later steps cover earlier ones: the caller's figures, then shades, lines, shapes and pictures,
 * and the text last. Text goes through GlyphBatch, which gathers glyphs until the font changes and
 * so needs a last Flush. PageImage scales a painter on an image to twips and hands it to
 * PaintPage, and RenderPage does so for a page fetched from the writer.
 */
#include "print/PagePainter.h"

#include "platform/graphics/DC.h"
#include "print/InsAll3.h"
#include "print/layout/Fonts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace print {
namespace {

// Gathers the glyphs of consecutive texts in one font. Drawing them at once, already placed, is what makes a page of
// tables quick.
class GlyphBatch
{
public:
    explicit GlyphBatch(QPainter& painter) : m_painter(painter) {}

    void Add(const Item& item)
    {
        // Glyph indexes mean something only in the font they were looked up in, so what has been
        // gathered is drawn before the face or size changes.
        if (item.face != m_face || item.size != m_size)
            Flush();
        m_face = item.face;
        m_size = item.size;
        QPointF position = item.rect.topLeft();
        // Fallback text has no usable glyph indexes, so it is drawn at once and nothing is
        // gathered for it.
        if (item.face == Face::Fallback) {
            m_painter.setFont(FontOf(item.face, item.size));
            m_painter.drawText(position, item.name);
            return;
        }
        for (qsizetype i = 0; i < item.name.size();) {
            const Glyph& glyph = FindGlyph(NextCharacter(item.name, i), item.face);
            m_indexes << glyph.index;
            m_positions << position;
            // Advances are in ems: at size 210, an advance of 0.5 moves the next glyph 105 twips.
            position.rx() += glyph.advance * item.size;
        }
    }

    void Flush()
    {
        if (m_indexes.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(RawFontOf(m_face, m_size));
        run.setGlyphIndexes(std::exchange(m_indexes, {}));
        run.setPositions(std::exchange(m_positions, {}));
        m_painter.drawGlyphRun({}, run);
    }

private:
    QPainter& m_painter;
    Face m_face = Face::Mincho;
    double m_size = 0;
    QList<quint32> m_indexes;
    QList<QPointF> m_positions;
};

void PaintShapes(QPainter& painter, const Page& page)
{
    QPainterPath shades;
    std::map<double, QPainterPath> lines; // by thickness
    for (const Item& item : page.items) {
        if (item.kind == Item::Shade) {
            shades.addRect(item.rect);
        } else if (item.kind == Item::Rule) {
            lines[item.size].addPolygon({{item.rect.topLeft(), item.rect.bottomRight()}});
        } else if (item.kind == Item::Stroke) {
            lines[item.size].addPolygon(item.points.translated(item.rect.topLeft()));
        }
    }
    // Shades go first, or they would hide the rules of the tables that they lie under.
    painter.fillPath(shades, kShade);
    for (const auto& [thickness, path] : lines)
        painter.strokePath(path, QPen(Qt::black, thickness, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    for (const Item& item : page.items) {
        if (item.kind == Item::Shape) {
            QPainterPath shape;
            shape.addPolygon(item.points.translated(item.rect.topLeft()));
            painter.fillPath(shape, Qt::black);
        } else if (item.kind == Item::Picture) {
            QSvgRenderer(PictureResource(item.name)).render(&painter, item.rect);
        }
    }
}

} // namespace

void PaintPage(QPainter& painter, CInsAll3& writer, const Page& page, const OutputHooks& hooks)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (hooks.drawFigures && !page.frames.empty()) {
        painter.save();
        CDC dc(&painter, kTwipsPerInch);
        dc.SetMapMode(MM_TWIPS);
        // The page is lent to the writer for the callback only; the pointer is null again before
        // the page can go away.
        writer.m_pDrawPage = &page;
        hooks.drawFigures(&dc);
        writer.DeleteGraphDC();
        writer.m_pDrawPage = nullptr;
        painter.restore();
    }
    PaintShapes(painter, page);
    painter.setPen(Qt::black);
    GlyphBatch batch(painter);
    for (const Item& item : page.items)
        if (item.kind == Item::Text)
            batch.Add(item);
    batch.Flush();
}

QImage PageImage(CInsAll3& writer, const Page& page, double dpi, const OutputHooks& hooks)
{
    // An A4 page of 11906 x 16838 twips at 96 dpi becomes 794 x 1123 pixels. At least one pixel is
    // kept, since a painter cannot start on an empty image.
    QImage image((page.size * dpi / kTwipsPerInch).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    PaintPage(painter, writer, page, hooks);
    return image;
}

QImage RenderPage(CInsAll3& writer, int page, double dpi, const OutputHooks& hooks)
{
    return PageImage(writer, writer.PageAt(page), dpi, hooks);
}

} // namespace print
