/*
 * Lays out the fields of one soil and fills them from a reference table, from the list of
 * registered soils, or from one of the first two strata of a case. Registered soils and strata
 * both end in Take, which checks the values, writes the fields and reports the change. Exchange
 * moves the same fields to and from the variables of the owning dialog. The stratum buttons do
 * nothing until ShowStrata has supplied a case.
 */
#include "inputdlg/SoilPicker.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "core/numbers/Format.h"
#include "inputdlg/GeoListDlg.h"
#include "inputdlg/reference/RefDialogs.h"

// The button handlers hold this object's address, so it must stay where it was built. m_editC
// needs limits even for the collapsed soil, because Take handles the three numbers in one loop;
// Fields merely leaves it out.
CSoilPicker::CSoilPicker(const FieldSpec& name, const FieldSpec& gamma, const FieldSpec& phi,
                         std::optional<FieldSpec> c)
    : m_bCohesive(c.has_value()), m_editName(name), m_editGamma(gamma), m_editPhi(phi),
      m_editC(c.value_or(CGeology::kC))
{
    for (int i = 0; i < 2; ++i) {
        m_btnStrata[i].onClick = [this, i] {
            if (const CTisoProp* stratum = m_pCase ? m_pCase->GetTisoProp(i) : nullptr)
                Take({stratum->m_strDositu, stratum->m_dGanma, stratum->m_dFai, stratum->m_dC});
        };
    }
}

Item CSoilPicker::Fields()
{
    const auto symbol = [](const char* text) { return Item(text).Align(Qt::AlignRight); };
    const Item name = Row{"土質名", m_editName, Button("登録ﾃﾞｰﾀ参照", [this] { OnSearchGeology(); })}.Span(5);
    if (!m_bCohesive) {
        return Form{
            {name},
            {"土の単位体積重量", symbol("γd ="), m_editGamma, "(kN/m{^3})", RefButton<CRefPerWeightDlg>(m_editGamma)},
            {"土のせん断抵抗角", symbol("φd ="), m_editPhi, "(°)", RefButton<CRefResistDlg>(m_editPhi)}};
    }
    return Form{
        {name},
        {"土の単位体積重量", symbol("γ{_t} ="), m_editGamma, "(kN/m{^3})", RefButton<CRefPerWeightDlg>(m_editGamma)},
        {"粘着力", symbol("C ="), m_editC, "(kN/m{^2})", RefButton<CRefResistDlg>(m_editPhi, &m_editC)},
        {"土のせん断抵抗角", symbol("φ ="), m_editPhi, "(°)"}};
}

Item CSoilPicker::StrataButtons()
{
    return Form{{m_swatches[0], m_btnStrata[0]}, {m_swatches[1], m_btnStrata[1]}};
}

void CSoilPicker::Exchange(CDataExchange& dx, QString& name, double& gamma, double& phi)
{
    dx(m_editName, name);
    dx(m_editGamma, gamma);
    dx(m_editPhi, phi);
}

void CSoilPicker::Exchange(CDataExchange& dx, QString& name, double& gamma, double& phi, double& c)
{
    Exchange(dx, name, gamma, phi);
    dx(m_editC, c);
}

// pCase must not be null here, and it must stay alive afterwards, because a click on a stratum
// button looks the stratum up in it again.
void CSoilPicker::ShowStrata(const CCase* pCase)
{
    m_pCase = pCase;
    for (int i = 0; i < 2; ++i) {
        const CTisoProp* stratum = pCase->GetTisoProp(i);
        m_btnStrata[i].setEnabled(stratum);
        m_swatches[i].ShowStratum(stratum);
    }
}

void CSoilPicker::OnSearchGeology()
{
    CGeoListDlg dialog(m_editName.window());
    // The zeros of an empty row are no soil.
    if (dialog.DoModal() == IDOK && !dialog.m_Selected.m_strName.isEmpty())
        Take(dialog.m_Selected);
}

void CSoilPicker::Take(const CGeology& soil)
{
    // All three values are checked before a field changes: if γ fits and φ does not, the old name
    // and γ stay as well. A missing value passes the check and empties its field.
    const std::pair<CQ_Edit*, double> entries[] = {
        {&m_editGamma, soil.m_dGamma}, {&m_editPhi, soil.m_dPhi}, {&m_editC, soil.m_dC}};
    for (const auto& [edit, value] : entries) {
        if (HasValue(value) && !edit->GetSpec().Admits(value)) {
            AfxMessageBox("入力できる範囲を超える値があるため、この土質は利用できません。", MB_ICONEXCLAMATION);
            return;
        }
    }
    m_editName.SetText(soil.m_strName);
    // Through the text, so that the calculation uses exactly the value that the field shows.
    for (const auto& [edit, value] : entries)
        edit->SetValue(HasValue(value) ? AdjPtNum(value, edit->GetSpec().decimals).toDouble() : NO_VALUE);
    // Comes after the last field is written, because OnEdited may read them all at once.
    CDialog::NotifyEdited(&m_editName, {});
    SendCaseChanged();
}
