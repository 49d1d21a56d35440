// Chapter 9 of the stability report: the earth pressure on the wall above each check position of the stem, in the
// ordinary load cases and under the collapsed soil.
#include "report/stability/Chapter9.h"

#include "core/model/Case.h"
#include "report/figures/Figures.h"

namespace {

// The picture of a position's piece: the wall number, or 20 for a leaning wall's head alone.
int PictureType(const CForm& wall, const CDanmenSyousa& section)
{
    return SectionGroup(wall, section, true);
}

// The block of a template that belongs to a wall number 0 to 4 counted from `first`; none for another wall.
std::optional<int> WallBlock(int wall, int first)
{
    // For example, wall 3 counted from block 2 gives block 5.
    return wall >= 0 && wall <= 4 ? std::optional(first + wall) : std::nullopt;
}

// Heights are compared as the core makes them, from the same numbers, so a millimetre's thousandth is equality.
constexpr double kSameHeight = 1e-6;

} // namespace

// Prints a picture for each kind of piece, then a row for each position, and goes on to the
// formulas and the range of angles only if some position has a computed earth pressure.
void CStageManage::SetInsatuAntei_9_DoatuPos(const AnteiCase& subject)
{
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    const Sheet sheet(*this, "Antei_9_DoatuPos.qfm");
    sheet.BreakPage();

    const auto sections = SectionsWithResults(ret, kase, true);
    std::vector<int> types;
    for (const auto& [pos, section] : sections) {
        const int type = PictureType(subject.form, *section);
        // Keeps the kinds in the order in which the positions first show them, without repeats, so
        // three positions of kinds 20, 0, 0 give two pictures.
        if (types.size() < 2 && std::ranges::find(types, type) == types.end())
            types.push_back(type);
    }
    sheet[400] = kase == LOADCASE_SYOUGEKI ? "（衝撃力作用時）" : "";
    sheet[300] = DoatuKindText(subject.earth);
    // In the deposit cases the out height is printed as zero instead of being taken from the
    // result.
    sheet[183] = IsTaisekiCase(kase) ? "0.000" : N45(ret.GetOutHeight(), 6, 62);
    sheet.Emit(6);
    for (const int type : types) {
        sheet[kPositionFigure] = FigureName("", kase);
        sheet.Emit(7, kKeepWithNext);
        if (type >= 0 && type <= 4)
            sheet.Emit(type);
        else if (type == kGroupHead)
            sheet.Emit(5);
    }
    sheet.Emit(8);

    bool pushes = false;
    for (const auto& [pos, section] : sections) {
        const CAntei& part = *section->GetDanAntei(kase);
        sheet[630] = QString::number(pos + 1);
        sheet[631] = N45(section->GetDanForm()->m_dH1, 6, 62);
        sheet[632] = N45(section->GetDanForm()->m_dB2, 6, 62);
        const bool computed = part.m_Doatu.bData == 1;
        sheet[633] = computed ? N45(part.m_Doatu.dX, 6, 62) : "－";
        sheet[634] = computed ? N45(part.m_Doatu.dY, 6, 62) : "－";
        pushes |= computed;
        sheet.Emit(9);
    }
    // Block 15 stands in for the formulas when no position has an earth pressure, and ends the
    // section.
    if (!pushes) {
        sheet.Emit(15);
        return;
    }
    sheet.Emit(10, kKeepWithNext);
    sheet.Emit(kase == LOADCASE_USUAL || kase == LOADCASE_USUAL_TAISEKI || kase == LOADCASE_SYOUGEKI ? 11 : 12,
               kKeepWithNext);
    const CCalcCond& earth = subject.earth;
    sheet[61] = AngleText(earth.m_dOmegaFrom);
    // Block 14 needs both ends of the range. A fixed angle, or a missing upper end, prints the
    // single angle of block 13.
    if (!earth.m_bFixAngle && HasValue(earth.m_dOmegaTo)) {
        sheet[62] = AngleText(earth.m_dOmegaTo);
        sheet.Emit(14);
    } else {
        sheet.Emit(13);
    }
}

// Reuses the writers of chapter 3 for each position by handing them a subject made for that
// position. Positions without results or without a computed earth pressure get no page.
void CStageManage::SetInsatuAntei_9_DoatuGraph(const AnteiCase& subject)
{
    const CCalcRet& ret = *subject.pRet;
    const Sheet sheet(*this, "Gyokan.qfm");
    for (int pos = 0; pos < int(ret.m_pTatekabe.size()); ++pos) {
        const CDanmenSyousa& section = *ret.m_pTatekabe[pos];
        if (!section.CheckCalcData(subject.kase) || section.GetDanAntei(subject.kase)->m_Doatu.bData != 1)
            continue;
        const AnteiCase position = subject.AtStem(pos);
        sheet.BreakPage();
        PutSubject(sheet, position);
        sheet[640] = PositionCaption(pos);
        SetInsatuAntei_3_DoatuGraph(position);
        // The caption is for the graph only, so it is emptied before the weight and force tables.
        sheet[640] = "";
        SetInsatuAntei_3_DoatuWeight(position);
        SetInsatuAntei_3_DoatuPow(position);
    }
    // The loop filled the common fields for single positions; this puts back those of the whole
    // wall for the writers that follow.
    PutSubject(sheet, subject);
}

