// The design's table of allowable stresses (ouryoku) of plain concrete, to edit or to pick a row from.
#pragma once

#include "core/model/Property.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CRefOuryokuDlg : public CDialog
{
public:
    enum Mode { kEdit, kPick };

    explicit CRefOuryokuDlg(QWidget* parent = nullptr);
    void SetData(CProperty* pProperty, int mode);
    // After OK in kPick.
    COuryoku GetOuryoku() const { return m_Picked; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    CProperty* m_pProperty = nullptr;
    CProperty m_Work;
    int m_nMode = kEdit;
    COuryoku m_Picked;
    CSpreadSheet60 m_grid;
};

// A row of any grid whose columns are σck, σca, σcat and τca.
void ShowOuryoku(CSpreadSheet& grid, int row, const COuryoku& stresses);
void TakeOuryoku(const CSpreadSheet& grid, int col, int row, COuryoku& stresses);
