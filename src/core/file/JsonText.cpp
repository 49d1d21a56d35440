#include "core/file/JsonText.h"

#include "platform/base/NoValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>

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
// Whole numbers, such as amounts of yen, are never written with an exponent.
JsonText::size_type WriteNumber(char (&digits)[40], double value)
{
    const auto format = value == std::round(value) ? std::chars_format::fixed : std::chars_format::general;
    return std::to_chars(digits, std::end(digits), value + 0.0, format).ptr - digits;
}
} // namespace

namespace {
constexpr char kMark = '\x01'; // never in a text that is written, where control characters are escaped
thread_local std::vector<std::vector<JsonText>> longArrays;
} // namespace

JsonText JsonLongArray(std::vector<JsonText> runs)
{
    std::erase_if(runs, &JsonText::isEmpty);
    if (runs.empty())
        return "[]";
    longArrays.push_back(std::move(runs));
    return JsonText("[\n  ")
        .append(kMark)
        .append(QByteArray::number(longArrays.size() - 1))
        .append(kMark)
        .append("\n]");
}

QByteArray JsonSpliced(const QByteArray& text)
{
    if (longArrays.empty())
        return text;
    qsizetype length = text.size();
    for (const auto& runs : longArrays) {
        for (const JsonText& run : runs)
            length += run.size() + (run.count('\n') + 2) * 16; // room for the indentation
    }
    QByteArray spliced;
    spliced.reserve(length);
    qsizetype done = 0;
    for (qsizetype mark = text.indexOf(kMark); mark >= 0; mark = text.indexOf(kMark, done)) {
        const qsizetype lineStart = text.lastIndexOf('\n', mark) + 1;
        const QByteArray indent = text.sliced(lineStart, mark - lineStart);
        const qsizetype end = text.indexOf(kMark, mark + 1);
        spliced.append(text.constData() + done, mark - done);
        std::vector<JsonText>& runs = longArrays[text.sliced(mark + 1, end - mark - 1).toULongLong()];
        for (std::size_t i = 0; i < runs.size(); ++i) {
            JsonText run = std::exchange(runs[i], {});
            if (i > 0)
                spliced.append(",\n").append(indent);
            qsizetype start = 0;
            for (qsizetype lineEnd = 0; lineEnd >= 0; start = lineEnd + 1) {
                lineEnd = run.indexOf('\n', start);
                if (start > 0)
                    spliced.append('\n').append(indent);
                spliced.append(run.constData() + start, (lineEnd < 0 ? run.size() : lineEnd) - start);
            }
        }
        done = end + 1;
    }
    longArrays.clear();
    return spliced.append(text.constData() + done, text.size() - done);
}

JsonText JsonNumber(double value)
{
    if (!HasValue(value))
        return {};
    char digits[40];
    return JsonText(digits, WriteNumber(digits, value));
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
