// Designs that between them reach every branch of the printed reports. Each changes the first case of an example.
#pragma once

#include "support/Designs.h"

// Pairs the name of an example with the JSON edits that turn it into one particular print job, and
// lists such jobs. OneWall puts a common set of edits ahead of a design's own and completes the
// short paths. The slope helper inside ReportDesigns instead wraps a fragment of JSON into a whole
// slope object. Entries that go through neither write their paths in full, because only OneWall
// adds the prefix of the case. The list is built on the first call and shared by later ones.
struct ReportDesign {
    // The name and the example are bare pointers that the struct does not own. The entries below
    // pass string literals, which last as long as the program; a pointer into a temporary string
    // would dangle once the list is built.
    const char* name;
    const char* example;
    // Pairs of a path and a value as JSON text, so a value that is a string carries its own quotes
    // inside the literal, as the plans' comments do. CatchWall and TwoPlans leave this out and use
    // their example unedited.
    JsonEdits edits{};
};

// An example whose first case examines this wall at x alone. Its pocket is as wide as the cut makes it.
// Paths that begin with a dot are those of that case.
inline ReportDesign OneWall(const char* name, const char* example, const char* wall, double x, JsonEdits edits = {})
{
    // The common edits go in front, so a design's own edits follow them in the list and keep their
    // order among themselves. The position becomes JSON text here: an x of -7 gives the value
    // "-7". "comparison" has no dot because it belongs to the design as a whole and not to a case.
    edits.insert(edits.begin(), {{"comparison", "null"},
                                 {".wall", wall},
                                 {".trial.x", QByteArray::number(x)},
                                 {".trial.height", "null"},
                                 {".excavation.b2", "null"},
                                 {".slope", "null"},
                                 {".examine", "0"}});
    // This has to follow the insertion, since the common edits use short paths too. ".trial.x"
    // becomes "cases.0.trial.x", while "comparison" stays as it is. The binding is a reference
    // because the path is changed in place; with a copy the prefix would be lost.
    for (auto& [path, value] : edits) {
        if (path.startsWith('.'))
            path.prepend("cases.0");
    }
    return {name, example, edits};
}

