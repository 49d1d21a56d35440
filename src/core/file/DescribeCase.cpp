// The keys of one case.
#include "core/file/Describe.h"
#include "core/file/Results.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
Codec DescribeArea(ViewInf& area)
{
    return Then(Record({
                    {"left", Number(area.m_dLeft, CCase::kArea)},
                    {"right", Number(area.m_dRight, CCase::kArea)},
                    {"bottom", Number(area.m_dBottom, CCase::kArea)},
                    {"top", Number(area.m_dTop, CCase::kAreaTop)},
                }),
                [&area](const Input& input) {
                    // Compared when both ends are entered; equal ends are accepted. The refusal is
                    // put on the second of the pair, though either could be the wrong one.
                    if (HasValues(area.m_dLeft, area.m_dRight) && area.m_dLeft > area.m_dRight)
                        input["right"].Refuse("left 以上の値で指定してください。");
                    if (HasValues(area.m_dBottom, area.m_dTop) && area.m_dBottom > area.m_dTop)
                        input["top"].Refuse("bottom 以上の値で指定してください。");
                });
}

// Refused as the entry refuses it, so that a file holds only lines that could have been entered.
Codec SectionLine(Points& points)
{
    return Then(Line(points), [&points](const Input& input) {
        int turn = -1;
        // The check sets `turn` to the vertex at fault, so ground[3] is named instead of the whole
        // line. A negative value means that the fault belongs to no single vertex.
        if (const QString problem = SectionLineProblem(points, &turn); !problem.isEmpty())
            (turn < 0 ? input : input[turn]).Refuse(problem);
    });
}

Codec DescribeLine(CCase& source, int kind)
{
    // The points are read into a copy, and SetShapePoints is called after the section check has
    // passed, so a refused line does not reach the case.
    return Via([&source, kind] { return source.GetShapePoints(kind); }, SectionLine,
               [&source, kind](const Points& points) { source.SetShapePoints(kind, points); });
}

// One for each vertex of the ground line, from the left.
Codec DescribeLabels(CCase& source)
{
    const auto get = [&source] {
        // The number of rows is the number of ground vertices at the moment of reading, so the
        // ground line must have been read before. A ground of 4 vertices takes up to 4 labels, and
        // a fifth is refused.
        std::vector<QString> labels(source.GetShapePoints(SHAPE_GROUND).size());
        for (int i = 0; i < int(labels.size()); ++i)
            labels[i] = source.GetGround()->GetHataage(i);
        return labels;
    };
    const auto describe = [](std::vector<QString>& labels) {
        return Rows(labels, [](QString& label) { return Text(label, CSpTikei::kHataage); });
    };
    return Via(get, describe, [&source](const std::vector<QString>& labels) {
        for (int i = 0; i < int(labels.size()); ++i)
            source.GetGround()->SetHataage(i, labels[i]);
    });
}

// `first` is the place from the top of the first of them, which decides what a stratum left empty starts with.
Codec DescribeConstantsOfStrata(std::vector<CTisoProp>& strata, int first = 0)
{
    const auto describe = [](CTisoProp& stratum) { return Describe(stratum); };
    // List would start its items as default ones; here each starts as the initial stratum of its
    // place, which a null item then keeps. With `first` 2, the first item begins as Initial(2).
    // The reference from emplace_back is used up before the vector grows again.
    return {[&strata, describe, first](const Input& input) {
                strata.clear();
                for (int i = 0, count = input.Count(0, kAnyCount); i < count; ++i)
                    describe(strata.emplace_back(CTisoProp::Initial(first + i))).ReadIfThere(input[i]);
            },
            List(strata, describe).write};
}

// They are read as constants that wait for their strata, which a recognition then gives them.
Codec DescribeStrata(CCase& source)
{
    const auto recognise = [&source](const Input& input) {
        if (source.m_SpareTisoProp.empty())
            return;
        // Two lines separate three strata, so the count must be one more than the lines. This
        // needs stratum_lines to have been read already.
        if (int(source.m_SpareTisoProp.size()) != source.m_TisoLines.GetSize() + 1)
            input.Refuse(QString("地層線が %1 本なので、地層は %2 個で指定してください。")
                             .arg(source.m_TisoLines.GetSize())
                             .arg(source.m_TisoLines.GetSize() + 1));
        // A reason reported by the recognition becomes a refusal of this key, or of the key that
        // the report names.
        RunOrRefuse(input, [&] { return source.CreateTisoPolyProc(); });
    };
    // The two directions use different places: reading fills m_SpareTisoProp and has it
    // recognised, while writing copies the recognised strata. The copies are local, which is
    // enough as the text is made before they go.
    return {Then(DescribeConstantsOfStrata(source.m_SpareTisoProp), recognise).read, [&source] {
                std::vector<CTisoProp> strata;
                for (int i = 0; i < source.GetTisoPropCount(); ++i)
                    strata.push_back(*source.GetTisoProp(i));
                return DescribeConstantsOfStrata(strata).write();
            }};
}

