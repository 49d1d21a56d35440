// What a reader of the pages would stumble on: a page left nearly empty, a heading or title at the foot of a page, a
// figure that draws beyond its frame or sets one label over another, a blank in the middle of Japanese text, and an
// angle that prints one way here and another way there.
#pragma once

#include "platform/graphics/DC.h"
#include "print/InsAll3.h"
#include "print/Output.h"
#include "print/PagePainter.h"
#include "print/layout/Paginator.h"

#include <QDir>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <map>
#include <set>

namespace pages {

// Less than this share of the text area holds next to nothing.
constexpr double kNearlyEmpty = 0.15;

// The pages of each section, that is of the stretch between two breaks that a chapter asked for.
inline std::vector<int> PagesOfSections(const CInsAll3& writer)
{
    std::vector<int> counts;
    for (const print::Section& section : writer.Sections())
        counts.push_back(int(print::Paginate({section}).pages.size()));
    return counts;
}

// The paragraphs that must not end a page: headings, titles and captions, which are kept with what follows.
inline std::set<QString> KeptTexts(const std::vector<print::Element>& elements)
{
    std::set<QString> texts;
    for (const print::Element& element : elements) {
        if (const auto* paragraph = std::get_if<print::Paragraph>(&element.content)) {
            if (paragraph->level > 0 || element.keep != print::Keep::No)
                texts.insert(print::PlainText(paragraph->text).trimmed());
        } else if (const auto* split = std::get_if<print::Split>(&element.content)) {
            for (const auto& column : split->columns)
                texts.merge(KeptTexts(column));
        }
    }
    return texts;
}

// How far down the text area a page's body reaches, as a share of its height.
inline double Filled(const print::Page& page)
{
    const QRectF body = print::Paper::A4(page.size.width() > page.size.height()).body;
    double bottom = body.top();
    for (const print::Item& item : page.items) {
        if (item.rect.top() >= body.top() - 1 && item.rect.top() <= body.bottom() + 1)
            bottom = std::max(bottom, std::max(item.rect.top(), item.rect.bottom()));
    }
    return (bottom - body.top()) / body.height();
}

// Whether a picture or frame stands lowest on the page, below its last line of text.
inline bool EndsWithPicture(const print::Page& page)
{
    const QRectF body = print::Paper::A4(page.size.width() > page.size.height()).body;
    const print::Item* lowest = nullptr;
    for (const print::Item& item : page.items)
        if (item.rect.top() >= body.top() - 1 && item.rect.top() <= body.bottom() + 1 &&
            (!lowest || item.rect.bottom() > lowest->rect.bottom()))
            lowest = &item;
    return lowest && (lowest->kind == print::Item::Frame || lowest->kind == print::Item::Picture);
}

// "page 80: nearly empty (4%)" for a page that a section breaks onto, or off from, holding next to nothing, and
// "page 12: ends with the heading …".
inline QStringList PlacementFaults(const CInsAll3& writer)
{
    QStringList faults;
    const std::vector<int> counts = PagesOfSections(writer);
    const auto& sections = writer.Sections();
    int first = 0;
    for (size_t s = 0; s < sections.size() && s < counts.size(); ++s) {
        const std::set<QString> kept = KeptTexts(sections[s].elements);
        const auto startsAfresh = [&](int page) {
            const QStringList lines = writer.m_PageList[size_t(page)].text.split('\n', Qt::SkipEmptyParts);
            return !lines.isEmpty() && kept.contains(lines.front().trimmed());
        };
        const int last = std::min(first + counts[s], int(writer.m_PageList.size())) - 1;
        for (int page = first; page <= last; ++page) {
            const print::Page& sheet = writer.m_PageList[size_t(page)];
            // A short page of whole blocks that begins with its heading is what a break asks for; one that holds the
            // torn end of what the page before began, or the start of what the next one goes on with, is not.
            const bool torn = !startsAfresh(page) || (page < last && !startsAfresh(page + 1));
            if (counts[s] > 1 && !sections[s].cover && torn && Filled(sheet) < kNearlyEmpty)
                faults << QString("page %1: nearly empty (%2%): %3")
                              .arg(page + 1)
                              .arg(int(Filled(sheet) * 100))
                              .arg(sheet.text.left(80).simplified());
            const QStringList lines = sheet.text.split('\n', Qt::SkipEmptyParts);
            if (page + 1 < first + counts[s] && !lines.isEmpty() && kept.contains(lines.back().trimmed()) &&
                !EndsWithPicture(sheet))
                faults << QString("page %1: ends with %2").arg(page + 1).arg(lines.back());
        }
        first += counts[s];
    }
    return faults;
}

// A paint engine that keeps where each thing was painted, in the device's units, and the texts with their boxes.
class Recorder : public QPaintDevice
{
public:
    struct Mark {
        QRectF box;
        QString text;                   // empty for lines and shapes
        std::vector<QPolygonF> strokes; // the lines of lines and shapes that have a pen, on the device
        QRectF clip;                    // null without one
    };

