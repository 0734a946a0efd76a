#include "studio/generation/GardeMembres.h"

#include "platform/db/Recordset.h"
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

void GardeMembres::EcrirePagesMembres(Connexion& con, const QString& dossierSite)
{
    // The pages written behind the access page: those of a members-only category marked for it.
    Recordset pages;
    pages.Open(QStringLiteral("Select Page.NumPage, Categorie.NumCategorie from Page, Categorie where "
                              "Page.TypePage = Categorie.Libellecategorie and Categorie.ControleAccesCategorie = True "
                              "and Page.AccesPage = 1 order by Page.NumPage"),
               &con);
    QString liste;
    for (; !pages.Eof(); pages.MoveNext())
        liste += QString::number(pages.Entier("NumPage", 0)) + QStringLiteral(" => ")
            + QString::number(pages.Entier("NumCategorie", 0)) + QStringLiteral(", ");
    liste.chop(2);
    FichierTexte::Ecrire(Chemin::Joindre(dossierSite, QStringLiteral("include/pages_membres.php")),
                         QStringLiteral("<?php\r\n// Members-only pages: the category whose right opens each.\r\nreturn [")
                             + liste + QStringLiteral("];\r\n"));
}
