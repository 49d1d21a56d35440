/*
 * Shows one candidate in detail: position and shape, impact figures, verdicts by load case, and
 * costs. OnInitDialog settles which rows and grids apply to this kind of candidate, and each
 * showing then fills them from the candidate and the case. Nothing is edited here, and the buttons
 * pass the case and the candidate's index on to the stress list and the print.
 */
#include "rundlg/result/RepDetailDlg.h"

#include "common/GridCells.h"
#include "common/HostMessages.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"
#include "report/PrintModes.h"
#include "rundlg/result/CostRows.h"
#include "rundlg/stress/OuryokuSyousaListDlg.h"
#include "stage/Stage1.h"

namespace {

// The rows of the verdict grid and the columns of the stability grid count from 1 in the order of
// the titles in the constructor.
enum JudgeRow { kPlacement = 1, kLabour, kStability, kFence, kCapture };
enum AnteiCol { kVerdict = 1, kSliding, kRequiredFs, kEccentricity, kAllowedE, kReaction, kAllowedQ };

// In the order of the load cases: load case n has its title at index n and its grid row at n + 1.
const QStringList kDetailCaseTitles = {"常時",         "常時(堆積)",   "地震時",
                                       "地震時(堆積)", "衝撃力作用時", "崩壊土砂堆積時"};

GridCell Coloured(GridCell cell, COLORREF colour)
{
    // A dash stands for no value, so it does not take the colour of a verdict.
    if (cell.text != DashCell().text)
        cell.fore = colour;
    return cell;
}

GridCell TextCell(const QString& text, COLORREF colour = kBlack)
{
    return {.text = text, .fore = colour, .align = GridCell::kCentre};
}

} // namespace

CRepDetailDlg::CRepDetailDlg(QWidget* parent)
    : CDialog("詳細情報", parent),
      m_SpreadPos({NumberColumn("X(m)"), NumberColumn("Y(m)"), NumberColumn("擁壁高\nH1(m)"),
                   NumberColumn("前面勾配\n1:N1"), NumberColumn("背面勾配\n1:N2"), NumberColumn("天端幅\nB1(m)"),
                   NumberColumn("切土高\nCB(m)"), NumberColumn("切土法肩\nX座標(m)"), NumberColumn("防護柵高\nh(m)")},
                  1),
      m_SpreadImpact({NumberColumn("斜面高\nH(m)"), NumberColumn("移動高さ\nhsm(m)"), NumberColumn("斜面勾配\nθu(°)"),
                      NumberColumn("平坦勾配\nθd(°)"), NumberColumn("距離\nXb(m)"), NumberColumn("流速\nVs(m/s)"),
                      NumberColumn("移動の力\nFsm(kN/m{^2})"), NumberColumn("堆積高さ\nhd(m)"),
                      NumberColumn("崩壊断面積\nv(m{^2})"), NumberColumn("捕捉容量\nVd(m{^2})")},
                     1),
      m_SpreadJudge({TextColumn("判定", 60)}, {"擁壁配置", "労働安全", "安定計算", "落石防護柵", "土砂捕捉"}),
      m_SpreadAntei({TextColumn("判定", 60), NumberColumn("滑動\nFs"), NumberColumn("\n必要Fs"),
                     NumberColumn("転倒\ne(m)"), NumberColumn("\n許容ea(m)"), NumberColumn("支持\nq(kN/m{^2})"),
                     NumberColumn("\n許容qa(kN/m{^2})")},
                    kDetailCaseTitles),
      m_SpreadPrice(CostColumns())
{
    m_SpreadPrice.SetVisibleRows(12);
    CButton* stresses = new CButton("応力度詳細", [this] { OnOuryokuButtom(); });
    CButton* print = new CButton("印刷", [this] { OnPrint(false); });
    CButton* word = new CButton("WORD出力", [this] { OnPrint(true); });
    SetBody(Column{
        Group{"位置・形状データ", Column{m_SpreadPos, m_SpreadImpact}},
        Group{"計算結果データ", Column{Row{Item(m_SpreadJudge).Align(Qt::AlignTop), m_SpreadAntei}, m_labelBackNote}},
        Group{"数量・工事費データ(10.0m当り)",
              Column{Item(m_SpreadPrice).Grow(), Row{Stretch(), "合計金額", m_labelTotal, "(千円)"}}}
            .Grow(),
        CloseButton({stresses, print, word})});
    KeepStandardEnter();
}

