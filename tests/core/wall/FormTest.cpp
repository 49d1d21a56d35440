/*
 * Checks the geometry of the eleven sample walls, with no ground or loads. Each test takes fresh
 * forms from SampleWall and changes at most a dimension or two, so the cases do not affect each
 * other. The forms are first checked whole, then with a dimension missing, then with an impossible
 * one, and at last cut by sections that turn the part above the cut into a smaller wall with a
 * number of its own.
 */
#include "Walls.h"
#include "core/geometry/Polyline.h"

TEST(WallForm, EveryWallClosesOnItsBaseAndItsPartsFillItsOutline)
{
    // B2 and the area, worked by hand from the dimensions of SampleWall.
    const struct {
        double base, area;
        std::size_t parts;
    } walls[YOHEKI_COUNT] = {{3.8, 9.6, 1},       {2.2, 6.4, 1},       {2.1, 6.4800, 2},    {2.06, 6.0160, 2},
                             {2.1, 6.5800, 3},    {0.5590, 2.2361, 1}, {0.8590, 2.4761, 2}, {0.5590, 2.3161, 2},
                             {0.8590, 2.4261, 3}, {1.4733, 5.4902, 5}, {1.6333, 5.5542, 5}};
    for (int number = 0; number < YOHEKI_COUNT; ++number) {
        SCOPED_TRACE(number);
        const CForm wall = SampleWall(number);
        ASSERT_EQ(wall.Problem(), "");
        EXPECT_EQ(CForm::GetActiveYohekiNum(wall.GetActiveYohekiKind(), wall.GetActiveYohekiPattern()), number);
        EXPECT_NEAR(wall.m_dB2, walls[number].base, 1e-4);
        // The table has four decimals, hence 1e-4; the parts are compared with the outline itself
        // and must fill it to 1e-9.
        EXPECT_NEAR(PolygonArea(wall.Outline()), walls[number].area, 1e-4);

        double parts = 0.0;
        for (const WallPart& part : wall.Parts())
            parts += PolygonArea(part.polygon);
        EXPECT_EQ(wall.Parts().size(), walls[number].parts);
        EXPECT_NEAR(parts, PolygonArea(wall.Outline()), 1e-9);
    }
}

TEST(WallForm, ADimensionThatIsLeftOutIsCountedBack)
{
    const std::pair<int, double CForm::*> cases[] = {{0, &CForm::m_dN1}, {0, &CForm::m_dN2}, {2, &CForm::m_dN1},
                                                     {3, &CForm::m_dN2}, {3, &CForm::m_dB3}, {4, &CForm::m_dN1},
                                                     {4, &CForm::m_dB4}, {6, &CForm::m_dB3}, {7, &CForm::m_dB3},
                                                     {8, &CForm::m_dB4}, {9, &CForm::m_dH3}};
    for (const auto& [number, dimension] : cases) {
        CForm wall = SampleWall(number);
        // Takes the right value out and leaves the dimension unset in one step, so the form is
        // incomplete until CompleteMissing works the value out from the others.
        const double expected = std::exchange(wall.*dimension, NO_VALUE);
        EXPECT_FALSE(wall.IsValid());
        EXPECT_TRUE(wall.CompleteMissing());
        EXPECT_NEAR(wall.*dimension, expected, 1e-9) << number;
    }

    CForm wall = SampleWall(1);
    wall.m_dH1 = NO_VALUE;
    EXPECT_TRUE(wall.CountBack()) << "a half-entered form is no error";
    EXPECT_EQ(wall.m_dB2, NO_VALUE);
    // With m_dH1 entered again, an m_dN2 of 0.9 makes CountBack return false: that answer is for a
    // form that cannot be, not for one still being filled in.
    wall.m_dH1 = 4.0;
    wall.m_dN2 = 0.9;
    EXPECT_FALSE(wall.CountBack());
}

TEST(WallForm, AnImpossibleWallSaysWhy)
{
    const struct {
        int number;
        double CForm::*dimension;
        double value;
        const char* reason;
    } cases[] = {{0, &CForm::m_dB1, 0.0, "B1"},     {2, &CForm::m_dH2, 4.0, "高く"},   {3, &CForm::m_dB3, 1.5, "厚さ"},
                 {4, &CForm::m_dH3, 3.5, "合計"},   {9, &CForm::m_dH2, 0.5, "基礎高"}, {10, &CForm::m_dH4, 3.2, "H4"},
                 {6, &CForm::m_dW1, NO_VALUE, "W1"}};
    for (const auto& [number, dimension, value, reason] : cases) {
        CForm wall = SampleWall(number);
        wall.*dimension = value;
        // The result is ignored, because the reason is asked of Problem, which must also name a
        // dimension that is merely missing, as in the last row.
        wall.CountBack();
        EXPECT_THAT(wall.Problem().toStdString(), testing::HasSubstr(reason)) << number;
    }
}

TEST(WallForm, ASectionCutsOffAWallOfItsOwn)
{
    const CForm wall = SampleWall(4);
    const struct {
        DANMEN_POS position;
        int number;
        // With 0 the position counts up from the root, with 1 down from the joint under the head:
        // {0, 2.7} leaves 3.2 - 2.7 = 0.5 above the cut, and {1, 1.0} leaves 1.0 + 1.0 = 2.0. At
        // the joint the form is 1.5 wide but the section only 1.3, so the two widths are checked
        // apart.
        double height, formWidth, width;
    } cases[] = {{{0, 0.0}, 3, 3.2, 1.96, 1.96}, // the root
                 {{1, 1.0}, 3, 2.0, 1.6, 1.6},
                 {{1, 0.0}, 0, 1.0, 1.5, 1.3},    // the joint under the head
                 {{0, 2.7}, 0, 0.5, 1.25, 1.25}}; // in the head
    for (const auto& [position, number, height, formWidth, width] : cases) {
        CDanmenSyousa section;
        section.SetDanmenPos(position);
        ASSERT_TRUE(section.CreateDanmenForm(4, &wall));
        EXPECT_EQ(section.GetDanForm()->GetYohekiNum(), number);
        EXPECT_NEAR(section.GetDanForm()->m_dH1, height, 1e-9);
        EXPECT_NEAR(section.GetDanForm()->m_dB2, formWidth, 1e-9);
        EXPECT_NEAR(section.GetWidth(), width, 1e-9);
    }
    // A cut at the very top leaves no wall, 2.3 below the joint is past the root at 2.2, and the
    // last position is unset.
    for (const DANMEN_POS outside : {DANMEN_POS{0, 3.2}, DANMEN_POS{1, 2.3}, DANMEN_POS{}}) {
        CDanmenSyousa section;
        section.SetDanmenPos(outside);
        EXPECT_FALSE(section.CreateDanmenForm(4, &wall));
    }
}
