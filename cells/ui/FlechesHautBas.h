#pragma once

#include <QSpinBox>

class QHBoxLayout;

// An up-down control: the two arrows of a spin box and no box of its own. Its value, range and
// step are a spin box's, and setting the value from code raises valueChanged at once; the
// window shows the value in a box beside it, kept in step by its handlers (a value typed there
// goes through PrendreValeurTapee).
class FlechesHautBas : public QSpinBox
{
public:
    FlechesHautBas(int minimum, int maximum, int pas, int valeur, QWidget* parent = nullptr);

    // The box the arrows change and the arrows against it, nothing between them, as one item of
    // a layout; room beyond theirs goes after them (spread between them, it would leave the
    // arrows apart).
    QHBoxLayout* Accoler(QWidget* boite);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
