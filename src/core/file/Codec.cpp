/*
 * Builds the reader and writer pairs that carry values between the design and its JSON text. The
 * functions capture references to the bound values, so a codec must not outlive what it describes.
 * Simple codecs check a single value; the containers call their children with an Input whose path
 * has grown by a key or an index, so that a refusal names the place. A refusal is thrown as
 * BadInput and ends the reading at once, leaving what was read before it in the design. Writers
 * return an empty text for what is to be left out, and containers pass that on or keep the place.
 */
#include "core/file/Codec.h"

#include "core/geometry/Shape.h"
#include "core/model/Problem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
double ReadNumber(const Input& input, const FieldSpec& spec)
{
    if (!input.value.isDouble())
        input.Refuse("数値で指定してください。");
    const double value = input.value.toDouble();
    if (!spec.Admits(value)) {
        input.Refuse(QString("%1 は範囲外です。%2 ～ %3 で指定してください。")
                         .arg(QString::number(value, 'g', 12), JsonNumber(spec.min), JsonNumber(spec.max)));
    }
    return value;
}

bool IsBlank(const Input& input)
{
    return input.value == QJsonValue("");
}

std::vector<JsonText> WriteEach(const std::vector<Codec>& codecs)
{
    std::vector<JsonText> texts;
    for (const Codec& codec : codecs)
        texts.push_back(codec.write());
    return texts;
}

void ReadEach(const std::vector<Codec>& codecs, const Input& input, int least)
{
    // Count caps the length at the number of codecs, so codecs[i] stays in range. With `least` 0 a
    // shorter array leaves the remaining values as they were.
    const int count = input.Count(least, int(codecs.size()));
    for (int i = 0; i < count; ++i)
        codecs[i].ReadIfThere(input[i]);
}
} // namespace

Input Input::operator[](const QString& key) const
{
    return {value[key], path.isEmpty() ? key : path + '.' + key};
}

Input Input::operator[](int index) const
{
    return {value[index], path + '[' + QString::number(index) + ']'};
}

void Input::ExpectObject() const
{
    if (!value.isObject())
        Refuse("オブジェクト { } で指定してください。");
}

int Input::Count(int least, int most) const
{
    if (!value.isArray())
        Refuse("配列 [ ] で指定してください。");
    const qsizetype count = value.toArray().size();
    // Compared before it is narrowed, so the int returned below cannot overflow.
    if (count < least || count > most)
        Refuse(QString(least == most ? "要素は %1 個で指定してください。" : "要素は %1 個までです。").arg(most));
    return int(count);
}

void Input::Refuse(const QString& reason) const
{
    throw BadInput{path.isEmpty() ? reason : path + ": " + reason};
}

bool RunOrRefuse(const Input& input, const std::function<bool()>& step)
{
    QString reason, key;
    // The sink is in force while the step runs; a later report replaces an earlier one.
    const ProblemSink sink([&](const QString& reported, const QString& holder) {
        reason = reported;
        key = holder;
    });
    if (step())
        return true;
    // A failure without a reason is the user's cancelling, which is no fault of the input.
    if (reason.isEmpty())
        return false;
    if (key.isEmpty())
        input.Refuse(reason);
    // A leading slash marks a path from the root of the file: "/plans[1]" refuses plans[1],
    // whatever the input is.
    if (key.startsWith('/'))
        Input{{}, key.mid(1)}.Refuse(reason);
    // The case is the part of the path up to its index.
    static const QRegularExpression ofCase(R"(^cases\[\d+\])");
    // With the input at cases[2].strata, the key wall.H1 is reported as cases[2].wall.H1. Outside
    // a case the key is dropped and the input's own path is named.
    const QString casePath = ofCase.match(input.path).captured();
    Input{{}, casePath.isEmpty() ? input.path : casePath + '.' + key}.Refuse(reason);
}

Codec Number(double& value, const FieldSpec& spec)
{
    return {[&value, spec](const Input& input) { value = ReadNumber(input, spec); },
            [&value] { return JsonNumber(value); }};
}

Codec Preset(double& value, const FieldSpec& spec)
{
    return {[&value, spec](const Input& input) { value = IsBlank(input) ? NO_VALUE : ReadNumber(input, spec); },
            [&value] { return HasValue(value) ? JsonNumber(value) : JsonString(""); }};
}

Codec Code(int& value, int count)
{
    return {[&value, count](const Input& input) {
                // The range is checked before the conversion, so the number fits an int. With a
                // count of 3, the values 0, 1 and 2 pass.
                const double code = ReadNumber(input, IntField(0, count - 1));
                if (code != int(code))
                    input.Refuse("整数で指定してください。");
                value = int(code);
            },
            [&value] { return JsonText::number(value); }};
}

Codec Index(int& value, int count)
{
    // The reader is that of Code, so −1 is refused in a file; leaving the key out is how it is
    // expressed.
    return {Code(value, count).read, [&value] { return value < 0 ? JsonText() : JsonText::number(value); }};
}

