/*
 * Builds a page from a template file on disk by filling its two placeholders, one with a fixed
 * name and one with the script generated for the bound table. A missing template gives a message
 * and an empty string.
 */
#include "cells/texte/WebTexte.h"

#include "cells/texte/ScriptModListe.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"

#include <QFileInfo>

QString WebTexte::ExporterASP(const ParametresExport& parametres)
{
    // A local copy, because the other overload takes its argument by non-const reference.
    int32_t page = parametres.numpage;
    return ExporterASP(page);
}

QString WebTexte::ExporterASP(int32_t& NumPageCour)
{
    Q_UNUSED(NumPageCour)
    const QString modele = ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\ModListe.sps"));
    if (!QFileInfo(modele).isFile()) {
        MsgBox(QStringLiteral("Fichier modèle absent !\r\nCONTACTEZ ORVANE-ATELIER"), vbInformation,
               QStringLiteral("Erreur"));
        return QString();
    }
    QString page = FichierTexte::Lire(modele);
    ScriptModListe script(ConnexionTexte, NumTexte);
    const QString code = script.Script(NumTableCritere);
    page.replace(QStringLiteral("<selectNAME>"), QStringLiteral("TypeProduits"));
    page.replace(QStringLiteral("<CASEIMMO>"), code);
    return page;
}