    explicit Recorder(QSizeF size) : m_size(size.toSize()), m_engine(*this) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<Mark> marks;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return int(m_size.width() / print::kTwipsPerInch * 25.4);
        case PdmHeightMM:
            return int(m_size.height() / print::kTwipsPerInch * 25.4);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(print::kTwipsPerInch);
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 24;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(Recorder& device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Keep(r, {}); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            Keep(r, {});
        }
        void drawPath(const QPainterPath& path) override
        {
            Keep(Widened(path.controlPointRect()), {}, path.toSubpathPolygons());
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            const QPolygonF polygon(QList<QPointF>(points, points + count));
            Keep(Widened(polygon.boundingRect()), {}, {polygon});
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                Keep(Widened(QRectF(lines[i].p1(), lines[i].p2()).normalized()), {},
                     {QPolygonF({lines[i].p1(), lines[i].p2()})});
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                Keep(Widened(rects[i]), {});
        }
        void drawEllipse(const QRectF& r) override { Keep(r, {}); }
        void drawPoints(const QPointF* points, int count) override
        {
            for (int i = 0; i < count; ++i)
                Keep(QRectF(points[i], QSizeF(0, 0)), {});
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            Keep(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()), item.text());
        }

    private:
        QRectF Widened(const QRectF& r) const
        {
            const double half = painter()->pen().style() == Qt::NoPen ? 0 : painter()->pen().widthF() / 2;
            return r.adjusted(-half, -half, half, half);
        }
        void Keep(const QRectF& logical, const QString& text, const QList<QPolygonF>& strokes = {})
        {
            const QTransform& transform = painter()->combinedTransform();
            QRectF box = transform.mapRect(logical);
            QRectF clip;
            if (painter()->hasClipping()) {
                clip = transform.mapRect(painter()->clipBoundingRect());
                box &= clip;
                if (box.isEmpty() && !box.isValid())
                    return;
            }
            Mark mark{box.normalized(), text, {}, clip};
            if (painter()->pen().style() != Qt::NoPen)
                for (const QPolygonF& stroke : strokes)
                    mark.strokes.push_back(transform.map(stroke));
            m_device.marks.push_back(std::move(mark));
        }
        Recorder& m_device;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// For each page with picture frames: "page 37 断面図: 検討位置1 over 検討位置2" where two labels of a frame cover each
// other, and "page 108 現況図: drawn 40 twips above its frame" where the figure reaches beyond its frame.
// The labels of all figures go to `labels`, a line each.
inline QStringList FigureFaults(CInsAll3& writer, const print::OutputHooks& hooks, QString& labels)
{
    constexpr double kSlack = 20; // a point: the half of a thick line
    QStringList faults;
    if (!hooks.drawFigures)
        return faults;
    for (size_t number = 0; number < writer.m_PageList.size(); ++number) {
        const print::Page& page = writer.m_PageList[number];
        if (page.frames.empty())
            continue;
        Recorder recorder(page.size);
        {
            QPainter painter(&recorder);
            CDC dc(&painter, print::kTwipsPerInch);
            dc.SetMapMode(MM_TWIPS);
            writer.m_pDrawPage = &page;
            hooks.drawFigures(&dc);
            writer.DeleteGraphDC();
            writer.m_pDrawPage = nullptr;
        }
        std::vector<std::pair<QString, QRectF>> frames;
        for (const print::Item& item : page.items)
            if (item.kind == print::Item::Frame)
                frames.emplace_back(item.name, item.rect.normalized());
        const auto frameOf = [&](const QRectF& box) -> const std::pair<QString, QRectF>* {
            for (const auto& frame : frames)
                if (frame.second.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(box))
                    return &frame;
            return nullptr;
        };
        std::map<const std::pair<QString, QRectF>*, std::vector<const Recorder::Mark*>> framed;
        QString outside;
        for (const Recorder::Mark& mark : recorder.marks) {
            if (mark.box.isEmpty() && mark.box.width() == 0 && mark.box.height() == 0 && mark.text.isEmpty())
                continue;
            if (!mark.text.trimmed().isEmpty())
                labels += mark.text + '\n';
            if (const auto* frame = frameOf(mark.box)) {
                if (!mark.text.trimmed().isEmpty())
                    framed[frame].push_back(&mark);
            } else if (outside.isEmpty()) {
                outside = QString("page %1: %2 reaches beyond its frame, at %3,%4")
                              .arg(number + 1)
                              .arg(mark.text.isEmpty() ? "a line" : mark.text)
                              .arg(int(mark.box.left()))
                              .arg(int(mark.box.top()));
            }
        }
        if (!outside.isEmpty())
            faults << outside;
        // A chart's box, the first rectangle that spans most of a frame with numbers along its foot: the lines drawn
        // after it stay within it, but for its ticks.
        const auto numbersBelow = [&](const QRectF& r) {
            static const QRegularExpression numeric(R"(^-?\d+(\.\d+)?$)");
            return std::ranges::count_if(recorder.marks, [&](const Recorder::Mark& mark) {
                return numeric.match(mark.text.trimmed()).hasMatch() && mark.box.top() >= r.bottom() &&
                       mark.box.top() < r.bottom() + 300 && mark.box.center().x() > r.left() - 200 &&
                       mark.box.center().x() < r.right() + 200;
            });
        };
        for (const auto& [name, area] : frames) {
            constexpr double kTick = 100;
            const Recorder::Mark* box = nullptr;
            bool reported = false;
            for (const Recorder::Mark& mark : recorder.marks) {
                if (!box) {
                    const bool rectangle = mark.strokes.size() == 1 && mark.strokes[0].size() == 5 &&
                                           mark.strokes[0].boundingRect().width() > 0.4 * area.width() &&
                                           area.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(mark.box);
                    if (rectangle && mark.strokes[0].isClosed() && numbersBelow(mark.strokes[0].boundingRect()) >= 3)
                        box = &mark;
                    continue;
                }
                const QRectF room = box->strokes[0].boundingRect().adjusted(-kTick, -kTick, kTick, kTick);
                for (const QPolygonF& stroke : mark.strokes) {
                    const QRectF drawn = mark.clip.isNull() ? stroke.boundingRect() : stroke.boundingRect() & mark.clip;
                    if (!reported && !drawn.isEmpty() && area.intersects(drawn) && !room.contains(drawn)) {
                        faults << QString("page %1 %2: a line runs out of the chart, to %3,%4")
                                      .arg(number + 1)
                                      .arg(name)
                                      .arg(int(drawn.left()))
                                      .arg(int(drawn.top()));
                        reported = true;
                    }
                }
            }
        }
        for (const auto& [frame, marks] : framed) {
            for (size_t i = 0; i < marks.size(); ++i) {
                for (size_t j = i + 1; j < marks.size(); ++j) {
                    const QRectF common = marks[i]->box & marks[j]->box;
                    const double smaller = std::min(marks[i]->box.width() * marks[i]->box.height(),
                                                    marks[j]->box.width() * marks[j]->box.height());
                    if (!common.isEmpty() && common.width() * common.height() > 0.3 * smaller)
                        faults << QString("page %1 %2: %3 over %4")
                                      .arg(number + 1)
                                      .arg(frame->first, marks[i]->text, marks[j]->text);
                }
            }
        }
    }
    return faults;
}

// A blank between a word that a fragment of the templates is given and the Japanese text beside it: "@use Strengthen
// 天端幅" into "%what% を" prints "天端幅 を". Blanks beside numbers are the manner of the pages, "40° から 75°".
inline QStringList FragmentWordingFaults(const QString& folder)
{
    static const QString japanese = R"([\x{3001}-\x{30FF}\x{4E00}-\x{9FFF}\x{FF01}-\x{FF5E}])";
    static const QRegularExpression def(R"(^@def (\S+)((?: \S+)*)\s*$)");
    static const QRegularExpression use(R"(^@use (\S+) ?(.*)$)");
    QStringList faults;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.qfm"})) {
        QFile source(file.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(source.readAll()).split('\n');
        // The parameters of each fragment that stand beside Japanese text with a blank between.
        std::map<QString, std::vector<int>> spaced;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch head = def.match(lines[i].trimmed());
            if (!head.hasMatch())
                continue;
            const QStringList parameters = head.captured(2).split(' ', Qt::SkipEmptyParts);
            for (qsizetype j = i + 1; j < lines.size() && lines[j].trimmed() != "@end"; ++j)
                for (int k = 0; k < parameters.size(); ++k) {
                    const QString name = QRegularExpression::escape("%" + parameters[k] + "%");
                    if (QRegularExpression(name + " +" + japanese + "|" + japanese + " +" + name)
                            .match(lines[j])
                            .hasMatch())
                        spaced[head.captured(1)].push_back(k);
                }
        }
        for (const QString& line : lines) {
            const QRegularExpressionMatch call = use.match(line.trimmed());
            if (!call.hasMatch() || !spaced.contains(call.captured(1)))
                continue;
            const QStringList arguments = call.captured(2).split('|');
            for (const int k : spaced[call.captured(1)])
                if (k < arguments.size() &&
                    QRegularExpression("^" + japanese + "|" + japanese + "$").match(arguments[k].trimmed()).hasMatch())
                    faults << file.fileName() + ": " + line.trimmed();
        }
    }
    return faults;
}

