// The editor's mouse: selecting cells, entering and leaving sub-tables, handle drags; the table
// commands of the button column; confirm and cancel.
#include "cells/tableauavance/GeometrieTableauAvance.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/tableauavance/ui/CanevasTableauAvance.h"
#include "cells/tableauavance/ui/PoigneeTableauAvance.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "cells/tableauavance/ui/frmAjoutLC.h"
#include "cells/tableauavance/ui/frmSuppLC.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/QuestionAnnulation.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

using namespace GeometrieTableauAvance;

// Strict on both axes, so a point exactly on an outer border counts as outside: with xdeb 100 and
// Largeur 200, x = 101 passes while 100 and 300 do not.
bool dansTableau(const WebAdvancedTab& t, double x, double y)
{
    return t.xdeb < x && x < t.xdeb + t.Largeur && t.ydeb < y && y < t.ydeb + t.Hauteur;
}

} // namespace

// Takes the row and column limits from the handles, not from the table. The handles must therefore
// already stand on m_selectionne: code that switches m_selectionne has to run PlacePoignees before
// coming here.
void frmAdvancedTab::CalculPosition(double x, double y, int32_t& ligne, int32_t& colonne) const
{
    QList<double> lignes;
    // n rows have n + 1 limits, so a table of 3 rows reads handles 0 to 3. Handle 11 is the ghost
    // of a drag and stays out of this.
    for (int32_t k = 0; k <= m_selectionne->nbli; ++k)
        lignes << imgvert[k]->Position;
    QList<double> colonnes;
    for (int32_t k = 0; k <= m_selectionne->nbcol; ++k)
        colonnes << imghor[k]->Position;
    ligne = Rang(lignes, y);
    colonne = Rang(colonnes, x);
}

// Selects the cells between the press point and (x, y), whichever way the drag went: pressed in
// row 3, column 1 and now in row 1, column 2 gives rows 1 to 3, columns 1 to 2. FermerSelection
// then has the last word on that rectangle.
void frmAdvancedTab::SelectionCase(int32_t x, int32_t y)
{
    if (!m_enfonce)
        return;
    WebAdvancedTab& T = *m_selectionne;
    int32_t l1 = 0, c1 = 0, l2 = 0, c2 = 0;
    CalculPosition(m_xAppui, m_yAppui, l1, c1);
    CalculPosition(x, y, l2, c2);
    const Rectangle r = FermerSelection(T, {std::min(l1, l2), std::min(c1, c2), std::max(l1, l2), std::max(c1, c2)});
    // Moves that stay within the same cells end here, without a redraw.
    if (r == Rectangle{T.lseldeb, T.cseldeb, T.lselfin, T.cselfin})
        return;
    T.lseldeb = r.l1;
    T.cseldeb = r.c1;
    T.lselfin = r.l2;
    T.cselfin = r.c2;
    Dessinesel();
}

// Inside the selected table, the left button starts a selection and the right one drops it and
// shows the main table's frame. Elsewhere on the main table, either button leaves the sub-table
// and starts selecting in the main one.
void frmAdvancedTab::Apercu_MouseDown(Qt::MouseButton bouton, double x, double y)
{
    const int32_t a = Arrondi(x);
    const int32_t b = Arrondi(y);
    const auto commencer = [&] {
        m_enfonce = true;
        m_relache = false;
        // The flags are set before this test, so a drag can start from the very pixel of the
        // previous press; the selection itself stays as it was until the mouse moves.
        if (a == m_xAppui && b == m_yAppui)
            return;
        // Stored before SelectionCase, which reads the press point as the first corner of the
        // selection.
        m_xAppui = a;
        m_yAppui = b;
        SelectionCase(a, b);
    };
    if (dansTableau(*m_selectionne, a, b)) {
        if (bouton == Qt::LeftButton) {
            // A release sets m_relache but leaves m_enfonce true, so it takes both flags to tell
            // that a press is still under way. A further press is ignored until then.
            if (m_enfonce && !m_relache)
                return;
            commencer();
        } else if (bouton == Qt::RightButton) {
            EffaceSelection();
            RemplirFrameTableau(*m_principal);
            MontrerTableau();
        }
    } else if (0 < a && a < m_principal->Largeur && 0 < b && b < m_principal->Hauteur) {
        // Outside the selected sub-table: back to the main table.
        m_selectionne = m_principal;
        m_enfonce = false;
        Apercu->FormeSelVisible = false;
        Apercu->update();
        // The handles must be on the main table before commencer, because SelectionCase finds rows
        // and columns through them.
        PlacePoignees();
        commencer();
    }
}

