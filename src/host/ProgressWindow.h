// Shows lasting work: the wait cursor at once, and after a moment a progress bar with a cancel button.
#pragma once

#include "core/model/Progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <vector>

class ProgressWindow : public ProgressSink
{
public:
    int m_delayMs = 400; // work that is over sooner shows no bar

    bool IsRunning() const { return !m_titles.empty(); }

    // Work may begin within other work. They share the bar, and cancelling ends both.
    void Begin(const QString& title) override;
    bool Advance(std::size_t done, std::size_t total) override;
    void End() override;

private:
    std::vector<QString> m_titles;
    QElapsedTimer m_sinceBegin;
    QPointer<QProgressDialog> m_dialog;
};

// The cursor has this shape while one lives.
class CursorOverride
{
public:
    explicit CursorOverride(Qt::CursorShape shape);
    ~CursorOverride();
    CursorOverride(const CursorOverride&) = delete;
    CursorOverride& operator=(const CursorOverride&) = delete;
};
