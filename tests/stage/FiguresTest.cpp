/*
 * Draws report figures by name into images in memory and checks which names leave ink, whether the
 * ink stays in its frame, and whether drawing leaves the view and the case as they were. Paper
 * provides the image, the device context and the frame; Frames loads a design and draws through
 * the manager of the host. The tests of a stage put the name on a print page instead and let the
 * stage draw it. The earth-pressure graph is driven directly with made-up pressures, so its kept
 * wedges and axis range can be compared with known numbers.
 */
#include "report/figures/Figures.h"

#include "core/slope/Suberi.h"
#include "core/wall/CalcRet.h"
#include "print/InsAll3.h"
#include "report/figures/CFGraphDrawer.h"
#include "report/figures/DoatuGraphDrawer.h"
#include "stage/Stage3.h"
#include "support/Drawings.h"
#include "support/TestHost.h"

#include <QPainter>

namespace {

constexpr double kDpi = 130;
// There are 1440 twips and 25.4 mm to the inch, so a millimetre is about 56.7 twips.
constexpr double kTwipsPerMm = 1440 / 25.4;

// A picture frame with a border of paper round it.
struct Paper {
    // The order of these members matters: the painter needs the finished image and the device
    // context the finished painter, and on destruction the painter ends before the image goes.
    QImage image;
    QPainter painter;
    CDC dc;
    CRect frame;

    // The image is 4 mm larger than the figure each way, which leaves a border of 2 mm. For 160 by
    // 100 mm it has 839 by 532 pixels, and the frame runs from 2 to 162 mm across and from -2 to
    // -102 mm down, negative because y points upwards in MM_TWIPS.
    explicit Paper(QSizeF mm)
        : image(((mm + QSizeF(4, 4)) * kDpi / 25.4).toSize(), QImage::Format_RGB32), painter(&image),
          dc(&painter, kDpi), frame{2 * kTwipsPerMm, -2 * kTwipsPerMm, (mm.width() + 2) * kTwipsPerMm,
                                    -(mm.height() + 2) * kTwipsPerMm}
    {
        // A new QImage has undefined pixels, so without this fill the search for ink would mean
        // nothing.
        painter.fillRect(image.rect(), Qt::white);
        dc.SetMapMode(MM_TWIPS);
    }

    bool IsEmpty() const { return Inked(image).isEmpty(); }
    // The frame is turned into pixels and normalized, because the y axis changes direction, then
    // widened by one pixel on each side as tolerance.
    bool StaysInFrame() const { return dc.LPtoDP(frame).Normalized().adjusted(-1, -1, 1, 1).contains(Inked(image)); }
};

struct Frames : TestHost {
    explicit Frames(std::unique_ptr<CDesign> design)
    {
        // The design has to be set before the manager gets its case, since Case() is to be the one
        // of the new design.
        SetDesign(std::move(design));
        manager.SetCasePtr(&Case());
    }

    // Draws the names of both lists, each on a new paper. Those in drawn must leave ink, and it
    // must lie in the frame; those in empty must leave the paper white.
    void Expect(const QString& prefix, QSizeF mm, const QStringList& drawn, const QStringList& empty = {})
    {
        for (const QString& name : drawn + empty) {
            Paper paper(mm);
            manager.DrawFrame(&paper.dc, &view, name, paper.frame);
            EXPECT_EQ(paper.IsEmpty(), empty.contains(name)) << name.toStdString();
            EXPECT_TRUE(paper.IsEmpty() || paper.StaysInFrame()) << name.toStdString();
            EXPECT_EQ(paper.dc.GetMapMode(), MM_TWIPS);
            // The view is shared by all the names while the paper ends with each turn, so a device
            // context or an area left in the view would carry over into the next figure.
            EXPECT_FALSE(view.m_bPrinting || view.m_pDC || view.HasArea());
            if (!paper.IsEmpty())
                paper.image.save(PicturePath("figure-" + prefix + "-" + name + ".png"));
        }
    }
};

} // namespace

TEST(Figures, OfAWallUnderImpactAndOfASearch)
{
    Frames frames(ExampleDesign("catch-wall"));
    // Names have to match exactly: 現況図 is drawn, but the same name with a trailing space is not.
    frames.Expect("impact", {160, 100},
                  {"現況図", "総括表断面図", "外的_完成時図", "外的_仮設掘削斜面図", "外的_崩壊土砂斜面図"},
                  {"断面図1", "現況図 ", "画面表示"});
    // The dash counts too: 土圧関係図-常時 is drawn, while the spelling with a full-width dash gives an
    // empty frame.
    frames.Expect("impact", {90, 60},
                  {"土圧関係図-常時", "土圧関係図-崩壊土砂部分", "土圧関係図-崩壊土砂堆積時検討2", "擁壁寸法図",
                   "土くさび図-崩壊土砂部分", "土くさび図-崩壊土砂堆積時", "作用力図-衝撃力作用時",
                   "作用力図-崩壊土砂堆積時", "作用力図-地震時検討1"},
                  {"土圧関係図-常時(堆積時)", "土圧関係図-常時検討3", "土圧関係図－常時", "土圧関係図-盛土部擁壁"});
}

