// A patch of a stratum's colour.
#pragma once

#include <QFrame>

class CSwatch : public QFrame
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
        setPalette(colours);
    }
};
