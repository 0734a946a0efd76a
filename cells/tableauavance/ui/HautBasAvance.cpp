/*
 * Strips a spin box down to its arrows: the constructor hides the edit field and refuses focus,
 * and sizeHint reports a width to match.
 */
#include "cells/tableauavance/ui/HautBasAvance.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

HautBasAvance::HautBasAvance(int minimum, int maximum, int valeur, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setValue(valeur);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->hide();
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HautBasAvance::sizeHint() const
{
    // Asks the style for the up arrow's width and adds both frames and 2 pixels; the height stays
    // that of a full spin box.
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize complete = QSpinBox::sizeHint();
    option.rect = QRect(QPoint(0, 0), complete);
    const QRect fleche = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    return QSize(fleche.width() + 2 * style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, this) + 2,
                 complete.height());
}
