// The files, read back by other people's readers, and the preview.
#include "Job.h"
#include "platform/graphics/DC.h"
#include "print/PreviewDlg.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <gmock/gmock.h>
#include <span>

using namespace print;
using testing::HasSubstr;
using testing::Not;

namespace {

// Runs a command line tool to its end and hands back what it wrote to standard output. A run
// longer than 60 seconds, or anything on standard error, marks the calling test as failed through
// EXPECT, but the output is still returned so that the caller's matchers can report too.
std::string OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    return process.readAllStandardOutput().toStdString();
}

// The hook paints the frames of the page being drawn in pure red, a colour the tests can then look
// for in a rendered page. It keeps a reference to the writer, so the writer must outlive the
// returned hooks. GetGraphDC is paired with DeleteGraphDC on each call.
OutputHooks FillFramesRed(CInsAll3& writer)
{
    return {[&writer](CDC* given) {
        CDC* dc = writer.GetGraphDC(given);
        dc->SelectBrush(RGB(255, 0, 0));
        for (const PictureFrame& frame : writer.m_pDrawPage->frames)
            dc->Rectangle(frame.rect);
        writer.DeleteGraphDC();
    }};
}

TEST(Output, PdfHasSearchableTextEmbeddedFontsAndVectorFigures)
{
    // The name mixes variant kanji, a circled digit and the single character ㎥, which is expected
    // back as the two characters m³.
    SampleJob job("髙﨑①㎥地区");
    const QString path = job.folder.filePath("a.pdf");
    ASSERT_TRUE(SavePdf(job.writer, path, FillFramesRed(job.writer)).Done());
    const std::string text = OutputOf("pdftotext", {path, "-"});
    for (const char* expected : {"髙﨑①m³地区", "試行くさび法", "309.250", "−11.310°", "φ", "≧"})
        EXPECT_THAT(text, HasSubstr(expected));
    // A match of "-H +no" would be a font with a horizontal CID encoding whose next column, the
    // one for embedding, says no.
    EXPECT_THAT(OutputOf("pdffonts", {path}),
                testing::AllOf(HasSubstr("IPAMincho"), Not(testing::ContainsRegex("-H +no"))));
    // pdfimages -list prints two heading lines even when there are no images, so a count of 2
    // proves that the figures are not stored as bitmaps.
    EXPECT_EQ(std::ranges::count(OutputOf("pdfimages", {"-list", path}), '\n'), 2) << "the list's heading alone";

    // Renders page 3 at 36 dpi; -singlefile keeps the page number out of the name, so the result
    // is page.png.
    OutputOf("pdftoppm", {"-r", "36", "-f", "3", "-singlefile", "-png", path, job.folder.filePath("page")});
    const QImage page(job.folder.filePath("page.png"));
    // Dividing by 40 turns frame units into pixels, as 1440 units to the inch at 36 dpi give 1440
    // / 36 = 40. Three pixels inside the top left corner must be red and three pixels past the
    // bottom right one white, which pins both position and size.
    const QRectF frame = job.Find("土圧関係図", 2).rect;
    EXPECT_EQ(page.pixelColor((frame.topLeft() / 40).toPoint() + QPoint(3, 3)), Qt::red);
    EXPECT_EQ(page.pixelColor((frame.bottomRight() / 40).toPoint() + QPoint(3, 3)), Qt::white);
}

TEST(Output, WordHasRealParagraphsTablesAndEquations)
{
    // Markup characters, braces and a control character go in as plain data; the text must come
    // back literally, without the \x01, which XML cannot hold.
    SampleJob job("</w:t> & \"{_x}\"\x01");
    const QString path = job.folder.filePath("a.docx");
    ASSERT_TRUE(SaveWord(job.writer, path, FillFramesRed(job.writer)).Done());
    const std::string read = OutputOf("/usr/bin/python3", {"-X", "utf8", "-c", R"(
import docx, sys
d = docx.Document(sys.argv[1])
for p in d.paragraphs: print(p.style.name + ':' + p.text)
for t in d.tables:
    for r in t.rows: print('|'.join(c.text for c in r.cells))
print('header', d.sections[-1].header.paragraphs[0].text)
print('pictures', len(d.inline_shapes), 'repeated', len(d.element.xpath('//w:tblHeader')))
print('fraction', '/'.join(''.join(t.text for t in side.iter('{*}t')) for side in d.element.xpath('//m:f')[-1]).replace('\u200b', ''))
)",
                                                           path});
    // python-docx repeats the text of a merged cell at each grid position it covers, which is why
    // the load heading appears twice in one row and 項目 begins both heading rows.
    for (const char* expected :
         {"Heading 2:1.2 土圧合力", "Normal:</w:t> & \"{_x}\"", "項目|荷重 (kN/m)|荷重 (kN/m)|アーム長 (m)",
          "項目|鉛直 V|水平 H", "安定|転倒|370.250 ≧ 371.250|OK|370.250", "header 安定計算書\t</w:t>",
          "pictures 5 repeated 2", "fraction 357.250×55.250+56.250×15.250/359.250"})
        EXPECT_THAT(read, HasSubstr(expected));
}

