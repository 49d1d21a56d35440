#include "core/file/JsonText.h"

#include "platform/base/NoValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>

namespace {
constexpr int kLongestLine = 100;

JsonText Enclose(char open, const QByteArrayList& parts, char close)
{
    const JsonText line = parts.join(", ");
    if (line.size() <= kLongestLine && !line.contains('\n'))
        return open + line + close;
    return open + JsonText("\n" + parts.join(",\n")).replace('\n', "\n  ") + '\n' + close;
}
} // namespace

JsonText JsonNumber(double value)
{
    if (!HasValue(value))
        return {};
    char digits[32];
    return JsonText(digits, std::to_chars(digits, std::end(digits), value + 0.0).ptr - digits);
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
