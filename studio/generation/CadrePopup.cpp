/*
 * Fills the popup template by replacing its markers one after the other in a single string. The
 * preview and the generated site share this path and differ in two places: the address of the
 * outer background picture and the variant of the background rules. The img folder is prepared on
 * the way, but no picture is copied here.
 */
#include "studio/generation/CadrePopup.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "studio/generation/ReglesFond.h"
#include "studio/generation/RemplissageCadre.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString CadrePopup::Exporter(const WebSite& site, bool previsu)
{
    QString cadre;
    Essayer([&] {
        cadre = FichierTexte::Lignes(FichierTexte::Lire(ProgramFolder::Fichier(QStringLiteral("\\cfg\\main_popup.sps"))))
                    .join(QStringLiteral("\r\n"));
    });

    const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    // mkpath also makes missing parent folders, so the storage folder must exist first; a wrong
    // setting then creates nothing.
    if (!stockage.isEmpty() && QFileInfo(Chemin::Normaliser(stockage)).isDir())
        QDir().mkpath(Chemin::Resoudre(stockage, QStringLiteral("img")));

    // Stays empty when no outer picture is set, or when the preview has no data folder; the marker
    // is replaced in either case.
    QString fondExterieur;
    if (ReglesFond::ImageDefinie(site.ImageExtFondSite)) {
        if (!previsu) {
            fondExterieur = QStringLiteral("../img/") + ReglesFond::NomImg(site.ImageExtFondSite);
        } else {
            const QString donnees = FichiersTemporairesObjet::DossierDonnees();
            // The preview needs a full file address, percent-encoded so that a name such as "mon
            // fond.png" becomes "mon%20fond.png".
            if (!donnees.isEmpty())
                fondExterieur = QUrl::fromLocalFile(Chemin::Resoudre(donnees, site.ImageExtFondSite))
                                    .toString(QUrl::FullyEncoded);
        }
    }
    RemplissageCadre::ImageFondSite(cadre, ReglesFond::ChaineCss(fondExterieur));
    // The separator goes in unescaped, as markup, unlike the title, keywords and description
    // below.
    cadre.replace(QStringLiteral("<SEPARATEUR>"), site.Separateur);
    cadre.replace(QStringLiteral("<TITRESITE>"), TexteHtml::Echapper(site.TitreSite, TexteHtml::PageGeneree));
    cadre.replace(QStringLiteral("<COULEURFONDSITE>"), WebStyle::ColorToHexa(site.CouleurFondSite));
    cadre.replace(QStringLiteral("<COULEURBODY>"), WebStyle::ColorToHexa(site.CouleurBody));
    cadre.replace(QStringLiteral("<MOTSCLES>"), TexteHtml::Echapper(site.MotsCles, TexteHtml::PageGeneree));
    cadre.replace(QStringLiteral("<DESCRIPTION>"), TexteHtml::Echapper(site.Description, TexteHtml::PageGeneree));
    cadre.replace(QStringLiteral("<STYLEMENUS>"),
                  ReglesFond::Generer(site, previsu ? ReglesFond::Variante::Popup : ReglesFond::Variante::PopupGeneration));
    return cadre;
}
