/*
 * Exchanges the first page's choices with the conditions that it holds by reference, and disables
 * what the case makes meaningless. OnInitDialog fills the fields and then sets their state from
 * the case's impact, deposit and earthquake settings. Each later edit is written to the shared
 * conditions at once, where the other page can read it.
 */
#include "inputdlg/DoatuKindDlg.h"

#include "core/model/Case.h"
#include "inputdlg/explain/ExplanDlg.h"

CDoatuKindDlg::CDoatuKindDlg(CCalcCond& conditions) : m_conditions(conditions)
{
    // Element 0 is the normal state and element 1 the earthquake, as in m_dBeta and m_nNenchaku.
    auto& [normal, quake] = m_states;
    normal.betaLabel.SetCaption("常時　　β =");
    quake.betaLabel.SetCaption("地震時 β =");
    normal.cohesionGroup.setTitle("常時");
    quake.cohesionGroup.setTitle("地震時");

    const auto beta = [](State& state) {
        return std::vector<Item>{Item(state.betaLabel).Align(Qt::AlignRight), state.beta, state.betaUnit};
    };
    const auto cohesion = [](State& state) { return Group{state.cohesionGroup, Column(state.cohesion)}.Grow(); };
    SetBody(Column{
        Group{"土圧分類", Row{Stretch(), PictureChoice(m_kind, CCalcCond::kCut, "pressure-cut"), Stretch(),
                              PictureChoice(m_kind, CCalcCond::kFill, "pressure-fill"), Stretch()}},
        Row{Group{m_betaGroup, Row{Form(std::vector{beta(normal), beta(quake)}), Stretch(),
                                   ExplainButton<CExplanTaisekiDlg>().Align(Qt::AlignTop)}}
                .Grow(),
            Group{"地下水位の考慮",
                  Row{Column(m_groundwater), Stretch(), ExplainButton<CExplanTikasuiDlg>().Align(Qt::AlignTop)}}
                .Grow()},
        Group{m_cohesionGroup,
              Row{cohesion(normal), cohesion(quake), ExplainButton<CExplanNenchakuDlg>().Align(Qt::AlignTop)}},
        Panel{m_impactNotes,
              Column{
                  Warning("※衝撃力を考慮した場合は、粘着力が無効となります。"),
                  Warning("※衝撃力を考慮した場合の堆積勾配は、[ 衝撃力と崩壊土砂量の条件 ] にて設定してください。")}}});
}

void CDoatuKindDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_kind, m_conditions.m_nDoatuKind);
    dx(m_groundwater, m_conditions.m_bTikasui);
    for (int i = 0; i < std::ssize(m_states); ++i) {
        dx(m_states[i].beta, m_conditions.m_dBeta[i]);
        dx(m_states[i].cohesion, m_conditions.m_nNenchaku[i]);
    }
}

void CDoatuKindDlg::OnInitDialog()
{
    UpdateData(false);
    // With impact the notes appear and the groups for cohesion and gradient are disabled, as the
    // notes explain. Without it the gradient still needs a deposit.
    const bool impact = m_pCase->IsCalcImpact();
    m_impactNotes.setVisible(impact);
    m_cohesionGroup.setEnabled(!impact);
    m_betaGroup.setEnabled(!impact && m_pCase->m_bTaiseki);
    // The seismic parts depend on the earthquake as well. Qt keeps a widget disabled while its
    // parent is, so enabling them here does not undo the state of the groups above.
    State& quake = m_states[1];
    for (QWidget* part :
         std::initializer_list<QWidget*>{&quake.betaLabel, &quake.beta, &quake.betaUnit, &quake.cohesionGroup})
        part->setEnabled(m_pCase->m_bJisin);
}
