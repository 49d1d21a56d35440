// The way into a trial calculation, which the stage's command, the start button and the batch share.
#include "core/model/Case.h"
#include "core/model/Problem.h"

bool CCase::CheckTrialSection() const
{
    if (!CheckCalcData())
        return false;
    if (!IsTisoNinsiki())
        return ReportProblemAt("strata", "先に [地層認識] を行ってください");
    // Comes after the recognition check because it counts recognised strata: two pass, three are
    // refused.
    if (GetTisoPropCount() > 2)
        return ReportProblemAt("stratum_lines", "地層が3つ以上認識されています。\n地層線を修正してください。");
    if (GetGround()->IsOverhang())
        return ReportProblemAt("ground", "地形にオーバーハングしている部分があります。土圧計算が行えません。");
    return true;
}

bool CCase::CheckTrialConditions() const
{
    if (!m_Repeat.CheckData(m_FormCond.GetActiveForm()->GetActiveYohekiKind()))
        return ReportProblem("計算に必要な値が揃っていません。");
    // Equal ends pass, and an end that is not entered is not compared; from 3.0 to 2.5 is refused.
    if (m_Repeat.m_nMethod != CRepeat::kBestPosition && HasValue(m_Repeat.m_dHTo) &&
        m_Repeat.m_dHFrom > m_Repeat.m_dHTo)
        return ReportProblem(
            "擁壁高の範囲で、終了値が開始値よりも小さくなっています。可動範囲条件にて確認してください。");
    return CheckFormTossyutu() && CheckCalcImpact();
}

bool CCase::RunTrial(const StoredTrial* stored)
{
    // Taken before the checks because CheckTrialConditions tests m_Repeat; the form stays taken
    // over even when a check then refuses the trial.
    m_Repeat.TakeForm(*m_FormCond.GetActiveForm());
    if (!CheckTrialSection() || !CheckTrialConditions())
        return false;
    SetPriceInfo();
    // The range is replaced first, so that the rounding works on the final one.
    m_Repeat.ReplaceRange(this);
    m_Repeat.RoundRange();
    return AddCalcResultData(stored);
}