// Holds the pointer within the selected table, so a drag past an edge keeps selecting up to that
// edge: with xdeb 100 and Largeur 200, x = 350 is taken as 300 and x = 40 as 100.
void frmAdvancedTab::Apercu_MouseMove(Qt::MouseButtons boutons, double x, double y)
{
    if (!(boutons & Qt::LeftButton) || !m_enfonce)
        return;
    const WebAdvancedTab& T = *m_selectionne;
    int32_t X = Arrondi(float(x) > float(T.xdeb) ? x : T.xdeb);
    if (X > T.xdeb + T.Largeur)
        X = Arrondi(T.xdeb + T.Largeur);
    int32_t Y = Arrondi(float(y) > float(T.ydeb) ? y : T.ydeb);
    if (Y > T.ydeb + T.Hauteur)
        Y = Arrondi(T.ydeb + T.Hauteur);
    SelectionCase(X, Y);
}

// A left release inside the table shows the cell frame for a single cell and the table frame for
// several. It is also here that repeated clicks on a cell holding a sub-table lead into it.
void frmAdvancedTab::Apercu_MouseUp(Qt::MouseButton bouton, double x, double y)
{
    m_relache = true;
    if (bouton == Qt::RightButton) {
        Apercu->FormeSelVisible = false;
        Apercu->update();
        return;
    }
    WebAdvancedTab& T = *m_selectionne;
    if (float(T.xdeb) < float(x) && float(x) < float(T.xdeb + T.Largeur) && float(T.ydeb) < float(y)
        && float(y) < float(T.ydeb + T.Hauteur)) {
        if (T.uniqueCase()) {
            if (T.lseldeb > 0 && T.cseldeb > 0) {
                const QString e = T.GetMatrices(T.lseldeb, T.cseldeb);
                if (e.contains(EntreeCellule::MarqueTableau)) {
                    // The first click on a sub-table's cell remembers it, the next one on the same
                    // cell enters. Click (2,3): count 1, remembered. Click (1,1): count 2 but
                    // another cell, so that one is remembered. Click (1,1) again: count 3, same
                    // cell, entered. A cell without a sub-table puts the count back to 0.
                    ++m_clicsSousTableau;
                    if (m_clicsSousTableau == 1) {
                        m_ligneRetenue = T.lseldeb;
                        m_colonneRetenue = T.cseldeb;
                    }
                    if (m_clicsSousTableau > 1 && m_ligneRetenue == T.lseldeb && m_colonneRetenue == T.cseldeb)
                        entrerSousTableau(x, y);
                    else {
                        m_ligneRetenue = T.lseldeb;
                        m_colonneRetenue = T.cseldeb;
                    }
                } else {
                    m_clicsSousTableau = 0;
                }
                // Read again from m_selectionne: entrerSousTableau may have moved it to the
                // sub-table, while T still refers to the parent.
                WebAdvancedTab& S = *m_selectionne;
                if (S.lseldeb > 0 && S.cseldeb > 0)
                    RemplirFrameCase(S.GetMatrices(S.lseldeb, S.cseldeb));
                Onglets->setEnabled(true);
                Onglets->setCurrentIndex(1);
                FrameTableau->lower();
                FrameTableau->hide();
                FrameCase->raise();
                FrameCase->show();
                Erreur->hide();
            }
        } else {
            RemplirFrameTableau(T);
            MontrerTableau();
            Erreur->hide();
        }
    }
    Dessinesel();
}

// Gives the sub-table the place and size of its cell in the parent, then makes it the selected
// table. If getsoustab finds none, the parent stays selected.
void frmAdvancedTab::entrerSousTableau(double x, double y)
{
    WebAdvancedTab& T = *m_selectionne;
    const int32_t l = T.lseldeb;
    const int32_t c = T.cseldeb;
    const EntreeCellule e = T.Entree(l, c);
    WebAdvancedTab* S = T.getsoustab(e.sousTableau);
    if (!S)
        return;
    // A merged cell's anchor takes its extent from the current selection: rows 2 to 4 give R = 3.
    // Otherwise the cell counts as one row and one column.
    const int32_t R = e.EstAncre() ? T.lselfin - T.lseldeb + 1 : 1;
    const int32_t C = e.EstAncre() ? T.cselfin - T.cseldeb + 1 : 1;
    // Column c lies between limits c - 1 and c + C - 1: for c = 2 and C = 3, limits 1 and 4.
    S->xdeb = Corresp(T, c - 1, 0);
    S->ydeb = Corresp(T, l - 1, 1);
    S->Largeur = Corresp(T, c + C - 1, 0) - S->xdeb;
    S->Hauteur = Corresp(T, l + R - 1, 1) - S->ydeb;
    m_selectionne = S;
    PlacePoignees();
    // Selects in the sub-table the cell under the same click. This works during a release because
    // m_enfonce is still true and the handles were just moved.
    SelectionCase(Arrondi(x), Arrondi(y));
}

