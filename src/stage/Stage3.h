// Stage 3: the stability of the slope, on a designated slip surface or by a search over circular arcs.
#pragma once

#include "stage/Stage1.h"

#include <QPointer>

class CEnkoKeijouDlg;

class CStage3 : public CStage1
{
public:
    ~CStage3() override;

    int GetStageNum() const override { return 3; }
    int DoCommand(int id) override;
    // While the arc-centre range dialog is open, the view's clicks and moves go to it.
    void OnLButtonDown(ViewInf* pVif, CDPoint* pPoint) override;
    void OnMouseMove(ViewInf* pVif, CDPoint* pPoint) override;
    void Draw(ViewInf* pVif) override;
    void ClearDlg() override;

    void Command301(); // the formula and the planned safety factors
    void Command302(); // entry of the designated slip surface
    void Command308(); // the designated slip surface and back-calculation
    void Command310(); // the arc-centre range
    void Command311(); // which trials the search lists
    void Command314(); // the search over circular arcs

    // The dialog is closing, and deletes itself.
    void ResetEnkoKeijouDlgHandle();

private:
    QPointer<CEnkoKeijouDlg> m_pEnkoKeijouDlg;
};
