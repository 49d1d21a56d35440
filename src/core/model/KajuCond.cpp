/*
 * Gives the name of the first named but incomplete load, top loads before others, or an empty
 * string.
 */
#include "core/model/KajuCond.h"

QString CKajuCond::FindIncomplete() const
{
    for (const TOP_KAJU& load : m_TopKaju) {
        if (load.IsNamed() && !load.IsComplete())
            return load.m_strName;
    }
    for (const OTHER_KAJU& load : m_OtherKaju) {
        if (load.IsNamed() && !load.IsComplete())
            return load.m_strName;
    }
    return {};
}
