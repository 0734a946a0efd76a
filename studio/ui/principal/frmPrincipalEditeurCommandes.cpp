// The line editor's commands on the cells of the current line ("&Ajouter", "&Modifier",
// "&Copier", "&Supprimer", "&Déplacer"), the edit of an advanced table and the line save that
// writes the canvas back to the cells and the line.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/NomsObjets.h"
#include "cells/StructLigneGraphique.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/arbres/LecteurObjets.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/DispositionLigne.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/EditeurTableauAvance.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Writes the geometry list back to the database in two steps: each cell is opened, given the
// values of its StructObjet and saved, then the line itself is opened and saved. Widths are taken
// from the rectangles on the canvas, so the canvas must be laid out before the call. Errors are
// not caught here; FrameCaseGraphique_DblClick wraps the call in Essayer.
void frmPrincipal::EnregistrerLigne()
{
    StructLigneGraphique& g = Geometrie();
    CanevasLigne* canevas = Canevas();
    if (!LigneEditee)
        return;
    // The loop reuses this one shared object for each cell, so afterwards CaseCourante holds the
    // last cell saved and not the selected one.
    if (!CaseCourante)
        CaseCourante = std::make_unique<Tessera>();
    int32_t total = 0;
    for (int i = 1; i <= g.nbObj; ++i) {
        StructObjet& o = g.ListeObj.Item(i);
        const int gi = o.IndexObjGlobale;
        // Slots count from 1. An object whose slot is out of range keeps the width it already has
        // in the list, and is still saved below.
        if (gi >= 1 && gi < CanevasLigne::Nombre) {
            o.Largeur = DispositionLigne::PourcentDeLargeur(canevas->Cases(gi).rect.width());
            QString& bulle = canevas->pivobj(gi).bulle;
            // The tip carries the width too, and is rewritten so that it agrees with the value
            // about to be saved.
            bulle = DispositionLigne::BulleAvecLargeur(bulle, o.Largeur);
        }
        // The cell is opened before its fields are set: what is not assigned below goes back to
        // the database as Ouvrir left it.
        CaseCourante->Ouvrir(o.numobj, LigneEditee->ConnexionLigne, LigneEditee->ConnexionLigneObjet, false, -1, -1);
        CaseCourante->LargeurCase = int16_t(o.Largeur);
        CaseCourante->AlignCase = o.AlignCase;
        CaseCourante->AlignVertCase = o.AlignObjVertical;
        CaseCourante->AlignObjCase = o.AlignObjCase;
        // A cell without a colour carries -1 here, because DessinerObjetsLigne turns a null colour
        // into -1; that -1 is what gets written.
        CaseCourante->CouleurFondCase = o.CouleurFond;
        CaseCourante->PositionCase = int16_t(o.Position);
        CaseCourante->Enregistrer(true, false);
        // Adds up the width as the cell holds it after the save, so that the spacing computed
        // below rests on the saved values.
        total += CaseCourante->LargeurCase;
    }
    sauve = false;
    g.CalculEcart(total);
    // LigneEditee may be LigneCourante itself, since InsererObjet opens the editor on
    // *LigneCourante. Both connections are therefore copied before a line is opened again.
    Connexion* connexion = LigneEditee->ConnexionLigne;
    Connexion* connexionObjet = LigneEditee->ConnexionLigneObjet;
    LigneDeTravail().Ouvrir(g.numligne, connexion, connexionObjet, false, 0);
    // Needs LigneCourante to be on the right line already, as the page to mark is read from its
    // numpage.
    MarquerPageModifiee();
    LigneCourante->Enregistrer();
    PositionnerObjetsLigne(g);
}

void frmPrincipal::CommandNouveau_Click()
{
    InsererObjet();
}

