/*
 * Saves the view and the device context, refits both to one picture, and undoes this on
 * destruction.
 */
#include "report/figures/FrameView.h"

#include "core/model/Case.h"

FrameView::FrameView(CDC* pDC, ViewInf* pVif, const CRect& rect, const CCase* pCase)
    : m_dc(*pDC), m_vif(*pVif), m_before(*pVif), m_savedDC(pDC->SaveDC())
{
    // Device pixels carry the rectangle across the change of mapping mode.
    const CRect device = m_dc.LPtoDP(rect);
    m_dc.SetMapMode(MM_LOMETRIC);
    const CRect frame = m_dc.DPtoLP(device);
    m_dc.IntersectClipRect(frame);

    if (pCase)
        m_vif = pCase->m_Vif;
    m_vif.m_bPrinting = true;
    m_vif.Fit(pDC, frame);
}

FrameView::~FrameView()
{
    m_vif = m_before;
    m_dc.RestoreDC(m_savedDC);
    m_dc.SetMapMode(MM_TWIPS);
}
