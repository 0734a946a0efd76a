#include "studio/generation/GardeMembres.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QFile>

QString GardeMembres::Code(int32_t numCategorie, int profondeur)
{
    return QStringLiteral("<?php require_once __DIR__ . '/") + QStringLiteral("../").repeated(profondeur)
        + QStringLiteral("include/class_db.php'; ovx_garde(") + QString::number(numCategorie) + QStringLiteral("); ?>");
}

QString GardeMembres::NomLigne(int32_t numligne, bool membres)
{
    return QString::number(numligne) + (membres ? QStringLiteral(".php") : QStringLiteral(".html"));
}

void GardeMembres::EcrireLigne(const QString& dossierLignes, int32_t numligne, int32_t categorieMembres,
                               const QString& html)
{
    const bool membres = categorieMembres != -1;
    FichierTexte::Ecrire(Chemin::Joindre(dossierLignes, NomLigne(numligne, membres)),
                         membres ? Code(categorieMembres, 2) + html : html);
    QFile::remove(Chemin::Joindre(dossierLignes, NomLigne(numligne, !membres)));
}
