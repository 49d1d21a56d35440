// Random sections and walls through the trial calculation and the whole report: every chapter that the print settings
// offer, laid out. The count of designs is ZEL_RANDOM_DESIGNS, so that a long run can be asked for; the same count
// gives the same designs.
#include "core/wall/CalcRet.h"
#include "report/PrintChoices.h"
#include "support/Report.h"

#include <random>

namespace {

// A seeded source of choices. It takes the remainder of the raw engine output because the standard
// fixes the numbers of mt19937 but not those of its distributions, so a seed gives the same draws
// with every library. Each draw moves the engine on: adding, removing or reordering one changes
// all later choices of that seed.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}
    // Gives 0 to count - 1, so a count of 3 gives 0, 1 or 2. The count must be positive, since a
    // remainder by zero is undefined; OneOf therefore needs a list that is not empty.
    int Below(int count) { return int(m_engine() % unsigned(count)); }
    bool Coin() { return Below(2) == 1; }
    template <typename Value>
    Value OneOf(std::initializer_list<Value> values)
    {
        // A value listed twice is drawn twice as often.
        return values.begin()[Below(int(values.size()))];
    }

private:
    std::mt19937 m_engine;
};

// A JSON document holds an array or object at its top, so a bare number could not be written
// alone. The value is wrapped in a list and the outer brackets are cut off: 0.5 becomes [0.5] and
// then 0.5, and a point becomes [[1,2]] and then [1,2].
QByteArray Json(const QVariant& value)
{
    return QJsonDocument::fromVariant(QVariantList{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

QVariantList Point(double x, double y)
{
    return {x, y};
}

// One wall of each number.
constexpr const char* kWalls[] = {
    R"({"number":0,"B1":0.8,"H1":4,"N1":0.5,"N2":0.1})",
    R"({"number":1,"B1":1.2,"H1":4.5,"N1":0.5,"N2":0.3})",
    R"({"number":2,"B1":1,"B3":0.5,"H1":4.5,"H2":0.7,"N1":0.5,"N2":0.2})",
    R"({"number":3,"B1":1.3,"B3":0.3,"H1":4.5,"H2":1.2,"N1":0.55,"N2":0.2})",
    R"({"number":4,"B1":1.2,"B3":0.5,"B4":0.2,"H1":5,"H2":0.8,"H3":1.2,"N1":0.55,"N2":0.2})",
    R"({"number":5,"H1":4,"W1":0.5,"N1":0.3})",
    R"({"number":6,"H1":4,"H2":0.6,"B3":0.4,"W1":0.5,"N1":0.5})",
    R"({"number":7,"H1":4,"H2":0.8,"B1":0.6,"W1":0.5,"N1":0.4})",
    R"({"number":8,"H1":4,"H2":0.6,"H3":0.8,"B1":0.6,"B3":0.4,"W1":0.5,"N1":0.4})",
    R"({"number":9,"H1":4.5,"H2":0.7,"H4":0.3,"B3":0.2,"B5":0.2,"W1":1.5,"N1":0.3})",
    R"({"number":10,"H1":4.5,"H2":0.8,"H4":0.3,"B3":0.2,"B5":0.2,"W1":1.4,"N1":0.4,"N2":0.3})",
};

constexpr const char* kLoads = R"({"normal":{"surcharges":[{"name":"積雪","from":9,"to":40,"q":3.5},{},
    {"name":"工事用車両","from":10,"to":12.5,"q":10}],"on_wall":[{"name":"防護柵","mode":0,"n":2,"vertical":1.5,
    "horizontal":0.8},{"name":"揚圧力","mode":0,"n":2,"vertical":-4},{"name":"前面の押え","mode":1,"n":4,
    "horizontal":-3}]},"quake":{"surcharges":[{"name":"群集","from":20,"to":40,"q":5}],"on_wall":[{"name":"防護柵",
    "mode":0,"n":2,"vertical":1.5,"horizontal":1.2}]}})";

