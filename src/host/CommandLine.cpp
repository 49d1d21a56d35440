/*
 * Turns the arguments into a CommandLine, or into the one problem that makes the rest of it
 * meaningless. ParseCommandLine takes arguments from the front until none is left or a problem
 * appears, with TakeOption storing the values that belong to options. Rules that concern several
 * arguments wait for the end of the loop, so --batch may follow the options that need it, and
 * Clash compares the paths once all are known.
 */
#include "host/CommandLine.h"

#include "platform/base/Terminal.h"

#include <QFileInfo>

namespace {

constexpr int kMostThreads = 256;

// Answers what is wrong with the value, if anything is.
QString TakeOption(CommandLine& line, const QString& option, const QString& value)
{
    // For "--save --batch" the value would be "--batch", which is refused. A single leading dash
    // passes, so a file may be called "-a.json".
    if (value.isEmpty() || value.startsWith("--"))
        return option + " の値がありません。";
    if (option == "--threads") {
        // toInt answers 0 for text that is no number or overflows, so the range check also refuses
        // "abc".
        line.threads = value.toInt();
        if (line.threads < 1 || line.threads > kMostThreads)
            return QString("--threads %1: 1～%2 の整数を指定してください。").arg(value, QString::number(kMostThreads));
    } else if (option == "--report") {
        line.reports << value;
        if (!IsWordFile(value) && !value.endsWith(".pdf", Qt::CaseInsensitive))
            return value + ": --report には .pdf か .docx のファイルを指定してください。";
    } else if (!std::exchange(option == "--save" ? line.save : line.cad, value).isEmpty()) {
        return option + " は1回だけ指定できます。";
    }
    return {};
}

// A drawing or report must not take the place of the design, nor one output that of another.
QString Clash(const CommandLine& line)
{
    // Existing files compare by canonical path, so a link and its target count as one. For a file
    // yet to be written canonicalFilePath would be empty.
    const auto identity = [](const QString& path) {
        const QFileInfo file(path);
        return IsUtf8Name(path) && file.exists() ? file.canonicalFilePath() : AbsoluteName(path);
    };
    // These two are not compared with each other: --save may name the design that is read.
    QStringList taken{identity(line.file), identity(line.save)};
    for (const QString& output : line.reports + QStringList(line.cad)) {
        if (!output.isEmpty() && taken.contains(identity(output)))
            return output + ": 同じファイルが2回指定されています。";
        taken << identity(output);
    }
    return {};
}

} // namespace

CommandLine ParseCommandLine(QStringList arguments)
{
    static const QStringList batchOptions{"--save", "--report", "--cad", "--threads"};
    CommandLine line;
    QString batchOption;
    while (!arguments.isEmpty() && line.problem.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == "--help" || argument == "-h") {
            return {.help = true};
        } else if (argument == "--batch") {
            line.batch = true;
        } else if (batchOptions.contains(argument)) {
            batchOption = argument;
            line.problem = TakeOption(line, argument, arguments.isEmpty() ? QString() : arguments.takeFirst());
        } else if (argument.startsWith('-')) {
            line.problem = argument + ": 不明なオプションです。--help で使い方を表示します。";
        } else if (!std::exchange(line.file, argument).isEmpty()) {
            line.problem = argument + ": 設計ファイルは1つだけ指定できます。";
        }
    }
    if (!line.problem.isEmpty())
        return line;
    if (!line.batch && !batchOption.isEmpty())
        line.problem = batchOption + " は --batch とともに指定してください。";
    else if (line.batch && line.file.isEmpty())
        line.problem = "--batch には設計ファイルを指定してください。";
    else
        line.problem = Clash(line);
    return line;
}

QString Usage()
{
    return R"(使い方:
  zelstage [FILE]
  zelstage --batch FILE [--save OUT.json] [--report OUT.pdf|OUT.docx]... [--cad OUT.dxf] [--threads N]

  --batch    画面を開かずに、設計ファイルのすべてのケースを計算して概要を表示します。
  --save     計算結果を含む設計ファイルを保存します。
  --report   表示中のケース (active) の計算書を、PDF または Word 文書に保存します。
  --cad      そのケースの断面図を DXF ファイルに保存します。
  --threads  計算に使うスレッドの数です。省略するとすべてのコアを使います。

終了コードは、計算できたとき (判定によらず) 0、入力の誤りや書き込めない出力があるとき 2 です。
)";
}

bool IsWordFile(const QString& path)
{
    return path.endsWith(".docx", Qt::CaseInsensitive);
}
