/*
 * Relates the factor and strengths of one designated slip surface, with the case as the shared
 * state behind each field. Leaving a field compares it with the stored value, stores a change and
 * then either back-calculates the open strength through GyakusanProc or only recalculates the
 * planned ground. Both paths end in DispKeikaku, which reads the results of the current mode. The
 * mode that uses the strata's strengths hides the strength fields and takes its factor from the
 * case instead.
 */
#include "rundlg/slope/SiteiSuberiDlg.h"

#include "common/HostMessages.h"
#include "core/numbers/Angle.h"
#include "core/numbers/Rounding.h"
#include "report/PrintModes.h"
#include "rundlg/slope/SlopeCells.h"

namespace {

// The number serves three purposes: the position of the radio button, the index of the factor in
// the case and the index into m_SiteiRes. The order of all three has to stay the same.
enum Mode { kBackCalculated, kOfStrata };
// GyakusanProc passes the answer of CGyakuSelectDlg on as a target, so the first two values must
// equal those of its Select enum.
enum Target { kCohesion, kFriction, kNothing };

constexpr int kCohesionUnit = 3;
constexpr int kAngleUnit = 10;
constexpr int kTanUnit = 11;

std::vector<GridColumn> KeikakuColumns()
{
    std::vector<GridColumn> columns;
    // One column for each situation, in the order of the situation numbers, since DispKeikaku
    // writes situation k into column 1 + k.
    for (const char* title : {"完成時(常時)", "仮設掘削時", "堆積時", "地震時", "崩壊土砂堆積"})
        columns.push_back(TextColumn(title, 86));
    return columns;
}

bool Changed(double field, double stored)
{
    // The tolerance keeps a field that was merely visited from counting as edited: 25.000004
    // against a stored 25 differs by 0.000004 and is no change.
    return std::abs(field - stored) > 1e-5;
}

// To the decimals that its field shows, whether or not the units round what they print.
double Rounded(double value, int unit)
{
    return HasValue(value) ? f8_45(value, DecimalStep(CUnitFilter::ValidDigit(unit))) : NO_VALUE;
}

double RoundedAngle(double tangent)
{
    // The case keeps the angle in degrees, not the tangent: 0.5 becomes about 26.565° and is then
    // rounded to the decimals of the angle field.
    return HasValue(tangent) ? Rounded(Degrees(std::atan(tangent)), kAngleUnit) : NO_VALUE;
}

} // namespace

CGyakuSelectDlg::CGyakuSelectDlg(QWidget* parent) : CDialog("逆算値の選択", parent)
{
    // A choice closes the dialog at once with IDOK, which is how GyakusanProc tells an answer from
    // a dialog that was dismissed.
    const auto choose = [this](int select) {
        m_nSelect = select;
        EndDialog(IDOK);
    };
    SetBody(Group{"逆算する値は何ですか？", Row{Button("粘着力 C", [=] { choose(kCohesion); }),
                                                Button("せん断抵抗角", [=] { choose(kFriction); })}});
}

CSiteiSuberiDlg::CSiteiSuberiDlg(QWidget* parent)
    : CDialog("指定すべり安定計算", parent), m_gridKeikaku(KeikakuColumns(), {"安全率", "判定"})
{
    SetBody(Column{Group{"すべり面強度の選択", Row(m_radioMode)},
                   Group{"現況地形", Form{{"安全率", "Fs =", m_editFs},
                                          {m_labelC, m_labelCIs, m_editC, m_labelCUnit},
                                          {Item(), m_labelTanFIs, m_editTanF},
                                          {m_labelF, m_labelFIs, m_editF, m_labelFUnit}}},
                   Group{"計画地形計算結果", m_gridKeikaku},
                   CloseButton({Button("報告書印刷", [this] { OnPrint(false); }),
                                Button("WORD出力", [this] { OnPrint(true); })})});
    m_editFs.SetDecimals(CUnitFilter::ValidDigit(13));
    m_editC.SetDecimals(CUnitFilter::ValidDigit(kCohesionUnit));
    m_editTanF.SetDecimals(CUnitFilter::ValidDigit(kTanUnit));
    m_editF.SetDecimals(CUnitFilter::ValidDigit(kAngleUnit));
    // Each handler stores its mode in the case before it calculates or displays, so that
    // DispKeikaku picks the matching results.
    m_radioMode.onClick = [this] { m_radioMode.GetValue() == kOfStrata ? OnRadioTiso() : OnRadioGyakusan(); };
    m_editFs.onKillFocus = [this] { OnKillFocusFs(); };
    m_editC.onKillFocus = [this] { OnKillFocusC(); };
    m_editTanF.onKillFocus = [this] { OnKillFocusTanF(); };
    m_editF.onKillFocus = [this] { OnKillFocusF(); };
}

