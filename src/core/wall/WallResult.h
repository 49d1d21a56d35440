// The result of the whole wall in one load case, as a candidate holds it. A long trial cannot keep every result
// whole: it keeps the figures that its lists and the file show, and the rest is calculated again when it is first
// asked for, on the caller's thread, from what the candidate was calculated with.
#pragma once

#include "core/wall/Antei.h"

#include <functional>
#include <memory>

// What is kept of a result that is let go.
struct StabilityFigures {
    int verdict = HANTEI_NONE;
    double omega = NO_VALUE;
    double P = NO_VALUE;
    double V = NO_VALUE;
    double H = NO_VALUE;
    double Mv = NO_VALUE;
    double Mh = NO_VALUE;
    double e = NO_VALUE;
    double sliding = NO_VALUE;
    double q1 = NO_VALUE;
    double q2 = NO_VALUE;

    static StabilityFigures Of(const CAntei& result);
    bool operator==(const StabilityFigures&) const = default;
};

// Used like a pointer to the CAntei, which is never null: a load case without a result has an empty one.
class WallResult
{
public:
    using Recalculate = std::function<CAntei(int kase)>;

    WallResult& operator=(CAntei result);
    // A result that is changed here is kept whole from then on.
    CAntei& operator*();
    CAntei* operator->() { return &**this; }
    const CAntei& operator*() const;
    const CAntei* operator->() const { return &**this; }
    const CAntei* get() const { return &**this; }
    operator const CAntei*() const { return get(); }

    // These never calculate. A load case in which the wall was not calculated has no result.
    bool HasResult() const { return m_pResult || m_bFigures; }
    int Verdict() const { return m_pResult ? m_pResult->m_nJudge : m_figures.verdict; }
    StabilityFigures Figures() const;

    // Lets the result go, if there is one, and keeps how to calculate it again.
    void KeepFiguresOnly(int kase, std::shared_ptr<const Recalculate> recalculate);
    // The figures of a result that was calculated before, as a file kept them. KeepFiguresOnly then says how to
    // calculate the rest.
    void KeepFigures(const StabilityFigures& figures);

private:
    StabilityFigures m_figures;
    bool m_bFigures = false; // m_figures are those of the result
    int m_kase = 0;
    std::shared_ptr<const Recalculate> m_pRecalculate; // none: the result is held, or there is none
    mutable std::shared_ptr<CAntei> m_pResult;         // shared by copies until one of them changes it
};
