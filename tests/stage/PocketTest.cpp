// The pocket stage and its check of the pocket volume.
#include "core/geometry/Polyline.h"
#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"
#include "support/Report.h"

#include <QLineEdit>

using testing::ElementsAre;

namespace {

// Also brings back a dialog that is hidden during a pick, which the tests below use to end the
// pick.
QWidget& OpenPocket(TestHost& host)
{
    host.Run(2, 1);
    return ShownWindow("ポケット量の照査");
}

// The readouts right of a caption: Vp, and the verdict.
QString Readout(QWidget& dialog, const QString& caption)
{
    for (CQ_Label* label : Visible<CQ_Label>(dialog)) {
        if (!label->GetCaption().contains(caption))
            continue;
        // Positions are compared on the screen, because the label and the readout need not share a
        // parent. A readout matches when its centre lies right of the label and less than 10
        // pixels above or below the label's centre.
        const QRect place(label->mapToGlobal(QPoint()), label->size());
        for (CReadout* readout : Visible<CReadout>(dialog)) {
            const QPoint middle = readout->mapToGlobal(readout->rect().center());
            if (middle.x() > place.right() && std::abs(middle.y() - place.center().y()) < 10)
                return readout->text();
        }
    }
    // An empty text is a valid answer that the tests ask for, so a readout that is not found must
    // not look like one.
    throw std::runtime_error("no readout beside " + caption.toStdString());
}

} // namespace

TEST(PocketStage, RefusesWithoutAnExaminedCandidateOrWithTheImpactStudied)
{
    TestHost host;
    host.Open("catch-wall");
    // The command counts as handled even though it is refused, whereas the unknown command 2 below
    // returns 0.
    EXPECT_EQ(host.Run(2, 1), 1);
    EXPECT_EQ(FindWindow("ポケット量の照査"), nullptr);
    // The impact is still being studied at this point, yet the second message is about the
    // candidate, so the candidate is checked first.
    host.Case().GetExam()->m_bCheck = false;
    host.Run(2, 1);
    EXPECT_THAT(host.user.messages, ElementsAre("衝撃力を検討している場合は、ポケット量の照査はできません。",
                                                "計算結果から照査対象データを選択してください。"));
    EXPECT_EQ(FindWindow("ポケット量の照査"), nullptr);
    EXPECT_EQ(host.Run(2, 2), 0);
    EXPECT_EQ(host.manager.OnUseDragScroll(), 0);
}

TEST(PocketCheck, JudgesTheReducedVolumeAgainstTheCapacity)
{
    TestHost host;
    host.Open("two-plans");
    CCalcRet& exam = *host.Case().GetExam();
    const CPocket& pocket = host.Case().m_Pocket;
    QWidget& dialog = OpenPocket(host);
    Inspect(dialog, "PocketSyousaDlg");
    EXPECT_EQ(Readout(dialog, "ポケット容量"), AdjPtNum(exam.m_dPocketV, 2));

    // The volume times the factor is held against the capacity: 10 × 0.8 = 8.0 fits into 8.0 and
    // does not fit into 7.99. A volume of zero, an empty entry or a missing capacity gives no
    // verdict, and without a verdict there is nothing to print.
    const struct {
        double capacity;
        QString volume, factor, verdict;
    } cases[] = {{8.0, "10", "0.8", "OK"}, {7.99, "10", "0.8", "OUT"}, {8.0, "0", "0.8", ""},
                 {8.0, "", "0.8", ""},     {8.0, "10", "", ""},        {NO_VALUE, "10", "0.8", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.volume + " " + c.factor + " " + QString::number(c.capacity)));
        // Written straight into the candidate, which the dialog is not told about. The entries
        // that follow make it judge again with this capacity.
        exam.m_dPocketV = c.capacity;
        Enter(FindField(dialog, "不安定土塊量"), c.volume);
        Enter(FindField(dialog, "低減係数"), c.factor);
        EXPECT_EQ(Readout(dialog, "判定"), c.verdict);
        // A capacity that there is not shows as nothing, not as a number.
        EXPECT_EQ(Readout(dialog, "ポケット容量"), HasValue(c.capacity) ? AdjPtNum(c.capacity, 2) : "");
        EXPECT_EQ(FindButton(dialog, "印刷").isEnabled(), !c.verdict.isEmpty());
        EXPECT_EQ(FindButton(dialog, "WORD出力").isEnabled(), !c.verdict.isEmpty());
    }
    EXPECT_EQ(pocket.m_nHantei, HANTEI_NONE);

    // The last row left no verdict and so disabled the output buttons. A capacity and a volume
    // that can be judged enable them again for the request below.
    exam.m_dPocketV = 8.0;
    Enter(FindField(dialog, "不安定土塊量"), "10");
    host.ExpectWordRequest(dialog, PRNMODE_POCKET);
}

