// The base of every dialog and tab page. A dialog is a layout expression, a data exchange and its handlers.
#pragma once

#include "platform/widgets/App.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Prompt.h"

#include <QDialog>

enum ShowCommand { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };

// Pairs each control with the value that it edits, once for both directions: dx(m_editName, m_pCase->m_strName).
struct CDataExchange {
    bool save; // from the controls into the data

    void operator()(CQ_Edit& edit, QString& text) const
    {
        if (save)
            text = edit.GetText();
        else
            edit.SetText(text);
    }

    template <typename Control, typename Value>
    void operator()(Control& control, Value& value) const
    {
        if (save)
            value = Value(control.GetValue());
        else
            control.SetValue(value);
    }
};

class CDialog : public QDialog
{
public:
    // The parent is only the window over which the dialog opens; it never owns it.
    explicit CDialog(const QString& caption, QWidget* parent = nullptr);

    // Runs the dialog and returns IDOK or IDCANCEL.
    int DoModal();

    // A modeless dialog: Create opens it hidden, OK and Cancel hide it, DestroyWindow closes it. The object can be
    // created again afterwards.
    void Create(QWidget* parent = nullptr);
    void ShowWindow(int command);
    void DestroyWindow();
    // For the owner that closes a modeless dialog unasked: what the dialog shows as entered goes into its data, as if
    // the user had left each field, and then the window is destroyed.
    void CloseKeepingEdits();
    bool IsWindow() const { return m_created; }
    void CenterOnMainWindow();
    // For a list whose rows are drawn in the view: opens it low on the screen, so that it hides little of that.
    void MoveToFootOfScreen();

    // Runs DoDataExchange: true from the controls into the data, false the other way.
    void UpdateData(bool save);

    // For controls: the user has changed one. Tells its dialog or page, then runs the control's own handler.
    static void NotifyEdited(QWidget* control, const Handler& handler);
    // Whether Enter moves on in the dialog or page of `widget`.
    static bool EnterMovesOn(const QWidget* widget);

    void setVisible(bool visible) override;

protected:
    void SetBody(const Item& body);
    // The closing row, at the right. Further buttons stand at its left.
    Item OkCancel(std::vector<Item> others = {});
    Item CloseButton(std::vector<Item> others = {});
    // Enter moves to the next control. After this call it is OK instead, as in dialogs without typed values.
    void KeepStandardEnter() { m_enterMovesOn = false; }
    void EndDialog(int result);

    virtual void DoDataExchange(CDataExchange& /*dx*/) {}
    // At every DoModal or Create, the dialog before its pages. The base shows the data.
    virtual void OnInitDialog() { UpdateData(false); }
    // The dialog before its current page; a page also when its tab is chosen.
    virtual void OnShowWindow(bool /*show*/) {}
    // After any control of this dialog or page was changed. One that edits live calls UpdateData(true) here.
    virtual void OnEdited() {}
    // The base takes the data from the controls and ends the dialog.
    virtual void OnOK();
    // Also for Esc and the close box.
    virtual void OnCancel();
    virtual void OnDestroy() {}
    // For CloseKeepingEdits, in a dialog that stores some of what it shows only on OK: stores that.
    virtual void OnKeepEdits() {}
    // After OnDestroy. A dialog that owns itself calls deleteLater here.
    virtual void PostNcDestroy() {}

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    CButton m_btnOK{"OK"};
    CButton m_btnCancel{"ｷｬﾝｾﾙ"};

private:
    void accept() override;
    void reject() override;

    QWidget* m_owner;
    bool m_created = false;
    bool m_enterMovesOn = true;
};

// A page of a CTabCtrl.
class CPage : public CDialog
{
public:
    CPage();
};
