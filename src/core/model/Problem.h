// The one way in which a check of the core says why it refuses.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

// Hands a reason, in Japanese, to the current sink, or to standard error when there is none. Returns false, so that a
// check can end with `return ReportProblem(...)`. Not for the bodies of ParallelFor.
bool ReportProblem(const QString& reason);
// The same for a fault that one input holds. `key` names that input as the design file does, from the case
// ("earth_pressure") or, after a '/', from the design ("/constants"), so that a file is refused at the key to mend;
// the window says only the reason.
bool ReportProblemAt(const char* key, const QString& reason);

struct KeyedProblem {
    const char* key;
    QString reason; // empty when there is none
};
// Reports the first of them that is a problem, in the order in which the user should put them right. True for none.
bool PassesAll(std::initializer_list<KeyedProblem> problems);

// The first reason that is not empty, or none: of checks listed in the order in which the user should put them right.
QString FirstOf(std::initializer_list<QString> problems);

// While it lives it receives the reasons; then the sink before it does again.
class ProblemSink
{
public:
    explicit ProblemSink(std::function<void(const QString&)> receive);
    // Also told the key of the input that holds the fault; empty when the check does not know it.
    explicit ProblemSink(std::function<void(const QString& reason, const QString& key)> receive);
    ~ProblemSink();
    ProblemSink(const ProblemSink&) = delete;
    ProblemSink& operator=(const ProblemSink&) = delete;

private:
    friend bool ReportProblemAt(const char* key, const QString& reason);

    std::function<void(const QString&, const QString&)> m_receive;
    ProblemSink* m_previous;
};
