#include "studio/preview/CadreApercu.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/CadreSite.h"
#include "studio/generation/ReglesFond.h"
#include "studio/generation/TexteHtml.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"

#include <QUrl>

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

// A menu column; it holds its side's marker again for the menu's content.
QString colonne(const QString& classe, const QString& cote, bool gauche, bool centre)
{
    return QStringLiteral("<td class=\"") + classe + QStringLiteral("\" valign=\"")
        + (centre ? QStringLiteral("center") : QStringLiteral("top")) + QStringLiteral("\" width=\"<TAILLEMENU") + cote
        + QStringLiteral(">\" bgcolor=\"<COULEURMENU") + cote + QStringLiteral(">\"")
        + (gauche ? QStringLiteral(" height=\"100%\" ") : QString()) + QStringLiteral("><MENU") + cote
        + QStringLiteral("></td>");
}

void placerColonne(QString& cadre, const QString& classe, int32_t position, bool centre, const QString& taille,
                   const QString& teinte, const QString& contenu)
{
    const bool gauche = position == 2;
    const QString cote = gauche ? QStringLiteral("GAUCHE") : QStringLiteral("DROIT");
    const QString marque = QStringLiteral("<MENU") + cote + QLatin1Char('>');
    cadre.replace(marque, colonne(classe, cote, gauche, centre));
    cadre.replace(QStringLiteral("<TAILLEMENU") + cote + QLatin1Char('>'), taille);
    cadre.replace(QStringLiteral("<COULEURMENU") + cote + QLatin1Char('>'), teinte);
    cadre.replace(marque, contenu);
}

QString attributLogo(const WebSite& site)
{
    if (site.LogoSite.isEmpty())
        return QString();
    return QStringLiteral("background=\"") + TexteHtml::Echapper(CadreApercu::AdresseDonnees(site.LogoSite))
        + QLatin1Char('"');
}

// The project keeps the category menu's picture as "categ_fond" with the chosen file's extension.
QString fondCategories(const WebSite& site)
{
    const int point = site.ImageFondCateg.lastIndexOf(QLatin1Char('.'));
    const QString extension = point < 0 ? site.ImageFondCateg : site.ImageFondCateg.mid(point);
    return CadreApercu::AdresseDonnees(QStringLiteral("categ_fond") + extension);
}

QString coin(const QString& hauteur, const QString& teinte, const QString& logo)
{
    return QStringLiteral("<td height=\"") + hauteur + QStringLiteral("\" bgcolor=\"") + teinte + QStringLiteral("\" ")
        + logo + QStringLiteral("> </td>");
}

QString rangee(int32_t positionAutre, const QString& menu, const QString& coinCellule)
{
    QString ligne = QStringLiteral("<tr>");
    if (positionAutre == 1)
        ligne += menu + coinCellule;
    else if (positionAutre == 2)
        ligne += coinCellule + menu;
    else
        ligne += menu;
    return ligne + QStringLiteral("</tr>");
}

void menuCategories(QString& cadre, const WebSite& site)
{
    const QString h = nombre(site.TailleMenuCategories);
    const QString c = couleur(site.CouleurMenuCategories);
    const int32_t position = site.PositionMenuCategories;
    if (position == 0) {
        QString menu;
        if (site.TypBouton.isEmpty() && !site.ImageFondCateg.isEmpty() && site.PositionMenuPages != 1)
            menu = QStringLiteral("<td background=\"<IMGFONDCATEG>\" valign=\"middle\" height=\"") + h
                + QStringLiteral("\"><MENUCATEGSITE></td>");
        else if (site.TypBouton.isEmpty() && !site.ImageFondCateg.isEmpty())
            menu = QStringLiteral("<td class=\"MENUCATEGVERT\" valign=\"middle\" height=\"") + h
                + QStringLiteral("\"><MENUCATEGSITE></td>");
        else
            menu = QStringLiteral("<td  valign=\"middle\" height=\"") + h + QStringLiteral("\" bgcolor=\"") + c
                + QStringLiteral("\" ><MENUCATEGSITE></td>");
        cadre.replace(QStringLiteral("<MENUHAUT>"), rangee(site.PositionMenuPages, menu, coin(h, c, attributLogo(site))));
    } else if (position == 1 || position == 2) {
        placerColonne(cadre, QStringLiteral("MENUCATEGVERT"), position, site.CenterMenuRubrique, h, c,
                      QStringLiteral("<MENUCATEGSITE>"));
    } else {
        return;
    }
    if (!site.ImageFondCateg.isEmpty())
        cadre.replace(QStringLiteral("<IMGFONDCATEG>"), TexteHtml::Echapper(fondCategories(site)));
}

