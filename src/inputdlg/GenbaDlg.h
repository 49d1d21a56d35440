// The site (genba) dialog: the names of the site and the case, and the drawing area.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"

class CGenbaDlg : public CDialog
{
public:
    explicit CGenbaDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnEdited() override;
    void OnOK() override;

    CCase* m_pCase = nullptr;
    CQ_Edit m_editGenba{CCase::kText};
    CQ_Edit m_editName{CCase::kText};
    CQ_Edit m_editBikou{CCase::kText};
    CQ_Edit m_editLeft{CCase::kArea};
    CQ_Edit m_editRight{CCase::kArea};
    CQ_Edit m_editBottom{CCase::kArea};
    CQ_Edit m_editTop{CCase::kAreaTop};
    CReadout m_widthX;
    CReadout m_widthY;
};
