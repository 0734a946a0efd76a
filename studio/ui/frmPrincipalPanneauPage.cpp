#include "studio/ui/frmPrincipal.h"

// The page panel (Framepage): the properties of the current page.

void frmPrincipal::ChargerProprietesPage()
{
}
