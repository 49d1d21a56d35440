// Gathers the input of the wall calculations from a case.
#include "core/wall/WallInput.h"

#include "core/model/Case.h"
#include "core/wall/Fence.h"
#include "core/wall/Profile.h"

namespace {

// Compares only the two end points, so the line must already run one way in x: one drawn at x =
// 10, 4, 0 comes back as 0, 4, 10. The searches by x in the wall calculations need that rising
// order.
Points AsProfile(const Points& line)
{
    Points profile = Simplified(line);
    if (!profile.empty() && profile.back().x < profile.front().x)
        std::ranges::reverse(profile);
    return profile;
}

} // namespace

WallInput WallInput::Of(const CCase& source, const CRepeat& repeat)
{
    WallInput input{.direction = source.GetGround()->IsRightUpper() ? 1.0 : -1.0,
                    .bottom = source.GetAreaBottom(),
                    .ground = AsProfile(source.GetShapePoints(SHAPE_GROUND)),
                    .deposit = source.m_bTaiseki,
                    .quake = source.m_bJisin,
                    .constants = source.GetProperty(),
                    .dig = source.m_DigShave,
                    .earth = source.m_CalcCond,
                    .loads = source.m_KajuCond,
                    .impact = source.m_Impact,
                    .sections = source.m_DanmenCond,
                    .repeat = repeat};
    // Left empty otherwise, which the wedges read as soil without water.
    if (input.earth.m_bTikasui)
        input.water = AsProfile(source.GetShapePoints(SHAPE_WATER));
    const std::vector<Points> lines = source.GetTisoLines();
    for (int i = 0; i < source.GetTisoPropCount(); ++i) {
        input.strata.push_back(*source.GetTisoProp(i));
        if (i > 0)
            input.stratumLines.push_back(AsProfile(lines[i - 1]));
    }
    // Must follow the setting of input.ground, which is already turned left to right here.
    if (repeat.m_bFence)
        input.jumpLine = JumpLine(input.ground, repeat.m_dJumpH1);
    // Clears the setting in this copy alone; the case keeps its own.
    if (input.impact.m_bImpact)
        input.earth.m_nNenchaku = {};
    return input;
}

std::optional<WallInput> WallInput::OfCandidates(const CCase& source)
{
    if (source.GetCalcRetCount() == 0 || !source.AreCandidatesCurrent())
        return std::nullopt;
    // Takes the repeat settings stored with the candidates.
    return Of(source, source.m_RepeatCalc);
}
