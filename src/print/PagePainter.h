// Paints laid-out pages, for the printer, the preview, PDF files and pictures alike.
#pragma once

#include "print/Output.h"
#include "print/Page.h"

class QPainter;

namespace print {

constexpr double kTwipsPerInch = 1440;
inline const QColor kShade(235, 235, 235);

// The painter's units are twips from the paper's top left corner.
void PaintPage(QPainter& painter, CInsAll3& writer, const Page& page, const OutputHooks& hooks);

QImage PageImage(CInsAll3& writer, const Page& page, double dpi, const OutputHooks& hooks);

} // namespace print
