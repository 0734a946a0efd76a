#include "studio/ui/principal/HautBas.h"

#include <QLineEdit>

HautBas::HautBas(int minimum, int maximum, int pas, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSingleStep(pas);
    // The value is shown by the box beside: only the arrows stay.
    lineEdit()->hide();
    setFocusPolicy(Qt::NoFocus);
}
