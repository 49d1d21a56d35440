/*
 * Builds the snapshots that a case keeps beside its results and later compares with fresh ones, so
 * a value that is changed and put back leaves the results current. Helpers first blank or round
 * what must not count as a change. The constructors nest: SectionInputs lies in both WallInputs
 * and SlopeInputs, and SlopeInputs in both SlipInputs and SearchInputs. An input that is left out
 * here can change without its results being dropped.
 */
#include "core/model/Inputs.h"

#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"

namespace {
CProperty UsedConstants(CProperty constants)
{
    // These five are only defaults that CDigShave copies once; its own values are compared
    // instead.
    constants.m_dB1 = constants.m_dB2 = constants.m_dH1 = constants.m_dH2 = constants.m_dH3 = NO_VALUE;
    constants.m_Ouryoku = {};
    if (constants.m_nDeltaMode == 0)
        constants.m_dDelta = constants.m_dDeltaE = NO_VALUE;
    return constants;
}

// Solving the form for another dimension moves the last bits of its numbers, and nothing else.
CForm UsedForm(const CForm& form)
{
    // Dimensions that the form does not use keep their initial value on both sides, so leftovers
    // in them do not count.
    CForm used(form.GetYohekiNum());
    for (const CForm::Dimension& dimension : CForm::Dimensions()) {
        if (form.Uses(dimension.value))
            used.*dimension.value = f8_45(form.*dimension.value, 1.0e-7);
    }
    return used;
}

CDigShave UsedExcavation(CDigShave excavation)
{
    // Equality includes the case pointer and m_bDefaultsSet, so both are set alike; the slope
    // protection is compared in CostInputs.
    excavation.SetCase(nullptr);
    excavation.m_bDefaultsSet = true;
    excavation.m_nProtection = {};
    if (!excavation.m_bFixB2)
        excavation.m_dB2 = NO_VALUE;
    return excavation;
}

Slicing UsedSlicing(Slicing slicing)
{
    slicing.greatestDepth = slicing.restraintInDenominator = false;
    return slicing;
}

template <typename Loads>
Loads Named(Loads loads)
{
    // Loads keep their rows: moving one to another row counts as a change, leftovers in an unnamed
    // row do not.
    for (auto& load : loads) {
        if (!load.IsNamed())
            load = {};
    }
    return loads;
}

CKajuCond UsedLoads(const CKajuCond& loads)
{
    return {Named(loads.m_TopKaju), Named(loads.m_OtherKaju)};
}

// Its dialog puts both ends of the slope on the ground line again and shows them to the millimetre.
CImpact UsedImpact(CImpact impact)
{
    for (CDPoint* end : {&impact.m_ptTop, &impact.m_ptBottom})
        *end = CDPoint(f8_45(end->x, 0.001), f8_45(end->y, 0.001));
    // While the impact is not studied, edits to its other fields leave the snapshot equal.
    return impact.m_bImpact ? impact : CImpact();
}
} // namespace

SectionInputs::SectionInputs(const CCase& source)
    : ground(source.GetShapePoints(SHAPE_GROUND)), water(source.GetShapePoints(SHAPE_WATER)),
      stratumLines(source.GetTisoLines()), bottom(source.GetAreaBottom())
{
    for (int i = 0; i < source.GetTisoPropCount(); ++i) {
        CTisoProp& stratum = strata.emplace_back(*source.GetTisoProp(i));
        stratum.m_strName = stratum.m_strDositu = QString();
        stratum.m_Color = QColor();
        // CostInputs takes up m_nCostClass and SearchInputs m_bFutuuka, so a change of either
        // leaves the section equal.
        stratum.m_nCostClass = 0;
        stratum.m_bFutuuka = false;
    }
}

WallInputs::WallInputs(const CCase& source)
    : section(source), constants(UsedConstants(source.GetProperty())), deposit(source.m_bTaiseki),
      quake(source.m_bJisin), form(UsedForm(*source.m_FormCond.GetActiveForm())),
      excavation(UsedExcavation(source.m_DigShave)),
      earthPressure(source.m_CalcCond), loads{UsedLoads(source.m_KajuCond[0]), UsedLoads(source.m_KajuCond[1])},
      impact(UsedImpact(source.m_Impact)), stress(source.m_DanmenCond)
{
}

CostInputs::CostInputs(const CCase& source)
    : prices(source.GetDesign().m_Price.m_Kousyu), subtotalMode(source.GetDesign().m_Price.m_nSubtotalMode),
      protection(source.m_DigShave.m_nProtection)
{
    for (int i = 0; i < source.GetTisoPropCount(); ++i)
        costClasses.push_back(source.GetTisoProp(i)->m_nCostClass);
}

SlopeInputs::SlopeInputs(const CCase& source)
    : section(source), slicing(UsedSlicing(source.GetDesign().m_Slicing)),
      kh(source.GetKh()), surcharges{Named(source.m_KajuCond[0].m_TopKaju), Named(source.m_KajuCond[1].m_TopKaju)},
      formula(source.GetKeisanSiki()), studied(source.m_bKentou),
      examined(source.GetExam() ? source.GetExam()->m_nTrialNo : -1)
{
}

SlipInputs::SlipInputs(const CCase& source) : slope(source), surface(source.GetShapePoints(SHAPE_SLIP))
{
    // With the flags in a list of their own, a changed flag alone makes the snapshots differ.
    for (const CDPoint& point : surface)
        arcMarks.push_back(point.flag);
    if (source.m_nSiteiMode == 0)
        backCalculation = {source.GetVFs(0), source.GetC(0), source.GetF(0)};
    if (source.m_nSiteiMode == 0)
        strength = {source.GetC(0), source.GetF(0)};
}

SearchInputs::SearchInputs(const CCase& source) : slope(source), settings(source.m_Stg1Engine.Inputs())
{
    for (int i = 0; i < source.GetTisoPropCount(); ++i)
        noPassStrata.push_back(source.GetTisoProp(i)->m_bFutuuka);
}
