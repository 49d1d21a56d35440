// Lasting work on all cores: the thread that started it stays free to report, and a cancel reaches a running body.
#include "core/model/Progress.h"

#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// Cancels after it has been asked three times while a body runs.
struct CancelWhileRunning : ProgressSink {
    std::atomic<bool> running = false;
    int begins = 0;
    int asksWhileRunning = 0;

    void Begin(const QString&) override { ++begins; }
    bool Advance(std::size_t, std::size_t) override
    {
        asksWhileRunning += running ? 1 : 0;
        return asksWhileRunning < 3;
    }
    void End() override {}
};

} // namespace

// A single run that would last as long as nobody cancels: the calling thread must not be the one that runs it.
TEST(ParallelWork, TheCallingThreadReportsWhileABodyRunsAndItsCancelStopsTheBody)
{
    for (const int threads : {1, 0}) {
        SetThreadCount(threads);
        CancelWhileRunning sink;
        bool bodySawCancel = false;
        bool innerGoesOn = true;
        const bool finished = ParallelFor("work", 1, 1, [&](std::size_t, std::size_t) {
            // Work within the body reports to nobody: the sink belongs to the thread that began the work.
            Progress inner("inner");
            sink.running = true;
            const QDeadlineTimer guard(10000);
            while (!WorkCancelled() && !guard.hasExpired())
                QThread::msleep(1);
            bodySawCancel = WorkCancelled();
            innerGoesOn = inner.Advance(1, 1);
        });
        EXPECT_FALSE(finished) << threads;
        EXPECT_TRUE(bodySawCancel) << threads;
        EXPECT_FALSE(innerGoesOn) << threads;
        EXPECT_EQ(sink.asksWhileRunning, 3) << threads;
        EXPECT_EQ(sink.begins, 1) << threads;
    }
    SetThreadCount(0);
}
