// Work that lasts: how it shows its progress, how it is cancelled, and how it is spread over the cores.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>

// While it lives, lasting work reports to it. The host shows a progress bar with a cancel button.
class ProgressSink
{
public:
    ProgressSink();
    virtual ~ProgressSink();
    ProgressSink(const ProgressSink&) = delete;
    ProgressSink& operator=(const ProgressSink&) = delete;

    virtual void Begin(const QString& title) = 0;
    // Returns false to cancel.
    virtual bool Advance(std::size_t done, std::size_t total) = 0;
    virtual void End() = 0;

private:
    ProgressSink* m_previous;
};

// One piece of lasting work, on the main thread.
class Progress
{
public:
    explicit Progress(const QString& title);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // False when the user has cancelled.
    [[nodiscard]] bool Advance(std::size_t done, std::size_t total);

private:
    ProgressSink* m_sink;
};

// Calls body(begin, end) for consecutive runs of at most `chunk` indices that together cover 0 to count, on all
// threads. The runs do not depend on the number of threads. Returns false when the user cancelled.
[[nodiscard]] bool ParallelFor(const QString& title, std::size_t count, std::size_t chunk,
                               const std::function<void(std::size_t begin, std::size_t end)>& body);

// The threads that ParallelFor uses; 0 stands for one on each core.
void SetThreadCount(int threads);