// A line taken away leaves the strata above it recognised; the constants of those below are kept for when the line
// is back. Without any recognised strata, all that is kept is written as strata_unused instead.
Codec DescribeSpareStrata(CCase& source)
{
    return {[&source](const Input& input) {
                // Depends on strata having been read and recognised earlier in the same record.
                if (!source.IsTisoNinsiki())
                    input.Refuse("strata がないときは strata_unused で指定してください。");
                const int first = source.GetTisoPropCount();
                std::vector<CTisoProp> below;
                DescribeConstantsOfStrata(below, first).read(input);
                // An index in m_SpareTisoProp is a place from the top, so the places of the
                // recognised strata are filled first. With 2 recognised and 1 spare the vector has
                // 3 items, and the writer finds the spare one at index 2.
                source.m_SpareTisoProp.resize(first, CTisoProp::Initial(0));
                source.m_SpareTisoProp.insert(source.m_SpareTisoProp.end(), below.begin(), below.end());
            },
            [&source] {
                const int first = source.GetTisoPropCount();
                if (!source.IsTisoNinsiki() || int(source.m_SpareTisoProp.size()) <= first)
                    return JsonText();
                std::vector<CTisoProp> below(source.m_SpareTisoProp.begin() + first, source.m_SpareTisoProp.end());
                return DescribeConstantsOfStrata(below, first).write();
            }};
}

Codec DescribeModel(CCase& source)
{
    return Then(Record({
                    {"deposit", Flag(source.m_bTaiseki)},
                    {"quake", Flag(source.m_bJisin)},
                    {"impact", Flag(source.m_Impact.m_bImpact)},
                }),
                [&source](const Input& input) {
                    // Either flag is valid alone, so the pair can be judged only when the whole
                    // object has been read.
                    if (source.m_bTaiseki && source.IsCalcImpact())
                        input.Refuse("deposit と impact を同時に指定することはできません。");
                });
}

Codec DescribePocket(CPocket& pocket, CaseRecord& record)
{
    // The mode that the other keys suggest: the lower end when it is set and there is no polygon,
    // otherwise enclosed. Writer and reader share this rule, so a change to it also changes what
    // files without a mode mean.
    const auto impliedMode = [&pocket] {
        return pocket.m_Polygon.empty() && pocket.m_ptLower.IsSet() ? CPocket::kLowerEnd : CPocket::kEnclosed;
    };
    return Then(
        Record({
            {"polygon", Then(Line(pocket.m_Polygon),
                             [&pocket](const Input& input) {
                                 if (const QString problem = OutlineProblem(pocket.m_Polygon); !problem.isEmpty())
                                     input.Refuse(problem);
                             })},
            {"lower_end", Point(pocket.m_ptLower, CShape::kCoordinate)},
            {"n", Number(pocket.m_dN, pocket.kN)},
            {"mode", WrittenIf([=, &pocket] { return pocket.m_nMode != impliedMode(); }, Code(pocket.m_nMode, 2))},
            {"V", When(record.hasPocketVolume, Preset(pocket.m_dV, pocket.kV))},
            {"K", Number(pocket.m_dK, pocket.kK)},
        }),
        [=, &pocket](const Input& input) {
            // Done after the record, as it needs both polygon and lower_end. A pocket with just a
            // lower end is written without a mode and gets kLowerEnd back here; a null mode counts
            // as missing too.
            if (input["mode"].IsMissing())
                pocket.m_nMode = impliedMode();
        });
}

Codec DescribeListFilter(CCase& source)
{
    // These flags start as on, so it is a filter turned off that appears in the file.
    return Record({
        {"placement", Flag(source.m_bDispFilter[0], true)},
        {"labour", Flag(source.m_bDispFilter[1], true)},
        {"stability", Flag(source.m_bDispFilter[2], true)},
        {"fence", Flag(source.m_bDispFilter[3], true)},
        {"capture", Flag(source.m_bDispFilter[4], true)},
        {"cost_below", Number(source.m_dDispPriceMax, CCase::kDispPriceMax)},
    });
}

Codec DescribePrintFlags(CCase& source)
{
    // The place of a name is its index in m_bPrnChk, so a change of order would attach flags of
    // existing files to other items. Too few names would still compile and leave null pointers at
    // the end.
    static constexpr std::array<const char*, CCase::kPrnChkCount> kNames = {
        "report",         "summary",         "normal",          "normal_deposit", "quake",       "quake_deposit",
        "trial_list",     "comparison",      "detail",          "areas",          "pocket",      "slope",
        "slope_existing", "slope_completed", "slope_excavated", "slope_deposit",  "slope_quake", "impact",
        "slope_collapse", "stress_list",     "stress_areas"};
    std::vector<Key> keys;
    for (int i = 0; i < CCase::kPrnChkCount; ++i)
        keys.push_back({kNames[i], Flag(source.m_bPrnChk[i])});
    return Record(keys);
}

