/*
 * Replaces the strata line by ones that lie above the ground, then checks that the soil constants
 * survive this, a save and a reopening, and that the user is told of it once.
 */
#include "Window.h"

using StrataNotice = Window;

TEST_F(StrataNotice, ALineThatCannotDivideTheStrataSaysOnceThatTheirConstantsAreKept)
{
    OpenExample("catch-wall");
    const std::vector<Points> lines = Case().GetTisoLines();
    // Copies, since the case's own properties are replaced when the design is opened again.
    std::vector<CTisoProp> entered{*Case().GetTisoProp(0), *Case().GetTisoProp(1)};
    Said();

    // The first line already undoes the division into strata, so the second must not repeat the
    // notice.
    for (const char* above : {"-5 30\n45 30", "-5 20\n45 20"}) {
        window.EnterShape(SHAPE_STRATUM);
        Click(window, "全て削除");
        PasteRows(above);
        Click(window, "OK");
    }
    EXPECT_FALSE(Case().IsTisoNinsiki());
    // The results that the edit drops are reported apart.
    const QStringList said = std::exchange(user.messages, {}).filter("地層");
    ASSERT_EQ(said.size(), 1) << said.join('|').toStdString();
    EXPECT_THAT(said[0].toStdString(), HasSubstr("土質定数は残してあります"));
    EXPECT_THAT(said[0].toStdString(), HasSubstr("[地層認識]"));

    user.file = folder.filePath("地層.json");
    Choose("名前を付けて保存");
    Choose("新規作成");
    Choose("開く");
    EXPECT_EQ(Said(), "");
    // With the old line back, the strata are formed again and must find the constants entered for
    // them.
    Case().SetTisoLines(lines);
    ASSERT_TRUE(Case().CreateTisoPolyProc());
    EXPECT_EQ(*Case().GetTisoProp(0), entered[0]);
    EXPECT_EQ(*Case().GetTisoProp(1), entered[1]);
}
