#include "cells/news/webnews.h"

#include "cells/AdressePage.h"
#include "cells/DossiersProjet.h"
#include "cells/GestionCriteres.h"
#include "cells/news/TexteTicker.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>

namespace {

// The kinds of link an item's title carries, in the order they are recognised.
enum class GenreLien { Adresse, Image, Fichier, Page, Retour, Aucun };

bool estImage(const QString& fichier)
{
    const QString fin = fichier.right(3).toLower();
    return fin == QLatin1String("jpg") || fin == QLatin1String("png") || fin == QLatin1String("gif");
}

GenreLien genre(int32_t NumLienPage, const QString& AutreLien, const QString& FileAutreLien)
{
    // An outside path alone makes no link: it is brought into the project at the next save.
    if (!AutreLien.isEmpty())
        return GenreLien::Adresse;
    if (!FileAutreLien.isEmpty())
        return estImage(FileAutreLien) ? GenreLien::Image : GenreLien::Fichier;
    if (NumLienPage >= 0)
        return GenreLien::Page;
    if (NumLienPage == -2)
        return GenreLien::Retour;
    return GenreLien::Aucun;
}

QString cible(bool LinkWindows)
{
    return LinkWindows ? QStringLiteral("_blank") : QStringLiteral("_self");
}

// href="A" target="T", the address made safe for the ticker's script string.
QString fragmentAdresse(const QString& adresse, const QString& cibleLien)
{
    return QStringLiteral("href=\"") + TexteTicker::Attribut(adresse) + QStringLiteral("\" target=\"") + cibleLien
           + QLatin1Char('"');
}

// The file a link names in the site's autres folder: a plain name, in lower case.
QString nomDansAutres(const QString& FileAutreLien)
{
    return Chemin::NomFichier(FileAutreLien).toLower();
}

// The page that shows the picture alone; a click closes its window. Empty when the picture
// was not found, so that a later export or preview writes it again.
QString pagePopup(const QString& source)
{
    return QStringLiteral("<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0>"
                          "<a href=\"javascript:window.close()\"><img border=\"0\" src= \"")
           + TexteHtml::Echapper(source) + QStringLiteral("\"/></a></body></html>");
}

// The title's click opening the popup page, sized to the picture, through the page's openwin.
QString fragmentImage(const QString& adressePopup, const CImageInfo& info)
{
    // The address is a script string inside an attribute inside the ticker's script string.
    const QString adresse = TexteTicker::Chaine(TexteHtml::Echapper(TexteHtml::ChaineScript(adressePopup)));
    return QStringLiteral("href=\"#\" onclick=\"openwin (\\'") + adresse + QStringLiteral("\\',")
           + QString::number(info.Width()) + QLatin1Char(',') + QString::number(info.Height()) + QStringLiteral(")\"");
}

QString nomPopup(int32_t NumNews, int32_t NumLien)
{
    return QStringLiteral("spreview_news") + QString::number(NumNews) + QLatin1Char('_') + QString::number(NumLien)
           + QStringLiteral(".html");
}

} // namespace

