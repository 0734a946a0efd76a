/*
 * Sets up the shared percentage dialog for a coefficient, then loosens its layout's size
 * constraint.
 */
#include "paint/ui/frmAntiYeuxRouges.h"

#include <QLayout>

frmAntiYeuxRouges::frmAntiYeuxRouges(QWidget* parent)
    : DialoguePourcentage(QStringLiteral("Filtre anti yeux rouges"), QStringLiteral("Coefficient"), -1, parent)
{
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
}