void frmAdvancedTab::Apercu_DblClick()
{
    if (m_selectionne->cseldeb != 0 && m_selectionne->lseldeb != 0)
        CommandModifier_Click();
}

void frmAdvancedTab::Form_Click()
{
    RemplirFrameTableau(*m_principal);
    MontrerTableau();
    m_selectionne = m_principal;
    PlacePoignees();
    EffaceSelection();
}

// --- Handle drags ---------------------------------------------------------------------------------

void frmAdvancedTab::imghor_MouseDown(int i)
{
    // The ghost starts on the pressed handle, so a click without a move ends in a shift of 0.
    imghor[11]->Position = imghor[i]->Position;
    m_premierDeplacement = true;
}

// x is counted from the handle, which keeps its Position during the drag while the ghost moves: a
// handle at 120 with x = 15 puts the ghost at 135. Both neighbours are read, so i must be at least
// 1.
void frmAdvancedTab::imghor_MouseMove(int i, Qt::MouseButtons boutons, double x)
{
    if (i == 11 || !(boutons & Qt::LeftButton))
        return;
    PoigneeTableauAvance* fantome = imghor[11];
    if (imghor[i]->Affichee()) {
        imghor[i]->Effacer(true);
        placerPoignee(fantome, imghor[i]->Position, true);
        fantome->show();
        fantome->raise();
        Apercu->xGuide = fantome->Position;
        Apercu->GuideColonneVisible = true;
        Apercu->update();
    }
    const double p = imghor[i]->Position + Arrondi(x);
    // A refused position leaves the ghost and the guide at the last permitted place, and the
    // release uses that place.
    if (DeplacementPermis(imghor[i - 1]->Position, imghor[i + 1]->Position, p, m_selectionne->Largeur)) {
        placerPoignee(fantome, p, true);
        Apercu->xGuide = p + fantome->width() / 2.0;
        Apercu->update();
    }
}

void frmAdvancedTab::imghor_MouseUp(int i)
{
    WebAdvancedTab& T = *m_selectionne;
    PoigneeTableauAvance* fantome = imghor[11];
    // The shift needs the handle's old Position, so it is computed before placerPoignee moves the
    // handle: from 120 to 135 gives 15.
    const double b = RedimensionnerColonne(T, i, fantome->Position - imghor[i]->Position);
    placerPoignee(imghor[i], fantome->Position, true);
    fantome->hide();
    imghor[i]->Effacer(false);
    Apercu->GuideColonneVisible = false;
    Apercu->update();
    // The main table is redrawn even when a sub-table was resized, since the sub-table is shown
    // inside it.
    if (b != 0)
        Dessine(*m_principal);
    // Run whatever the result, so that the handles follow the table's limits and not the spot
    // where the ghost was dropped.
    PlacePoignees();
    if (T.lseldeb != 0 && T.cseldeb != 0) {
        Dessinesel();
        HauteurCase->setText(QString::number(T.GetTailleLignes(T.lseldeb)));
        LargeurCase->setText(QString::number(T.GetTailleColonnes(T.cseldeb)));
    }
}

void frmAdvancedTab::imgvert_MouseDown(int i)
{
    imgvert[11]->Position = imgvert[i]->Position;
}

// The row counterpart of imghor_MouseMove: y is an offset from the pressed handle, and Hauteur
// bounds the move.
void frmAdvancedTab::imgvert_MouseMove(int i, Qt::MouseButtons boutons, double y)
{
    if (i == 11 || !(boutons & Qt::LeftButton))
        return;
    PoigneeTableauAvance* fantome = imgvert[11];
    if (imgvert[i]->Affichee()) {
        imgvert[i]->Effacer(true);
        placerPoignee(fantome, imgvert[i]->Position, false);
        fantome->show();
        fantome->raise();
        Apercu->yGuide = fantome->Position;
        Apercu->GuideLigneVisible = true;
        Apercu->update();
    }
    const double p = imgvert[i]->Position + Arrondi(y);
    if (DeplacementPermis(imgvert[i - 1]->Position, imgvert[i + 1]->Position, p, m_selectionne->Hauteur)) {
        placerPoignee(fantome, p, false);
        Apercu->yGuide = p + fantome->height() / 2.0;
        Apercu->update();
    }
}

