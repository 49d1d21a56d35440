// Constants of strata that an edit has taken away are kept in the file until the strata are there again.
#include "core/model/Design.h"
#include "support/Designs.h"

#include <gmock/gmock.h>

namespace {
// These are the same ground and lines as in the JSON below. They must stay equal to it, since the
// test sets them to bring the given section back.
const Points kGround{{0, 0}, {10, 0}, {20, 10}, {30, 10}};
const std::vector<Points> kLines{{{0, -2}, {30, -2}}, {{0, -5}, {30, -5}}};

// Three strata, each with every constant entered.
const QByteArray kThreeStrata = R"({"format": 1, "cases": [{
  "area": {"left": 0, "right": 30, "bottom": -10, "top": 15},
  "ground": [[0, 0], [10, 0], [20, 10], [30, 10]],
  "stratum_lines": [[[0, -2], [30, -2]], [[0, -5], [30, -5]]],
  "strata": [
    {"name": "盛土", "soil": "砂質土", "colour": "#a08060", "gamma": 18, "c": 5, "phi": 30, "mu": 0.6, "cb": 1,
     "qa": 200, "cost_class": 0},
    {"name": "粘土", "soil": "粘性土", "colour": "#607080", "gamma": 17, "c": 20, "phi": 10, "mu": 0.5, "cb": 2,
     "qa": 100, "cost_class": 2, "no_pass": true},
    {"name": "岩盤", "soil": "軟岩", "colour": "#304050", "gamma": 22, "c": 50, "phi": 40, "mu": 0.7, "cb": 3,
     "qa": 900, "cost_class": 3}
  ]}]})";

// Returns copies in the order of the strata, so the list stays valid when the section is edited or
// destroyed.
std::vector<CTisoProp> ConstantsOf(const CCase& section)
{
    std::vector<CTisoProp> constants;
    for (int i = 0; i < section.GetTisoPropCount(); ++i)
        constants.push_back(*section.GetTisoProp(i));
    return constants;
}

std::unique_ptr<CDesign> SavedAndOpened(const CDesign& design)
{
    return DesignFrom(DesignToJson(design), Calculate::kAsSaved);
}
} // namespace

TEST(SpareStrata, ComeBackAfterSaveAndOpenWhenRecognisedAgain)
{
    const struct {
        const char* what;
        std::function<void(CCase&)> edit;
        bool stillRecognised;
    } edits[] = {
        {"ground moved below the area",
         [](CCase& c) {
             // The first point lies at y = -12, below the bottom of the area at -10, so no strata
             // can be recognised.
             c.SetShapePoints(SHAPE_GROUND, {{0, -12}, {10, 0}, {20, 10}, {30, 10}});
         },
         false},
        {"a stratum line moved above the one over it",
         [](CCase& c) {
             // The second line now lies at -1, over the first at -2, which leaves the stratum
             // between them no thickness.
             c.SetTisoLines({kLines[0], {{0, -1}, {30, -1}}});
         },
         false},
        {"the ground removed", [](CCase& c) { c.SetShapePoints(SHAPE_GROUND, {}); }, false},
        {"the lower line removed", [](CCase& c) { c.SetTisoLines({kLines[0]}); }, true},
        {"both lines removed", [](CCase& c) { c.SetTisoLines({}); }, true},
    };
    const auto given = DesignFrom(kThreeStrata, Calculate::kAsSaved);
    const std::vector<CTisoProp> entered = ConstantsOf(*given->m_Cases.GetCase(0));
    // Stops here if the input was not read in full, because comparing incomplete lists later would
    // prove little.
    ASSERT_EQ(entered.size(), 3);

    for (const auto& each : edits) {
        // Saving and opening serves as a copy, so `given` is unchanged for the next row.
        const auto design = SavedAndOpened(*given);
        CCase& edited = *design->m_Cases.GetCase(0);
        each.edit(edited);
        // Pins each row to the situation it is meant for. Either recognition fails altogether, or
        // it succeeds with fewer strata: one line leaves two and no line leaves one, and the other
        // constants then live on only as spares.
        ASSERT_EQ(edited.IsTisoNinsiki(), each.stillRecognised) << each.what;

        // Twice, so that what was read back is also written again.
        const auto opened = SavedAndOpened(*SavedAndOpened(*design));
        CCase& section = *opened->m_Cases.GetCase(0);
        // The section is restored in two steps, so between them it has the old ground but still
        // the edited lines. The constants must survive that state too.
        section.SetShapePoints(SHAPE_GROUND, kGround);
        section.SetTisoLines(kLines);
        ASSERT_TRUE(section.CreateTisoPolyProc()) << each.what;
        // Compares whole CTisoProp values in order, so a constant that came back to the wrong
        // stratum is also found.
        EXPECT_EQ(ConstantsOf(section), entered) << each.what;
    }
}

TEST(SpareStrata, AreNotWrittenWhileEveryStratumIsThere)
{
    const auto design = DesignFrom(kThreeStrata, Calculate::kAsSaved);
    EXPECT_FALSE(DesignToJson(*design).contains("spare_strata"));

    // Once the stratum is back, the copy that was kept for it is no longer written.
    CCase& section = *design->m_Cases.GetCase(0);
    // With the upper line alone there are two strata, and the constants of the third must be kept
    // as spares.
    section.SetTisoLines({kLines[0]});
    EXPECT_TRUE(DesignToJson(*design).contains("spare_strata"));
    section.SetTisoLines(kLines);
    EXPECT_FALSE(DesignToJson(*design).contains("spare_strata"));
}
