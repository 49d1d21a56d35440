// The registered soils: a list that the user keeps, and from which the soil dialogs take a row.
#pragma once

#include "core/model/Geology.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CGeoListDlg : public CDialog
{
public:
    explicit CGeoListDlg(QWidget* parent = nullptr);

    // After OK: the row that held the cursor. An empty row has no name, and zeros.
    CGeology m_Selected;

private:
    void OnInitDialog() override;
    void OnOK() override;

    void FillGrid();
    void OnChange(int col, int row);
    void OnDelete();
    // Every row is complete or empty, and the user agrees to the changes.
    bool Confirm();

    CGeologyArray* m_pList = CGeologyArray::GetGeoList();
    CGeologyArray m_Work;
    bool m_bChanged = false;
    CSpreadSheet m_grid;
};
