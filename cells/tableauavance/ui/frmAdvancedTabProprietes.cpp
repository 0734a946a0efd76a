// The editor's panels: the selected table's look, the selected cell's look and object group, the
// colour choices, the name lookup of the cells' objects and the preview tab.
#include "cells/GestionCriteres.h"
#include "cells/tableauavance/GeometrieTableauAvance.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/tableauavance/ui/CanevasTableauAvance.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/PaletteCouleur.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QScopeGuard>
#include <QUrl>
#include <QWebEngineView>

namespace {

// Name of the property under which a colour box keeps its number, written by afficherCouleur and
// read back by couleurAffichee.
const char* const ProprieteCouleur = "couleur";

// A colour box shows its number as its background; none shows white.
void afficherCouleur(QLabel* boite, int32_t couleur)
{
    // The number is stored beside the shown background because the two can differ: no colour is
    // stored as -1 but shown as white.
    boite->setProperty(ProprieteCouleur, couleur);
    const QColor fond = couleur < 0 ? QColor(Qt::white) : PaletteCouleur::VersQColor(couleur);
    boite->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(fond.name()));
}

void afficherCouleur(QLabel* boite, const QString& texte)
{
    afficherCouleur(boite, WebUtils().HexaToLong(texte));
}

int32_t couleurAffichee(const QLabel* boite)
{
    // A box that was never filled counts as white, whereas one filled with no colour gives back
    // -1.
    const QVariant valeur = boite->property(ProprieteCouleur);
    return valeur.isValid() ? valeur.toInt() : 0xFFFFFF;
}

// Translates the stored alignment into the panel's word; valeurVerticale is its inverse, so the
// two must change together. Any value other than top or middle, an empty one included, becomes
// "bas".
QString motVertical(const QString& valeur)
{
    if (valeur == QLatin1String("top"))
        return QStringLiteral("haut");
    if (valeur == QLatin1String("middle"))
        return QStringLiteral("milieu");
    return QStringLiteral("bas");
}

// Paired with valeurHorizontale in the same way, with "droite" for whatever is neither left nor
// center.
QString motHorizontal(const QString& valeur)
{
    if (valeur == QLatin1String("left"))
        return QStringLiteral("gauche");
    if (valeur == QLatin1String("center"))
        return QStringLiteral("centre");
    return QStringLiteral("droite");
}

// Turns the word picked in PosVert back into the value stored in the entry. A word it doesn't know
// becomes "bottom", so a renamed choice in the list would silently end up there.
QString valeurVerticale(const QString& mot)
{
    if (mot == QLatin1String("haut"))
        return QStringLiteral("top");
    if (mot == QLatin1String("milieu"))
        return QStringLiteral("middle");
    return QStringLiteral("bottom");
}

QString valeurHorizontale(const QString& mot)
{
    if (mot == QLatin1String("gauche"))
        return QStringLiteral("left");
    if (mot == QLatin1String("centre"))
        return QStringLiteral("center");
    return QStringLiteral("right");
}

QString nombreTexte(double valeur)
{
    // Up to 15 significant digits without trailing zeros: 50.0 reads "50" and a third of 100 reads
    // "33.3333333333333".
    return QString::number(valeur, 'g', 15);
}

int32_t entier(const QString& texte)
{
    return Basic::CLng(Basic::Val(texte));
}

} // namespace

void frmAdvancedTab::MontrerTableau()
{
    Onglets->setCurrentIndex(0);
    // The panels are switched here as well, because a tab bar sends no change signal when the tab
    // is already the current one.
    FrameTableau->raise();
    FrameTableau->show();
    FrameCase->hide();
    Erreur->hide();
}

// Shows the cell panel without testing the selection as Onglets_Click does, so it is up to the
// caller to have one cell selected.
void frmAdvancedTab::MontrerCase()
{
    Onglets->setCurrentIndex(1);
    FrameCase->raise();
    FrameCase->show();
    FrameTableau->hide();
}