QString webnews::GenererLienPrevisu(int32_t NumLien, int32_t NumLienPage, bool LinkWindows, const QString& AutreLien,
                                    const QString& FileAutreLien, const QString& CheminAutreLien,
                                    int32_t NumLienLigne)
{
    const QString t = cible(LinkWindows);
    switch (genre(NumLienPage, AutreLien, FileAutreLien)) {
    case GenreLien::Adresse:
        return fragmentAdresse(AutreLien, t) + QLatin1Char(' ');
    case GenreLien::Image: {
        const QString popup = Chemin::Joindre(GestionCriteres::RepertoireTemp(), nomPopup(NumNews, NumLien));
        CImageInfo info;
        QString page;
        // A picture still outside the project is shown from where it lies.
        const QString source = !CheminAutreLien.isEmpty() ? Chemin::Normaliser(CheminAutreLien)
                                                            : DossiersProjet::FichierDonnees(FileAutreLien);
        if (!source.isEmpty() && QFileInfo(source).isFile()) {
            info.ReadImageInfo(source);
            page = pagePopup(AdresseLocale(source));
        }
        FichierTexte::Ecrire(popup, page);
        return QLatin1Char(' ') + fragmentImage(AdresseLocale(popup), info);
    }
    case GenreLien::Fichier: {
        const QString fichier = !CheminAutreLien.isEmpty() ? Chemin::Normaliser(CheminAutreLien)
                                                            : DossiersProjet::FichierDonnees(FileAutreLien);
        const QString adresse = fichier.isEmpty() ? QString() : AdresseLocale(fichier);
        const QString apres = CheminAutreLien.isEmpty() ? QString() : QStringLiteral(" ");
        return QLatin1Char(' ') + fragmentAdresse(adresse, t) + apres;
    }
    case GenreLien::Page: {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Page,categorie where typepage = categorie.libellecategorie "
                               "and NumPage = ?"),
                ConnexionNews, Recordset::LectureSeule, {NumLienPage});
        if (rs.Eof())
            return QString();
        QString adresse = QStringLiteral("page=") + QString::number(NumLienPage) + QStringLiteral("&nomcateg=")
                          + QString::number(Basic::CLng(rs.Field("NumCategorie"))) + QStringLiteral("&spage=");
        const QString drapeau = LinkWindows ? QStringLiteral("1") : QStringLiteral("0");
        if (NumLienLigne == -1)
            adresse += QStringLiteral("0&starget=") + drapeau;
        else
            adresse += QString::number(WebUtils().IndiceLienPage(NumLienPage, NumLienLigne, *ConnexionNews))
                       + QStringLiteral("&starget=") + drapeau + QStringLiteral("&ligne=.html#")
                       + QString::number(NumLienLigne);
        return fragmentAdresse(adresse, t);
    }
    case GenreLien::Retour:
        return fragmentAdresse(QStringLiteral("javascript:history.back()"), t);
    case GenreLien::Aucun:
        break;
    }
    return QString();
}

QString webnews::GenererLienExport(int32_t NumLien, int32_t NumLienPage, bool LinkWindows, const QString& AutreLien,
                                   const QString& FileAutreLien, const QString& CheminAutreLien,
                                   int32_t NumLienLigne, bool Statique)
{
    const QString t = cible(LinkWindows);
    // The linked file goes into the site with the box, whatever the link's kind.
    const QString donnees = DossiersProjet::FichierDonnees(FileAutreLien);
    if (!FileAutreLien.isEmpty() && CheminAutreLien.isEmpty() && MustBeExported && !donnees.isEmpty()
        && QFileInfo(donnees).isFile()) {
        const QString autres = DossiersProjet::DossierSite(QStringLiteral("autres"));
        if (!autres.isEmpty())
            FichierTexte::CopierSur(donnees, Chemin::Joindre(autres, nomDansAutres(FileAutreLien)));
    }

    switch (genre(NumLienPage, AutreLien, FileAutreLien)) {
    case GenreLien::Adresse:
        return fragmentAdresse(AutreLien == QLatin1String("forum") ? QStringLiteral("./forum/default.php") : AutreLien,
                               t);
    case GenreLien::Image: {
        CImageInfo info;
        const QString pages = GestionCriteres::CheminPages(true);
        // Without a generation folder there is no site to write the popup page into.
        if (!pages.isEmpty()) {
            QString page;
            if (!donnees.isEmpty() && QFileInfo(donnees).isFile()) {
                info.ReadImageInfo(donnees);
                page = pagePopup(QStringLiteral("../autres/") + nomDansAutres(FileAutreLien));
            }
            DossiersProjet::DossierSite(QStringLiteral("pages"));
            FichierTexte::Ecrire(Chemin::Joindre(pages, nomPopup(NumNews, NumLien)), page);
        }
        return fragmentImage(QStringLiteral("./") + nomPopup(NumNews, NumLien), info);
    }
    case GenreLien::Fichier:
        return fragmentAdresse(QStringLiteral("../autres/") + nomDansAutres(FileAutreLien), t);
    case GenreLien::Page: {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Page where NumPage = ?"), ConnexionNews, Recordset::LectureSeule,
                {NumLienPage});
        if (rs.Eof())
            return QString();
        const bool accueil = rs.Texte("TypePage") == QLatin1String("Introduction");
        const int32_t sousPage = accueil ? 0 : AdressePage::SousPage(NumLienPage, NumLienLigne, *ConnexionNews);
        return fragmentAdresse(AdressePage::Construire(AdressePage::ModeGeneration(Statique), accueil, NumLienPage,
                                                       sousPage, NumLienLigne),
                               t);
    }
    case GenreLien::Retour:
        // Going back always stays in the same window.
        return fragmentAdresse(QStringLiteral("javascript:history.back()"), QStringLiteral("_self"));
    case GenreLien::Aucun:
        break;
    }
    return QString();
}
