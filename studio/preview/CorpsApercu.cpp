#include "studio/preview/CorpsApercu.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/WebLigne.h"
#include "platform/base/Collection.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "studio/pages/LignesDePage.h"
#include "studio/pages/webpage.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QUrl>

namespace {

QString adresse(const QString& chemin)
{
    return QUrl::fromLocalFile(Chemin::Normaliser(chemin)).toString(QUrl::FullyEncoded);
}

QString blocStyles(webpage& page)
{
    WebStyle style;
    QString texte;
    Essayer([&] {
        style.Ouvrir(page.StyleTitrePage, page.ConnexionPage);
        style.StyleName = QStringLiteral("Style") + QString::number(style.numstyle);
        texte = QStringLiteral("<STYLE>") + style.GenererStyle(false) + Crlf;
    });
    Essayer([&] {
        style.Ouvrir(page.StyleLien, page.ConnexionPage);
        style.StyleName = QStringLiteral("lien");
        texte += style.GenererStyle(false) + Crlf;
    });
    Essayer([&] {
        Collection<QString> noms;
        Recordset lignes;
        lignes.Open(QStringLiteral("Select StyleTitre from Ligne where Numpage = ? ORDER BY PositionLigne"),
                    page.ConnexionPage, Recordset::LectureSeule, {page.numpage});
        for (; !lignes.Eof(); lignes.MoveNext()) {
            const int32_t num = lignes.Entier("StyleTitre", -1);
            if (num == -1)
                continue;
            style.Ouvrir(num, page.ConnexionPage);
            style.StyleName = QStringLiteral("Style") + QString::number(style.numstyle);
            if (webpage::VerifCollection(noms, style.StyleName))
                continue;
            noms.Add(style.StyleName, style.StyleName);
            texte += style.GenererStyle(false) + Crlf;
        }
    });
    return texte + QStringLiteral("a.LienTexte { text-decoration:none;} a.LienTexte:hover {text-decoration:none;}")
        + Crlf + QStringLiteral("</style>");
}

// The picture of a previous or next link, as a file URL; empty when the file is missing.
QString imageLien(const QString& donnees, const QString& nom)
{
    const QString chemin = Chemin::ContientSeparateur(nom) ? nom : Chemin::Resoudre(donnees, nom);
    if (donnees.isEmpty() && !Chemin::ContientSeparateur(nom))
        return QString();
    return Chemin::FichierExiste(chemin) ? adresse(chemin) : QString();
}

} // namespace

QString CorpsApercu::Lien(int32_t numpage, int32_t numcateg, int32_t spage)
{
    return QStringLiteral("page=") + QString::number(numpage) + QStringLiteral("&nomcateg=") + QString::number(numcateg)
        + QStringLiteral("&spage=") + QString::number(spage);
}

