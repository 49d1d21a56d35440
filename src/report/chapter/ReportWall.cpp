// The design report's conditions of the wall: its form, the excavation, the earth pressure, the collapse of the slope,
// the design conditions of the stability calculation and the loads.
#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "report/chapter/ReportSections.h"
#include "report/figures/Figures.h"

namespace {

constexpr QStringView kDash = u"－";
constexpr QStringView kDashWide = u"－　 ";  // a dash as wide as a length
constexpr QStringView kDashNarrow = u"－　"; // and as a gradient

// The entered wall, which the trial moved and varied; the examined candidate's own stands in section 3.
const NamedFigure kEnteredWall("擁壁形状図", [](const Figure& figure) {
    DrawWall(figure.dc, figure.rect, *figure.source.m_FormCond.GetActiveForm(), {.dimensions = WallFigure::kSymbols});
});

QString Considered(bool on)
{
    return on ? "考慮する" : "考慮しない";
}

// How cohesion enters the earth pressure: 0 not at all, 1 along the slip line, 2 also by the depth of the crack.
QString Cohesion(int setting)
{
    return setting == 0 || setting == 1 || setting == 2 ? Considered(setting != 0) : QString("");
}

QString WedgeAngle(double value, bool fixed)
{
    return fixed || !HasValue(value) ? kDash.toString() : AngleText(value);
}

// Where a load on the wall acts. A vertical component below 0 takes a load of the crest to the base, as the
// calculation does.
QString PlaceOfAction(const OTHER_KAJU& load)
{
    if (!HasValue(load.GetDivisor()))
        return "";
    if (load.m_nMode == 0)
        return QString::asprintf(ValueOr(load.m_dPoV, 0.0) < 0.0 ? "底版幅の1/%.0lf" : "天端幅の1/%.0lf",
                                 load.m_dWidthDiv);
    return load.m_nMode == 1 ? QString::asprintf("壁高の1/%.0lf", load.m_dHeightDiv) : QString("");
}

// Every row of the table, so that no load of the other table is left behind; a row without a name is empty.
void PutLoads(const Sheet& sheet, const CKajuCond& loads)
{
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        const TOP_KAJU& top = loads.m_TopKaju[i];
        const bool surcharge = top.IsNamed();
        sheet[120 + i] = top.m_strName;
        sheet[125 + i] = surcharge ? NIn(top.m_dQ, 4, 60) : "";
        sheet[130 + i] = surcharge ? NIn(top.m_dXStart, 7, 62) : "";
        sheet[135 + i] = surcharge ? NIn(top.m_dXEnd, 7, 62) : "";
        const OTHER_KAJU& wall = loads.m_OtherKaju[i];
        const bool onWall = wall.IsNamed();
        sheet[150 + i] = wall.m_strName;
        sheet[155 + i] = onWall ? PlaceOfAction(wall) : "";
        sheet[165 + i] = onWall ? NIn(wall.m_dPoH, 7, 62) : "";
        sheet[170 + i] = onWall ? NIn(wall.m_dPoV, 7, 62) : "";
    }
}

} // namespace

void PrintWallForm(CStageManage& job, const ReportSource& report)
{
    const Sheet sheet(job, "Report_3_Form.qfm");
    sheet.Emit(11, kKeepWithNext);
    const CForm& form = report.form;
    sheet.Put(40, {NDim(form.m_dH1, 62), NDim(form.m_dH2, 62), NDim(form.m_dH3, 62), NDim(form.m_dH4, 62),
                   NDim(form.m_dB1, 62), NDim(form.m_dB2, 62), NDim(form.m_dB3, 62), NDim(form.m_dB4, 62),
                   NDim(form.m_dB5, 62), NDim(form.m_dW1, 62), NDim(form.m_dN1, 63), NDim(form.m_dN2, 63)});
    sheet.Emit(form.GetYohekiNum());
}

void PrintExcavation(CStageManage& job, const ReportSource& report)
{
    const CDigShave& dig = report.source.m_DigShave;
    const bool rework = dig.m_bRework;
    const bool twoStrata = report.source.GetTisoPropCount() > 1;
    const Sheet sheet(job, "Report_3_Dig.qfm");
    sheet.Emit(rework ? 0 : 1);
    const auto ifRework = [&](double value, int width, int unit, QStringView dash) {
        return rework ? NIn(value, width, unit) : dash.toString();
    };
    sheet[60] = NIn(dig.m_dB1, 6, 62);
    sheet[61] = dig.m_bFixB2 ? NIn(dig.m_dB2, 6, 62) : kDashWide.toString();
    sheet[71] = dig.m_bFixB2 ? "" : "計算による";
    sheet[62] = ifRework(dig.m_dB3, 6, 62, kDashWide);
    sheet[64] = ifRework(dig.m_dN2, 4, 63, kDashNarrow);
    sheet[65] = twoStrata ? ifRework(dig.m_dN3, 4, 63, kDashNarrow) : kDashNarrow.toString();
    sheet[69] = ifRework(dig.m_dH4, 6, 62, kDashWide);
    sheet[63] = NIn(dig.m_dN1, 4, 63);
    sheet[66] = NIn(dig.m_dH1, 6, 62);
    // What the examined wall stands out of the pocket's fill, as the stability report prints it: the trial may have
    // raised the wall above the entered height, and with the fill up to the embedment that difference shows.
    sheet[67] = N45(report.exam.GetOutHeight(), 6, 62);
    sheet[70] = NIn(report.constants.m_dH5, 6, 62);
    sheet[68] = ifRework(dig.m_dH3, 6, 62, kDashWide);
    sheet.Emit(rework ? 3 : 2);
}

