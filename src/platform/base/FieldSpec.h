// The limits of an input field. They are stated once, beside the value, and serve the dialog and the file reader.
#pragma once

#include "platform/base/NoValue.h"

struct FieldSpec {
    enum Type { kDouble, kInt, kText };

    Type type = kDouble;
    int length = 255; // the most characters that can be typed
    int decimals = 0;
    double min = -1.0e9;
    double max = 1.0e9;

    constexpr bool Admits(double value) const { return value >= min && value <= max; }
};

constexpr FieldSpec NumberField(int decimals, double min, double max, int length = 255)
{
    return {FieldSpec::kDouble, length, decimals, min, max};
}

constexpr FieldSpec IntField(int min, int max, int length = 255)
{
    return {FieldSpec::kInt, length, 0, double(min), double(max)};
}

constexpr FieldSpec TextField(int length = 255)
{
    return {FieldSpec::kText, length};
}
