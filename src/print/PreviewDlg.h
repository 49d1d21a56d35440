// The print preview: all pages below one another, with zoom. Only the pages in sight are painted.
#pragma once

#include "print/Output.h"

#include <QDialog>

class QComboBox;
class QScrollArea;
class QSpinBox;

namespace print {

class PreviewDlg : public QDialog
{
public:
    PreviewDlg(CInsAll3& writer, const OutputHooks& hooks, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyZoom();
    void StepZoom(int steps);
    void ShowPage(int number);
    void OnScroll();
    void OnPrint();
    void PaintSheets(const QRect& exposed);

    CInsAll3& m_writer;
    OutputHooks m_hooks;
    QScrollArea* m_scroll;
    QWidget* m_canvas;
    QComboBox* m_zoom;
    QSpinBox* m_page;
    double m_scale = 1;            // 1: the size of the paper
    std::vector<QRect> m_sheets;   // on the canvas
    std::map<int, QImage> m_shown; // the pages near those in sight, at this zoom
};

} // namespace print