void frmAdvancedTab::RemplirFrameTableau(WebAdvancedTab& t)
{
    // Filling the fields sets off their change handlers. The flag makes them return, or they would
    // write half-filled values back to the table.
    m_remplissage = true;
    NomTab->setText(t.nom);
    nbcolonnes->setText(t.nbcol == 1 ? QStringLiteral("1 colonne") : QString::number(t.nbcol) + QStringLiteral(" colonnes"));
    nblignes->setText(t.nbli == 1 ? QStringLiteral("1 ligne") : QString::number(t.nbli) + QStringLiteral(" lignes"));
    // The main table fills the page, hence the fixed 100 by 100. A sub-table shows the size of the
    // row and column selected in its parent, so the parent's selection must point at the cell that
    // holds it.
    if (t.num == m_principal->num) {
        HauteurTab->setText(QStringLiteral("100"));
        LargeurTab->setText(QStringLiteral("100"));
    } else if (WebAdvancedTab* pere = m_principal->TabPere(t)) {
        HauteurTab->setText(nombreTexte(pere->GetTailleLignes(pere->lseldeb)));
        LargeurTab->setText(nombreTexte(pere->GetTailleColonnes(pere->cseldeb)));
    }
    afficherCouleur(CouleurBordure, t.bordercolor);
    cellpadding->setText(QString::number(t.cellpadding));
    cellspacing->setText(QString::number(t.cellspacing));
    Border->setText(QString::number(t.Border));
    // One text serves for three grounds: empty is transparent, a dot means a picture file,
    // anything else is a colour. The palette and browse buttons follow, with only the one that
    // suits the ground enabled.
    if (t.bgcolor.isEmpty()) {
        CheckTransparentTab->setChecked(true);
        CommandPaletteTab->setEnabled(false);
        CommandParcourirTab->setEnabled(false);
        afficherCouleur(TabCouleurFond, -1);
    } else if (t.bgcolor.contains(QLatin1Char('.'))) {
        CheckImageTab->setChecked(true);
        CommandParcourirTab->setEnabled(true);
        TextImageTab->setText(t.bgcolor);
        CommandPaletteTab->setEnabled(false);
    } else {
        CheckCouleurTab->setChecked(true);
        CommandPaletteTab->setEnabled(true);
        afficherCouleur(TabCouleurFond, t.bgcolor);
        CommandParcourirTab->setEnabled(false);
    }
    // A thickness below 1 is how an invisible border is stored.
    if (t.Border < 1) {
        NonVisible->setChecked(true);
        montrerBordure(false);
    } else {
        BordVisible->setChecked(true);
        montrerBordure(true);
    }
    // Events still waiting are handled while the flag is up, so late change signals from the
    // fields above are ignored too.
    QApplication::processEvents();
    m_remplissage = false;
}

void frmAdvancedTab::montrerBordure(bool visible)
{
    // The casts give the list a single element type, which the mixed control classes would not.
    // Only the controls are shown or hidden; the table's border is left to the caller.
    for (QWidget* controle : {static_cast<QWidget*>(EpaisseurCadre), static_cast<QWidget*>(Border),
                              static_cast<QWidget*>(PixelsCadre), static_cast<QWidget*>(CouleurBord),
                              static_cast<QWidget*>(CouleurBordure), static_cast<QWidget*>(CommandPaletteBord)})
        controle->setVisible(visible);
}

// Switches the commands that need an object in the cell. New and paste are not among them, and
// callers set those according to their own case.
void frmAdvancedTab::boutonsAvecObjet(bool avecObjet)
{
    CommandCopier->setEnabled(avecObjet);
    CommandCouper->setEnabled(avecObjet);
    CommandSupprimer->setEnabled(avecObjet);
    CommandModifier->setEnabled(avecObjet);
    NomObjet->setVisible(avecObjet);
    TextNomObjet->setVisible(avecObjet);
}

