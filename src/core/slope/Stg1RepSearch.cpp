// How the engine runs the search on a case.
#include "core/model/Case.h"
#include "core/model/Problem.h"
#include "core/slope/SituationGround.h"

std::vector<int> CStg1RepEngine::GetFutuukaSou() const
{
    std::vector<int> strata;
    for (int i = 0; i < m_pCase->GetTisoPropCount(); ++i) {
        if (m_pCase->GetTisoProp(i)->m_bFutuuka)
            strata.push_back(i);
    }
    return strata;
}

void CStg1RepEngine::CreateCalcLine()
{
    m_pCase->CreateGaitekiSuii();
}

bool CStg1RepEngine::CheckStart(bool needsExam) const
{
    if (m_pCase->CheckValidDataSetting2())
        return false;
    // Only the set of the chosen mode is checked; the others may be incomplete.
    if (const QString problem = GetArcSet(m_nRepSet)->Problem(); !problem.isEmpty()) {
        return ReportProblem(
            "繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。\n" + problem);
    }
    if (needsExam && !m_pCase->GetExam())
        return ReportProblem("計算結果から照査対象データを選択してください。");
    bool studiesAny = false;
    for (int situation = 0; situation < kSituations; ++situation)
        studiesAny = studiesAny || m_pCase->StudiesSituation(situation);
    if (!studiesAny)
        return ReportProblem("[安定計算時の条件設定]で検討時の選択を行ってください。");
    // With every stratum barred, no arc would have ground to pass through.
    if (int(GetFutuukaSou().size()) == m_pCase->GetTisoPropCount())
        return ReportProblem(
            "不通過層が多すぎます。\n[中心範囲の設定 検討範囲の設定]で不通過層を設定し直してください。");
    return true;
}

bool CStg1RepEngine::CalcLoop(ViewInf*, CCase* pCase)
{
    SetCasePtr(pCase);
    if (!CheckStart(false))
        return false;
    // Situations that the case does not study keep their empty place in the setup.
    SearchSetup setup{{}, pCase->GetGround()->m_Points, m_dLeftLimit, m_dRightLimit, m_NotLine};
    for (int situation = 0; situation < kSituations; ++situation) {
        if (pCase->StudiesSituation(situation)) {
            setup.situations[situation] = BuildSituation(*pCase, situation)->model;
            // This rule is set for each studied situation, so that the arcs heed the strata marked
            // as no-pass.
            setup.situations[situation]->rule.keepOutOfNoPass = true;
        }
    }
    // The search works on the setup and returns a mesh of its own. Without one the function leaves
    // here, before the earlier mesh, its list and the case's results are touched.
    const std::shared_ptr<CRepMesh> mesh = SearchArcs(*GetArcSet(m_nRepSet), setup);
    if (!mesh)
        return false;
    CreateCalcLine();
    // Replaces the mesh and, in the same call, renews the list, the critical trials and the
    // contour's situation, so that none of them refers to the earlier search.
    SetResultMesh(mesh);
    pCase->SetRepSlideFace(nullptr);
    pCase->StampSearchResults();
    return true;
}
