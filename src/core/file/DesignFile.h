// Opening and saving a design file; docs/design-file.md describes it.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class CDesign;

// Opening calculates again what the file had calculated. Only the candidates of a file that this program wrote and
// nobody changed are made again from the results that it keeps, and only in what takes them their time.
enum class Calculate {
    kNothing,
    kAsSaved,    // what had been calculated when the file was saved, and what `examine` and `plans` refer to
    kEverything, // all that the file sets up: trial, pocket check, slip surface or search, wall on fill
};

struct OpenedDesign {
    std::unique_ptr<CDesign> design; // none when the file was refused or the user cancelled
    QString problem;                 // one line that names the file, the key and the cause; empty after a cancel
    int restored = 0;                // candidates that were made again from the results in the file
};

// Makes a new design and leaves all others alone; it is not made the current one. Calculations show their Progress.
[[nodiscard]] OpenedDesign OpenDesign(const QString& path, Calculate calculate = Calculate::kAsSaved);
// The same for the contents of a file; the problem names no file.
[[nodiscard]] OpenedDesign ParseDesign(const QByteArray& json, Calculate calculate = Calculate::kAsSaved);

// Drops stale results and writes the file whole or not at all; m_strPath then is that path. Returns an empty text, or
// one line that names the file and the cause.
[[nodiscard]] QString SaveDesign(CDesign& design, const QString& path);
// What SaveDesign writes. Without the results it is short, and equal for two designs that would be saved alike.
QByteArray DesignToJson(const CDesign& design, bool withResults = true);