TEST(PocketCheck, RecalculatesTheVolumeFromTheEnclosedSoil)
{
    TestHost host;
    host.Open("two-plans");
    QWidget& dialog = OpenPocket(host);
    // A typed volume that differs from the enclosed soil, so that the recalculation has something
    // to replace.
    Enter(FindField(dialog, "不安定土塊量"), "1");
    Click(dialog, "再計算");
    const double area = PolygonArea(host.Case().m_Pocket.m_Polygon);
    // The volume is the area of the polygon rounded to three decimals, and the case and the field
    // have to hold the same rounded number.
    EXPECT_DOUBLE_EQ(host.Case().m_Pocket.m_dV, f8_45(area, 0.001));
    EXPECT_EQ(FindField(dialog, "不安定土塊量").GetValue(), host.Case().m_Pocket.m_dV);
    EXPECT_EQ(Readout(dialog, "判定"), "OK");
}

TEST(PocketCheck, PicksTheSoilOrItsLowerEndInTheView)
{
    TestHost host;
    host.Open("two-plans");
    QWidget& dialog = OpenPocket(host);
    QLineEdit& gradient = FindField(dialog, "勾配 = 1:");
    // The gradient belongs to the way that starts from the lower end, and the dialog opens with
    // the enclosed soil chosen.
    EXPECT_FALSE(gradient.isEnabled());

    host.TakeIds();
    Click(dialog, "マウス指定");
    EXPECT_FALSE(dialog.isVisible());
    // The flag stays set while the dialog is only hidden for the pick. It is cleared when the
    // dialog is closed, as the end of this test checks.
    EXPECT_TRUE(CSpPocketLine::IsShowDlg());
    ASSERT_THAT(host.TakeIds(), ElementsAre(ID_HOST_REFRESH, WM_MOUSE_SHAPE_INPUT));

    // Here a second command during the pick brings back the very same dialog.
    EXPECT_EQ(&OpenPocket(host), &dialog);
    // Takes the volume from the soil again, so that it counts as derived and not typed when the
    // other way of choosing the soil is selected.
    Click(dialog, "再計算");
    Click(dialog, "マウスで崩土下端を指定し、勾配を入力して決定する");
    EXPECT_EQ(host.Case().m_Pocket.m_nMode, CPocket::kLowerEnd);
    EXPECT_TRUE(gradient.isEnabled());
    // Stands in for the pick of the lower end. The gradient entered next makes the dialog build
    // the soil from this point.
    host.Case().m_Pocket.m_ptLower = CDPoint(16.5, 4.55);
    Enter(FindField(dialog, "勾配 = 1:"), "1.5");
    EXPECT_EQ(host.Case().m_Pocket.m_dN, 1.5);
    const auto* soil = static_cast<const CSpPocketLine*>(host.Case().GetActiveShape(SHAPE_POCKET));
    ASSERT_TRUE(soil);
    EXPECT_EQ(soil->GetSize(), 2);
    EXPECT_GT(soil->GetArea(), 0);
    // The volume that was taken from the enclosed soil follows the soil that replaced it.
    EXPECT_EQ(FindField(dialog, "不安定土塊量").GetValue(), f8_45(soil->GetArea(), 0.001));
    Inspect(dialog, "PocketSyousaDlgLowerEnd");

    host.TakeIds();
    Click(dialog, "マウス指定");
    // In this mode a single point is asked for, so the point messages are sent in place of
    // WM_MOUSE_SHAPE_INPUT.
    EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_REFRESH, WM_MOUSE_POINT_START, WM_MOUSE_POINT_TARGET));

    OpenPocket(host);
    Enter(FindField(dialog, "不安定土塊量"), "3");
    Click(dialog, "不安定土塊をマウスで囲む");
    // A volume typed for one soil is none of the other's.
    EXPECT_EQ(host.Case().m_Pocket.m_dV, f8_45(PolygonArea(host.Case().m_Pocket.m_Polygon), 0.001));
    host.TakeIds();
    Click(dialog, "閉じる");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(CSpPocketLine::IsShowDlg());
    EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_REFRESH, WM_CASE_CHANGED));
}

