// The earth-pressure conditions: what the model of the case lets the user set, and the copy that OK writes.
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// Returns the captions whose control takes input, in the order they were passed, so the result can
// be compared with an ordered list. A caption that ends in "=" is looked up as a field, any other
// as a button.
QStringList Enabled(QWidget& dialog, const QStringList& captions)
{
    QStringList open;
    for (const QString& caption : captions) {
        const bool field = caption.endsWith('=');
        const bool enabled = field ? FindField(dialog, caption).isEnabled() : FindButton(dialog, caption).isEnabled();
        if (enabled)
            open << caption;
    }
    return open;
}

} // namespace

TEST(DoatuCondDlg, TheModelOfTheCaseDecidesWhatCanBeSet)
{
    const QStringList kindPage = {"常時　　β =", "地震時 β =", "考慮する（C・l のみ考慮）", "考慮する"};
    // The rows differ in one setting from the first. Without the earthquake its β field and δ{_E}´
    // close, without the deposit both β fields close, and with the impact just the last caption
    // stays open although earthquake and deposit are set. Each open list keeps the order of
    // kindPage, because the comparison depends on order.
    const struct {
        bool impact, quake, deposit;
        QStringList open;
        bool deltaE;
    } models[] = {
        {false, true, true, {"常時　　β =", "地震時 β =", "考慮する（C・l のみ考慮）", "考慮する"}, true},
        {false, false, true, {"常時　　β =", "考慮する（C・l のみ考慮）", "考慮する"}, false},
        {false, true, false, {"考慮する（C・l のみ考慮）", "考慮する"}, true},
        {true, true, true, {"考慮する"}, true},
    };
    for (const auto& model : models) {
        // A new host for each row keeps the settings of one model from reaching the next.
        TestHost host;
        host.Open("two-plans");
        host.Case().m_Impact.m_bImpact = model.impact;
        host.Case().m_bJisin = model.quake;
        host.Case().m_bTaiseki = model.deposit;
        host.Run(1, 11, [&](QWidget& dialog) {
            const QString name =
                QString("impact %1 quake %2 deposit %3").arg(model.impact).arg(model.quake).arg(model.deposit);
            EXPECT_EQ(Enabled(dialog, kindPage), model.open) << name.toStdString();
            // The index 1 asks for the second button with this caption; the list above covers the
            // first one.
            EXPECT_EQ(FindButton(dialog, "考慮する（C・l のみ考慮）", 1).isEnabled(), model.quake && !model.impact)
                << name.toStdString();
            EXPECT_EQ(Visible<QLabel>(dialog).back()->text().startsWith("※衝撃力"), model.impact) << name.toStdString();
            ChooseTab(dialog, 1);
            EXPECT_EQ(FindField(dialog, "δ{_E}´=").isEnabled(), model.deltaE) << name.toStdString();
        });
    }
}

TEST(DoatuCondDlg, EditsACopyThatOnlyOKWritesBack)
{
    TestHost host;
    host.Open("two-plans");
    // A copy by value, since a reference would follow the case and the comparison after the cancel
    // would compare it with itself.
    const CCalcCond before = host.Case().m_CalcCond;
    // The case has to start from other values than those edit chooses, or the checks after OK
    // could pass with nothing written.
    ASSERT_EQ(before.m_nDoatuKind, CCalcCond::kCut);
    ASSERT_FALSE(before.m_bFixAngle);
    const auto edit = [&](QWidget& dialog) {
        Click(dialog, "考慮する（粘着高さも考慮）");
        ChooseTab(dialog, 1);
        Click(dialog, "角度を固定する");
        // With a fixed angle the end of the range and the step close, and just the start is left
        // to take the 55.
        EXPECT_FALSE(FindField(dialog, "範囲   ω =", 1).isEnabled());
        EXPECT_FALSE(FindField(dialog, "増加角度 =").isEnabled());
        Enter(FindField(dialog, "範囲   ω ="), "55");
        WithModal([&] { Click(dialog, "参考", 1); },
                  [](QWidget& reference) {
                      ClickCell(FindGrid(reference), 2, 4);
                      Click(reference, "OK");
                  });
        EXPECT_EQ(FindField(dialog, "φ =").GetValue(), 25.0);
        EXPECT_EQ(FindField(dialog, "C =").GetValue(), 0.0);
        ChooseTab(dialog, 0);
        Click(dialog, "盛土部土圧");
        ChooseTab(dialog, 1);
        // The kind chosen on the first tab changes what the second one holds: the controls of a
        // cut are not merely disabled for a fill, they cannot be found, so the lookup throws.
        EXPECT_THROW(FindButton(dialog, "切土部土圧1"), std::runtime_error) << "a fill has no cut-slope method";
        EXPECT_THROW(FindField(dialog, "δ´ ="), std::runtime_error);
    };
    host.Run(1, 11, [&](QWidget& dialog) {
        edit(dialog);
        Click(dialog, "ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(host.Case().m_CalcCond, before);
    EXPECT_THAT(host.TakeIds(), testing::Contains(WM_CASE_CHANGED)) << "a reference value is announced at once";

    host.Run(1, 11, [&](QWidget& dialog) {
        edit(dialog);
        Click(dialog, "OK");
    });
    const CCalcCond& after = host.Case().m_CalcCond;
    EXPECT_EQ(after.m_nDoatuKind, CCalcCond::kFill);
    // The 2 is what the button with 粘着高さ, the first click in edit, leaves in the case.
    EXPECT_EQ(after.m_nNenchaku[0], 2);
    EXPECT_TRUE(after.m_bFixAngle);
    EXPECT_EQ(after.m_dOmegaFrom, 55);
    EXPECT_EQ(std::pair(after.m_dPhi, after.m_dC), std::pair(25.0, 0.0));
    EXPECT_EQ(host.TakeIds().back(), WM_CASE_CHANGED);
}
