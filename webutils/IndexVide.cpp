/*
 * Holds a minimal page as constant bytes and writes them unchanged to index.html in the folder
 * given.
 */
#include "webutils/IndexVide.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

const char* const IndexVide::Octets = "<!DOCTYPE html><html><head><title></title></head><body></body></html>\r\n";

void IndexVide::Ecrire(const QString& dossier)
{
    FichierTexte::EcrireOctets(Chemin::Joindre(dossier, QStringLiteral("index.html")), Octets);
}