// Of a result only its presence is read: it says what to calculate again.
Codec DescribeResults(const CCase& source, CaseRecord& record, bool withResults)
{
    // Makes the codec of one kind of result. The reader checks the shape and drops the numbers;
    // When sets `done` because the key is there. Without results the writer gives nothing, so the
    // blank [] or {} still records that the calculation had been done.
    const auto result = [&](bool& done, JsonText (*write)(const CCase&), bool isList = false) {
        const Codec numbers{[isList](const Input& input) {
                                if (isList)
                                    input.Count(0, kAnyCount);
                                else
                                    input.ExpectObject();
                            },
                            [&source, write, withResults] { return withResults ? write(source) : JsonText(); }};
        return When(done, numbers, isList ? "[]" : "{}");
    };
    // The reader of the file put in place of a list the number by which it keeps the list's lines.
    Codec candidates = result(record.trialDone, CandidateResults, true);
    candidates.read = [read = candidates.read, &record](const Input& input) {
        read(input);
        const QJsonArray items = input.value.toArray();
        // [2] gives list 2, whereas an empty array, an array of objects or a fraction such as
        // [2.5] gives −1, for no stored list.
        record.storedList = items.size() == 1 && items[0].isDouble() ? items[0].toInt(-1) : -1;
    };
    return Record({
        {"candidates", candidates},
        {"pocket", result(record.pocketDone, PocketResults)},
        {"slip", result(record.slipDone, SlipResults)},
        {"search", result(record.searchDone, SearchResults)},
    });
}
} // namespace

std::vector<Key> NoteKeys(CandidateNote& note)
{
    // Returned as keys, not as a finished Record, so that they can stand beside others in one
    // object. The note must outlive them.
    return {{"candidate", Index(note.candidate)}, {"method", Text(note.method)}, {"comment", Text(note.comment)}};
}

Codec Describe(CCase& source, CaseRecord& record, bool withResults)
{
    // Serves both trial and trial_draft. They bind the same m_Repeat, and hasTrial decides under
    // which key it is written; reading trial_draft leaves hasTrial as it is.
    const Codec trial = Describe(source.m_Repeat, source.m_FormCond);
    // The order of the keys matters: ground before labels, stratum_lines before strata, strata
    // before spare_strata, and wall before the trials, whose strengthening rows depend on the kind
    // of the active form. The name has a writer of its own because Text would leave out an empty
    // one.
    const Codec keys = Record({
        {"name", {Text(source.m_strName, CCase::kText).read, [&] { return JsonString(source.m_strName); }}},
        {"site", Text(source.m_strGenba, CCase::kText)},
        {"remarks", Text(source.m_strBikou, CCase::kText)},
        {"area", DescribeArea(source.m_Vif)},
        {"ground", DescribeLine(source, SHAPE_GROUND)},
        {"labels", DescribeLabels(source)},
        {"water", DescribeLine(source, SHAPE_WATER)},
        {"stratum_lines",
         Via([&] { return source.GetTisoLines(); }, [](auto& lines) { return List(lines, SectionLine); },
             [&](const auto& lines) { source.SetTisoLines(lines); })},
        {"strata_unused",
         WrittenIf([&] { return !source.IsTisoNinsiki(); }, DescribeConstantsOfStrata(source.m_SpareTisoProp))},
        {"strata", DescribeStrata(source)},
        {"spare_strata", DescribeSpareStrata(source)},
        {"model", DescribeModel(source)},
        {"wall", Describe(source.m_FormCond)},
        {"excavation", Describe(source.m_DigShave, source.GetProperty())},
        {"earth_pressure", Describe(source.m_CalcCond)},
        {"loads", Record({{"normal", Describe(source.m_KajuCond[0])}, {"quake", Describe(source.m_KajuCond[1])}})},
        {"impact", Describe(source.m_Impact)},
        {"stress", Describe(source.m_DanmenCond)},
        {"trial", When(record.hasTrial, trial)},
        {"trial_draft",
         Unless(record.hasTrial, WrittenIf([&] { return !SameTrial(source.m_Repeat, {}, source); }, trial))},
        {"trial_as_run", When(record.hasTrialAsRun, Describe(source.m_RepeatCalc, source.m_FormCond))},
        {"order", List(record.order, [](int& trialNo) { return Index(trialNo); })},
        {"examine", Index(record.examine)},
        {"notes", List(record.notes, [](CandidateNote& note) { return Record(NoteKeys(note)); })},
        {"show", DescribeListFilter(source)},
        {"pocket", DescribePocket(source.m_Pocket, record)},
        {"slope", DescribeSlope(source, record)},
        {"print", DescribePrintFlags(source)},
        {"results", DescribeResults(source, record, withResults)},
    });
    // Last of all, since ReplaceRange is given the case as a whole. Resetting m_bCoordModified
    // here also drops whatever the readers above may have left in it.
    return Then(keys, [&source](const Input&) {
        source.m_bCoordModified = {};
        source.m_Repeat.ReplaceRange(&source);
    });
}
