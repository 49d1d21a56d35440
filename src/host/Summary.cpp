/*
 * Builds a plain-text report of a design. Summary goes through the cases in their stored order and
 * puts a numbered title above the indented lines that WallLines and SlopeLines return for that
 * case. Both helpers add a line only for a result that is there, so two empty lists mean that the
 * case has nothing to report. The figures and verdicts are read from the model; only the count of
 * stable results is worked out here.
 */
#include "host/Summary.h"

#include "core/model/Design.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"
#include "platform/base/Terminal.h"

namespace {

// Rounded down, so that a factor never looks as if it reached a limit that it does not.
QString Factor(double fs)
{
    // A negative factor is shown as zero.
    return "Fs = " + AdjustPointNumFloor(std::max(fs, 0.0), 6, 3, false);
}

QString Examined(const CCalcRet& exam)
{
    const std::pair<const char*, int> checks[] = {
        {"配置", exam.m_nJudgeHaiti},       {"労働安全", exam.m_nJudgeRousai},
        {"安定", exam.GetJudgeCalc()},      {"応力度", exam.GetJudgeOuryokuAll()},
        {"落石防護柵", exam.m_nJudgeFence}, {"捕捉量", exam.m_ImpactRet.m_nHosokuHantei}};
    QStringList parts{"X = " + AdjPtNum(exam.m_dX, 3), "Y = " + AdjPtNum(exam.m_dY, 3),
                      "H1 = " + AdjPtNum(exam.m_dH1, 3)};
    // The brackets join the blank to the QString first; a plain name + " " would try to add two
    // char pointers and not compile.
    for (const auto& [name, verdict] : checks)
        parts << name + (" " + NumHanteiChangeStr(verdict));
    // Without a price the part is left out, not written as zero.
    if (HasValue(exam.CalcPriceSum()))
        parts << "概算工事費 " + WithCommas(exam.CalcPriceSum()) + "円";
    return parts.join(", ");
}

QStringList WallLines(const CCase& source)
{
    QStringList lines;
    if (source.GetCalcRetCount() > 0) {
        // The projection compares the verdict of each result with HANTEI_OK, so a result with
        // another verdict counts only in the total: 10 results of which 4 pass give 10 and 4.
        const auto stable = std::ranges::count(source.m_CalcRetArray, HANTEI_OK, &CCalcRet::GetJudgeCalc);
        lines << QString("繰り返し計算: %1案 (安定計算がOKの案は%2)").arg(source.GetCalcRetCount()).arg(stable);
    }
    if (source.GetExam())
        lines << "照査対象: " + Examined(*source.GetExam());
    if (const CPocket& pocket = source.m_Pocket; pocket.m_nHantei != HANTEI_NONE)
        lines << QString("ポケット量: K·V = %1, Vp = %2, %3")
                     .arg(AdjPtNum(pocket.m_dKV, 2), AdjPtNum(pocket.m_dVp, 2), NumHanteiChangeStr(pocket.m_nHantei));
    return lines;
}

QStringList SlopeLines(const CCase& source)
{
    QStringList lines;
    // Zero arcs still give a line; only a negative count leaves it out.
    if (const int arcs = source.m_Stg1Engine.GetTotalRepCount(); source.IsRepeatCase() && arcs >= 0) {
        // The minima below were taken among the arcs that the filter keeps.
        const QString among = source.m_Stg1Engine.GetListedKey().MinimumCondition();
        lines << QString("繰り返し円弧計算: %1円弧").arg(arcs) +
                     (among.isEmpty() ? "" : " (最小は " + among + " の円弧から)");
    }
    if (const double existing = source.GetVFs(source.m_nSiteiMode); !source.IsRepeatCase() && HasValue(existing))
        lines << "斜面の安定 現況: " + Factor(existing);
    // A situation without a result is skipped. The result's factors are indexed by situation too,
    // so the same index must serve for the name, the factor and the verdict.
    for (int situation = 0; situation < kSituations; ++situation) {
        if (const CRepMeshPoint* result = source.GetSlopeResult(situation))
            lines << QString("斜面の安定 %1: %2, %3")
                         .arg(SituationName(situation), Factor(result->m_dFs[situation]),
                              NumHanteiChangeStr(source.JudgeSlope(situation)));
    }
    return lines;
}

} // namespace

QString Summary(const CDesign& design)
{
    QStringList lines;
    for (int number = 1; const auto& each : design.m_Cases) {
        lines << QString("ケース%1: %2").arg(number++).arg(Printable(each->GetName()));
        const QStringList results = WallLines(*each) + SlopeLines(*each);
        // The separator repeats the indent, so the later lines stand under the first.
        lines << "  " + (results.isEmpty() ? "計算するものがありません。" : results.join("\n  "));
    }
    // The check comes first because m_pAntei is dereferenced right after it.
    if (design.m_Kotei.IsCalculated())
        lines << "盛土部擁壁: 安定 " + NumHanteiChangeStr(design.m_Kotei.m_pAntei->m_nJudge);
    return lines.join('\n');
}
