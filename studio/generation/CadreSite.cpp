#include "studio/generation/CadreSite.h"

#include "platform/base/Essayer.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/generation/ExportImagesSite.h"
#include "studio/generation/ReglesFond.h"
#include "studio/generation/TexteHtml.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

QString couleur(int32_t valeur)
{
    return WebStyle::ColorToHexa(valeur);
}

QString nombre(int32_t valeur)
{
    return QString::number(valeur);
}

QString colonne(const QString& classe, const QString& cote, bool gauche)
{
    return QStringLiteral("<td class=\"") + classe + QStringLiteral("\" valign=\"top\" width=\"<TAILLEMENU") + cote
        + QStringLiteral(">\" bgcolor=\"<COULEURMENU") + cote + QStringLiteral(">\"")
        + (gauche ? QStringLiteral(" height=\"100%\" ") : QString()) + QStringLiteral("><MENU") + cote
        + QStringLiteral("></td>");
}

// The background attribute of the logo cell, nothing without a logo.
QString attributLogo(const WebSite& site)
{
    if (!ReglesFond::ImageDefinie(site.LogoSite))
        return QString();
    return QStringLiteral("background=\"../img/") + TexteHtml::Echapper(ReglesFond::NomImg(site.LogoSite))
        + QLatin1Char('"');
}

// A menu in a column: its cell in place of the side's marker, then its own content.
void placerColonne(QString& cadre, const QString& classe, int32_t position, const QString& taille,
                   const QString& teinte, const QString& contenu)
{
    const bool gauche = position == 2;
    const QString cote = gauche ? QStringLiteral("GAUCHE") : QStringLiteral("DROIT");
    const QString marque = QStringLiteral("<MENU") + cote + QLatin1Char('>');
    cadre.replace(marque, colonne(classe, cote, gauche));
    cadre.replace(QStringLiteral("<TAILLEMENU") + cote + QLatin1Char('>'), taille);
    cadre.replace(QStringLiteral("<COULEURMENU") + cote + QLatin1Char('>'), teinte);
    cadre.replace(marque, contenu);
}

void menuCategories(QString& cadre, const WebSite& site)
{
    const QString tmc = nombre(site.TailleMenuCategories);
    const QString cmc = couleur(site.CouleurMenuCategories);
    const int32_t position = site.PositionMenuCategories;
    if (position == 1 || position == 2) {
        placerColonne(cadre, QStringLiteral("MENUCATEGVERT"), position, tmc, cmc, QStringLiteral("<MENUCATEGSITE>"));
    } else if (position == 0) {
        const bool sansCouleur = site.TypBouton.isEmpty() && ReglesFond::ImageDefinie(site.ImageFondCateg);
        const QString cellule = sansCouleur
            ? QStringLiteral("<td valign=\"middle\" height=\"") + tmc + QStringLiteral("\"><MENUCATEGSITE></td>")
            : QStringLiteral("<td valign=\"middle\" height=\"") + tmc + QStringLiteral("\" bgcolor=\"") + cmc
                + QStringLiteral("\" ><MENUCATEGSITE></td>");
        const QString logo = QStringLiteral("<td height=\"") + tmc + QStringLiteral("\" bgcolor=\"") + cmc
            + QStringLiteral("\" ") + attributLogo(site) + QStringLiteral("> </td>");
        QString ligne = QStringLiteral("<tr>");
        if (site.PositionMenuPages == 1)
            ligne += cellule + logo;
        else if (site.PositionMenuPages == 2)
            ligne += logo + cellule;
        else
            ligne += cellule;
        cadre.replace(QStringLiteral("<MENUHAUT>"), ligne + QStringLiteral("</tr>"));
    } else {
        return;
    }
    if (position == 2)
        cadre.replace(QStringLiteral("<LOGO>"), QString());
    if (ReglesFond::ImageDefinie(site.ImageFondCateg))
        cadre.replace(QStringLiteral("<IMGFONDCATEG>"), QStringLiteral("../img/") + ReglesFond::NomImgFondCateg(site));
}

void menuPages(QString& cadre, const WebSite& site)
{
    const QString tmp = nombre(site.TailleMenuPages);
    const int32_t position = site.PositionMenuPages;
    if (position == 1 || position == 2) {
        placerColonne(cadre, QStringLiteral("MENUPAGESVERT"), position, tmp, couleur(site.CouleurMenuPages),
                      Crlf + QStringLiteral("MENUDETAILVERT") + Crlf);
    } else if (position == 0) {
        const QString logoAttr = attributLogo(site);
        const QString cellule = QStringLiteral("<td align=\"center\" valign=\"middle\" height=\"") + tmp
            + QStringLiteral("\">") + Crlf + QStringLiteral("MENUDETAILHOR") + Crlf + QStringLiteral("</td>");
        const QString logo = QStringLiteral("<td height=\"") + tmp + QStringLiteral("\" bgcolor=\"")
            + couleur(site.CouleurMenuCategories) + QStringLiteral("\" ")
            + (logoAttr.isEmpty() ? QString() : QLatin1Char(' ') + logoAttr) + QLatin1Char('>') + Crlf
            + QStringLiteral("</td>");
        QString ligne = QStringLiteral("<tr>");
        if (site.PositionMenuCategories == 1)
            ligne += cellule + logo;
        else if (site.PositionMenuCategories == 2)
            ligne += logo + cellule;
        else
            ligne += cellule;
        cadre.replace(QStringLiteral("<MENUHAUT>"), ligne + QStringLiteral("</tr>"));
    }
}

} // namespace

