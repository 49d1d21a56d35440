#include "core/geometry/PocketLine.h"

namespace {
bool onShow = false;
}

void CSpPocketLine::SetShowDlg(bool show)
{
    onShow = show;
}

bool CSpPocketLine::IsShowDlg()
{
    return onShow;
}
