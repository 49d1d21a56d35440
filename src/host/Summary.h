// The results of a design in a few lines for each case.
#pragma once

#include <QString>

class CDesign;

QString Summary(const CDesign& design);
