// What a file says of calculations and candidates: gathered from a design for saving, and replayed on one that was
// read.
#include "core/file/Describe.h"
#include "core/file/Results.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"

#include <QtConcurrentMap>
#include <atomic>
#include <map>
#include <numeric>
#include <ranges>

namespace {
// The index must be one that the case has a candidate for; the loop in RecordOf and the check in
// RecordPlans see to that.
CandidateNote NoteOf(const CCase& source, int i)
{
    return {i, source.GetCalcRet(i)->m_strMethod, source.GetCalcRet(i)->m_strComment};
}

// The flags ending in Done say what had been calculated, those beginning with has what is set up.
// Replay follows the first in any case, and the second as well when everything is to be
// calculated.
CaseRecord RecordOf(const CCase& source, int caseNo)
{
    const CStg1RepEngine& engine = source.m_Stg1Engine;
    CaseRecord record;
    record.trialDone = source.GetCalcRetCount() > 0;
    record.pocketDone = HasValue(source.m_Pocket.m_dVp);
    record.slipDone = source.m_pSlipStamp != nullptr;
    record.searchDone = engine.GetTotalRepCount() >= 0;
    record.hasTrial = HasValue(source.m_Repeat.m_dXFrom);
    // Ranges that were edited after the run no longer describe the candidates. Both sets are then
    // needed: the ones as run to make the same list again, the ones as entered to put back
    // afterwards.
    record.hasTrialAsRun = record.trialDone && !SameTrial(source.m_Repeat, source.m_RepeatCalc, source);
    record.hasSearch = engine.GetArcSet(engine.GetIDRepSet())->IsEnough();
    // A volume that does not follow from the pocket line was given by itself. RunPocket leaves
    // such a volume alone and derives any other from the line.
    record.hasPocketVolume = !source.m_Pocket.IsVolumeOf(source.m_Pocket.MakeLine(&source, source.GetExam()));
    record.examine = source.GetExamIndex();

    for (int i = 0; i < source.GetCalcRetCount(); ++i) {
        record.order.push_back(source.GetCalcRet(i)->m_nTrialNo);
        // A candidate in the comparison table is left out here, because RecordPlans keeps its note
        // with the plan.
        const CandidateNote note = NoteOf(source, i);
        if ((!note.method.isEmpty() || !note.comment.isEmpty()) && source.GetDesign().m_Compare.Find(caseNo, i) < 0)
            record.notes.push_back(note);
    }
    // An empty order stands for that of the grid. Trial numbers 0, 1, 2 are cleared; 2, 0, 1 stay,
    // and say that the first candidate in the list is number 2 of the grid.
    if (std::ranges::is_sorted(record.order))
        record.order.clear();
    return record;
}

// The printed plans in their order, then the others.
void RecordPlans(const CDesign& design, DesignRecord& record)
{
    const CCompare& table = design.m_Compare;
    std::vector<int> rows(table.GetCompCount());
    std::iota(rows.begin(), rows.end(), 0);
    // False sorts before true, so printed entries come first. With row 0 not printed, row 1
    // printed as 2 and row 2 printed as 1, the rows come out as 2, 1, 0.
    std::ranges::stable_sort(rows, {},
                             [&](int row) { return std::pair(!table.m_Comp[row].bComp, table.m_Comp[row].nOrder); });
    for (const int row : rows) {
        const COMP_DATA& entry = table.m_Comp[row];
        if (!design.GetCandidate(entry))
            continue;
        // Entries without a candidate were skipped, so a place counts only the plans that are kept
        // and can differ from the position in the sorted rows.
        const int place = int(record.plans.size());
        // The choice is kept as a place among the plans, not as a table row, and only a printed
        // entry can be it.
        if (entry.bComp && row == table.Find(table.m_nSelCase, table.m_nSelCalcNo))
            record.chosen = place;
        // The row is kept only where it differs from the place. Rows 2, 1, 0 are recorded as 2,
        // -1, 0, from which RestorePlans finds the old table again.
        record.plans.push_back({entry.nCaseNo, NoteOf(*design.m_Cases.GetCase(entry.nCaseNo), entry.nRetNo),
                                entry.bComp, row == place ? -1 : row});
    }
}

// Refuse must not come back to this method, since the last line dereferences the candidate.
CCalcRet& CandidateAt(const CCase& source, int i, const Input& input)
{
    if (!source.GetCalcRet(i))
        input.Refuse(
            QString("候補は %1 件です。その中の番号を 0 から数えて指定してください。").arg(source.GetCalcRetCount()));
    return *source.GetCalcRet(i);
}

// For the examined candidate and the plans. Notes go through CandidateAt instead, as a candidate
// that cannot be placed may still have one.
CCalcRet& PlacedCandidateAt(const CCase& source, int i, const Input& input)
{
    CCalcRet& candidate = CandidateAt(source, i, input);
    if (!candidate.IsPlaced())
        input.Refuse("この候補は配置できないため、指定できません。" + candidate.m_strHaitiReason);
    return candidate;
}

void TakeNote(CCalcRet& candidate, const CandidateNote& note)
{
    candidate.m_strMethod = note.method;
    candidate.m_strComment = note.comment;
}

// Without stored results everything is calculated. A false goes up through the callers to Replay,
// which stops there.
bool RunTrial(CCase& source, const Input& input, const StoredTrial* stored = nullptr)
{
    return RunOrRefuse(input, [&] { return source.RunTrial(stored); });
}

// Calls `each` for 0 to count − 1, on all cores.
void ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& each)
{
    // Indices are handed out in blocks, so that a short call does not bear the cost of a task of
    // its own. A count of 150 gives blocks from 0, 64 and 128, the last ending at 149. Calls
    // overlap, so each may write only to its own element or to an atomic.
    constexpr std::size_t kRun = 64;
    std::vector<std::size_t> runs;
    for (std::size_t begin = 0; begin < count; begin += kRun)
        runs.push_back(begin);
    QtConcurrent::blockingMap(runs, [&](std::size_t begin) {
        for (std::size_t i = begin; i < std::min(begin + kRun, count); ++i)
            each(i);
    });
}

