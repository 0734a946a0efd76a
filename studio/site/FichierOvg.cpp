/*
 * Reads a graphic model's description file into text fields and gives its colours to a site.
 * Ouvrir fills the record without checking the colours, which are converted only in
 * AppliquerCouleurs. An empty record is not neutral, because its empty colours are applied too, so
 * the result of Ouvrir should be tested first.
 */
#include "studio/site/FichierOvg.h"

#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "studio/site/WebSite.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>
#include <QRegularExpression>

bool FichierOvg::Ouvrir(const QString& chemin)
{
    *this = FichierOvg();
    const QFileInfo info(chemin);
    if (!info.isFile())
        return false;
    QStringList lignes;
    try {
        lignes = FichierTexte::LireLignes(chemin);
    } catch (const Erreur&) {
        return false;
    }
    const QString dossier = info.absolutePath() + QLatin1Char('/');
    // Files made on Windows separate sub-folders with a backslash.
    const auto image = [&](const QString& valeur) {
        // A refused name gives an empty path. In folder "C:/m/", the value "img\a.jpg" becomes
        // "C:/m/img/a.jpg".
        return NomImageSur(valeur) ? dossier + QString(valeur).replace(QLatin1Char('\\'), QLatin1Char('/')) : QString();
    };
    for (const QString& ligne : lignes) {
        const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'));
        if (deuxPoints < 0)
            continue;
        // Keys are compared with their case and spaces, so "name:x" and "NAME :x" are both
        // ignored.
        const QString cle = ligne.left(deuxPoints);
        const QString valeur = ligne.mid(deuxPoints + 1);
        if (cle == QLatin1String("NAME"))
            ovg = valeur;
        else if (cle == QLatin1String("MODELENAME"))
            modelename = image(valeur);
        else if (cle == QLatin1String("MODELEMINNAME"))
            modeleminname = image(valeur);
        else if (cle == QLatin1String("bgcolorHOR"))
            bgcolorhor = valeur;
        else if (cle == QLatin1String("bgcolorVERT"))
            bgcolorvert = valeur;
        else if (cle == QLatin1String("bgcolorSITE"))
            bgcolorsite = valeur;
    }
    return true;
}

void FichierOvg::AppliquerCouleurs(WebSite& site) const
{
    const WebUtils utils;
    const auto appliquer = [&](int32_t& couleur, const QString& texte) {
        // The assignment happens only once the conversion has succeeded, so a failing text leaves
        // that colour as it was and the others are still applied.
        try {
            couleur = utils.HexaToLong(texte);
        } catch (const Erreur&) {
        }
    };
    const auto menu = [&](int32_t position, int32_t& couleur) {
        if (position == 0)
            appliquer(couleur, bgcolorhor);
        else if (position == 1 || position == 2)
            appliquer(couleur, bgcolorvert);
    };
    menu(site.PositionMenuCategories, site.CouleurMenuCategories);
    menu(site.PositionMenuPages, site.CouleurMenuPages);
    appliquer(site.CouleurBody, bgcolorsite);
}

bool FichierOvg::NomImageSur(const QString& valeur)
{
    // Refusing any colon also excludes drive letters, as in "C:a.jpg".
    if (valeur.isEmpty() || valeur.startsWith(QLatin1Char('/')) || valeur.startsWith(QLatin1Char('\\'))
        || valeur.contains(QLatin1Char(':')))
        return false;
    // Whole path parts are compared, so "a..b.jpg" passes while "img/../a.jpg" is refused.
    const QStringList parties = valeur.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parties.contains(QStringLiteral(".."));
}

bool FichierOvg::EstModele(const QString& chemin)
{
    const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
    return point >= 0 && chemin.mid(point + 1).toLower() == QLatin1String("ovg");
}