TEST(PocketCheck, KeepsNoCandidateThatANewCalculationReplaced)
{
    TestHost host;
    host.Open("two-plans");
    QWidget& dialog = OpenPocket(host);
    EXPECT_NE(Readout(dialog, "判定"), "");
    // The new calculation leaves no examined candidate while the dialog is still open. The dialog
    // has to ask the case again at the next entry; a candidate remembered from its opening would
    // still show a capacity and a verdict.
    ASSERT_TRUE(host.Case().AddCalcResultData());
    ASSERT_EQ(host.Case().GetExam(), nullptr);
    Enter(FindField(dialog, "低減係数"), "0.9");
    EXPECT_EQ(Readout(dialog, "ポケット容量"), "");
    EXPECT_EQ(Readout(dialog, "判定"), "");
    EXPECT_EQ(host.Case().m_Pocket.m_nHantei, HANTEI_NONE);
}

TEST(PocketCheck, ShowsTheVolumeOfTheSoilAsSoonAsTheSoilIsKnown)
{
    TestHost host;
    host.Open("two-plans", {{"cases.0.pocket.polygon", "[]"}});
    CPocket& pocket = host.Case().m_Pocket;
    QWidget& dialog = OpenPocket(host);
    const auto volume = [&] { return FindField(dialog, "不安定土塊量").GetText(); };
    // Plays a whole pick: the click hides the dialog, the points are put into the case as the view
    // would do it, and the command brings the dialog back, which then has to notice the new soil.
    const auto enclose = [&](const Points& soil) {
        Click(dialog, "マウス指定");
        pocket.m_Polygon = soil;
        OpenPocket(host);
    };
    EXPECT_EQ(volume(), "");

    // These four corners enclose an area of 4.071, which is already a whole number of thousandths.
    const Points soil{{16, 4.5}, {20, 7.955}, {20.4, 7.0}, {17, 4.4}};
    enclose(soil);
    EXPECT_EQ(pocket.m_dV, f8_45(PolygonArea(soil), 0.001));
    EXPECT_EQ(volume(), EnteredNum(pocket.m_dV, 2)); // as the page prints it
    EXPECT_EQ(Readout(dialog, "判定"), "OK");

    // A volume typed for the soil stands when the dialog opens again; a soil enclosed anew brings its own.
    Enter(FindField(dialog, "不安定土塊量"), "1");
    Click(dialog, "閉じる");
    OpenPocket(host);
    EXPECT_EQ(volume(), "1.00");
    // Leaves out the last corner. The remaining triangle has an area of 2.601, which has to
    // replace the typed 1.
    enclose({soil.begin(), soil.end() - 1});
    EXPECT_EQ(pocket.m_dV, f8_45(PolygonArea(pocket.m_Polygon), 0.001));

    // The other way, before its lower end is picked, has no soil: no volume, and no verdict.
    Click(dialog, "マウスで崩土下端を指定し、勾配を入力して決定する");
    EXPECT_EQ(volume(), "");
    EXPECT_EQ(Readout(dialog, "判定"), "");
}