// `initial` must be the value a new design has: the writer omits the key for it, and the reader
// then leaves the flag untouched.
Codec Flag(bool& value, bool initial)
{
    return {[&value](const Input& input) {
                if (!input.value.isBool())
                    input.Refuse("true または false で指定してください。");
                value = input.value.toBool();
            },
            [&value, initial] { return value == initial ? JsonText() : JsonOf(value); }};
}

Codec Flag(int& value)
{
    return Via([&value] { return value != 0; }, [](bool& on) { return Flag(on); }, [&value](bool on) { value = on; });
}

Codec Text(QString& value, const FieldSpec& spec)
{
    return {[&value, spec](const Input& input) {
                if (!input.value.isString())
                    input.Refuse("文字列で指定してください。");
                value = input.value.toString();
                if (value.size() > spec.length)
                    input.Refuse(QString("%1 文字以内で指定してください。").arg(spec.length));
            },
            [&value] { return value.isEmpty() ? JsonText() : JsonString(value); }};
}

Codec Point(CDPoint& point, const FieldSpec& spec)
{
    return Tuple({Number(point.x, spec), Number(point.y, spec)});
}

Codec Line(Points& points)
{
    const Codec list = List(points, [](CDPoint& point) { return Point(point, CShape::kCoordinate); });
    // Counted before a point is read, so that a file of a million of them is refused at once.
    const auto read = [read = list.read](const Input& input) {
        if (const QString problem = TooManyPoints(input.value.toArray().size()); !problem.isEmpty())
            input.Refuse(problem);
        read(input);
    };
    // A null item is skipped by List and a null coordinate by Tuple, so incomplete points show up
    // only here.
    return Then({read, list.write}, [&points](const Input& input) {
        for (int i = 0; i < int(points.size()); ++i) {
            if (!points[i].IsSet())
                input[i].Refuse("点は [x, y] の2つの数値で指定してください。");
        }
    });
}

Codec Record(std::vector<Key> keys)
{
    const auto shared = std::make_shared<std::vector<Key>>(std::move(keys));
    return {[shared](const Input& input) {
                input.ExpectObject();
                // Unknown keys are refused before the first value is read, so a misspelt key
                // changes nothing in this object.
                for (const QString& name : input.value.toObject().keys()) {
                    if (std::ranges::find(*shared, name.toUtf8(), &Key::name) == shared->end())
                        input[name].Refuse("不明なキーです。");
                }
                // The order is that of the key list, not of the file. Lazy codecs and steps that
                // need earlier keys depend on it.
                for (const Key& key : *shared)
                    key.codec.ReadIfThere(input[QString::fromUtf8(key.name)]);
            },
            [shared] {
                JsonMembers members;
                for (const Key& key : *shared)
                    members.emplace_back(key.name, key.codec.write());
                return JsonObject(members);
            }};
}

Codec Tuple(std::vector<Codec> items)
{
    return {[items](const Input& input) { ReadEach(items, input, int(items.size())); },
            [items] {
                const std::vector<JsonText> texts = WriteEach(items);
                // One written item keeps the whole array, since the position tells the items
                // apart. Without items the result is empty too.
                return std::ranges::all_of(texts, &JsonText::isEmpty) ? JsonText() : JsonArray(texts);
            }};
}

Codec Range(std::vector<Codec> items)
{
    const Codec whole = Tuple(items);
    return {
        [whole, first = items.front()](const Input& input) { (input.value.isDouble() ? first : whole).read(input); },
        whole.write};
}

Codec Rows(std::vector<Codec> rows)
{
    return {[rows](const Input& input) { ReadEach(rows, input, 0); },
            [rows] {
                std::vector<JsonText> texts = WriteEach(rows);
                // Rows a, empty, b, empty become three items: the gap stays so that b keeps its
                // place.
                while (!texts.empty() && texts.back().isEmpty())
                    texts.pop_back();
                return texts.empty() ? JsonText() : JsonArray(texts);
            }};
}

Codec When(bool& on, Codec codec, JsonText blank)
{
    return {[&on, codec](const Input& input) {
                // Mere presence turns the switch on, even when the value is blank. That is why the
                // writer puts `blank` for a switch that is on with nothing entered.
                on = true;
                codec.read(input);
            },
            [&on, codec, blank] {
                const JsonText text = on ? codec.write() : JsonText();
                return on && text.isEmpty() ? blank : text;
            }};
}

Codec When(int& on, Codec codec)
{
    // `set` can ignore its argument: it runs after a read by When, which has turned the copy on.
    return Via([&on] { return on != 0; }, [codec](bool& isOn) { return When(isOn, codec); }, [&on](bool) { on = 1; });
}

Codec WrittenIf(std::function<bool()> condition, Codec codec)
{
    return {codec.read, [condition, write = codec.write] { return condition() ? write() : JsonText(); }};
}

Codec Lazy(std::function<Codec()> choose)
{
    return {[choose](const Input& input) { choose().read(input); }, [choose] { return choose().write(); }};
}

Codec Then(Codec codec, std::function<void(const Input&)> step)
{
    // The step is skipped when the read refuses, and also when the key is missing, as then neither
    // is called.
    return {[read = codec.read, step](const Input& input) {
                read(input);
                step(input);
            },
            codec.write};
}