// A design on a section with flats, vertical steps and dips, under conditions drawn at random.
JsonEdits RandomDesign(unsigned seed, QString& example)
{
    Dice dice(seed);
    // The walls take turns instead of being drawn: seed 12 gives wall 1, and any 11 seeds in a row
    // cover all of them.
    const int number = int(seed % std::size(kWalls));
    example = dice.Coin() ? "catch-wall" : "two-plans";

    // The ground is level up to x = 8 and then walks right in random steps. A step of 0 in x makes
    // a vertical face, or repeats the vertex if y stays too. The walk ends between 35 and 38.5,
    // short of the closing vertex at 45.
    QVariantList ground = {Point(-5, 0), Point(2, 0), Point(8, 0)};
    double x = 8, y = 0;
    while (x < 35) {
        x += dice.OneOf({0.0, 0.5, 1.0, 2.0, 4.0});
        // Level steps are listed twice, so they come in two of six draws. The clamp holds the
        // height between -1 and 22: from 21, a rise of 3 ends at 22.
        y = std::clamp(y + dice.OneOf({-1.0, 0.0, 0.0, 1.0, 2.0, 3.0}), -1.0, 22.0);
        // The QVariant around the point keeps it one element; streaming a list into a QVariantList
        // would append its two numbers instead.
        ground << QVariant(Point(x, y));
    }
    ground << QVariant(Point(45, std::max(y, 1.0)));
    const QVariantList middle = ground[ground.size() / 2].toList();
    // The deposit behind the wall and the impact of collapsing soil are not examined together.
    const bool impact = example == "catch-wall" && number <= 4 && dice.Coin();
    // The coin is tossed only without impact, so the two can't both be true. Short-circuiting also
    // means that the number of draws differs between designs.
    const bool deposit = !impact && dice.Coin();

    QVariantMap trial{{"method", dice.Below(3)}, {"x", QVariantList{5, 11, dice.OneOf({2, 3})}}};
    // Methods 1 and 2 get the y and height ranges every time; method 0 gets each of them on a coin
    // toss.
    const bool moves = trial["method"].toInt() > 0;
    if (moves || dice.Coin())
        trial["y"] = QVariantList{-1, 3, 2};
    if (moves || dice.Coin())
        trial["height"] = QVariantList{9, dice.OneOf({1.0, 2.5})};
    if (dice.Below(3) == 0)
        trial["fence"] = QVariantMap{{"jump", 2.0}, {"height", 2.0}};

    // The trial calculation takes two strata at most.
    const QVariantList strata = {QVariantList{Point(-5, -2), Point(12, dice.OneOf({-2.0, 0.0})),
                                              Point(30, dice.OneOf({0.0, 8.0})), Point(45, 9)}};

    // Paths with a leading dot are relative to the first case and are completed at the end. Whole
    // objects stand before edits of their members, as .wall before .wall.H1, so that the member's
    // value wins when the list is applied in order.
    JsonEdits edits = {
        {"comparison", "null"},
        {".ground", Json(ground)},
        {".stratum_lines", Json(strata)},
        {".water", Json(QVariantList{Point(-5, dice.OneOf({-3.0, 0.0, 2.0})), Point(20, dice.OneOf({0.0, 3.0, 9.0})),
                                     Point(45, dice.OneOf({10.0, 20.0, 24.0}))})},
        {".wall", kWalls[number]},
        {".model", Json(QVariantMap{{"deposit", deposit}, {"quake", dice.Coin()}, {"impact", impact}})},
        {".trial", Json(trial)},
        {".examine", "0"},
        {".excavation.b2", "null"},
        {".excavation.n1", dice.OneOf<QByteArray>({"0.3", "0.5", "1"})},
        {".pocket", "null"},
        {".earth_pressure.kind", dice.Below(3) == 0 ? "1" : "0"},
        {".earth_pressure.method", dice.Coin() ? "1" : "0"},
        {".earth_pressure.groundwater", dice.Coin() ? "true" : "false"},
        {".earth_pressure.c", dice.OneOf<QByteArray>({"0", "3", "30"})},
        {".earth_pressure.cohesion", Json(QVariantList{dice.Below(3), dice.Below(3)})},
        {".earth_pressure.delta_ground", dice.OneOf<QByteArray>({"[20, 15]", "[65, 75]", "[0, 0]"})},
        {".earth_pressure.omega", dice.OneOf<QByteArray>({"[40, 75, 1]", "[40, 40, 1]", "[30, 89, 5]"})},
        {".earth_pressure.hs", dice.OneOf<QByteArray>({"0.5", "3"})},
        {".excavation.h1", dice.OneOf<QByteArray>({"0", "0.6", "1"})},
        {".impact.omega", dice.OneOf<QByteArray>({"[40, 75, 1]", "31", "55"})},
        {".stress.toe", dice.Coin() ? "null" : "[0.0, 0.2]"},
        {".earth_pressure.beta", Json(QVariantList{dice.OneOf({10, 20, 45}), dice.OneOf({0, 30})})},
        {".impact.top", Json(middle)},
        {".impact.normal_loads", dice.Coin() ? "true" : "false"},
        {".impact.beta", dice.OneOf<QByteArray>({"0", "20", "60"})},
        {".loads", dice.Coin() ? kLoads : "null"},
        {".strata.0.c", dice.OneOf<QByteArray>({"0", "5", "12", "60"})},
        {".strata.0.phi", dice.OneOf<QByteArray>({"0", "15", "30", "45"})},
        {".strata.0.qa", dice.OneOf<QByteArray>({"50", "300", "1000"})},
        {".strata.1.mu", dice.OneOf<QByteArray>({"0.3", "0.7"})},
        {".wall.H1", dice.OneOf<QByteArray>({"3", "4.5", "8"})},
    };
    // Walls 5 to 10 go without the stress entry. This edit has to follow .stress.toe above, which
    // would otherwise set a member of an entry already removed.
    if (number >= 5)
        edits.push_back({".stress", "null"});
    if (dice.Coin()) {
        // Soil that overflows the wall.
        edits.push_back({".impact.V", dice.OneOf<QByteArray>({"20", "120"})});
        edits.push_back({".impact.W", dice.OneOf<QByteArray>({"5", "20"})});
    }
    // The slope edit must be the last one in the list, because both branches below replace its
    // value through edits.back(). Further edits belong before this line.
    edits.push_back({".slope", "null"});
    // One design in eight gets a search; of the others one in three gets a given slip surface, and
    // the rest, 7 in 12 overall, keep null.
    if (dice.Below(8) == 0) {
        edits.back().second = R"({"formula": 1, "required": [1.2, 1.05, 1.2, 1.0, 1.05],
            "search": {"mode": 1, "x": [6, 14, 4], "y": [16, 28, 4], "range": [1, 4, 3]}})";
    } else if (dice.Below(3) == 0) {
        // A designated slip surface from the flat foot to a vertex further up.
        QVariantList end = ground.back().toList();
        for (const QVariant& vertex : ground) {
            // The surface ends at the first vertex with x of 26 or more: with vertices at 24, 25.5
            // and 27 it is the one at 27.
            if (vertex.toList()[0].toDouble() >= 26) {
                end = vertex.toList();
                break;
            }
        }
        edits.back().second = R"({"formula": 0, "required": [1.2, 1.05, null, 1.0, 1.05],
                                  "slip": {"points": [[3, 0], [16, -1.5], )" +
                              Json(end) + "]}}";
    }
    // Makes .wall into cases.0.wall, while comparison, which has no dot, stays at the top level of
    // the design.
    for (auto& [path, value] : edits) {
        if (path.startsWith('.'))
            path.prepend("cases.0");
    }
    return edits;
}