void CSiteiSuberiDlg::OnInitDialog()
{
    m_radioMode.SetValue(m_pCase->m_nSiteiMode);
    // A back-calculation belongs to the geometry that it was made on.
    if (m_pCase->GetCoordModified2()) {
        // Only the two strengths are emptied here; the entered factor is not touched. Clearing the
        // flag keeps the next opening from emptying them again.
        m_pCase->SetC(NO_VALUE, 0);
        m_pCase->SetF(NO_VALUE, 0);
        m_pCase->SetCoordModified2(false);
    }
    // Comes before the handlers below, because both of them calculate straight away.
    m_pEngine->CreateCalcLine();
    if (m_pCase->m_nSiteiMode == kOfStrata) {
        OnRadioTiso();
    } else {
        OnRadioGyakusan();
    }
}

void CSiteiSuberiDlg::DispStrength()
{
    m_editC.SetValue(m_pCase->GetC(0));
    m_editF.SetValue(m_pCase->GetF(0));
    // The case has no tangent of its own. m_dTanF remembers what the field was given, and
    // OnKillFocusTanF compares against it to detect an edit.
    m_dTanF = RoundedTan(m_pCase->GetF(0));
    m_editTanF.SetValue(m_dTanF);
    m_editFs.SetValue(m_pCase->GetVFs(kBackCalculated));
}

void CSiteiSuberiDlg::ShowStrength(bool show)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{&m_labelC, &m_labelCIs, &m_labelCUnit, &m_labelTanFIs, &m_labelF, &m_labelFIs,
                                         &m_labelFUnit, &m_editC, &m_editTanF, &m_editF})
        widget->setVisible(show);
}

void CSiteiSuberiDlg::OnRadioGyakusan()
{
    m_pCase->m_nSiteiMode = kBackCalculated;
    ShowStrength(true);
    m_editFs.SetEnable(true);
    DispStrength();
    // Switching to this mode back-calculates nothing: the stored factor and strengths are shown as
    // they are, and only the planned ground is recalculated.
    CalcKeikaku();
}

void CSiteiSuberiDlg::OnRadioTiso()
{
    m_pCase->m_nSiteiMode = kOfStrata;
    ShowStrength(false);
    m_editFs.SetEnable(false);
    // The factor of the existing slope with the strata's strengths, and the planned ground after it.
    m_pCase->CalcSiteiSuberi();
    // Cut down rather than rounded: with three decimals, 1.1999 appears as 1.199. The case keeps
    // the full value.
    m_editFs.SetValue(ShownFactor(m_pCase->GetVFs(kOfStrata)));
    DispKeikaku();
}

void CSiteiSuberiDlg::OnKillFocusFs()
{
    const double fs = m_editFs.GetValue();
    if (!Changed(fs, m_pCase->GetVFs(kBackCalculated)))
        return;
    // Stored before the branches below, since the back-calculation takes no factor as an argument
    // and later edits of C or φ look for it in the case.
    m_pCase->SetVFs(fs, kBackCalculated);
    const bool given = HasValue(m_editC.GetValue()) || HasValue(m_editTanF.GetValue());
    // At least one strength must be present both in the fields and in the case; otherwise there is
    // nothing to solve from, and only the planned ground is recalculated.
    if (given && HasValue(fs) && (HasValue(m_pCase->GetC(0)) || HasValue(m_pCase->GetF(0)))) {
        GyakusanProc(0);
        return;
    }
    // An emptied factor ends the back-calculation; what the fields show stays as the strength.
    if (HasValue(fs))
        m_pCase->CalcKeikaku();
    else
        m_pCase->CalcGyakusan(kNothing);
    DispKeikaku();
}

