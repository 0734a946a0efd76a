#include "studio/generation/CorpsPage.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/ParametresExport.h"
#include "cells/WebLigne.h"
#include "studio/pages/LignesDePage.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/generation/GardeMembres.h"
#include "studio/generation/ReglesFond.h"
#include "studio/pages/webpage.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QDir>

#include <memory>
#include <vector>

namespace {

// The class of a style, or `defaut` when there is no such style.
QString classeStyle(int32_t num, Connexion* con, const QString& defaut)
{
    if (num == -1 || num == 0)
        return defaut;
    WebStyle style;
    style.Ouvrir(num, con);
    return style.numstyle == -1 ? defaut : style.StyleName;
}

// The folders the export writes into; empty when a setting names none.
struct Dossiers
{
    QString donnees;
    QString img;
    QString lignes;

    Dossiers()
        : donnees(FichiersTemporairesObjet::DossierDonnees())
    {
        const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
        if (stockage.isEmpty() || !QFileInfo(Chemin::Normaliser(stockage)).isDir())
            return;
        img = Chemin::Resoudre(stockage, QStringLiteral("img"));
        lignes = Chemin::Resoudre(Chemin::Resoudre(stockage, QStringLiteral("pages")), QStringLiteral("lignes"));
        QDir().mkpath(img);
    }

    bool existe(const QString& nom) const
    {
        return !donnees.isEmpty() && !nom.isEmpty() && !Chemin::ContientSeparateur(nom)
            && Chemin::FichierExiste(Chemin::Resoudre(donnees, nom));
    }

    // A page picture into img under its lower-cased name, when it exists.
    void copier(const QString& nom) const
    {
        if (img.isEmpty() || !existe(nom))
            return;
        FichierTexte::Remplacer(Chemin::Joindre(img, ReglesFond::NomImg(nom)),
                                FichierTexte::LireOctets(Chemin::Resoudre(donnees, nom)));
    }
};

QString etiquette(const Dossiers& dossiers, const QString& image, const QString& texte)
{
    if (!dossiers.existe(image))
        return texte;
    return QStringLiteral("<img border=\"0\" src=\"../img/")
        + TexteHtml::Echapper(ReglesFond::NomImg(image), TexteHtml::PageGeneree)
        + QStringLiteral("\"/>");
}

QString sansEspaces(const QString& texte)
{
    return QString(texte).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

} // namespace

QString CorpsPage::NomSousPage(int32_t numpage, int32_t k, const QString& extension)
{
    return QString::number(numpage) + (k == 0 ? QString() : QLatin1Char('_') + QString::number(k)) + extension;
}

bool CorpsPage::SousPageExiste(const webpage& page, int32_t spage)
{
    const QList<int32_t>& debuts = page.DebutsSousPages;
    if (debuts.isEmpty())
        return true;
    // As Exporter decides: the list ends with the line count plus one.
    const int32_t n = debuts.last() - 1;
    const int32_t debut = spage == 0 ? 0 : debuts.value(spage - 1);
    return spage >= 0 && spage < debuts.size() && debut <= n - 1;
}

QString CorpsPage::Exporter(webpage& page, int32_t spage, bool statique, const InfoProjet& projet)
{
    const Dossiers dossiers;
    const QString classeTitre = classeStyle(page.StyleTitrePage, page.ConnexionPage, QString());
    // Links without a style of their own take the plain default style.
    const QString classeLien = QLatin1Char('"') + classeStyle(page.StyleLien, page.ConnexionPage, QStringLiteral("normal"))
        + QLatin1Char('"');
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    const bool ssi = option == QLatin1String("Statique_ssl");
    const QString extension = ssi ? QStringLiteral(".shtml") : QStringLiteral(".html");
    const bool inclusions = !statique || ssi;

    page.ChargerLignes();
    const int32_t n = page.NbLignes;
    const auto debut = [&page](int32_t j) { return page.DebutsSousPages.value(j - 1); };

    QString texte;
    int32_t s = 0;
    if (spage == 0) {
        if (!page.TitrePage.isEmpty()) {
            texte = QStringLiteral("<tr><td align=\"")
                + TexteHtml::Echapper(page.AlignTitre, TexteHtml::PageGeneree) + QLatin1Char('"')
                + (page.CouleurTitreUse
                       ? QStringLiteral(" bgcolor=\"") + WebStyle::ColorToHexa(page.CouleurFondTitrePage) + QLatin1Char('"')
                       : QString())
                + QStringLiteral("><font class=\"") + TexteHtml::Echapper(classeTitre, TexteHtml::PageGeneree)
                + QStringLiteral("\">")
                + sansEspaces(TexteHtml::Echapper(page.TitrePage, TexteHtml::PageGeneree))
                + QStringLiteral("</font></td></tr>");
        }
    } else {
        s = debut(spage);
    }
    if (spage < 0 || spage >= page.DebutsSousPages.size() || s > n - 1) {
        page.TabLignes.clear();
        page.NbLignes = 0;
        return QString();
    }

    if (inclusions) {
        if (dossiers.lignes.isEmpty())
            throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("lignes"));
        QDir().mkpath(dossiers.lignes);
    }

