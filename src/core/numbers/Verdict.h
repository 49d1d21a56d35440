// The verdict (hantei) of a check.
#pragma once

#include <QString>

inline constexpr int HANTEI_NONE = 0; // not judged
inline constexpr int HANTEI_OK = 1;
inline constexpr int HANTEI_OUT = 2;

constexpr int VerdictOf(bool satisfied)
{
    return satisfied ? HANTEI_OK : HANTEI_OUT;
}

inline QString NumHanteiChangeStr(int verdict)
{
    return verdict == HANTEI_OK ? "OK" : verdict == HANTEI_OUT ? "OUT" : "－";
}
