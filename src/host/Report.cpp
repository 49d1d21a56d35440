#include "host/Report.h"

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
        if (!goOn || done >= total)
            m_progress.reset();
        return goOn;
    };
    return {[this](CDC* dc) { m_manager.DrawPrintPict(dc, &m_writer); }, advance};
}
