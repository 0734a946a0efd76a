#pragma once

#include <QSpinBox>

// An up-down control: the two arrows of a spin box without its text, for a text box beside it
// that shows the value its own way ("*" for none).
class HautBas : public QSpinBox
{
    Q_OBJECT
public:
    HautBas(int minimum, int maximum, int pas, QWidget* parent);
};
