/*
 * Fills a frame template by replacing its text markers in place, in the caller's string. Each
 * replacement is literal and covers all occurrences, including those in text inserted earlier, so
 * a colour marker carried by a menu's content is filled if DimensionsEtCouleurs runs after that
 * content is placed. ViderMarquesMenus has to come after the menus, because it erases the markers
 * that PlacerColonne looks for.
 */
#include "studio/generation/RemplissageCadre.h"

#include "platform/files/FichierTexte.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"

namespace {

// A menu column; it holds its side's marker again for the menu's content.
QString colonne(const QString& classe, const QString& cote, bool gauche, bool centre)
{
    // The cell carries new size and colour markers of its side, which PlacerColonne fills next.
    // Only the left column gets the full height.
    return QStringLiteral("<td class=\"") + classe + QStringLiteral("\" valign=\"")
        + (centre ? QStringLiteral("center") : QStringLiteral("top")) + QStringLiteral("\" width=\"<TAILLEMENU") + cote
        + QStringLiteral(">\" bgcolor=\"<COULEURMENU") + cote + QStringLiteral(">\"")
        + (gauche ? QStringLiteral(" height=\"100%\" ") : QString()) + QStringLiteral("><MENU") + cote
        + QStringLiteral("></td>");
}

} // namespace

QString RemplissageCadre::LireModele(const QString& fichier)
{
    return FichierTexte::Lignes(FichierTexte::Lire(fichier)).join(Crlf);
}

void RemplissageCadre::PlacerColonne(QString& cadre, const QString& classe, int32_t position, bool centre,
                                     const QString& taille, const QString& teinte, const QString& contenu)
{
    // Any position other than 2 is treated as the right side, so the caller must have ruled out a
    // menu at the top.
    const bool gauche = position == 2;
    const QString cote = gauche ? QStringLiteral("GAUCHE") : QStringLiteral("DROIT");
    const QString marque = QStringLiteral("<MENU") + cote + QLatin1Char('>');
    cadre.replace(marque, colonne(classe, cote, gauche, centre));
    cadre.replace(QStringLiteral("<TAILLEMENU") + cote + QLatin1Char('>'), taille);
    cadre.replace(QStringLiteral("<COULEURMENU") + cote + QLatin1Char('>'), teinte);
    // The same marker is replaced a second time: the first pass turned it into a cell that holds
    // it again. The content goes in last, so the size and colour replacements above do not touch
    // it.
    cadre.replace(marque, contenu);
}

QString RemplissageCadre::Rangee(int32_t positionAutre, const QString& menu, const QString& coin)
{
    // The corner cell is dropped when the other menu is not a column, as there is then no column
    // for it to stand over.
    QString ligne = QStringLiteral("<tr>");
    if (positionAutre == 1)
        ligne += menu + coin;
    else if (positionAutre == 2)
        ligne += coin + menu;
    else
        ligne += menu;
    return ligne + QStringLiteral("</tr>");
}

void RemplissageCadre::DimensionsEtCouleurs(QString& cadre, const WebSite& site, const QString& couleurCaseCategories)
{
    const auto couleur = [](int32_t valeur) { return WebStyle::ColorToHexa(valeur); };
    // A fixed width is written as a bare number, such as 800; otherwise the site takes "100%".
    cadre.replace(QStringLiteral("<TAILLESITE>"),
                  site.TailleFixeSite ? QString::number(site.TailleSite) : QStringLiteral("100%"));
    cadre.replace(QStringLiteral("<BORDURESITE>"), QString::number(site.BordureSite));
    cadre.replace(QStringLiteral("<COULEURBORDURESITE>"), couleur(site.BordureCouleurSite));
    cadre.replace(QStringLiteral("<TAILLEMENUCATEG>"), QString::number(site.TailleMenuCategories));
    cadre.replace(QStringLiteral("<COULEURMENUCATEG>"), couleur(site.CouleurMenuCategories));
    cadre.replace(QStringLiteral("<TAILLEMENUDETAIL>"), QString::number(site.TailleMenuPages));
    cadre.replace(QStringLiteral("<COULEURMENUDETAIL>"), couleur(site.CouleurMenuPages));
    cadre.replace(QStringLiteral("<COULEURCASEMENUCATEG>"), couleurCaseCategories);
    cadre.replace(QStringLiteral("<COULEURCASEMENUDETAIL>"), couleur(site.CouleurCaseMenuPages));
}

void RemplissageCadre::ViderMarquesMenus(QString& cadre)
{
    for (const char* marque : {"<TAILLEMENUGAUCHE>", "<TAILLEMENUDROIT>", "<COULEURMENUDROIT>", "<COULEURMENUGAUCHE>",
                               "<MENUHAUT>", "<MENUGAUCHE>", "<MENUDROIT>", "<MENUBAS>"})
        cadre.replace(QLatin1String(marque), QString());
}

void RemplissageCadre::ImageFondSite(QString& cadre, const QString& chaineCss)
{
    // The declaration must go before the marker is replaced, or it would no longer match. The
    // match is exact, with its leading space and single quotes. A given string lands between those
    // quotes, so it must already be escaped for CSS.
    if (chaineCss.isEmpty())
        cadre.remove(QStringLiteral(" background-image: url('<IMAGEFONDSITE>');"));
    cadre.replace(QStringLiteral("<IMAGEFONDSITE>"), chaineCss);
}
