/*
 * Reads the intro template, puts the site's values in place of its markers and returns the text
 * for the caller to complete. The head lines come from the site's own header when it has one, else
 * from CadreSite::Metas, and their form differs between preview and generation. The text returned
 * is empty when the template is missing or its reading fails.
 */
#include "studio/generation/CadreIntro.h"

#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/CadreSite.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"

QString CadreIntro::Exporter(const WebSite& site, const InfoProjet& projet, bool previsu)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString modele = ProgramFolder::Fichier(QStringLiteral("\\cfg\\main_intro.sps"));
    if (!Chemin::FichierExiste(modele)) {
        MsgBox(QStringLiteral("Erreur de fichier"), vbCritical, QStringLiteral("Fichier Absent"));
        return QString();
    }
    QString cadre;
    // The file is split into lines and joined again, so the frame has CRLF line ends whatever the
    // template uses. Unlike a missing template, a failed read shows no message here.
    if (!Essayer([&] { cadre = FichierTexte::Lignes(FichierTexte::Lire(modele)).join(crlf); }))
        return QString();
    cadre.replace(QStringLiteral("<COULEURBODY>"), WebStyle::ColorToHexa(site.CouleurBody));
    cadre.replace(QStringLiteral("<PAGES>"), crlf + QStringLiteral("*CORPS*") + crlf);
    cadre.replace(QStringLiteral("<TITRESITE>"), TexteHtml::Echapper(site.TitreSite, TexteHtml::PageGeneree));

    QString metas;
    if (!site.header.isEmpty()) {
        // The preview names the project's database version, as the preview frame does.
        metas = previsu ? QStringLiteral("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO ")
                    + TexteHtml::Echapper(projet.VersionBase, TexteHtml::PageGeneree) + QStringLiteral("\" />")
                    + site.header
                        : QStringLiteral("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO\" />") + crlf + site.header + crlf;
    } else {
        // The header is empty in this branch, so Metas gives its standard lines: 0 generator, 1
        // character set, 2 keywords. Swapping 1 and 2 relies on that order, so a line added near
        // the top of Metas would change what moves here.
        QStringList lignes = CadreSite::Metas(site, projet).split(crlf);
        // The generated intro page puts the keywords before the content type.
        if (!previsu && lignes.size() > 2)
            lignes.swapItemsAt(1, 2);
        metas = lignes.join(crlf);
    }
    // The metas go in after the other markers, so marker-like text in the site's own header is
    // left as typed.
    cadre.replace(QStringLiteral("<META_OV>"), metas);
    if (previsu)
        FeuilleStylesMenus::Generer(site, true, QString());
    return cadre;
}
