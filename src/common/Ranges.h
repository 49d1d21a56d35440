// Ranges as the user types them.
#pragma once

#include "platform/base/NoValue.h"

#include <utility>

// Exchanges the ends of a reversed range. One with an empty end is left alone.
inline void PutInOrder(double& from, double& to)
{
    if (HasValues(from, to) && from > to)
        std::swap(from, to);
}