// Where each line of a list stands in the trial's grid; none when the order is not one of them all.
std::optional<std::vector<int>> GridPlaces(std::size_t lines, const std::vector<int>& order)
{
    std::vector<int> places(lines);
    std::iota(places.begin(), places.end(), 0);
    if (order.empty())
        return places;
    // Sorted, a full order is 0, 1, 2 and so on: 2, 0, 1 passes, while 0, 0, 2 or an order of
    // another length does not. ReadStoredTrial depends on this, because it writes to these places
    // from several threads: a repeated place would be written twice at once, and one too large
    // would lie outside the trial.
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    if (sorted != places)
        return std::nullopt;
    return order;
}

// The candidates that a list keeps, in the order of the grid; none when a line cannot be read.
std::optional<StoredTrial> ReadStoredTrial(const std::vector<QByteArrayView>& lines, const std::vector<int>& places)
{
    StoredTrial trial(lines.size());
    std::atomic<bool> readable = true;
    ForEachIndex(lines.size(), [&](std::size_t i) {
        if (std::optional<StoredCandidate> stored = ReadStoredCandidate(lines[i]))
            trial[places[i]] = std::move(*stored);
        else
            readable = false;
    });
    return readable ? std::optional(std::move(trial)) : std::nullopt;
}

// Whether every candidate writes the line that the list keeps: all that was calculated again agrees with the file.
bool SameAsStored(const CCase& source, const std::vector<QByteArrayView>& lines, const std::vector<int>& places)
{
    // Checked first, as the places are good indices only for a list of the same length. The
    // candidates must still be in the order of the grid, so this comes before any Reorder.
    if (std::size_t(source.GetCalcRetCount()) != lines.size())
        return false;
    std::atomic<bool> same = true;
    ForEachIndex(lines.size(), [&](std::size_t i) {
        if (same && !WritesLine(*source.GetCalcRet(places[i]), lines[i]))
            same = false;
    });
    return same;
}

// The trial of a trusted file's list is made again from it when that gives the candidates that the list describes;
// otherwise it is calculated.
bool RunStoredTrial(CCase& source, const CaseRecord& record, const StoredLists& stored, int& restored,
                    const Input& input)
{
    // A negative index, or one past the lists, means that there is no list to use. That, an empty
    // list, a bad order and an unreadable line all end in an ordinary calculation, not in a
    // refusal.
    const std::vector<QByteArrayView>* lines =
        stored.trusted && record.storedList >= 0 && record.storedList < int(stored.lists.size())
            ? &stored.lists[record.storedList]
            : nullptr;
    const std::optional<std::vector<int>> places =
        lines && !lines->empty() ? GridPlaces(lines->size(), record.order) : std::nullopt;
    const std::optional<StoredTrial> trial = places ? ReadStoredTrial(*lines, *places) : std::nullopt;
    if (!trial)
        return RunTrial(source, input);
    if (!RunTrial(source, input, &*trial))
        return false;
    // The comparison can only come after the run, for it covers the whole line, including what was
    // calculated anew. If one line differs, the trial is run a second time without the stored
    // results, and nothing is added to the restored count.
    if (SameAsStored(source, *lines, *places)) {
        restored += source.GetCalcRetCount();
        return true;
    }
    return RunTrial(source, input);
}

