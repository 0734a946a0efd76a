#include "cells/tableau/WebTableau.h"

#include "cells/MarqueurCellule.h"
#include "cells/NomsObjets.h"
#include "cells/RegistreObjets.h"
#include "cells/TexteTableau.h"
#include "platform/db/Connexion.h"

#include <QHash>
#include <QPair>

namespace {

// The members a copy takes from its source besides its name.
void copierMembres(const WebTableau& source, WebTableau& copie)
{
    copie.CouleurContenu = source.CouleurContenu;
    copie.CouleurMenuH = source.CouleurMenuH;
    copie.CouleurMenuV = source.CouleurMenuV;
    copie.Epaisseur = source.Epaisseur;
    copie.MenuH = source.MenuH;
    copie.Menuv = source.Menuv;
    copie.Modif = source.Modif;
    copie.NumLienPage = source.NumLienPage;
    copie.PositionMenuH = source.PositionMenuH;
    copie.PositionMenuV = source.PositionMenuV;
    copie.PositionContenu = source.PositionContenu;
    copie.StyleMenuH = source.StyleMenuH;
    copie.StyleMenuV = source.StyleMenuV;
    copie.StyleContenu = source.StyleContenu;
    copie.SetTabHtml(source.TabHtml());
    copie.MustBeExported = true;
}

// The objects already copied by the transfer under way, by kind and number of the source project:
// an object marked twice, or a table holding a table that holds it, is copied once.
using CopiesFaites = QHash<QPair<QString, int32_t>, QPair<int32_t, QString>>;
thread_local CopiesFaites* copiesEnCours = nullptr;

// The number in the open project of the object a marker names, copied there with its kind's
// CopieTo; nothing when the kind offers no transfer or the object cannot be opened.
std::optional<MarqueurCellule> copierMarque(const MarqueurCellule& marqueur, Connexion* source, Connexion* sourceWeb,
                                            Connexion* concour, const QString& cheminprojet)
{
    const DescriptionType* description = RegistreObjets::Description(marqueur.type);
    if (!description || !description->avecCopieTo || !marqueur.numeroValide)
        return std::nullopt;
    const QPair<QString, int32_t> cle(marqueur.type, marqueur.numero);
    if (const auto faite = copiesEnCours->constFind(cle); faite != copiesEnCours->constEnd())
        return MarqueurCellule{marqueur.type, faite->first, true, faite->second};
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(marqueur.type);
    if (!objet)
        return std::nullopt;
    objet->Ouvrir(marqueur.numero, source, description->avecConnexionWeb ? sourceWeb : nullptr,
                  description->dossierEnTransfert ? cheminprojet : QString());
    std::unique_ptr<ObjetPage> copie = objet->CopieTo(concour, cheminprojet);
    if (!copie)
        return std::nullopt;
    copiesEnCours->insert(cle, {copie->Numero(), copie->Nom()});
    return MarqueurCellule{marqueur.type, copie->Numero(), true, copie->Nom()};
}

} // namespace

void WebTableau::CopierContenu(WebTableau& copie, const DestinationCopie& vers)
{
    copierMembres(*this, copie);
    if (!vers.autreProjet) {
        copie.Enregistrer(false, false);
        return;
    }

    CopiesFaites copies;
    const bool premier = copiesEnCours == nullptr;
    if (premier)
        copiesEnCours = &copies;
    struct Fin {
        bool premier;
        ~Fin()
        {
            if (premier)
                copiesEnCours = nullptr;
        }
    } fin{premier};

    copiesEnCours->insert({Type, NumTableau}, {copie.NumTableau, copie.NomTableau});
    // The styles and the marked objects are those of the source project: each comes into the
    // open project under its number there.
    copie.StyleMenuH = NomsObjets::CopierStyleVers(*ConnexionTableau, StyleMenuH, *vers.connexion);
    copie.StyleMenuV = NomsObjets::CopierStyleVers(*ConnexionTableau, StyleMenuV, *vers.connexion);
    copie.StyleContenu = NomsObjets::CopierStyleVers(*ConnexionTableau, StyleContenu, *vers.connexion);

    TexteTableau texte = TexteTableau::Lire(m_tabHtml);
    bool change = false;
    for (QString& cellule : texte.cellules) {
        const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(cellule);
        if (!marqueur)
            continue;
        const std::optional<MarqueurCellule> copieMarque =
            copierMarque(*marqueur, ConnexionTableau, ConnexionTableauWeb, vers.connexion, vers.cheminprojet);
        cellule = copieMarque ? MarqueurCellule::Ecrire(copieMarque->type, copieMarque->numero, copieMarque->nom)
                              : QString();
        change = true;
    }
    if (change)
        copie.SetTabHtml(texte.Ecrire());
    // The contents file is new in the receiving project.
    copie.Enregistrer(false, true);
}
