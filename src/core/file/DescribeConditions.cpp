// The keys of the conditions of a wall.
#include "core/file/Describe.h"

namespace {
template <std::size_t N>
Codec Numbers(std::array<double, N>& values, const FieldSpec& spec)
{
    return Each(values, [&](double& value) { return Number(value, spec); });
}

// Whether the form solves this dimension from its others.
bool Follows(const CForm& form, double CForm::*dimension)
{
    // Tried on a copy: the dimension is emptied, and if CountBack brings a value back, it follows
    // from the others. The form itself stays as it is.
    CForm without = form;
    without.*dimension = NO_VALUE;
    without.CountBack();
    return HasValue(without.*dimension);
}

// Solves what was left out. What was given although it follows must agree: another wall must never be calculated.
void CompleteForm(CForm& form, const Input& input)
{
    // The tolerance, in the unit of the dimensions, lets rounded values through: 1.234 given
    // against 1.237 solved differs by 0.003 and passes, while 1.240 differs by 0.006 and is
    // refused.
    constexpr double kRounding = 0.005;
    // Solving may overwrite what was read, so the values of the file are kept for the comparison.
    const CForm given = form;
    // Without a solve key, CompleteMissing is left to complete the form; with one, CountBack works
    // from the choice that was read into m_nCountBack.
    if (input["solve"].IsMissing())
        form.CompleteMissing();
    else
        form.CountBack();
    for (const auto& [name, value, spec] : CForm::Dimensions()) {
        // A dimension that was left out has no value in `given` and is not compared.
        if (HasValues(given.*value, form.*value) && std::abs(given.*value - form.*value) > kRounding)
            input[name].Refuse(QString("ほかの寸法から決まる値 %1 と一致しません。").arg(form.*value, 0, 'f', 3));
    }
}

std::vector<Key> FormKeys(CForm& form)
{
    // The number must stay the first key. Reading it replaces the whole form with a new one of
    // that number, which would wipe out anything read before it. The assignment keeps the object,
    // so the references held by the other keys remain valid.
    std::vector<Key> keys{
        {"number", Via([&] { return form.GetYohekiNum(); }, [](int& number) { return Code(number, YOHEKI_COUNT); },
                       [&](int number) { form = CForm(number); })},
        {"solve", Code(form.m_nCountBack, int(CForm::kCountBack.max) + 1)},
    };
    for (const auto& [name, value, spec] : CForm::Dimensions()) {
        // A dimension that can be solved from the others is left out. The member pointer is copied
        // into the lambda, as the writer runs long after this loop.
        const auto isEntered = [&form, value = value] { return !Follows(form, value); };
        keys.push_back({name, WrittenIf(isEntered, Number(form.*value, spec))});
    }
    return keys;
}

struct WallRecord {
    CForm active;
    std::vector<CForm> others; // in which something is entered
    std::array<int, YOHEKI_KIND_COUNT> patterns;
};

Codec Describe(WallRecord& wall)
{
    // The completion is a step after the record, because it needs the dimensions and solve
    // together.
    const auto completed = [](CForm& form, std::vector<Key> keys) {
        return Then(Record(std::move(keys)), [&form](const Input& input) { CompleteForm(form, input); });
    };
    std::vector<Codec> patterns;
    for (int kind = 0; kind < YOHEKI_KIND_COUNT; ++kind)
        patterns.push_back(Code(wall.patterns[kind], CForm::GetPatternCount(kind)));

    // The keys of the active form lie directly in the wall object, next to patterns and others.
    // Items of others have the same keys in objects of their own and are completed one by one.
    std::vector<Key> keys = FormKeys(wall.active);
    keys.push_back({"patterns", Tuple(patterns)});
    keys.push_back({"others", List(wall.others, [=](CForm& form) { return completed(form, FormKeys(form)); })});
    return completed(wall.active, keys);
}

// The trial angles of a wedge. One number fixes the angle; the rest of the range is then kept apart.
template <typename Conditions>
void AddOmegaKeys(std::vector<Key>& keys, Conditions& c)
{
    const Codec from = Preset(c.m_dOmegaFrom, c.kOmega);
    const Codec to = Preset(c.m_dOmegaTo, c.kOmega);
    const Codec step = Preset(c.m_dOmegaStep, c.kOmegaStep);
    // The fixed angle shares m_dOmegaFrom with the start of the range. A single 45 stores it there
    // and sets m_bFixAngle, while [40, 60, 1] fills the three values and leaves the flag alone.
    // Anything that is not an array goes to `fixed`, including the blank text of an emptied angle.
    const Codec fixed = When(c.m_bFixAngle, from);
    const Codec range = Tuple({from, to, step});
    keys.push_back({"omega",
                    {[=](const Input& input) { (input.value.isArray() ? range : fixed).read(input); },
                     [=, &c] { return (c.m_bFixAngle ? fixed : range).write(); }}});
    // While the angle is fixed, the end and step of the range would have no place in omega, so
    // they are kept here.
    keys.push_back({"omega_unused", WrittenIf([&c] { return c.m_bFixAngle; }, Tuple({to, step}))});
}

Codec Describe(TOP_KAJU& load)
{
    return Then(Record({
                    {"name", Text(load.m_strName)},
                    {"from", Number(load.m_dXStart, TOP_KAJU::kX)},
                    {"to", Number(load.m_dXEnd, TOP_KAJU::kX)},
                    {"q", Number(load.m_dQ, TOP_KAJU::kQ)},
                }),
                [&load](const Input&) {
                    // Ends given the wrong way round are put in order, not refused: from 5 to 2
                    // becomes from 2 to 5. With one end missing nothing is exchanged.
                    if (HasValues(load.m_dXStart, load.m_dXEnd) && load.m_dXStart > load.m_dXEnd)
                        std::swap(load.m_dXStart, load.m_dXEnd);
                });
}

Codec Describe(OTHER_KAJU& load)
{
    // The mode decides which field n means: in mode 0 it is the width divisor and n_unused the
    // height divisor, in mode 1 the reverse. Lazy puts off the choice until mode has been read, so
    // mode must stay ahead of both keys.
    const auto divisor = [&load](bool ofItsMode) {
        return Lazy([&load, ofItsMode] {
            return Number((load.m_nMode == 0) == ofItsMode ? load.m_dWidthDiv : load.m_dHeightDiv,
                          OTHER_KAJU::kDivisor);
        });
    };
    // A load equal to a new one gives an empty text, which lets Rows drop it at the end of the
    // table.
    return OmitInitial(load, Record({
                                 {"name", Text(load.m_strName)},
                                 {"mode", Code(load.m_nMode, 2)},
                                 {"n", divisor(true)},
                                 {"n_unused", divisor(false)},
                                 {"vertical", Number(load.m_dPoV, OTHER_KAJU::kForce)},
                                 {"horizontal", Number(load.m_dPoH, OTHER_KAJU::kForce)},
                             }));
}

// The two values of a strengthening row that the user enters; its other end is the wall's own dimension.
std::vector<Codec> Strengthening(CRepeat& trial, int row, const CFormCond& forms)
{
    // Which end belongs to the wall depends on the kind of the active form, so the forms must be
    // complete before this is asked. The codec binds the opposite end and then the pitch; callers
    // rely on that order.
    const int formEnd = CRepeat::FormEnd(row, forms.GetActiveForm()->GetActiveYohekiKind());
    return {Number(trial.m_dZoukyou[row][formEnd == CRepeat::kFrom ? CRepeat::kTo : CRepeat::kFrom],
                   CRepeat::kZoukyouEnd[row]),
            Number(trial.m_dZoukyou[row][CRepeat::kPitch], CRepeat::kZoukyouPitch[row])};
}

Codec DescribeStrengthening(CRepeat& trial, const CFormCond& forms)
{
    // Looked up at the time of use, because item selects the row and is read just before. Index 0
    // is the end of the row and 1 its pitch.
    const auto chosen = [&](int i) {
        return Lazy([&, i] { return Strengthening(trial, trial.m_nZoukyou, forms)[i]; });
    };
    const auto unused = [&] {
        std::vector<Codec> rows;
        // The chosen row gets a Tuple without items, which writes nothing but holds the place, so
        // the rows after it keep their positions. If the other rows are empty as well, the whole
        // key is left out.
        for (int row = CRepeat::kFrontGradient; row <= CRepeat::kDepth; ++row)
            rows.push_back(Tuple(row == trial.m_nZoukyou ? std::vector<Codec>() : Strengthening(trial, row, forms)));
        return Tuple(rows);
    };
    return Record({
        {"item", Code(trial.m_nZoukyou, 4)},
        {"to", chosen(0)},
        {"pitch", chosen(1)},
        {"unused", Lazy(unused)},
    });
}

Codec FenceHeight(double& height)
{
    return Then(Number(height, CRepeat::kHeight), [&height](const Input& input) {
        // The comparison is exact, so a height between two listed ones is refused even though it
        // is within the range.
        if (std::ranges::count(CRepeat::kFenceHeights, height) == 0)
            input.Refuse("柵高は " + JsonArrayOf(CRepeat::kFenceHeights, JsonNumber) +
                         " のいずれかで指定してください。");
    });
}
} // namespace

