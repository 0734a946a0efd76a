#include "studio/project/SauvegardeObjets.h"

#include "cells/FichiersTemporairesObjet.h"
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

const TableObjets Tables[] = {
    {"Select * from Texte", "numtexte", "Texte"},
    {"Select * from News", "NumNews", "News"},
    {"Select * from Image where CheminImage<>''", "numimage", "Image"},
    {"Select * from Flash", "NumFlash", "Flash"},
};

} // namespace

void SauvegardeObjets::Sauvegarder(Connexion& con, const Progression& progression)
{
    // The files brought into donnees reach the disk together at the end, not one by one.
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    std::optional<EcritureDifferee> ecriture;
    if (!donnees.isEmpty())
        ecriture.emplace(donnees);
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
    if (ecriture)
        ecriture->Terminer();
}