// Several entries are near twins that differ in a single edit. LeaningCImpact and
// LeaningCImpactLoaded, for instance, part only at ".impact.normal_loads". When one of such a pair
// changes, the other needs the same change, or the two no longer show the effect of that one
// setting.
inline const std::vector<ReportDesign>& ReportDesigns()
{
    constexpr const char* kImpact = "catch-wall"; // normal, earthquake, impact and collapsed soil; dry, no loads
    constexpr const char* kDeposit = "two-plans"; // normal and earthquake, each with deposit; wet, with loads

    // The walls are complete JSON objects for the ".wall" path. Through these constants and the
    // walls written out in the list, the designs cover the numbers 0 to 10 without a gap. Some
    // numbers, such as 5, 7 and 10, occur in one entry only, so dropping that entry loses the
    // number altogether.
    constexpr const char* kGravity = R"({"number":0,"B1":0.8,"H1":4,"N1":0.5,"N2":0.1})";
    // Has the number and the H1 of kGravity but half its B1, 0.4 against 0.8, with a smaller N1
    // and N2. What differs between designs on the two walls therefore comes from proportions, not
    // from another number.
    constexpr const char* kSlender = R"({"number":0,"B1":0.4,"H1":4,"N1":0.1,"N2":0})";
    constexpr const char* kLeaningA = R"({"number":1,"B1":1.2,"H1":4.5,"N1":0.5,"N2":0.3})";
    constexpr const char* kLeaningB = R"({"number":2,"B1":1,"B3":0.5,"H1":4.5,"H2":0.7,"N1":0.5,"N2":0.2})";
    // Gives the same keys as kLeaningB, so only the number tells which of the two is meant. A wall
    // copied from one to the other with its number unchanged would still be complete JSON, but of
    // the wrong kind.
    constexpr const char* kLeaningC = R"({"number":3,"B1":1.3,"B3":0.3,"H1":4.5,"H2":1.2,"N1":0.55,"N2":0.2})";
    constexpr const char* kLeaningD =
        R"({"number":4,"B1":1.2,"B3":0.5,"B4":0.2,"H1":5,"H2":0.8,"H3":1.2,"N1":0.55,"N2":0.2})";

    // The empty second surcharge is deliberate input: a gap with filled entries after it, which a
    // list without holes would not exercise. The ranges overlap as well; at x = 11 the entries
    // with q of 3.5, 10 and 5 all apply. The loads on the wall come with both components or just
    // one, and with either sign.
    constexpr const char* kFiveLoads = R"({"surcharges":[
        {"name":"積雪","from":9,"to":40,"q":3.5},{},{"name":"工事用車両の載荷重","from":10,"to":12.5,"q":10},
        {"name":"民家","from":35,"to":40,"q":20},{"name":"群集","from":5,"to":16,"q":5}],"on_wall":[
        {"name":"落石防護柵","mode":0,"n":2,"vertical":1.5,"horizontal":0.8},{"name":"揚圧力","mode":0,"n":2,"vertical":-4},
        {"name":"前面の押え","mode":1,"n":4,"horizontal":-3},{"name":"背面の荷重","mode":1,"n":2,"horizontal":2},
        {"name":"管理用通路の手すり","mode":0,"n":0,"vertical":0.5}]})";
    // Points of x and y along the water line. On the catch wall, which is dry, a line alone is not
    // enough, so the designs there that set one also set ".earth_pressure.groundwater" to true.
    // The two-plans designs are wet already and give just the line.
    constexpr const char* kHighWater = "[[-5,-0.2],[8,0],[11,2.5],[28,10],[45,12]]";
    // In spite of the names, this line runs above kHighWater over their whole length: at x = 8 it
    // stands at 3 against 0, and at x = 28 at 12 against 10. Swapping the two constants changes
    // how much of a wall stands in water.
    constexpr const char* kWaterAtTheFloor = "[[-5,2],[8,3],[28,12],[45,14]]";
    // This and the next two are whole edits, path and value together, that several designs share.
    // Their paths begin with a dot, so they work only in a list handed to OneWall; in an entry
    // written out directly the path would stay incomplete.
    const std::pair<QString, QByteArray> noStress = {".stress", "null"};
    // Used on two-plans alone, whose cases are wet as they stand. No design combines it with a
    // water line of its own.
    const std::pair<QString, QByteArray> dry = {".earth_pressure.groundwater", "false"};
    // Goes with each of the facing walls, numbers 5 to 8, and with no others.
    const std::pair<QString, QByteArray> flatCut = {".excavation.n1", "0.6"};

    // The slope: a designated slip surface with the strata's strength and with c or φ back-calculated, and the search
    // in each of its modes. The catch wall's groundwater and lower stratum lie below y = 0.
    constexpr const char* kArc = R"("slip": {"points": [[3, 0], [16, -0.34], [30, 15.2]], "arcs": [0]})";
    // Starts and ends at the same points as kArc but has a fourth point, so the surface goes on
    // after the part that "arcs" names. It also dips to y = -2.5, where kArc reaches only -0.34,
    // and so gets deeper into the ground below y = 0.
    constexpr const char* kArcThenLine =
        R"("slip": {"points": [[3, 0], [12, -2.5], [20, 0.5], [30, 15.2]], "arcs": [0]})";
    // The body is a run of JSON members without the outer braces: it must not begin with a comma
    // or close the object, as both are supplied here. Further members are joined on with a leading
    // comma, as in kArc followed by ", "back_calculate": ...". The single edit replaces the slope
    // of the case as a whole, and its path is already complete.
    const auto slope = [](const QString& body) {
        return JsonEdits{
            {"cases.0.slope", R"({"formula": 0, "required": [1.2, 1.05, null, 1.0, 1.05], )" + body.toUtf8() + "}"}};
    };
    // Being static in an inline function, the list exists once for the program however many
    // sources include this header. The helpers above are needed only while it is being built, so
    // their ending with the call does no harm.
    static const std::vector<ReportDesign> designs = {
        {"CatchWall", kImpact},
        {"TwoPlans", kDeposit},
        // The comparison table under its note on an eccentricity held behind the wall, with comments of five lines.
        {"TwoPlansCommentsOfFiveLines",
         kDeposit,
         {{"comparison.plans.0.comment", R"("背面に法枠工を併用する。\n用地内に収まる。\n施工が容易。\n工期が短い。\n維持管理が容易。")"},
          {"comparison.plans.1.comment", R"("一\n二\n三\n四\n五")"}}},
        // The examined wall is higher than the entered one, and the pocket's fill reaches up to the embedment.
        {"CatchWallFilledToEmbedment", kImpact, {{"cases.0.excavation.fill_to_embedment", "true"}}},
        // The trial wedges of a range that begins at half a degree, of the case and of the wall on fill.
        {"TwoPlansHalfDegreeWedges",
         kDeposit,
         {{"cases.0.earth_pressure.omega", "[40.5, 75, 1]"}, {"fill_wall.omega", "[40.5, 75, 1]"}}},
        OneWall("GravityLoadedOnFillType", kDeposit, kGravity, 7,
                {{".earth_pressure.kind", "1"},
                 {".loads.normal", kFiveLoads},
                 {".water", kHighWater},
                 {".stress.toe", "null"}}),
        OneWall("GravityOverturns", kDeposit, kSlender, 8,
                {noStress,
                 {".earth_pressure.kind", "1"},
                 {".earth_pressure.c", "1"},
                 {".earth_pressure.cohesion", "[1,2]"},
                 dry}),
        OneWall("GravityRisingLeft", kDeposit, kGravity, -7,
                {{".area", R"({"left":-45,"right":5,"bottom":-10,"top":25})"},
                 {".ground", "[[-45,17],[-32,16],[-27,14],[-16,4.5],[-10,0],[5,0]]"},
                 {".stratum_lines", "[[[-45,14],[-29,11],[-18,2.5],[-11,-2],[5,-2]]]"},
                 {".water", "[[-45,11],[-28,8],[-14,0.5],[-9,-0.5],[5,-0.8]]"},
                 {".loads.normal.surcharges", R"([{"name":"積雪","from":-40,"to":-9,"q":3.5}])"},
                 {".pocket", "null"},
                 {".stress.toe", "null"}}),
        OneWall(
            "GravityStandsByCohesion", kDeposit, kGravity, 7,
            {noStress, {".earth_pressure.c", "40"}, {".earth_pressure.cohesion", "[2,1]"}, dry, {".loads", "null"}}),
        OneWall("GravityNoImpactForce", kImpact, kGravity, -2, {{".impact.fb", "0.06"}}),
        OneWall("LeaningAWithCohesion", kDeposit, kLeaningA, 8,
                {{".earth_pressure.c", "2"},
                 {".earth_pressure.cohesion", "[1,2]"},
                 {".earth_pressure.hs", "0.5"},
                 {".stress.toe", "null"}}),
        OneWall("LeaningAImpact", kImpact, kLeaningA, 7, {{".earth_pressure.omega", "55"}, {".impact.omega", "55"}}),
        OneWall("LeaningAImpactWetOverflows", kImpact, kLeaningA, 7,
                {{".earth_pressure.groundwater", "true"},
                 {".water", kWaterAtTheFloor},
                 {".impact.V", "120"},
                 {".impact.W", "5"}}),
        OneWall("LeaningBThreeBlocks", kDeposit, kLeaningB, 9,
                {{".earth_pressure.method", "1"}, {".loads.normal", kFiveLoads}, {".water", kHighWater}}),
        OneWall("LeaningBImpactWet", kImpact, kLeaningB, 7,
                {{".earth_pressure.groundwater", "true"},
                 {".water", kHighWater},
                 {".loads.normal", kFiveLoads},
                 {".impact.normal_loads", "true"},
                 {".impact.beta", "10"}}),
        OneWall("LeaningBImpactOverflows", kImpact, kLeaningB, 7, {{".impact.V", "120"}, {".impact.W", "5"}}),
        OneWall("LeaningCThreeBlocksCohesive", kDeposit, kLeaningC, 9,
                {{".earth_pressure.method", "1"},
                 {".earth_pressure.c", "1"},
                 {".earth_pressure.cohesion", "[1,1]"},
                 dry,
                 {".stress.toe", "null"}}),
        OneWall("LeaningBThirdStands", kDeposit, kLeaningB, 9,
                {{".earth_pressure.method", "1"}, {".earth_pressure.delta_ground", "[65,75]"}, dry}),
        OneWall("LeaningCThirdStandsCohesive", kDeposit, kLeaningC, 9,
                {{".earth_pressure.method", "1"},
                 {".earth_pressure.delta_ground", "[70,80]"},
                 {".earth_pressure.c", "1"},
                 {".earth_pressure.cohesion", "[1,1]"},
                 {".water", kHighWater},
                 {".stress.toe", "null"}}),
        OneWall("GravitySlenderWet", kDeposit, kSlender, 8, {noStress, {".water", kHighWater}}),
        OneWall("LeaningCImpact", kImpact, kLeaningC, 8,
                {{".earth_pressure.method", "1"}, {".loads.normal", kFiveLoads}}),
        OneWall("LeaningCImpactLoaded", kImpact, kLeaningC, 8,
                {{".earth_pressure.method", "1"}, {".loads.normal", kFiveLoads}, {".impact.normal_loads", "true"}}),
        OneWall("LeaningCImpactWetLow", kImpact, kLeaningC, 8,
                {{".earth_pressure.method", "1"},
                 {".earth_pressure.groundwater", "true"},
                 {".water", kWaterAtTheFloor},
                 {".impact.V", "20"},
                 {".impact.W", "20"}}),
        OneWall("LeaningCImpactWetLoaded", kImpact, kLeaningC, 8,
                {{".earth_pressure.method", "1"},
                 {".earth_pressure.groundwater", "true"},
                 {".water", kWaterAtTheFloor},
                 {".loads.normal", kFiveLoads},
                 {".impact.normal_loads", "true"}}),
        OneWall("GravityImpactOverflows", kImpact, kGravity, 7,
                {{".impact.V", "120"},
                 {".impact.W", "5"},
                 {".impact.omega", "31"},
                 {".excavation.n1", "0.2"},
                 {".earth_pressure.groundwater", "true"},
                 {".water", kWaterAtTheFloor}}),
        OneWall("GravityImpactOverflowsLoaded", kImpact, kGravity, 7,
                {{".impact.V", "120"},
                 {".impact.W", "5"},
                 {".excavation.n1", "0.2"},
                 {".loads.normal", kFiveLoads},
                 {".impact.normal_loads", "true"},
                 {".earth_pressure.groundwater", "true"},
                 {".water", kWaterAtTheFloor}}),
        // Further up the slope the wedge of the collapsed soil meets the natural ground and is cut in two.
        OneWall("GravityDepositBends", kImpact, kGravity, 9,
                {{".impact.V", "120"}, {".impact.W", "5"}, {".impact.omega", "31"}}),
        OneWall("GravityDepositBendsLoaded", kImpact, kGravity, 9,
                {{".impact.V", "120"},
                 {".impact.W", "5"},
                 {".impact.omega", "31"},
                 {".loads.normal", kFiveLoads},
                 {".impact.normal_loads", "true"}}),
        OneWall("GravityDepositBendsWet", kImpact, kGravity, 9,
                {{".impact.V", "120"},
                 {".impact.W", "5"},
                 {".impact.omega", "31"},
                 {".earth_pressure.groundwater", "true"},
                 {".water", kWaterAtTheFloor}}),
        OneWall("GravityDepositBendsWetLoaded", kImpact, kGravity, 9,
                {{".impact.V", "120"},
                 {".impact.W", "5"},
                 {".impact.omega", "31"},
                 {".loads.normal", kFiveLoads},
                 {".impact.normal_loads", "true"},
                 {".earth_pressure.groundwater", "true"},
                 {".water", kWaterAtTheFloor}}),
        OneWall("LeaningDImpact", kImpact, kLeaningD, 8,
                {{".earth_pressure.omega", "[40,50,1]"},
                 {".impact.bottom", "[16,4.5]"},
                 {".loads.normal", kFiveLoads},
                 {".impact.normal_loads", "true"}}),
        OneWall("LeaningDImpactOverflows", kImpact, kLeaningD, 8, {{".impact.V", "120"}, {".impact.W", "5"}}),
        OneWall("FacingA", kDeposit, R"({"number":5,"H1":4,"W1":0.5,"N1":0.3})", 9, {noStress, flatCut}),
        OneWall("FacingB", kDeposit, R"({"number":6,"H1":4,"H2":0.6,"B3":0.4,"W1":0.5,"N1":0.5})", 9,
                {noStress, flatCut, {".loads", "null"}}),
        OneWall("FacingBLoaded", kDeposit, R"({"number":6,"H1":4,"H2":0.6,"B3":0.4,"W1":0.5,"N1":0.5})", 9,
                {noStress, flatCut}),
        OneWall("FacingC", kDeposit, R"({"number":7,"H1":4,"H2":0.8,"B1":0.6,"W1":0.5,"N1":0.4})", 9,
                {noStress, flatCut}),
        OneWall("FacingD", kDeposit, R"({"number":8,"H1":4,"H2":0.6,"H3":0.8,"B1":0.6,"B3":0.4,"W1":0.5,"N1":0.4})", 9,
                {noStress, flatCut}),
        OneWall("CribA", kDeposit, R"({"number":9,"H1":4.5,"H2":0.7,"H4":0.3,"B3":0.2,"B5":0.2,"W1":1.5,"N1":0.3})", 8,
                {noStress}),
        OneWall("CribB", kDeposit,
                R"({"number":10,"H1":4.5,"H2":0.8,"H4":0.3,"B3":0.2,"B5":0.2,"W1":1.4,"N1":0.4,"N2":0.3})", 8,
                {noStress, {".water", kHighWater}}),
        {"SlopeStrata", kImpact, slope(kArc)},
        {"SlopeSolvesC", kImpact, slope(QString(kArcThenLine) + R"(, "back_calculate": {"fs": 1.1, "phi": 28})")},
        {"SlopeGivenStrength", kImpact,
         slope(QString(kArc) + R"(, "back_calculate": {"fs": 1.1, "c": 10, "phi": 30})")},
        {"SearchDeposit",
         kDeposit,
         {{"cases.0.slope", R"({"formula": 2, "required": [1.2, 1.05, 1.2, 1.0, null],
                               "search": {"mode": 0, "x": [8, 14, 3], "y": [18, 24, 3], "range": [12, 18, 3]}})"},
          {"cases.0.loads.normal.surcharges", "[]"},
          {"cases.0.loads.quake.surcharges", R"([{"name": "群集", "from": 20, "to": 40, "q": 5}])"}}},
        {"SlopeSolvesPhi", kImpact,
         [&] {
             // The slope helper returns a list of one edit, and this design needs loads besides,
             // so a lambda called on the spot extends that list. The catch wall has no loads of
             // its own to fall back on.
             JsonEdits edits = slope(QString(kArc) + R"(, "back_calculate": {"fs": 1.1, "c": 8})");
             edits.push_back(
                 {"cases.0.loads.normal.surcharges",
                  R"([{"name": "積雪", "from": 9, "to": 40, "q": 3.5}, {}, {"name": "民家", "from": 24, "to": 29, "q": 10}])"});
             // The earthquake case has its own list of surcharges, separate from the normal one,
             // so each is set by itself.
             edits.push_back({"cases.0.loads.quake.surcharges", R"([{"name": "群集", "from": 20, "to": 40, "q": 5}])"});
             return edits;
         }()},
        {"SearchRadius", kImpact,
         slope(R"("search": {"mode": 0, "x": [8, 14, 3], "y": [18, 24, 3], "range": [10, 18, 2], "limits": [-3, 40],
                  "no_pass_line": [[-4, -3], [20, -1]], "filter": {"depth": 0.5}})")},
        {"SearchDepth", kImpact,
         slope(R"("search": {"mode": 1, "x": [6, 14, 2], "y": [16, 28, 2], "range": [1, 4, 1]})")},
        {"SearchPoint", kImpact,
         slope(R"("search": {"mode": 2, "x": [8, 14, 2], "y": [18, 26, 2], "points": [[3, 0]]})")},
        {"SearchTwoPoints", kImpact,
         slope(R"("search": {"mode": 3, "points": [[3, 0], [30, 15.2]], "range": [20, 30, 2]})")},
        {"SearchPassRange", kImpact,
         slope(R"("search": {"mode": 4, "x": [8, 14, 3], "y": [18, 24, 3], "points": [[2, 0], [5, 0]], "pitch": 2})")},
    };
    return designs;
}