QString CadreSite::SourceLogo()
{
    return QStringLiteral("../img/") + ReglesFond::NomImg(ExportImagesSite::LogoOrvane);
}

QString CadreSite::Metas(const WebSite& site, const InfoProjet& projet)
{
    if (!site.header.isEmpty())
        return QStringLiteral("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO\" />") + Crlf + site.header;
    const auto meta = [](const char* nom, const QString& valeur) {
        return QStringLiteral("<meta name=\"") + QLatin1String(nom) + QStringLiteral("\" content=\"")
            + TexteHtml::Echapper(valeur) + QStringLiteral("\" />") + Crlf;
    };
    return meta("GENERATOR", QStringLiteral("ORVANE STUDIO V3.5"))
        + QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />") + Crlf
        + meta("KEYWORDS", site.MotsCles) + meta("DESCRIPTION", site.Description) + meta("PUBLISHER", QString())
        + meta("REPLY-TO", projet.EmailReponse) + meta("CATEGORY", QStringLiteral("FAMILY, INTERNET"))
        + meta("ROBOTS", QStringLiteral("INDEX, FOLLOW")) + meta("DISTRIBUTION", QStringLiteral("GLOBAL"))
        + meta("REVISIT-AFTER", QStringLiteral("15 DAY")) + meta("COPYRIGHT", projet.Copyright)
        + meta("IDENTIFIER-URL", projet.AdresseSite);
}

QString CadreSite::Exporter(const WebSite& site, const InfoProjet& projet)
{
    QString cadre;
    Essayer([&] {
        cadre = FichierTexte::Lignes(FichierTexte::Lire(ProgramFolder::Fichier(QStringLiteral("\\cfg\\main_haut.sps"))))
                    .join(Crlf);
    });

    ExportImagesSite images(site);
    images.CopierBoutons();
    images.CopierFonds();
    images.CopierLogo();
    images.CopierLogoOrvane();

    menuCategories(cadre, site);
    menuPages(cadre, site);

    const QString regles = ReglesFond::Generer(site, ReglesFond::Variante::Generation);
    images.CopierImagesSite();
    cadre.replace(QStringLiteral("<IMAGEFONDSITE>"),
                  ReglesFond::ImageDefinie(site.ImageExtFondSite)
                      ? ReglesFond::ChaineCss(QStringLiteral("../img/") + ReglesFond::NomImg(site.ImageExtFondSite))
                      : QString());
    images.CopierImagesMenu();

    cadre.replace(QStringLiteral("<SEPARATEUR>"), site.Separateur);
    for (const char* marque : {"<TAILLEMENUGAUCHE>", "<TAILLEMENUDROIT>", "<COULEURMENUDROIT>", "<COULEURMENUGAUCHE>",
                               "<MENUHAUT>", "<MENUGAUCHE>", "<MENUDROIT>", "<MENUBAS>"})
        cadre.replace(QLatin1String(marque), QString());

    cadre.replace(QStringLiteral("<SOURCELOGO>"), SourceLogo());
    cadre.replace(QStringLiteral("<TITRESITE>"), TexteHtml::Echapper(site.TitreSite));
    cadre.replace(QStringLiteral("<COULEURFONDSITE>"), couleur(site.CouleurFondSite));
    cadre.replace(QStringLiteral("<COULEURBODY>"), couleur(site.CouleurBody));
    cadre.replace(QStringLiteral("<META_OV>"), Metas(site, projet));

    cadre.replace(QStringLiteral("<TAILLESITE>"), site.TailleFixeSite ? nombre(site.TailleSite) : QStringLiteral("100%"));
    cadre.replace(QStringLiteral("<BORDURESITE>"), nombre(site.BordureSite));
    cadre.replace(QStringLiteral("<COULEURBORDURESITE>"), couleur(site.BordureCouleurSite));
    cadre.replace(QStringLiteral("<TAILLEMENUCATEG>"), nombre(site.TailleMenuCategories));
    cadre.replace(QStringLiteral("<COULEURMENUCATEG>"), couleur(site.CouleurMenuCategories));
    cadre.replace(QStringLiteral("<TAILLEMENUDETAIL>"), nombre(site.TailleMenuPages));
    cadre.replace(QStringLiteral("<COULEURMENUDETAIL>"), couleur(site.CouleurMenuPages));
    cadre.replace(QStringLiteral("<COULEURCASEMENUCATEG>"),
                  ReglesFond::ImageDefinie(site.ImageFondCateg) ? QString() : couleur(site.CouleurCaseMenuCategories));
    cadre.replace(QStringLiteral("<COULEURCASEMENUDETAIL>"), couleur(site.CouleurCaseMenuPages));

    cadre.replace(QStringLiteral("<LINKSTYLE>"), site.genererFichierCss(false, regles));
    cadre.replace(QStringLiteral("<COULEURLIENCATEG>"), couleur(site.CouleurLienMenuCategories));
    cadre.replace(QStringLiteral("<COULEURLIENDETAIL>"), couleur(site.CouleurLienMenuPages));
    return cadre;
}
