// Chapter 9 of the stability report: the order of its pages, the check positions with the allowable stresses, and the
// self weight of the wall above each position.
#include "report/stability/Chapter9.h"

#include "core/model/Case.h"
#include "report/figures/Figures.h"

// Prints chapter 9 from SetInsatuAntei_Detail2, which runs the writers only for a gravity or
// leaning wall whose stem or toe slab has results: first the stresses and check positions, then
// the stem's pages, then the toe's. The writers share their fields, so a value stays until it is
// overwritten, and a field has to be filled before the block that shows it is emitted.
// SectionsWithResults picks the positions. SectionGroup chooses their figure and table: 21 for the
// toe, 20 for a leaning wall's section whose own form has number 0, otherwise the wall number.
int SectionGroup(const CForm& wall, const CDanmenSyousa& section, bool stem)
{
    if (!stem)
        return kGroupToe;
    if (wall.GetActiveYohekiKind() == YOHEKI_LEANING && section.GetDanForm()->GetYohekiNum() == 0)
        return kGroupHead;
    return wall.GetYohekiNum();
}

// Keeps the index in the full array beside each section, so a skipped position does not renumber
// the later ones: with results at 0 and 2 only, the captions still read 1 and 3. The pointers are
// borrowed from ret, which has to outlive the list.
Sections SectionsWithResults(const CCalcRet& ret, int kase, bool stem)
{
    Sections sections;
    const int count = stem ? int(ret.m_pTatekabe.size()) : int(ret.m_pTumasaki.size());
    for (int i = 0; i < count; ++i) {
        const CDanmenSyousa* section = stem ? ret.m_pTatekabe[i].get() : ret.m_pTumasaki[i].get();
        if (section->CheckCalcData(kase))
            sections.emplace_back(i, section);
    }
    return sections;
}

QString PositionCaption(int pos)
{
    return QString("(検討位置%1)").arg(pos + 1);
}

bool HasToeReaction(const CCalcRet& ret, int kase)
{
    return std::ranges::any_of(ret.m_pTumasaki, [&](const auto& section) {
        const int state = section->GetDanAntei(kase)->m_nJibanState;
        return state != JIBAN_OUTSIDE && state != JIBAN_NONE;
    });
}

double AllowableIncrease(const CCalcRet& ret, int kase)
{
    // Tests a range, so it relies on the order of the load case constants: one inserted between
    // these two would take the increase as well.
    const bool increased = kase >= LOADCASE_JISIN && kase <= LOADCASE_HOUKAI_TAISEKI;
    return increased ? ret.GetWarimasi(kase) : 1.0;
}

void PutAllowableStresses(const Sheet& sheet, const COuryoku& allowable, double factor)
{
    // Each stress is multiplied first and turned into text afterwards, so the rounding applies to
    // the increased value.
    sheet.Put(740, {StressText(factor * allowable.m_dSigmaCa), StressText(factor * allowable.m_dSigmaCat),
                    StressText(factor * allowable.m_dTauCa)});
}

