#include "studio/project/SauvegardeObjets.h"

#include "cells/ObjetPage.h"
#include "cells/RegistreObjets.h"
#include "cells/image/WebImage.h"
#include "cells/texte/WebTexte.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"

#include <QList>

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

// The kinds that take outside files, and how each brings them in.
bool sauvegarderObjet(ObjetPage& objet)
{
    if (auto* texte = dynamic_cast<WebTexte*>(&objet)) {
        texte->Sauvegarder();
        return true;
    }
    if (auto* image = dynamic_cast<WebImage*>(&objet)) {
        image->Sauvegarder();
        return true;
    }
    return false;
}

} // namespace

void SauvegardeObjets::Sauvegarder(Connexion& con, const Progression& progression)
{
    for (const TableObjets& table : Tables) {
        const QString type = QString::fromLatin1(table.type);
        if (!RegistreObjets::EstEnregistre(type))
            continue;
        try {
            QList<int32_t> numeros;
            {
                Recordset rs;
                rs.Open(QString::fromLatin1(table.requete), &con);
                for (; !rs.Eof(); rs.MoveNext())
                    numeros.append(rs.Entier(table.colonne, -1));
            }
            if (numeros.isEmpty())
                continue;
            if (progression)
                progression(0, int(numeros.size()));
            std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(type);
            int fait = 0;
            for (int32_t numero : numeros) {
                if (objet && objet->Ouvrir(numero, &con) && !sauvegarderObjet(*objet))
                    objet.reset(); // a kind with nothing to bring in
                if (progression)
                    progression(++fait, int(numeros.size()));
            }
        } catch (const Erreur&) {
        }
    }
}
