// The wall shape dialog: the walls that each opener offers, the dimensions of each wall, and its copy of the forms.
#include "core/file/DesignFile.h"
#include "inputdlg/InputYohekiDlg.h"
#include "support/TestHost.h"

#include <QTest>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Runs the dialog modally on the caller's forms and hands it to `use`. The result of DoModal is
// dropped, so a test learns how the dialog ended from `forms` after the call. WithModal closes a
// dialog that `use` leaves open, and reports an exception thrown in `use` as a test failure.
void WithWallDlg(CFormCond& forms, int mode, const std::function<void(QWidget&)>& use)
{
    CInputYohekiDlg dialog;
    dialog.SetFormCond(&forms);
    dialog.SetMode(mode);
    WithModal([&] { dialog.DoModal(); }, use);
}

// Captions of the radio buttons on the page in front, in reading order; those on a hidden tab page
// are left out. Without `keep` there is no filter, since an empty function tests as false.
QStringList Shown(QWidget& dialog, const std::function<bool(QAbstractButton&)>& keep = {})
{
    QStringList captions;
    for (QAbstractButton* button : Visible<QRadioButton>(dialog)) {
        if (!keep || keep(*button))
            captions << button->text();
    }
    return captions;
}

// The dimension labels on the page, in reading order, with the fields that follow from the others marked.
QStringList Dimensions(QWidget& dialog)
{
    QStringList shown;
    for (CQ_Label* label : Visible<CQ_Label>(dialog)) {
        // Only a caption that ends in "=" or "=1:" names a dimension; other labels have no field
        // to look up, and FindField throws when it finds none.
        if (!label->GetCaption().endsWith('=') && !label->GetCaption().endsWith("=1:"))
            continue;
        // Both ways of writing a gradient come down to the bare name: "N1=1:" is cut at the equals
        // sign, and "1:N1=" also loses its "1:", so each gives "N1".
        const QString name = label->GetCaption().section('=', 0, 0).remove("1:");
        shown << (FindField(dialog, label->GetCaption()).isEnabled() ? name : "(" + name + ")");
    }
    // Sorting is by name without the brackets. Otherwise "(B2)" would come before "B1", and a
    // dimension would change its place in the list when it is locked.
    std::ranges::sort(shown, {}, [](const QString& name) { return QString(name).remove('(').remove(')'); });
    return shown;
}

} // namespace

TEST(InputYohekiDlg, OffersTheWallsThatItsOpenerAllows)
{
    const struct {
        int mode;
        bool facing, crib;
        QStringList leaningPatterns;
    } modes[] = {{CInputYohekiDlg::kAnyWall, true, true, {"パターンA", "パターンB", "パターンC", "パターンD"}},
                 {CInputYohekiDlg::kOnFill, false, true, {"パターンA", "パターンB"}},
                 {CInputYohekiDlg::kUnderImpact, false, false, {"パターンA", "パターンB", "パターンC", "パターンD"}}};
    for (const auto& mode : modes) {
        CFormCond forms;
        // Patterns count from 0, so 3 is D. That is beyond the two patterns offered on fill, which
        // makes the fallback to A visible in that row.
        forms.SetYohekiPattern(YOHEKI_LEANING, 3);
        WithWallDlg(forms, mode.mode, [&](QWidget& dialog) {
            EXPECT_EQ(FindButton(dialog, "コンクリート張工").isEnabled(), mode.facing) << mode.mode;
            EXPECT_EQ(FindButton(dialog, "井桁擁壁工").isEnabled(), mode.crib) << mode.mode;
            Click(dialog, "もたれ式擁壁工");
            // The filter drops the radio buttons for the kind of wall, which are on the same page.
            EXPECT_EQ(Shown(dialog, [](auto& radio) { return radio.text().startsWith("パターン"); }),
                      mode.leaningPatterns);
            EXPECT_EQ(Visible<CPicture>(dialog).size(), mode.leaningPatterns.size());
            const QString kept = mode.mode == CInputYohekiDlg::kOnFill ? "パターンA" : "パターンD";
            EXPECT_TRUE(FindButton(dialog, kept).isChecked()) << "a leaning head is not offered on fill";
            Click(dialog, "重力式擁壁工");
            EXPECT_EQ(Visible<CPicture>(dialog).size(), 1u);
        });
    }
}