Codec Describe(CFormCond& forms)
{
    const auto get = [&forms] {
        WallRecord wall{*forms.GetActiveForm()};
        for (int number = 0; number < YOHEKI_COUNT; ++number) {
            // Inactive forms are listed when they differ from a new form of the same number; the
            // others come back as new ones without being in the file.
            if (number != forms.GetActiveYohekiNum() && *forms.GetForm(number) != CForm(number))
                wall.others.push_back(*forms.GetForm(number));
        }
        for (int kind = 0; kind < YOHEKI_KIND_COUNT; ++kind)
            wall.patterns[kind] = forms.GetYohekiPattern(kind);
        return wall;
    };
    const auto set = [&forms](const WallRecord& wall) {
        // An entry goes to the slot of its own number, so of two entries with the same number the
        // later one stays. The active form is set after these and the patterns.
        for (const CForm& form : wall.others)
            *forms.GetForm(form.GetYohekiNum()) = form;
        for (int kind = 0; kind < YOHEKI_KIND_COUNT; ++kind)
            forms.SetYohekiPattern(kind, wall.patterns[kind]);
        forms.SetActiveForm(wall.active);
    };
    // Everything is read into a WallRecord first, so a wall that is refused leaves `forms`
    // unchanged.
    return OmitInitial(forms, Via(
                                  get, [](WallRecord& wall) { return Describe(wall); }, set));
}

