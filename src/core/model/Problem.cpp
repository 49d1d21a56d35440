#include "core/model/Problem.h"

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
        std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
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
