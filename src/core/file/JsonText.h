// JSON put together as text, so that keys keep their order and short things stay on one line. An empty text stands
// for a value that is not there: an object leaves its key out, an array writes null.
#pragma once

#include <string>

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

class QJsonValue;

using JsonText = QByteArray;
using JsonMembers = std::vector<std::pair<QByteArray, JsonText>>;

// With as many digits as it takes to read the same number back; nothing for a missing value.
JsonText JsonNumber(double value);
// The same at the end of a text, with null for a missing value.
void AppendJsonNumber(JsonText& text, double value);
void AppendJsonNumber(std::string& text, double value);
JsonText JsonString(const QString& text);
JsonText JsonArray(const std::vector<JsonText>& items);
// Nothing when none of its members is there.
JsonText JsonObject(const JsonMembers& members);
JsonText JsonOf(const QJsonValue& value);

// An array of many items, each on one line, given as runs of lines. It stands in the text as a placeholder, so that
// the levels that enclose it do not copy it; JsonSpliced puts the items in place once the whole text is written, and
// lets each run go as soon as it is there. Both are called on the thread that writes.
JsonText JsonLongArray(std::vector<std::string> runs);
QByteArray JsonSpliced(const QByteArray& text);

// The array of write(item) for each of the items.
template <typename Items, typename Write>
JsonText JsonArrayOf(const Items& items, Write write)
{
    std::vector<JsonText> texts;
    for (const auto& item : items)
        texts.push_back(write(item));
    return JsonArray(texts);
}
