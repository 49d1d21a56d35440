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

// One piece of lasting work. Made on another thread than the window's, it shows nothing and only tells whether the work
// it belongs to has been cancelled.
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
// threads. The runs do not depend on the number of threads. Returns false when the user cancelled. The calling thread
// does none of the work: it keeps reporting, so that a window on it stays live and a cancel is seen at once. A body
// must not call it again: its threads would wait for each other.
[[nodiscard]] bool ParallelFor(const QString& title, std::size_t count, std::size_t chunk,
                               const std::function<void(std::size_t begin, std::size_t end)>& body);

// The same, for work of some tens of milliseconds that must be over before the calling thread goes on, as while it
// paints: it does not report, and cannot be cancelled.
void SpreadOverThreads(std::size_t count, std::size_t chunk,
                       const std::function<void(std::size_t begin, std::size_t end)>& body);

// Runs work that does not split into runs, as ParallelFor runs one: on another thread, while the calling one keeps
// reporting. The work looks at WorkCancelled between its steps. Returns false when the user cancelled; an exception of
// the work is thrown again on the calling thread.
[[nodiscard]] bool RunApart(const QString& title, const std::function<void()>& work);

// True within a body of ParallelFor once the user has cancelled: a body that runs long looks at it and stops early, as
// its results are thrown away.
[[nodiscard]] bool WorkCancelled();

// The threads that ParallelFor uses; 0 stands for one on each core.
void SetThreadCount(int threads);
