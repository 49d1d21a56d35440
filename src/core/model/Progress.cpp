#include "core/model/Progress.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <utility>

namespace {

constexpr int kReportEveryMs = 40;

ProgressSink* currentSink = nullptr;
int threadCount = 0;

} // namespace

ProgressSink::ProgressSink() : m_previous(std::exchange(currentSink, this)) {}

ProgressSink::~ProgressSink()
{
    currentSink = m_previous;
}

Progress::Progress(const QString& title) : m_sink(currentSink)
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
    return !m_sink || m_sink->Advance(done, total);
}

bool ParallelFor(const QString& title, std::size_t count, std::size_t chunk,
                 const std::function<void(std::size_t, std::size_t)>& body)
{
    Progress progress(title);
    if (!progress.Advance(0, count))
        return false;

    chunk = std::max<std::size_t>(chunk, 1);
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> cancelled = false;
    const auto runOne = [&] {
        const std::size_t begin = next.fetch_add(chunk);
        if (begin >= count || cancelled)
            return false;
        body(begin, std::min(begin + chunk, count));
        return true;
    };

    // The calling thread works too, and reports between its runs.
    const int threads = threadCount > 0 ? threadCount : QThread::idealThreadCount();
    const int others = int(std::min<std::size_t>(threads - 1, count / chunk));
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::max(pool->maxThreadCount(), others));
    QSemaphore finished;
    for (int i = 0; i < others; ++i) {
        pool->start([&] {
            while (runOne()) {
            }
            finished.release();
        });
    }
    QElapsedTimer sinceReport;
    sinceReport.start();
    while (runOne()) {
        if (sinceReport.hasExpired(kReportEveryMs)) {
            cancelled = !progress.Advance(std::min(next.load(), count), count);
            sinceReport.restart();
        }
    }
    finished.acquire(others);
    return !cancelled;
}

void SetThreadCount(int threads)
{
    threadCount = threads;
}