void frmAdvancedTab::RemplirFrameCase(const QString& entree)
{
    // With no entry, the fields and buttons stay as they were.
    if (entree.isEmpty())
        return;
    m_remplissage = true;
    // Only the part before the first semicolon describes the cell's content and look.
    const EntreeCellule e = EntreeCellule::Lire(entree.section(QLatin1Char(';'), 0, 0));
    const WebAdvancedTab& T = *m_selectionne;
    // The size is the sum over the selected rows and columns, rounded after each one. Three rows
    // of 33.4 give 33, then 66, then 99, whereas rounding the total of 100.2 once would give 100.
    double hauteur = 0;
    for (int32_t l = T.lseldeb; l <= T.lselfin; ++l)
        hauteur = GeometrieTableauAvance::Arrondi(hauteur + T.GetTailleLignes(l));
    double largeur = 0;
    for (int32_t c = T.cseldeb; c <= T.cselfin; ++c)
        largeur = GeometrieTableauAvance::Arrondi(largeur + T.GetTailleColonnes(c));
    HauteurCase->setText(nombreTexte(hauteur));
    LargeurCase->setText(nombreTexte(largeur));
    PosVert->setCurrentText(motVertical(e.valign));
    PosHoriz->setCurrentText(motHorizontal(e.align));

    // The same three grounds as for a table, except that transparent is a marker text here and not
    // an empty one.
    if (e.couleur == EntreeCellule::SansCouleur) {
        CheckTransparentCase->setChecked(true);
        afficherCouleur(CaseCouleurFond, -1);
        CommandPaletteCase->setEnabled(false);
        CommandParcourirCase->setEnabled(false);
    } else if (e.couleur.contains(QLatin1Char('.'))) {
        CommandPaletteCase->setEnabled(false);
        CheckImageCase->setChecked(true);
        CommandParcourirCase->setEnabled(true);
        TextImageCase->setText(e.couleur);
    } else {
        CheckCouleurCase->setChecked(true);
        CommandPaletteCase->setEnabled(true);
        afficherCouleur(CaseCouleurFond, e.couleur);
        CommandParcourirCase->setEnabled(false);
    }

    // An object, a sub-table or neither decides which commands are offered. A cell holds one
    // content at a time, so the first two rule out adding, inserting and pasting.
    if (e.premierChamp.contains(EntreeCellule::MarqueType)) {
        NomObjet->setText(RechercheNom(e.objet.type, e.objet.numero));
        CommandNouveau->setEnabled(false);
        cmdInsertionTableau->setEnabled(false);
        CommandColler->setEnabled(false);
        boutonsAvecObjet(true);
    } else {
        if (e.premierChamp.contains(EntreeCellule::MarqueTableau)) {
            CommandNouveau->setEnabled(false);
            cmdInsertionTableau->setEnabled(false);
            // A paste would write over the sub-table's reference: not offered.
            CommandColler->setEnabled(false);
        } else {
            CommandNouveau->setEnabled(true);
            // Paste needs something copied or cut beforehand.
            CommandColler->setEnabled(m_copie || m_coupe);
        }
        boutonsAvecObjet(false);
    }
    m_remplissage = false;
}

QString frmAdvancedTab::RechercheNom(const QString& type, int32_t num)
{
    ObjetPage* objet = m_objets ? m_objets->Ouvrir(type, num) : nullptr;
    // No object found gives an empty name. As the flag is up when the field is filled with it,
    // nothing is saved from that.
    return objet ? objet->Nom() : QString();
}

void frmAdvancedTab::redessiner()
{
    // Starts from the main table even when a sub-table was changed, since a sub-table gets its
    // place and size from its parent's cell during the drawing.
    Dessine(*m_principal);
}

// --- Table panel ----------------------------------------------------------------------------------

void frmAdvancedTab::NomTab_Change()
{
    if (m_remplissage)
        return;
    m_selectionne->nom = NomTab->text();
}

void frmAdvancedTab::cellpadding_Change()
{
    if (m_remplissage)
        return;
    // An emptied field counts as 0 for the moment, without a redraw; the drawing follows once a
    // number is typed.
    if (cellpadding->text().isEmpty()) {
        m_selectionne->cellpadding = 0;
        return;
    }
    m_selectionne->cellpadding = entier(cellpadding->text());
    redessiner();
}

void frmAdvancedTab::cellspacing_Change()
{
    if (m_remplissage)
        return;
    if (cellspacing->text().isEmpty()) {
        m_selectionne->cellspacing = 0;
    } else {
        m_selectionne->cellspacing = entier(cellspacing->text());
        redessiner();
    }
    // Runs for an emptied field as well, so the selection shape is placed again after either
    // change.
    Dessinesel();
}

