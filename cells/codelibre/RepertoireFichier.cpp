#include "cells/codelibre/RepertoireFichier.h"

#include "platform/files/Chemin.h"

bool RepertoireFichier::NomUtilisable(const QString& nom)
{
    if (nom.isEmpty() || Chemin::ContientSeparateur(nom))
        return false;
    // "." and ".." (and any run of dots) would climb out of the object's folder.
    for (const QChar c : nom)
        if (c != QLatin1Char('.'))
            return true;
    return false;
}

int32_t RepertoireFichier::Suffixe(const QString& numrep)
{
    const qsizetype souligne = numrep.indexOf(QLatin1Char('_'));
    const QString suffixe = souligne < 0 ? numrep : numrep.mid(souligne + 1);
    bool ok = false;
    const int32_t k = suffixe.toInt(&ok);
    return ok ? k : -1;
}
