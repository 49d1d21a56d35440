#include "core/model/Progress.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace {

constexpr int kReportEveryMs = 40;

ProgressSink* currentSink = nullptr;
int threadCount = 0;
// The cancel flag of the ParallelFor whose body this thread runs.
thread_local const std::atomic<bool>* cancelOfThisThread = nullptr;

// The sink belongs to the window; work on the other threads must not touch it.
bool OnSinkThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

ProgressSink::ProgressSink() : m_previous(std::exchange(currentSink, this)) {}

ProgressSink::~ProgressSink()
{
    currentSink = m_previous;
}

Progress::Progress(const QString& title) : m_sink(OnSinkThread() ? currentSink : nullptr)
{
    if (m_sink)
        m_sink->Begin(title);
}

Progress::~Progress()
{
    if (m_sink)
        m_sink->End();
}

bool Progress::Advance(std::size_t done, std::size_t total)
{
    if (WorkCancelled())
        return false;
    return !m_sink || m_sink->Advance(done, total);
}

bool WorkCancelled()
{
    return cancelOfThisThread && cancelOfThisThread->load(std::memory_order_relaxed);
}

namespace {
// The workers fill their heaps with many small results at once, and each time a heap grows, the system makes every
// thread of the process wait: so heaps grow in steps of some MB. Large blocks, such as the text of a long list, are
// mapped apart, so that they go back to the system as soon as they are let go.
void GrowHeapsInLargeSteps()
{
#if defined(__GLIBC__)
    static const bool once = [] {
        return mallopt(M_TOP_PAD, 2 << 20) == 1 && mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
    }();
    (void)once;
#endif
}

// Runs the bodies on the pool's threads, each taking the next run of `chunk` indices until all are taken or the work is
// cancelled; returns how many threads to wait for on `finished`.
int StartWorkers(std::size_t count, std::size_t chunk, const std::function<void(std::size_t, std::size_t)>& body,
                 std::atomic<std::size_t>& next, const std::atomic<bool>& cancelled, QSemaphore& finished)
{
    GrowHeapsInLargeSteps();
    const int threads = threadCount > 0 ? threadCount : QThread::idealThreadCount();
    const int workers = int(std::clamp<std::size_t>((count + chunk - 1) / chunk, 1, std::max(threads, 1)));
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::max(pool->maxThreadCount(), workers));
    for (int i = 0; i < workers; ++i) {
        pool->start([&, count, chunk] {
            cancelOfThisThread = &cancelled;
            for (std::size_t begin = next.fetch_add(chunk); begin < count && !cancelled; begin = next.fetch_add(chunk))
                body(begin, std::min(begin + chunk, count));
            cancelOfThisThread = nullptr;
            finished.release();
        });
    }
    return workers;
}

} // namespace

bool ParallelFor(const QString& title, std::size_t count, std::size_t chunk,
                 const std::function<void(std::size_t, std::size_t)>& body)
{
    Progress progress(title);
    if (!progress.Advance(0, count))
        return false;

    chunk = std::max<std::size_t>(chunk, 1);
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> cancelled = false;
    QSemaphore finished;
    const int workers = StartWorkers(count, chunk, body, next, cancelled, finished);
    // Once cancelled, the bodies stop within a run and the window waits for them without handling events.
    while (!finished.tryAcquire(workers, kReportEveryMs)) {
        if (!cancelled && !progress.Advance(std::min(next.load(), count), count))
            cancelled = true;
    }
    return !cancelled;
}

void SpreadOverThreads(std::size_t count, std::size_t chunk, const std::function<void(std::size_t, std::size_t)>& body)
{
    chunk = std::max<std::size_t>(chunk, 1);
    // Within a body of ParallelFor the other threads are taken already.
    if (cancelOfThisThread) {
        for (std::size_t begin = 0; begin < count; begin += chunk)
            body(begin, std::min(begin + chunk, count));
        return;
    }
    std::atomic<std::size_t> next = 0;
    const std::atomic<bool> cancelled = false;
    QSemaphore finished;
    finished.acquire(StartWorkers(count, chunk, body, next, cancelled, finished));
}

bool RunApart(const QString& title, const std::function<void()>& work)
{
    // An exception must not end the worker's thread, which would end the program: the caller gets it, as it would
    // if it had done the work itself.
    std::exception_ptr failure;
    const bool done = ParallelFor(title, 1, 1, [&](std::size_t, std::size_t) {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
    return done;
}

void SetThreadCount(int threads)
{
    threadCount = threads;
}