QString CorpsApercu::Generer(webpage& page, int32_t spage, int32_t numli)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    QString texte = blocStyles(page);

    texte += QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" height=\"100%\" ");
    if (page.CouleurPageUse)
        texte += QStringLiteral("bgcolor=\"") + WebStyle::ColorToHexa(page.CouleurFondPage) + QStringLiteral("\" ");
    if (!page.imgfond.isEmpty() && !donnees.isEmpty())
        texte += QStringLiteral("background=\"")
            + TexteHtml::Echapper(adresse(Chemin::ContientSeparateur(page.imgfond) ? page.imgfond
                                                                                  : Chemin::Resoudre(donnees, page.imgfond)),
                                  TexteHtml::PageGeneree)
            + QStringLiteral("\">");
    else
        texte += QLatin1Char('>');

    int32_t tableDonnees = -1;
    Essayer([&] { tableDonnees = page.ChargerLignes(); });
    const int32_t n = page.NbLignes;
    const auto debut = [&page](int32_t j) { return j == 0 ? 0 : page.DebutsSousPages.value(j - 1); };
    const int32_t sousPages = page.DebutsSousPages.size();

    QString espace;
    if (n >= 1 && tableDonnees != -1) {
        Essayer([&] {
            WebLigne ligne;
            ligne.Ouvrir(tableDonnees, page.ConnexionPage, page.ConVezuzIde);
            if (ligne.SpacePrec >= 1 && ligne.PositionLigne == 1)
                espace = QStringLiteral("<tr><td height=\"") + QString::number(ligne.SpacePrec)
                    + QStringLiteral("\"><br/></td></tr>");
        });
    }

    if (spage == 0 && !page.TitrePage.isEmpty()) {
        texte += QStringLiteral("<tr><td align=\"") + TexteHtml::Echapper(page.AlignTitre, TexteHtml::PageGeneree)
            + QLatin1Char('"')
            + (page.CouleurTitreUse
                   ? QStringLiteral(" bgcolor=\"") + WebStyle::ColorToHexa(page.CouleurFondTitrePage) + QLatin1Char('"')
                   : QString())
            + QStringLiteral("><font class=Style") + QString::number(page.StyleTitrePage) + QLatin1Char('>')
            + TexteHtml::Echapper(page.TitrePage, TexteHtml::PageGeneree)
                  .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
            + QStringLiteral("</font></td></tr>");
    }
    texte += espace;

    int32_t pourcentage = 0;
    const int32_t fin = std::min(debut(spage + 1), n);
    // The page's lines read at once; without them each line is opened on its own.
    std::unique_ptr<LignesDePage> lues;
    Essayer([&] { lues = std::make_unique<LignesDePage>(page); });
    for (int32_t i = debut(spage); i >= 0 && i < fin; ++i) {
        Essayer([&] {
            WebLigne seule;
            const int32_t numligne = page.TabLignes.at(i).numligne;
            if (!lues)
                seule.Ouvrir(numligne, page.ConnexionPage, page.ConVezuzIde);
            WebLigne& ligne = lues ? lues->Ligne(i, numligne) : seule;
            texte += ligne.Previsu(page.TabLignes.at(i).NumProd, numli);
            if (ligne.TypeHauteur == QLatin1String("%") && ligne.HauteurLigne > 0)
                pourcentage += ligne.HauteurLigne;
        });
    }

    int32_t categorie = 0;
    Essayer([&] {
        Recordset categ;
        categ.Open(QStringLiteral("Select NumCategorie from Categorie where libellecategorie = ?"), page.ConnexionPage,
                   Recordset::LectureSeule, {page.TypePage});
        if (!categ.Eof())
            categorie = categ.Entier("NumCategorie", 0);
    });
    const QString hauteur = QString::number(pourcentage == 0 ? 100 : std::max(0, 100 - pourcentage));

    QString precedente = page.imgprec;
    QString suivante = page.imgsuiv;
    Essayer([&] {
        Recordset siteRs;
        siteRs.Open(QStringLiteral("Select ImgPrec, ImgSuiv from site where numsite = 1"), page.ConnexionPage,
                    Recordset::LectureSeule);
        if (siteRs.Eof())
            return;
        if (precedente.isEmpty())
            precedente = siteRs.Texte("ImgPrec");
        if (suivante.isEmpty())
            suivante = siteRs.Texte("ImgSuiv");
    });
    const auto lien = [&](int32_t cible, const QString& image, const QString& libelle) {
        const QString debutLien = QStringLiteral("&nbsp;<a class=lien href=\"")
            + TexteHtml::Echapper(Lien(page.numpage, categorie, cible), TexteHtml::PageGeneree)
            + QStringLiteral("\" target=\"_self\">");
        if (image.isEmpty())
            return debutLien + libelle + QStringLiteral("</a>");
        const QString source = imageLien(donnees, image);
        if (source.isEmpty())
            return QString();
        return debutLien + QStringLiteral("<img border=\"0\" src=\"")
            + TexteHtml::Echapper(source, TexteHtml::PageGeneree)
            + QStringLiteral("\"/></a>");
    };

    const QString cellule = QStringLiteral("<tr><td height=\"") + hauteur + QStringLiteral("%\"");
    if (sousPages < 2) {
        texte += cellule + QStringLiteral(">&nbsp;</td></tr></table>");
    } else if (spage == 0) {
        texte += cellule + QStringLiteral(" align=\"right\" width=\"100%\">") + lien(1, suivante, QStringLiteral("Page suivante"))
            + QStringLiteral("&nbsp;</td></tr></table>");
    } else if (debut(spage + 1) <= n - 1) {
        texte += cellule
            + QStringLiteral(" align=\"center\" width=\"100%\"><table width=\"100%\"><tr><td align=\"left\" width=\"50%\">")
            + lien(spage - 1, precedente, QStringLiteral("Page Précédente"))
            + QStringLiteral("</td><td align=\"right\" width=\"50%\">") + lien(spage + 1, suivante, QStringLiteral("Page suivante"))
            + QStringLiteral("</td></tr></table></td></tr></table>");
    } else {
        texte += cellule + QStringLiteral(" width=\"100%\" align=\"left\">")
            + lien(spage - 1, precedente, QStringLiteral("Page Précédente")) + QStringLiteral("</td></tr></table>");
    }

    texte += Crlf + QStringLiteral("<script language=\"JavaScript1.2\">function startanim() {");
    Essayer([&] {
        Recordset lignes;
        lignes.Open(QStringLiteral("Select NumLigne from Ligne where Numpage = ? ORDER BY PositionLigne"),
                    page.ConnexionPage, Recordset::LectureSeule, {page.numpage});
        for (int32_t rang = 0; !lignes.Eof(); lignes.MoveNext(), ++rang) {
            WebLigne seule;
            const int32_t numligne = lignes.Entier("NumLigne", 0);
            if (!lues)
                seule.Ouvrir(numligne, page.ConnexionPage, page.ConVezuzIde);
            texte += (lues ? lues->Ligne(rang, numligne) : seule).OnLoad();
        }
    });
    texte += Crlf + QStringLiteral("}") + Crlf + QStringLiteral("window.onload = startanim;</script>");

    page.TabLignes.clear();
    page.NbLignes = 0;
    page.DebutsSousPages.clear();
    return texte;
}