TEST(Output, AFailedOrCancelledSaveLeavesTheOldFile)
{
    for (const auto save : {SavePdf, SaveWord}) {
        Job good("@block 0\ntext"), faulty("@block 0\ntext\n{9}"), empty("");
        good.Emit("0 / 0").Text();
        faulty.Emit("0").Text();
        empty.Text();
        good.Write("old", "old");
        const QString path = good.folder.filePath("old");
        // Returning false from the progress hook cancels: the save goes on while done is 0 and
        // stops when it reaches 1.
        EXPECT_TRUE(save(good.writer, path, {.progress = [](int done, int) { return done < 1; }}).cancelled);
        EXPECT_TRUE(save(faulty.writer, path, {}).error.contains("T.qfm:3"));
        EXPECT_FALSE(save(empty.writer, path, {}).error.isEmpty());
        // A path below an existing file cannot be created, so this save fails at the file and not
        // in the content.
        EXPECT_TRUE(save(good.writer, path + "/below", {}).error.contains("below"));
        // Three bytes are the old content "old". The listing after it shows that no temporary file
        // stays behind either; QDir sorts without regard to case, so old precedes T.qfm.
        EXPECT_EQ(QFile(path).size(), 3);
        EXPECT_EQ(QDir(good.folder.path()).entryList(QDir::Files), QStringList({"old", "T.qfm"}));
    }
}

TEST(Output, PrintsTheChosenPagesEachOnItsOwnPaper)
{
    Job job("@block 0\nupright");
    job.Write("L.qfm", "@landscape\n@block 0\n@right sideways");
    // The job has three pages: two upright ones, parted by the slash, and a landscape one from the
    // second template.
    job.Emit("0 / 0").writer.SetPage("L.qfm", 1, "0");
    job.Text();
    QPrinter printer;
    printer.setOutputFileName(job.folder.filePath("a.pdf"));
    // The range counts from 1 and includes both ends, so the upright page 2 and the landscape page
    // 3 are printed.
    printer.setFromTo(2, 3);
    ASSERT_TRUE(Print(job.writer, printer).Done());
    // With -l, pdfinfo lists the size of single pages; a last page beyond the end is harmless
    // here. The sizes must change from upright to landscape A4 within one file.
    EXPECT_THAT(OutputOf("pdfinfo", {"-l", "9", printer.outputFileName()}),
                testing::ContainsRegex("Pages: +2\n.*595 x 842.*842 x 595"));
    // The first sheet still carries the number 2, so a partial print keeps the numbering of the
    // whole document.
    EXPECT_THAT(OutputOf("pdftotext", {printer.outputFileName(), "-"}), testing::ContainsRegex("- ?2 ?-.*sideways"));
}

TEST(Preview, TurnsPagesAndKeepsThePageWhenZooming)
{
    SampleJob job;
    PreviewDlg dialog(job.writer, FillFramesRed(job.writer), nullptr);
    dialog.show();
    const auto click = [&](const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                QTest::mouseClick(button, Qt::LeftButton);
    };
    // Looks for pure red pixels in a grab of the whole dialog, which works because the hook fills
    // the frames with that colour. The byte count is divided by 4 since a pixel takes 32 bits.
    const auto showsFigure = [&] {
        const QImage image = dialog.grab().toImage();
        return std::ranges::count(std::span(reinterpret_cast<const QRgb*>(image.bits()), image.sizeInBytes() / 4),
                                  qRgb(255, 0, 0)) > 0;
    };
    EXPECT_FALSE(showsFigure());
    click("次ページ");
    click("次ページ");
    EXPECT_TRUE(showsFigure());
    dialog.grab().save(PicturePath("print-preview.png"));
    const QWidget* canvas = dialog.findChild<QScrollArea*>()->widget();
    const int width = canvas->width();
    click("拡大");
    EXPECT_GT(canvas->width(), width);
    // Zooming rebuilds the canvas at a new size but must not turn back to page 1; two steps from
    // there had led to page 3.
    EXPECT_EQ(dialog.findChild<QSpinBox*>()->value(), 3);
}

} // namespace
