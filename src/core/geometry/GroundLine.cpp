/*
 * Labels grow on demand and turn round with the vertices.
 */
#include "core/geometry/GroundLine.h"

#include <algorithm>

void CSpTikei::SetHataage(int i, const QString& label)
{
    if (i >= m_Labels.size())
        m_Labels.resize(i + 1);
    m_Labels[i] = label;
}

void CSpTikei::Reverse()
{
    CShape::Reverse();
    // Without this padding, labels would shift to other vertices.
    m_Labels.resize(GetSize());
    std::ranges::reverse(m_Labels);
}