void menuPages(QString& cadre, const WebSite& site)
{
    const QString h = nombre(site.TailleMenuPages);
    const int32_t position = site.PositionMenuPages;
    if (position == 0) {
        const QString logo = attributLogo(site);
        const QString menu = QStringLiteral("<td class=\"MENUHAUT\" align=\"center\" valign=\"middle\" height=\"") + h
            + QStringLiteral("\">") + Crlf + QStringLiteral("*DETAIL_LIGNE*") + Crlf + QStringLiteral("</td>");
        cadre.replace(QStringLiteral("<MENUHAUT>"),
                      rangee(site.PositionMenuCategories, menu,
                             coin(h, couleur(site.CouleurMenuCategories), logo.isEmpty() ? QString() : QLatin1Char(' ') + logo)));
    } else if (position == 1 || position == 2) {
        placerColonne(cadre, QStringLiteral("MENUPAGESVERT"), position, site.CenterMenuPage, h,
                      couleur(site.CouleurMenuPages), Crlf + QStringLiteral("*DETAIL_COLONNE*") + Crlf);
    }
}

} // namespace

QString CadreApercu::AdresseDonnees(const QString& nom)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return QString();
    return QUrl::fromLocalFile(Chemin::Resoudre(donnees, nom)).toString(QUrl::FullyEncoded);
}

QString CadreApercu::Metas(const WebSite& site, const InfoProjet& projet)
{
    if (site.header.isEmpty())
        return CadreSite::Metas(site, projet);
    return QStringLiteral("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO ") + TexteHtml::Echapper(projet.VersionBase)
        + QStringLiteral("\" />") + site.header;
}

QString CadreApercu::Generer(const WebSite& site, const InfoProjet& projet)
{
    const QString modele = ProgramFolder::Fichier(QStringLiteral("\\cfg\\main_haut_preview.sps"));
    if (!Chemin::FichierExiste(modele)) {
        MsgBox(QStringLiteral("Erreur de fichier"), vbCritical, QStringLiteral("Fichier Absent"));
        return QString();
    }
    QString cadre;
    if (!Essayer([&] { cadre = FichierTexte::Lignes(FichierTexte::Lire(modele)).join(Crlf); }))
        return QString();

    cadre.replace(QStringLiteral("<COULEURBODY>"), couleur(site.CouleurBody));
    cadre.replace(QStringLiteral("<PAGES>"), Crlf + QStringLiteral("*CORPS*") + Crlf);
    menuCategories(cadre, site);
    menuPages(cadre, site);
    for (const char* marque : {"<TAILLEMENUGAUCHE>", "<TAILLEMENUDROIT>", "<COULEURMENUDROIT>", "<COULEURMENUGAUCHE>",
                               "<MENUHAUT>", "<MENUGAUCHE>", "<MENUDROIT>", "<MENUBAS>"})
        cadre.replace(QLatin1String(marque), QString());

    cadre.replace(QStringLiteral("<TITRESITE>"), TexteHtml::Echapper(site.TitreSite));
    cadre.replace(QStringLiteral("<MOTSCLES>"), TexteHtml::Echapper(site.MotsCles));
    cadre.replace(QStringLiteral("<DESCRIPTION>"), TexteHtml::Echapper(site.Description));
    cadre.replace(QStringLiteral("<IMAGEFONDSITE>"),
                  ReglesFond::ImageDefinie(site.ImageExtFondSite)
                      ? ReglesFond::ChaineCss(AdresseDonnees(site.ImageExtFondSite))
                      : QString());
    cadre.replace(QStringLiteral("<TAILLESITE>"), site.TailleFixeSite ? nombre(site.TailleSite) : QStringLiteral("100%"));
    cadre.replace(QStringLiteral("<BORDURESITE>"), nombre(site.BordureSite));
    cadre.replace(QStringLiteral("<COULEURBORDURESITE>"), couleur(site.BordureCouleurSite));
    cadre.replace(QStringLiteral("<TAILLEMENUCATEG>"), nombre(site.TailleMenuCategories));
    cadre.replace(QStringLiteral("<COULEURMENUCATEG>"), couleur(site.CouleurMenuCategories));
    cadre.replace(QStringLiteral("<TAILLEMENUDETAIL>"), nombre(site.TailleMenuPages));
    cadre.replace(QStringLiteral("<COULEURMENUDETAIL>"), couleur(site.CouleurMenuPages));
    cadre.replace(QStringLiteral("<COULEURCASEMENUCATEG>"),
                  site.ImageFondCateg.isEmpty() ? couleur(site.CouleurCaseMenuCategories) : QString());
    cadre.replace(QStringLiteral("<COULEURCASEMENUDETAIL>"), couleur(site.CouleurCaseMenuPages));
    cadre.replace(QStringLiteral("<IMGFONDCATEG>"), QString());
    cadre.replace(QStringLiteral("<SOURCELOGO>"),
                  TexteHtml::Echapper(QUrl::fromLocalFile(ProgramFolder::Fichier(QStringLiteral("\\data\\logoOrvane.gif")))
                                          .toString(QUrl::FullyEncoded)));
    cadre.replace(QStringLiteral("<COULEURLIENCATEG>"), couleur(site.CouleurLienMenuCategories));
    cadre.replace(QStringLiteral("<COULEURLIENDETAIL>"), couleur(site.CouleurLienMenuPages));
    cadre.replace(QStringLiteral("<META_OV>"), Metas(site, projet));
    cadre.replace(QStringLiteral("<LINKSTYLE>"), TexteHtml::Echapper(site.genererFichierCss(true, QString())));
    return cadre;
}