bool RestoreCandidates(CCase& source, const CaseRecord& record, DesignRecord& design, const Input& input)
{
    // The run takes its ranges from m_Repeat, so those as run stand in for the entered ones until
    // it is done.
    const CRepeat entered = source.m_Repeat;
    if (record.hasTrialAsRun)
        source.m_Repeat = source.m_RepeatCalc;
    if (!RunStoredTrial(source, record, design.stored, design.restored,
                        input[record.hasTrialAsRun ? "trial_as_run" : "trial"]))
        return false;
    if (record.hasTrialAsRun)
        source.m_Repeat = entered;

    // The examined index and the notes count in the saved order, so the candidates are put into it
    // before either is used. With the order 2, 0, 1, an examined index of 0 means number 2 of the
    // grid. The order is checked here too, since GridPlaces sees it only when there is a stored
    // list.
    if (!record.order.empty()) {
        std::vector<int> sorted = record.order;
        std::ranges::sort(sorted);
        if (!std::ranges::equal(sorted, std::views::iota(0, source.GetCalcRetCount())))
            input["order"].Refuse(QString("%1 件の候補の番号を1回ずつ並べてください。").arg(source.GetCalcRetCount()));
        source.Reorder(record.order);
    }
    if (record.examine >= 0)
        PlacedCandidateAt(source, record.examine, input["examine"]).m_bCheck = true;
    for (int i = 0; i < int(record.notes.size()); ++i)
        TakeNote(CandidateAt(source, record.notes[i].candidate, input["notes"][i]["candidate"]), record.notes[i]);
    return true;
}

void RestorePlans(CDesign& design, const DesignRecord& record, const Input& plans)
{
    CCompare& table = design.m_Compare;
    std::vector<int> places(record.plans.size());
    std::iota(places.begin(), places.end(), 0);
    // Fills the table in its old row order, a plan without a row taking its place as the row.
    // Plans with rows 2, -1, 0 are entered as 2, 1, 0.
    std::ranges::stable_sort(places, {}, [&](int i) { return record.plans[i].row < 0 ? i : record.plans[i].row; });
    for (const int i : places) {
        const PlanRecord& plan = record.plans[i];
        const Input input = plans[i]["candidate"];
        CCalcRet& candidate = PlacedCandidateAt(*design.m_Cases.GetCase(plan.caseNo), plan.note.candidate, input);
        // The mark is already set only if an earlier plan took the same candidate.
        if (std::exchange(candidate.m_bAdopt, true))
            input.Refuse("同じ候補が2回指定されています。");
        TakeNote(candidate, plan.note);
        // The printed order comes from the place in the file, counted from 1, and not from the
        // row.
        table.m_Comp[table.m_nCompCount++] = {plan.printed, i + 1, plan.caseNo, plan.note.candidate};
        if (i == record.chosen) {
            table.m_nSelCase = plan.caseNo;
            table.m_nSelCalcNo = plan.note.candidate;
        }
    }
    table.CompOrder();
}

void RunPocket(CCase& source, const CaseRecord& record, bool everything, const Input& input)
{
    CPocket& pocket = source.m_Pocket;
    const CSpPocketLine soil = pocket.MakeLine(&source, source.GetExam());
    source.SetPocketLine(&soil);
    // Must come before CalcVpocket, and before the check below, which looks at whether a volume
    // came out.
    if (!record.hasPocketVolume)
        pocket.m_dV = f8_45(soil.GetArea(), 0.001);
    if (everything && !soil.IsEmptyShape() && !record.hasPocketVolume && !HasValue(pocket.m_dV))
        input.Refuse(
            "不安定土塊の面積が求まりません。交差のない3点以上の多角形か、地形と交わる下端と勾配を指定してください。");
    if (record.pocketDone || (everything && HasValue(pocket.m_dV))) {
        pocket.CalcVpocket(&source, source.GetExam());
        pocket.Judge();
    }
}

