/*
 * Drives the settings dialogs through their widgets and checks what reaches the design, what is
 * refused with a message, and what survives a save and open. Each test builds a TestHost holding
 * the design, opens a dialog either by a stage command through host.Run or by WithModal, which
 * pairs the opening call with the steps done on the dialog, and afterwards reads the design or the
 * recorded messages. The dialogs write into the same objects that the host hands out, so the
 * checks after a dialog need no further transfer.
 */
#include "core/wall/CalcRet.h"
#include "inputdlg/PropertyDlg.h"
#include "inputdlg/SliceConditionDlg.h"
#include "stage/Stage0.h"
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

template <typename Dialog>
void UseConstants(TestHost& host, const std::function<void(QWidget&)>& use)
{
    // SetData comes before DoModal because the steps in use run while DoModal is open. The dialog
    // gets the host's own constants, which is why callers can check host.GetProperty() once this
    // returns.
    Dialog dialog;
    dialog.SetData(host.GetProperty());
    WithModal([&] { dialog.DoModal(); }, use);
}

} // namespace

TEST(AnteiConditionDlg, ShowsTheCaseWithoutAResultAndAsksForEveryTickedFactor)
{
    TestHost host;
    CCase& site = host.Case();
    site.SetKeisanSiki(1);
    // Assigning {true} also clears the other four situations, so only the first starts ticked, and
    // it alone has a planned factor.
    site.m_bKentou = {true};
    site.m_dKeikakuFs[0] = 1.2;
    host.Run(3, 1, [&](QWidget& dialog) {
        Click(dialog, "地震時");
        Click(dialog, "OK");
        // The refused OK must write nothing: the tick for the earthquake (index 3) is visible in
        // the dialog, but the case still holds false. Only the second OK, after 1.05 is typed,
        // stores the tick and the factor together.
        EXPECT_FALSE(site.m_bKentou[3]);
        Type(FindField(dialog, "地震時の計画安全率"), "1.05");
        Inspect(dialog, "AnteiConditionDlg");
        WithModal([&] { Click(dialog, "参考"); },
                  [](QWidget& reference) {
                      for (int tab = 0; tab < 3; ++tab) {
                          ChooseTab(reference, tab);
                          Inspect(reference, QString("RefAntei%1").arg(tab));
                      }
                  });
        Click(dialog, "OK");
    });
    EXPECT_THAT(host.user.messages, ElementsAre("計画安全率が未入力です。"));
    EXPECT_EQ(site.GetKeisanSiki(), 1);
    EXPECT_THAT(site.m_bKentou, ElementsAre(true, false, false, true, false));
    EXPECT_THAT(site.m_dKeikakuFs, ElementsAre(1.2, NO_VALUE, NO_VALUE, 1.05, NO_VALUE));
}

