/*
 * Places an object in a line of a page by making a cell for it. For a new object the cell comes
 * first, then the object, then the link between them is saved, and the cell is opened for editing
 * except for the advanced table. An existing object starts from a cell of its own as well. Both
 * ways end in Terminer, which checks that the cell still exists, and either has the line check its
 * cell widths or removes the cell and answers -1.
 */
#include "studio/site/InsertionObjet.h"

#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

namespace {

bool CaseExiste(Connexion* con, int32_t numcase)
{
    // Zero and negative numbers, -1 among them, are answered without a query.
    if (numcase <= 0)
        return false;
    Recordset rs;
    rs.Open(QStringLiteral("select NumCase from Case where NumCase = ?"), con, Recordset::LectureSeule, {numcase});
    return !rs.Eof();
}

} // namespace

const QVector<InsertionObjet::Genre>& InsertionObjet::Genres()
{
    // The position in this table is the index that callers pass and that is compared with
    // TableauAvance, so reordering the entries changes their meaning.
    static const QVector<Genre> genres = {
        {QStringLiteral("Image"), QStringLiteral("Image"), 0, 1, QStringLiteral("img.png")},
        {QStringLiteral("Texte"), QStringLiteral("Texte"), 0, 2, QStringLiteral("txt.png")},
        {QStringLiteral("Tableau"), QStringLiteral("Tableau"), 0, 3, QStringLiteral("tableau.png")},
        {QStringLiteral("Recherche"), QStringLiteral("Recherche"), 1, 4, QStringLiteral("recherche.png")},
        {QStringLiteral("Compteur"), QStringLiteral("Compteur"), 1, 3, QStringLiteral("compteur.png")},
        {QStringLiteral("Flash"), QStringLiteral("Flash"), 1, 2, QStringLiteral("flash.png")},
        {QStringLiteral("Formulaire"), QStringLiteral("Email"), 1, 1, QStringLiteral("email.png")},
        {QStringLiteral("Objet libre"), QStringLiteral("ObjetLibre"), 0, 6, QStringLiteral("libre.png")},
        {QStringLiteral("News"), QStringLiteral("News"), 0, 4, QStringLiteral("news.png")},
        {QStringLiteral("Tableau avancé"), QStringLiteral("Tableau avancé"), 0, 5, QStringLiteral("tabavance.png")},
        {QStringLiteral("Plan de site"), QStringLiteral("PlanSite"), 1, 5, QStringLiteral("plansite.png")},
        {QStringLiteral("Diaporama"), QStringLiteral("Diaporama"), 1, 6, QStringLiteral("diaporama.png")},
    };
    return genres;
}

bool InsertionObjet::Disponible(int index)
{
    // The range is tested first, so a bad index never reaches the table.
    return index >= 0 && index < Genres().size() && RegistreObjets::EstEnregistre(Genres()[index].type);
}

int32_t InsertionObjet::NouvelObjet(int index, int32_t numligne, Connexion* con, Connexion* conweb,
                                    int32_t numTable, int32_t numpage)
{
    // Leaves before anything is created, so there is no cell to remove.
    if (!Disponible(index))
        return -1;
    const Genre& genre = Genres()[index];
    Tessera cellule;
    const int32_t numcase = cellule.Initialiser(numligne, con, conweb, false, numTable);

    int32_t numobjet = -1;
    try {
        // A null object leaves numobjet at -1 and takes the same way out as an object that could
        // not be initialised.
        if (std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre.type))
            numobjet = objet->Initialiser(con, conweb, numTable);
    } catch (...) {
        cellule.supprimer(); // no empty cell is left behind
        throw;
    }
    if (numobjet == -1) {
        cellule.supprimer();
        return -1;
    }

    // The link is saved before the cell is reopened by number below, as that second Tessera is a
    // separate object.
    cellule.NumObjetCase = numobjet;
    cellule.TypeObjetCase = genre.type;
    cellule.Enregistrer(false, true);

    int32_t resultat = numcase;
    // The advanced table skips the editing step: resultat keeps the cell's number, which Terminer
    // takes as success.
    if (index != TableauAvance) {
        Tessera edition;
        resultat = edition.Ouvrir(numcase, con, conweb, true, numTable, numpage);
    }
    return Terminer(resultat, numcase, QStringLiteral("ajouté"), numligne, con, conweb);
}

int32_t InsertionObjet::ObjetExistant(int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable)
{
    Tessera cellule;
    const int32_t numcase = cellule.Initialiser(numligne, con, conweb, true, numTable);
    // The cell number is passed twice because no editing result exists here; success depends on
    // the number being positive and the cell being in the table.
    return Terminer(numcase, numcase, QStringLiteral("modifié"), numligne, con, conweb);
}

int32_t InsertionObjet::Terminer(int32_t resultat, int32_t numcase, const QString& mot, int32_t numligne,
                                 Connexion* con, Connexion* conweb)
{
    // The object manager may have deleted the cell it was given: nothing is inserted then.
    const bool existe = CaseExiste(con, numcase);
    // Any result of 0 or less becomes -1, so callers have a single failure value to test.
    if (!existe || resultat <= 0)
        resultat = -1;
    if (resultat != -1) {
        WebLigne ligne;
        ligne.Ouvrir(numligne, con, conweb, false, 0);
        ligne.VerifLargeurCases(mot, resultat);
    } else if (existe) {
        Tessera cellule;
        cellule.Ouvrir(numcase, con, conweb, false);
        cellule.supprimer();
    }
    return resultat;
}
