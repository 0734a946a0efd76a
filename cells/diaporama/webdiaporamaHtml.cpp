// The slideshow's block: the program folder's template filled with its number, pictures,
// buttons or timer; and the export flag of its pictures.
#include "cells/diaporama/webdiaporama.h"

#include "cells/ObjetImage.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/ProgramFolder.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>

namespace {

// A text placed inside a double-quoted script string of an HTML script block: read back
// unchanged, and no "</script>" or template marker can come out of it.
QString chaineScript(const QString& valeur)
{
    QString texte;
    texte.reserve(valeur.size() + 8);
    for (const QChar c : valeur) {
        switch (c.unicode()) {
        case '\\': texte += QLatin1String("\\\\"); break;
        case '"': texte += QLatin1String("\\\""); break;
        case '\r': texte += QLatin1String("\\r"); break;
        case '\n': texte += QLatin1String("\\n"); break;
        case '<': texte += QLatin1String("\\x3C"); break;
        default: texte += c;
        }
    }
    return texte;
}

} // namespace

QString webdiaporama::FichierModele()
{
    return ProgramFolder::Fichier(QStringLiteral("\\Scripts\\diaporama.src"));
}

QString webdiaporama::Previsu()
{
    return bloc(false);
}

QString webdiaporama::Exporter()
{
    return bloc(true);
}

QString webdiaporama::bloc(bool exporter)
{
    const QString modele = FichierModele();
    if (!QFileInfo(modele).isFile())
        return QString();
    QString texte = WebUtils().FileToString(modele);

    // A slide whose image object is gone writes nothing, and the array keeps no hole.
    QString statements;
    int index = 0;
    for (const ImageDiapo& diapo : Images) {
        if (diapo.supprimer)
            continue;
        // A slide added in the editor and not saved yet has no image object: the preview shows
        // its picture where the user chose it, as it shows a saved slide's picture not copied yet.
        if (!exporter && diapo.numimage == -1 && !diapo.cheminimage.isEmpty()) {
            statements += QStringLiteral("tabImg%1[%2]=\"").arg(numdiaporama).arg(index++)
                          + chaineScript(AdresseLocale(diapo.cheminimage)) + QStringLiteral("\";");
            continue;
        }
        auto image = ouvrirImage(diapo);
        if (!image)
            continue;
        QString adresse;
        if (exporter) {
            image->ExporterFichier();
            adresse = QStringLiteral("../img/") + image->FichierImage().toLower();
        } else {
            adresse = AdresseLocale(image->GetCheminImage(false));
        }
        statements += QStringLiteral("tabImg%1[%2]=\"").arg(numdiaporama).arg(index++) + chaineScript(adresse)
                      + QStringLiteral("\";");
    }

    const bool automatique = TempsAffichage > 0;
    const QString n = QString::number(numdiaporama);
    QString boutons;
    if (!automatique)
        boutons = QStringLiteral("<tr><td align=\"center\">") + QStringLiteral("<input type=\"button\" name=\"précédent\" value=\"")
                  + TexteHtml::Echapper(labelprec, TexteHtml::AvecMarqueurs)
                  + QStringLiteral("\" onclick=\"precedente") + n
                  + QStringLiteral("()\" style=\"cursor:hand\">") + QStringLiteral("<input type=\"button\" name=\"suivant\" value=\"")
                  + TexteHtml::Echapper(labelsuiv, TexteHtml::AvecMarqueurs)
                  + QStringLiteral("\" onclick=\"suivante") + n
                  + QStringLiteral("()\" style=\"cursor:hand\">") + QStringLiteral("</td></tr>");

    texte.replace(QLatin1String("<NAME>"), QStringLiteral("diapo_") + n);
    texte.replace(QLatin1String("<TABIMG>"), statements);
    texte.replace(QLatin1String("<NUMDIAPO>"), n);
    texte.replace(QLatin1String("<AFFICHAUTO>"), automatique ? QStringLiteral("demarrerInterval") + n + QStringLiteral("();")
                                                             : QString());
    texte.replace(QLatin1String("<BOUTONS>"), boutons);
    texte.replace(QLatin1String("<TIMEAUTO>"), QString::number(qint64(TempsAffichage) * 1000));
    return texte;
}

void webdiaporama::ExportFile(bool Valeur)
{
    for (const ImageDiapo& diapo : Images) {
        auto image = ouvrirImage(diapo);
        if (!image)
            continue;
        image->MustBeExported = Valeur;
        image->Enregistrer(false, false);
    }
}