TEST(AnteiConditionDlg, ASituationThatTheCandidateLacksDoesNotHoldUpOK)
{
    TestHost host;
    // The candidate is marked as examined but is otherwise a fresh CCalcRet. Situation 2 is ticked
    // in the case without a planned factor; as its button is disabled, OK may not ask for that
    // factor.
    host.Case().m_CalcRetArray.emplace_back(std::make_unique<CCalcRet>())->m_bCheck = true;
    host.Case().m_bKentou = {false, false, true};
    host.Run(3, 1, [](QWidget& dialog) {
        EXPECT_FALSE(FindButton(dialog, "堆積時").isEnabled());
        Click(dialog, "OK");
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST(SliceSettings, BothDialogsEditTheSettingsOfTheDesign)
{
    TestHost host;
    host.Run(3, 1, [](QWidget& conditions) {
        WithModal([&] { Click(conditions, "計算条件の詳細設定"); },
                  [](QWidget& dialog) {
                      Click(dialog, "全ての区間でスライス最大幅を適用する");
                      // An empty width is refused while it applies, so the dialog stays open and
                      // the first message is recorded.
                      Type(FindField(dialog, "スライス最大幅"), "");
                      Click(dialog, "OK");
                      EXPECT_TRUE(dialog.isVisible());
                      // The 2 is typed while the field is still enabled. Choosing not to apply the
                      // width then disables the field, yet the 2 must be stored with kAnyWidth
                      // rather than lost.
                      Type(FindField(dialog, "スライス最大幅"), "2");
                      Click(dialog, "スライス最大幅を適用しない");
                      Click(dialog, "マイナスのまま");
                      EXPECT_FALSE(FindField(dialog, "スライス最大幅").isEnabled());
                      Inspect(dialog, "SliceConditionDlg");
                      Click(dialog, "OK");
                  });
    });
    WithModal([] { CSetCalcConditionDlg().DoModal(); },
              [](QWidget& dialog) {
                  Click(dialog, "h = 平均層厚");
                  Click(dialog, "ｐ・Fs ＝ ΣS  / （ΣT - Pr ）");
                  // The first OK meets an empty field and gives the second message; the dialog
                  // stays open, so 10 can be typed and accepted.
                  Type(FindField(dialog, "γ{_w}"), "");
                  Click(dialog, "OK");
                  Type(FindField(dialog, "γ{_w}"), "10");
                  Inspect(dialog, "SetCalcConditionDlg");
                  Click(dialog, "OK");
              });
    EXPECT_THAT(host.user.messages, ElementsAre("値が未入力です。", "値が未入力です。"));
    // One comparison covers both dialogs: the second must not overwrite what the first stored,
    // such as the width 2 beside its own 10.
    EXPECT_EQ(host.GetDesign().m_Slicing, (Slicing{Slicing::kAnyWidth, 2, false, false, true, 10}));
    EXPECT_THAT(host.TakeIds(), ElementsAre(WM_CASE_CHANGED));
}

TEST(PropertyDlg, EveryFieldStoresItsOwnConstantAtOnce)
{
    TestHost host;
    UseConstants<CPropertyDlg>(host, [](QWidget& dialog) {
        for (int tab = 0; tab < 3; ++tab) {
            ChooseTab(dialog, tab);
            Inspect(dialog, QString("PropertyDlg%1").arg(tab));
            if (tab == 2)
                Click(dialog, "任意");
            int count = 0;
            // Each field gets page.position, so the third field of the first page gets 1.3 and
            // must end up in m_dGanmaIgeta[1]. A swapped pair of fields shows as swapped numbers.
            // This works for up to nine fields a page, as a tenth would read 1.10, equal to 1.1.
            for (CQ_Edit* field : Visible<CQ_Edit>(dialog))
                Enter(*field, QString("%1.%2").arg(tab + 1).arg(++count));
        }
    });
    UseConstants<CPropertyRefDlg>(host, [](QWidget& dialog) {
        Inspect(dialog, "PropertyRefDlg");
        int count = 0;
        for (CQ_Edit* field : Visible<CQ_Edit>(dialog))
            Type(*field, QString("4.%1").arg(++count));
    });
    const CProperty& all = *host.GetProperty();
    EXPECT_THAT((std::array{all.m_dGanmaC, all.m_dGanmaIgeta[0], all.m_dGanmaIgeta[1], all.m_dGanmaIgeta[2],
                            all.m_dGanmaW, all.m_dGanmaDeduct}),
                ElementsAre(1.1, 1.2, 1.3, 1.4, 1.5, 1.6));
    EXPECT_THAT((std::array{all.m_dFsJouji, all.m_dKh, all.m_dFsJisin, all.m_dWarimasiJisin, all.m_dFsSyougeki,
                            all.m_dWarimasiSyougeki, all.m_dFsHoukai, all.m_dWarimasiHoukai}),
                ElementsAre(2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8));
    EXPECT_THAT((std::array{all.m_dDelta, all.m_dDeltaE, all.m_dH5, all.m_dG}), ElementsAre(3.1, 3.2, 3.3, 3.4));
    EXPECT_THAT((std::array{all.m_dB1, all.m_dB2, all.m_dH1, all.m_dH2, all.m_dH3}),
                ElementsAre(4.1, 4.2, 4.3, 4.4, 4.5));
    EXPECT_EQ(all.m_nDeltaMode, 1);
}

TEST(PropertyDlg, EveryFieldShowsTheConstantThatIsUsed)
{
    // A design file may give more decimals than a field takes: the field shows them, not a rounded other number.
    TestHost host;
    CProperty& all = *host.GetProperty();
    all.m_dFsJisin = 1.35;
    all.m_dWarimasiJisin = 1.255;
    all.m_dGanmaC = 24.125;
    all.m_dKh = 0.1234;
    UseConstants<CPropertyDlg>(host, [](QWidget& dialog) {
        int shown = 0;
        for (int tab = 0; tab < 3; ++tab) {
            ChooseTab(dialog, tab);
            for (CQ_Edit* field : Visible<CQ_Edit>(dialog))
                if (!field->GetText().isEmpty()) {
                    // The text is read back as a number and compared with the stored value: 1.255
                    // shown as 1.26 would fail.
                    EXPECT_EQ(field->GetText().toDouble(), field->GetValue()) << field->GetText().toStdString();
                    ++shown;
                }
        }
        // Guards against a loop that passes because it found hardly any filled fields.
        EXPECT_GT(shown, 10);
        ChooseTab(dialog, 0);
        EXPECT_EQ(FindField(dialog, "γ=").GetText(), "24.125");
    });
    EXPECT_EQ(all.m_dFsJisin, 1.35);
}

TEST(PropertyDlg, AResetIsAskedForAndReachesEveryPage)
{
    TestHost host;
    host.GetProperty()->m_dKh = 0.3;
    host.GetProperty()->m_dGanmaC = 24.5;
    // The answers are used in order: the first click is declined and 24.5 stays, the second is
    // confirmed and 23.0 appears.
    host.user.answers = {IDNO, IDYES};
    UseConstants<CPropertyDlg>(host, [](QWidget& dialog) {
        Click(dialog, "初期値に戻す");
        EXPECT_EQ(FindField(dialog, "γ=").GetText(), "24.5");
        Click(dialog, "初期値に戻す");
        EXPECT_EQ(FindField(dialog, "γ=").GetText(), "23.0");
        // This page was not in front during the reset, so its field shows whether the reset
        // reached it too.
        ChooseTab(dialog, 1);
        EXPECT_EQ(FindField(dialog, "kh=").GetText(), "0.15");
    });
    EXPECT_EQ(*host.GetProperty(), CProperty());
}

TEST(BasicDialogs, LookingAtThemKeepsEveryValueAndResult)
{
    TestHost host;
    // Values that a careless write-back would change: 18.04 shown with one decimal would return as
    // 18.0, and 0.153 with two as 0.15.
    host.Open("catch-wall", {{"cases.0.strata.0.gamma", "18.04"}, {"constants.kh", "0.153"}});
    const QByteArray before = DesignToJson(host.GetDesign());
    const auto accept = [](QWidget& dialog) { Click(dialog, "OK"); };
    for (const auto& [stage, command] : {std::pair(0, 3), {0, 8}, {1, 12}, {3, 1}})
        host.Run(stage, command, accept);
    // This window is not handled inside Run: it is still open afterwards and is accepted through
    // FindWindow.
    host.Run(0, 9);
    accept(*FindWindow("上載荷重の設定"));
    WithModal(CStage0::ShowTisoTable, accept);
    WithModal([] { CSliceConditionDlg().DoModal(); }, accept);
    WithModal([] { CSetCalcConditionDlg().DoModal(); }, accept);
    UseConstants<CPropertyDlg>(host, [](QWidget& dialog) { Click(dialog, "閉じる"); });
    // Results that no longer fit their input go before the comparison, so a dialog that altered an
    // input unnoticed shows up here as well.
    host.GetDesign().DropStaleResults();
    EXPECT_EQ(DesignToJson(host.GetDesign()), before);
}

TEST(BasicDialogs, EmptiedAndExtremeFieldsSurviveSaveAndOpen)
{
    for (const bool emptied : {true, false}) {
        TestHost host;
        host.Open("catch-wall", {}, Calculate::kNothing);
        const auto fill = [&](QWidget& dialog) {
            for (CQ_Edit* field : Visible<CQ_Edit>(dialog)) {
                // Disabled fields cannot be entered and are skipped. The maximum is written in
                // plain notation with the field's own number of decimals, so a limit of 999 with
                // one decimal is entered as 999.0 and never with an exponent.
                if (field->isEnabled())
                    Enter(*field, emptied ? "" : QString::number(field->GetSpec().max, 'f', field->GetSpec().decimals));
            }
        };
        const auto fillAndAccept = [&](QWidget& dialog) {
            fill(dialog);
            Click(dialog, "OK");
        };
        host.Run(0, 8, fillAndAccept);
        host.Run(1, 12, fillAndAccept);
        host.Run(0, 9);
        fillAndAccept(*FindWindow("上載荷重の設定"));
        WithModal([] { CSliceConditionDlg().DoModal(); }, fillAndAccept);
        UseConstants<CPropertyRefDlg>(host, fill);
        UseConstants<CPropertyDlg>(host, [&](QWidget& dialog) {
            ChooseTab(dialog, 2);
            Click(dialog, "任意");
            for (int tab = 0; tab < 3; ++tab) {
                ChooseTab(dialog, tab);
                fill(dialog);
            }
        });
        const auto opened = DesignFrom(DesignToJson(host.GetDesign(), false), Calculate::kNothing);
        const CCase& openedCase = *opened->m_Cases.GetActiveCasePtr();
        // The streamed flag tells the passes apart in a failure: 1 for emptied fields, 0 for
        // maxima.
        EXPECT_EQ(opened->m_Property, *host.GetProperty()) << emptied;
        EXPECT_EQ(opened->m_Slicing, host.GetDesign().m_Slicing) << emptied;
        EXPECT_EQ(openedCase.m_KajuCond, host.Case().m_KajuCond) << emptied;
        EXPECT_EQ(*openedCase.GetTisoProp(0), *host.Case().GetTisoProp(0)) << emptied;
    }
}
