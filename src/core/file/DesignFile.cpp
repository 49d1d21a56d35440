#include "core/file/DesignFile.h"

#include "core/file/Describe.h"
#include "core/file/ResultsCheck.h"
#include "platform/base/SaveFile.h"
#include "platform/base/Terminal.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtConcurrentMap>
#include <atomic>
#include <cerrno>
#include <new>
#include <unistd.h>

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
qsizetype EndOfValue(QByteArrayView json, qsizetype from)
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

// The lines of a list as a trusted file has them: "[", then each item on a line of its own, then "]" on its own line.
// Where the array that begins at `open` ends, one past its bracket; -1 when it is not written so.
qsizetype EndOfLines(QByteArrayView json, qsizetype open, std::vector<QByteArrayView>& items, qsizetype& lineBreaks)
{
    for (qsizetype at = open + 1; at < json.size() && json[at] == '\n';) {
        const qsizetype start = at + 1;
        qsizetype end = json.indexOf('\n', start);
        if (end < 0)
            end = json.size();
        QByteArrayView line = json.sliced(start, end - start).trimmed();
        if (line.startsWith(']')) {
            lineBreaks = qsizetype(items.size()) + 1;
            return start + (json.sliced(start).indexOf(']')) + 1;
        }
        if (!line.startsWith('{'))
            break;
        if (line.endsWith(','))
            line.chop(1);
        items.push_back(line);
        at = end;
    }
    items.clear();
    return -1;
}

// The list of a long trial would take most of the time of opening, and only a trusted file's is read, by its lines.
// So the items are taken out before the text is parsed, and the list holds only its number among the lists that were
// taken; their line breaks stay, so that a fault is placed where it is. A text that ends inside a list is left whole,
// for the parser to say so. `tail` closes the text.
QByteArray WithoutCandidateItems(QByteArrayView json, QByteArrayView tail, StoredLists& stored)
{
    static const QByteArray key = "\"candidates\"";
    QByteArray text;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        if (json[i] != '"')
            continue;
        if (!json.sliced(i).startsWith(key)) {
            i = EndOfValue(json, i) - 1;
            if (i < 0)
                break;
            continue;
        }
        qsizetype open = i + key.size();
        while (open < json.size() && (json[open] == ':' || QChar::isSpace(uchar(json[open]))))
            ++open;
        std::vector<QByteArrayView> items;
        qsizetype end = -1;
        qsizetype lineBreaks = -1;
        if (open < json.size() && json[open] == '[') {
            end = stored.trusted ? EndOfLines(json, open, items, lineBreaks) : -1;
            if (end < 0)
                end = EndOfValue(json, open);
        }
        if (end < 0) {
            i = open - 1;
            continue;
        }
        if (text.isEmpty())
            text.reserve(json.size() / 64 + tail.size());
        text.append(json.data() + copied, open + 1 - copied);
        text.append(QByteArray::number(stored.lists.size()));
        if (lineBreaks < 0)
            lineBreaks = json.sliced(open + 1, end - open - 2).count('\n');
        text.append(QByteArray(lineBreaks, '\n'));
        stored.lists.push_back(std::move(items));
        copied = end - 1;
        i = end - 1;
    }
    return text.append(json.data() + copied, json.size() - copied).append(tail);
}
} // namespace

namespace {
// In one go where the size is known, and a long file in pieces side by side: readAll grows its buffer step by step,
// and a long trial's file would take a good part of the time of opening just to be read.
QByteArray ReadWhole(QFile& file)
{
    constexpr qint64 kPiece = qint64(8) << 20;
    const qint64 size = file.size();
    const int handle = file.handle();
    if (size <= kPiece || handle < 0)
        return file.readAll();
    QByteArray contents(size, Qt::Uninitialized);
    std::vector<qint64> pieces;
    for (qint64 at = 0; at < size; at += kPiece)
        pieces.push_back(at);
    std::atomic<bool> whole = true;
    QtConcurrent::blockingMap(pieces, [&](qint64 at) {
        const qint64 end = std::min(at + kPiece, size);
        for (qint64 read = 0; at < end && whole; at += read) {
            read = ::pread(handle, contents.data() + at, end - at, at);
            if (read <= 0 && !(read < 0 && errno == EINTR))
                whole = false;
            read = std::max<qint64>(read, 0);
        }
    });
    // A file that changed while it was read is read again as it is now.
    if (!whole || !file.seek(size) || !file.atEnd())
        return file.seek(0) ? file.readAll() : QByteArray();
    return contents;
}
} // namespace

OpenedDesign ParseDesign(const QByteArray& json, Calculate calculate)
{
    const CheckedText checked = TakeResultsCheck(json);
    DesignRecord record;
    record.stored.trusted = checked.trusted && calculate != Calculate::kNothing;
    QJsonParseError error;
    const QByteArray parsed = WithoutCandidateItems(checked.body, checked.checked ? "\n}\n" : "", record.stored);
    const QJsonDocument document = QJsonDocument::fromJson(parsed, &error);
    if (error.error != QJsonParseError::NoError)
        return {nullptr, SyntaxProblem(parsed, error)};

    try {
        auto design = std::make_unique<CDesign>();
        Describe(*design, record).read({document.isObject() ? QJsonValue(document.object()) : QJsonValue()});
        if (calculate != Calculate::kNothing && !Replay(*design, record, calculate))
            return {};
        return {std::move(design), {}, record.restored};
    } catch (const BadInput& bad) {
        return {nullptr, OneLine(bad.message)};
    }
}

OpenedDesign OpenDesign(const QString& path, Calculate calculate)
{
    QFile file;
    if (const QString reason = OpenToRead(file, path); !reason.isEmpty())
        return {nullptr, QString("%1: ファイルを開けません。(%2)").arg(path, reason)};
    OpenedDesign opened = ParseDesign(ReadWhole(file), calculate);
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
        problem = SaveFile(path, WithResultsCheck(DesignToJson(design)));
    } catch (const std::bad_alloc&) {
        // The file on the disk is left as it was, and so is the design.
        return QString("%1: メモリが足りないため保存できません。他のプログラムを終了してから保存してください。")
            .arg(path);
    }
    if (problem.isEmpty())
        design.m_strPath = AbsoluteName(path);
    return problem;
}
