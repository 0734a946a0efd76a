// The "Objet en cours" panel of the line editor: the selected cell's width, alignments, position
// and background colour.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/StructLigneGraphique.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "platform/base/Basic.h"
#include "platform/base/Essayer.h"
#include "platform/base/NombreTexte.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/CouleurBoite.h"
#include "platform/ui/PaletteCouleur.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The selected object of the geometry, or none.
StructObjet* objetSelectionne(StructLigneGraphique& g, int32_t selection)
{
    // Selections count from 1, so 0 and -1 both give null. The index is checked against nbObj and
    // also against the list's real length before Item is called. The pointer leads into the list
    // itself: what a caller writes through it changes the geometry, so it must not be kept once
    // the list changes.
    if (selection < 1 || selection > g.nbObj || selection > g.ListeObj.Count())
        return nullptr;
    return &g.ListeObj.Item(selection);
}

// After a list moved the selected object: the line is stored and the preview rebuilt, with the
// pointer's centring reset. Nothing moved, nothing is stored.
void enregistrerPlacement(frmPrincipal& f)
{
    // RecentrerSouris doubles as the sign that something moved: PosObjSel_Click and
    // ComboPositionCase_Click set it only after a real change, then call here in either case. It
    // is cleared before storing, so one change is stored once.
    if (!f.RecentrerSouris)
        return;
    f.RecentrerSouris = false;
    f.SourisRecentree = false;
    Essayer([&] { f.EnregistrerLigne(); });
    f.RafraichirApercuPointeur();
}

} // namespace

// Only schedules the work: TimerPourcent_Timer applies the width, reading the box again when it
// fires. While that method runs ChargementEnCours is true, so the text it writes into the box
// schedules nothing here.
void frmPrincipal::Pourcent_Click()
{
    if (ChargementEnCours)
        return;
    const QString texte = Pourcent->text().trimmed();
    // An emptied box is not corrected at once, which lets the user clear it before typing another
    // number.
    if (texte.isEmpty()) {
        TimerPourcent.stop();
        TimerPourcent.start();
        return;
    }
    StructObjet* o = objetSelectionne(Geometrie(), ObjetSelectionne);
    const std::optional<double> valeur = NombreTexte::Lire(texte, true);
    if (!valeur) {
        if (o)
            Pourcent->setText(QString::number(o->Largeur));
        return;
    }
    if (o && *valeur == o->Largeur)
        return;
    // Each new value begins the wait again: typing 7 and then 75 before the timer fires applies
    // only 75.
    TimerPourcent.stop();
    TimerPourcent.start();
}