void CSiteiSuberiDlg::OnKillFocusC()
{
    // Kept even before there is enough to compute with, so that a later Fs finds it.
    const double c = m_editC.GetValue();
    if (Changed(c, m_pCase->GetC(0))) {
        m_pCase->SetC(c, 0);
        // With a factor already present, a new C makes φ the unknown. Without one, or with C
        // emptied, no strength is derived.
        if (HasValue(c) && HasValue(m_pCase->GetVFs(kBackCalculated)))
            GyakusanProc(1);
        else
            CalcKeikaku();
    }
    SendCaseChanged();
}

void CSiteiSuberiDlg::OnKillFocusTanF()
{
    const double tangent = m_editTanF.GetValue();
    if (Changed(tangent, m_dTanF)) {
        m_dTanF = tangent;
        // The angle is stored rounded and its field follows, so both φ fields describe the same
        // strength before the calculation runs.
        m_pCase->SetF(RoundedAngle(tangent), 0);
        m_editF.SetValue(m_pCase->GetF(0));
        if (HasValue(tangent) && HasValue(m_pCase->GetVFs(kBackCalculated)))
            GyakusanProc(2);
        else
            CalcKeikaku();
    }
    SendCaseChanged();
}

void CSiteiSuberiDlg::OnKillFocusF()
{
    const double degrees = m_editF.GetValue();
    if (Changed(degrees, m_pCase->GetF(0))) {
        m_pCase->SetF(degrees, 0);
        // The counterpart of OnKillFocusTanF: the tangent follows the angle, and m_dTanF follows
        // with it so that leaving the tangent field unedited is not taken for a change.
        m_dTanF = RoundedTan(degrees);
        m_editTanF.SetValue(m_dTanF);
        if (HasValue(degrees) && HasValue(m_pCase->GetVFs(kBackCalculated)))
            GyakusanProc(2);
        else
            CalcKeikaku();
    }
    SendCaseChanged();
}

void CSiteiSuberiDlg::GyakusanProc(int from)
{
    // The strength just edited is the known one: after C the unknown is φ, after φ or tanφ it is
    // C. A new Fs names no unknown, so the strength whose field is empty is chosen; for example, C
    // filled and φ empty gives φ.
    int target = from == 1 ? kFriction : kCohesion;
    if (from == 0) {
        const bool hasC = HasValue(m_editC.GetValue());
        const bool hasF = HasValue(m_editF.GetValue());
        if (hasC != hasF) {
            target = hasC ? kFriction : kCohesion;
        } else {
            // With both strengths filled either could give way, so the user decides. Dismissing
            // the question returns before the strengths are recalculated.
            CGyakuSelectDlg ask;
            if (ask.DoModal() != IDOK)
                return;
            target = ask.GetSelect();
        }
    }
    m_pCase->CalcGyakusan(target);
    // Rereads all the strength fields from the case, including the tangent, which is derived again
    // from the angle.
    DispStrength();
    DispKeikaku();
}

void CSiteiSuberiDlg::CalcKeikaku()
{
    m_pCase->CalcKeikaku();
    DispKeikaku();
}

void CSiteiSuberiDlg::DispKeikaku()
{
    // Either the deposit or the collapsed soil, as the candidates were calculated.
    m_gridKeikaku.SetColHidden(1 + kDeposited, m_pCase->m_bImpactCalc);
    // Hidden by the opposite condition to the line above, so exactly one of the two columns is
    // visible.
    m_gridKeikaku.SetColHidden(1 + kCollapsed, !m_pCase->m_bImpactCalc);
    const CRepMeshPoint& result = m_pCase->m_SiteiRes[m_pCase->m_nSiteiMode];
    for (int k = 0; k < kSituations; ++k) {
        m_gridKeikaku.At(1 + k, 1) = SlopeFactorCell(result.m_dFs[k]);
        m_gridKeikaku.At(1 + k, 2) = SlopeVerdictCell(*m_pCase, k);
    }
}

void CSiteiSuberiDlg::OnPrint(bool toWord)
{
    // The report reads the ground and the groundwater of the situations, which are built together.
    m_pCase->CreateGaitekiSuii();
    RequestPrint(m_pCase, PRNMODE_SITEISUBERI, toWord);
}
