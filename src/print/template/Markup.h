// The marks within a line of a template: field references, scripts, formulas and conditions. A field's text is put in
// only after the marks around it were read, so nothing in it can act as a mark.
#pragma once

#include "print/Document.h"

#include <array>
#include <map>

namespace print {

// What references are resolved against.
struct Scope {
    const std::vector<QString>* fields = nullptr;
    std::array<int, 5>* counters = nullptr;
    std::map<int, QString>* used = nullptr; // receives each field that is read
    bool unitScripts = false;
    bool lenient = false; // every reference is taken as "{12?}"
};

// These throw TemplateError.
Text ParseText(QStringView source, const Scope& scope);
Math ParseMath(QStringView source, const Scope& scope);
bool Holds(const QString& condition, Scope scope);

// Where the "}" for the "{" at `opening` stands.
qsizetype ClosingBrace(QStringView source, qsizetype opening);

// The number of a heading of level 1 to 5 as the counters stand: "3", "3.1", "3.1.2", "(1)", "1)".
QString HeadingNumber(const std::array<int, 5>& counters, int level);

} // namespace print