// Adds an object to the current line, and makes the line first when there is none. After the
// dialog there are two ways out: a new cell is shown, marked and previewed, or a line made only
// for this insertion is deleted again.
void frmPrincipal::InsererObjet()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!NodeSel)
        return;
    tmrcursor.stop();
    // The work sits in a lambda called on the spot, so that each refusal can return early and
    // still reach RelancerMoteur at the end, which undoes the stop just above.
    [&] {
        if (!DroitEditeurLigne()) {
            MsgBox(QStringLiteral("Pas de droits pour ajouter une ligne dans cette page !"), vbInformation,
                   QStringLiteral("Attention"));
            return;
        }
        bool nouvelle = false;
        // Covers both a missing object and the -1 that stands for "no line". The same test is
        // repeated after AjouterLigne, whose failure Essayer keeps from this method.
        if (!LigneCourante || LigneCourante->numligne <= 0) {
            Essayer([&] { AjouterLigne(); });
            nouvelle = true;
        }
        if (!LigneCourante || LigneCourante->numligne <= 0)
            return;
        // Kept in a local because the number is needed again after the dialog, and
        // LigneCourante->numligne can be set back to -1 by state 0 of the editor.
        const int32_t n = LigneCourante->numligne;
        int32_t cellules = 0;
        Essayer([&] {
            Recordset rs;
            rs.Open(QStringLiteral("select Count(NumCase) as cpte from Case where NumLigne=?"), con.get(),
                    Recordset::LectureSeule, {n});
            cellules = rs.Eof() ? 0 : rs.Entier("cpte", 0);
        });
        Essayer([&] { OuvrirLigne(*LigneCourante, true, -1); });
        EtatEditeurLigne(1);
        // OuvrirLigne and state 1 both start the timer for a user who has the right, so it must be
        // stopped a second time before the dialog.
        tmrcursor.stop();
        QApplication::processEvents();
        // Counted before the insertion: with 3 cells the new one becomes the fourth and passes,
        // with 4 the command stops here.
        if (cellules > 3) {
            MsgBox(QStringLiteral("Vous ne pouvez insérer plus de 4 objets par ligne !"), vbInformation,
                   QStringLiteral("Avertissement"));
            return;
        }
        // Stays -1 when no chooser is set, when the chooser fails and when it returns -1; the
        // three cases are handled alike below.
        int32_t numcase = -1;
        const int32_t numpage = PageCourante ? PageCourante->numpage : -1;
        if (ChoixInsertObjet)
            Essayer([&] { numcase = ChoixInsertObjet(n, con.get(), ConVezuzIde.get(), TableCataloguePage, numpage); });
        if (numcase != -1) {
            if (!CaseCourante)
                CaseCourante = std::make_unique<Tessera>();
            Essayer([&] { CaseCourante->Ouvrir(numcase, con.get(), ConVezuzIde.get(), false, -1, -1); });
            // A new advanced table goes on into its editor, as every other new object goes into
            // the object manager.
            if (CaseCourante->TypeObjetCase == QStringLiteral("Tableau avancé"))
                Essayer([&] { ModifierTableauAvance(numcase); });
            QApplication::processEvents();
            // Reads the line again so that the new cell is drawn. This also drops the selection,
            // since ChargerCanevasLigne sets it to -1.
            Essayer([&] { OuvrirLigne(*LigneCourante, true, -1); });
            // The page shows a new object: it is generated again and the project has unsaved work.
            Essayer([&] { MarquerPageModifiee(); });
            sauve = false;
            RafraichirApercuPointeur();
        } else if (nouvelle) {
            // The line made for the insertion goes again, and the tree with it.
            Essayer([&] {
                // Opened again from the saved number, so that the delete acts on the line just
                // made. State 0 comes after it because it overwrites numligne with -1.
                LigneCourante->Ouvrir(n, con.get(), ConVezuzIde.get(), false, 0);
                LigneCourante->supprimer();
            });
            EtatEditeurLigne(0);
            NumLigneOuverte = -1;
            Essayer([&] {
                // The tree is rebuilt, so the page has to be selected again by its key; the second
                // form of the key is tried only when the first finds no node.
                charge_tree();
                if (numpage >= 0 && !SelectionnerNoeud(CleArbre::DePage(numpage)))
                    SelectionnerNoeud(CleArbre::DePage(numpage, true));
            });
        }
    }();
    // Restarts nothing once the new line has been removed, because numligne is then -1.
    RelancerMoteur();
}

void frmPrincipal::AfficherTaillePage()
{
    const QString texte = TexteTaillePage + QStringLiteral(" - Taille de la section courante ") + QString::number(1)
        + QStringLiteral(" : ") + QString::number(0) + QStringLiteral(" Ko");
    PanneauStatut1->setText(texte);
}

