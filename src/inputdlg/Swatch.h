// A patch of a stratum's colour.
#pragma once

#include "core/geometry/TisoProp.h"

#include <QLabel>

class CSwatch : public QLabel
{
public:
    CSwatch()
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setFixedSize(40, 22);
        setAutoFillBackground(true);
    }

    void SetColor(const QColor& colour)
    {
        QPalette colours;
        colours.setColor(QPalette::Window, colour);
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
    }

    // With the stratum's name on it; hidden when there is no such stratum.
    void ShowStratum(const CTisoProp* stratum)
    {
        setVisible(stratum);
        if (!stratum)
            return;
        setFixedWidth(96);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setText(fontMetrics().elidedText(stratum->m_strName, Qt::ElideRight, contentsRect().width() - 4));
        SetColor(stratum->m_Color);
    }
};
