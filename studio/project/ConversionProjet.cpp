/*
 * Brings a project up to date with the program's page-type list. maj_projet_Click checks the
 * user's rights and hands over to Convertir, which reads the list, adds the missing rows and
 * refreshes the tree. False covers a refusal, a missing list and a project that already had
 * everything.
 */
#include "studio/project/ConversionProjet.h"

#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "studio/project/ListeTypesPage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/ServicesPrincipal.h"

namespace {

bool existe(Connexion& con, const QString& sql, const QVariantList& valeurs)
{
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule, valeurs);
    const bool trouve = !rs.Eof();
    rs.Close();
    return trouve;
}

} // namespace

bool ConversionProjet::maj_projet_Click(Connexion& con, const OrvaneUser& utilisateur)
{
    if (!utilisateur.Administrateur) {
        MsgBox(QStringLiteral("Pas de droits pour convertir le projet !"), vbInformation, QStringLiteral("Attention"));
        return false;
    }
    return Convertir(con);
}

bool ConversionProjet::Convertir(Connexion& con)
{
    ServicesPrincipal::Occupation occupation;
    const std::optional<QStringList> types = ListeTypesPage::Lire();
    if (!types) {
        MsgBox(ListeTypesPage::MessageManquant, vbExclamation);
        return false;
    }
    bool ajout = false;
    for (const QString& nom : *types) {
        if (nom == QLatin1String("Standard") || nom.isEmpty())
            continue;
        // The two tables are tested separately, so a project that has the object code but not the
        // type gets only the type. Each test sees the rows inserted just before it, so a name
        // listed twice is added once.
        if (!existe(con, QStringLiteral("select CodeObjet from Objet where CodeObjet = ?"), {nom})) {
            con.Execute(QStringLiteral("insert into Objet (CodeObjet) values (?)"), {nom});
            ajout = true;
        }
        if (!existe(con, QStringLiteral("select NumType from Type where LibelleType = ? and ObjetType = 1"), {nom})) {
            const int numero = ProchainNumero(&con, QStringLiteral("Type"), QStringLiteral("NumType"), {}, {}, 0);
            con.Execute(QStringLiteral("insert into Type (NumType,LibelleType,ObjetType) values (?,?,1)"), {numero, nom});
            ajout = true;
        }
    }
    if (ajout) {
        MsgBox(QStringLiteral("Mise à jour du projet réussie."), vbInformation);
        // The tree is reloaded only after an addition, and skipped when no main window service is
        // installed.
        if (ServicesPrincipal* principal = ServicesPrincipal::Courant())
            principal->ChargerArbre();
    }
    return ajout;
}
