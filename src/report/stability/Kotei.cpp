// The stability report of the wall on fill: chapters 1, 2, 3 and 6 of the stability report, for the one wall that the
// design holds beside its cases. Its conditions, its surcharge and its earth pressure have pages of their own, since
// the wall on fill has one fill soil, one surcharge without a name, no groundwater and no cohesion.
#include "core/model/Case.h"
#include "core/model/Design.h"
#include "report/stability/Fields.h"

namespace {

void PutConditions(const Sheet& sheet, const CKotei& kotei, const CAntei& result, const CProperty& constants)
{
    sheet[40] = NIn(kotei.m_dPerWeight, 4, 60);
    sheet[41] = NIn(kotei.m_dResist, 4, 60);
    sheet[42] = "0.0";
    sheet[50] = N45(result.m_dDelta, 6, 62);
    sheet[52] = "－";
    sheet[54] = N45(result.m_dAlpha, 7, 62);
    sheet[55] = NIn(result.m_dMu, 4, 63);
    sheet[56] = NIn(result.m_dCb, 4, 60);
    sheet[57] = kDash;
    sheet[59] = "考慮しない";
    sheet[60] = kDash;
    sheet[62] = OmegaRangeText(false, kotei.m_dWedgeStart, kotei.m_dWedgeEnd, kotei.m_dAngle);
    sheet[64] = "擁壁底面";
    sheet[70] = NIn(kotei.m_dH0, 7, 62);
    sheet[71] = NIn(kotei.m_dBB, 7, 62);
    sheet[72] = NIn(kotei.m_dKoubai, 4, 63);
    sheet[65] = "－";
    sheet[80] = NIn(constants.m_dFsJouji, 5, 60);
    sheet[84] = N45(result.m_dEa, 6, 62);
    sheet[88] = NFl(result.m_dQa, 4);
}

// The block of a wall number among those that a wall on fill can be, every one but a facing; none for the others.
// Leaning walls C and D have blocks of their own too, so that their dimensions and wedge can be checked.
std::optional<int> ConditionBlock(int wall)
{
    return (wall >= 0 && wall <= 4) || wall == 9 || wall == 10 ? std::optional(wall) : std::nullopt;
}

std::optional<int> PositionBlock(int wall)
{
    if (wall >= 0 && wall <= 4)
        return wall;
    return wall == 9 || wall == 10 ? std::optional(9) : std::nullopt;
}

} // namespace

void CStageManage::SetInsatuAntei_Kotei()
{
    ResetFields(kAnteiFieldCount);
    const CDesign& design = m_pCase->GetDesign();
    const CKotei& kotei = design.m_Kotei;
    // A wall on fill that has not been calculated has nothing to report.
    if (!kotei.IsCalculated())
        return;
    const CProperty& constants = design.m_Property;
    const AnteiCase subject = AnteiCase::OnFill(kotei, constants);
    const CAntei& result = subject.antei;
    const CForm& form = subject.form;
    const int wall = form.GetYohekiNum();

    // Chapter 1: the conditions, and the surcharge
    Sheet conditions(*this, "Antei_1_Condition_Kotei.qfm");
    // It has no front page; its running header names it and its wall. It belongs to no case, so no case's name or
    // site stands in it.
    conditions[1] = "盛土部擁壁";
    conditions.Put(705, {form.GetYohekiName(), form.GetYohekiName(), "", ""});
    conditions[709] = form.GetYohekiName();
    PutSubject(conditions, subject);
    PutConditions(conditions, kotei, result, constants);
    conditions.Emit(15);
    if (const auto block = ConditionBlock(wall)) {
        PutDimensions(conditions, form);
        PutUnitWeights(conditions, form, constants);
        conditions.Emit(*block);
    }
    if (form.GetActiveYohekiKind() != YOHEKI_FACING && HasValue(kotei.m_dBunp)) {
        const Sheet surcharge(*this, "Antei_1_TopKaju_Kotei.qfm");
        surcharge[205] = NIn(kotei.m_dBunp, 5, 60);
        surcharge[210] = NIn(kotei.m_dActStart, 8, 62);
        surcharge[215] = NIn(kotei.m_dActEnd, 8, 62);
        surcharge.Emit(0);
        surcharge.BreakPage();
    }

    // Chapter 2
    SetInsatuAntei_2_Jiju(subject);
    SetInsatuAntei_2_Moment(subject);

    // Chapter 3: where the earth pressure acts, the trial wedges, the governing wedge and its pressure
    const bool pushes = result.m_Doatu.bData != 0;
    const Sheet position(*this, "Antei_3_DoatuPos_Kotei.qfm");
    if (pushes) {
        position[300] = "盛土部土圧";
        position[182] = N45(result.m_Doatu.dY, 6, 62);
        position[183] = "0.000";
        position.Emit(11, kKeepWithNext);
        position[181] = N45(result.m_Doatu.dX, 6, 62);
        if (const auto block = PositionBlock(wall))
            position.Emit(*block, kKeepWithNext);
        position.Emit(12, kKeepWithNext);
        position[61] = AngleText(kotei.m_dWedgeStart);
        position[62] = AngleText(kotei.m_dWedgeEnd);
        position.Emit(15);
    }
    SetInsatuAntei_3_DoatuGraph(subject);

    const Sheet weight(*this, "Antei_3_DoatuWeight_Kotei.qfm");
    if (pushes) {
        weight[61] = AngleText(result.m_dOmega);
        weight.Emit(0);
        if (result.m_BubunArray.size() == 1) {
            const DOATU_BUBUN& block = result.m_BubunArray[0];
            weight[311] = N45(block.dA1, 8, 62);
            weight[40] = NIn(kotei.m_dPerWeight, 6, 62);
            weight[301] = N45(block.Weight(), 7, 62);
            weight[731] = N45(block.dW, 7, 62);
            if (block.dQSum == 0.0) {
                weight.Emit(2);
            } else {
                weight[340] = N45(block.dQSum, 8, 62);
                const bool loaded = HasValue(kotei.m_dBunp);
                weight[205] = loaded ? NIn(kotei.m_dBunp, 5, 60) : "";
                weight[321] = loaded ? N45(block.dQ[0], 6, 62) : "";
                // The loaded length, q·l / q.
                weight[715] = loaded && kotei.m_dBunp > 0.0 ? N3(block.dQ[0] / kotei.m_dBunp) : "";
                weight.Emit(4);
            }
        }
    }

    const Sheet pressure(*this, "Antei_3_DoatuPow_Kotei.qfm");
    if (!pushes) {
        pressure.BreakPage();
    } else if (!result.m_BubunArray.empty()) {
        pressure[309] = N45(result.m_dDoatuP, 8, 62);
        pressure[61] = AngleText(result.m_dOmega);
        pressure[41] = NIn(kotei.m_dResist, 4, 60);
        PutAlphaWithSign(pressure, result.m_dAlpha);
        pressure[50] = N45(result.m_dDelta, 6, 62);
        pressure[301] = result.m_BubunArray.size() == 1 ? N45(result.m_BubunArray[0].Weight(), 8, 62) : "";
        pressure.Emit(0);
        pressure.BreakPage();
    }

    // Chapter 6
    SetInsatuAntei_6_Calculation(subject);
}
