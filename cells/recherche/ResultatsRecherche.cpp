/*
 * Builds the results page of a search box as text and returns it without writing a file. Script
 * creates the box through the registry, loads it and takes its script, then reads the link style
 * from the row itself, as the generic object does not expose it. Completer then puts the page's
 * own names into that text.
 */
#include "cells/recherche/ResultatsRecherche.h"

#include "cells/ObjetPage.h"
#include "cells/RegistreObjets.h"
#include "platform/db/Recordset.h"

QString ResultatsRecherche::NomPage(int32_t numpage)
{
    return QStringLiteral("rech") + QString::number(numpage) + QStringLiteral(".php");
}

// For page 12 and style 3 the link has class "Rech3" and leads to 12.php, while the results page
// is rech12.php.
QString ResultatsRecherche::LienRetour(int32_t numpage, int32_t styleLien)
{
    return QStringLiteral("<tr><td align=center colspan=3><a class=\"Rech") + QString::number(styleLien)
        + QStringLiteral("\" href=\"") + QString::number(numpage)
        + QStringLiteral(".php\">Nouvelle recherche</a></td></tr>");
}

QString ResultatsRecherche::Completer(const QString& script, int32_t numpage, int32_t styleLien)
{
    QString texte = script;
    texte.replace(QStringLiteral("rech.asp"), NomPage(numpage));
    texte.replace(QStringLiteral("<LIENRETOUR>"), LienRetour(numpage, styleLien));
    return texte;
}

std::optional<QString> ResultatsRecherche::Script(int32_t numero, Connexion* con, const ParametresExport& parametres)
{
    std::unique_ptr<ObjetPage> recherche = RegistreObjets::Creer(QStringLiteral("Recherche"));
    if (!recherche)
        return std::nullopt;
    recherche->Ouvrir(numero, con);
    const QString script = recherche->ExporterASP(parametres);
    // A box without a row or without a style links its rows with the class of style 0.
    Recordset style;
    style.Open(QStringLiteral("Select StyleLien from recherche where Numrecherche = ?"), con, Recordset::LectureSeule,
               {numero});
    const int32_t styleLien = style.Eof() ? 0 : style.Entier("StyleLien", 0);
    return Completer(script, parametres.numpage, styleLien);
}
