// The pages of the trial conditions put right what the wall or the fence cannot have.
#include "core/drawing/WallFigure.h"
#include "support/TestHost.h"

TEST(TrialPages, AFenceTakesAHeightThatIsMadeAndARangeAboveIt)
{
    // A height of 0 or NO_VALUE becomes 1.55. An end that is not above the height moves up to the
    // next one: from 3.5 with an end of 2.0 to 4.0. At 4.0 there is nothing higher, so the end is
    // 4.0 as well, while 2.0 to 3.0 stays. The last two members are compared for kBestHeight
    // alone.
    const struct {
        int method;
        double height, heightTo;
        double shownHeight, shownTo;
        QStringList offeredTo;
    } fences[] = {{CRepeat::kRough, 0, NO_VALUE, 1.55, NO_VALUE, {}},
                  {CRepeat::kRough, NO_VALUE, NO_VALUE, 1.55, NO_VALUE, {}},
                  {CRepeat::kBestHeight, 3.5, 2.0, 3.5, 4.0, {"4.00"}},
                  {CRepeat::kBestHeight, 4.0, NO_VALUE, 4.0, 4.0, {"4.00"}},
                  {CRepeat::kBestHeight, 2.0, 3.0, 2.0, 3.0, {"2.50", "3.00", "3.50", "4.00"}}};
    for (const auto& fence : fences) {
        SCOPED_TRACE(testing::Message() << fence.method << " " << fence.height);
        // A new host for each row, so that no corrected height carries over into the next.
        TestHost host;
        host.Open("catch-wall", {}, Calculate::kNothing);
        CRepeat& repeat = host.Case().m_Repeat;
        repeat.m_nMethod = fence.method;
        repeat.m_bFence = true;
        repeat.m_dFenceH = fence.height;
        repeat.m_dFenceHTo = fence.heightTo;
        host.Run(1, 1);
        QWidget& dialog = ShownWindow("繰り返し条件設定");
        ChooseTab(dialog, 3);
        // The correction is read from the case, not from a field: showing the page has already
        // stored it.
        EXPECT_EQ(repeat.m_dFenceH, fence.shownHeight);
        if (fence.method == CRepeat::kBestHeight) {
            EXPECT_EQ(repeat.m_dFenceHTo, fence.shownTo);
            // The range is the last visible combo box. With the rough method there is just one box
            // on the page, and no range.
            const CComboBox& range = *Visible<CComboBox>(dialog).back();
            QStringList offered;
            for (int i = 0; i < range.count(); ++i)
                offered << range.itemText(i);
            EXPECT_EQ(offered, fence.offeredTo);
        } else {
            EXPECT_EQ(Visible<CComboBox>(dialog).size(), 1u) << "no range of heights";
        }
    }
}

TEST(TrialPages, ACribIsStrengthenedOnlyByWhatItHas)
{
    TestHost host;
    host.Open("two-plans", {}, Calculate::kNothing);
    host.Case().m_FormCond.SetActiveForm(TypicalForm(CForm::GetActiveYohekiNum(YOHEKI_CRIB, 0)));
    // The back gradient is meant for gravity and leaning walls, as its caption says, so a crib
    // cannot keep it. The choice falls back to the front gradient, which applies to all types.
    host.Case().m_Repeat.m_nZoukyou = CRepeat::kBackGradient;
    host.Run(1, 1);
    QWidget& dialog = ShownWindow("繰り返し条件設定");
    ChooseTab(dialog, 2);
    EXPECT_EQ(host.Case().m_Repeat.m_nZoukyou, CRepeat::kFrontGradient);
    EXPECT_TRUE(FindButton(dialog, "前面勾配のみ増加する（全ての種類に適用）").isChecked());
    EXPECT_FALSE(FindButton(dialog, "背面勾配のみ増加する（重力式・もたれ式のみ適用）").isEnabled());
    EXPECT_TRUE(FindButton(dialog, "控厚のみ増加する（井桁のみ適用）").isEnabled());
}

TEST(TrialPages, AStrengtheningRangeTheWrongWayRoundIsPointedOutAndNotStored)
{
    constexpr const char* reversed = "開始値が終了値を超えています。正しく入力してください。";
    TestHost host;
    host.Open("catch-wall", {}, Calculate::kNothing);
    CRepeat& repeat = host.Case().m_Repeat;
    repeat.m_nZoukyou = CRepeat::kCrestWidth;
    // The first index is the way of strengthening, the second the start, end or pitch of its
    // range.
    repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kTo] = 0.4;
    host.Run(1, 1);
    QWidget& dialog = ShownWindow("繰り返し条件設定");
    ChooseTab(dialog, 2);
    // Below the wall's own B1 of 0.6: shown as it is stored, and pointed out.
    EXPECT_THAT(host.user.messages, testing::ElementsAre(reversed));
    EXPECT_EQ(repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kTo], 0.4);

    // The gravity wall's N1 starts the row; an end below it is not taken.
    Click(dialog, "前面勾配のみ増加する（全ての種類に適用）");
    // The last argument counts the fields of the row from 0: the start is 0 and locked, the end is
    // 1.
    CQ_Edit& to = FindField(dialog, "N1 = 1:", 1);
    EXPECT_FALSE(FindField(dialog, "N1 = 1:", 0).isEnabled());
    // 0.3 lies below the start of 0.5, so a second message appears and the end stays NO_VALUE.
    Enter(to, "0.3");
    EXPECT_EQ(host.user.messages.size(), 2);
    EXPECT_EQ(repeat.m_dZoukyou[CRepeat::kFrontGradient][CRepeat::kTo], NO_VALUE);
    Enter(to, "0.8");
    Enter(FindField(dialog, "増分ピッチ N1="), "0.05");
    // Start, end and pitch in this order. The 0.5 was not typed: it comes from the wall.
    EXPECT_EQ(repeat.m_dZoukyou[CRepeat::kFrontGradient], (std::array{0.5, 0.8, 0.05}));
    // Still two messages, so neither of the valid entries raised one.
    EXPECT_EQ(host.user.messages.size(), 2);
}
