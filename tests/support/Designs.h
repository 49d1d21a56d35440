// The example designs, as they stand or with some of their keys changed.
#pragma once

#include "core/file/DesignFile.h"
#include "core/model/Design.h"
#include "support/Paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

inline QByteArray FileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonValue ParseJson(const QByteArray& text)
{
    return QJsonDocument::fromJson('[' + text + ']').array().at(0);
}

// `json` with the value at a path such as {"cases", "0", "wall"} replaced.
inline QJsonValue WithValue(const QJsonValue& json, const QStringList& path, const QJsonValue& value)
{
    if (path.isEmpty())
        return value;
    if (json.isArray()) {
        QJsonArray array = json.toArray();
        // An index past the end adds to the array.
        while (array.size() <= path[0].toInt())
            array.append(QJsonValue());
        array[path[0].toInt()] = WithValue(array.at(path[0].toInt()), path.mid(1), value);
        return array;
    }
    QJsonObject object = json.toObject();
    object[path[0]] = WithValue(object.value(path[0]), path.mid(1), value);
    return object;
}

// Pairs of a path and JSON: {"cases.0.wall.H1", "4.5"}.
using JsonEdits = std::vector<std::pair<QString, QByteArray>>;

inline QByteArray ExampleJson(const QString& name, const JsonEdits& edits = {})
{
    QJsonValue json = ParseJson(FileContents(SourcePath("examples/" + name + ".json")));
    for (const auto& [path, text] : edits)
        json = WithValue(json, path.split('.'), ParseJson(text));
    return QJsonDocument(json.toObject()).toJson();
}

// Throws, which fails the test, when the design is refused.
inline std::unique_ptr<CDesign> DesignFrom(const QByteArray& json, Calculate calculate = Calculate::kEverything)
{
    OpenedDesign opened = ParseDesign(json, calculate);
    if (!opened.design)
        throw std::runtime_error(opened.problem.toStdString());
    return std::move(opened.design);
}

inline std::unique_ptr<CDesign> ExampleDesign(const QString& name, const JsonEdits& edits = {},
                                              Calculate calculate = Calculate::kEverything)
{
    return DesignFrom(ExampleJson(name, edits), calculate);
}