TEST(InputYohekiDlg, APatternLeftFromAnotherKindStartsAgainAtAAndAPictureChoosesLikeItsRadio)
{
    CFormCond forms;
    forms.SetYohekiPattern(YOHEKI_CRIB, 2);
    WithWallDlg(forms, CInputYohekiDlg::kAnyWall, [&](QWidget& dialog) {
        Click(dialog, "井桁擁壁工");
        EXPECT_TRUE(FindButton(dialog, "パターンA").isChecked());
        // The four radio buttons for the kind of wall come first in reading order; mid(4) leaves
        // those for the pattern.
        EXPECT_EQ(Shown(dialog).mid(4), (QStringList{"パターンA", "パターンB"}));

        Click(dialog, "コンクリート張工");
        CPicture& third = *Visible<CPicture>(dialog).at(2);
        QTest::mouseClick(&third, Qt::LeftButton);
        EXPECT_TRUE(FindButton(dialog, "パターンC").isChecked());
        EXPECT_TRUE(FindButton(dialog, "パターンC").hasFocus());
        Click(dialog, "OK");
    });
    // The picture at index 2 chose pattern 2 of the facing, and OK wrote it. The crib's reset from
    // 2 to 0 is written as well, although the crib was only visited on the way.
    EXPECT_EQ(forms.GetActiveYohekiNum(), CForm::GetActiveYohekiNum(YOHEKI_FACING, 2));
    EXPECT_EQ(forms.GetYohekiPattern(YOHEKI_FACING), 2);
    EXPECT_EQ(forms.GetYohekiPattern(YOHEKI_CRIB), 0);
}

