// The keys of a case's slope stability.
#include "core/file/Describe.h"

namespace {
// Ties a case's slip surface, back-calculated strength and arc search to the keys of the file.
// DescribeSlope is the entry and builds the smaller codecs from CCase and its search engine. Where
// the file's form differs from the object's, Via works on a temporary copy, such as SlipRecord,
// and hands it back through the setters. What depends on other keys is settled late, by Lazy or by
// a step after the record is read. Settings that are switched off have keys of their own, so they
// survive a save.
struct SlipRecord {
    Points points;
    std::vector<int> arcs;
};

// The strength may be given inside the slip surface as well as beside it.
Codec DescribeSlip(CCase& source, const Codec& backCalculate)
{
    // An arc is kept as a flag on its first point and takes in the two points after it. With 5
    // points and a flag on point 1, arcs becomes [1]; flags on points 3 and 4 are passed over, as
    // too few points follow.
    const auto get = [&source] {
        SlipRecord slip{source.GetShapePoints(SHAPE_SLIP)};
        for (int i = 0; i + 2 < int(slip.points.size()); ++i) {
            if (slip.points[i].flag)
                slip.arcs.push_back(i);
        }
        return slip;
    };
    const auto describe = [backCalculate](SlipRecord& slip) {
        // Turns the numbers back into flags, so the points must be read before the arcs. With 5
        // points a start of 2 passes, as 2 + 2 < 5, and 3 is refused.
        const auto markArcs = [&slip](const Input& input) {
            for (int i = 0; i < int(slip.arcs.size()); ++i) {
                if (input[i].IsMissing() || slip.arcs[i] + 2 >= int(slip.points.size()))
                    input[i].Refuse("円弧の始点には、後に2点が続く点の番号を指定してください。");
                slip.points[slip.arcs[i]].flag = 1;
            }
        };
        // back_calculate is accepted here but never written, so a saved case has it only beside
        // the slip surface.
        return Record({
            {"points", Line(slip.points)},
            {"arcs", Then(List(slip.arcs, [](int& first) { return Index(first); }), markArcs)},
            {"back_calculate", WrittenIf([] { return false; }, backCalculate)},
        });
    };
    return Via(get, describe, [&source](const SlipRecord& slip) { source.SetShapePoints(SHAPE_SLIP, slip.points); });
}

// The value that was back-calculated is a result, so it is left out and found again.
Codec DescribeBackCalculation(CCase& source)
{
    // The target names the value that was solved for, 0 for c and 1 for phi. With target 1, c is
    // written and phi is left out.
    const auto unlessSolved = [&source](int target, const Codec& value) {
        return WrittenIf([&source, target] { return source.m_nGyakuTarget != target; }, value);
    };
    // A strength that was back-calculated earlier and kept, once its factor was emptied, may lie beyond what can be
    // typed.
    const Codec keys = Record({
        {"fs", Number(source.m_dVFs[0], CCase::kVFs)},
        {"c", unlessSolved(0, Number(source.m_dC[0], NumberField(1, 0, 1.0e9)))},
        {"phi", unlessSolved(1, Number(source.m_dF[0], NumberField(1, 0, 90)))},
        {"solved", WrittenIf([&] { return source.m_nGyakuTarget == 2 && source.GetGyakuType() > 0; },
                             Code(source.m_nGyakuType[0], 3))},
    });
    // The gap in the file tells what to solve for: fs and c without phi make the target 1, fs and
    // phi without c make it 0. With both or neither given, or without fs, the target stays as it
    // was.
    return Then(keys, [&source](const Input&) {
        if (HasValue(source.GetVFs(0)) && HasValue(source.GetC(0)) != HasValue(source.GetF(0)))
            source.m_nGyakuTarget = HasValue(source.GetC(0)) ? 1 : 0;
    });
}

// The keys follow the mode passed in, not the engine's current one, so DescribeSearch can also ask
// for the modes not in use.
std::vector<Key> ArcSetKeys(CStg1RepEngine& engine, int mode)
{
    const auto range = [](double& from, double& to, double& pitch, const FieldSpec& ends) {
        return Range({Number(from, ends), Number(to, ends), Number(pitch, CArcSet::kLength)});
    };
    const auto point = [](CDPoint& at) { return Point(at, CArcSet::kCoordinate); };

    CArcSetRadius& set = *engine.GetArcSet(mode);
    const Key x{"x", range(set.m_dXStart, set.m_dXEnd, set.m_dXPitch, CArcSet::kCoordinate)};
    const Key y{"y", range(set.m_dYStart, set.m_dYEnd, set.m_dYPitch, CArcSet::kCoordinate)};
    auto& byRadius = engine.ArcSet<CArcSetPass2>();
    auto& byRange = engine.ArcSet<CArcSetPass3>();
    switch (mode) {
    case 2:
        return {x, y, {"points", Tuple({point(engine.ArcSet<CArcSetPass1>().m_ptPass)})}};
    case 3:
        return {
            {"points", Tuple({point(byRadius.m_ptPass), point(byRadius.m_ptPass2)})},
            {"range", range(byRadius.m_dPassRStart, byRadius.m_dPassREnd, byRadius.m_dPassRPitch, CArcSet::kLength)}};
    case 4:
        return {x,
                y,
                {"points", Tuple({point(byRange.m_ptPass), point(byRange.m_ptPass2)})},
                {"pitch", Number(byRange.m_dRPitch, CArcSetPass3::kRPitch)}};
    default:
        return {x, y, {"range", range(set.m_dRStart, set.m_dREnd, set.m_dRPitch, CArcSet::kLength)}};
    }
}

Codec DescribeFilter(CRepeateKey& key)
{
    return Record({
        {"fs", When(key.m_bFs, Preset(key.m_dFs, key.kFs))},
        {"fs_unused", Unless(key.m_bFs, Number(key.m_dFs, key.kFs))},
        {"depth", When(key.m_bDepth, Preset(key.m_dDepth, key.kDepth))},
        {"depth_unused", Unless(key.m_bDepth, Number(key.m_dDepth, key.kDepth))},
        {"no_overhang", Flag(key.m_bOverhang)},
    });
}

// Which keys a search has depends on its mode, so that is read first.
Codec DescribeSearch(CStg1RepEngine& engine)
{
    const Codec mode =
        Via([&] { return engine.GetIDRepSet(); }, [](int& id) { return Code(id, CStg1RepEngine::kModes); },
            [&](int id) { engine.SetIDRepSet(id); });
    const Codec limits = Via(
        [&] {
            return std::array{engine.GetLeftLimit(), engine.GetRightLimit()};
        },
        [](auto& x) { return Each(x, [](double& end) { return Number(end, CStg1RepEngine::kLimit); }); },
        [&](auto x) {
            // Ends given the wrong way round are put in order: 30 and 10 become left 10 and right
            // 30. With one end blank nothing is sorted, or the blank could change sides.
            if (HasValues(x[0], x[1]))
                std::ranges::sort(x);
            engine.SetLeftLimit(x[0]);
            engine.SetRightLimit(x[1]);
        });
    const Codec noPassLine = Via(
        [&] {
            std::array<CDPoint, 2> ends;
            engine.GetFutuukaSen(&ends[0], &ends[1]);
            return ends;
        },
        [](auto& ends) { return Each(ends, [](CDPoint& end) { return Point(end, CArcSet::kCoordinate); }); },
        [&](const auto& ends) { engine.SetFutuukaSen(ends[0], ends[1]); });

    const Codec all = Lazy([=, &engine] {
        std::vector<Codec> unused;
        // The place in the list is the mode number, so the current mode leaves an empty record
        // there; skipping it would move the later modes up by one.
        for (int other = 0; other < CStg1RepEngine::kModes; ++other)
            unused.push_back(Record(other == engine.GetIDRepSet() ? std::vector<Key>() : ArcSetKeys(engine, other)));
        std::vector<Key> keys = ArcSetKeys(engine, engine.GetIDRepSet());
        keys.insert(keys.begin(), {"mode", mode});
        keys.insert(keys.end(), {{"limits", limits},
                                 {"no_pass_line", noPassLine},
                                 {"filter", DescribeFilter(*engine.GetRepKeyPtr())},
                                 {"unused", Tuple(unused)}});
        return Record(keys);
    });
    // The mode is set first so that Lazy builds the keys of the file's mode, not of the one the
    // engine had before.
    return {[=](const Input& input) {
                mode.ReadIfThere(input["mode"]);
                all.read(input);
            },
            all.write};
}
} // namespace

