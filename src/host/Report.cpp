#include "host/Report.h"

#include "core/drawing/ViewInf.h"
#include "stage/StageManage.h"

Report::Report(CStageManage& manager, bool thenKotei) : m_manager(manager)
{
    const Progress progress("ページを作成しています");
    m_manager.SetInsatu(&m_writer, thenKotei);
}

print::OutputHooks Report::Hooks()
{
    const auto advance = [this](int done, int total) {
        if (!m_progress)
            m_progress.emplace("ページを出力しています");
        const bool goOn = m_progress->Advance(done, total);
        if (!goOn || done + 1 >= total)
            m_progress.reset();
        return goOn;
    };
    // The figures have a frame of their own, so a page does not depend on how the view is zoomed.
    const auto drawFigures = [this](CDC* dc) {
        ViewInf frame;
        m_manager.DrawPrintPict(dc, &frame);
    };
    return {drawFigures, advance, m_pdfPath};
}
