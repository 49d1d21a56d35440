// The graph of earth pressure (doatu) against the slip angle, for the trial wedges round the governing one.
#pragma once

#include "core/wall/Antei.h"
#include "report/figures/Chart.h"

// Call SetCasePtr, SetCalcRet, SetData, Init and Draw, in this order.
class CDoatuGraphDrawer
{
public:
    virtual ~CDoatuGraphDrawer() = default;

    void SetCasePtr(const CCase* pCase) { m_pCase = pCase; }
    void SetCalcRet(const CCalcRet* pRet) { m_pCalcRet = pRet; }
    // `kind` is a LOADCASE_ number, and `pos` a check position of the stem, or −1 for the whole wall.
    void SetData(int kind, int pos);
    void Init(CDC* pDC, const CRect& frame);
    // Fewer than two wedges make no graph.
    void Draw();

    const std::vector<DOATU_SIKOU>& GetWedges() const { return m_Wedges; }
    // The ends of the pressure axis, after Draw.
    std::pair<double, double> GetRange() const { return {m_dMinP, m_dMaxP}; }

private:
    void CalcRange();
    void DrawScale();
    double Across(std::size_t wedge) const { return double(wedge) / double(m_Wedges.size() - 1); }
    double Up(double pressure) const { return (pressure - m_dMinP) / (m_dMaxP - m_dMinP); }

    const CCase* m_pCase = nullptr;
    const CCalcRet* m_pCalcRet = nullptr;
    Chart m_chart;
    double m_dOmega = NO_VALUE; // of the governing wedge
    double m_dMaxP = NO_VALUE;
    double m_dMinP = NO_VALUE;
    std::vector<DOATU_SIKOU> m_Wedges;
};
