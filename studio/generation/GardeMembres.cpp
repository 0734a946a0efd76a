/*
 * Builds the PHP access check for members-only content, puts it in front of generated line files,
 * and writes the table of restricted pages. The check is plain text prepended to a line's HTML, so
 * PHP runs it before any of that line is output. The page table comes straight from the database
 * and shares no state with the line files.
 */
#include "studio/generation/GardeMembres.h"

#include "cells/GardePiece.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QFile>

QString GardeMembres::Code(int32_t numCategorie, int profondeur)
{
    // Category 12 at depth 2 gives require_once __DIR__ . '/../../include/class_db.php' followed
    // by ovx_garde(12).
    return QStringLiteral("<?php require_once __DIR__ . '/") + QStringLiteral("../").repeated(profondeur)
        + QStringLiteral("include/class_db.php'; ovx_garde(") + QString::number(numCategorie) + QStringLiteral("); ?>");
}

void GardeMembres::EcrireLigne(const QString& dossierLignes, int32_t numligne, bool dynamique,
                               int32_t categorieMembres, const QString& html)
{
    // A category of -1 means no members' check, leaving only the GardePiece one.
    const QString garde = !dynamique ? QString()
        : GardePiece::Code() + (categorieMembres == -1 ? QString() : Code(categorieMembres, 2));
    FichierTexte::Ecrire(Chemin::Joindre(dossierLignes, GardePiece::NomLigne(numligne, dynamique)), garde + html);
    QFile::remove(Chemin::Joindre(dossierLignes, GardePiece::NomLigne(numligne, !dynamique)));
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
    // Drops the last separator: "3 => 7, 5 => 7, " becomes "3 => 7, 5 => 7". With no rows the list
    // stays empty and the file returns [].
    liste.chop(2);
    FichierTexte::Ecrire(Chemin::Joindre(dossierSite, QStringLiteral("include/pages_membres.php")),
                         QStringLiteral("<?php\r\n// Members-only pages: the category whose right opens each.\r\nreturn [")
                             + liste + QStringLiteral("];\r\n"));
}
