/*
 * Shows the dimensions of the active wall form for entry and locks those that CForm::CountBack
 * solves. When a field loses the focus, its value goes into the form, CountBack runs, and the
 * results are shown. The table kSolving tells ShowFields which fields to lock and how to name the
 * radio buttons that choose the solved dimension. The active form is fetched anew each time,
 * because it can change while this page is hidden.
 */
#include "inputdlg/YohekiSizeDlg.h"

#include "core/drawing/WallFigure.h"
#include "core/numbers/Rounding.h"

#include <QTimer>

namespace {

// The one entry of choices that m_nCountBack selects is locked, together with all of always. Wall
// number 6 with m_nCountBack = 1 thus locks B3 and B1 and leaves B2 open. The entries are compared
// with CForm::Dimension names, so the spelling must match.
struct Solving {
    QStringList choices; // by CForm::m_nCountBack
    QStringList always;
};

// The dimensions that CForm::CountBack solves, by wall number.
const std::array<Solving, YOHEKI_COUNT> kSolving = {{{{"N1", "N2", "B2"}, {}},
                                                     {{"N1", "N2", "B2"}, {}},
                                                     {{"N1", "N2", "B2"}, {}},
                                                     {{"N1", "N2", "B2", "B3"}, {}},
                                                     {{"N1", "N2", "B2", "B4"}, {}},
                                                     {{}, {"B1"}},
                                                     {{"B2", "B3"}, {"B1"}},
                                                     {{"B1", "B3"}, {"B2"}},
                                                     {{"B1", "B4"}, {"B2"}},
                                                     {{}, {"B1", "B2", "B4", "H1"}},
                                                     {{}, {"B1", "B2", "B4", "H1"}}}};

bool IsShown(const CForm& form, double CForm::*dimension)
{
    // A plain facing is as wide at its base as at its crest.
    const bool plainFacing = form.GetActiveYohekiKind() == YOHEKI_FACING && form.GetActiveYohekiPattern() == 0;
    return form.Uses(dimension) && !(plainFacing && dimension == &CForm::m_dB2);
}

// The sloping seat of a crib must end above the bottom of its foundation.
bool IsCribFoundationHighEnough(const CForm& form)
{
    // With a dimension still missing there is nothing to judge, so no warning is due.
    if (!HasValues(form.m_dN1, form.m_dW1, form.m_dH3, form.m_dH1))
        return true;
    // W1 is measured along the slope 1:N1, so its vertical part is W1·N1/√(N1² + 1). For N1 = 0.75
    // and W1 = 2.0 the secant is 1.25 and the drop 1.2; with H3 = 0.5 the sum is 1.7, which passes
    // for H1 = 2.0 and fails for H1 = 1.5.
    const double secant = f8_45(std::hypot(form.m_dN1, 1.0), 0.001);
    const double drop = f8_45(form.m_dW1 / secant * form.m_dN1, 0.001);
    return drop + form.m_dH3 < form.m_dH1;
}

} // namespace

CYohekiSizeDlg::Field::Field(const CForm::Dimension& dimension)
    : name(dimension.name), value(dimension.value), edit(dimension.spec)
{
    // Names in N are gradients and have no unit: N1 is captioned "1:N1=1:", while B1 becomes "B1="
    // with "(m)" behind it.
    const bool gradient = name.startsWith('N');
    label.SetCaption(gradient ? "1:" + name + "=1:" : name + "=");
    unit.SetCaption(gradient ? "" : "(m)");
}

