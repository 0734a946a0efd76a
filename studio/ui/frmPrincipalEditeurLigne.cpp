#include "studio/ui/frmPrincipal.h"

// The line editor (Frame2): the canvas of the current line and the preview of its page.

void frmPrincipal::OuvrirLigne(WebLigne&, bool, int32_t)
{
}

void frmPrincipal::RafraichirApercu(bool)
{
}