// Takes the number of the cell, not of the table: the table's number is looked up in the cell's
// row, the table is edited, and its size is then stored in the cell. Without an editor window or
// an open project it does nothing.
void frmPrincipal::ModifierTableauAvance(int32_t numcase)
{
    EditeurTableauAvance* editeur = EditeurTableauAvance::Courant();
    if (!editeur || !con)
        return;
    int32_t t = -1;
    {
        // The block ends the recordset's life before the editor starts to work on the same
        // connection.
        Recordset rs;
        rs.Open(QStringLiteral("select NumObjetCase from case where numcase=?"), con.get(), Recordset::LectureSeule,
                {numcase});
        if (!rs.Eof())
            t = rs.Entier("NumObjetCase", -1);
    }
    editeur->Ouvrir(t, *con);
    // A local cell, so that the one the caller may have open in CaseCourante, as InsererObjet
    // does, is left alone. The size is asked for only after Ouvrir has returned.
    Tessera cellule;
    cellule.Ouvrir(numcase, con.get(), ConVezuzIde.get(), false, -1, -1);
    cellule.TailleObj = editeur->TailleObjet();
    cellule.Enregistrer(true, false);
    QApplication::processEvents();
    if (LigneEditee)
        LigneEditee->Modifie = true;
    sauve = false;
}

// Edits the selected object, then reloads the canvas and selects the object again. The button is
// disabled meanwhile, so that events let through during the edit cannot start the command a second
// time.
void frmPrincipal::CommandModifier_Click()
{
    CommandModifier->setEnabled(false);
    [&] {
        if (ObjetSelectionne == -1) {
            MsgBox(QStringLiteral("Veuillez sélectionner un objet."), vbInformation);
            return;
        }
        StructLigneGraphique& g = Geometrie();
        // ObjetSelectionne is a slot on the canvas, while k is the position in ListeObj; -1 means
        // the slot has no object.
        const int16_t k = g.RechercheObjetParIndexGlobale(ObjetSelectionne);
        if (k == -1 || !LigneEditee)
            return;
        tmrcursor.stop();
        // A copy, so that it does not depend on the list, which other methods empty and refill.
        const StructObjet o = g.ListeObj.Item(k);
        bool change = false;
        if (o.TypeObj == QStringLiteral("Tableau avancé")) {
            Essayer([&] { ModifierTableauAvance(o.numobj); });
            // ModifierTableauAvance returns no result, so an advanced table counts as changed
            // after each edit. For the other types, Ouvrir answers -1 when there is nothing to
            // redo.
            change = true;
        } else {
            if (!CaseCourante)
                CaseCourante = std::make_unique<Tessera>();
            int32_t r = -1;
            Essayer([&] {
                r = CaseCourante->Ouvrir(o.numobj, LigneEditee->ConnexionLigne, LigneEditee->ConnexionLigneObjet, true,
                                         TypePageLigne, PageCourante ? PageCourante->numpage : -1);
            });
            change = r != -1;
        }
        // ChargerCanevasLigne resets the selection to -1, so it is saved here and put back before
        // the panel is filled.
        const int32_t selection = ObjetSelectionne;
        Essayer([&] { ChargerCanevasLigne(); });
        ObjetSelectionne = selection;
        AfficherObjetSelectionne();
        Essayer([&] { DessinerObjetsLigne(Geometrie()); });
        if (change) {
            // Generated again even when the node already shows its star.
            Essayer([&] { MarquerPageModifiee(); });
            sauve = false;
            RafraichirApercuPointeur();
        }
        PositionSourisPrecedente = PositionSouris;
        Canevas()->SetMousePointer(CanevasLigne::Defaut);
        // The early returns above come before the timer is stopped, so they can leave without this
        // restart.
        RelancerMoteur();
    }();
    // Must come before ActiverCommandesObjet, which returns at once while this button is disabled;
    // that method may then disable it again.
    CommandModifier->setEnabled(true);
    ActiverCommandesObjet();
}