CYohekiSizeDlg::CYohekiSizeDlg(CFormCond& forms) : m_forms(forms)
{
    std::vector<std::vector<Item>> widths;
    std::vector<std::vector<Item>> heights;
    for (const CForm::Dimension& dimension : CForm::Dimensions()) {
        // The handler below keeps a reference to the field. That works because a deque does not
        // move its elements when it grows at the end; a vector would.
        Field& field = m_fields.emplace_back(dimension);
        field.edit.onKillFocus = [this, &field] { OnKillFocus(field); };
        const bool width = field.name.startsWith('B') || field.name.startsWith('W');
        (width ? widths : heights).push_back({Item(field.label).Align(Qt::AlignRight), field.edit, field.unit});
    }
    m_countBack.onClick = [this] { OnChooseCountBack(); };
    SetBody(Row{Group{"模式図", m_picture}, Group{"擁壁寸法入力", Column{Column(m_countBack), Space(8),
                                                                         Row{Form(widths), Space(12), Form(heights)}}}
                                                .Grow()});
}

void CYohekiSizeDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_countBack, ActiveForm().m_nCountBack);
    for (Field& field : m_fields)
        dx(field.edit, ActiveForm().*field.value);
}

void CYohekiSizeDlg::OnShowWindow(bool show)
{
    if (!show)
        return;
    // Solves first, so that the fields filled by ShowFields already hold the results. The picture
    // shows the typical wall of this number and not the dimensions entered.
    ActiveForm().CountBack();
    ShowFields();
    m_picture.SetDrawer(
        [form = TypicalForm(m_forms.GetActiveYohekiNum())](CDC& dc, const CRect& rect) { DrawWall(dc, rect, form); });
}

void CYohekiSizeDlg::ShowFields()
{
    const CForm& form = ActiveForm();
    const Solving& solving = kSolving[form.GetYohekiNum()];
    for (int i = 0; i < m_countBack.GetCount(); ++i) {
        // Beyond the end of the list value(i) gives an empty string instead of failing, and the
        // next line hides that button. For a wall without choices the same call further down
        // matches no field name, so only the fields in always are locked.
        m_countBack[i].setText(solving.choices.value(i) + "を逆算");
        m_countBack[i].setVisible(i < solving.choices.size());
    }
    for (Field& field : m_fields) {
        for (QWidget* part : std::initializer_list<QWidget*>{&field.label, &field.edit, &field.unit})
            part->setVisible(IsShown(form, field.value));
        field.edit.SetEnable(!solving.always.contains(field.name) &&
                             field.name != solving.choices.value(form.m_nCountBack));
    }
    UpdateData(false);
}

void CYohekiSizeDlg::OnChooseCountBack()
{
    // The choice must be in the form before CountBack runs. ShowFields then unlocks the dimension
    // solved until now and locks the new one.
    ActiveForm().m_nCountBack = m_countBack.GetValue();
    ActiveForm().CountBack();
    ShowFields();
}

void CYohekiSizeDlg::OnKillFocus(Field& field)
{
    CForm& form = ActiveForm();
    form.*field.value = field.edit.GetValue();
    // On a negative result the dimension just entered is withdrawn from the form and its field
    // refused. The return skips the refresh and the check of the seat.
    if (!form.CountBack()) {
        AfxMessageBox("逆算値がマイナスになりました。");
        form.*field.value = NO_VALUE;
        field.edit.Refuse();
        return;
    }
    UpdateData(false);

    // Limited to these dimensions, so that leaving another field, such as B1, does not repeat the
    // warning.
    const bool movesSeat = QStringList{"H1", "H2", "H3", "W1", "N1"}.contains(field.name);
    if (form.GetActiveYohekiKind() == YOHEKI_CRIB && movesSeat && !IsCribFoundationHighEnough(form)) {
        AfxMessageBox("基礎高H2を高くしてください。");
        // The focus is still on its way to the control that the user went to.
        CQ_Edit* foundation = &std::ranges::find(m_fields, &CForm::m_dH2, &Field::value)->edit;
        // A delay of 0 runs this once the pending focus events are done. The field is also the
        // timer's context object, so the call is dropped if the field is destroyed first.
        QTimer::singleShot(0, foundation, [foundation] { foundation->setFocus(); });
    }
}
