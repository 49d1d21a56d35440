// The keys at the top of a design file.
#include "core/file/Describe.h"
#include "core/file/Results.h"

#include <QJsonObject>

namespace {
// Puts the whole design file together: the top-level Describe joins the codecs of the constants,
// slices, cases, comparison, fill wall, soils and prices into one record. The format is checked
// first, and the cases are listed ahead of the active number and the comparison, whose limits
// depend on how many cases there are. What the file holds beyond CDesign, such as the plans
// compared, travels in DesignRecord, which must live as long as the codec.
constexpr int kFormat = 1;
constexpr int kMostCases = 1000;

// Read before anything else: the keys of a newer file would only be called unknown.
void CheckFormat(const Input& format)
{
    if (format.IsMissing())
        format.Refuse("このキーがありません。設計ファイルではないようです。");
    if (format.value.toDouble() > kFormat)
        format.Refuse("より新しい形式のファイルです。このプログラムでは開けません。");
    if (format.value != QJsonValue(kFormat))
        format.Refuse(QString("%1 を指定してください。").arg(kFormat));
}

Codec DescribeCases(CDesign& design, DesignRecord& record)
{
    const auto describe = [&](int i) {
        return Describe(*design.m_Cases.GetCase(i), record.cases[i], record.withResults);
    };
    // Cases already in the design are filled first, and NewCase runs only past them: with one
    // present and three in the file, i = 0 reuses it, and 1 and 2 are added.
    return {[&design, describe](const Input& input) {
                for (int i = 0, count = input.Count(0, kMostCases); i < count; ++i) {
                    if (i == design.m_Cases.GetSize())
                        design.m_Cases.NewCase();
                    describe(i).read(input[i]);
                }
                design.m_Cases.SetActiveCaseId(0);
            },
            [&design, describe] {
                std::vector<JsonText> cases;
                for (int i = 0; i < design.m_Cases.GetSize(); ++i)
                    cases.push_back(describe(i).write());
                return JsonArray(cases);
            }};
}

Codec DescribeComparison(CDesign& design, DesignRecord& record)
{
    // Runs for each plan as the list is handled, so GetSize counts the cases read by then.
    const auto plan = [&design](PlanRecord& each) {
        std::vector<Key> keys = NoteKeys(each.note);
        keys.insert(keys.begin(), {"case", Index(each.caseNo, design.m_Cases.GetSize())});
        keys.push_back({"printed", Flag(each.printed, true)});
        keys.push_back({"row", Index(each.row, CCompare::kPlaces)});
        return Record(keys);
    };
    const auto check = [&record](const Input& input) {
        const int count = int(record.plans.size());
        if (count > 0)
            input["plans"].Count(0, CCompare::kPlaces);
        for (int i = 0; i < count; ++i) {
            if (record.plans[i].caseNo < 0 || record.plans[i].note.candidate < 0)
                input["plans"][i].Refuse("case と candidate を指定してください。");
        }
        // A negative number passes as no choice. With 3 plans, 3 is refused by the bound, which is
        // tested first so that plans is not indexed past its end, and 2 passes only if that plan
        // is printed.
        if (record.chosen >= 0 && (record.chosen >= count || !record.plans[record.chosen].printed))
            input["chosen"].Refuse("比較表に載せる plans の番号を指定してください。");
    };
    return Then(Record({
                    {"title", Text(design.m_Compare.m_strTitle, CCompare::kTitle)},
                    {"plans", List(record.plans, plan)},
                    {"chosen", Index(record.chosen)},
                }),
                check);
}

Codec DescribeFillWall(CKotei& wall, bool withResults)
{
    const Codec from = Preset(wall.m_dWedgeStart, wall.kWedge);
    // A single number stands for a range of one angle: 45 fills m_dWedgeStart, and the end is then
    // set to 45 as well.
    const Codec omega = Then(Range({from, Preset(wall.m_dWedgeEnd, wall.kWedge), Preset(wall.m_dAngle, wall.kWedge)}),
                             [&wall](const Input& input) {
                                 if (!input.value.isArray())
                                     wall.m_dWedgeEnd = wall.m_dWedgeStart;
                             });
    // Results in the file are only checked to be an object; nothing is taken from them into the
    // wall. They are written from m_pAntei, which is touched only when withResults is set.
    return Record({
        {"wall", Describe(wall.m_FormCond)},
        {"H0", Number(wall.m_dH0, wall.kLength)},
        {"BB", Number(wall.m_dBB, wall.kLength)},
        {"N", Number(wall.m_dKoubai, wall.kKoubai)},
        {"from", Number(wall.m_dActStart, wall.kAct)},
        {"to", Number(wall.m_dActEnd, wall.kAct)},
        {"q", Number(wall.m_dBunp, wall.kBunp)},
        {"omega", omega},
        {"qa", Number(wall.m_dSupport, wall.kSupport)},
        {"mu", Number(wall.m_dKeisu, wall.kKeisu)},
        {"gamma", Number(wall.m_dPerWeight, wall.kPerWeight)},
        {"phi", Number(wall.m_dResist, wall.kResist)},
        {"results",
         {&Input::ExpectObject,
          [&wall, withResults] { return withResults ? FillWallResults(*wall.m_pAntei) : JsonText(); }}},
    });
}

Codec DescribePrices(CPrice& prices)
{
    return OmitInitial(prices, {[&prices](const Input& input) {
                                    if (const QString problem = prices.FromJson(input.value, input.path);
                                        !problem.isEmpty())
                                        throw BadInput{problem};
                                },
                                [&prices] { return JsonOf(prices.ToJson()); }});
}
} // namespace

Codec Describe(CDesign& design, DesignRecord& record)
{
    CCaseArray& cases = design.m_Cases;
    const Codec fillWall = DescribeFillWall(design.m_Kotei, record.withResults);
    // A wall not in use is worth a draft only if its text differs from that of a fresh CKotei. The
    // fresh one is local, so its codec must be used before the lambda returns.
    const auto fillWallBegun = [fillWall] {
        CKotei initial;
        return fillWall.write() != DescribeFillWall(initial, false).write();
    };
    const Codec keys = Record({
        {"format", {CheckFormat, [] { return JsonNumber(kFormat); }}},
        {"constants", Describe(design.m_Property)},
        {"slicing", Describe(design.m_Slicing)},
        {"cases", DescribeCases(design, record)},
        {"active", Via([&] { return cases.GetActiveCaseId(); }, [&](int& i) { return Code(i, cases.GetSize()); },
                       [&](int i) { cases.SetActiveCaseId(i); })},
        {"stage", WrittenIf([&design] { return design.m_nStage >= 0; }, Code(design.m_nStage, CDesign::kStages))},
        {"comparison", DescribeComparison(design, record)},
        {"fill_wall", When(record.hasFillWall, fillWall)},
        {"fill_wall_draft", Unless(record.hasFillWall, WrittenIf(fillWallBegun, fillWall))},
        {"soils", List(
                      design.m_Geology, [](CGeology& soil) { return Describe(soil); }, true)},
        {"prices", DescribePrices(design.m_Price)},
        // Saving adds it after the text; it is of use only where it was put.
        {"results_check", {[](const Input&) {}, [] { return JsonText(); }}},
    });
    // ParseDesign hands over a null value when the text is not an object, so that is refused
    // before a key is looked up. The format is then checked again within keys, where it is listed
    // to be known and to be written.
    return {[keys](const Input& input) {
                input.ExpectObject();
                CheckFormat(input["format"]);
                keys.read(input);
            },
            keys.write};
}
