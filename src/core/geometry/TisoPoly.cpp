/*
 * Gives new strata their names and colours, and holds one switch for showing names that all
 * stratum polygons share.
 */
#include "core/geometry/TisoPoly.h"

#include <iterator>

namespace {
bool showNames = true;
}

CTisoProp CTisoProp::Initial(int index)
{
    static constexpr QRgb kColors[] = {0xe3c98f, 0xa9b8a0, 0xc9a58c, 0x9fb4c7, 0xd6d29a, 0xb7a6bd};
    CTisoProp prop;
    prop.m_strName = QString("地層%1").arg(index + 1);
    // The six colours repeat, so index 6 looks like index 0.
    prop.m_Color = QColor(kColors[index % std::size(kColors)]);
    return prop;
}

void CSpTisoPoly::SetShowTisoName(bool show)
{
    showNames = show;
}

bool CSpTisoPoly::IsShowTisoName()
{
    return showNames;
}
