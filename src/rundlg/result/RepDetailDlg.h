// Everything that the trial calculation found for one candidate: its place and shape, the impact of the collapsed
// soil, its verdicts by check and by load case, and its quantities and rough cost. It edits nothing.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CStage1;

class CRepDetailDlg : public CDialog
{
public:
    explicit CRepDetailDlg(QWidget* parent = nullptr);

    void SetCase(CCase* pCase) { m_pCase = pCase; }
    void SetStage(CStage1* pStage) { m_pStage = pStage; }
    // Of the candidate in the case's list.
    void SetIndex(int index) { m_nIndex = index; }

private:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;

    const CCalcRet& Candidate() const { return *m_pCase->GetCalcRet(m_nIndex); }
    void DispShapeData();
    void DispJudgeData();
    void DispPriceData();
    void OnOuryokuButtom();
    void OnPrint(bool toWord);

    CCase* m_pCase = nullptr;
    CStage1* m_pStage = nullptr;
    int m_nIndex = -1;

    CSpreadSheet m_SpreadPos;
    CSpreadSheet m_SpreadImpact;
    CSpreadSheet60 m_SpreadJudge;
    CSpreadSheet60 m_SpreadAntei;
    CSpreadSheet m_SpreadPrice;
    CQ_Label m_labelBackNote{"※ 緑色表示は、偏心距離eが底版後方内に収まっていることを示す。", kGreen};
    CReadout m_labelTotal{90};
};
