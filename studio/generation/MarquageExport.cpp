#include "cells/RegistreObjets.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "studio/generation/MarquageExport.h"

#include <QSet>
#include <optional>

void MarquerObjetsExport(Connexion* con, bool valeur)
{
    if (!con)
        return;
    // Every table of a kind of page object, each once. A table an old project lacks does not
    // keep the others from their value; the first failure is raised once all have been tried.
    std::optional<Erreur> premiere;
    QSet<QString> faites;
    for (const QString& type : RegistreObjets::Types()) {
        const DescriptionType* description = RegistreObjets::Description(type);
        if (!description || description->table.isEmpty() || faites.contains(description->table.toLower()))
            continue;
        faites.insert(description->table.toLower());
        try {
            // Only the rows that change: the others are not written again.
            con->Execute(QStringLiteral("Update [%1] set MustbeExported = ? where MustbeExported <> ? or MustbeExported is null")
                             .arg(description->table),
                         {valeur, valeur});
        } catch (const Erreur& erreur) {
            if (!premiere)
                premiere = erreur;
        }
    }
    if (premiere)
        throw *premiere;
}

void MarquerSiteEntier(Connexion& con, bool valeur)
{
    con.Execute(QStringLiteral("Update Page set modifpage = ?"), {valeur});
    con.Execute(QStringLiteral("UPDATE PAGE set ExportBouton = ?"), {valeur});
    con.Execute(QStringLiteral("UPDATE Categorie set ExportBouton = ?"), {valeur});
    con.Execute(QStringLiteral("UPDATE Site set ExportFond = ?"), {valeur});
    MarquerObjetsExport(&con, valeur);
}
