// The program itself, as a script runs it: without a display, and in the plain C locale.
#include "support/Designs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// A fixture that gives each test its own temporary folder. Programs started through Run have it as
// working directory, so the relative names in a test's arguments mean the same files that Write,
// Read and Files reach.
struct Batch : testing::Test {
    struct Outcome {
        int status;
        std::string out;
        std::string error;
    };

    QTemporaryDir folder;

    // Starts a program, waits for its end and returns its exit code and both output streams. The
    // default is the zelstage beside the test binary; pdftotext and /bin/sh go the same way, and
    // so see the same folder and environment.
    Outcome Run(const QStringList& arguments, const QString& program = qApp->applicationDirPath() + "/zelstage")
    {
        // The environment is built from nothing rather than copied, so the child gets HOME but no
        // DISPLAY, LANG or LC_ variables. That is what makes the run one without a display and in
        // the C locale.
        QProcessEnvironment environment;
        environment.insert("HOME", QDir::homePath());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(program, arguments);
        // The limit is ten minutes. A hang or a crash is recorded here as a failure of its own,
        // since an exit code means something only after a normal exit; Run still returns.
        EXPECT_TRUE(process.waitForFinished(600'000) && process.exitStatus() == QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // Replaces the file if it exists. The assertion leaves this function alone, so a test goes on
    // after a failed write. The file is closed on return, so its contents are on disk before a
    // program reads them.
    void Write(const QString& name, const QByteArray& contents)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    }

    QByteArray Read(const QString& name) { return FileContents(folder.filePath(name)); }
    // Hidden files are listed too, so that a temporary file left under a dotted name shows up. The
    // entries come sorted by name, so two lists can be compared directly.
    QStringList Files() { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    // The "-" makes pdftotext write to standard output, from where Run picks the text up.
    std::string PdfText(const QString& name) { return Run({name, "-"}, "pdftotext").out; }
};

} // namespace

TEST_F(Batch, WritesEveryOutputUnderJapaneseNames)
{
    Write("山裾 地区.json", ExampleJson("catch-wall"));
    // A link is written through, and stays a link.
    ASSERT_TRUE(QFile::link("本体.json", folder.filePath("結果.json")));
    // One run writes four outputs. --report is given twice, and the ending of each name decides
    // between PDF and Word.
    const Outcome run = Run({"--batch", "山裾 地区.json", "--save", "結果.json", "--report", "計算書.pdf", "--report",
                             "計算書.docx", "--cad", "断面.dxf"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.error, "");
    EXPECT_THAT(run.out, testing::AllOf(HasSubstr("重力式 衝撃力考慮"), HasSubstr("照査対象: X = ")));
    // The contents are read from the link's target, and the link is then examined itself. A save
    // that put a new file in place of the link would fail both halves.
    EXPECT_TRUE(Read("本体.json").contains("\"candidates\"") && QFileInfo(folder.filePath("結果.json")).isSymLink());
    EXPECT_THAT(PdfText("計算書.pdf"), HasSubstr("山裾地区"));
    // A Word file is a zip archive, which begins with the letters PK; ENTITIES below names the
    // section of a DXF file that holds the drawn objects.
    EXPECT_TRUE(Read("計算書.docx").startsWith("PK"));
    EXPECT_TRUE(Read("断面.dxf").contains("ENTITIES"));
}

TEST_F(Batch, GivesTheSameFileOnAnyNumberOfThreadsAndFromItsOwnOutput)
{
    for (const char* example : {"two-plans", "published-slopes"}) {
        Write("in.json", ExampleJson(example));
        EXPECT_EQ(Run({"--batch", "in.json", "--threads", "1", "--save", "one.json"}).status, 0);
        // The options also stand in another order here, so --batch need not come first.
        EXPECT_EQ(Run({"--threads", "5", "--save", "five.json", "--batch", "in.json"}).status, 0);
        // The saved file serves as input once more: a value that was rounded or reordered on its
        // way through the file would make again.json differ from one.json.
        EXPECT_EQ(Run({"--batch", "one.json", "--save", "again.json"}).status, 0);
        // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both files in
        // full.
        EXPECT_TRUE(Read("one.json") == Read("five.json")) << example;
        EXPECT_TRUE(Read("one.json") == Read("again.json")) << example;
    }
}

TEST_F(Batch, FailsWithOneLineThatNamesTheCauseAndLeavesNoFile)
{
    Write("good.json", ExampleJson("catch-wall"));
    Write("空.json", "");
    Write("cut.json", ExampleJson("catch-wall").left(400));
    // 100,000 opening brackets that nothing closes: the nesting has to end in an error message,
    // not in a crash from exhausted stack, which Run would report as an abnormal exit.
    Write("deep.json", QByteArray(100'000, '['));
    Write("newer.json", R"({"format": 2})");
    // The pair is a path into the example and the JSON text that replaces the value there, so phi
    // becomes 400 and the rest of the file stays valid.
    Write("range.json", ExampleJson("catch-wall", {{"cases.0.strata.0.phi", "400"}}));
    Write("bare.json", R"({"format": 1})");
    // An older output that some cases below name as their target. Its contents tell whether a
    // failed run has already touched it.
    Write("k.json", "kept");
    // Names and contents are taken once, before the first case, and each case is measured against
    // them. A case that spoils a file therefore makes the later ones fail as well; look at the
    // first failure.
    const QStringList before = Files();
    std::map<QString, QByteArray> contents;
    for (const QString& name : before)
        contents[name] = Read(name);

    // Each row holds the arguments and the text that the message has to contain. The arguments are
    // split at spaces, so no name in this table can have one.
    const std::pair<const char*, const char*> cases[] = {
        {"--batch ない.json --save out.json", "ない.json"},
        {"--batch 空.json --save out.json", "空.json"},
        {"--batch cut.json", "cut.json"},
        {"--batch deep.json", "deep.json"},
        {"--batch newer.json", "format"},
        {"--batch range.json --cad out.dxf", "phi"},
        {"--batch bare.json --report out.pdf", "bare.json"},
        {"--batch bare.json --cad out.dxf", "out.dxf"},
        {"--batch good.json --save ない/out.json", "ない/out.json"},
        {"--batch good.json --report ない/out.pdf", "ない/out.pdf"},
        {"--batch good.json --report out.txt", "out.txt"},
        {"--batch good.json --cad ./good.json", "good.json"},
        // No output is written, nor the design itself rewritten, when another output fails, before or after.
        {"--batch good.json --save good.json --cad ない/x.dxf", "ない/x.dxf"},
        {"--batch good.json --save k.json --report k.pdf --report ない/r.docx", "ない/r.docx"},
        {"--batch bare.json --save bare.json --cad out.dxf", "out.dxf"},
        {"--batch bare.json --save k.json --report k.pdf", "bare.json"},
        {"--batch good.json --save .", "."},
        {"--batch good.json --threads 0", "--threads"},
        {"--batch good.json --save", "--save"},
        {"--batch good.json --fast", "--fast"},
        {"--batch", "--batch"},
        {"good.json --save out.json", "--batch"},
        {"good.json", "--batch"},
    };
    for (const auto& [arguments, cause] : cases) {
        const Outcome run = Run(QString(arguments).split(' '));
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.error, HasSubstr(cause));
        // One line break in the whole of standard error means one line, properly ended.
        EXPECT_EQ(std::ranges::count(run.error, '\n'), 1) << run.error;
        EXPECT_EQ(Files(), before) << arguments;
        // An overwritten file keeps its name and passes the comparison of lists, so the bytes are
        // compared too.
        for (const auto& [name, old] : contents)
            EXPECT_EQ(Read(name), old) << name.toStdString() << " after " << arguments;
    }
    // Files() does not list folders. A folder ない made for an output would be seen here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Names are the user's, and may hold anything: a placeholder, a control character, bytes that are not UTF-8. On
// standard error the one line of a failure has spaces for line breaks.
TEST_F(Batch, PrintsTheUsersNamesAsTheyStand)
{
    // The raw string leaves the escapes to the JSON reader, so the name really holds a NUL, a line
    // feed and an ESC. The %1 is what QString::arg would replace if the name were used as part of
    // a format.
    Write("in.json", ExampleJson("catch-wall", {{"cases.0.name", R"("A\u0000B\nケース2: 偽\u001b[2J%1")"}}));
    const Outcome run = Run({"--batch", "in.json", "--report", "x%1.pdf", "--save", "%2.json"});
    EXPECT_EQ(run.status, 0) << run.error;
    // Control characters come out as \x and two hexadecimal digits: the line feed as \x0A, the ESC
    // as \x1B. The name thus stays on its line, and its "ケース2" cannot pass for the heading of a
    // second case.
    EXPECT_THAT(run.out, HasSubstr("ケース1: A\\x00B\\x0Aケース2: 偽\\x1B[2J%1\n  繰り返し計算: "));
    EXPECT_THAT(run.out, HasSubstr("照査対象: X = "));
    EXPECT_THAT(run.out, HasSubstr("\n計算書: x%1.pdf ("));
    EXPECT_THAT(run.out, HasSubstr("\n設計ファイル: %2.json\n"));
    EXPECT_TRUE(Read("x%1.pdf").startsWith("%PDF") && Read("%2.json").contains("\"candidates\""));

    const std::pair<QStringList, const char*> failures[] = {
        {{"--batch", "in.json", "--threads", "%1"}, "zelstage: --threads %1: 1～256 の整数を指定してください。\n"},
        {{"--batch", "in.json", "--report", "r\x1b[1A\n.txt"}, "zelstage: r\\x1B[1A .txt: --report には"},
    };
    for (const auto& [arguments, line] : failures) {
        const Outcome failed = Run(arguments);
        EXPECT_EQ(failed.status, 2);
        EXPECT_THAT(failed.error, HasSubstr(line));
    }

    // The shell hands the program the bytes of names in Shift_JIS, as a system in that code gives them.
    const auto shell = [&](const QString& script) {
        // After -c and the script, sh takes the next argument as $0. The script can start the
        // program as "$0" without having its path quoted into the text.
        return Run({"-c", script, qApp->applicationDirPath() + "/zelstage"}, "/bin/sh");
    };
    // printf turns the octal escapes into single bytes: \217 is 0x8F, the letter o stands for
    // itself, and \227\315 are 0x97 0xCD. The delimiter sh is needed because the text itself
    // contains a parenthesis followed by a quote.
    const QString input = R"sh("$(printf '\223\374\227\315.json')")sh",
                  output = R"sh("$(printf '\217o\227\315.json')")sh";
    ASSERT_EQ(shell("cp in.json " + input).status, 0);
    const Outcome raw = shell(R"sh(exec "$0" --batch )sh" + input + " --save " + output);
    EXPECT_EQ(raw.status, 0) << raw.error;
    // Bytes that are not UTF-8 are shown in the same \x form, while the o between them, plain
    // ASCII, stays a letter.
    EXPECT_THAT(raw.out, HasSubstr("設計ファイル: \\x8Fo\\x97\\xCD.json"));
    // The shell looks into the file, because Read takes a QString, which cannot carry these bytes
    // as they are.
    EXPECT_EQ(shell("grep -q candidates " + output).status, 0);
    shell("rm " + input + " " + output);
}

TEST_F(Batch, ReportsTheSlopeOfADesignWithoutAWall)
{
    Write("slopes.json", ExampleJson("published-slopes"));
    const Outcome run = Run({"--batch", "slopes.json", "--report", "slopes.pdf"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.error, "");
    // The designated surface of the first case, on the existing slope.
    const std::string text = PdfText("slopes.pdf");
    // Both headings belong to slope chapters, so the report has contents although the design has
    // no wall.
    EXPECT_THAT(text, testing::AllOf(HasSubstr("外的安定の検討"), HasSubstr("斜面の安定計算（現況）")));
    // Of a section of one stratum, the soil constants list that one alone.
    EXPECT_THAT(text, testing::AllOf(HasSubstr("地層1"), testing::Not(HasSubstr("地層2"))));
}
