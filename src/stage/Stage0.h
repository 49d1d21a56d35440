// Stage 0, the basic conditions: the site, the strata and their constants, the design model and the surcharges.
#pragma once

#include "stage/StageBase.h"

#include <memory>

class CKajuTopDlg;

class CStage0 : public CStageBase
{
public:
    static inline bool m_bKajuTopDlgShow = false; // the surcharge dialog is open

    CStage0();
    ~CStage0() override;

    int GetStageNum() const override { return 0; }
    int DoCommand(int id) override;
    void OnLButtonDblClk(ViewInf*, CDPoint* pt) override { EditTisoProp(pt); }
    void ClearDlg() override;

    void Command002(); // site and drawing area
    void Command003(); // design model
    void Command007(); // recognise the strata
    void Command008(); // their constants
    void Command009(); // surcharges

    // The constants of the stratum under a point.
    void EditTisoProp(CDPoint* pt);
    // The registered soils.
    static void ShowTisoTable();

private:
    void EditStrata(int first);

    std::unique_ptr<CKajuTopDlg> m_pKajuTopDlg;
};
