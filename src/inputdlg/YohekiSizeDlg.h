// The page of the wall shape dialog on which the dimensions are entered. Those that follow from the others are shown.
#pragma once

#include "core/wall/Form.h"
#include "platform/widgets/Dialog.h"

#include <deque>

class CYohekiSizeDlg : public CPage
{
public:
    explicit CYohekiSizeDlg(CFormCond& forms);

private:
    struct Field {
        explicit Field(const CForm::Dimension& dimension);

        QString name;
        double CForm::*value;
        CQ_Label label;
        CQ_Edit edit;
        CQ_Label unit;
    };

    void DoDataExchange(CDataExchange& dx) override;
    void OnShowWindow(bool show) override;
    void OnChooseCountBack();
    void OnKillFocus(Field& field);
    void ShowFields();
    CForm& ActiveForm() { return *m_forms.GetActiveForm(); }

    CFormCond& m_forms;
    CPicture m_picture{QSize(420, 380)};
    CRadioGroup m_countBack{"", "", "", ""}; // named after the dimensions that the wall can solve
    std::deque<Field> m_fields;
};