    ParametresExport parametres;
    parametres.mysql_serveur = projet.MysqlServeur;
    parametres.mysql_base = projet.MysqlBase;
    parametres.mysql_login = projet.MysqlLogin;
    parametres.Statique = statique;
    parametres.numpage = page.numpage;

    // The page's lines, read once.
    LignesDePage lignes(page);

    int32_t pourcentage = 0;
    // The load scripts of this sub-page's lines only: a script of a line shown on another
    // sub-page would call a function this one does not define and stop the others.
    QString chargement;
    const int32_t fin = std::min(debut(spage + 1), n);
    for (int32_t i = s; i < fin; ++i) {
        WebLigne& ligne = lignes.Ligne(i, page.TabLignes.at(i).numligne);
        QString html = ligne.Exporter(parametres);
        html.replace(QStringLiteral("<$LIEN$>"), classeLien);
        if (inclusions) {
            const int32_t membres = statique ? -1 : page.CategorieMembres;
            const QString nom = GardeMembres::NomLigne(ligne.numligne, membres != -1);
            GardeMembres::EcrireLigne(dossiers.lignes, ligne.numligne, membres, TexteHtml::ReferencesHorsPage(html));
            html = ssi ? QStringLiteral("<!--#include virtual=\"./lignes/") + nom + QStringLiteral("\" -->")
                       : QStringLiteral("<?php INCLUDE_ONCE \"./lignes/") + nom + QStringLiteral("\"; ?>");
        }
        texte += html;
        chargement += ligne.OnLoad();
        if (ligne.TypeHauteur == QLatin1String("%") && ligne.HauteurLigne > 0)
            pourcentage += ligne.HauteurLigne;
    }
    const QString hauteur = QString::number(pourcentage == 0 ? 100 : std::max(0, 100 - pourcentage));

    // Previous and next pictures: the page's own, else the site's. Only a page cut into sub-pages
    // shows them: the site's row is read for those alone.
    const bool sousPages = page.DebutsSousPages.size() >= 2;
    WebSite site;
    if (sousPages && (page.imgprec.isEmpty() || page.imgsuiv.isEmpty()))
        Essayer([&] { site.Ouvrir(*page.ConnexionPage, false); });
    const QString precedente = page.imgprec.isEmpty() ? site.imgprec : page.imgprec;
    const QString suivante = page.imgsuiv.isEmpty() ? site.imgsuiv : page.imgsuiv;
    if (!page.imgprec.isEmpty())
        dossiers.copier(page.imgprec);
    if (!page.imgsuiv.isEmpty())
        dossiers.copier(page.imgsuiv);
    const QString etiquettePrec =
        sousPages ? etiquette(dossiers, precedente, QStringLiteral("Page précédente")) : QString();
    const QString etiquetteSuiv = sousPages ? etiquette(dossiers, suivante, QStringLiteral("Page suivante")) : QString();
    if (!page.imgfond.isEmpty())
        dossiers.copier(page.imgfond);

    const QString extensionLiens = statique ? extension : QStringLiteral(".php");
    const auto lien = [&](int32_t j) { return NomSousPage(page.numpage, j, extensionLiens); };
    const QString cellule = QStringLiteral("<tr><td height=\"") + hauteur + QStringLiteral("%\"");
    if (!sousPages) {
        texte += cellule + QStringLiteral(" width=\"100%\">&nbsp;</td></tr>");
    } else if (spage == 0) {
        texte += cellule + QStringLiteral(" align=\"right\" width=\"100%\">&nbsp;<a class=<$LIEN$> href=\"") + lien(1)
            + QStringLiteral("\" target=\"_self\">") + etiquetteSuiv + QStringLiteral("</a>&nbsp;</td></tr>");
    } else if (debut(spage + 1) <= n - 1) {
        texte += cellule
            + QStringLiteral(" align=\"center\" width=\"100%\"><table width=\"100%\"><tr><td align=\"left\" "
                             "width=\"50%\">&nbsp;<a class=<$LIEN$> href=\"")
            + lien(spage - 1) + QStringLiteral("\" target=\"_self\">") + etiquettePrec
            + QStringLiteral("</a></td><td align=\"right\" width=\"50%\">&nbsp;<a class=<$LIEN$> href=\"")
            + lien(spage + 1) + QStringLiteral("\" target=\"_self\">") + etiquetteSuiv
            + QStringLiteral("</a></td></tr></table></td></tr>");
    } else {
        texte += cellule + QStringLiteral(" width=\"100%\" align=\"left\">&nbsp;<a class=<$LIEN$> href=\"")
            + lien(spage - 1) + QStringLiteral("\" target=\"_self\">") + etiquettePrec + QStringLiteral("</a></td></tr>");
    }
    texte.replace(QStringLiteral("<$LIEN$>"), classeLien);

    texte += Crlf + QStringLiteral("<script language=\"JavaScript1.2\">function startanim() {");
    texte += chargement;
    texte += Crlf + QStringLiteral("}") + Crlf + QStringLiteral("window.onload = startanim;");
    texte += page.PagePopup ? QStringLiteral("redimform(this,") + QString::number(page.PageWidth) + QLatin1Char(',')
            + QString::number(page.PageHeight) + QStringLiteral(");</script>")
                            : QStringLiteral("</script>");

    page.TabLignes.clear();
    page.NbLignes = 0;
    return texte;
}