Codec Describe(CDigShave& d, const CProperty& constants)
{
    // b2 and b2_unused bind the same field: the first is written while the width is fixed, the
    // second while it is not, and reading b2 fixes it.
    const Codec keys = Record({
        {"b1", Preset(d.m_dB1, d.kLength)},
        {"b2", When(d.m_bFixB2, Preset(d.m_dB2, d.kLength))},
        {"b2_unused", Unless(d.m_bFixB2, Preset(d.m_dB2, FieldSpec()))}, // worked out by the dialog, so unbounded
        {"n1", Number(d.m_dN1, d.kGradient)},
        {"h1", Preset(d.m_dH1, d.kLength)},
        {"h2", Preset(d.m_dH2, d.kLength)},
        {"fill_to_embedment", Flag(d.m_bMatiuke)},
        {"rework", Flag(d.m_bRework)},
        {"b3", Number(d.m_dB3, d.kLength)},
        {"h3", Preset(d.m_dH3, d.kLength)},
        {"h4", Number(d.m_dH4, d.kH4)},
        {"n2", Number(d.m_dN2, d.kGradient)},
        {"n3", Number(d.m_dN3, d.kGradient)},
        {"protection", Each(d.m_nProtection, [](int& kind) { return Code(kind, CDigShave::kProtectionCount); })},
    });
    return {[&, keys](const Input& input) {
                // The defaults come first and the keys of the file replace them, so a missing key
                // means the default from the constants. Therefore the constants must already be
                // read, and an emptied value that has a default must be written as blank. Without
                // the object itself no defaults are applied.
                d.ApplyDefaults(constants);
                keys.read(input);
            },
            [&, keys] { return d.m_bDefaultsSet || HasValue(d.m_dN1) ? keys.write() : JsonText(); }};
}

Codec Describe(CCalcCond& c)
{
    // Reading hs turns m_bStartAway on, whereas hs_unused keeps the same field without touching
    // the switch.
    std::vector<Key> keys{
        {"kind", Code(c.m_nDoatuKind, 2)},
        {"method", Code(c.m_nCutMethod, 2)},
        {"hs", When(c.m_bStartAway, Preset(c.m_dHs, c.kHs))},
        {"hs_unused", Unless(c.m_bStartAway, Number(c.m_dHs, c.kHs))},
        {"groundwater", Flag(c.m_bTikasui)},
        {"soil", Text(c.m_strSoil, c.kSoil)},
        {"gamma", Number(c.m_dGamma, c.kGamma)},
        {"c", Number(c.m_dC, c.kC)},
        {"phi", Number(c.m_dPhi, c.kPhi)},
        {"cohesion", Each(c.m_nNenchaku, [](int& setting) { return Code(setting, 3); })},
        {"beta", Numbers(c.m_dBeta, c.kBeta)},
        {"delta_ground", Numbers(c.m_dDelta, c.kDelta)},
    };
    AddOmegaKeys(keys, c);
    return OmitInitial(c, Record(keys));
}

Codec Describe(CKajuCond& loads)
{
    // The tables have a fixed number of rows, so a longer array is refused and a shorter one
    // leaves the last rows as they are.
    return Record({
        {"surcharges", Rows(loads.m_TopKaju, [](TOP_KAJU& load) { return Describe(load); })},
        {"on_wall", Rows(loads.m_OtherKaju, [](OTHER_KAJU& load) { return Describe(load); })},
    });
}

