// The host's drawing frame, lent to a picture frame of a page.
#pragma once

#include "core/drawing/ViewInf.h"

class CCase;

// While it lives the drawing frame shows the whole area of a case in the picture frame, in 0.1 mm, and nothing is drawn
// outside that. Then the drawing frame is as it was, and the device context too, in the page writer's twips.
class FrameView
{
public:
    // Without a case the drawing frame keeps its area.
    FrameView(CDC* pDC, ViewInf* pVif, const CRect& rect, const CCase* pCase);
    ~FrameView();
    FrameView(const FrameView&) = delete;
    FrameView& operator=(const FrameView&) = delete;

private:
    CDC& m_dc;
    ViewInf& m_vif;
    const ViewInf m_before;
    const int m_savedDC;
};
