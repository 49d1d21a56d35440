// The host's side of a range or point pick: it shows the module's mouse-input dialog and feeds it from the view.
#pragma once

#include "host/ViewTool.h"
#include "rundlg/MouseDlg.h"
#include "rundlg/MousePtDlg.h"

class MousePick : public ViewTool
{
public:
    ~MousePick() override { Close(); }

    // The messages of a pick, in the order in which they come. The last shows the dialog in a corner of the view.
    void StartRange(CShape* along, CDialog* requester);
    void SetAxis(int axis);
    void ShowRange(double* from, double* to, const QWidget& view);
    void StartPoint(CShape* on, CDialog* requester);
    void ShowPoint(CDPoint* target, int flag, const QWidget& view);
    // Takes the dialog away without a message.
    void Close();

    QString Hint() const override;
    void Draw(const ViewInf& vif) const override;
    void OnClick(const ViewInf& vif, CDPoint point) override;
    CDPoint OnMove(const ViewInf& vif, CDPoint point) override;
    void Accept() override { static_cast<QDialog&>(Dialog()).accept(); }
    void Cancel() override { Dialog().close(); }

private:
    CPickDlg& Dialog() { return m_isRange ? static_cast<CPickDlg&>(m_range) : m_point; }
    void Show(const QWidget& view);

    CMouseDlg m_range;
    CMousePtDlg m_point;
    bool m_isRange = true;
    int m_axis = kPickX;
};