void frmPrincipal::TimerPourcent_Timer()
{
    // The timer runs once for the last request.
    TimerPourcent.stop();
    const bool garde = ChargementEnCours;
    ChargementEnCours = true;
    // The body is a lambda so that its early returns still reach the lines after it, which put
    // back the earlier value of ChargementEnCours.
    [&] {
        StructLigneGraphique& g = Geometrie();
        StructObjet* o = objetSelectionne(g, ObjetSelectionne);
        if (ObjetSelectionne == -1 || !o || !LigneEditee)
            return;
        const std::optional<double> valeur = NombreTexte::Lire(Pourcent->text(), true);
        // The upper bound is tested on the number as typed, before CLng: 120 and 100.4 are both
        // refused and the old width comes back. Too small a value is raised instead: 3 becomes 5,
        // in the box as well.
        if (!valeur || *valeur > 100) {
            Pourcent->setText(QString::number(o->Largeur));
            return;
        }
        int32_t v = Basic::CLng(*valeur);
        if (v < 5) {
            Pourcent->setText(QStringLiteral("5"));
            v = 5;
        }
        o->Largeur = v;
        // The object's numobj is the cell number under which its Tessera is opened and stored
        // below.
        const int32_t numcase = o->numobj;
        tmrcursor.stop();
        if (!CaseCourante)
            CaseCourante = std::make_unique<Tessera>();
        Essayer([&] {
            CaseCourante->Ouvrir(numcase, LigneEditee->ConnexionLigne, LigneEditee->ConnexionLigneObjet, false, -1, -1);
            // The cast loses nothing, since v lies between 5 and 100 here.
            CaseCourante->LargeurCase = int16_t(v);
            CaseCourante->Enregistrer(true, false);
        });
        if (!LigneCourante || LigneCourante->numligne != g.numligne) {
            // The line was left before the width applied: its page is flagged, nothing redrawn.
            Essayer([&] {
                Recordset rs;
                rs.Open(QStringLiteral("select NumPage from Ligne where NumLigne = ?"), LigneEditee->ConnexionLigne,
                        Recordset::LectureSeule, {g.numligne});
                if (!rs.Eof())
                    LigneEditee->ConnexionLigne->Execute(
                        QStringLiteral("Update Page set modifpage = true where numpage = ?"), {rs.Entier("NumPage", -1)});
            });
            sauve = false;
            return;
        }
        CanevasLigne* canevas = Canevas();
        // Every slot is hidden first and only 1 to nbObj are shown again, so slots used by a line
        // with more objects do not linger. The selected cell alone keeps its border.
        for (int i = 0; i < CanevasLigne::Nombre; ++i) {
            canevas->pivobj(i).visible = false;
            canevas->Cases(i).visible = false;
            canevas->Espaces(i).visible = false;
            canevas->pivobj(i).rect.setSize(QSizeF(720, 720));
            if (i != ObjetSelectionne)
                canevas->Cases(i).bordure = false;
        }
        for (int i = 1; i <= g.nbObj && i < CanevasLigne::Nombre; ++i) {
            canevas->pivobj(i).visible = true;
            canevas->Cases(i).visible = true;
            canevas->Espaces(i).visible = true;
        }
        Essayer([&] { DessinerObjetsLigne(g); });
        // The page shows the new width once generated again; the project has unsaved work.
        Essayer([&] { MarquerPageModifiee(); });
        sauve = false;
        RafraichirApercuPointeur();
        // ChargementEnCours is still true while these events run, so Pourcent_Click ignores
        // changes made during them.
        QApplication::processEvents();
        RelancerMoteur();
    }();
    ChargementEnCours = garde;
    TimerPourcent.stop();
}

void frmPrincipal::PosObjSel_Click()
{
    if (ChargementLigne)
        return;
    // The order must match the entries of the list, whose index picks the stored word.
    static const char* const valeurs[3] = {"LEFT", "CENTER", "RIGHT"};
    const int index = PosObjSel->currentIndex();
    StructObjet* o = objetSelectionne(Geometrie(), ObjetSelectionne);
    if (o && index >= 0 && index < 3) {
        const QString nouvelle = QString::fromLatin1(valeurs[index]);
        // The comparison ignores the case of the stored word: "center" already counts as CENTER
        // and is not stored again. PosCaseSel_Click compares exactly.
        if (nouvelle != o->AlignObjCase.toUpper() && o->IndexObjGlobale == ObjetSelectionne) {
            o->AlignObjCase = nouvelle;
            CanevasLigne* canevas = Canevas();
            const QRectF cellule = canevas->Cases(ObjetSelectionne).rect;
            QRectF& vignette = canevas->pivobj(ObjetSelectionne).rect;
            // The 360 is half the 720 width that TimerPourcent_Timer gives the thumbnails. For a
            // cell at 1000 that is 3000 wide, the left edge goes to 1000, to 1000 + 1500 - 360 =
            // 2140, or to 1000 + 3000 - 720 = 3280.
            if (index == 0)
                vignette.moveLeft(cellule.left());
            else if (index == 1)
                vignette.moveLeft(cellule.left() + cellule.width() / 2 - 360);
            else
                vignette.moveLeft(cellule.left() + cellule.width() - vignette.width());
            canevas->update();
            RecentrerSouris = true;
        }
    }
    enregistrerPlacement(*this);
}

void frmPrincipal::PosCaseSel_Click()
{
    if (ChargementLigne)
        return;
    static const char* const valeurs[4] = {"LEFT", "CENTER", "RIGHT", "NOJUSTIFY"};
    const int index = PosCaseSel->currentIndex();
    StructObjet* o = objetSelectionne(Geometrie(), ObjetSelectionne);
    bool change = false;
    if (o && index >= 0 && index < 4 && o->IndexObjGlobale == ObjetSelectionne
        && o->AlignCase != QLatin1String(valeurs[index])) {
        o->AlignCase = QString::fromLatin1(valeurs[index]);
        change = true;
    }
    // Both flags are dropped even when nothing changed; this handler tracks its own change in a
    // local and does not use enregistrerPlacement.
    RecentrerSouris = false;
    SourisRecentree = false;
    if (change) {
        Essayer([&] { EnregistrerLigne(); });
        tmrcursor.stop();
        RafraichirApercuPointeur();
        RelancerMoteur();
    }
}

