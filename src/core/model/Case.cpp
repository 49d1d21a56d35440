// How a case is copied, and how it reaches the settings of its design.
#include "core/model/Case.h"

#include "core/model/Design.h"
#include "core/wall/CalcRet.h"

CCase::CCase()
{
    BindMembers();
}

CCase::CCase(const CCase& other) : m_pDesign(other.m_pDesign)
{
    *this = other;
}

// Defined here because the header only declares CCalcRet, and destroying the candidates needs the
// complete type.
CCase::~CCase() = default;

CCase& CCase::operator=(const CCase& other)
{
    if (this == &other)
        return *this;
    // A case listed in a design stays with that design; one outside takes over the design of
    // `other`.
    if (GetCaseNo() < 0)
        m_pDesign = other.m_pDesign;
    CaseData::operator=(other);
    m_CalcRetArray.clear();
    for (const auto& candidate : other.m_CalcRetArray)
        m_CalcRetArray.push_back(std::make_unique<CCalcRet>(*candidate));
    // Must follow the copying of the base data, so that both members point at this case and not at
    // `other`.
    BindMembers();
    return *this;
}

void CCase::BindMembers()
{
    m_DigShave.SetCase(this);
    m_Stg1Engine.SetCasePtr(this);
}

CDesign& CCase::GetDesign() const
{
    return m_pDesign ? *m_pDesign : CDesign::Current();
}

const CProperty& CCase::GetProperty() const
{
    return GetDesign().m_Property;
}

int CCase::GetCaseNo() const
{
    return m_pDesign ? m_pDesign->m_Cases.IndexOf(this) : -1;
}

void CCase::OnStageChanged(int, int)
{
    m_nSelCalcRet = -1;
}

double CCase::GetKh() const
{
    return GetProperty().m_dKh;
}

void CCase::SetKh(double kh)
{
    // Kh is stored in the design, so the change reaches every case that reads the same design.
    GetDesign().m_Property.m_dKh = kh;
}

bool CCase::GetNU()
{
    // This setting and the static ones below belong to the current design, even when a case has
    // another in m_pDesign, whereas GetKh goes through GetDesign.
    return CDesign::Current().m_Slicing.clampNormal;
}

void CCase::SetNU(bool clamp)
{
    CDesign::Current().m_Slicing.clampNormal = clamp;
}

bool CCase::GetHMax()
{
    return CDesign::Current().m_Slicing.greatestDepth;
}

void CCase::SetHMax(bool greatest)
{
    CDesign::Current().m_Slicing.greatestDepth = greatest;
}

bool CCase::GetIsBunbo()
{
    return CDesign::Current().m_Slicing.restraintInDenominator;
}

void CCase::SetIsBunbo(bool inDenominator)
{
    CDesign::Current().m_Slicing.restraintInDenominator = inDenominator;
}

double CCase::GetGanmaW()
{
    return CDesign::Current().m_Slicing.gammaWater;
}

void CCase::SetGanmaW(double gamma)
{
    CDesign::Current().m_Slicing.gammaWater = gamma;
}
