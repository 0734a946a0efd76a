/*
 * Opens the entry window for one record of a data table, showing any Erreur in a message box so
 * that it does not reach the caller.
 */
#include "studio/site/EditeurProduitMetaBase.h"

#include "metabase/WebMetaBase.h"
#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"

QString EditeurProduitMetaBase::NumeroTable(const QString& table)
{
    // "TABLE12" also gives "12", and a name without the prefix is returned unchanged.
    return table.startsWith(QLatin1String("Table"), Qt::CaseInsensitive) ? table.mid(5) : table;
}

void EditeurProduitMetaBase::Ouvrir(Connexion& con, Connexion* conVezuzIde, int32_t numero, const QString& table)
{
    try {
        WebMetaBase metaBase;
        metaBase.OuvrirListeDonnees(NumeroTable(table), numero, &con, conVezuzIde);
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbOKOnly | vbCritical, QStringLiteral("Erreur"));
    }
}
