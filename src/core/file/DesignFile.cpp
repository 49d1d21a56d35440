#include "core/file/DesignFile.h"

#include "core/file/Describe.h"
#include "platform/base/SaveFile.h"
#include "platform/base/Terminal.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <new>

namespace {
// There is no path yet to a fault of syntax, so it is placed by its line and the last key before it.
QString SyntaxProblem(const QByteArray& json, const QJsonParseError& error)
{
    if (json.trimmed().isEmpty())
        return "ファイルが空です。";
    const QByteArray before = json.left(error.offset);
    QString place = QString("%1 行目").arg(before.count('\n') + 1);
    static const QRegularExpression lastKey(R"re(.*"(\w+)"\s*:)re", QRegularExpression::DotMatchesEverythingOption);
    if (const auto match = lastKey.match(QString::fromUtf8(before.right(4096))); match.hasMatch())
        place += QString("、キー %1 の後").arg(match.captured(1));

    if (error.error == QJsonParseError::DeepNesting)
        return place + ": 入れ子が深すぎます。";
    if (error.error == QJsonParseError::IllegalUTF8String)
        return place + ": 文字コードが UTF-8 ではありません。";
    return place + ": JSON の書式が正しくないか、ファイルが途中で切れています。";
}

// A reason may have several lines, and a key of the file may hold any character.
QString OneLine(QString text)
{
    static const QRegularExpression controls(R"([\x00-\x1f\x7f]+)");
    return text.replace(controls, " ");
}
// Where the value that begins at `from` ends: one past a closing bracket or quote; -1 when the text ends first.
qsizetype EndOfValue(const QByteArray& json, qsizetype from)
{
    int depth = 0;
    for (qsizetype i = from; i < json.size(); ++i) {
        switch (json[i]) {
        case '"':
            for (++i; i < json.size() && json[i] != '"'; ++i)
                i += json[i] == '\\';
            if (depth == 0)
                return i < json.size() ? i + 1 : -1;
            break;
        case '[':
        case '{':
            ++depth;
            break;
        case ']':
        case '}':
            if (--depth == 0)
                return i + 1;
            break;
        default:
            break;
        }
    }
    return -1;
}

// Of stored results only their presence is read, and the list of a long trial would take most of the time of opening.
// So its items are left out before the text is parsed; their line breaks stay, so that a fault is placed where it is.
// A text that ends inside the list is left whole, for the parser to say so.
QByteArray WithoutCandidateItems(const QByteArray& json)
{
    static const QByteArray key = "\"candidates\"";
    QByteArray text;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        if (json[i] != '"')
            continue;
        if (!QByteArrayView(json).sliced(i).startsWith(key)) {
            i = EndOfValue(json, i) - 1;
            if (i < 0)
                break;
            continue;
        }
        qsizetype open = i + key.size();
        while (open < json.size() && (json[open] == ':' || QChar::isSpace(uchar(json[open]))))
            ++open;
        const qsizetype end = open < json.size() && json[open] == '[' ? EndOfValue(json, open) : -1;
        if (end < 0) {
            i = open - 1;
            continue;
        }
        text.append(json.constData() + copied, open + 1 - copied);
        text.append(QByteArray(json.sliced(open + 1, end - open - 2).count('\n'), '\n'));
        copied = end - 1;
        i = end - 1;
    }
    return copied == 0 ? json : text.append(json.constData() + copied, json.size() - copied);
}
} // namespace

OpenedDesign ParseDesign(const QByteArray& json, Calculate calculate)
{
    QJsonParseError error;
    const QByteArray parsed = WithoutCandidateItems(json);
    const QJsonDocument document = QJsonDocument::fromJson(parsed, &error);
    if (error.error != QJsonParseError::NoError)
        return {nullptr, SyntaxProblem(parsed, error)};

    try {
        auto design = std::make_unique<CDesign>();
        DesignRecord record;
        Describe(*design, record).read({document.isObject() ? QJsonValue(document.object()) : QJsonValue()});
        if (calculate != Calculate::kNothing && !Replay(*design, record, calculate))
            return {};
        return {std::move(design)};
    } catch (const BadInput& bad) {
        return {nullptr, OneLine(bad.message)};
    }
}

OpenedDesign OpenDesign(const QString& path, Calculate calculate)
{
    QFile file;
    if (const QString reason = OpenToRead(file, path); !reason.isEmpty())
        return {nullptr, QString("%1: ファイルを開けません。(%2)").arg(path, reason)};
    OpenedDesign opened = ParseDesign(file.readAll(), calculate);
    if (opened.design)
        opened.design->m_strPath = AbsoluteName(path);
    else if (!opened.problem.isEmpty())
        opened.problem.prepend(path + ": ");
    return opened;
}

QByteArray DesignToJson(const CDesign& design, bool withResults)
{
    DesignRecord record = RecordOf(design);
    record.withResults = withResults;
    // The description serves reading too, so it takes the design as changeable; writing changes nothing.
    try {
        return JsonSpliced(Describe(const_cast<CDesign&>(design), record).write().append('\n'));
    } catch (...) {
        JsonSpliced({}); // lets the long arrays of the text go
        throw;
    }
}

QString SaveDesign(CDesign& design, const QString& path)
{
    design.DropStaleResults();
    // A value can get past its field's limits, by a pick or from a table. Better to say so now than to write a file
    // that will not open.
    if (const OpenedDesign check = ParseDesign(DesignToJson(design, false), Calculate::kNothing); !check.design)
        return QString("%1: 保存できない値があります。%2").arg(path, check.problem);

    QString problem;
    try {
        problem = SaveFile(path, DesignToJson(design));
    } catch (const std::bad_alloc&) {
        // The file on the disk is left as it was, and so is the design.
        return QString("%1: メモリが足りないため保存できません。他のプログラムを終了してから保存してください。")
            .arg(path);
    }
    if (problem.isEmpty())
        design.m_strPath = AbsoluteName(path);
    return problem;
}
