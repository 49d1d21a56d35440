// The pieces from which the design file is described. A Codec is bound to a value of the design and both reads and
// writes it, so each key is stated once and the two directions cannot drift apart.
#pragma once

#include "core/file/JsonText.h"
#include "core/geometry/Point.h"
#include "platform/base/FieldSpec.h"

#include <QJsonValue>
#include <functional>

// What a reader throws: a line that begins with the path of the key. It is caught before it leaves core/file.
struct BadInput {
    QString message;
};

// A value of the file, and where it stands.
struct Input {
    QJsonValue value;
    QString path; // "cases[0].wall.H1"

    Input operator[](const QString& key) const;
    Input operator[](int index) const;
    bool IsMissing() const { return value.isNull() || value.isUndefined(); }
    void ExpectObject() const;
    // The length of an array that may have from `least` to `most` items.
    int Count(int least, int most) const;
    [[noreturn]] void Refuse(const QString& reason) const;
};

// Runs a step of the core; a reason that it reports for failing refuses the input, or the key that the check names as
// holding the fault, within the same case. False when the user cancelled it.
bool RunOrRefuse(const Input& input, const std::function<bool()>& step);

struct Codec {
    std::function<void(const Input&)> read; // not called for a missing key or null, which leave the initial value
    std::function<JsonText()> write;

    void ReadIfThere(const Input& input) const
    {
        if (!input.IsMissing())
            read(input);
    }
};

struct Key {
    QByteArray name;
    Codec codec;
};

inline constexpr int kAnyCount = 1'000'000;

// Single values. A value that is not entered, an empty text and a flag that is off are left out.
Codec Number(double& value, const FieldSpec& spec);
// A number that has an initial value. Since leaving it out would bring that back, it is written as "" when emptied.
Codec Preset(double& value, const FieldSpec& spec);
// One of `count` choices, from 0. Index is the same, left out while it is −1.
Codec Code(int& value, int count);
Codec Index(int& value, int count = kAnyCount);
Codec Flag(bool& value, bool initial = false);
// A flag that a dialog keeps as the choice 0 or 1.
Codec Flag(int& value);
Codec Text(QString& value, const FieldSpec& spec = TextField(kAnyCount));
// [x, y]; either may be null.
Codec Point(CDPoint& point, const FieldSpec& spec);
// Points that all have both coordinates.
Codec Line(Points& points);

// An object with these keys, read in this order. Any other key is refused.
Codec Record(std::vector<Key> keys);
// An array with one item for each of these; left out when none of them is there.
Codec Tuple(std::vector<Codec> items);
// A Tuple, or one number that stands for its first item.
Codec Range(std::vector<Codec> items);

// A value whose presence is a switch: it is written only while `on`, as `blank` when it is not entered, and reading
// it turns `on` on.
Codec When(bool& on, Codec codec, JsonText blank = "\"\"");
Codec When(int& on, Codec codec);
// Always read, but written only on a condition.
Codec WrittenIf(std::function<bool()> condition, Codec codec);
// Where a dialog's value is kept while its switch is off.
template <typename Switch>
Codec Unless(const Switch& on, Codec codec)
{
    return WrittenIf([&on] { return !on; }, std::move(codec));
}

// Chosen when it is used, so it may depend on keys that were read before it.
Codec Lazy(std::function<Codec()> choose);
// Runs a step after the value was read: to check it as a whole, or to hand it on.
Codec Then(Codec codec, std::function<void(const Input&)> step);

// For a value that the design keeps in another form: `describe` works on a copy made by `get`, which `set` receives
// when it has been read.
template <typename Get, typename Describe, typename Set>
Codec Via(Get get, Describe describe, Set set)
{
    return {[=](const Input& input) {
                auto value = get();
                describe(value).read(input);
                set(value);
            },
            [=] {
                auto value = get();
                return describe(value).write();
            }};
}

template <typename Items, typename Describe>
std::vector<Codec> DescribeEach(Items& items, Describe describe)
{
    std::vector<Codec> codecs;
    for (auto& item : items)
        codecs.push_back(describe(item));
    return codecs;
}

// All the items of a fixed array.
template <typename Items, typename Describe>
Codec Each(Items& items, Describe describe)
{
    return Tuple(DescribeEach(items, describe));
}

// The rows of a table with a fixed number of them. Empty rows at the end are left out.
Codec Rows(std::vector<Codec> rows);
template <typename Items, typename Describe>
Codec Rows(Items& items, Describe describe)
{
    return Rows(DescribeEach(items, describe));
}

// A list of any length; left out when it is empty, unless `always`.
template <typename Items, typename Describe>
Codec List(Items& items, Describe describe, bool always = false)
{
    return {[&items, describe](const Input& input) {
                items = Items(input.Count(0, kAnyCount));
                for (int i = 0; i < int(items.size()); ++i)
                    describe(items[i]).ReadIfThere(input[i]);
            },
            [&items, describe, always] {
                std::vector<JsonText> texts;
                for (auto& item : items)
                    texts.push_back(describe(item).write());
                return texts.empty() && !always ? JsonText() : JsonArray(texts);
            }};
}

// Left out while the value is as a new one is.
template <typename Value>
Codec OmitInitial(const Value& value, Codec codec)
{
    return WrittenIf([&value] { return value != Value(); }, std::move(codec));
}