void frmAdvancedTab::Border_Change()
{
    if (m_remplissage)
        return;
    const QString texte = Border->text();
    // An empty field or "0" gives a thickness of 1, because hiding the border is the business of
    // NonVisible_Click. No redraw is needed: the canvas drawing doesn't read Border.
    m_selectionne->Border = texte.isEmpty() || texte == QLatin1String("0") ? 1 : entier(texte);
}

void frmAdvancedTab::BordVisible_Click()
{
    if (m_remplissage)
        return;
    montrerBordure(true);
    AppelPaletteBord();
    afficherCouleur(CouleurBordure, m_selectionne->bordercolor);
    m_selectionne->Border = 1;
    // Keeps the "1" written by the code from coming back through Border_Change.
    m_remplissage = true;
    Border->setText(QStringLiteral("1"));
    m_remplissage = false;
    redessiner();
}

void frmAdvancedTab::NonVisible_Click()
{
    if (m_remplissage)
        return;
    montrerBordure(false);
    // The colour returns to the default that the canvas draws with its wider line. Cells stay
    // outlined in the editor, and only the thickness of 0 says that the border is invisible.
    m_selectionne->bordercolor = QStringLiteral("#C6C6C6");
    afficherCouleur(CouleurBordure, m_selectionne->bordercolor);
    m_selectionne->Border = 0;
    redessiner();
}

void frmAdvancedTab::AppelPaletteBord()
{
    const int32_t choix = PaletteCouleur::ChoixCouleur(couleurAffichee(CouleurBordure), m_selectionne->ConnexionAdvancedTab);
    // The palette starts from the colour now in the box and answers -1 when none is chosen.
    if (choix == -1) {
        // Choosing "Non Visible" runs its click: the border goes.
        NonVisible->setChecked(true);
        NonVisible_Click();
        return;
    }
    afficherCouleur(CouleurBordure, choix);
    // The table keeps its colour as text while the box keeps the number, so the two are updated
    // side by side.
    m_selectionne->bordercolor = WebUtils().ColorToHexa(choix);
}

void frmAdvancedTab::CommandPaletteBord_Click()
{
    if (m_remplissage)
        return;
    AppelPaletteBord();
    redessiner();
}

// Asks for the table's ground colour. Leaving the palette without one doesn't keep the former
// colour but makes the table transparent.
void frmAdvancedTab::AppelPaletteTab()
{
    const int32_t choix = PaletteCouleur::ChoixCouleur(couleurAffichee(TabCouleurFond), m_selectionne->ConnexionAdvancedTab);
    if (choix == -1) {
        CheckTransparentTab->setChecked(true);
        // Checking a radio button from code doesn't send its clicked signal, so the handler is
        // called directly.
        CheckTransparentTab_Click();
        return;
    }
    afficherCouleur(TabCouleurFond, choix);
    m_selectionne->bgcolor = WebUtils().ColorToHexa(choix);
}

void frmAdvancedTab::CommandPaletteTab_Click()
{
    if (m_remplissage)
        return;
    AppelPaletteTab();
    redessiner();
}

void frmAdvancedTab::CheckTransparentTab_Click()
{
    // An already transparent table has nothing to clear or redraw.
    if (m_remplissage || m_selectionne->bgcolor.isEmpty())
        return;
    m_selectionne->bgcolor.clear();
    CommandParcourirTab->setEnabled(false);
    CommandPaletteTab->setEnabled(false);
    afficherCouleur(TabCouleurFond, -1);
    TextImageTab->clear();
    redessiner();
}

void frmAdvancedTab::CheckCouleurTab_Click()
{
    // A "#" shows that the table already has a colour, so clicking the choice again doesn't open
    // the palette. It goes on from a transparent or picture ground.
    if (m_remplissage || m_selectionne->bgcolor.contains(QLatin1Char('#')))
        return;
    CommandPaletteTab->setEnabled(true);
    AppelPaletteTab();
    redessiner();
    CommandParcourirTab->setEnabled(false);
    TextImageTab->clear();
}

// --- Cell panel -----------------------------------------------------------------------------------

void frmAdvancedTab::AppelPaletteCase()
{
    const int32_t choix = PaletteCouleur::ChoixCouleur(couleurAffichee(CaseCouleurFond), m_selectionne->ConnexionAdvancedTab);
    if (choix == -1) {
        CheckTransparentCase->setChecked(true);
        CheckTransparentCase_Click();
        return;
    }
    afficherCouleur(CaseCouleurFond, choix);
    // The colour goes to the cell where the selection begins, and its other fields are left to
    // ChangerCouleur.
    m_selectionne->ChangerCouleur(m_selectionne->lseldeb, m_selectionne->cseldeb, WebUtils().ColorToHexa(choix));
}

