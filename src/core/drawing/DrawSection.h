// The drawing of a case's section, and the outputs that are made from it.
#pragma once

#include <QString>

class CCalcRet;
class CCase;
class ViewInf;

// What CCase::Draw draws, with any candidate of the case or none. Stages: 0 the existing ground; 1 with the candidate
// and the collapsing slope; 2 with the candidate and the unstable soil; 3 with the candidate and the slip surfaces.
void DrawSection(ViewInf& vif, const CCase& source, int stage, const CCalcRet* candidate);

// Writes the section with the selected candidate, else the examined one, as a DXF file. Returns an empty text, or one
// line that names the file and says why it could not be written.
[[nodiscard]] QString SaveDxf(const CCase& source, const QString& path);
// Why the case's section cannot be drawn for CAD; empty when it can.
QString CadRefusal(const CCase& source);

// Adds a frame for each candidate to the open recorder of the case's drawing frame, if there is one. Cancelling
// leaves no movie.
void RecordCandidates(const CCase& source);