// A value that prints one way in one place and another way in another: the range of the trial angles, "40° から 75°"
// in one chapter and "40.000° から 75.000°" in the next; a figure's label "B1=1.508" beside a table that prints B1 as
// 1.5078, or "ω=46°" beside 46.5.
inline QStringList AlikeFaults(const QString& text, const QString& labels)
{
    QStringList faults;
    static const QRegularExpression range(R"((\d+(?:\.\d+)?)° から (\d+(?:\.\d+)?)°)");
    std::map<std::pair<double, double>, std::set<QString>> ranges;
    for (auto match = range.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        ranges[{found.captured(1).toDouble(), found.captured(2).toDouble()}].insert(found.captured());
    }
    for (const auto& [values, written] : ranges)
        if (written.size() > 1)
            faults << QStringList(written.begin(), written.end()).join(" and ");

    static const QRegularExpression label(R"((?:^|\s)([A-Za-zα-ω]\w*)=(\d+(?:\.\d+)?)°?(?:\s|$))");
    static const QRegularExpression number(R"((?<![\w.])\d+\.\d+(?![\w.]))");
    const QStringList lines = text.split(QRegularExpression("[\n\f]"));
    for (auto match = label.globalMatch(labels); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString symbol = found.captured(1), shown = found.captured(2);
        const qsizetype point = shown.indexOf('.');
        const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
        const double step = std::pow(10.0, -decimals);
        const QRegularExpression named("(^|[\\s|])" + QRegularExpression::escape(symbol) + "($|[\\s|])");
        for (const QString& line : lines) {
            if (!named.match(line).hasMatch())
                continue;
            for (auto value = number.globalMatch(line); value.hasNext();) {
                const QString printed = value.next().captured();
                const double x = printed.toDouble();
                const bool sameValue = std::abs(std::round(x / step) * step - shown.toDouble()) < step / 10 ||
                                       std::abs(std::floor(x / step + 1e-9) * step - shown.toDouble()) < step / 10;
                const qsizetype dot = printed.indexOf('.');
                if (sameValue && printed.size() - dot - 1 > decimals && std::abs(x - shown.toDouble()) > 1e-9)
                    faults << QString("%1=%2 in a figure, %3 in \"%4\"").arg(symbol, shown, printed, line.left(60));
            }
        }
    }
    // Rows that name one quantity of the examined wall in different chapters print one value.
    static const std::vector<QStringList> sameQuantity = {
        {"ポケット底面からの擁壁の高さ", "ポケットの深さ（擁壁の突出高）"},
    };
    for (const QStringList& names : sameQuantity) {
        std::set<QString> values;
        for (const QString& line : lines) {
            const QStringList cells = line.split('|');
            for (qsizetype i = 0; i + 1 < cells.size(); ++i) {
                if (!names.contains(cells[i].trimmed()))
                    continue;
                // The value is the first number after the name, past its symbol.
                for (qsizetype j = i + 1; j < cells.size() && j <= i + 2; ++j) {
                    bool number = false;
                    cells[j].trimmed().toDouble(&number);
                    if (number) {
                        values.insert(cells[j].trimmed());
                        break;
                    }
                }
            }
        }
        if (values.size() > 1)
            faults << names.join(" and ") + ": " + QStringList(values.begin(), values.end()).join(", ");
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace pages