// Copies the selected cell within its line, working through the database: the copy is stored first
// and the canvas is then reloaded, which is how it appears.
void frmPrincipal::CommandCopier_Click()
{
    tmrcursor.stop();
    [&] {
        if (ObjetSelectionne == -1 || !LigneEditee)
            return;
        StructLigneGraphique& g = Geometrie();
        // The list holds at most four objects, so this refuses a full line: 3 objects allow a
        // copy, 4 do not.
        if (g.nbObj > 3) {
            MsgBox(QStringLiteral("Vous ne pouvez créer plus de 4 objets"), vbExclamation);
            return;
        }
        const int16_t k = g.RechercheObjetParIndexGlobale(ObjetSelectionne);
        if (k == -1)
            return;
        const int32_t c = g.ListeObj.Item(k).numobj;
        Tessera cellule;
        // Here the result of Essayer counts: a cell that could not be opened must not be copied.
        if (!Essayer([&] {
                cellule.Ouvrir(c, LigneEditee->ConnexionLigne, LigneEditee->ConnexionLigneObjet, false, -1, -1);
            }))
            return;
        if (cellule.TypeObjetCase == QLatin1String("ConfigObjet")) {
            // A product catalogue is never copied.
            bool catalogue = false;
            Essayer([&] {
                const auto info = LecteurObjets::Lire(*LigneEditee->ConnexionLigne, cellule.TypeObjetCase,
                                                      cellule.NumObjetCase);
                catalogue = info && info->typeConfig == QLatin1String("Catalogue produits");
            });
            if (catalogue)
                return;
        }
        std::unique_ptr<Tessera> copie;
        Essayer([&] { copie = cellule.Copier(true); });
        // Comes before the reload below, because the canvas draws the widths found in the
        // database.
        if (copie)
            Essayer([&] { LigneEditee->VerifLargeurCases(QStringLiteral("ajouté"), copie->numcase); });
        LigneEditee->Modifie = true;
        Canevas()->SetMousePointer(CanevasLigne::Defaut);
        ObjetSelectionne = -1;
        EtatEditeurLigne(6);
        Essayer([&] { ChargerCanevasLigne(); });
        Essayer([&] { MarquerPageModifiee(); });
        RafraichirApercuPointeur();
        sauve = false;
    }();
    RelancerMoteur();
}

void frmPrincipal::CommandSupprimer_Click()
{
    tmrcursor.stop();
    [&] {
        if (ObjetSelectionne == -1 || !LigneEditee)
            return;
        StructLigneGraphique& g = Geometrie();
        const int16_t k = g.RechercheObjetParIndexGlobale(ObjetSelectionne);
        if (k == -1)
            return;
        const int32_t c = g.ListeObj.Item(k).numobj;
        if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir enlever cet objet de cette ligne ?"), vbYesNo | vbExclamation,
                   QStringLiteral("Attention"))
            != vbYes)
            return;
        {
            // The block ends the life of this cell before the remaining ones are put in order
            // again.
            Tessera CaseASupprimer;
            Essayer([&] {
                CaseASupprimer.Ouvrir(c, LigneEditee->ConnexionLigne, LigneEditee->ConnexionLigneObjet, false, -1, -1);
            });
            Essayer([&] { CaseASupprimer.supprimer(); });
        }
        // The cells left close ranks.
        Essayer([&] { NomsObjets::ReordonnerLignes(*LigneEditee->ConnexionLigne, {LigneEditee->numligne}); });
        TextObjSel->clear();
        // The former value is restored, not simply false, because the flag may already have been
        // set by a caller.
        const bool garde = ChargementEnCours;
        ChargementEnCours = true;
        Pourcent->clear();
        ChargementEnCours = garde;
        ObjetSelectionne = -1;
        Essayer([&] { ChargerCanevasLigne(); });
        Essayer([&] { MarquerPageModifiee(); });
        RafraichirApercuPointeur();
        LigneEditee->Modifie = true;
        sauve = false;
    }();
    RelancerMoteur();
}

// Moves the selected cell to the line picked through ChoixLigne. A result of -1, also kept when
// the choice fails, leaves the canvas, the page mark and the preview as they are.
void frmPrincipal::CommandDeplacer_Click()
{
    if (ObjetSelectionne != -1 && LigneEditee) {
        tmrcursor.stop();
        StructLigneGraphique& g = Geometrie();
        const int16_t k = g.RechercheObjetParIndexGlobale(ObjetSelectionne);
        if (k != -1) {
            int32_t r = -1;
            const int32_t numcase = g.ListeObj.Item(k).numobj;
            if (ChoixLigne)
                Essayer([&] { r = ChoixLigne(LigneEditee->ConnexionLigne, LigneEditee->numpage, LigneEditee->numligne, numcase); });
            if (r != -1) {
                // The cell has left, so the line it came from is put in order again; the receiving
                // line is not touched here.
                Essayer([&] { NomsObjets::ReordonnerLignes(*LigneEditee->ConnexionLigne, {LigneEditee->numligne}); });
                Essayer([&] { ChargerCanevasLigne(); });
                Essayer([&] { DessinerObjetsLigne(Geometrie()); });
                QApplication::processEvents();
                // State 1 clears the selection and the panel, as the selected cell is no longer on
                // this line.
                EtatEditeurLigne(1);
                Essayer([&] { MarquerPageModifiee(); });
                RafraichirApercuPointeur();
                sauve = false;
            }
        }
        RelancerMoteur();
    }
    if (LigneEditee)
        LigneEditee->Modifie = true;
}
