/*
 * Builds the relative addresses that link generated pages, and finds which Produits record a link
 * concerns. The mode sets the extension, and Construire then joins page, sub-page, extension,
 * suffix and anchor. A line of -1 means the link targets the page itself, which skips the database
 * lookups.
 */
#include "cells/AdressePage.h"

#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "webutils/WebUtils.h"

AdressePage::Mode AdressePage::ModeGeneration(bool statique)
{
    if (!statique)
        return Dynamique;
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    return option == QLatin1String("Statique_ssl") ? StatiqueSsi : Statique;
}

QString AdressePage::Extension(Mode mode)
{
    switch (mode) {
    case StatiqueSsi:
        return QStringLiteral(".shtml");
    case Dynamique:
        return QStringLiteral(".php");
    case Statique:
        break;
    }
    return QStringLiteral(".html");
}

QString AdressePage::Construire(Mode mode, bool accueil, int32_t page, int32_t sousPage, int32_t ligne,
                                const QString& suffixe)
{
    QString adresse;
    if (accueil)
        adresse = QStringLiteral("../index");
    else {
        adresse = QString::number(page);
        // The home page never gets a sub-page number, and neither does a link without a line.
        if (ligne != -1 && sousPage > 0)
            adresse += QLatin1Char('_') + QString::number(sousPage);
    }
    adresse += Extension(mode);
    // The suffix goes before the anchor, since a browser reads everything after # as the fragment:
    // 12_2.php, ?a=1, then #340.
    if (mode == Dynamique)
        adresse += suffixe;
    if (ligne != -1)
        adresse += QLatin1Char('#') + QString::number(ligne);
    return adresse;
}

int32_t AdressePage::SousPage(int32_t page, int32_t ligne, Connexion& con)
{
    return ligne == -1 ? 0 : WebUtils().IndiceLienPage(page, ligne, con);
}

AdressePage::EnregistrementLie AdressePage::Enregistrement(int32_t page, int32_t numligne, Connexion& con)
{
    if (numligne == -1)
        return {};
    Recordset rs;
    // Scalar subqueries bring both answers back in one row, even when no record matches.
    rs.Open(QStringLiteral("select (select count(*) from Produits where NumPage = ? and NumTable = -1) as ParAdresse, "
                           "(select NumTable from Produits where NumLigne = ? and NumTable <> -1) as Propre"),
            &con, Recordset::LectureSeule, {page, numligne});
    if (rs.Eof() || rs.Entier("ParAdresse", 0) == 0)
        return {};
    const int32_t propre = rs.Entier("Propre", -1);
    // The query excludes -1 from Propre, so here it can only mean the line has no record of its
    // own.
    if (propre != -1)
        return {EnregistrementLie::Propre, propre};
    return {EnregistrementLie::Courant, -1};
}

QString AdressePage::EnregistrementCourantPhp()
{
    // $NumEnreg wins over the URL parameter; a non-numeric value prints nothing, and the cast
    // keeps only an integer.
    return QStringLiteral("<?php $ovx_courant = isset($NumEnreg) ? $NumEnreg : ($_GET['NumProdCourant'] ?? null); "
                          "if (is_numeric($ovx_courant)) echo (int)$ovx_courant; ?>");
}
