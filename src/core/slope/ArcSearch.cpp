/*
 * Lays out the trial arcs of an arc set, computes them for the situations studied and gathers the
 * critical ones. SearchArcs refuses bad settings, LayOut counts the trials and makes the mesh, and
 * ParallelFor hands blocks of trial numbers to a lambda that calls Evaluate. Each block collects
 * its critical trials apart, and these are merged after the loop. The trial number ties it all
 * together: centre, radius and block follow from it.
 */
#include "core/slope/ArcSearch.h"

#include "core/model/Problem.h"
#include "core/model/Progress.h"
#include "core/numbers/Format.h"

namespace {

constexpr std::size_t kTrialsAtATime = 2048;

void Evaluate(CRepMeshPoint& trial, int situation, const SearchSetup& setup)
{
    const SlopeModel& model = *setup.situations[situation];
    const SlipCircle circle{trial.m_dCenterX, trial.m_dCenterY, trial.m_dRadius};
    const SlipPiece arc[] = {SlipPiece::LowerHalf(circle)};
    const SlidingMass mass = FindMass(model.section, arc);
    if (mass.fault != SlipFault::kNone || mass.left < setup.leftLimit ||
        mass.right > ValueOr(setup.rightLimit, NO_VALUE_POS))
        return;
    if (setup.notLine.IsSet() && CrossesLine(mass, circle, setup.notLine.m_ptStart, setup.notLine.m_ptEnd))
        return;

    SliceForces sum;
    auto add = [&sum, formula = model.formula](const SliceShape& slice) { sum += ForcesOn(slice, formula); };
    Slicer slicer(model.section, model.rule, add);
    // Cut feeds the slices to `add`, so `sum` is complete only after it; the order of the two
    // tests matters.
    if (slicer.Cut(mass, arc) != SlipFault::kNone || !sum.Slides())
        return;
    trial.Store(situation, sum, slicer.Depth());
    trial.m_SuberiWork[situation] = {circle, mass};
}

// Room for the trials of an arc set; none, with the reason, when they are too many.
std::shared_ptr<CRepMesh> LayOut(const CArcSetRadius& arcs, const CCenterMesh& grid, const Points& ground)
{
    const SearchRange xs = grid.XRange();
    const SearchRange ys = grid.YRange();
    const auto radiiAt = [&](int column, int row) { return arcs.Radii({xs.At(column), ys.At(row)}, ground).Count(); };
    // Kept as doubles: the product of two fine ranges may exceed an int.
    const double centres = xs.Count() * ys.Count();
    const double radiiOfFirst = radiiAt(0, 0);
    // Elsewhere the count is the same at every centre; the depth mode, for one, shifts both ends
    // of its range by the same distance.
    const bool radiiVary = dynamic_cast<const CArcSetPass3*>(&arcs);

    // The first trial of each centre, then the end: three centres with four radii each give 0, 4,
    // 8, 12.
    std::vector<int> firstTrials = {0};
    double trials = centres * radiiOfFirst;
    // With more centres than this the loop is skipped, and the product, at least one radius per
    // centre, is refused below.
    if (centres <= kMostTrials) {
        trials = 0.0;
        for (int centre = 0, rows = int(ys.Count()); centre < int(centres); ++centre) {
            trials += radiiVary ? radiiAt(centre / rows, centre % rows) : radiiOfFirst;
            // Capped so that the cast to int stays defined; `trials` itself runs on for the
            // message.
            firstTrials.push_back(int(std::min<double>(trials, kMostTrials)));
        }
    }
    if (trials > kMostTrials) {
        ReportProblem("計算する円弧が " + WithCommas(trials) + " 個になり、上限の " + WithCommas(kMostTrials) +
                      " 個を超えます。範囲を狭めるか、ピッチを大きくしてください。");
        return nullptr;
    }
    return std::make_shared<CRepMesh>(grid, std::move(firstTrials));
}

} // namespace

std::shared_ptr<CRepMesh> SearchArcs(const CArcSetRadius& arcs, const SearchSetup& setup)
{
    // Must come first, since counting and stepping assume ranges without a problem.
    if (const QString problem = arcs.Problem(); !problem.isEmpty()) {
        ReportProblem(problem);
        return nullptr;
    }
    if (HasValue(setup.rightLimit) && setup.leftLimit >= setup.rightLimit) {
        ReportProblem("有効範囲の右端には、左端より大きいＸ座標を入力してください。");
        return nullptr;
    }
    // Among these sets only CArcSetPass2 itself has no grid, which makes the cast valid. Its empty
    // CCenterMesh counts as one centre.
    const auto* throughTwo = arcs.HasGrid() ? nullptr : static_cast<const CArcSetPass2*>(&arcs);
    const std::shared_ptr<CRepMesh> mesh =
        LayOut(arcs, throughTwo ? CCenterMesh() : CCenterMesh(arcs), setup.existingGround);
    if (!mesh)
        return nullptr;

    // One slot for each block: 5000 trials give 5000 / 2048 + 1 = 3.
    std::vector<CriticalTrials> criticalOfRun(mesh->GetTrialCount() / kTrialsAtATime + 1);
    const auto compute = [&](std::size_t begin, std::size_t end) {
        CriticalTrials critical{};
        int id = int(begin);
        // A block may begin or end in the middle of a centre's radii. With first trials 0, 4, 8,
        // trial 5 is the second radius of centre 1.
        for (int index = mesh->CentreOfTrial(id); id < int(end); ++index) {
            const CDPoint onGrid = mesh->Centre(index);
            const SearchRange radii = arcs.Radii(onGrid, setup.existingGround);
            for (; id < std::min(int(end), mesh->FirstTrial(index + 1)); ++id) {
                CRepMeshPoint& trial = mesh->Create(id);
                trial.m_dRadius = radii.At(id - mesh->FirstTrial(index));
                const CDPoint centre = throughTwo ? throughTwo->CentreFor(trial.m_dRadius) : onGrid;
                trial.m_dCenterX = centre.x;
                trial.m_dCenterY = centre.y;
                for (int situation = 0; situation < kSituations; ++situation) {
                    if (setup.situations[situation])
                        Evaluate(trial, situation, setup);
                    critical.Offer(&trial, situation);
                }
            }
        }
        criticalOfRun[begin / kTrialsAtATime] = critical;
    };
    mesh->SetParfect(ParallelFor("繰り返し円弧計算", mesh->GetTrialCount(), kTrialsAtATime, compute));
    // Merged in block order, so the outcome does not hang on which thread finished first.
    for (const CriticalTrials& critical : criticalOfRun) {
        for (int situation = 0; situation < kSituations; ++situation)
            mesh->m_Critical.Offer(critical[situation], situation);
    }
    return mesh->IsParfect() ? mesh : nullptr;
}
