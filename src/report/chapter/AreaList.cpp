// The lists of the areas of the governing wedges, strip by strip, whose totals are the areas of the wedge's blocks in
// the stability report.
#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "report/Sheet.h"

namespace {

// No more rows of strips stand on one page; a part's total takes the room of four, its heading with the first rows
// that of eight.
constexpr int MAXGYO_AREA = 30;
constexpr int kTotalRows = 4;
constexpr int kPartStartRows = 8;

// The two kinds of area that a table lists: 0 the wedge soil above and below the groundwater line, 1 the collapsed
// soil.
enum KindPair { kSoil = 0, kCollapsedSoil = 1 };

struct AreaTable {
    QString title;
    const std::vector<CArea>& strips;
    const std::vector<DOATU_BUBUN>& parts;
    KindPair pair;
};

class AreaListWriter
{
public:
    // `opening` names the chapter in its first heading.
    AreaListWriter(CStageManage& job, const CCase& source, const QString& opening) : m_sheet(job, "AreaList.qfm")
    {
        m_sheet.Put(0, {opening, source.GetGenba(), source.GetName()});
    }

    // Each table begins a page of its own. One without strips is left out.
    void Print(const AreaTable& table)
    {
        if (table.strips.empty() || table.parts.empty())
            return;
        if (m_printed)
            m_sheet.BreakPage();
        m_sheet[3] = table.title;
        m_sheet[8] = table.pair == kSoil ? "土砂" : "崩壊土砂";
        m_rows = 0;
        std::size_t part = 0;
        StartPart(part);
        for (const CArea& strip : table.strips) {
            // A strip beyond the end of a part begins the next, and no part is left without its total.
            while (part + 1 < table.parts.size() && table.parts[part].dEnd <= strip.m_dPos) {
                Total(table, part);
                StartPart(++part);
            }
            for (int kind : {2 * table.pair, 2 * table.pair + 1})
                PrintStrip(strip, kind);
        }
        Total(table, part);
        m_printed = true;
    }

private:
    void StartPart(std::size_t part)
    {
        m_sheet[4] = QString::number(part + 1);
        m_sheet[7] = "";
        m_number = 1;
        m_sheet.Emit(0);
        m_sheet[0] = "";
    }

    void PrintStrip(const CArea& strip, int kind)
    {
        if (!(strip.m_dArea[kind] > 0.0))
            return;
        if (m_rows >= MAXGYO_AREA) {
            m_sheet.BreakPage();
            m_sheet[7] = "（続き）";
            m_sheet.Emit(0);
            m_rows = 0;
        }
        const bool upper = kind % 2 == 0;
        m_sheet[10] = NFl(m_number++, 2);
        m_sheet[11] = N45(strip.m_dL1[kind], 7, 62);
        m_sheet[12] = N45(strip.m_dL2[kind], 7, 62);
        m_sheet[13] = N45((strip.m_dL1[kind] + strip.m_dL2[kind]) / 2.0, 7, 62);
        m_sheet[14] = N45(strip.m_dH, 7, 62);
        m_sheet[15] = upper ? N45(strip.m_dArea[kind], 7, 62) : "";
        m_sheet[16] = upper ? "" : N45(strip.m_dArea[kind], 7, 62);
        m_sheet.Emit(1);
        ++m_rows;
    }

    void Total(const AreaTable& table, std::size_t part)
    {
        const DOATU_BUBUN& areas = table.parts[part];
        const bool soil = table.pair == kSoil;
        m_sheet[5] = N45(soil ? areas.dA1 : areas.dA3, 7, 62);
        m_sheet[6] = N45(soil ? areas.dA2 : areas.dA4, 7, 62);
        m_sheet.Emit(int(part) + 3 * table.pair + 3);
        m_rows += kTotalRows;
        if (part + 1 < table.parts.size() && m_rows + kPartStartRows > MAXGYO_AREA) {
            m_sheet.BreakPage();
            m_rows = 0;
        }
    }

    Sheet m_sheet;
    bool m_printed = false;
    int m_rows = 0;   // on the page
    int m_number = 1; // of the next row of the part
};

const char* const kAreaTitles[] = {"（常時", "（常時・堆積時", "（地震時", "（地震時・堆積時", "（衝撃力作用時"};
constexpr QStringView kWholeFace = u"（崩壊土砂堆積時　壁面全体";
constexpr QStringView kCollapsedAlone = u"（崩壊土砂堆積時　崩壊土砂";

QString Title(QStringView opening, int pos = -1)
{
    return opening.toString() + (pos < 0 ? QString("）") : QString("－検討位置%1）").arg(pos + 1));
}

// The three tables of the collapsed soil at rest: the whole face with its soil, then with the collapsed soil, and the
// collapsed soil alone.
void PrintCollapsed(AreaListWriter& writer, const CAntei& result, int pos, bool wholeFace)
{
    if (wholeFace) {
        writer.Print({Title(kWholeFace, pos), result.m_AreaArray, result.m_BubunArray, kSoil});
        writer.Print({Title(kWholeFace, pos), result.m_AreaArray, result.m_BubunArray, kCollapsedSoil});
    }
    writer.Print({Title(kCollapsedAlone, pos), result.m_HoukaiAreaArray, result.m_HoukaiBubunArray, kCollapsedSoil});
}

} // namespace

void CStageManage::SetInsatuArea()
{
    ResetFields(17);
    const CCalcRet* exam = m_pCase->GetExam();
    if (!exam)
        return;
    AreaListWriter writer(*this, *m_pCase, "擁壁");
    for (int kase = 0; kase < LOADCASE_HOUKAI_TAISEKI; ++kase) {
        const CAntei& result = *exam->m_pAntei[kase];
        if (result.IsJudged())
            writer.Print({Title(QString(kAreaTitles[kase])), result.m_AreaArray, result.m_BubunArray, kSoil});
    }
    if (const CAntei& collapsed = *exam->m_pAntei[LOADCASE_HOUKAI_TAISEKI]; collapsed.IsJudged())
        PrintCollapsed(writer, collapsed, -1, true);
}

void CStageManage::SetInsatuAreaOuryoku()
{
    ResetFields(17);
    const CCalcRet* candidate = m_pCase->GetCalcRet(iPrintDataNum);
    if (!candidate)
        return;
    AreaListWriter writer(*this, *m_pCase, "たて壁");
    for (int kase = 0; kase < LOADCASE_HOUKAI_TAISEKI; ++kase) {
        for (int pos = 0; pos < int(candidate->m_pTatekabe.size()); ++pos) {
            const CAntei& result = *candidate->m_pTatekabe[pos]->GetDanAntei(kase);
            if (result.IsJudged())
                writer.Print({Title(QString(kAreaTitles[kase]), pos), result.m_AreaArray, result.m_BubunArray, kSoil});
        }
    }
    for (int pos = 0; pos < int(candidate->m_pTatekabe.size()); ++pos) {
        const CDanmenSyousa& section = *candidate->m_pTatekabe[pos];
        const CAntei& result = *section.GetDanAntei(LOADCASE_HOUKAI_TAISEKI);
        // Where the deposit reaches above the section, only the collapsed soil presses on the stem above it.
        if (result.IsJudged())
            PrintCollapsed(writer, result, pos, section.GetDanForm()->m_dH1 > candidate->m_ImpactRet.m_dHd);
    }
}
