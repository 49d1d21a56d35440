// The conditions of the trial calculation: which walls are tried. An empty end or pitch means one value.
#pragma once

#include "platform/base/FieldSpec.h"

#include <array>

class CCase;
class CForm;

class CRepeat
{
public:
    enum Method { kRough, kBestPosition, kBestHeight }; // they vary X and H; X and Y; H and the fence's height
    enum FixPos { kFixCrestBack, kFixToe };
    enum Zoukyou { kFrontGradient, kBackGradient, kCrestWidth, kDepth }; // N1, N2, B1, W1
    enum { kFrom, kTo, kPitch };

    static constexpr FieldSpec kCoordinate = NumberField(3, -999.999, 999.999, 8); // X, Y and the base's elevation
    static constexpr FieldSpec kStep = NumberField(1, 0.1, 99.9, 4);               // the pitches of X, Y and H
    static constexpr FieldSpec kHeight = NumberField(3, 0.001, 99.999, 6);
    static constexpr FieldSpec kJumpH1 = NumberField(2, 0, 9.99);
    // By row of m_dZoukyou: its two ends, and its pitch.
    static constexpr std::array<FieldSpec, 4> kZoukyouEnd = {NumberField(2, 0, 9.99, 4), NumberField(2, 0, 9.99, 4),
                                                             NumberField(3, 0, 99.999, 6),
                                                             NumberField(3, 0, 99.999, 6)};
    static constexpr std::array<FieldSpec, 4> kZoukyouPitch = {
        NumberField(2, 0.01, 9.99, 4), NumberField(2, 0.01, 9.99, 4), NumberField(3, 0.001, 99.999, 6),
        NumberField(3, 0.001, 99.999, 6)};
    // The heights in which fences are made.
    static constexpr std::array<double, 6> kFenceHeights = {1.55, 2.0, 2.5, 3.0, 3.5, 4.0};

    int m_nMethod = kRough;
    double m_dXFrom = NO_VALUE;
    double m_dXTo = NO_VALUE;
    double m_dXPitch = NO_VALUE;
    double m_dYFrom = NO_VALUE; // Y runs downward
    double m_dYTo = NO_VALUE;
    double m_dYPitch = NO_VALUE;
    double m_dHFrom = NO_VALUE; // the active wall's height
    double m_dHTo = NO_VALUE;
    double m_dHPitch = NO_VALUE;
    int m_nFixPos = kFixToe; // what X is in kBestHeight
    bool m_bFixKiso = false; // in kBestHeight the base (kiso) lies at m_dKisoEL
    double m_dKisoEL = NO_VALUE;

    // The dimension by which an unstable wall is strengthened (zoukyou), and the range of each: from, to, pitch.
    int m_nZoukyou = kFrontGradient;
    std::array<std::array<double, 3>, 4> m_dZoukyou = {{{NO_VALUE, NO_VALUE, NO_VALUE},
                                                        {NO_VALUE, NO_VALUE, NO_VALUE},
                                                        {NO_VALUE, NO_VALUE, NO_VALUE},
                                                        {NO_VALUE, NO_VALUE, NO_VALUE}}};

    bool m_bFence = false;
    bool m_bFenceHalf = false;   // the fence must be half as high again as its least height
    double m_dJumpH1 = NO_VALUE; // how high rocks jump
    double m_dFenceH = NO_VALUE;
    double m_dFenceHTo = NO_VALUE;

    bool operator==(const CRepeat&) const = default;

    // The end of a strengthening row that the wall's own dimension takes: kTo where a smaller value strengthens a wall
    // of that kind, else kFrom. The user enters the other end.
    static int FormEnd(int row, int wallKind);
    // Whether a wall of that kind has the dimension of that row.
    static bool CanStrengthen(int row, int wallKind);
    // Takes the wall's height, and its dimension in each strengthening row.
    void TakeForm(const CForm& form);
    // Whether everything that the chosen method needs is entered.
    bool CheckData(int wallKind) const;
    // Puts the X range in rising order and the Y range in falling order; a mouse pick may leave them either way.
    void ReplaceRange(const CCase* pCase);
    // Rounds the ends of the X and Y ranges to the millimetre, as a calculation takes them.
    void RoundRange();
};
