// Which chapters a print request prints, in which order, and where their pages break.
#include "core/model/Design.h"
#include "report/PrintChoices.h"
#include "support/Report.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// The template with which each chapter begins. The report on each load case begins with a cover, as the design
// report does; each state of the slope with its result.
const QStringList kChapterStarts = {"FrontPage.qfm",
                                    "Antei_MainList.qfm",
                                    "Compare.qfm",
                                    "TrialAllList.qfm",
                                    "TrialDetail.qfm",
                                    "OuryokuList.qfm",
                                    "AreaList.qfm",
                                    "Pocket.qfm",
                                    "Gaiteki_MainList.qfm",
                                    "Detail_1_Result.qfm",
                                    "Antei_1_Condition_Kotei.qfm"};
const QStringList kRepeatedStarts = {"FrontPage.qfm", "Detail_1_Result.qfm"};

struct Start {
    QString templ;
    bool afterBreak;
};

// The emissions that begin a chapter.
std::vector<Start> ChapterStarts(const Report& report)
{
    std::vector<Start> starts;
    QString last;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (!kChapterStarts.contains(emission.templ))
            continue;
        if (emission.templ != last || (kRepeatedStarts.contains(emission.templ) && emission.afterBreak))
            starts.push_back({emission.templ, emission.afterBreak});
        last = emission.templ;
    }
    return starts;
}

QStringList Templates(const std::vector<Start>& starts)
{
    QStringList names;
    for (const Start& start : starts)
        names << start.templ;
    return names;
}

// The first chapter begins the job, every later one a page of its own.
void ExpectEachOnANewPage(const std::vector<Start>& starts)
{
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_EQ(starts[i].afterBreak, i > 0) << i << " " << starts[i].templ.toStdString();
}

} // namespace

TEST(PrintJob, PrintsEveryChapterOfTheSettingsInItsOrderEachOnANewPageAndTheWallOnFillLast)
{
    TestHost host;
    host.Open("two-plans");
    ASSERT_TRUE(host.GetDesign().m_Kotei.IsCalculated());
    CCase& source = host.Case();
    source.m_nPrnMode = PRNMODE_SELECT;
    const PrintFlags available = AvailableChapters(source);
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
        source.SetPrnChk(flag, available[flag]);
    ASSERT_TRUE(PrepareSelectedPrint(source));

    Report report(host, [&](CInsAll3& writer) { host.manager.SetInsatu(&writer, true); });
    const std::vector<Start> starts = ChapterStarts(report);
    const QString front = "FrontPage.qfm", slope = "Detail_1_Result.qfm";
    const int states = std::ranges::count_if(kSlopeStateFlags, [&](int flag) { return bool(available[flag]); });
    ASSERT_GT(states, 1);
    QStringList expected = {front, "Antei_MainList.qfm", front, front, front, front};
    expected << kChapterStarts.mid(2, 7);
    for (int state = 0; state < states; ++state)
        expected << slope;
    expected << kChapterStarts.last();
    EXPECT_EQ(Templates(starts), expected);
    ExpectEachOnANewPage(starts);

    // The headings of each chapter are counted from 1; those of the states of the slope go on from one to the next.
    const QString text = report.Text();
    for (const char* heading : {"1. 概要", "1. 土圧面積計算一覧表", "1. ポケット量の照査", "1. 外的安定の検討",
                                "1. 斜面の安定", "2. 斜面の安定"})
        EXPECT_TRUE(text.contains(heading)) << heading;
}

TEST(PrintJob, ASingleModePrintsItsChapterAloneFromTheFirstPage)
{
    TestHost host;
    host.Open("two-plans");
    CStageManage::SetPrintDataNum(host.Case().GetExamIndex());
    // Flags that the single modes do not read, and the one chapter of each mode.
    const std::vector<int> everyFlag = {PRNCHK_REPORT, PRNCHK_TRIAL, PRNCHK_HIKAKU, PRNCHK_SYOSAI, PRNCHK_POCKET};
    const struct {
        int mode;
        std::vector<int> flags;
        QStringList chapters;
    } cases[] = {
        {PRNMODE_TRIAL, everyFlag, {"TrialAllList.qfm"}},
        {PRNMODE_SYOSAI, everyFlag, {"TrialDetail.qfm"}},
        {PRNMODE_POCKET, everyFlag, {"Pocket.qfm"}},
        {PRNMODE_HIKAKU, everyFlag, {"Compare.qfm"}},
        {PRNMODE_KOTEI, everyFlag, {"Antei_1_Condition_Kotei.qfm"}},
        {PRNMODE_OURYOKU, {PRNCHK_OURYOKU, PRNCHK_OURYOKU_AREA, PRNCHK_SYOSAI}, {"OuryokuList.qfm", "AreaList.qfm"}},
        {PRNMODE_OURYOKU, everyFlag, {}},
        {2, everyFlag, {}},
        {PRNMODE_SELECT, {}, {}},
    };
    for (const auto& c : cases) {
        Report report(host, c.mode, c.flags);
        const std::vector<Start> starts = ChapterStarts(report);
        EXPECT_EQ(Templates(starts), c.chapters) << c.mode;
        ExpectEachOnANewPage(starts);
        if (c.chapters.isEmpty()) {
            EXPECT_TRUE(report.writer.Emissions().empty()) << c.mode;
        }
    }
}
