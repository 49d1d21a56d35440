// The one way in which a check of the core says why it refuses.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

// Hands a reason, in Japanese, to the current sink, or to standard error when there is none. Returns false, so that a
// check can end with `return ReportProblem(...)`. Not for the bodies of ParallelFor.
bool ReportProblem(const QString& reason);

// The first reason that is not empty, or none: of checks listed in the order in which the user should put them right.
QString FirstOf(std::initializer_list<QString> problems);

// While it lives it receives the reasons; then the sink before it does again.
class ProblemSink
{
public:
    explicit ProblemSink(std::function<void(const QString&)> receive);
    ~ProblemSink();
    ProblemSink(const ProblemSink&) = delete;
    ProblemSink& operator=(const ProblemSink&) = delete;

private:
    friend bool ReportProblem(const QString& reason);

    std::function<void(const QString&)> m_receive;
    ProblemSink* m_previous;
};