void frmPrincipal::ComboPositionCase_Click()
{
    if (ChargementLigne)
        return;
    StructLigneGraphique& g = Geometrie();
    StructObjet* o = objetSelectionne(g, ObjetSelectionne);
    // The list counts from 0 and positions from 1. With no entry chosen the index is -1, which
    // gives 0 and fails the test below.
    const int32_t nouvelle = ComboPositionCase->currentIndex() + 1;
    if (o && nouvelle >= 1 && o->IndexObjGlobale == ObjetSelectionne && nouvelle != o->Position) {
        const int32_t ancienne = o->Position;
        // Each neighbour moves once: they are all found before any moves.
        QList<StructObjet*> voisins;
        if (nouvelle < ancienne) {
            // Moving up: with A, B, C, D at 1 to 4, taking D to 2 finds B and C, which go to 3 and
            // 4. A position that holds no object is skipped.
            for (int32_t p = nouvelle; p <= ancienne - 1; ++p) {
                const int16_t k = g.RechercheObjetParPosition(p);
                if (k > 0 && &g.ListeObj.Item(k) != o)
                    voisins.append(&g.ListeObj.Item(k));
            }
            for (StructObjet* v : voisins)
                v->Position += 1;
        } else {
            // Moving down mirrors this: taking A to 3 finds B and C, which go to 1 and 2.
            for (int32_t p = ancienne + 1; p <= nouvelle; ++p) {
                const int16_t k = g.RechercheObjetParPosition(p);
                if (k > 0 && &g.ListeObj.Item(k) != o)
                    voisins.append(&g.ListeObj.Item(k));
            }
            for (StructObjet* v : voisins)
                v->Position -= 1;
        }
        o->Position = nouvelle;
        RecentrerSouris = true;
    }
    enregistrerPlacement(*this);
}

void frmPrincipal::Checktransparent_Click()
{
    if (ChargementLigne)
        return;
    StructObjet* o = objetSelectionne(Geometrie(), ObjetSelectionne);
    // A CouleurFond of -1 stands for transparent. Unticking takes whatever colour the box holds at
    // that moment.
    if (Checktransparent->isChecked()) {
        CommandPalette->setEnabled(false);
        TextCouleurFondCase->setEnabled(false);
        if (o)
            o->CouleurFond = -1;
    } else {
        CommandPalette->setEnabled(true);
        TextCouleurFondCase->setEnabled(true);
        if (o)
            o->CouleurFond = CouleurBoite::Lire(TextCouleurFondCase);
    }
    if (!o)
        return;
    Essayer([&] { EnregistrerLigne(); });
    Essayer([&] { DessinerObjetsLigne(Geometrie()); });
    RafraichirApercuPointeur();
}

void frmPrincipal::CommandPalette_Click()
{
    tmrcursor.stop();
    StructObjet* o = objetSelectionne(Geometrie(), ObjetSelectionne);
    if (o && LigneEditee) {
        const int32_t couleur = PaletteCouleur::ChoixCouleur(o->CouleurFond, LigneEditee->ConnexionLigne);
        // Here -1 means that no colour was taken, so the palette cannot make a cell transparent;
        // only the check box does.
        if (couleur != -1) {
            o->CouleurFond = couleur;
            // The box receives the colour before the untick below, because Checktransparent_Click
            // reads the object's colour back from that box.
            CouleurBoite::Definir(TextCouleurFondCase, couleur);
            TextCouleurFondCase->setText(WebUtils().ColorToHexa(couleur));
            Essayer([&] { EnregistrerLigne(); });
            QApplication::processEvents();
            Checktransparent->setChecked(false);
            Essayer([&] { DessinerObjetsLigne(Geometrie()); });
            RafraichirApercuPointeur();
        }
    }
    RelancerMoteur();
}