Codec DescribeSlope(CCase& source, CaseRecord& record)
{
    std::vector<Codec> required, requiredUnused;
    for (int situation = 0; situation < kSituations; ++situation) {
        // These refer to elements inside source, so the codecs stay valid after the loop.
        bool& studied = source.m_bKentou[situation];
        double& planned = source.m_dKeikakuFs[situation];
        required.push_back(When(studied, Preset(planned, CCase::kKeikakuFs)));
        requiredUnused.push_back(Unless(studied, Number(planned, CCase::kKeikakuFs)));
    }

    const Codec strength = DescribeBackCalculation(source);
    // Mode 0 means that the strength is back-calculated. The setter ignores its argument: whenever
    // it runs, the mode becomes 0.
    const Codec backCalculate =
        Via([&] { return source.m_nSiteiMode == 0; }, [=](bool& on) { return When(on, strength, "{}"); },
            [&](bool) { source.m_nSiteiMode = 0; });
    const Codec search = DescribeSearch(source.m_Stg1Engine);
    // A search not in use is worth a draft only if its text differs from that of a fresh engine.
    const auto searchBegun = [search] {
        CStg1RepEngine initial;
        return search.write() != DescribeSearch(initial).write();
    };
    // A function and not a value, because hasSearch and the slip points change while the case is
    // read.
    const auto onlySearch = [&] { return record.hasSearch && source.GetShapePoints(SHAPE_SLIP).empty(); };

    return Then(Record({
                    {"formula", Code(source.m_nKeisanSiki, 3)},
                    {"required", Tuple(required)},
                    {"required_unused", Tuple(requiredUnused)},
                    {"slip", DescribeSlip(source, backCalculate)},
                    {"back_calculate", backCalculate},
                    {"back_calculate_unused", WrittenIf([&] { return source.m_nSiteiMode != 0; }, strength)},
                    {"search", When(record.hasSearch, search)},
                    {"search_draft", Unless(record.hasSearch, WrittenIf(searchBegun, search))},
                    {"searching", Lazy([&source, onlySearch] { return Flag(source.m_bRepeatCase, onlySearch()); })},
                }),
                [&source, onlySearch](const Input& input) {
                    // Without the key, a case with a search and no slip points opens as searching;
                    // one with slip points, or without a search, does not. This has to wait until
                    // both have been read.
                    if (input["searching"].IsMissing())
                        source.SetRepeatCase(onlySearch());
                });
}
