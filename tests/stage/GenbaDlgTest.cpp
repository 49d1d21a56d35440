/*
 * Drives the dialog through the callback given to Run, so both presses of OK happen while it is
 * open, and the stored case is checked after Run has returned. The first OK must be refused and
 * store nothing, because one end of the area is still missing.
 */
#include "support/TestHost.h"

using testing::ElementsAre;

TEST(GenbaDlg, StoresTheAreaInOrderOnceItIsComplete)
{
    TestHost host;
    host.Case().SetAreaTop(NO_VALUE);
    host.Run(0, 2, [&](QWidget& dialog) {
        Enter(FindField(dialog, "現場名"), "山裾地区");
        Enter(FindField(dialog, "Ｘ座標の範囲", 0), "50");
        Enter(FindField(dialog, "Ｘ座標の範囲", 1), "－１０");
        Enter(FindField(dialog, "Ｙ座標の範囲", 0), "-5");
        // The readout is the second end minus the first, -10 - 50 = -60. The ends are not yet put
        // in order here, and the full-width digits have been read as -10.
        EXPECT_EQ(Visible<CReadout>(dialog).at(0)->GetCaption(), "-60.0");

        Click(dialog, "OK");
        EXPECT_THAT(host.user.messages, ElementsAre("座標軸の範囲が入力されていません。"));
        EXPECT_EQ(host.Case().GetGenba(), "");

        Type(FindField(dialog, "Ｙ座標の範囲", 1), "25");
        Inspect(dialog, "GenbaDlg");
        Click(dialog, "OK");
    });
    const CCase& site = host.Case();
    EXPECT_EQ(site.GetGenba(), "山裾地区");
    EXPECT_THAT((std::array{site.GetAreaLeft(), site.GetAreaRight(), site.GetAreaBottom(), site.GetAreaTop()}),
                ElementsAre(-10, 50, -5, 25));
    EXPECT_THAT(host.TakeIds(), ElementsAre(WM_CASE_CHANGED, ID_HOST_REFRESH, WM_AREA_CHANGED));
}

TEST(GenbaDlg, CancelChangesAndSendsNothing)
{
    TestHost host;
    host.Run(0, 2, [](QWidget& dialog) {
        Enter(FindField(dialog, "備考"), "測点 No.3");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(host.Case().GetBikou(), "");
    EXPECT_THAT(host.TakeIds(), ElementsAre());
}
