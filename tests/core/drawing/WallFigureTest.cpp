/*
 * Draws the wall forms, numbered from 0 to YOHEKI_COUNT, and checks the drawings without comparing
 * pictures. The first test sends the labels to a recording canvas and looks at their texts and
 * boxes. The second paints into real images under three sets of figure options and measures the
 * inked area against the frame.
 */
#include "core/drawing/WallFigure.h"

#include "core/wall/Form.h"
#include "support/Drawings.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(WallFigure, EveryWallShowsEachOfItsDimensionsOnceAndNoLabelsCollide)
{
    for (int number = 0; number < YOHEKI_COUNT; ++number) {
        SCOPED_TRACE(number);
        const CForm form = TypicalForm(number);
        ASSERT_EQ(form.Problem().toStdString(), "");
        RecordingCanvas labels;
        ViewInf vif;
        vif.m_dLeft = vif.m_dBottom = 0;
        vif.m_dRight = vif.m_dTop = 5;
        vif.Fit(nullptr, {0, 0, 240, 240});
        vif.m_pCanvas = &labels;
        Sketch sketch(vif);
        SketchWall(sketch, form, {.parts = true});
        sketch.DrawLabels();

        // Uses serves as the expected count: a dimension that the form has must be found in one
        // label, another in none. The filter matches parts of a text too.
        for (const CForm::Dimension& dimension : CForm::Dimensions())
            EXPECT_EQ(labels.texts.filter(dimension.name).size(), form.Uses(dimension.value)) << dimension.name;
        for (std::size_t i = 0; i < labels.boxes.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(labels.boxes[i].intersects(labels.boxes[j])) << labels.texts[i].toStdString();
    }
}

TEST(WallFigure, FillsItsRectangleAndStaysWithinIt)
{
    const WallFigure figures[] = {
        {},
        {.dimensions = WallFigure::kValues},
        {.dimensions = WallFigure::kNone, .parts = true, .stemCut = 1.5, .forces = {{{2, 2}, {-1, -0.4}, "P{_A}"}}},
    };
    const QRect cell(0, 0, 300, 260);
    const QRect frame = cell.adjusted(10, 10, -10, -10);
    // Six cells across: place 7 goes to column 1, row 1, that is to pixel (300, 260).
    QImage sheet(cell.width() * 6, cell.height() * 6, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int place = 0;
    for (const WallFigure& figure : figures) {
        for (int number = 0; number < YOHEKI_COUNT; ++number, ++place) {
            QImage image(cell.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            CDC dc(&painter);
            DrawWall(dc, CRect::From(frame), TypicalForm(number), figure);
            const QRect inked = Inked(image);
            EXPECT_TRUE(frame.contains(inked)) << place;
            // One direction is enough, since a tall wall leaves width over and a broad one height.
            // The frame is 280 by 240, so the ink must exceed 238 across or 204 down.
            EXPECT_TRUE(inked.width() > 0.85 * frame.width() || inked.height() > 0.85 * frame.height()) << place;
            QPainter(&sheet).drawImage(place % 6 * cell.width(), place / 6 * cell.height(), image);
        }
    }
    sheet.save(PicturePath("walls.png"));
}
