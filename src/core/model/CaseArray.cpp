/*
 * Owns a design's cases and keeps one active. New and copied cases both end in Append, which ties
 * them to the design and activates them. SetActiveCaseId changes the index and the flags of the
 * cases together, so they cannot disagree.
 */
#include "core/model/CaseArray.h"

#include "core/model/Design.h"
#include "core/model/Problem.h"
#include "core/wall/CalcRet.h"

namespace {
// The first of nameOf(1), nameOf(2), ... that no case has.
QString UnusedName(const CCaseArray& cases, const std::function<QString(int)>& nameOf)
{
    for (int n = 1;; ++n) {
        if (std::ranges::none_of(cases, [&](const auto& other) { return other->GetName() == nameOf(n); }))
            return nameOf(n);
    }
}
} // namespace

CCaseArray::CCaseArray(CDesign& design) : m_Design(design)
{
    NewCase();
}

// Defined here because the header only declares CCase, and destroying the unique_ptrs needs the
// complete type.
CCaseArray::~CCaseArray() = default;

int CCaseArray::IndexOf(const CCase* pCase) const
{
    const auto found = std::ranges::find(m_Cases, pCase, &std::unique_ptr<CCase>::get);
    return found == m_Cases.end() ? -1 : int(found - m_Cases.begin());
}

void CCaseArray::SetActiveCaseId(int i)
{
    m_nActive = i;
    for (int k = 0; k < GetSize(); ++k)
        GetCase(k)->SetActive(k == i);
}

CCase* CCaseArray::NewCase()
{
    auto newCase = std::make_unique<CCase>();
    newCase->SetName(UnusedName(*this, [](int n) { return QString("ケース%1").arg(n); }));
    return Append(std::move(newCase));
}

CCase* CCaseArray::CopyCase(int i)
{
    const CCase& source = *GetCase(i);
    // The source's own count is the addition, so it enters the total twice: 300 candidates weigh
    // as 600.
    if (const QString problem =
            source.DesignLimitProblem(source.GetCalcRetCount(), false,
                                      "不要なケースを削除するか、範囲を狭くして計算し直してから複写してください。");
        !problem.isEmpty()) {
        ReportProblem(problem);
        return nullptr;
    }
    auto copy = std::make_unique<CCase>(*GetCase(i));
    // The ending is never cut: a name of 60 characters keeps its first 56 before the 4 of "のコピー".
    copy->SetName(UnusedName(*this, [&](int n) {
        const QString ending = n == 1 ? QString("のコピー") : QString("のコピー%1").arg(n);
        return GetCase(i)->GetName().left(CCase::kText.length - ending.size()) + ending;
    }));
    for (const auto& candidate : copy->m_CalcRetArray)
        candidate->m_bAdopt = false;
    return Append(std::move(copy));
}

void CCaseArray::DeleteCase(int i)
{
    m_Design.m_Compare.OnCaseDeleted(i);
    m_Cases.erase(m_Cases.begin() + i);
    // An active case behind the deleted one keeps its role: active 2 of three, deleting 0 gives 1.
    // Deleting the active 2 itself gives min(2, 1) = 1.
    if (m_Cases.empty())
        NewCase();
    else
        SetActiveCaseId(std::min(m_nActive - (m_nActive > i), GetSize() - 1));
}

CCase* CCaseArray::Append(std::unique_ptr<CCase> newCase)
{
    newCase->m_pDesign = &m_Design;
    m_Cases.push_back(std::move(newCase));
    SetActiveCaseId(GetSize() - 1);
    return GetActiveCasePtr();
}
