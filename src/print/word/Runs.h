// Text and formulas as the runs and equations of a Word document.
#pragma once

#include "print/Document.h"

#include <QByteArray>

namespace print {

// XML as it is being written. Numbers are rounded to whole ones, which is all that Word's measures take.
struct Xml {
    QByteArray bytes;

    Xml& operator<<(const char* markup);
    Xml& operator<<(const QByteArray& markup);
    Xml& operator<<(double number);
    Xml& operator<<(const QString& text); // escaped
};

void WriteRuns(Xml& xml, const Text& text, double size);
void WriteEquation(Xml& xml, const Math& math, double size);
// A field such as "PAGE", with the text that it shows until Word brings it up to date.
void WriteField(Xml& xml, const QString& instruction, const QString& shown, double size);

} // namespace print