TEST(InputYohekiDlg, CancelKeepsEveryFormAndOKWritesThemAllAndTellsTheHost)
{
    TestHost host;
    host.Open("two-plans");
    const CFormCond before = host.Case().m_FormCond;
    const int leaning = before.GetActiveYohekiNum();
    // Edits two forms in one visit and ends on the leaning wall, so the active number should come
    // out as it was. Tab 0 has to be in front to choose a kind, and tab 1 to reach the dimensions.
    const auto change = [&](QWidget& dialog) {
        Click(dialog, "重力式擁壁工");
        ChooseTab(dialog, 1);
        Enter(FindField(dialog, "H1="), "3.5");
        ChooseTab(dialog, 0);
        Click(dialog, "もたれ式擁壁工");
        ChooseTab(dialog, 1);
        Enter(FindField(dialog, "B1="), "0.9");
    };
    host.Run(1, 9, [&](QWidget& dialog) {
        change(dialog);
        Click(dialog, "ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(host.Case().m_FormCond, before);
    EXPECT_THAT(host.TakeIds(), ElementsAre());

    host.Run(1, 9, [&](QWidget& dialog) {
        change(dialog);
        Click(dialog, "OK");
    });
    const CFormCond& after = host.Case().m_FormCond;
    EXPECT_EQ(after.GetActiveYohekiNum(), leaning);
    EXPECT_EQ(after.GetForm(0)->m_dH1, 3.5) << "the form that is not shown is written too";
    EXPECT_EQ(after.GetActiveForm()->m_dB1, 0.9);
    EXPECT_THAT(host.TakeIds(), ElementsAre(WM_CASE_CHANGED, ID_HOST_REFRESH));
    // Writes the design to JSON and reads it back. Comparing the whole m_FormCond covers the
    // gravity form too, which is not the active one.
    const auto reopened = DesignFrom(DesignToJson(host.GetDesign(), false), Calculate::kNothing);
    EXPECT_EQ(reopened->m_Cases.GetActiveCasePtr()->m_FormCond, after) << "every form is kept in the file";
}

TEST(YohekiSizeDlg, ShowsTheDimensionsOfEachWallAndLocksThoseThatAreWorkedOut)
{
    // `countBack` is the position, from 0, of the chosen radio button: for the leaning wall's
    // pattern D, 0 locks N1 and 3 locks B4. Walls without these radio buttons still have locked
    // dimensions, and the facing's B1 is locked in both of its rows.
    const struct {
        int kind, pattern, countBack;
        QStringList radios;
        QStringList dimensions; // in brackets: worked out
    } walls[] = {
        {YOHEKI_GRAVITY, 0, 0, {"N1を逆算", "N2を逆算", "B2を逆算"}, {"B1", "B2", "H1", "(N1)", "N2"}},
        {YOHEKI_LEANING, 1, 2, {"N1を逆算", "N2を逆算", "B2を逆算"}, {"B1", "(B2)", "B3", "H1", "H2", "N1", "N2"}},
        {YOHEKI_LEANING,
         3,
         3,
         {"N1を逆算", "N2を逆算", "B2を逆算", "B4を逆算"},
         {"B1", "B2", "B3", "(B4)", "H1", "H2", "H3", "N1", "N2"}},
        {YOHEKI_LEANING,
         3,
         0,
         {"N1を逆算", "N2を逆算", "B2を逆算", "B4を逆算"},
         {"B1", "B2", "B3", "B4", "H1", "H2", "H3", "(N1)", "N2"}},
        {YOHEKI_FACING, 0, 0, {}, {"(B1)", "H1", "N1", "W1"}},
        {YOHEKI_FACING, 1, 1, {"B2を逆算", "B3を逆算"}, {"(B1)", "B2", "(B3)", "H1", "H2", "N1", "W1"}},
        {YOHEKI_CRIB, 1, 0, {}, {"(B1)", "(B2)", "B3", "(B4)", "B5", "(H1)", "H2", "H3", "H4", "N1", "N2", "W1"}},
    };
    for (const auto& wall : walls) {
        CFormCond forms;
        // The number comes first, because GetActiveForm then gives the form whose `countBack` is
        // to be set.
        forms.SetActiveYohekiNum(CForm::GetActiveYohekiNum(wall.kind, wall.pattern));
        forms.GetActiveForm()->m_nCountBack = wall.countBack;
        WithWallDlg(forms, CInputYohekiDlg::kAnyWall, [&](QWidget& dialog) {
            ChooseTab(dialog, 1);
            EXPECT_EQ(Shown(dialog), wall.radios) << wall.kind << wall.pattern;
            EXPECT_EQ(Dimensions(dialog), wall.dimensions) << wall.kind << wall.pattern << wall.countBack;
            Inspect(dialog, QString("YohekiSizeDlg-%1%2").arg(wall.kind).arg(QChar('A' + wall.pattern)));
        });
    }
}

TEST(YohekiSizeDlg, AChoiceOfTheWorkedOutDimensionUnlocksTheOneBefore)
{
    CFormCond forms;
    forms.SetActiveYohekiNum(CForm::GetActiveYohekiNum(YOHEKI_LEANING, 3));
    forms.GetActiveForm()->m_nCountBack = 3;
    WithWallDlg(forms, CInputYohekiDlg::kAnyWall, [&](QWidget& dialog) {
        ChooseTab(dialog, 1);
        Click(dialog, "N1を逆算");
        EXPECT_FALSE(FindField(dialog, "N1=").isEnabled());
        EXPECT_TRUE(FindField(dialog, "B4=").isEnabled());
        Click(dialog, "OK");
    });
    EXPECT_EQ(forms.GetActiveForm()->m_nCountBack, 0);
}

TEST(YohekiSizeDlg, RefusesANegativeResultAndAsksForAHigherCribFoundation)
{
    TestHost host;
    CFormCond forms;
    forms.SetActiveYohekiNum(CForm::GetActiveYohekiNum(YOHEKI_GRAVITY, 0));
    CForm& gravity = *forms.GetActiveForm();
    gravity.m_nCountBack = 2;
    gravity.m_dB1 = 0.5, gravity.m_dH1 = 3, gravity.m_dN1 = 0.3, gravity.m_dN2 = 0.1;
    WithWallDlg(forms, CInputYohekiDlg::kAnyWall, [&](QWidget& dialog) {
        ChooseTab(dialog, 1);
        CQ_Edit& n1 = FindField(dialog, "N1=");
        Enter(n1, "0.4");
        // B2 = B1 + H1·N1 + H1·N2, here 0.5 + 1.2 + 0.3 = 2.0.
        EXPECT_EQ(FindField(dialog, "B2=").GetValue(), 0.5 + 3 * 0.4 + 3 * 0.1);
        // With N1 at -0.3, B2 would be 0.5 - 0.9 + 0.3 = -0.1 and bring up the message, so silence
        // shows that the minus sign was not taken.
        Enter(n1, "-0.3");
        EXPECT_THAT(host.user.messages, ElementsAre()) << "a gradient cannot be typed negative";
        Enter(FindField(dialog, "N2="), "0");
        Enter(FindField(dialog, "B1="), "0");
        // Now B1, N1 and N2 are all 0 and so is B2: a result of exactly zero is accepted.
        Enter(n1, "0");
        EXPECT_THAT(host.user.messages, ElementsAre());
        Click(dialog, "N1を逆算");
        // The order matters. With B1 still 0, N1 becomes 0.2 / 3, which is positive. Only the next
        // entry turns it negative, (0.2 - 0.5) / 3 = -0.1, so exactly one message is expected.
        Enter(FindField(dialog, "B2="), "0.2");
        Enter(FindField(dialog, "B1="), "0.5");
        EXPECT_THAT(host.user.messages, ElementsAre("逆算値がマイナスになりました。"));
        EXPECT_EQ(FindField(dialog, "B1=").GetText(), "0.500") << "the field keeps what was typed";
        Click(dialog, "ｷｬﾝｾﾙ");
    });

    // The list must be empty again, since ElementsAre compares all of it and the gravity wall's
    // message would still be there.
    host.user.messages.clear();
    forms.SetActiveYohekiNum(CForm::GetActiveYohekiNum(YOHEKI_CRIB, 0));
    CForm& crib = *forms.GetActiveForm();
    crib.m_dN1 = 1.0, crib.m_dW1 = 0.5, crib.m_dH3 = 1.0, crib.m_dH2 = 0.1, crib.m_dH4 = 0.1;
    WithWallDlg(forms, CInputYohekiDlg::kAnyWall, [&](QWidget& dialog) {
        ChooseTab(dialog, 1);
        Enter(FindField(dialog, "H3="), "1.0");
        // Lets queued events run before the message and the focus are checked.
        QApplication::processEvents();
        EXPECT_THAT(host.user.messages, ElementsAre("基礎高H2を高くしてください。"));
        EXPECT_TRUE(FindField(dialog, "H2=").hasFocus());
        host.user.messages.clear();
        Enter(FindField(dialog, "H2="), "0.5");
        EXPECT_THAT(host.user.messages, ElementsAre());
    });
}
