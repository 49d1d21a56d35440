// Settings of the slope stage that cannot be calculated: the dialogs say why and show no factor.
#include "common/GridCells.h"
#include "core/slope/RepMeshPoint.h"
#include "core/slope/Stg1RepEngine.h"
#include "support/TestHost.h"

using testing::HasSubstr;

TEST(SlopeBadInput, ASearchOverABadRangeSaysWhyAndFindsNothing)
{
    const struct {
        const char* range;
        const char* reason;
    } rows[] = {
        {"[14, 4, 2]", "開始値より小さく"},
        {"[4, 14, 0]", "ピッチには 0 より大きい値"},
    };
    for (const auto& [range, reason] : rows) {
        TestHost host;
        host.Open("catch-wall", {{"cases.0.slope.search.x", range}}, Calculate::kNothing);
        CStg1RepEngine& engine = *host.Case().GetStg1EnginePtr();
        host.Run(3, 14, [&](QWidget& dialog) {
            host.user.messages.clear();
            Click(dialog, "計算開始");
            EXPECT_FALSE(FindButton(dialog, "報告書印刷").isEnabled());
        });
        EXPECT_THAT(host.user.messages.join('\n').toStdString(), HasSubstr(reason));
        EXPECT_LT(engine.GetTotalRepCount(), 1);
        EXPECT_EQ(engine.GetCritical(kCompleted), nullptr);
    }
}

TEST(SlopeBadInput, ADesignatedSurfaceInTheAirSaysWhyAndShowsNoFactor)
{
    TestHost host;
    host.Open("catch-wall", {{"cases.0.slope.slip", R"({"points": [[14, 3], [22, 5], [32, 16]], "arcs": [0]})"}});
    CCase& site = host.Case();
    site.m_nSiteiMode = 1;
    host.Run(3, 8, [&](QWidget& dialog) { ASSERT_EQ(FindField(dialog, "Fs =").text().isEmpty(), false); });

    // From the ground up into the air and down again to the ground a hair below it: no mass to hold. The window
    // drops the results of the old surface as it settles; the command says why it opens no dialog.
    site.SetShapePoints(SHAPE_SLIP, {{3, 0}, {7.2, 1.0}, {20, 7.95}});
    site.DropStaleResults();
    host.user.messages.clear();
    bool opened = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->close();
        }
    });
    guard.start(1);
    host.Run(3, 8);
    EXPECT_FALSE(opened);
    EXPECT_THAT(host.user.messages.join('\n').toStdString(), HasSubstr("地中を通っていません"));
    EXPECT_EQ(site.GetSlopeResult(kCompleted), nullptr);
    EXPECT_FALSE(HasValue(site.GetVFs(1)));
}
