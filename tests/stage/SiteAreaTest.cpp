// The range of the section may not cut off the strata that are recognised: they would be dropped unseen.
#include "core/file/DesignFile.h"
#include "support/TestHost.h"

using testing::ElementsAre;

TEST(GenbaDlg, ARangeThatCutsOffTheRecognisedStrataIsRefused)
{
    // The ground of the example comes down to 0, its stratum line to −2.
    const struct {
        // The two ends as typed, in either order. The pair 30 and 0 means 0 to 30 and is refused
        // because the ground reaches 0; 30 and -3 is taken with -3 as the bottom.
        const char* bottom;
        const char* top;
        const char* refusal; // none when the range is taken
    } ranges[] = {{"1", "30", "地形線がＹ座標の範囲の下端に達しています。"},
                  {"30", "0", "地形線がＹ座標の範囲の下端に達しています。"},
                  {"-1", "30", nullptr},
                  {"30", "-3", nullptr}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.bottom);
        TestHost host;
        host.Open("catch-wall", {}, Calculate::kNothing);
        // A copy, because it is compared with the stratum of a design reopened later.
        const CTisoProp stratum = *host.Case().GetTisoProp(1);
        host.Run(0, 2, [&](QWidget& dialog) {
            Enter(FindField(dialog, "Ｙ座標の範囲", 0), range.bottom);
            Enter(FindField(dialog, "Ｙ座標の範囲", 1), range.top);
            Click(dialog, "OK");
            EXPECT_EQ(dialog.isVisible(), range.refusal != nullptr);
        });
        if (range.refusal) {
            // Stops here unless there is exactly one message, since the next line indexes it.
            ASSERT_EQ(host.user.messages.size(), 1);
            EXPECT_TRUE(host.user.messages[0].startsWith(range.refusal)) << host.user.messages[0].toStdString();
            // -10 is the bottom that the example starts with.
            EXPECT_EQ(host.Case().GetAreaBottom(), -10) << "the range is kept";
        } else {
            EXPECT_THAT(host.user.messages, ElementsAre());
            EXPECT_EQ(host.Case().GetAreaBottom(), std::min(atof(range.bottom), atof(range.top)));
        }
        host.GetDesign().DropStaleResults();
        const auto reopened = DesignFrom(DesignToJson(host.GetDesign(), false), Calculate::kNothing);
        // The count must hold before stratum 1 is dereferenced.
        ASSERT_EQ(reopened->m_Cases.GetActiveCasePtr()->GetTisoPropCount(), 2);
        EXPECT_EQ(*reopened->m_Cases.GetActiveCasePtr()->GetTisoProp(1), stratum) << "the constants are kept";
    }

    TestHost host;
    host.Open("catch-wall", {{"cases.0.strata", "[]"}}, Calculate::kNothing);
    ASSERT_FALSE(host.Case().IsTisoNinsiki());
    host.Run(0, 2, [&](QWidget& dialog) {
        // The same bottom of 1 that was refused above with strata present.
        Enter(FindField(dialog, "Ｙ座標の範囲", 0), "1");
        Click(dialog, "OK");
        EXPECT_FALSE(dialog.isVisible()) << "without strata any range is taken";
    });
}