Codec Describe(CImpact& c)
{
    // Picked on the ground line, these points can lie further out than they could be typed.
    const Codec bottom = Point(c.m_ptBottom, CShape::kCoordinate);
    // V and W share one switch, so either key turns it on, and while it is on both are written,
    // blank if necessary. For bottom the blank is [null, null]: reading it turns the switch on,
    // and the null items leave the coordinates unset.
    std::vector<Key> keys{
        {"top", Point(c.m_ptTop, CShape::kCoordinate)},
        {"bottom", When(c.m_bSetBottom, bottom, "[null, null]")},
        {"bottom_unused", Unless(c.m_bSetBottom, bottom)},
        {"flat_zero", Flag(c.m_bFlatZero)},
        {"beta", Number(c.m_dBeta, c.kBeta)},
        {"under_5m", Flag(c.m_nUnder5m)},
        {"V", When(c.m_nVWMethod, Preset(c.m_dV, c.kV))},
        {"W", When(c.m_nVWMethod, Preset(c.m_dW, c.kW))},
        {"VW_unused", Unless(c.m_nVWMethod, Tuple({Number(c.m_dV, c.kV), Number(c.m_dW, c.kW)}))},
        {"normal_loads", Flag(c.m_bJoujiKaju)},
        {"hsm", Preset(c.m_dHsm, c.kHsm)},
        {"rho", Preset(c.m_dRhoM, c.kRhoM)},
        {"sigma", Preset(c.m_dSigma, c.kSigma)},
        {"c", Preset(c.m_dConc, c.kConc)},
        {"fb", Preset(c.m_dFb, c.kFb)},
        {"alpha", Preset(c.m_dAlpha, c.kAlpha)},
        {"delta_ground", Number(c.m_dDeltaD, c.kDeltaD)},
        {"soil", Text(c.m_strSoil, c.kSoil)},
        {"gamma", Number(c.m_dGamma, c.kGamma)},
        {"phi", Number(c.m_dPhi, c.kPhi)},
    };
    AddOmegaKeys(keys, c);
    return OmitInitial(c, Record(keys));
}

Codec Describe(CDanmenCond& stress)
{
    const auto onStem = [](DANMEN_POS& at) {
        return OmitInitial(at, Record({{"from", Code(at.nType, 2)}, {"distance", Number(at.dPos, at.kPos)}}));
    };
    // A row of the toe is a bare number, since unlike the stem it has no choice of end to store.
    return Record({
        {"stem", Rows(stress.m_Tatekabe, onStem)},
        {"toe", Rows(stress.m_Tumasaki, [](DANMEN_POS& at) { return Number(at.dPos, at.kPos); })},
        {"allowable", Describe(stress.m_Ouryoku)},
    });
}

Codec Describe(CRepeat& t, const CFormCond& forms)
{
    // A single number sets `from` and leaves `to` and `pitch` as they are.
    const auto range = [](double& from, double& to, double& pitch) {
        return Range(
            {Number(from, CRepeat::kCoordinate), Number(to, CRepeat::kCoordinate), Number(pitch, CRepeat::kStep)});
    };
    // Used under two keys: fence, whose presence turns m_bFence on, and fence_unused, which keeps
    // the same values while it is off.
    const Codec fence = Record({
        {"jump", Number(t.m_dJumpH1, t.kJumpH1)},
        {"height", FenceHeight(t.m_dFenceH)},
        {"height_to", FenceHeight(t.m_dFenceHTo)},
        {"half", Flag(t.m_bFenceHalf)},
    });
    // For height the single number stands for m_dHTo, the first item there. The strengthening
    // looks at the active form of `forms`, which is why the wall has to be read before a trial.
    return Record({
        {"method", Code(t.m_nMethod, 3)},
        {"x", range(t.m_dXFrom, t.m_dXTo, t.m_dXPitch)},
        {"y", range(t.m_dYFrom, t.m_dYTo, t.m_dYPitch)},
        {"height", Range({Number(t.m_dHTo, t.kHeight), Number(t.m_dHPitch, t.kStep)})},
        {"fixed_point", Code(t.m_nFixPos, 2)},
        {"base_level", When(t.m_bFixKiso, Preset(t.m_dKisoEL, t.kCoordinate))},
        {"base_level_unused", Unless(t.m_bFixKiso, Number(t.m_dKisoEL, t.kCoordinate))},
        {"strengthen", DescribeStrengthening(t, forms)},
        {"fence", When(t.m_bFence, fence, "{}")},
        {"fence_unused", Unless(t.m_bFence, fence)},
    });
}
