/*
 * Passes the reason for a refusal to the innermost living sink, or prints it. The sinks form a
 * chain: each constructor puts its object in currentSink and remembers the one before, and the
 * destructor puts that one back. Sinks must therefore end in the reverse order of their making.
 */
#include "core/model/Problem.h"

#include "platform/base/Terminal.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
ProblemSink* currentSink = nullptr;
}

bool ReportProblem(const QString& reason)
{
    return ReportProblemAt("", reason);
}

bool ReportProblemAt(const char* key, const QString& reason)
{
    if (currentSink)
        currentSink->m_receive(reason, QString::fromUtf8(key));
    else
        PrintLine(reason);
    return false;
}

bool PassesAll(std::initializer_list<KeyedProblem> problems)
{
    const auto found = std::ranges::find_if_not(problems, &QString::isEmpty, &KeyedProblem::reason);
    // The report is made only when a problem was found, and its false becomes the result.
    return found == problems.end() || ReportProblemAt(found->key, found->reason);
}

// Wraps the receiver to drop the key; the constructor it delegates to does the registering.
ProblemSink::ProblemSink(std::function<void(const QString&)> receive)
    : ProblemSink([receive = std::move(receive)](const QString& reason, const QString&) { receive(reason); })
{
}

ProblemSink::ProblemSink(std::function<void(const QString&, const QString&)> receive)
    : m_receive(std::move(receive)), m_previous(std::exchange(currentSink, this))
{
}

ProblemSink::~ProblemSink()
{
    currentSink = m_previous;
}

QString FirstOf(std::initializer_list<QString> problems)
{
    const auto found = std::ranges::find_if_not(problems, &QString::isEmpty);
    return found == problems.end() ? QString() : *found;
}
