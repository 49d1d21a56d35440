// A progress sink that stands for the window: it notes how long the window's thread was kept from its events.
#pragma once

#include "core/model/Progress.h"

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

// What a window would see of lasting work: the longest time between two chances to repaint, and the time that a cancel
// takes to stop the work. Work within work counts as one, from the first Begin to the last End.
struct WatchingProgress : ProgressSink {
    int depth = 0;
    qint64 cancelAtMs = -1; // never
    QElapsedTimer sinceBegin;
    qint64 lastMs = 0;
    qint64 longestGapMs = 0;
    qint64 cancelledAtMs = -1;
    qint64 endMs = 0;

    void Begin(const QString&) override
    {
        if (depth++ > 0)
            return Note();
        sinceBegin.start();
        lastMs = 0;
        longestGapMs = 0;
        cancelledAtMs = -1;
    }
    bool Advance(std::size_t, std::size_t) override
    {
        Note();
        if (cancelAtMs >= 0 && lastMs >= cancelAtMs && cancelledAtMs < 0)
            cancelledAtMs = lastMs;
        return cancelledAtMs < 0;
    }
    void End() override
    {
        Note();
        if (--depth == 0)
            endMs = lastMs;
    }
    // Runs work started from the window, which counts from its call to its return whether it reports or not.
    void Watch(const std::function<void()>& work)
    {
        Begin({});
        work();
        End();
    }
    void Note()
    {
        const qint64 now = sinceBegin.elapsed();
        longestGapMs = std::max(longestGapMs, now - lastMs);
        lastMs = now;
    }
};