void CRepDetailDlg::OnInitDialog()
{
    const bool impact = Candidate().m_bImpact;
    // The overall stability row is still filled by DispJudgeData but is not shown. The stability
    // grid gives the verdicts by load case.
    m_SpreadJudge.SetRowHidden(kStability, true);
    m_SpreadJudge.SetRowHidden(kCapture, !impact);
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        // A candidate studied for impact hides the load cases with accumulated soil, and one
        // without impact hides the impact cases.
        const bool shown = impact ? !IsTaisekiCase(kase) : !IsImpactCase(kase);
        m_SpreadAntei.SetRowHidden(kase + 1, !shown);
    }
    m_SpreadImpact.setVisible(impact);
    m_labelBackNote.hide();
}

void CRepDetailDlg::OnShowWindow(bool show)
{
    if (!show)
        return;
    DispShapeData();
    DispJudgeData();
    DispPriceData();
}

void CRepDetailDlg::DispShapeData()
{
    const CCalcRet& ret = Candidate();
    const bool fence = m_pCase->m_RepeatCalc.m_bFence;
    int col = 1;
    // The values follow the column order of m_SpreadPos. The fence height is passed as missing if
    // no fence was studied, whatever the candidate holds.
    for (double value : {ret.m_dX, ret.m_dY, ret.m_dH1, ret.m_dN1, ret.m_dN2, ret.m_dB1, ret.m_dCB, ret.m_dCutX,
                         fence ? ret.m_dFenceH : NO_VALUE})
        m_SpreadPos.At(col++, 1) = NumberCell(value, 4);

    const CImpactRet& impact = ret.m_ImpactRet;
    const bool computed = impact.m_nImpactState == IMPACT_COMPUTED;
    // Values and their decimals in the column order of m_SpreadImpact. The velocity is shown only
    // together with a positive moving force.
    const struct {
        double value;
        int decimals;
    } cells[] = {{impact.m_dSyamenH, 3}, {m_pCase->m_ImpactCalc.m_dHsm, 1},
                 {impact.m_dThetaU, 0},  {impact.m_dThetaD, 0},
                 {impact.m_dXb, 3},      {impact.m_dFsm > 0.0 ? impact.m_dVs : NO_VALUE, 2},
                 {impact.m_dFsm, 1},     {impact.m_dHd, 2},
                 {impact.m_dv, 2},       {impact.m_dVd, 2}};
    col = 1;
    // Until the impact is computed the row consists of dashes, so that leftover figures are not
    // taken for results.
    for (const auto& [value, decimals] : cells)
        m_SpreadImpact.At(col++, 1) = computed ? NumberCell(value, decimals) : DashCell();
}