void PrintEarthPressure(CStageManage& job, const ReportSource& report)
{
    const CCalcCond& earth = report.exam.CalcCond();
    const Sheet sheet(job, "Report_3_Doatu.qfm");
    sheet[80] = earth.m_strSoil;
    sheet.Put(81, {NIn(earth.m_dGamma, 4, 60), NIn(earth.m_dC, 4, 60), NIn(earth.m_dPhi, 4, 60)});
    sheet[84] = AngleText(earth.m_dOmegaFrom);
    sheet[85] = WedgeAngle(earth.m_dOmegaTo, earth.m_bFixAngle);
    sheet[86] = WedgeAngle(earth.m_dOmegaStep, earth.m_bFixAngle);
    sheet.Emit(0, kKeepWithNext);
    sheet.Emit(earth.m_nDoatuKind != CCalcCond::kCut ? 1 : 2, kKeepWithNext);
    if (earth.m_bStartAway)
        sheet[87] = NIn(earth.m_dHs, 4, 60);
    sheet.Emit(earth.m_bStartAway ? 4 : 3, kKeepWithNext);
    sheet.BreakPage();
}

void PrintCollapse(CStageManage& job, const ReportSource& report)
{
    const CImpact& impact = report.source.m_ImpactCalc;
    const Sheet sheet(job, "Report_3_Houkai.qfm");
    sheet.Put(90, {NIn(impact.m_dRhoM, 3, 60), NIn(report.constants.m_dG, 5, 63), NIn(impact.m_dSigma, 3, 60),
                   NIn(impact.m_dConc, 4, 63), NIn(impact.m_dFb, 5, 62), NIn(impact.m_dHsm, 3, 60),
                   NIn(impact.m_dAlpha, 3, 60)});
    sheet[75] = NIn(impact.m_dGamma, 4, 60);
    sheet[76] = NIn(impact.m_dPhi, 4, 60);
    sheet.Emit(0);
    if (impact.m_nVWMethod == 0) {
        sheet[116] = impact.m_nUnder5m == 0 ? "検討を行わない。" : "5≦H＜10の値を採用する。";
        sheet.Emit(2);
        sheet.Emit(3);
    } else {
        sheet[112] = NIn(impact.m_dV, 5, 60);
        sheet[113] = NIn(impact.m_dW, 4, 60);
        sheet.Emit(1);
    }
    sheet.BreakPage();
}

void PrintDesignConditions(CStageManage& job, const ReportSource& report)
{
    const CCalcRet& exam = report.exam;
    const CCalcCond& earth = exam.CalcCond();
    const bool standardFriction = report.constants.m_nDeltaMode == 0;
    const Sheet sheet(job, "Report_3_Doatu.qfm");
    sheet[100] = exam.m_bTaiseki ? EnteredNum(earth.m_dBeta[0], 0) : kDash.toString();
    sheet[101] = exam.m_bTaiseki && exam.m_bJisin ? EnteredNum(earth.m_dBeta[1], 0) : kDash.toString();
    sheet[102] = Cohesion(earth.m_nNenchaku[0]);
    sheet[104] = Considered(earth.m_nNenchaku[0] == 2);
    sheet[106] = Considered(earth.m_bTikasui);
    sheet[107] = standardFriction ? "2φ / 3" : NIn(report.constants.m_dDelta, 6, 62);
    sheet[103] = exam.m_bJisin ? Cohesion(earth.m_nNenchaku[1]) : kDash.toString();
    sheet[105] = exam.m_bJisin ? Considered(earth.m_nNenchaku[1] == 2) : kDash.toString();
    sheet[108] = !exam.m_bJisin     ? kDash.toString()
                 : standardFriction ? QString("φ / 2")
                                    : NIn(report.constants.m_dDeltaE, 6, 62);
    sheet.Emit(6);
    sheet.BreakPage();
}

void PrintLoads(CStageManage& job, const ReportSource& report)
{
    const CCalcRet& exam = report.exam;
    const Sheet sheet(job, "Report_3_Doatu.qfm");
    const bool normal = HasNamedLoad(exam.KajuCond()[0]);
    const bool quake = exam.m_bJisin && HasNamedLoad(exam.KajuCond()[1]);
    // The heading of the loads comes before whichever table comes first.
    if (normal || quake)
        sheet.Emit(8);
    if (normal) {
        sheet[115] = "（常時）";
        PutLoads(sheet, exam.KajuCond()[0]);
        sheet.Emit(9);
        sheet.Emit(10);
    }
    if (quake) {
        sheet[115] = "（地震時）";
        PutLoads(sheet, exam.KajuCond()[1]);
        sheet.Emit(9);
        sheet.Emit(10);
        sheet.BreakPage();
    }
}
