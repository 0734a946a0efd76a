/*
 * The minimum is passed twice, the second as the starting value.
 */
#include "studio/ui/principal/HautBas.h"

HautBas::HautBas(int minimum, int maximum, int pas, QWidget* parent)
    : FlechesHautBas(minimum, maximum, pas, minimum, parent)
{
}
