// What the earth-pressure pages of chapters 3 and 8 share: the governing wedge and its formula.
//
// Besides the fields of their tables these pages put the values that the formulas need into spare fields:
// 730 X and 731 Xu (the thrusts of the upper blocks), 732 δ1, 733 H and 734 V of the earth pressure, 735 α + δ,
// 736 the crack depth Zc (or empty), 737 kh, 738 the note on a governing angle at an end of the range (or empty),
// 739 the name of the frame of the earth-pressure graph, 740 α with its sign, 741 to 743 the soil weights of the
// blocks. The page of the impact force puts its inputs into 744 to 749 (ρm, g, hsm, H, θu, θd), 446 to 449 (Xb, σ, c,
// m) and 455 to 457 (fb, φd, α′); the capture page V and W into 446 and 447.
#pragma once

#include "report/stability/Fields.h"

// The block of the wall on the earth-pressure pages: walls 0 to 4 have one each and the two crib walls share 9;
// the facings, which take no earth pressure, have none (−1).
int EarthWallBlock(int wallNumber);

// The block of a wall on the pages of the collapsed soil, "w,k", for the walls 0 to 4; none for another wall.
void EmitImpactWallBlock(const Sheet& sheet, int wallNumber, int k, BlockFlag flag = kMayBreak);

// The values of the earth-pressure formula of the governing wedge: 41 φ, 50 δ, 52 δ′, 54 α (signed), 61 ω, 69 θ,
// 301 to 304 the weights of the blocks, 306 to 308 their ε, 309 P, and the spares 730 to 735. Returns the number of
// blocks.
int PutWedgeFormula(const Sheet& sheet, const CAntei& antei, double phi);
// The block of the formula for so many blocks, in a group of four (0 normal, 4 normal with cohesion, 8 seismic,
// 12 seismic with cohesion); −1 for more than three.
int WedgeFormulaBlock(int group, int blocks, int bubunType);