bool RunSlope(CCase& source, const CaseRecord& record, bool everything, const Input& input)
{
    const bool hasSlip = !source.GetShapePoints(SHAPE_SLIP).empty();
    // What had been calculated is calculated again whatever the kind of case. When everything is
    // wanted, IsRepeatCase decides between the slip surface here and the search below.
    if (hasSlip && (record.slipDone || (everything && !source.IsRepeatCase()))) {
        RunOrRefuse(input["slip"], [&] { return source.CalcSiteiSuberi(); });
        // Without fs, c and phi are the strength as entered; with it, the one that is missing is solved for.
        if (everything && source.m_nSiteiMode == 0 && !HasValues(source.GetC(0), source.GetF(0)))
            input["back_calculate"].Refuse(
                HasValue(source.GetVFs(0))
                    ? "逆算できません。fs と、逆算値が負にならない c または phi を指定してください。"
                    : "すべり面の強度がありません。c と phi を指定するか、fs と c または phi を指定してください。");
    }
    if (record.searchDone || (everything && record.hasSearch && source.IsRepeatCase()))
        return RunOrRefuse(input["search"], [&] { return source.GetStg1EnginePtr()->CalcLoop(nullptr, &source); });
    return true;
}
// A file whose trials would together go over the design's limits is refused before any of them runs, at the first
// trial that goes over.
void CheckTrialsFit(const CDesign& design, const DesignRecord& record, bool everything, const Input& file)
{
    // Gathers the cases one by one, so each check covers the trials counted so far.
    std::map<const CCase*, double> counts;
    for (const auto& [i, said] : record.cases) {
        const CCase& source = *design.m_Cases.GetCase(i);
        const bool restored = said.trialDone || said.examine >= 0 || !said.notes.empty() || !said.order.empty();
        // The trial as entered runs after a restored one only if its ranges differ, and then takes
        // its place. Only the one that remains is counted, so this condition must agree with
        // trialDue in Replay.
        const bool runAsEntered = everything && said.hasTrial && (said.hasTrialAsRun || !restored);
        if (!restored && !runAsEntered)
            continue;
        const bool asRun = said.hasTrialAsRun && !runAsEntered;
        counts[&source] = source.CountTrialCandidates(asRun ? source.m_RepeatCalc : source.m_Repeat);
        if (const QString problem = CCase::DesignLimitProblem(
                design, counts, "このケースか他のケースの範囲を狭くするか、ピッチを大きくしてください。");
            !problem.isEmpty())
            file["cases"][i][asRun ? "trial_as_run" : "trial"].Refuse(problem);
    }
}
} // namespace

// Works on copies, so the case keeps its ranges as entered. Both get the active form, the replaced
// range and the rounding before they are compared, so a difference that these steps remove does
// not count.
bool SameTrial(CRepeat a, CRepeat b, const CCase& source)
{
    for (CRepeat* trial : {&a, &b}) {
        trial->TakeForm(*source.m_FormCond.GetActiveForm());
        trial->ReplaceRange(&source);
        trial->RoundRange();
    }
    return a == b;
}

DesignRecord RecordOf(const CDesign& design)
{
    DesignRecord record;
    for (int i = 0; i < design.m_Cases.GetSize(); ++i)
        record.cases[i] = RecordOf(*design.m_Cases.GetCase(i), i);
    RecordPlans(design, record);
    record.hasFillWall = design.m_Kotei.Problem().isEmpty();
    return record;
}

bool Replay(CDesign& design, DesignRecord& record, Calculate calculate)
{
    const bool everything = calculate == Calculate::kEverything;
    const Input file;
    // A plan needs the candidates of its case, so that trial is run even if the file does not say
    // that it was done. This comes before CheckTrialsFit, which counts by the same flag.
    for (const PlanRecord& plan : record.plans)
        record.cases[plan.caseNo].trialDone = true;
    CheckTrialsFit(design, record, everything, file);

    for (const auto& [i, said] : record.cases) {
        const bool referred = said.examine >= 0 || !said.notes.empty() || !said.order.empty();
        if ((said.trialDone || referred) &&
            !RestoreCandidates(*design.m_Cases.GetCase(i), said, record, file["cases"][i]))
            return false;
    }
    // Needs the candidates of all cases, in their saved order, because plans can come from
    // different cases.
    RestorePlans(design, record, file["comparison"]["plans"]);

    for (const auto& [i, said] : record.cases) {
        CCase& source = *design.m_Cases.GetCase(i);
        const Input input = file["cases"][i];
        // Ranges that were edited after the last run are run now, as the start button would: the tick and the plans go.
        const bool trialDue = said.hasTrial && (source.GetCalcRetCount() == 0 || said.hasTrialAsRun);
        if (everything && trialDue && !RunTrial(source, input["trial"]))
            return false;
        // Follows the trials, because the pocket is calculated for the candidate under
        // examination, which they and the restored tick settle.
        RunPocket(source, said, everything, input["pocket"]);
        if (!RunSlope(source, said, everything, input["slope"]))
            return false;
    }

    // CalcAntei stands first so that it runs in either mode. Its failure refuses the file only
    // when everything is wanted and the wall had been set up without a problem.
    if (!design.m_Kotei.CalcAntei() && everything && record.hasFillWall)
        file["fill_wall"].Refuse(design.m_Kotei.Problem().isEmpty() ? "計算できません。" : design.m_Kotei.Problem());
    return true;
}
