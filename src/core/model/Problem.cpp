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
    if (currentSink)
        currentSink->m_receive(reason);
    else
        PrintLine(reason);
    return false;
}

ProblemSink::ProblemSink(std::function<void(const QString&)> receive)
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
