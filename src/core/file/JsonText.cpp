#include "core/file/JsonText.h"

#include "platform/base/NoValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrentMap>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace {
constexpr int kLongestLine = 100;

// A part is written as its prefix (a key, or nothing) and its text. They stay apart so that a long text is copied once
// for each level that encloses it, not twice.
using Parts = std::vector<std::pair<QByteArray, JsonText>>;

JsonText Enclose(char open, const Parts& parts, char close)
{
    qsizetype length = 0;
    for (const auto& [prefix, part] : parts)
        length += prefix.size() + part.size() + 2;
    JsonText text(1, open);
    const auto hasLines = [](const auto& part) { return part.second.contains('\n'); };
    if (length <= kLongestLine && std::ranges::none_of(parts, hasLines)) {
        for (const auto& [prefix, part] : parts)
            text.append(text.size() > 1 ? ", " : "").append(prefix).append(part);
        return text.append(close);
    }

    text.reserve(length + length / 4);
    for (const auto& [prefix, part] : parts) {
        text.append("\n  ").append(prefix);
        qsizetype start = 0;
        for (qsizetype end = 0; end >= 0; start = end + 1) {
            end = part.indexOf('\n', start);
            if (start > 0)
                text.append("\n  ");
            text.append(part.constData() + start, (end < 0 ? part.size() : end) - start);
        }
        text.append(',');
    }
    text.back() = '\n';
    return text.append(close);
}
} // namespace

namespace {
// Whole numbers, such as amounts of yen, are never written with an exponent, unless they are too long for the digits.
JsonText::size_type WriteNumber(char (&digits)[40], double value)
{
    const auto format =
        value == std::round(value) && std::abs(value) < 1.0e30 ? std::chars_format::fixed : std::chars_format::general;
    return std::to_chars(digits, std::end(digits), value + 0.0, format).ptr - digits;
}
} // namespace

namespace {
constexpr char kMark = '\x01'; // never in a text that is written, where control characters are escaped
thread_local std::vector<std::vector<std::string>> longArrays;
} // namespace

JsonText JsonLongArray(std::vector<std::string> runs)
{
    std::erase_if(runs, [](const std::string& run) { return run.empty(); });
    if (runs.empty())
        return "[]";
    longArrays.push_back(std::move(runs));
    return JsonText("[\n  ")
        .append(kMark)
        .append(QByteArray::number(longArrays.size() - 1))
        .append(kMark)
        .append("\n]");
}

namespace {
// A run of a long array in its place: after the text before it, each of its lines indented.
struct SplicedRun {
    std::string text;
    QByteArrayView indent;
    bool first = false; // the array's first run, which the text before it begins
    qsizetype at = 0;   // in the spliced text
    qsizetype length = 0;

    void Measure()
    {
        length =
            qsizetype(text.size()) + std::ranges::count(text, '\n') * indent.size() + (first ? 0 : 2 + indent.size());
    }
    // Lets the run go once it is copied, so that the text is held about once.
    void MoveTo(char* to)
    {
        to += at;
        const auto put = [&to](QByteArrayView part) { to = std::copy(part.begin(), part.end(), to); };
        if (!first) {
            put(",\n");
            put(indent);
        }
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = text.find('\n', start);
            put(QByteArrayView(text.data() + start, qsizetype((end == std::string::npos ? text.size() : end) - start)));
            if (end != std::string::npos) {
                put("\n");
                put(indent);
            }
        }
        std::string().swap(text);
    }
};
} // namespace

// The runs are measured, and then copied into place, side by side: a long trial's list is most of the text.
QByteArray JsonSpliced(const QByteArray& text)
{
    if (longArrays.empty())
        return text;
    std::vector<SplicedRun> runs;
    std::vector<std::pair<qsizetype, qsizetype>> between; // the stretches of the text around the runs
    qsizetype done = 0;
    for (qsizetype mark = text.indexOf(kMark); mark >= 0; mark = text.indexOf(kMark, done)) {
        const qsizetype lineStart = text.lastIndexOf('\n', mark) + 1;
        const QByteArrayView indent = QByteArrayView(text).sliced(lineStart, mark - lineStart);
        const qsizetype end = text.indexOf(kMark, mark + 1);
        between.emplace_back(done, mark);
        std::vector<std::string>& array = longArrays[text.sliced(mark + 1, end - mark - 1).toULongLong()];
        for (std::size_t i = 0; i < array.size(); ++i)
            runs.push_back({std::exchange(array[i], {}), indent, i == 0});
        runs.back().at = -qsizetype(between.size()); // the run after which the next stretch comes
        done = end + 1;
    }
    longArrays.clear();
    between.emplace_back(done, text.size());

    QtConcurrent::blockingMap(runs, [](SplicedRun& run) { run.Measure(); });
    // Where each stretch and each run goes.
    std::vector<qsizetype> stretchAt;
    qsizetype length = 0;
    std::size_t stretch = 0;
    const auto place = [&] {
        stretchAt.push_back(length);
        length += between[stretch].second - between[stretch].first;
        ++stretch;
    };
    place();
    for (SplicedRun& run : runs) {
        const bool last = run.at < 0;
        run.at = length;
        length += run.length;
        if (last)
            place();
    }
    // With room for what saving adds at its end.
    QByteArray spliced;
    spliced.reserve(length + 256);
    spliced.resize(length);
    for (std::size_t i = 0; i < between.size(); ++i)
        std::copy(text.begin() + between[i].first, text.begin() + between[i].second, spliced.data() + stretchAt[i]);
    // A few at a time and in order, so that the runs let go about as fast as the text grows.
    constexpr std::size_t kRunsAtOnce = 4;
    for (std::size_t first = 0; first < runs.size(); first += kRunsAtOnce) {
        const auto wave = std::span(runs).subspan(first, std::min(kRunsAtOnce, runs.size() - first));
        QtConcurrent::blockingMap(wave, [&spliced](SplicedRun& run) { run.MoveTo(spliced.data()); });
    }
    return spliced;
}

JsonText JsonNumber(double value)
{
    if (!HasValue(value))
        return {};
    char digits[40];
    return JsonText(digits, WriteNumber(digits, value));
}

void AppendJsonNumber(std::string& text, double value)
{
    char digits[40];
    if (HasValue(value))
        text.append(digits, WriteNumber(digits, value));
    else
        text.append("null");
}

void AppendJsonNumber(JsonText& text, double value)
{
    char digits[40];
    if (HasValue(value))
        text.append(digits, WriteNumber(digits, value));
    else
        text.append("null");
}

JsonText JsonString(const QString& text)
{
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

JsonText JsonArray(const std::vector<JsonText>& items)
{
    Parts parts;
    for (const JsonText& item : items)
        parts.emplace_back(QByteArray(), item.isEmpty() ? JsonText("null") : item);
    return Enclose('[', parts, ']');
}

JsonText JsonObject(const JsonMembers& members)
{
    Parts parts;
    for (const auto& [key, value] : members) {
        if (!value.isEmpty())
            parts.emplace_back('"' + key + "\": ", value);
    }
    return parts.empty() ? JsonText() : Enclose('{', parts, '}');
}

JsonText JsonOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Double:
        return JsonNumber(value.toDouble());
    case QJsonValue::String:
        return JsonString(value.toString());
    case QJsonValue::Array:
        return JsonArrayOf(value.toArray(), JsonOf);
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        JsonMembers members;
        for (const QString& key : object.keys())
            members.emplace_back(key.toUtf8(), JsonOf(object[key]));
        return object.isEmpty() ? "{}" : JsonObject(members);
    }
    default:
        return {};
    }
}
