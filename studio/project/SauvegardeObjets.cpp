#include "studio/project/SauvegardeObjets.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/MemoireDossierDonnees.h"
#include "cells/ObjetPage.h"
#include "cells/RegistreObjets.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/EcritureDifferee.h"

#include <QList>
#include <optional>

namespace {

struct TableObjets {
    const char* requete;
    const char* colonne;
    const char* type;
};

// Each kind's rows that may have a file to bring: a text only through its links to a file
// (WebTexte::Sauvegarder), an image only from its source path.
const TableObjets Tables[] = {
    {"Select numtexte from Texte where numtexte in "
     "(select NumObjet from Liens where ObjetLien = 'Texte' and CheminAutreLien <> '')",
     "numtexte", "Texte"},
    {"Select * from News", "NumNews", "News"},
    {"Select * from Image where CheminImage<>''", "numimage", "Image"},
    {"Select * from Flash", "NumFlash", "Flash"},
};

} // namespace

void SauvegardeObjets::Sauvegarder(Connexion& con, const Progression& progression)
{
    // Every object asks for the data folder: found once for the pass.
    const MemoireDossierDonnees dossierDonnees;
    // The files brought into donnees reach the disk together at the end, not one by one.
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    std::optional<EcritureDifferee> ecriture;
    if (!donnees.isEmpty())
        ecriture.emplace(donnees);
    bool ouverts = false; // no object opened, nothing written to flush
    for (const TableObjets& table : Tables) {
        const QString type = QString::fromLatin1(table.type);
        if (!RegistreObjets::EstEnregistre(type))
            continue;
        QList<int32_t> numeros;
        try {
            Recordset rs;
            rs.Open(QString::fromLatin1(table.requete), &con);
            for (; !rs.Eof(); rs.MoveNext())
                numeros.append(rs.Entier(table.colonne, -1));
        } catch (const Erreur&) {
            continue;
        }
        if (numeros.isEmpty())
            continue;
        if (progression)
            progression(0, int(numeros.size()));
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(type);
        ouverts = ouverts || objet;
        int fait = 0;
        for (int32_t numero : numeros) {
            // An object that fails is left for the next save; the others of its kind go on.
            try {
                if (objet && objet->Ouvrir(numero, &con))
                    objet->Sauvegarder();
            } catch (const Erreur&) {
            }
            if (progression)
                progression(++fait, int(numeros.size()));
        }
    }
    if (ecriture && ouverts)
        ecriture->Terminer();
}