// Sorts each position by its height H′ against the out height. With an out height of 3.0, H′ of
// 3.0 takes the short first case, 2.0 the second, with the collapsed soil writers of chapter 8,
// and 4.5 the third, which adds the earth pressure graph of chapter 3 and the shares of the two
// pressures.
void CStageManage::SetInsatuAntei_9_DoatuPosImpact(const AnteiCase& subject)
{
    const CCalcRet& ret = *subject.pRet;
    const int wall = subject.form.GetYohekiNum();
    const double outHeight = ret.GetOutHeight();
    const double deposit = ret.m_ImpactRet.m_dHd;
    const bool buried = outHeight < deposit; // the deposit stands above the crest
    const Sheet t1(*this, "Antei_9_DoatuPosImpact1.qfm");
    const Sheet t2(*this, "Antei_9_DoatuPosImpact2.qfm");
    const Sheet t3(*this, "Antei_9_DoatuPosImpact3.qfm");
    const Sheet t32(*this, "Antei_9_DoatuPosImpact3_2.qfm");
    // Skips the block for a wall number that has none, so the callers need no range check of their
    // own.
    const auto emitFor = [&](const Sheet& sheet, std::optional<int> block, BlockFlag flag = kMayBreak) {
        if (block)
            sheet.Emit(*block, flag);
    };

    bool first = true;
    // Tells whether the next position starts a new page. It is set again for each position, and
    // only the cases that print little clear it, so that the next position follows on the same
    // page.
    bool breakPage = true;
    for (const auto& [pos, section] : SectionsWithResults(ret, LOADCASE_HOUKAI_TAISEKI, true)) {
        const AnteiCase position = subject.AtStem(pos);
        const CAntei& a = position.antei;
        const double height = section->GetDanForm()->m_dH1;
        if (breakPage)
            t1.BreakPage();
        breakPage = true;
        if (first)
            t1.Emit(0);
        else
            PrintGyokan(0);
        first = false;
        PutSubject(t1, position);
        t1[640] = PositionCaption(pos);
        t1[kPositionFigure] = FigureName("", LOADCASE_HOUKAI_TAISEKI, pos);
        PutCollapsedTally(t1, a);
        // For the text: H′, the out height and the deposit height.
        t1.Put(731, {N3(height), N3(outHeight), N3(deposit)});

        // The tolerance has to be tested before the comparison below; a rounding difference of
        // 1e-9 would otherwise send an equal height into one of the longer cases.
        if (std::abs(height - outHeight) < kSameHeight) {
            t1.Emit(1);
            if (buried) {
                emitFor(t1, WallBlock(wall, 2));
                t1.Emit(7);
            } else {
                breakPage = false;
            }
        } else if (height < outHeight) {
            // The difference is how far the deposit's surface lies below the crest. With an out
            // height of 5.0 and a deposit of 3.0 it is 2.0, so a position with H′ 1.5 has no
            // deposit above it and gets block 12 alone. For a buried wall the difference is
            // negative and this case does not arise.
            if (outHeight - deposit > height) {
                breakPage = false;
                t1.Emit(12);
                continue;
            }
            t2.Emit(0);
            if (buried) {
                emitFor(t2, WallBlock(wall, 2));
            } else {
                t2.Emit(1, kKeepWithNext);
                // Indexed by wall number: 0 takes block 13, 1 and 2 share 14, and 3 and 4 share
                // 15. These blocks are in the first template, although the text around them comes
                // from the second.
                constexpr int kLowBlocks[] = {13, 14, 14, 15, 15};
                emitFor(t1, wall >= 0 && wall <= 4 ? std::optional(kLowBlocks[wall]) : std::nullopt);
            }
            t2.Emit(7, kKeepWithNext);
            // The angles here are those of the impact condition, while the third case takes them
            // from the earth pressure condition. pImpact has to be set whenever a position gets
            // this far.
            const CImpact& impact = *subject.pImpact;
            t2[450] = AngleText(impact.m_dOmegaFrom);
            if (impact.m_bFixAngle || !HasValue(impact.m_dOmegaTo)) {
                t2.Emit(8);
            } else {
                t2[451] = AngleText(impact.m_dOmegaTo);
                t2.Emit(9);
            }
            SetInsatuAntei_8_Houkai(position);
            SetInsatuAntei_8_HoukaiWeight(position);
            // Those pages use the spare fields too.
            t2[kPositionFigure] = FigureName("", LOADCASE_HOUKAI_TAISEKI, pos);
            if (buried && wall >= 0 && wall <= 4)
                t2.Emit({11 + wall, 10}, kKeepWithNext);
        } else {
            t3[300] = DoatuKindText(subject.earth);
            t3.Emit(0, kKeepWithNext);
            emitFor(t3, WallBlock(wall, 1), kKeepWithNext);
            const CCalcCond& earth = subject.earth;
            t3[61] = AngleText(earth.m_dOmegaFrom);
            if (earth.m_bFixAngle || !HasValue(earth.m_dOmegaTo)) {
                t3.Emit(6);
            } else {
                t3[62] = AngleText(earth.m_dOmegaTo);
                t3.Emit(7);
            }
            // More than one entry in m_SikouArray moves the graph to a new page.
            if (a.m_SikouArray.size() > 1)
                t3.BreakPage();
            SetInsatuAntei_3_DoatuGraph(position);
            SetInsatuAntei_8_HekimenWeight(position);
            // Fills the position's fields again after the writers of chapters 3 and 8, before the
            // table of shares is emitted.
            PutSubject(t3, position);
            PutCollapsedShares(t3, a);
            t3[kPositionFigure] = FigureName("", LOADCASE_HOUKAI_TAISEKI, pos);
            t3.Emit(8);
            // The closing formulas have two sets of blocks: from 0 for a deposit up to the crest,
            // and from 10, on a new page, for one above it.
            if (!buried) {
                if (wall >= 0 && wall <= 4)
                    t32.Emit({0, 1 + wall});
            } else {
                t32.BreakPage();
                if (wall >= 0 && wall <= 4)
                    t32.Emit({10, 11 + wall});
            }
        }
    }
    // Puts back the fields of the whole wall, since each position replaced them with its own.
    PutSubject(t1, subject);
}
