// What the wall calculations need of their input. Each answers, in Japanese, what to enter or correct; or nothing.
#pragma once

#include "core/wall/Steps.h"

#include <QString>
#include <initializer_list>

class CForm;
class CProperty;

struct Entry {
    const char* name;
    double value;
    bool needed = true;
    bool positive = false; // 0 will not do
};

// Names the needed entries of a dialog that are empty or impossible.
QString MissingEntries(const char* dialog, std::initializer_list<Entry> entries);
// A range of trial angles must hold one at which a wedge of that φ can slide.
QString AngleProblem(const char* dialog, const Steps& angles, bool fixed, double phi);
// The constants of the normal load case.
QString ConstantsProblem(const CProperty& constants, const CForm& wall);
