// The modeless dialog of the arc-centre range: the way in which the search lays out its trial arcs, with that way's
// ranges, the valid range of x, a no-pass line and the strata that no slip surface may pass. Points can be typed or
// clicked in the view, where bands and crosses follow the mouse. Everything but the choice of tab is written on OK,
// or when the stage closes the dialog. While it is open the case shows the search; only OK leaves it so.
// The dialog deletes itself once closed.
#pragma once

#include "core/model/Case.h"
#include "rundlg/slope/EnkoPage.h"

class CStage3;

class CEnkoKeijouDlg : public CDialog
{
public:
    static constexpr int kPages = CStg1RepEngine::kModes;

    explicit CEnkoKeijouDlg(CStg1RepEngine* pEngine, QWidget* parent = nullptr);

    void SetStage(CStage3* pStage) { m_pStage = pStage; }
    void SetCase(CCase* pCase) { m_pCase = pCase; }

    // Clicks and moves in the view, in world coordinates.
    void OnLButtonDown(ViewInf* pVif, CDPoint* pPoint);
    void OnMouseMove(ViewInf* pVif, CDPoint* pPoint);
    // 0 none, 1 the page's first grid, 2 its second, 3 the no-pass line.
    void SetMouseMode(int mode);
    int GetMouseMode() const { return m_nMouseMode; }

    CEnkoPage& Page(int index) { return *m_pPage[index]; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnKeepEdits() override;
    void PostNcDestroy() override;

    void OnSelchangeTab();
    void ShowPage();
    void DispData();
    // Writes what the dialog shows into the engine and the strata. False when the case has no ground to write to.
    bool SaveData();
    // Back in the stage's hands, and gone.
    void Close();

    CStg1RepEngine* m_pEngine;
    CStage3* m_pStage = nullptr;
    CCase* m_pCase = nullptr;
    int m_nOldRepSet = 0;
    bool m_bOldRepeatCase = false;
    int m_nMouseMode = 0;
    int m_nClick = 0;
    PickedPair m_line{PickedPair::kLine};

    CEnkoRadiusPage m_pageRadius;
    CEnkoDepthPage m_pageDepth;
    CEnkoPassPage m_pagePass;
    CEnkoPassRadiusPage m_pagePassRadius;
    CEnkoPassRangePage m_pagePassRange;
    std::array<CEnkoPage*, kPages> m_pPage;
    CTabCtrl m_tab;
    CQ_Edit m_editLeft{CStg1RepEngine::kLimit};
    CQ_Edit m_editRight{CStg1RepEngine::kLimit};
    CSpreadSheet m_gridFutuukaSen;
    CSpreadSheet m_gridFutuukaSou;
    CCheckBox m_checkMouse{"ﾏｳｽ入力"};
};
