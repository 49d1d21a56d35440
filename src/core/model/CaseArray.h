// The cases of a design, one of them active. There is always at least one.
#pragma once

#include <memory>
#include <vector>

class CCase;
class CDesign;

class CCaseArray
{
public:
    explicit CCaseArray(CDesign& design);
    ~CCaseArray();

    int GetSize() const { return int(m_Cases.size()); }
    CCase* GetCase(int i) const { return m_Cases[i].get(); }
    // −1 for a case that is not one of these.
    int IndexOf(const CCase* pCase) const;
    auto begin() const { return m_Cases.begin(); }
    auto end() const { return m_Cases.end(); }

    int GetActiveCaseId() const { return m_nActive; }
    CCase* GetActiveCasePtr() const { return GetCase(m_nActive); }
    void SetActiveCaseId(int i);

    // Both put the new case last, under a name that no other has, and make it the active one.
    CCase* NewCase();
    // The copy has the results too, but no place in the comparison table. None, with the reason reported, when its
    // candidates would take the design over its limit.
    CCase* CopyCase(int i);
    // Its entries leave the comparison table. An empty case takes the place of the only one.
    void DeleteCase(int i);

private:
    CCase* Append(std::unique_ptr<CCase> newCase);

    CDesign& m_Design;
    std::vector<std::unique_ptr<CCase>> m_Cases;
    int m_nActive = 0;
};