namespace {

// The first two are also block numbers, which PrintSelfWeight emits as they stand; the third has
// no block and gets two PrintGyokan calls instead. Renumbering them changes what is printed.
constexpr int kPassFirstStem = 0;
constexpr int kPassToe = 1;
constexpr int kPassSecond = 2;

bool IsSeismicTable(int kase, int group)
{
    // The toe slab keeps the ordinary table in an earthquake too, which is why the seismic branch
    // of PrintSelfWeight has no block for it.
    return IsJisinCase(kase) && group != kGroupToe;
}

// The self weight of the wall above one position, or of the toe slab in front of it.
void PutMoment(const Sheet& sheet, const AnteiCase& subject, const CDanmenSyousa& section, int pos)
{
    const CAntei& result = *section.GetDanAntei(subject.kase);
    const CForm& piece = *section.GetDanForm();
    sheet[601] = QString::number(pos + 1);
    sheet[68] = NIn(subject.constants.m_dKh, 4, 63);
    sheet[30] = NIn(subject.constants.m_dGanmaC, 4, 60);
    // Both parts are written whether or not the piece has two; the block emitted afterwards
    // decides what shows. Each quantity takes two neighbouring fields and, where there is room,
    // its total takes the third: dA goes to 602 and 603, its total to 604.
    for (int i = 0; i < 2; ++i) {
        const KAJU_SYUUKEI& part = result.m_JijuParts[i];
        sheet[602 + i] = N3(part.dA);
        sheet[605 + i] = N3(part.dV);
        sheet[608 + i] = N3(part.dX);
        sheet[610 + i] = N3(part.dVX);
        sheet[613 + i] = N3(part.dH);
        sheet[616 + i] = N3(part.dY);
        sheet[618 + i] = N3(part.dHY);
    }
    const KAJU_SYUUKEI& total = result.m_Jiju;
    sheet[604] = N3(total.dA);
    sheet[607] = N3(total.dV);
    // The totals of dX and dY break that pattern, because 610 and 618 already belong to the parts
    // of dVX and dHY; they sit at 621 and 622 instead.
    sheet[621] = N3(total.dX);
    sheet[612] = N3(total.dVX);
    sheet[615] = N3(total.dH);
    sheet[622] = N3(total.dY);
    sheet[620] = N3(total.dHY);

    // The piece's outline: crest width B1, width B at the position and height H′; a toe slab's thickness and length.
    const std::vector<WallPart> parts = piece.Parts();
    sheet[731] = N3(piece.m_dB1);
    sheet[732] = N3(piece.m_dB2);
    sheet[733] = N3(piece.m_dH1);
    // A missing part writes an empty name, so that the name from the position before does not stay
    // in the field.
    sheet[734] = parts.size() > 0 ? parts[0].name : "";
    sheet[735] = parts.size() > 1 ? parts[1].name : "";
}

// The self weight of one group of positions: its head, its figure and a table for each position.
void PrintSelfWeight(CStageManage& job, const AnteiCase& subject, const Sections& group, int number, int pass)
{
    const int kase = subject.kase;
    const bool stem = number != kGroupToe;
    const bool seismic = IsSeismicTable(kase, number);
    const bool several = group.size() > 1;
    const Sheet sheet(job, seismic ? "Antei_9_Jisin_Jiju.qfm" : "Antei_9_Usual_Jiju.qfm");
    // Patterns C and D have a head and a stem, in two parts; their figure is taller.
    const bool twoParts = number == 3 || number == 4;
    // A two-part wall breaks after its figure when it has several positions or a seismic table, a
    // one-part stem only when it has both, and the toe never. Group 3 with one position in an
    // ordinary case therefore stays on its page, while with two positions it breaks.
    const bool breakAfter = twoParts ? several || seismic : stem && several && seismic;
    // Blocks 3 to 7 are the figures of walls 0 to 4, block 8 that of the head alone and block 9
    // that of the toe slab. With -1 the figure is left out, and the page break after it as well.
    const int figure = number >= 0 && number <= 4 ? number + 3
                       : number == kGroupHead     ? 8
                       : number == kGroupToe      ? 9
                                                  : -1;
    sheet.BreakPage();
    // The tables follow the figure on the next page only when a page break comes between them.
    sheet[600] = figure >= 0 && breakAfter ? "次頁" : "以下";
    if (pass == kPassSecond) {
        job.PrintGyokan(0);
        job.PrintGyokan(1);
    } else {
        sheet.Emit(pass);
    }

    if (figure >= 0) {
        // The drawing code compares this suffix literally to choose the toe positions over those
        // of the stem, so both places have to use the same word.
        sheet[kPositionFigure] = FigureName("", kase) + (stem ? "" : ":つま先");
        sheet.Emit(figure);
    }
    if (figure >= 0 && breakAfter) {
        sheet.BreakPage();
        job.PrintGyokan(0);
    }

    const Sheet moment(job, "Antei_9_Moment.qfm");
    for (const auto& [pos, section] : group) {
        PutMoment(moment, subject, *section, pos);
        // The ordinary table is one block: 0 for one part, 1 for two, 4 for the toe. The seismic
        // table is a pair of blocks, 0 and 2 for one part or 1 and 3 for two.
        if (!seismic)
            moment.Emit(!stem ? 4 : twoParts ? 1 : 0);
        else
            moment.Emit({twoParts ? 1 : 0, twoParts ? 3 : 2});
    }
}

} // namespace

