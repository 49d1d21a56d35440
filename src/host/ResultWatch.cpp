/*
 * Notes which results each case has and compares that with a later look, to name what was dropped
 * in between. Each look replaces the note, so a loss is told once.
 */
#include "host/ResultWatch.h"

#include "core/model/Design.h"

void ResultWatch::Reset(const CDesign& design)
{
    m_noted.clear();
    // Holding the shared stamp keeps its address from being used again, so a different pointer
    // does mean another calculation.
    for (const auto& each : design.m_Cases)
        m_noted[each.get()] = {each->m_pWallStamp, each->m_pSlipStamp != nullptr, each->m_pSearchStamp != nullptr};
}

QString ResultWatch::TakeLosses(const CDesign& design)
{
    auto before = m_noted;
    Reset(design);
    QString losses;
    for (const auto& each : design.m_Cases) {
        // A case that was not noted before gets an empty entry here, and so has nothing to lose.
        const Results& old = before[each.get()];
        const Results& now = m_noted[each.get()];
        // A new trial calculation is expected to replace everything.
        if (now.trial && now.trial != old.trial)
            continue;
        QStringList lost;
        if (old.trial && !now.trial)
            lost << "繰り返し計算";
        if (old.slip && !now.slip)
            lost << "指定すべり安定計算";
        if (old.search && !now.search)
            lost << "繰り返し円弧計算";
        if (!lost.isEmpty())
            losses += "\n" + each->GetName() + "：" + lost.join("、");
    }
    return losses.isEmpty() ? losses
                            : "条件が変更されたため、次の計算結果を破棄しました。計算し直してください。\n" + losses;
}