void frmAdvancedTab::CommandPaletteCase_Click()
{
    if (m_remplissage)
        return;
    AppelPaletteCase();
    redessiner();
}

void frmAdvancedTab::CheckTransparentCase_Click()
{
    if (m_remplissage)
        return;
    WebAdvancedTab& T = *m_selectionne;
    // Already transparent, so neither the entry nor the canvas needs a change.
    if (T.Entree(T.lseldeb, T.cseldeb).couleur == EntreeCellule::SansCouleur)
        return;
    T.ChangerCouleur(T.lseldeb, T.cseldeb, EntreeCellule::SansCouleur);
    CommandPaletteCase->setEnabled(false);
    CommandParcourirCase->setEnabled(false);
    afficherCouleur(CaseCouleurFond, -1);
    TextImageCase->clear();
    redessiner();
}

void frmAdvancedTab::CheckCouleurCase_Click()
{
    if (m_remplissage)
        return;
    const QString entree = entreePremiere();
    // Goes on only from a transparent cell or one whose entry contains a dot, as a picture name
    // does. A cell that has a plain colour changes it through the palette button.
    if (!entree.contains(EntreeCellule::SansCouleur) && !entree.contains(QLatin1Char('.')))
        return;
    CommandPaletteCase->setEnabled(true);
    AppelPaletteCase();
    redessiner();
    CommandParcourirCase->setEnabled(false);
    TextImageCase->clear();
}

void frmAdvancedTab::PosHoriz_Click()
{
    // RemplirFrameCase also sets this list; without the test, showing a cell would store its
    // alignment again and redraw.
    if (m_remplissage)
        return;
    m_selectionne->ChangerAlign(m_selectionne->lseldeb, m_selectionne->cseldeb, valeurHorizontale(PosHoriz->currentText()));
    redessiner();
}

void frmAdvancedTab::PosVert_Click()
{
    if (m_remplissage)
        return;
    // The entry stores the HTML value and not the word shown, so "milieu" is written as "middle".
    m_selectionne->ChangerValign(m_selectionne->lseldeb, m_selectionne->cseldeb, valeurVerticale(PosVert->currentText()));
    redessiner();
}

// --- Preview --------------------------------------------------------------------------------------

void frmAdvancedTab::AfficherApercu()
{
    // The studio's private temporary folder, never the program's.
    const QString chemin = GestionCriteres::RepertoireTemp() + QStringLiteral("temp.html");
    int32_t taille = -1;
    // The preview waits 15 seconds at most for a database another process holds, then the usual 30.
    Connexion* connexion = m_principal->ConnexionAdvancedTab;
    if (connexion)
        connexion->SetCommandTimeout(15);
    // The guard restores the 30 seconds on leaving the method, whichever way it ends. It holds a
    // copy of the pointer, which may be null, hence the second test.
    const auto delaiHabituel = qScopeGuard([connexion] {
        if (connexion)
            connexion->SetCommandTimeout(30);
    });
    // The preview text lands inside a table row, so Previsu has to supply cells and not a complete
    // page.
    const QString html = QStringLiteral("<html><head><title></title></head><body>")
                         + QStringLiteral("<center><table width = \"100%\" border=\"0\" cellpadding=\"0\" "
                                          "cellspacing=\"0\"><tr>")
                         + m_principal->Previsu(taille) + QStringLiteral("</tr></table></CENTER></body></html>");
    // Written before the view is pointed at it, as the same file name is used again for each
    // preview.
    FichierTexte::Ecrire(QDir::fromNativeSeparators(chemin), html);
    // The browser view is created at the first preview and kept for the next ones. It takes the
    // frame's size at that moment.
    if (!brwWebBrowser) {
        brwWebBrowser = Navigateur::NouvelleVue(FrameApercu);
        brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
        brwWebBrowser->setGeometry(FrameApercu->rect());
        brwWebBrowser->show();
    }
    brwWebBrowser->setUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(chemin)));
}
