/*
 * Runs one search from start to end: empties the result tree, fills "Non référencé", adds the
 * catalogue if the current line calls for it, then tries the pages one by one. The loader fills
 * the branches and counts the objects, while this code decides which roots stay. Roots appear in
 * the order they are added, so the order of these steps is the order on screen.
 */
#include "cells/arbres/RechercheObjets.h"

#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/ModeleArbre.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

int RechercheObjets::Lancer(ModeleArbre& resultats, ContexteArbres& contexte, const CriteresRecherche& criteres,
                            const Progression& progression)
{
    // A missing connection also gives -1. The test comes before Vider, so a refused call leaves
    // the results of the running search alone.
    if (m_enCours || !contexte.connexion)
        return -1;
    m_enCours = true;
    // Resets the flag on every way out, exceptions included; otherwise one failed search would
    // block all later ones.
    struct Fin {
        bool& enCours;
        ~Fin() { enCours = false; }
    } fin{m_enCours};

    const QString nsel = QStringLiteral("page_nsel");
    const QString sel = QStringLiteral("page_sel");
    ChargeurArbre chargeur(resultats, contexte, PolitiqueArbre::Resultats(criteres));
    resultats.Vider();
    resultats.Ajouter(QString(), ClesNoeud::Autres, QStringLiteral("Non référencé"), nsel, sel);
    chargeur.Charger(ClesNoeud::Autres);
    resultats.Developper(ClesNoeud::Autres);

    if (contexte.numligne != -1) {
        Recordset ligne;
        ligne.Open(QStringLiteral("SELECT NumPage FROM Ligne WHERE NumLigne = ?"), contexte.connexion,
                   Recordset::LectureSeule, {contexte.numligne});
        if (!ligne.Eof() && ligne.Entier("NumPage", -1) != -1 && contexte.TypePage >= 0) {
            resultats.Ajouter(QString(), ClesNoeud::Catal, QStringLiteral("Catalogue"), nsel, sel);
            // The catalogue is not loaded in this run; it only receives a child without text.
            resultats.Ajouter(ClesNoeud::Catal, ClesNoeud::ChCatal, QString(), QStringLiteral("objet"));
        }
    }

    Recordset pages;
    pages.Open(QStringLiteral("SELECT Page.NumPage, Page.NomPage FROM Categorie INNER JOIN Page ON "
                              "Categorie.LibelleCategorie = Page.TypePage ORDER BY Categorie.PositionCategorie, "
                              "Page.PositionPage"),
               contexte.connexion, Recordset::LectureSeule);
    const int maximum = pages.RecordCount();
    for (int position = 0; !pages.Eof(); pages.MoveNext(), ++position) {
        const int32_t numpage = pages.Entier("NumPage", -1);
        const QString cle = ClesNoeud::Page(numpage);
        // A page is added first because the loader fills an existing node, then removed again if
        // nothing matched. If the key is already taken, the page is not loaded twice, but progress
        // is still reported.
        if (resultats.Ajouter(QString(), cle, GenresArbre::TextePage(pages.Texte("NomPage")), nsel, sel)) {
            chargeur.Charger(cle);
            if (resultats.Enfants(cle).isEmpty())
                resultats.Retirer(cle);
            else
                resultats.Developper(cle);
        }
        if (progression)
            progression(position, maximum);
    }
    // Added first to stand at the top, it is dropped here if it stayed empty.
    if (resultats.Enfants(ClesNoeud::Autres).isEmpty())
        resultats.Retirer(ClesNoeud::Autres);
    return chargeur.NbObjetsTrouves;
}
