// The settings of the method of slices that all cases of a design share.
#pragma once

#include "platform/base/FieldSpec.h"

struct Slicing {
    enum WidthMode { kAnyWidth, kLimitOnArcs, kLimitEverywhere };

    static constexpr FieldSpec kMaxWidth = NumberField(1, 0, 99999.9);
    static constexpr FieldSpec kGammaWater = NumberField(3, 0, 999.999);

    int widthMode = kLimitEverywhere;
    double maxWidth = 0.5;               // m; not entered when it is below 0
    bool clampNormal = true;             // N − U is held at 0
    bool greatestDepth = true;           // the depth h of the rule "C = h" is the greatest, not the mean
    bool restraintInDenominator = false; // p·Fs = ΣS / (ΣT − Pr), not (ΣS + Pr) / ΣT
    double gammaWater = 9.8;

    bool operator==(const Slicing&) const = default;
};
