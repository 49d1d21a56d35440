// The keys of the constants, the settings of the slices, the registered soils and the strata.
#include "core/file/Describe.h"

#include <QRegularExpression>

// Binds the constants, slice settings, soils and strata to their keys in a design file. Each
// Describe returns a Codec whose read half fills the object passed in and whose write half makes
// its JSON text, so one list of keys serves both opening and saving. The codecs refer to the
// fields themselves, not to copies, so the object must outlive them. StressTable and Colour add
// what a table and a colour need beyond the common codecs.
Codec Describe(COuryoku& allowable)
{
    return Record({
        {"sigma_ck", Number(allowable.m_dSigmaCk, COuryoku::kStress)},
        {"sigma_ca", Number(allowable.m_dSigmaCa, COuryoku::kStress)},
        {"sigma_cat", Number(allowable.m_dSigmaCat, COuryoku::kStress)},
        {"tau_ca", Number(allowable.m_dTauCa, COuryoku::kStress)},
    });
}

namespace {
// A table that is given replaces the initial one as a whole.
Codec StressTable(std::array<COuryoku, 10>& table)
{
    const Codec rows = Rows(table, [](COuryoku& row) { return Describe(row); });
    // The table is cleared before its rows are read, so a row the file lacks does not keep its
    // initial stresses: 3 rows in the file leave the other 7 of the 10 at a default COuryoku. A
    // table without text is written as an empty array, since empty text would leave the key out
    // and opening would bring the initial table back.
    return {[&table, rows](const Input& input) {
                table = {};
                rows.read(input);
            },
            [rows] { return rows.write().isEmpty() ? JsonArray({}) : rows.write(); }};
}

Codec Colour(QColor& colour)
{
    return {[&colour](const Input& input) {
                static const QRegularExpression pattern("\\A#[0-9a-fA-F]{6}\\z");
                // A value that is not a string becomes an empty text here and fails too. Forms
                // that QColor itself would take, such as "red" or "#fff", are refused; "#12ab3f"
                // passes.
                if (!pattern.match(input.value.toString()).hasMatch())
                    input.Refuse("色は \"#rrggbb\" の形で指定してください。");
                colour = QColor(input.value.toString());
            },
            [&colour] { return JsonString(colour.name()); }};
}
} // namespace

Codec Describe(CProperty& c)
{
    // Both values depend on the one m_nDeltaMode. Numbers typed while it is off go under
    // delta_unused, so that saving does not lose them.
    const Codec delta = Preset(c.m_dDelta, c.kDelta);
    const Codec deltaQuake = Preset(c.m_dDeltaE, c.kDelta);
    return Record({
        {"gamma_concrete", Preset(c.m_dGanmaC, c.kGanma)},
        {"gamma_crib", Each(c.m_dGanmaIgeta, [](double& gamma) { return Preset(gamma, CProperty::kGanma); })},
        {"gamma_water", Preset(c.m_dGanmaW, c.kGanma)},
        {"buoyancy", Preset(c.m_dGanmaDeduct, c.kGanma)},
        {"h5", Preset(c.m_dH5, c.kLength)},
        {"kh", Preset(c.m_dKh, c.kKh)},
        {"g", Preset(c.m_dG, c.kG)},
        {"fs_normal", Preset(c.m_dFsJouji, c.kFs)},
        {"fs_quake", Preset(c.m_dFsJisin, c.kFs)},
        {"fs_impact", Preset(c.m_dFsSyougeki, c.kFs)},
        {"fs_collapse", Preset(c.m_dFsHoukai, c.kFs)},
        {"stress_factor_quake", Preset(c.m_dWarimasiJisin, c.kWarimasi)},
        {"stress_factor_impact", Preset(c.m_dWarimasiSyougeki, c.kWarimasi)},
        {"stress_factor_collapse", Preset(c.m_dWarimasiHoukai, c.kWarimasi)},
        {"delta", When(c.m_nDeltaMode, delta)},
        {"delta_quake", When(c.m_nDeltaMode, deltaQuake)},
        {"delta_unused", Unless(c.m_nDeltaMode, Tuple({Number(c.m_dDelta, c.kDelta), Number(c.m_dDeltaE, c.kDelta)}))},
        {"excavation", Record({
                           {"b1", Preset(c.m_dB1, c.kLength)},
                           {"b2", Preset(c.m_dB2, c.kLength)},
                           {"h1", Preset(c.m_dH1, c.kLength)},
                           {"h2", Preset(c.m_dH2, c.kLength)},
                           {"h3", Preset(c.m_dH3, c.kLength)},
                       })},
        {"allowable", StressTable(c.m_Ouryoku)},
    });
}

Codec Describe(Slicing& slicing)
{
    // Its dialogs mark an emptied width with a value below 0.
    const Codec width = Via([&] { return slicing.maxWidth < 0 ? NO_VALUE : slicing.maxWidth; },
                            [](double& value) { return Preset(value, Slicing::kMaxWidth); },
                            [&](double value) { slicing.maxWidth = ValueOr(value, -1); });
    // A width of -1 thus goes out as NO_VALUE and a blank comes back as -1, while 0 stays 0.
    return Record({
        {"max_width", width},
        {"width_mode", Code(slicing.widthMode, 3)},
        {"clamp_normal", Flag(slicing.clampNormal, true)},
        {"gamma_water", Number(slicing.gammaWater, Slicing::kGammaWater)},
        {"greatest_depth", Flag(slicing.greatestDepth, true)},
        {"restraint_in_denominator", Flag(slicing.restraintInDenominator)},
    });
}

Codec Describe(CGeology& soil)
{
    return Record({
        {"name", Text(soil.m_strName)},
        {"gamma", Number(soil.m_dGamma, soil.kGamma)},
        {"c", Number(soil.m_dC, soil.kC)},
        {"phi", Number(soil.m_dPhi, soil.kPhi)},
        {"remarks", Text(soil.m_strBikou)},
    });
}

Codec Describe(CTisoProp& s)
{
    // The name is read within the limits of kName, but written straight from the field, whatever
    // Text would have written.
    return Record({
        {"name", {Text(s.m_strName, s.kName).read, [&s] { return JsonString(s.m_strName); }}},
        {"soil", Text(s.m_strDositu, s.kDositu)},
        {"colour", Colour(s.m_Color)},
        {"gamma", Number(s.m_dGanma, s.kGanma)},
        {"c", Number(s.m_dC, s.kC)},
        {"phi", Number(s.m_dFai, s.kFai)},
        {"mu", Number(s.m_dMu, s.kMu)},
        {"cb", Number(s.m_dCB, s.kCB)},
        {"qa", Number(s.m_dQa, s.kQa)},
        {"cost_class", Code(s.m_nCostClass, s.kCostClassCount)},
        {"no_pass", Flag(s.m_bFutuuka)},
    });
}
