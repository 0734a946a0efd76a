#include "cells/donnees/webConfigObjet.h"

QString webConfigObjet::GenereFormulaireChamps(bool PourExport)
{
    (void)PourExport;
    return QString();
}
