// The groups of fields that several chapters of the stability report fill alike. Their fragments are in
// PrnFiles/AnteiParts.qfm.
//
// Fields 0 to 3 (wall kind, load case, X, Y) and 705 (the running header) are set once for a report. Fields 700 to 702
// say which result is being printed. Every other field belongs to the chapter that wrote it last.
// 710 to 749 are spares that every chapter uses for its own numbers (Wedge.h, Chapter9.h): a chapter sets them just
// before the blocks that print them, since a writer that it calls may have put others there.
#pragma once

#include "report/Sheet.h"
#include "report/stability/AnteiCase.h"

inline constexpr int kAnteiFieldCount = 750;

inline const QString kDash = QStringLiteral("－   ");

// A length, force, moment or angle, to three decimals.
inline QString N3(double value)
{
    return N45(value, 8, 62);
}

// "（衝撃力作用時）" and "（崩壊土砂堆積時）" tell apart the two load cases that share a report; else empty.
QString ImpactCaption(int kase);
QString DoatuKindText(const CCalcCond& earth);
// "30～80(増分ピッチ 1)", or the fixed angle.
QString OmegaRangeText(bool fixed, double from, double to, double step);

// 700: what follows a figure's name in its frame, such as "-地震時検討2". 701: the number of the load case.
// 702: the number of the check position from 1, or empty; the earth-pressure headings are then one level deeper.
void PutSubject(const Sheet& sheet, const AnteiCase& subject);

// 10-13 H1 to H4, 14-18 B1 to B5, 19 W1, 20 N1, 21 N2; empty where the wall has no such dimension.
void PutDimensions(const Sheet& sheet, const CForm& form);
// 30 concrete, or for a crib wall 31-33.
void PutUnitWeights(const Sheet& sheet, const CForm& form, const CProperty& constants);
// The parts i of the self weight: 101+i A, 111+i W, 121+i x, 131+i W·x and 710+i the name; the totals 106, 116, 136
// and 141 x. Returns the number of parts.
int PutSelfWeight(const Sheet& sheet, const CAntei& antei, const CForm& form);
// Their inertia: 68 kh, 69 θ; 146+i H, 156+i y, 166+i H·y; the totals 151, 171 and 176 y.
void PutInertia(const Sheet& sheet, const CAntei& antei, const CProperty& constants);

// The loads k on the wall: 225+k name, 240+k H, 245+k V, 250+k V·x, 255+k H·y, 260+k x, 265+k y; empty for one that
// does not act. False when none does.
bool PutWallLoads(const Sheet& sheet, const CAntei& antei, const CKajuCond& loads);

// A row of a tally: 0 its name; 351 V, 353 x, 355 V·x; 352 H, 354 y, 356 H·y. A side that is left out shows dashes.
enum ForceSides { kVertical = 1, kHorizontal = 2, kBothSides = 3 };
void PutForceRow(const Sheet& sheet, const QString& name, const KAJU_SYUUKEI& row, ForceSides sides = kBothSides);
// 357 ΣV, 358 ΣV·x, 359 ΣH, 360 ΣH·y.
void PutForceTotals(const Sheet& sheet, const KAJU_SYUUKEI& total);

// Emits `block` for the governing trial wedge and the five on each side, with ω, P, its vertical and its horizontal
// component and the mark "最大土圧" in five fields from `firstField`.
void EmitTrials(const Sheet& sheet, const std::vector<DOATU_SIKOU>& trials, double governing, int firstField,
                int block);
// The surcharges i on the blocks k of a wedge: 205+i q; 321+i, 328+i, 333+i what it puts on each block; 340+k their
// sum; 200+i the name and 715+5k+i the loaded length. False, with nothing written, when no block carries any.
bool PutSurcharges(const Sheet& sheet, const std::vector<DOATU_BUBUN>& blocks, const CKajuCond& loads);
// How the collapsed soil's R0 is shared out: 480/481 H and V of R1, 482/483 of R0, 484/485 of the fence's part.
void PutCollapsedShares(const Sheet& sheet, const CAntei& antei);
// The tally of R2 to R5, k from 0: 501+k V, 511+k x, 521+k V·x, 531+k H, 541+k y, 551+k H·y; the totals 505, 525,
// 535 and 555.
void PutCollapsedTally(const Sheet& sheet, const CAntei& antei);
// 54 the size of α, and 305 the sign before it in "− α".
void PutAlphaWithSign(const Sheet& sheet, double alpha);