void CStageManage::SetInsatuAntei_Detail2(const AnteiCase& subject)
{
    const Sheet sheet(*this, "Gyokan.qfm");
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    const int kind = subject.form.GetActiveYohekiKind();
    const bool stem = ret.TatekabeCheck(kase);
    const bool toe = ret.TumasakiCheck(kase);
    if ((kind == YOHEKI_GRAVITY || kind == YOHEKI_LEANING) && (stem || toe)) {
        PutSubject(sheet, subject);
        SetInsatuAntei_9_Ouryoku(subject);
        SetInsatuAntei_9_Kento(subject);
        if (stem) {
            SetInsatuAntei_9_JijuKeisan(subject, true);
            // Collapsed soil has its own pressure pages, which call the graph and weight writers
            // of chapters 3 and 8 position by position, so the separate graph step belongs to the
            // other load cases only.
            if (kase == LOADCASE_HOUKAI_TAISEKI) {
                SetInsatuAntei_9_DoatuPosImpact(subject);
            } else {
                SetInsatuAntei_9_DoatuPos(subject);
                SetInsatuAntei_9_DoatuGraph(subject);
            }
            SetInsatuAntei_9_Suiatu(subject);
            SetInsatuAntei_9_OtherKaju(subject);
            SetInsatuAntei_9_Syuukei(subject, true);
            SetInsatuAntei_9_Syousa(subject, true);
        }
        if (toe) {
            SetInsatuAntei_9_JijuKeisan(subject, false);
            SetInsatuAntei_9_Jiban(subject);
            SetInsatuAntei_9_Syuukei(subject, false);
            SetInsatuAntei_9_Syousa(subject, false);
        }
    }
    // Field 640 holds the caption of a check position. It is emptied on every path, so that no
    // caption carries over to what is printed next.
    sheet[640] = "";
}

void CStageManage::SetInsatuAntei_9_Ouryoku(const AnteiCase& subject)
{
    const Sheet sheet(*this, "Antei_9_Ouryoku.qfm");
    sheet.BreakPage();
    sheet[400] = ImpactCaption(subject.kase);
    const bool stem = subject.pRet->TatekabeCheck(subject.kase);
    const bool toe = subject.pRet->TumasakiCheck(subject.kase);
    // Block 0 serves stem and toe together, 1 the stem alone and 2 the toe alone.
    if (stem || toe)
        sheet.Emit(stem && toe ? 0 : stem ? 1 : 2, kKeepWithNext);
}

