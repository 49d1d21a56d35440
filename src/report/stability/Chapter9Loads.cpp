// Chapter 9 of the stability report: the water pressure and the other loads on the wall above each check position of
// the stem.
#include "report/figures/Figures.h"
#include "report/stability/Chapter9.h"

// Prints the water pressure and the other loads for the stem positions with results; each writer
// returns before its page break when there is nothing to show. The water pressure goes through the
// positions twice, first for the inputs and then for the results, and both rounds use the same
// fields, so the second has to set again what the first left from its last position. The other
// loads come as one table for each loaded position, followed by at most two figures, one for each
// section group.
void CStageManage::SetInsatuAntei_9_Suiatu(const AnteiCase& subject)
{
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    if (ret.m_pAntei[kase]->m_Suiatu.bData == 0)
        return;
    const Sheet sheet(*this, "Antei_9_Suiatu.qfm");
    sheet.BreakPage();
    sheet.Emit({0, 1});
    const auto sections = SectionsWithResults(ret, kase, true);
    for (const auto& [pos, section] : sections) {
        const CAntei& part = *section->GetDanAntei(kase);
        // The test at the top looked at the wall as a whole; a single position can still be
        // without water, and then shows a dash for hw.
        const bool wet = part.m_Suiatu.bData != 0;
        sheet[630] = QString::number(pos + 1);
        sheet[631] = N45(section->GetDanForm()->m_dH1, 6, 62);
        sheet[190] = wet ? N45(part.m_dSuiatuHw, 6, 62) : "－";
        sheet[60] = NIn(subject.constants.m_dGanmaW, 4, 60);
        sheet[54] = N45(part.m_dAlpha, 7, 62);
        sheet[kPositionFigure] = FigureName("", kase, pos);
        sheet.Emit(2);
    }
    sheet.Emit(3);
    for (const auto& [pos, section] : sections) {
        const CAntei& part = *section->GetDanAntei(kase);
        const KAJU_SYUUKEI& water = part.m_Suiatu;
        sheet[630] = QString::number(pos + 1);
        if (water.bData == 0) {
            sheet.Put(191, {"－", "－", "－", "－", "－", "－"});
        } else {
            sheet.Put(191, {N45(part.m_dSuiatuP1, 7, 62), N45(part.m_dSuiatuP2, 7, 62), N45(water.dV, 8, 62),
                            N45(water.dH, 8, 62), N45(water.dX, 6, 62), N45(water.dY, 6, 62)});
        }
        // For the formulas: hw and α of this position again, and cos α.
        sheet[190] = water.bData ? N45(part.m_dSuiatuHw, 6, 62) : "－";
        sheet[54] = N45(part.m_dAlpha, 7, 62);
        sheet.Emit(4);
    }
}

void CStageManage::SetInsatuAntei_9_OtherKaju(const AnteiCase& subject)
{
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    const auto sections = SectionsWithResults(ret, kase, true);
    const auto acts = [&](const CDanmenSyousa* section) {
        return std::ranges::any_of(section->GetDanAntei(kase)->m_OtherKaju,
                                   [](const KAJU_SYUUKEI& row) { return row.bData == 1; });
    };
    if (std::ranges::none_of(sections, [&](const auto& entry) { return acts(entry.second); }))
        return;

    const Sheet sheet(*this, "Antei_9_OtherKaju.qfm");
    sheet.BreakPage();
    sheet.Emit(6);
    std::vector<int> groups;
    int printed = 0;
    for (const auto& [pos, section] : sections) {
        const int group = SectionGroup(subject.form, *section, true);
        // A stem section yields either 20 or the wall number, so two entries are enough. The group
        // is noted before the loads are looked at, so its figure is printed even if this position
        // has none.
        if (groups.size() < 2 && std::ranges::find(groups, group) == groups.end())
            groups.push_back(group);
        sheet[630] = QString::number(pos + 1);
        // The loads take their names from the conditions that the load case was calculated with.
        if (PutWallLoads(sheet, *section->GetDanAntei(kase), subject.loads)) {
            sheet[kPositionFigure] = FigureName("", kase, pos);
            sheet.Emit(7);
            ++printed;
        }
    }
    // Three tables with two figures is the fullest case, and only then do the figures move to a
    // new page. With two tables, or with a single group, they follow on directly.
    if (printed == 3 && groups.size() == 2) {
        sheet.BreakPage();
        PrintGyokan(0);
    }
    // The loop left the name of a single position here; the figures of the groups need the name
    // without one.
    sheet[kPositionFigure] = FigureName("", kase);
    for (const int group : groups) {
        // A wall number outside 0 to 4 has no block, so its figure is left out.
        if (group >= 0 && group <= 4)
            sheet.Emit(group);
        else if (group == kGroupHead)
            sheet.Emit(5);
    }
}
