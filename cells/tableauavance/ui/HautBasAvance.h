#pragma once

#include <QSpinBox>

// An up-down control of the advanced-table dialogs: a spin box's two arrows without its own box;
// the count shows in the text box beside it, which the dialog keeps in step.
class HautBasAvance : public QSpinBox
{
public:
    HautBasAvance(int minimum, int maximum, int valeur, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