void CStageManage::SetInsatuAntei_9_Kento(const AnteiCase& subject)
{
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    const int wall = subject.form.GetYohekiNum();
    // The positions follow the head of the chapter on its page.
    const Sheet sheet(*this, "Antei_9_Kento.qfm");
    sheet.Emit(11);

    if (ret.TatekabeCheck(kase)) {
        // The table has three fixed rows of five fields, starting at 560, 565 and 570, so
        // m_pTatekabe needs at least three entries. A row without results is blanked rather than
        // skipped, which removes old text and keeps the other rows in place.
        for (int i = 0; i < 3; ++i) {
            const CDanmenSyousa& section = *ret.m_pTatekabe[i];
            const int field = 560 + 5 * i;
            if (!section.CheckCalcData(kase)) {
                sheet.Put(field, {"", "", "", "", ""});
                continue;
            }
            // Type 0 is named from the bottom of the stem, depending on whether the wall has a
            // toe; another type from the top, depending on whether it has a head.
            const QString from = section.GetType() == 0 ? (subject.form.IsTumasaki() ? "付け根" : "底版")
                                                        : (subject.form.IsToubu() ? "頭部" : "天端");
            sheet.Put(field, {QString::number(i + 1), from, NIn(section.GetPos(), 6, 62),
                              N45(section.GetDanForm()->m_dH1, 6, 62), N45(section.GetDanForm()->m_dB2, 6, 62)});
        }
        if (wall >= 0 && wall <= 4)
            sheet.Emit({wall, 12});
    }
    if (ret.TumasakiCheck(kase)) {
        // Two rows of four fields, at 575 and 579, directly after the stem's last field 574.
        for (int i = 0; i < 2; ++i) {
            const CDanmenSyousa& section = *ret.m_pTumasaki[i];
            const int field = 575 + 4 * i;
            if (!section.CheckCalcData(kase)) {
                sheet.Put(field, {"", "", "", ""});
                continue;
            }
            sheet.Put(field, {QString::number(i + 1), "付け根", NIn(section.GetPos(), 6, 62),
                              N45(section.GetDanForm()->m_dB2, 6, 62)});
        }
        if (wall == 2 || wall == 4)
            Sheet(*this, "Antei_9_Kento2.qfm").Emit({wall, 11});
    }

    // This is the same range as in AllowableIncrease, and the two have to change together;
    // otherwise field 594 could leave out a factor that was applied.
    const bool increased = kase >= LOADCASE_JISIN && kase <= LOADCASE_HOUKAI_TAISEKI;
    const double factor = AllowableIncrease(ret, kase);
    const COuryoku& allowable = m_pCase->m_DanmenCond.m_Ouryoku;
    sheet[590] = NIn(factor * allowable.m_dSigmaCa, 3, 60);
    sheet[591] = NIn(factor * allowable.m_dSigmaCat, 4, 63);
    sheet[592] = NIn(factor * allowable.m_dTauCa, 4, 63);
    // The increase applies to the three stresses above, not to this value.
    sheet[593] = NIn(allowable.m_dSigmaCk, 3, 61);
    sheet[594] = increased ? QString::asprintf("割増し係数 %.2f", factor) : "";
    // The allowable values before the increase, so that the multiplication can be followed.
    sheet.Put(736, {StressText(allowable.m_dSigmaCa), StressText(allowable.m_dSigmaCat), StressText(allowable.m_dTauCa),
                    QString::asprintf("%.2f", factor)});
    // Completes the multiplication for the formulas: 736 times 739 gives 740, 737 times 739 gives
    // 741 and 738 times 739 gives 742. Both sets have to be in place before block 15 is emitted.
    PutAllowableStresses(sheet, allowable, factor);
    sheet.Emit(15);
}

// With the groups 20, 0, 0 the first pass prints position 1 and the second prints positions 2 and
// 3. With 0, 20, 0 the passes print 1 and 3, then 2, so the printed order can differ from the
// order of the positions.
void CStageManage::SetInsatuAntei_9_JijuKeisan(const AnteiCase& subject, bool bTatekabe)
{
    // Two passes: the group of the first position with results, with all its positions, then the group of the first
    // remaining position of another group. A third group of the stem is never printed; the toe is one group.
    const auto sections = SectionsWithResults(*subject.pRet, subject.kase, bTatekabe);
    int previous = -1;
    for (int pass = 0; pass < 2; ++pass) {
        int current = -1;
        Sections group;
        for (const auto& [pos, section] : sections) {
            const int s = SectionGroup(subject.form, *section, bTatekabe);
            // Here -1 means that no group is chosen yet; the first section outside the previous
            // pass's group sets it.
            if (current == -1 && s != previous)
                current = s;
            if (s == current)
                group.emplace_back(pos, section);
        }
        // When all positions share one group, the second pass collects nothing and prints nothing,
        // as is the case for the toe.
        if (!group.empty())
            PrintSelfWeight(*this, subject, group, current,
                            pass == 1   ? kPassSecond
                            : bTatekabe ? kPassFirstStem
                                        : kPassToe);
        previous = current;
    }
}