TEST(Figures, OfComparedPlansADesignatedSlipAndTheWallOnFill)
{
    Frames frames(ExampleDesign("two-plans"));
    frames.Expect("plans", {160, 100}, {"ポケットの地形図", "外的_現況斜面図", "外的_堆積斜面図"});
    // The number selects a plan, and one beyond the plans of the design, here 3, draws nothing.
    frames.Expect("plans", {52, 45}, {"断面図1", "断面図2"}, {"断面図3"});
    frames.Expect(
        "plans", {90, 60},
        {"自重図", "自重図検討2", "土くさび図-常時(堆積時)", "土くさび図-常時検討2", "作用力図-地震時(堆積時)"});
    // Without the candidates the figures of the ordinary wall turn empty, while those of the wall
    // on fill are still drawn.
    frames.Case().DropCandidates();
    frames.Expect("plans", {90, 60}, {"土圧関係図-盛土部擁壁", "土くさび図-盛土部擁壁", "作用力図-盛土部擁壁"},
                  {"土圧関係図-常時", "土圧関係図-盛土部擁壁検討1", "作用力図-常時"});
}

TEST(Figures, OfASlopeThatRisesToTheLeft)
{
    Frames frames(CribOnLeftSlope());
    frames.manager.SetStage(3);
    frames.Expect("left", {160, 100}, {"総括表断面図", "外的_完成斜面図", "外的_地震斜面図"});
    frames.Expect("left", {90, 60}, {"擁壁寸法図", "自重図", "土くさび図-常時(堆積時)", "作用力図-地震時"});
}

TEST(Figures, OfASituationLeaveOutTheTrialThatIsPickedInTheView)
{
    Frames frames(ExampleDesign("catch-wall"));
    frames.manager.SetStage(3);
    Paper plain({160, 100});
    frames.manager.DrawFrame(&plain.dc, &frames.view, "外的_地震斜面図", plain.frame);

    const CRepMeshPoint* other = frames.Case().GetStg1EnginePtr()->GetCritical(kExcavated);
    // Picks a trial between the two drawings. The images must be equal pixel for pixel, and the
    // pick must still be there afterwards, so the figure leaves it out without clearing it.
    frames.Case().SetRepSlideFace(other->m_SuberiWork[kExcavated].TransSpSlide());
    Paper picked({160, 100});
    frames.manager.DrawFrame(&picked.dc, &frames.view, "外的_地震斜面図", picked.frame);
    EXPECT_TRUE(picked.image == plain.image);
    EXPECT_NE(frames.Case().GetRepSlideFace(), nullptr);
}

TEST(Figures, AStageDrawsItsOwnAndLeavesTheCaseAsItWas)
{
    Frames frames(ExampleDesign("two-plans", {{"cases.0.slope.back_calculate", R"({"fs": 1.0, "c": 5})"}}));
    CInsAll3 writer;
    CStage3 stage;
    stage.SetCasePtr(&frames.Case());
    stage.SetInsAll(&writer);
    for (const QString name :
         {"第４断面図", "画面表示第３地震時", "断面図Ｂ", "画面表示2_1", "粘着力と内部摩擦角関係図"}) {
        Paper paper({160, 100});
        print::Page page;
        page.frames = {{name, paper.frame}};
        // The writer holds a pointer to a page that lives for one turn, so it is set anew before
        // each call of the stage.
        writer.m_pDrawPage = &page;
        stage.DrawPrintPict(&paper.dc, &frames.view);
        EXPECT_TRUE(!paper.IsEmpty() && paper.StaysInFrame()) << name.toStdString();
        paper.image.save(PicturePath("figure-stage-" + name + ".png"));
    }
    // Some of these names draw a single surface or another situation, so the flags and the
    // situation of the case must be back at their values afterwards.
    EXPECT_THAT(frames.Case().m_bShowABC, testing::Each(true));
    EXPECT_EQ(frames.Case().GetStg1EnginePtr()->GetRepKeyPtr()->m_nSituation, 0);
    // The ticks go up in steps of 0.5 and end at 3, because 3.5 would pass 3.3.
    EXPECT_THAT(CCFGraphDrawer::Ticks(3.3), testing::ElementsAre(0, 0.5, 1, 1.5, 2, 2.5, 3));
}