int Count(int usual)
{
    // Qt gives 0 for a variable that is unset or not a number, so these cases, like a negative
    // count, fall back to the usual one.
    const int asked = qEnvironmentVariableIntValue("ZEL_RANDOM_DESIGNS");
    return asked > 0 ? asked : usual;
}

} // namespace

// For each seed, builds a design, drops optional parts that the reader refuses, makes sure that a
// placed candidate is examined where there is one, and prints every offered chapter and then the
// reports that other dialogs request.
TEST(RandomReports, EveryOfferedChapterOfARandomDesignIsSound)
{
    // Beyond what every report is checked for: the marks of a missing value, in any notation.
    const auto expectNoSentinel = [](const Report& report) {
        // Matches 9e32, 9e+32 and 9.000e+32, and also the number written out as a 9 with twelve or
        // more zeros behind it. An empty capture means that no such mark was found.
        static const QRegularExpression sentinel(R"(9(\.0*)?e\+?32|90{12})");
        EXPECT_EQ(sentinel.match(report.Text()).captured().toStdString(), "");
    };
    int printed = 0;
    const int count = Count(240);
    // Stops after the first seed with a failure, so the trace names the design to look at and
    // later ones do not bury it.
    for (unsigned seed = 0; seed < unsigned(count) && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        QString example;
        JsonEdits edits = RandomDesign(seed, example);
        // A blind slip surface may leave the ground, and the first candidate may not fit: the reader says so, and the
        // rest is still tried, with a candidate that fits examined.
        OpenedDesign opened = ParseDesign(ExampleJson(example, edits), Calculate::kEverything);
        // Slope stands twice because a problem in it may be reported only after examine has been
        // removed. Each pass drops the part named by the current problem and parses again; a
        // design that opened passes through unchanged.
        for (const QString optional : {"slope", "examine", "slope"}) {
            if (!opened.design && opened.problem.startsWith("cases[0]." + optional)) {
                // The reader writes cases[0].slope where the edits say cases.0.slope. RandomDesign
                // puts both optional paths into every list, so the search finds its entry.
                std::ranges::find(edits, "cases.0." + optional, &JsonEdits::value_type::first)->second = "null";
                opened = ParseDesign(ExampleJson(example, edits), Calculate::kEverything);
            }
        }
        ASSERT_TRUE(opened.design) << opened.problem.toStdString();
        CCase& source = *opened.design->m_Cases.GetCase(0);
        if (!source.GetExam()) {
            std::vector<CCalcRet*> placed;
            for (const auto& candidate : source.m_CalcRetArray) {
                if (candidate->IsPlaced())
                    placed.push_back(candidate.get());
            }
            // The seed also picks the candidate: with three placed, seed 7 takes index 1. If none
            // is placed, the design goes on without an examined wall.
            if (!placed.empty())
                placed[seed % placed.size()]->m_bCheck = true;
            source.DropStaleResults();
        }

        TestHost host;
        // The design is handed over here, so from now on the case is reached through the host and
        // no longer through opened.
        host.SetDesign(std::move(opened.design));
        host.manager.SetCasePtr(&host.Case());
        const PrintFlags available = AvailableChapters(host.Case());
        std::vector<int> flags;
        for (int flag = 0; flag < CCase::kPrnChkCount; ++flag) {
            if (available[flag])
                flags.push_back(flag);
        }
        // A design that offers no chapter is no failure, but it does not add to the count checked
        // at the end.
        if (flags.empty())
            continue;
        const Report report(host, PRNMODE_SELECT, flags);
        EXPECT_GT(report.PageCount(), 0);
        expectNoSentinel(report);
        printed += host.Case().GetExam() != nullptr;

        // The list, the detail of each candidate, and the stresses of the examined one, as their dialogs ask.
        expectNoSentinel(Report(host, PRNMODE_TRIAL));
        for (int i = 0; i < host.Case().GetCalcRetCount(); ++i) {
            // The index is static and outlives the report, so it is set before each one. The loop
            // leaves it at the last candidate, which is why the stress report below sets it back
            // to the examined one.
            CStageManage::SetPrintDataNum(i);
            expectNoSentinel(Report(host, PRNMODE_SYOSAI));
        }
        if (const CCalcRet* exam = host.Case().GetExam()) {
            CStageManage::SetPrintDataNum(host.Case().GetExamIndex());
            std::vector<int> stresses = {PRNCHK_OURYOKU};
            if (HasStemAreas(host.Case(), *exam))
                stresses.push_back(PRNCHK_OURYOKU_AREA);
            expectNoSentinel(Report(host, PRNMODE_OURYOKU, stresses));
        }
    }
    // Keeps the test from passing on designs that hardly print: of 240, more than 120 must have
    // had an examined wall.
    EXPECT_GT(printed, count / 2) << "too few designs reached a report of an examined wall";
}

// The designs are built by edits, and one past the end of a list once wrote beyond the array.
TEST(RandomReports, AnEditPastTheEndOfAListAddsToIt)
{
    // Index 2 in a list of one element fills the gap at index 1 with null.
    EXPECT_EQ(WithValue(ParseJson("[1]"), {"2"}, 3), ParseJson("[1, null, 3]"));
    // The missing object at index 0 is created on the way to its member b.
    EXPECT_EQ(WithValue(ParseJson(R"({"a": []})"), {"a", "0", "b"}, 4), ParseJson(R"({"a": [{"b": 4}]})"));
}
