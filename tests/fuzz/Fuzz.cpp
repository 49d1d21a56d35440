// One reader fed with a file: the design file, the unit-price file or a page template. Whatever it is given, it must
// refuse in one line or read it so that it writes it again as it read it; a broken rule aborts, so that a fuzzer that
// runs this program counts it as a crash.
//
//     zel_fuzz design|prices|template FILE...
//     zel_fuzz seeds FOLDER       writes the shipped unit-price table there, as a first input
#include "core/cost/Price.h"
#include "core/file/DesignFile.h"
#include "core/model/Design.h"
#include "print/InsAll3.h"
#include "print/Output.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Require(bool rule, const char* what)
{
    if (!rule) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size(),
            "the work folder takes a file");
}

void Design(const QByteArray& input)
{
    const OpenedDesign opened = ParseDesign(input, Calculate::kNothing);
    if (!opened.design) {
        Require(!opened.problem.isEmpty() && !opened.problem.contains('\n'), "a refusal is one line");
        return;
    }
    const QByteArray saved = DesignToJson(*opened.design, false);
    Require(!saved.contains("nan") && !saved.contains("inf"), "no number that is none is written");
    const OpenedDesign again = ParseDesign(saved, Calculate::kNothing);
    Require(again.design != nullptr, "what was read and written opens again");
    Require(DesignToJson(*again.design, false) == saved, "what opens again is written the same");
}

void Prices(const QTemporaryDir& folder, const QByteArray& input)
{
    const QString path = folder.filePath("in.tnk");
    Write(path, input);
    CPrice table;
    table.m_Kousyu.resize(1);
    const CPrice before = table;
    if (!table.ReadPriceTable(path).isEmpty()) {
        Require(table == before, "a refused unit-price file changes nothing");
        return;
    }
    const QString again = folder.filePath("again.tnk");
    Require(table.WritePriceTable(again).isEmpty(), "a table that was read is written");
    CPrice reread;
    Require(reread.ReadPriceTable(again).isEmpty(), "a table that was written is read");
    Require(reread.m_Kousyu == table.m_Kousyu, "a table is read as it was written");
}

void Template(const QTemporaryDir& folder, const QByteArray& input)
{
    Write(folder.filePath("Sample.qfm"), input);
    std::vector<QString> fields;
    for (int i = 0; i < 400; ++i)
        fields.push_back(QString("%1.250").arg(i));
    CInsAll3 writer;
    writer.SetStart(&fields, folder.path());
    writer.SetPage("Sample.qfm", 1, "0,1,2,3,4,5,6,7,8,9,10");
    writer.SetEnd();
    for (const QString& error : writer.Errors())
        Require(error.contains("Sample"), "a fault names its template");
    if (!writer.Errors().isEmpty() || writer.m_PageList.empty())
        return;
    Require(!print::RenderPage(writer, 0, 20).isNull(), "a page that was laid out is drawn");
    Require(print::SaveWord(writer, folder.filePath("out.docx")).Done(), "a page that was laid out is written");
}

} // namespace

int main(int argc, char** argv)
{
    // Only the pages need a window system; without it each run of the others starts sooner.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (args.value(1) == "template")
        app = std::make_unique<QGuiApplication>(argc, argv);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zel_fuzz design|prices|template FILE...\n");
        return 2;
    }
    const QString mode = args[1];
    if (mode == "seeds")
        return CPrice().WritePriceTable(args[2] + "/shipped.tnk").isEmpty() ? 0 : 1;
    const QTemporaryDir folder;
    if (mode == "template")
        Write(folder.filePath("SampleParts.qfm"),
              Read(QString(ZEL_SOURCE_DIR) + "/tests/data/templates/SampleParts.qfm"));
    for (int i = 2; i < args.size(); ++i) {
        const QByteArray input = Read(args[i]);
        if (mode == "design")
            Design(input);
        else if (mode == "prices")
            Prices(folder, input);
        else if (mode == "template")
            Template(folder, input);
        else
            return 2;
    }
    return 0;
}