TEST(EarthPressureGraph, KeepsTheWedgesRoundTheGoverningOneOnARoundAxisInsideItsFrame)
{
    // In the first row the governing wedge has index 2 and indices 0 to 7 are kept, five beyond
    // it; their pressures, 12.3 to 47.9, widen to an axis from 10 to 50. In the second row indices
    // 1 to 11 are kept, five on each side of 6. Equal pressures still get an axis with some
    // height, 1150 to 1350 round 1250, and a single wedge gets no range.
    const struct {
        std::vector<double> pressures;
        int governing;
        std::size_t kept;
        double from, to;
    } cases[] = {
        {{12.3, 30, 47.9, 45, 40, 35, 30, 20, 1, 0}, 2, 8, 10, 50},
        {{0, 12.3, 20, 25, 30, 35, 47.9, 40, 35, 30, 25, 20, 0}, 6, 11, 10, 50},
        {{-3, 4}, 1, 2, -4, 5},
        {{1250, 1250, 1250}, 0, 3, 1150, 1350},
        {{0, 0}, 0, 2, -0.3, 0.3},
        {{7}, 0, 1, NO_VALUE, NO_VALUE},
    };
    for (const auto& [pressures, governing, kept, from, to] : cases) {
        CCalcRet candidate;
        CAntei& result = *candidate.m_pAntei[0];
        // The size is read before the wedge is added, so the angles are 40, 41, 42 and so on. The
        // governing angle is therefore 40 plus the index, 42 in the first row.
        for (const double pressure : pressures)
            result.m_SikouArray.push_back({40.0 + result.m_SikouArray.size(), pressure});
        result.m_dOmega = 40 + governing;

        Paper paper({70, 40});
        CDoatuGraphDrawer drawer;
        drawer.SetCalcRet(&candidate);
        drawer.SetData(0, -1);
        drawer.Init(&paper.dc, paper.frame);
        drawer.Draw();
        EXPECT_EQ(drawer.GetWedges().size(), kept);
        EXPECT_NEAR(drawer.GetRange().first, from, 1e-9);
        EXPECT_NEAR(drawer.GetRange().second, to, 1e-9);
        // One wedge makes no curve, so the paper has to stay white.
        EXPECT_TRUE(kept < 2 ? paper.IsEmpty() : paper.StaysInFrame());
    }
}

TEST(Figures, OfOneAuxiliarySlipSurfaceShowOnlyThatOneAndAChartWithoutValuesNothing)
{
    Frames frames(ExampleDesign("catch-wall"));
    CCase& source = frames.Case();
    // Three surfaces, one for each flag of m_bShowABC, set 2 apart so that their pictures differ.
    for (double x : {4.0, 6.0, 8.0})
        source.m_ShapeArray[SHAPE_SLIP].Add(CSpSuberi(Points{{x, 0}, {x + 8, -1}, {x + 20, 12}}));
    CInsAll3 writer;
    CStage3 stage;
    stage.SetCasePtr(&source);
    stage.SetInsAll(&writer);
    const auto draw = [&](const QString& name) {
        Paper paper({160, 100});
        print::Page page;
        page.frames = {{name, paper.frame}};
        writer.m_pDrawPage = &page;
        stage.DrawPrintPict(&paper.dc, &frames.view);
        return paper.image;
    };
    const QImage all = draw("断面図"), a = draw("断面図Ａ"), b = draw("断面図Ｂ");
    EXPECT_TRUE(all != a && all != b && a != b);
    EXPECT_THAT(source.m_bShowABC, testing::Each(true));

    // A surface that the case does not show is not drawn alone either.
    source.m_bShowABC = {true, false, true};
    const QImage hidden = draw("断面図Ｂ");
    EXPECT_THAT(source.m_bShowABC, testing::ElementsAre(true, false, true));
    source.m_bShowABC = {false, false, false};
    // With the second flag off, asking for Ｂ alone must give the same picture as a section with
    // all three flags off.
    EXPECT_TRUE(hidden == draw("断面図"));
    source.SetF(NO_VALUE, 0);
    EXPECT_TRUE(Inked(draw("粘着力と内部摩擦角関係図")).isEmpty());
}

TEST(Figures, OfTheForcesOnTheWallShowAllOrOnlyTheWaterOrOnlyTheOtherLoads)
{
    TestHost host;
    host.Open("two-plans");
    host.manager.SetCasePtr(&host.Case());
    std::vector<QImage> drawn;
    for (const char* name : {"作用力図-常時", "作用力図-常時:水圧", "作用力図-常時:荷重"}) {
        Paper paper({70, 60});
        host.manager.DrawFrame(&paper.dc, &host.view, name, paper.frame);
        EXPECT_FALSE(paper.IsEmpty()) << name;
        EXPECT_TRUE(paper.StaysInFrame()) << name;
        drawn.push_back(paper.image);
    }
    // Each picture passes the checks above even if the part after the colon is ignored; comparing
    // them in pairs shows that it takes effect.
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[0], drawn[2]);
    EXPECT_NE(drawn[1], drawn[2]);
}
