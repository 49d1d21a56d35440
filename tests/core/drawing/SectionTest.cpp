/*
 * Checks what a section shows on screen, in a CAD file and in a movie. Drawing goes through a
 * ViewInf, either to a canvas that records paths by layer and texts, or to a painter for pictures
 * to look at. The CAD file and the movie are read back by separate programs, so mistakes shared by
 * a writer and its own reader would not go unnoticed.
 */
#include "core/drawing/Axes.h"
#include "core/drawing/DrawSection.h"
#include "core/drawing/MakeAvi.h"
#include "core/model/Problem.h"
#include "core/wall/CalcRet.h"
#include "support/Drawings.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// Draws without any device: the view is a copy, so the source keeps its own, and its canvas is set
// before Draw() to collect the output.
RecordingCanvas Recorded(const CCase& source, int stage, const QRectF& window = {})
{
    RecordingCanvas canvas;
    ViewInf vif = source.m_Vif;
    vif.Fit(nullptr, {0, 0, 1000, 720});
    vif.ZoomTo(window);
    vif.m_pCanvas = &canvas;
    source.Draw(&vif, stage);
    return canvas;
}

// Takes the same steps as Recorded() with a real painter. The picture is for the eye, and nothing
// is checked here.
void SavePicture(const CCase& source, int stage, const QString& name, const QRectF& window = {})
{
    QImage image(1000, 720, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    ViewInf vif = source.m_Vif;
    vif.Fit(&dc, CRect::From(image.rect()));
    vif.ZoomTo(window);
    source.Draw(&vif, stage);
    image.save(PicturePath("section-" + name + ".png"));
}

QStringList OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    // Whatever the program writes to its error stream fails the test, warnings included.
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(Section, EachStageShowsItsOwnSubject)
{
    const auto impact = ExampleDesign("catch-wall");
    const auto plans = ExampleDesign("two-plans");
    const auto left = CribOnLeftSlope();
    // The rows refer to the designs above and do not copy them, so those must outlive the table.
    const struct {
        const char* name;
        const CDesign& design;
        int stage;
        QStringList shown;
        QStringList hidden;
    } cases[] = {
        {"conditions", *plans, 0, {"グリッド", "地層", "現況地形", "地下水位", "載荷重"}, {"擁壁", "不安定土砂"}},
        {"trial", *impact, 1, {"擁壁", "掘削線", "埋戻し", "堆積土砂", "落石防護柵", "落石跳躍線", "崩壊斜面"}, {}},
        {"pocket", *plans, 2, {"擁壁", "堆積土砂", "不安定土砂"}, {"すべり面"}},
        {"slip", *plans, 3, {"擁壁", "すべり面"}, {"不安定土砂"}},
        {"left", *left, 1, {"擁壁", "掘削線", "堆積土砂", "落石防護柵", "載荷重"}, {"崩壊斜面"}},
    };
    // A static switch that outlasts this test, so it is turned off again at the end. The loop uses
    // EXPECT, which goes on after a failure and still reaches that line.
    CSpPocketLine::SetShowDlg(true);
    for (const auto& [name, design, stage, shown, hidden] : cases) {
        const RecordingCanvas canvas = Recorded(*design.m_Cases.GetCase(0), stage);
        // One comparison serves both lists: a layer must be present exactly if it is among the
        // shown ones.
        for (const QString& layer : shown + hidden)
            EXPECT_EQ(canvas.paths.contains(layer), shown.contains(layer)) << name << ' ' << layer.toStdString();
        EXPECT_TRUE(canvas.texts.contains("表土層") && canvas.texts.contains("基盤層")) << name;
        SavePicture(*design.m_Cases.GetCase(0), stage, name);
    }
    CSpPocketLine::SetShowDlg(false);
}

TEST(Section, ShowsTheSelectedCandidateUntilItsInputChanges)
{
    const auto design = ExampleDesign("catch-wall");
    CCase& source = *design->m_Cases.GetCase(0);
    // With no candidate selected, the examined one is drawn; the selection below takes its place.
    EXPECT_EQ(Recorded(source, 1).paths["擁壁"].at(0), source.GetExam()->m_Geometry.outline);
    source.m_nSelCalcRet = 0;
    EXPECT_EQ(Recorded(source, 1).paths["擁壁"].at(0), source.GetCalcRet(0)->m_Geometry.outline);
    // The wall must vanish at once, without a call of DropStaleResults(), because it no longer
    // belongs to the input.
    source.m_DigShave.m_dH1 += 0.1;
    EXPECT_FALSE(Recorded(source, 1).paths.contains("擁壁"));
}

TEST(Section, AWallThatCannotBePlacedIsShownWithItsReasonOnTheGroundAsItIs)
{
    const auto design = CribOnLeftSlope();
    CCase& source = *design->m_Cases.GetCase(0);
    source.m_DigShave.m_dB2 = 0.1;
    // The trial succeeds and keeps the candidate although it has no place; the candidate carries
    // the reason instead.
    ASSERT_TRUE(source.AddCalcResultData());
    source.m_nSelCalcRet = 0;
    const RecordingCanvas canvas = Recorded(source, 1);
    // The reason must appear exactly once. The ground keeps its labels, and there is neither an
    // excavation line nor a cost.
    EXPECT_EQ(canvas.texts.filter(source.GetCalcRet(0)->m_strHaitiReason).size(), 1);
    EXPECT_TRUE(canvas.texts.contains("法肩"));
    EXPECT_FALSE(canvas.paths.contains("掘削線"));
    EXPECT_FALSE(HasValue(source.GetCalcRet(0)->CalcPriceSum()));
    SavePicture(source, 1, "unplaced");
}

TEST(Section, AxesStayInSightAndReadableAtEveryZoom)
{
    const auto design = CribOnLeftSlope();
    const CCase& source = *design->m_Cases.GetCase(0);
    // The windows are 300 m, 16 m and 0.1 m wide. The labels get finer with them, from "-20" to
    // "-13.02", which needs two decimals to differ from its neighbours.
    const std::pair<QRectF, QString> cases[] = {
        {{-150, -100, 300, 200}, "-20"}, {{-24, -3, 16, 12}, "-13"}, {{-13.05, 1.2, 0.1, 0.1}, "-13.02"}};
    for (const auto& [window, label] : cases) {
        const RecordingCanvas canvas = Recorded(source, 1, window);
        EXPECT_TRUE(canvas.texts.contains(label)) << canvas.texts.join(' ').toStdString();
        // The spacing of the grid must grow with the window, or the widest one would be covered in
        // lines.
        EXPECT_LT(canvas.paths.at("グリッド").size(), 50u);
        SavePicture(source, 1, "zoom" + label, window);
    }
}

TEST(CadFile, IsReadBackInMetresWithItsLayersAndItsJapanese)
{
    // The name has a line break followed by 0, which in a DXF file could pass for the start of a
    // new entry. It also has two characters that cp932 lacks: é must come back through its escape,
    // and the last one becomes "?".
    const auto design = ExampleDesign("catch-wall", {{"cases.0.strata.0.name", R"("表土①\n0 é𩸽")"}});
    CCase& source = *design->m_Cases.GetCase(0);
    source.m_nSelCalcRet = 0;
    const QString path = PicturePath("断面.dxf");
    ASSERT_EQ(SaveDxf(source, path), "");

    // Prints the version, the encoding and the number of audit errors, then one line for each text
    // or polyline with its layer, whether it is closed, and its points.
    const char* script = R"(
import sys, ezdxf
sys.stdout.reconfigure(encoding='utf-8')
doc = ezdxf.readfile(sys.argv[1])
print(doc.dxfversion, doc.encoding, len(doc.audit().errors))
for entity in doc.modelspace():
    assert entity.dxf.layer in doc.layers
    if entity.dxftype() == 'TEXT':
        print(ezdxf.decode_dxf_unicode(entity.dxf.text))
    else:
        print(entity.dxf.layer, entity.is_closed, *['%g,%g' % (p.x, p.y) for p in entity.points()])
)";
    const QStringList lines = OutputOf("/usr/bin/python3", {"-c", script, path});
    for (const char* line : {"AC1009 cp932 0", "擁壁 True 6,-0.6 7.5,2.4 8.1,2.4 8.1,-0.6",
                             "現況地形 False -5,0 10,0 16,4.5 27,14 32,16 45,17", "表土① 0 é?", "H1=3.000"})
        EXPECT_TRUE(lines.contains(line)) << line;

    // `path` is a file, so no folder can exist beneath it and the save must fail with a reason.
    EXPECT_TRUE(SaveDxf(source, path + "/no/a.dxf").contains("a.dxf"));
    EXPECT_NE(SaveDxf(CCase(), path), "");
}