void CRepDetailDlg::DispJudgeData()
{
    const CCalcRet& ret = Candidate();
    const int capture = ret.m_ImpactRet.m_nHosokuHantei;
    m_SpreadJudge.At(1, kPlacement) = VerdictCell(ret.m_nJudgeHaiti);
    m_SpreadJudge.At(1, kLabour) = VerdictCell(ret.m_nJudgeRousai);
    m_SpreadJudge.At(1, kStability) = VerdictCell(ret.GetJudgeCalc());
    m_SpreadJudge.At(1, kFence) = m_pCase->m_RepeatCalc.m_bFence ? VerdictCell(ret.m_nJudgeFence) : DashCell();
    // An impact that was computed but led to no capture verdict is marked in red as impossible,
    // which sets it apart from one that was never computed.
    m_SpreadJudge.At(1, kCapture) = ret.m_ImpactRet.m_nImpactState == IMPACT_COMPUTED && capture == HANTEI_NONE
                                        ? TextCell("不可", kRed)
                                        : VerdictCell(capture);

    const bool crib = ret.m_Form.GetActiveYohekiKind() == YOHEKI_CRIB;
    bool behindMiddle = false;
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        const CAntei& antei = *ret.m_pAntei[kase];
        const int row = kase + 1;
        // A text about the impact takes precedence over the verdict. After it, a placed wall whose
        // studied load case could not be judged is marked as impossible, and otherwise the verdict
        // stands.
        const QString impact = ret.GetImpactJudgeString(kase);
        if (!impact.isEmpty())
            m_SpreadAntei.At(kVerdict, row) = TextCell(impact, kGreen);
        else if (!antei.IsJudged() && ret.IsPlaced() && ret.IsStudied(kase))
            m_SpreadAntei.At(kVerdict, row) = TextCell("不可", kRed);
        else
            m_SpreadAntei.At(kVerdict, row) = VerdictCell(antei.m_nJudge);

        // The comparison depends on the exact text that GetImpactJudgeString returns, so the two
        // have to change together. Without impact the figures would mean nothing, and dashes also
        // replace those of an earlier filling.
        if (!antei.IsJudged() || impact == "衝撃なし") {
            for (int col = kSliding; col <= kAllowedQ; ++col)
                m_SpreadAntei.At(col, row) = DashCell();
            continue;
        }
        // Cut, not rounded: a factor of 1.46 against 1.5 must not read 1.5 beside its OUT.
        const BesideLimit sliding = FactorAgainstLimit(antei.m_dFsKatudo, ret.GetRequiredFs(kase), 1);
        m_SpreadAntei.At(kSliding, row) = Coloured(NumberText(sliding.value), VerdictColour(antei.m_nJudgeKatudo));
        m_SpreadAntei.At(kRequiredFs, row) = NumberText(sliding.limit);
        // A wall other than a crib whose eccentricity passes and has a value for the back is shown
        // in green instead of the usual colour, and this makes the note below the grid appear.
        const bool backOk = !crib && HasValue(antei.m_dEBack) && antei.m_nJudgeE == HANTEI_OK;
        behindMiddle |= backOk;
        // A crib keeps the sign of its eccentricity, while other walls show the size alone: -0.125
        // reads 0.125. A missing value is passed on untouched, because taking its absolute value
        // could turn it into a number.
        m_SpreadAntei.At(kEccentricity, row) =
            Coloured(NumberCell(crib || !HasValue(antei.m_dE) ? antei.m_dE : std::abs(antei.m_dE), 3),
                     backOk ? kGreen : VerdictColour(antei.m_nJudgeE));
        m_SpreadAntei.At(kAllowedE, row) = NumberCell(antei.m_dEa, 3);
        const BesideLimit bearing = ValueUnderLimit(antei.GetMaxQ(), antei.m_dQa, 0);
        m_SpreadAntei.At(kReaction, row) = Coloured(NumberText(bearing.value), VerdictColour(antei.GetMaxQHantei()));
        m_SpreadAntei.At(kAllowedQ, row) = NumberText(bearing.limit);
    }
    m_labelBackNote.setVisible(behindMiddle);
}

void CRepDetailDlg::DispPriceData()
{
    const CCalcRet& ret = Candidate();
    FillCostGrid(m_SpreadPrice, ret, m_pCase->m_RepeatCalc.m_bFence, m_pCase->m_bMarume1000 ? " 千円丸め " : "",
                 CostListing::kAsEstimated);
    // The grid ends with the total in yen, while the label gives it in thousands. If it could not
    // be calculated a dash is shown.
    const double thousands = ret.CalcPriceSum1000();
    m_labelTotal.SetCaption(HasValue(thousands) ? WithCommas(thousands) : "－");
}

void CRepDetailDlg::OnOuryokuButtom()
{
    COuryokuSyousaListDlg list;
    // The list is given the case, the stage and the index before it opens, so that it shows the
    // same candidate as this dialog.
    list.SetCase(m_pCase);
    list.SetStage(m_pStage);
    list.SetIndex(m_nIndex);
    list.DoModal();
}

void CRepDetailDlg::OnPrint(bool toWord)
{
    // The stage has to know which candidate is meant before the request goes out, as the request
    // itself names only the case and the kind of print.
    m_pStage->SetPrintDataNum(m_nIndex);
    RequestPrint(m_pCase, PRNMODE_SYOSAI, toWord);
}
