// The host without its window: calculates a design file and writes its outputs.
#pragma once

#include "host/CommandLine.h"

// Prints a summary on standard output. Answers an empty text, or the one line that names the file and the cause of the
// failure at which it stopped.
[[nodiscard]] QString RunBatch(const CommandLine& line);
