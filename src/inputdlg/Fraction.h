// A fraction in a dialog's formula.
#pragma once

#include "platform/widgets/Layout.h"

#include <QVBoxLayout>

// Stacks the numerator, a line and the denominator in one widget.
inline Item Fraction(const QString& numerator, const QString& denominator)
{
    auto* bar = new QFrame;
    bar->setFrameStyle(QFrame::HLine | QFrame::Plain);
    bar->setFixedHeight(1);
    auto* fraction = new QWidget;
    // The fixed policy keeps the fraction at the width of its wider text.
    fraction->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* stack = new QVBoxLayout(fraction);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    stack->addWidget(new CQ_Label(" " + numerator + " "), 0, Qt::AlignHCenter);
    // With no alignment the bar fills that whole width.
    stack->addWidget(bar);
    stack->addWidget(new CQ_Label(denominator), 0, Qt::AlignHCenter);
    return fraction;
}
