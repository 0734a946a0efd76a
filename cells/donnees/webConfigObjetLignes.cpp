#include "cells/donnees/webConfigObjet.h"

QString webConfigObjet::GenereLignesCatalogue(int32_t numtable, const QString& tri, bool PourExport)
{
    (void)numtable;
    (void)tri;
    (void)PourExport;
    return QString();
}

QString webConfigObjet::GenereLignesResultat()
{
    return QString();
}
