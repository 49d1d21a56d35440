#include "core/file/JsonText.h"

#include "platform/base/NoValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cmath>

namespace {
constexpr int kLongestLine = 100;

JsonText Enclose(char open, const QByteArrayList& parts, char close)
{
    qsizetype length = 0;
    for (const JsonText& part : parts)
        length += part.size() + 2;
    if (length <= kLongestLine) // then no part has lines of its own either, or it would be longer
        return open + parts.join(", ") + close;

    JsonText text(1, open);
    text.reserve(length + length / 4);
    for (const JsonText& part : parts) {
        qsizetype start = 0;
        for (qsizetype end = 0; end >= 0; start = end + 1) {
            end = part.indexOf('\n', start);
            text.append("\n  ").append(part.constData() + start, (end < 0 ? part.size() : end) - start);
        }
        text.append(',');
    }
    text.back() = '\n';
    return text.append(close);
}
} // namespace

JsonText JsonNumber(double value)
{
    if (!HasValue(value))
        return {};
    // Whole numbers, such as amounts of yen, are never written with an exponent.
    const auto format = value == std::round(value) ? std::chars_format::fixed : std::chars_format::general;
    char digits[40];
    return JsonText(digits, std::to_chars(digits, std::end(digits), value + 0.0, format).ptr - digits);
}

JsonText JsonString(const QString& text)
{
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

JsonText JsonArray(const std::vector<JsonText>& items)
{
    QByteArrayList parts;
    for (const JsonText& item : items)
        parts.append(item.isEmpty() ? "null" : item);
    return Enclose('[', parts, ']');
}

JsonText JsonObject(const JsonMembers& members)
{
    QByteArrayList parts;
    for (const auto& [key, value] : members) {
        if (!value.isEmpty())
            parts.append('"' + key + "\": " + value);
    }
    return parts.isEmpty() ? JsonText() : Enclose('{', parts, '}');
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
