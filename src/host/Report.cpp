/*
 * Lays a job's pages out once, in the constructor, and then sends them to a PDF file, a printer, a
 * preview or a Word file. Each output runs through Guarded, which holds it back if the layout
 * failed or was cancelled, and gets its callbacks from Hooks. Word output runs the manager a
 * second time on a writer of its own, with the m_sections counted in the first run as the total
 * for its progress bar.
 */
#include "host/Report.h"

#include "core/drawing/ViewInf.h"
#include "stage/StageManage.h"

#include <new>

namespace {
const char* const kOutOfMemory = "メモリが足りないため、計算書を作成できませんでした。出力する範囲を狭めてください。";
}

Report::Report(CStageManage& manager, bool thenKotei) : m_manager(manager), m_thenKotei(thenKotei)
{
    Progress progress("ページを作成しています");
    // How many pages there will be is known only at the end.
    m_writer.SetSpool([&](int pages) {
        ++m_sections;
        // A total of 0 makes the bar a busy one; the answer false tells the writer that the user
        // has cancelled.
        return progress.Advance(std::size_t(pages), 0);
    });
    try {
        m_manager.SetInsatu(&m_writer, thenKotei);
    } catch (const std::bad_alloc&) {
        // Kept as text instead of leaving the constructor as an exception, so that Refusal and
        // Guarded can both report it.
        m_outOfMemory = kOutOfMemory;
    }
}

print::OutputResult Report::Guarded(const std::function<print::OutputResult()>& output)
{
    if (!m_outOfMemory.isEmpty())
        return {m_outOfMemory};
    if (m_writer.Cancelled())
        return {.cancelled = true};
    try {
        return output();
    } catch (const std::bad_alloc&) {
        // The exception may have come between two pages, with the bar still open.
        m_progress.reset();
        return {kOutOfMemory};
    }
}

print::OutputResult Report::SavePdf(const QString& path)
{
    return Guarded([&] { return print::SavePdf(m_writer, path, Hooks()); });
}

print::OutputResult Report::Print(QWidget* parent)
{
    return Guarded([&] { return print::PrintWithDialog(m_writer, parent, Hooks()); });
}

print::OutputResult Report::Preview(QWidget* parent)
{
    return Guarded([&] { return print::ShowPreview(m_writer, parent, Hooks()); });
}

print::OutputResult Report::SaveWord(const QString& path)
{
    return Guarded([&]() -> print::OutputResult {
        if (const QString refusal = print::Refusal(m_writer); !refusal.isEmpty())
            return {refusal};
        const print::OutputHooks hooks = Hooks();
        CInsAll3 again;
        print::WordFile word(again, hooks);
        int done = 0;
        // Tells a failed Add from a cancel by the user, since both answer false to the writer.
        // Only a stop with `stored` still true is reported as cancelled.
        bool stored = true;
        again.SetStream(
            [&](print::Section&& section) {
                stored = stored && word.Add(std::move(section));
                return stored && hooks.progress(done++, m_sections);
            },
            m_writer.HeadingPages());
        m_manager.SetInsatu(&again, m_thenKotei);
        // The pictures are painted at the end, by the figure callback on that job's writer.
        const print::OutputResult result = again.Cancelled() && stored  ? print::OutputResult{.cancelled = true}
                                           : !again.Stopped().isEmpty() ? print::OutputResult{again.Stopped()}
                                                                        : word.Finish(path);
        // `again` ends with this lambda, so the manager must go back to the writer that lives as
        // long as the report.
        m_manager.SetInsAll(&m_writer);
        m_progress.reset();
        return result;
    });
}

print::OutputHooks Report::Hooks()
{
    const auto advance = [this](int done, int total) {
        if (!m_progress)
            m_progress.emplace("ページを出力しています");
        const bool goOn = m_progress->Advance(done, total);
        // `done` counts from 0, so with 5 pages the bar closes at 4.
        if (!goOn || done + 1 >= total)
            m_progress.reset();
        return goOn;
    };
    // The figures have a frame of their own, so a page does not depend on how the view is zoomed.
    const auto drawFigures = [this](CDC* dc) {
        ViewInf frame;
        m_manager.DrawPrintPict(dc, &frame);
    };
    // The callbacks hold `this`, so the hooks must not outlive the report.
    return {drawFigures, advance, m_pdfPath};
}
