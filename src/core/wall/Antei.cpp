// The arithmetic of the tally of forces.
#include "core/wall/Antei.h"

KAJU_SYUUKEI KAJU_SYUUKEI::At(const CDPoint& point, double vertical, double horizontal)
{
    return {.bData = 1,
            .dV = vertical,
            .dX = point.x,
            .dVX = vertical * point.x,
            .dH = horizontal,
            .dY = point.y,
            .dHY = horizontal * point.y};
}

void KAJU_SYUUKEI::Add(const KAJU_SYUUKEI& row)
{
    if (!row.bData)
        return;
    constexpr double kNoForce = 1.0e-12;
    bData = 1;
    dA += row.dA;
    dV += row.dV;
    dVX += row.dVX;
    dH += row.dH;
    dHY += row.dHY;
    // The arm is the summed moment over the summed force: 10 kN at 1 m and 30 kN at 2 m give 70 /
    // 40 = 1.75 m. Forces that cancel have no such quotient, so the added row's arm is taken.
    dX = std::abs(dV) > kNoForce ? dVX / dV : row.dX;
    dY = std::abs(dH) > kNoForce ? dHY / dH : row.dY;
}
