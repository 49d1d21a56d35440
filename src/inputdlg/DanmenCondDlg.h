// The stress check dialog: at which sections (danmen) of the stem and the toe slab, and against which stresses.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CDanmenCondDlg : public CDialog
{
public:
    explicit CDanmenCondDlg(QWidget* parent = nullptr);
    void SetData(CCase* pCase, CProperty* pProperty);

private:
    void OnInitDialog() override;
    void OnOK() override;

    void OnChangeStem(int col, int row);
    void OnChangeToe(int row);
    void OnClearStem();
    void OnClearToe();
    void OnRefOuryoku();
    // The positions, each with the section that it cuts.
    void ShowPositions();

    CCase* m_pCase = nullptr;
    const CForm* m_pForm = nullptr;
    CProperty* m_pProperty = nullptr;
    CDanmenCond m_Work;

    CPicture m_stemPicture{QSize(290, 210)};
    CPicture m_toePicture{QSize(290, 190)};
    CSpreadSheet60 m_stemGrid;
    CSpreadSheet60 m_toeGrid;
    CSpreadSheet60 m_stressGrid;
    CGroupBox m_toeGroup{"つま先版に対する検討位置"};
};