void frmAdvancedTab::imgvert_MouseUp(int i)
{
    WebAdvancedTab& T = *m_selectionne;
    PoigneeTableauAvance* fantome = imgvert[11];
    // Computed while the handle still has its old Position, as for columns.
    const double b = RedimensionnerLigne(T, i, fantome->Position - imgvert[i]->Position);
    placerPoignee(imgvert[i], fantome->Position, false);
    fantome->hide();
    imgvert[i]->Effacer(false);
    Apercu->GuideLigneVisible = false;
    Apercu->update();
    if (b != 0)
        Dessine(*m_principal);
    PlacePoignees();
    if (T.lseldeb != 0 && T.cseldeb != 0) {
        Dessinesel();
        HauteurCase->setText(QString::number(T.GetTailleLignes(T.lseldeb)));
        LargeurCase->setText(QString::number(T.GetTailleColonnes(T.cseldeb)));
    }
}

// --- Table commands -------------------------------------------------------------------------------

void frmAdvancedTab::cmdFusion_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    // Fusion hands back the objects to delete; the form removes them before redrawing.
    for (const ReferenceObjet& objet : T.Fusion())
        SupprimerObjet(objet.type, objet.numero);
    Dessine(*m_principal);
    PlacePoignees();
    Dessinesel();
    RemplirFrameCase(T.GetMatrices(T.lseldeb, T.cseldeb));
    MontrerCase();
}

void frmAdvancedTab::cmdDefusion_Click()
{
    m_selectionne->Refractionner();
    Dessine(*m_principal);
    PlacePoignees();
    Dessinesel();
    cmdFusion->setEnabled(true);
}

void frmAdvancedTab::cmdInsertionTableau_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    // Several selected cells are merged first, so that the sub-table goes into one cell.
    if (!T.uniqueCase()) {
        for (const ReferenceObjet& objet : T.Fusion())
            SupprimerObjet(objet.type, objet.numero);
    }
    T.InsertionTableau();
    T.lselfin = T.lseldeb;
    T.cselfin = T.cseldeb;
    Dessine(*m_principal);
    PlacePoignees();
    Dessinesel();
}

void frmAdvancedTab::cmdSuppObj_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    T.SuppObjet(T.lseldeb, T.cseldeb);
    Dessine(*m_principal);
    Dessinesel();
}

void frmAdvancedTab::cmdAjoutLC_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    // Stops only when both kinds are full. With a single one full, the dialog opens and offers the
    // other.
    if (T.nbli == WebAdvancedTab::Maximum && T.nbcol == WebAdvancedTab::Maximum) {
        MsgBox(QStringLiteral("Vous ne pouvez plus ajouter ni ligne ni colonne ! Le tableau ne peut pas excéder 10 "
                              "lignes et 10 colonnes."),
               vbExclamation | vbOKCancel, QStringLiteral("Ajout impossible"));
        return;
    }
    QString quoi;
    QString ou;
    int32_t nombre = 0;
    // The three values are filled in even on cancel, so the result has to be tested before they
    // are used.
    if (frmAjoutLC::Instance().Ouvrir(T, quoi, nombre, ou) != 1)
        return;
    T.AjoutLC(quoi, nombre, ou);
    Dessine(*m_principal);
    // Row and column numbers may have shifted, so the editor goes back to the main table with
    // nothing selected.
    m_selectionne = m_principal;
    PlacePoignees();
    EffaceSelection();
}

void frmAdvancedTab::cmdSuppLC_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    QString quoi;
    if (frmSuppLC::Instance().Ouvrir(T, quoi) != 1)
        return;
    T.SuppLC(quoi);
    Dessine(*m_principal);
    m_selectionne = m_principal;
    PlacePoignees();
    EffaceSelection();
}

void frmAdvancedTab::CommandValider_Click()
{
    // The two flags are opposites: false, true for a new table and true, false for an existing
    // one.
    m_principal->Enregistrer(!m_nouveau, m_nouveau);
    QApplication::processEvents();
    done(Accepted);
}

void frmAdvancedTab::CommandAnnuler_Click()
{
    if (!m_principal)
        return;
    // The question is asked only if the table differs from its state at opening; refusing to quit
    // keeps the editor open.
    if (m_principal->Empreinte() != m_empreinteOuverture
        && !QuitterSansEnregistrer(QStringLiteral("Tableau avancé")))
        return;
    // Done after the question, so a new table survives if the user chooses to stay.
    if (m_nouveau)
        m_principal->supprimer(-1);
    done(Rejected);
    QApplication::processEvents();
}
