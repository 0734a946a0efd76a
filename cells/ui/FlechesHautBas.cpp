#include "cells/ui/FlechesHautBas.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

FlechesHautBas::FlechesHautBas(int minimum, int maximum, int pas, int valeur, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSingleStep(pas);
    setValue(valeur);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Only the arrows are used: no text to type into, no keyboard steps of ten.
    lineEdit()->hide();
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QHBoxLayout* FlechesHautBas::Accoler(QWidget* boite)
{
    auto* paire = new QHBoxLayout;
    paire->setContentsMargins(0, 0, 0, 0);
    paire->setSpacing(0);
    paire->addWidget(boite);
    paire->addWidget(this);
    // What room the layout gives beyond the pair's own stays after it.
    paire->addStretch();
    return paire;
}

QSize FlechesHautBas::sizeHint() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize complete = QSpinBox::sizeHint();
    option.rect = QRect(QPoint(0, 0), complete);
    const QRect fleche = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    return QSize(fleche.width() + 2 * style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, this) + 2,
                 complete.height());
}