TEST(Movie, HasAFrameForEachCandidateOfATrial)
{
    const auto design = ExampleDesign("catch-wall", {{"cases.0.trial.x", "6"}, {"cases.0.examine", "0"}});
    CCase& source = *design->m_Cases.GetCase(0);
    const QString path = PicturePath("試行.avi");
    // The width of 801 is odd, and the finished movie is expected to be 800 wide.
    ASSERT_TRUE(source.m_Vif.CreateMovieObject()->Open(801, 600, 1000, path, "title"));
    // Running the trial while the movie is open adds the frames. Five candidates at 1000 ms each
    // make the five seconds checked below.
    source.AddCalcResultData();
    // Finishes the file, which must happen before ffprobe reads it.
    source.m_Vif.DestroyMovieObject();

    const QStringList facts = OutputOf("ffprobe", {"-v", "warning", "-count_frames", "-show_streams", path});
    for (const char* fact : {"codec_name=mjpeg", "width=800", "height=600", "nb_read_frames=5", "duration=5.000000"})
        EXPECT_TRUE(facts.contains(fact)) << fact;
}

TEST(Movie, AFailureIsReportedOnceAndLeavesNoFile)
{
    const QTemporaryDir folder;
    QStringList problems;
    const ProblemSink sink([&](const QString& reason) { problems << reason; });
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::white);
    CMakeAvi movie;

    EXPECT_FALSE(movie.Open(320, 240, 1000, folder.filePath("no/a.avi"), ""));
    // Both calls are made, since the first returns false. They must fail quietly, as the reason
    // was already given by Open().
    EXPECT_FALSE(movie.AddFrame(frame) || movie.Close());
    EXPECT_EQ(problems.filter("a.avi").size(), 1);

    EXPECT_TRUE(movie.Open(320, 240, 1000, folder.filePath("b.avi"), "") && movie.AddFrame(frame));
    // An empty image spoils a movie that had started well. Close() must then fail too, and the
    // part already written must be deleted.
    EXPECT_FALSE(movie.AddFrame(QImage()) || movie.Close());
    EXPECT_EQ(problems.filter("b.avi").size(), 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
