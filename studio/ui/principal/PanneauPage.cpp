/*
 * Builds the page properties controls in two frames of the main window, fills them from the
 * window's current page and turns each edit into a change of that page. An edit handler first asks
 * inactif(), then writes the page's field, flags the page with marquer() and saves with
 * enregistrer(); some then rebuild the tree or the preview. The load sets fields through the same
 * controls, so their signals run the same handlers, and m_chargement keeps those runs from storing
 * anything. The page object and the connection belong to the window and are asked for again at
 * each use.
 */
#include "studio/ui/principal/PanneauPage.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/ReglesPanneauPage.h"
#include "studio/pages/webpage.h"
#include "studio/project/ParametresStudio.h"
#include "studio/site/CleArbre.h"
#include "style/CollectionStyle.h"
#include "studio/ui/principal/PanneauxEdition.h"
#include "studio/ui/principal/PlacementControles.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "platform/ui/PaletteCouleur.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The leading space is part of the mark: "Contact" becomes "Contact *", and the endsWith tests
// look for both characters before adding it again.
const QString EtoileModifiee = QStringLiteral(" *");

} // namespace

using namespace PlacementControles;

// The order matters: connecter() dereferences the controls that the two build methods create,
// picture rows included. Since m_droit starts false, nothing can be stored until
// ChargerProprietesPage() has read the user's right.
PanneauPage::PanneauPage(frmPrincipal& fenetre) : QObject(&fenetre), f(fenetre)
{
    setObjectName(QStringLiteral("PanneauPage"));
    construire();
    construireImages();
    connecter();
    // The panel is made at its first use, when its frame is already on screen: Qt shows by
    // itself only the children a widget has when it is shown, so the panel's controls are shown
    // here (not what a control holds inside, such as a list's popup).
    for (QWidget* cadre : std::initializer_list<QWidget*>{f.Framepage1, f.Framepage2, FrameTaille})
        for (QWidget* controle : cadre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            controle->show();
}

// Creates the controls of Framepage1 in rows 22 pixels apart, then the popup size group in
// Framepage2. No page is read here; values and most enabled states come with the load.
void PanneauPage::construire()
{
    QFrame* g = f.Framepage1;
    // The captions' column is as wide as its longest caption in the font in use.
    const QString titres[] = {QStringLiteral("Identifiant de la page"), QStringLiteral("Nom dans le menu"),
                              QStringLiteral("Adresse de page"), QStringLiteral("Position")};
    // 120 is the least width of the column; a caption of 130 pixels widens it to 134.
    int l = 120;
    for (const QString& titre : titres)
        l = qMax(l, g->fontMetrics().horizontalAdvance(titre) + 4);
    // The fields take what the captions leave of a 355 pixel row. With l = 134, x is 139 and w is
    // 216, so the right edge stays at 355 however wide the captions are.
    const int x = l + 5, w = 355 - x, h = 20;
    Etiquette(g, titres[0], {0, 0, l, h});
    NomPage = Controle<QLineEdit>(g, "NomPage", {x, 0, w, h});
    NomPage->setMaxLength(100);
    Etiquette(g, titres[1], {0, 22, l, h});
    LibellepageText = Controle<QLineEdit>(g, "LibellepageText", {x, 22, w, h});
    LibellepageText->setMaxLength(100);
    Etiquette(g, titres[2], {0, 44, l, h});
    // The field gives up 25 pixels: 20 for the copy button, which ends at the row's right edge,
    // and 5 for the gap between them.
    AdresseSite = Controle<QLineEdit>(g, "AdresseSite", {x, 44, w - 25, h});
    AdresseSite->setReadOnly(true);
    AdresseSite->setEnabled(false);
    CmdCopy = Controle<QToolButton>(g, "CmdCopy", {x + w - 20, 44, 20, h});
    CmdCopy->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    CmdCopy->setToolTip(QStringLiteral("Copier l'adresse dans le presse papier"));
    CommandStyleLien = Controle<QPushButton>(g, "CommandStyleLien", {0, 66, l, h});
    CommandStyleLien->setText(QStringLiteral("Style &Liens"));
    TextStyleLien = Controle<QLineEdit>(g, "TextStyleLien", {x, 66, w, h});
    TextStyleLien->setAlignment(Qt::AlignCenter);
    TextStyleLien->setReadOnly(true);
    CouleurPageUse = Controle<QCheckBox>(g, "CouleurPageUse", {0, 88, 18, h});
    Etiquette(g, QStringLiteral("Couleur fond"), {20, 88, 100, h});
    // Greyed for good, because the colour is changed through the palette button only. Its
    // background also serves as the memory of the colour shown, which CommandPaletteFond_Click()
    // reads back.
    TextCouleurFond = Controle<QLineEdit>(g, "TextCouleurFond", {x, 88, w - 80, h});
    TextCouleurFond->setEnabled(false);
    TextCouleurFond->setAlignment(Qt::AlignCenter);
    CommandPaletteFond = Controle<QPushButton>(g, "CommandPaletteFond", {x + w - 75, 88, 75, h});
    CommandPaletteFond->setText(QStringLiteral("&Palette"));
    Etiquette(g, titres[3], {0, 110, l, h});
    ComboPositionPage = Controle<QComboBox>(g, "ComboPositionPage", {x, 110, 70, h});
    CheckVisibleMenu = Controle<QCheckBox>(g, "CheckVisibleMenu", {0, 132, 175, h});
    CheckVisibleMenu->setText(QStringLiteral("Affichée dans le menu"));
    Modele = Controle<QCheckBox>(g, "Modele", {180, 132, 175, h});
    Modele->setText(QStringLiteral("Définir comme modèle"));
    CheckgereAcces = Controle<QCheckBox>(g, "CheckgereAcces", {0, 154, 175, h});
    CheckgereAcces->setText(QStringLiteral("Gérer les accès"));
    CheckgereAcces->setEnabled(false);
    CheckPopup = Controle<QCheckBox>(g, "CheckPopup", {180, 154, 175, h});
    CheckPopup->setText(QStringLiteral("Fenêtre Popup"));

    QFrame* d = f.Framepage2;
    // Placed under the three picture rows of construireImages(), the last of which ends at 90 + 22
    // + 20 = 132. Another row or a taller one there means moving this group.
    FrameTaille = Controle<QGroupBox>(d, "FrameTaille", {0, 136, 355, 42});
    FrameTaille->setTitle(QStringLiteral("Taille de la fenêtre"));
    LabelTaille = Etiquette(FrameTaille, QStringLiteral("L x H"), {8, 17, 40, h});
    LabelTaille->setObjectName(QStringLiteral("LabelTaille"));
    TextLargeur = Controle<QLineEdit>(FrameTaille, "TextLargeur", {50, 17, 60, h});
    LabelFois = Etiquette(FrameTaille, QStringLiteral("X"), {116, 17, 12, h});
    LabelFois->setObjectName(QStringLiteral("LabelFois"));
    TextHauteur = Controle<QLineEdit>(FrameTaille, "TextHauteur", {130, 17, 60, h});
    ActiverTaillePopup(false);
}

// toggled, textChanged and currentIndexChanged are also emitted when code changes a control, which
// is why the handlers test inactif() or m_chargement. Passing this as the context ends the
// connections with the panel.
void PanneauPage::connecter()
{
    connect(NomPage, &QLineEdit::textChanged, this, [this] { NomPage_Change(); });
    connect(LibellepageText, &QLineEdit::textChanged, this, [this] { LibellepageText_Change(); });
    connect(&f.TimerPage, &QTimer::timeout, this, [this] { TimerPage_Timer(); });
    connect(CmdCopy, &QToolButton::clicked, this, [this] { CmdCopy_Click(); });
    connect(CommandStyleLien, &QPushButton::clicked, this, [this] { CommandStyleLien_Click(); });
    connect(CouleurPageUse, &QCheckBox::toggled, this, [this] { CouleurPageUse_Click(); });
    connect(CommandPaletteFond, &QPushButton::clicked, this, [this] { CommandPaletteFond_Click(); });
    connect(ComboPositionPage, &QComboBox::currentIndexChanged, this, [this] { ComboPositionPage_Click(); });
    connect(CheckVisibleMenu, &QCheckBox::toggled, this, [this] { CheckVisibleMenu_Click(); });
    connect(Modele, &QCheckBox::toggled, this, [this] { Modele_Click(); });
    connect(CheckgereAcces, &QCheckBox::toggled, this, [this] { CheckgereAcces_Click(); });
    connect(CheckPopup, &QCheckBox::toggled, this, [this] { CheckPopup_Click(); });
    connect(TextLargeur, &QLineEdit::textChanged, this, [this] { TextLargeur_Change(); });
    connect(TextHauteur, &QLineEdit::textChanged, this, [this] { TextHauteur_Change(); });
    // genre is captured by value, so each row's three signals keep their own kind after the loop
    // has ended.
    for (ImagesPage::Genre genre : {ImagesPage::Fond, ImagesPage::Precedente, ImagesPage::Suivante}) {
        const LigneImage& ligne = Images[genre];
        connect(ligne.Check, &QCheckBox::toggled, this, [this, genre] { CheckImage_Click(genre); });
        connect(ligne.Recherche, &QPushButton::clicked, this, [this, genre] { CommandRechercheImage_Click(genre); });
        connect(ligne.Retouche, &QToolButton::clicked, this, [this, genre] { CmdRetoucheImage_Click(genre); });
    }
    // activated is emitted for a user's choice only, so refilling this list during the load does
    // not run the handler.
    connect(ImageFondRepeat, &QComboBox::activated, this, [this] { ImageFondRepeat_Change(); });
}

webpage* PanneauPage::page() const
{
    return f.Page();
}

// The tests run left to right: page() is checked before its numpage is read. Page 0 is a valid
// page, a negative number is not. A handler that gets past this test may dereference page() and
// f.con without checking them again.
bool PanneauPage::inactif() const
{
    return m_chargement || f.ChargementEnCours || !m_droit || !page() || page()->numpage < 0 || !f.con;
}

// Needs a page and an open connection, which callers establish through inactif(). If the update
// fails, the message is shown and the star is still added, so the edit in progress goes on.
void PanneauPage::marquer()
{
    f.sauve = false;
    try {
        f.con->Execute(QStringLiteral("Update Page set modifpage = true where numpage = ?"), {page()->numpage});
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
    if (QTreeWidgetItem* noeud = noeudPage(); noeud && !noeud->text(0).endsWith(EtoileModifiee))
        noeud->setText(0, noeud->text(0) + EtoileModifiee);
}

// The key is made from the page number, its category and whether the name starts with "$". A
// change to one of these on the page changes the key that is looked up.
QTreeWidgetItem* PanneauPage::noeudPage() const
{
    const webpage* p = page();
    return p ? f.NoeudParCle(CleArbre::DePageDeType(p->numpage, p->TypePage, p->NomPage.startsWith(QLatin1Char('$'))))
             : nullptr;
}

// The error stops here, so callers carry on with their refresh and the page object keeps the new
// value even when the save failed. The name and the menu label pass true, the other edits false.
void PanneauPage::enregistrer(bool bouton)
{
    try {
        page()->Enregistrer(bouton);
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
}

// Without installed editing panels there is no preview to rebuild and the call does nothing.
void PanneauPage::rafraichir()
{
    // Through the editing panels' seam, as the tree's clicks rebuild it.
    if (PanneauxEdition* panneaux = PanneauxEdition::Courant())
        panneaux->RafraichirApercu(f, false);
}

// Labels and boxes are switched one by one as well as the group, so each holds its own state
// whatever the group's is.
void PanneauPage::ActiverTaillePopup(bool actif)
{
    for (QWidget* c : std::initializer_list<QWidget*>{FrameTaille, TextLargeur, TextHauteur, LabelTaille, LabelFois})
        c->setEnabled(actif);
}

// The three colour groups are all set because the box is disabled: it paints with its Disabled
// colours, and reading its palette gives the same group back.
void PanneauPage::afficherCouleur(int32_t couleur)
{
    TextCouleurFond->setText(WebUtils().ColorToHexa(couleur));
    QPalette p = TextCouleurFond->palette();
    // The colour shows as the box's own background, greyed or not.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(groupe, QPalette::Base, PaletteCouleur::VersQColor(couleur));
    TextCouleurFond->setPalette(p);
}

void PanneauPage::ChargerProprietesPage()
{
    webpage* p = page();
    if (!p)
        return;
    // From here to the end of the method the handlers store nothing. Without the flag, filling the
    // controls would save the page over and over and ticking a picture row would open the file
    // chooser.
    m_chargement = true;

    // The background's repeat list.
    ImageFondRepeat->clear();
    ImageFondRepeat->addItems({QStringLiteral("Non répétée"), QStringLiteral("Répétée")});
    ImageFondRepeat->setCurrentIndex(p->ImgFondRepeat ? 1 : 0);

    // The position list: the places 2 to the number of positioned pages of the category.
    int32_t nbpage = 0;
    if (f.con) {
        try {
            Recordset rs;
            rs.Open(QStringLiteral("Select Count(*) as NbPage from Page where positionpage > 0 and Typepage = ?"),
                    f.con.get(), Recordset::LectureSeule, {p->TypePage});
            if (!rs.Eof())
                nbpage = rs.Entier("nbpage", 0);
        } catch (const Erreur&) {
        }
    }
    // Clearing the list and adding its first item both move the current index and so run
    // ComboPositionPage_Click(), which the loading flag turns away.
    ComboPositionPage->clear();
    for (int32_t i = 2; i <= nbpage; ++i)
        ComboPositionPage->addItem(QString::number(i));
    // Entry 0 is place 2, hence the shift: with four positioned pages the list holds 2, 3 and 4,
    // and a page in place 3 selects index 1. Place 1, or one beyond the count, selects nothing.
    ComboPositionPage->setCurrentIndex(p->PositionPage >= 2 && p->PositionPage <= nbpage ? p->PositionPage - 2 : -1);

    // The page's title stays as it was read: the panel does not show it. Colour, model and name
    // as for any page until the access and the name say otherwise.
    afficherCouleur(p->CouleurFondPage);
    Modele->setChecked(p->ModelePage);
    // These resets matter because the same controls serve page after page; a home page shown
    // before has left the name box disabled.
    LibellepageText->clear();
    NomPage->setEnabled(true);
    NomPage->setReadOnly(false);
    CheckgereAcces->setEnabled(false);

    // Access management, for the pages of a category whose access is controlled.
    CheckgereAcces->setChecked(false);
    if (f.con) {
        try {
            Recordset rs;
            rs.Open(QStringLiteral("Select * from Categorie where LibelleCategorie = ?"), f.con.get(),
                    Recordset::LectureSeule, {p->TypePage});
            // The box becomes usable only if the category's row exists and has its access control
            // on. In the other cases, a failed query included, it stays unticked and greyed as set
            // above.
            if (!rs.Eof() && rs.OuiNon("ControleAccesCategorie", false)) {
                CheckgereAcces->setChecked(p->AccesPage != 0);
                CheckgereAcces->setEnabled(true);
            }
        } catch (const Erreur&) {
        }
    }

    // The name, the menu switch and the label; a home page's name is not changed here.
    NomPage->setText(p->NomPage);
    CheckVisibleMenu->setChecked(p->VisibleMenuPage);
    // A home page's name keeps its "$"; the menu label it lends does not.
    if (p->LibellePage.isEmpty())
        p->LibellePage = ReglesPanneauPage::SansDollar(p->NomPage);
    LibellepageText->setText(ReglesPanneauPage::SansDollar(p->LibellePage));
    // A home page named "$Accueil" shows "Accueil" in a greyed box, while the page keeps its "$",
    // which the tree key depends on. Its position cannot be changed either.
    if (NomPage->text().startsWith(QLatin1Char('$'))) {
        NomPage->setText(p->NomPage.mid(1));
        NomPage->setEnabled(false);
        ComboPositionPage->setEnabled(false);
    } else {
        ComboPositionPage->setEnabled(true);
    }

    // The palette button goes with the colour's use, so that ticking the box and
    // choosing no colour can untick it again.
    CouleurPageUse->setChecked(p->CouleurPageUse);
    CommandPaletteFond->setEnabled(p->CouleurPageUse);
    AfficherStyleLien();

    // The address in the generation mode of the settings.
    f.OptionsGener = ParametresStudio::OptionGen();
    const QString extension = ReglesPanneauPage::ExtensionPage(f.OptionsGener);
    const bool intro = p->TypePage == QLatin1String("Introduction");
    AdresseSite->setText(ReglesPanneauPage::AdressePage(f.InfosProjet.AdresseSite, p->numpage, extension, intro));
    CmdCopy->setEnabled(true);

    // Popup window; page 0 opens no popup.
    TextLargeur->setText(QString::number(p->PageWidth));
    TextHauteur->setText(QString::number(p->PageHeight));
    // For page 0 the popup setting is cleared in the page object too, so the box and the size
    // group below are set from a value that is already false.
    if (p->numpage == 0) {
        p->PagePopup = false;
        CheckPopup->setEnabled(false);
    } else {
        CheckPopup->setEnabled(true);
    }
    CheckPopup->setChecked(p->PagePopup);
    ActiverTaillePopup(p->PagePopup);

    // The pictures.
    afficherLigneImage(ImagesPage::Precedente, p->imgprec);
    afficherLigneImage(ImagesPage::Suivante, p->imgsuiv);
    afficherLigneImage(ImagesPage::Fond, p->imgfond);
    Images[ImagesPage::Fond].Check->setEnabled(true);

    // The intro page: no menu, model, popup nor link pictures.
    if (intro) {
        CheckVisibleMenu->setChecked(false);
        CheckVisibleMenu->setEnabled(false);
        Modele->setEnabled(false);
        CheckPopup->setEnabled(false);
        for (ImagesPage::Genre genre : {ImagesPage::Precedente, ImagesPage::Suivante}) {
            LigneImage& ligne = Images[genre];
            ligne.Check->setChecked(false);
            ligne.Check->setEnabled(false);
            ligne.Texte->setEnabled(false);
            ligne.Texte->setText(QStringLiteral("Pas d'image"));
            ligne.Recherche->setEnabled(false);
            ligne.Retouche->setEnabled(false);
        }
    } else {
        // Undoes what an intro page shown before has disabled. The popup box has its own condition
        // so that page 0, greyed above, is not enabled again.
        CheckVisibleMenu->setEnabled(true);
        Modele->setEnabled(true);
        Images[ImagesPage::Precedente].Check->setEnabled(true);
        Images[ImagesPage::Suivante].Check->setEnabled(true);
        if (p->numpage != 0)
            CheckPopup->setEnabled(true);
    }

    // A user who may not work in the page's category sees the page and changes nothing; a
    // right that cannot be read is refused.
    try {
        m_droit = f.DroitCategorie(p->TypePage);
    } catch (...) {
        m_droit = false;
    }
    // Disabling a frame greys all it holds without losing each control's own state; when a later
    // page enables the frame again, controls greyed for their own reasons stay greyed.
    f.Framepage1->setEnabled(m_droit);
    f.Framepage2->setEnabled(m_droit);

    m_chargement = false;
}

// Starts from a plain font and black on white, so that nothing of the previous style's bold,
// italic, underline or colours remains when the new style lacks them or no style is found.
void PanneauPage::AfficherStyleLien()
{
    QFont police = TextStyleLien->font();
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    Peindre(TextStyleLien, Qt::black, Qt::white);
    bool trouve = false;
    if (f.con && page()) {
        try {
            Recordset rs;
            rs.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), f.con.get(), Recordset::LectureSeule,
                    {page()->StyleLien});
            if (!rs.Eof()) {
                trouve = true;
                WebUtils utils;
                const int32_t couleur = rs.Entier("FontColorStyle", 0);
                TextStyleLien->setText(rs.Texte("StyleLabel"));
                police.setFamily(rs.Texte("FontNameStyle", police.family()));
                police.setBold(rs.OuiNon("FontBoldStyle", false));
                police.setItalic(rs.OuiNon("FontItalicStyle", false));
                police.setUnderline(rs.OuiNon("FontUnderlineStyle", false));
                // The sum runs from 0 for black to 765 for white. Yellow, 255 + 255 + 0 = 510,
                // gets the black background; pure red, 255, keeps the white one.
                const int somme = utils.ColorToRed(couleur) + utils.ColorToGreen(couleur) + utils.ColorToBlue(couleur);
                // A light style is shown on black so that it can be read.
                Peindre(TextStyleLien, PaletteCouleur::VersQColor(couleur), somme > 450 ? Qt::black : Qt::white);
            }
        } catch (const Erreur&) {
        }
    }
    // Reached with trouve false when there is no connection or page, when no row has the number,
    // or when the query failed to open.
    if (!trouve)
        TextStyleLien->setText(QStringLiteral("(Aucun)"));
    TextStyleLien->setFont(police);
    // Pending events run here, also in the middle of a load. m_chargement is still set then, so a
    // handler started by them stores nothing.
    QCoreApplication::processEvents();
}

// Runs at each keystroke and saves each time, unlike the menu label. It also requires that the
// tree show the page and that its node carry a page key.
void PanneauPage::NomPage_Change()
{
    if (inactif() || !noeudPage() || !CleArbre(frmPrincipal::CleNoeud(noeudPage())).Est(CleArbre::Page))
        return;
    marquer();
    page()->NomPage = NomPage->text();
    enregistrer(true);
    QCoreApplication::processEvents();
    // Looked up again rather than kept from before: the events just processed may have changed the
    // tree, and a pointer taken earlier could be stale.
    QTreeWidgetItem* noeud = noeudPage();
    if (!noeud)
        return;
    noeud->setText(0, page()->NomPage);
    // The parent node is starred as well, once; the endsWith test keeps the next keystroke from
    // adding a second star.
    if (QTreeWidgetItem* categorie = noeud->parent(); categorie && !categorie->text(0).endsWith(EtoileModifiee))
        categorie->setText(0, categorie->text(0) + EtoileModifiee);
}

void PanneauPage::LibellepageText_Change()
{
    // The load's own writes are not an edit.
    if (m_chargement)
        return;
    // Starting a running QTimer restarts its delay, so keystrokes that follow each other quickly
    // end in one save and one preview refresh.
    f.TimerPage.start();
}

// Stopping the timer makes it fire once per pause in typing. The state is tested again because the
// page or the right may have changed during the delay, and a label typed back to its stored text
// is not saved.
void PanneauPage::TimerPage_Timer()
{
    f.TimerPage.stop();
    if (inactif() || LibellepageText->text() == page()->LibellePage)
        return;
    marquer();
    page()->LibellePage = LibellepageText->text();
    enregistrer(true);
    rafraichir();
}

void PanneauPage::CmdCopy_Click()
{
    QClipboard* pressePapier = QGuiApplication::clipboard();
    pressePapier->clear();
    pressePapier->setText(AdresseSite->text());
}

void PanneauPage::CommandStyleLien_Click()
{
    if (inactif())
        return;
    webpage* p = page();
    try {
        CollectionStyle styles;
        // The page's own connection is preferred, the window's being used when it has none. If
        // this throws, StyleLien keeps its value and the method leaves without marking or saving.
        p->StyleLien = styles.Ouvrir(p->ConnexionPage ? p->ConnexionPage : f.con.get(), p->StyleLien, true, true);
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return;
    }
    AfficherStyleLien();
    marquer();
    enregistrer(false);
}

// Ticking hands over to the palette, which marks and saves by itself. Unticking is finished here:
// the colour goes back to white and the palette button is greyed.
void PanneauPage::CouleurPageUse_Click()
{
    if (inactif())
        return;
    page()->CouleurPageUse = CouleurPageUse->isChecked();
    if (page()->CouleurPageUse) {
        CommandPaletteFond_Click();
        return;
    }
    afficherCouleur(0xFFFFFF);
    CommandPaletteFond->setEnabled(false);
    page()->CouleurFondPage = 0xFFFFFF;
    marquer();
    enregistrer(false);
}

void PanneauPage::CommandPaletteFond_Click()
{
    if (inactif())
        return;
    // The chooser opens on the colour now shown, read back from the box's background.
    const int32_t couleur = PaletteCouleur::ChoixCouleur(
        PaletteCouleur::DepuisQColor(TextCouleurFond->palette().color(QPalette::Base)), f.con.get());
    // -1 means that no colour was chosen. The palette button is greyed as long as the colour is
    // not in use, so finding it greyed here tells that the call came from ticking the box, not
    // from the button.
    if (couleur == -1) {
        // Ticking the box and choosing no colour unticks it again.
        if (!CommandPaletteFond->isEnabled())
            CouleurPageUse->setChecked(false);
        page()->CouleurPageUse = false;
    } else {
        afficherCouleur(couleur);
        page()->CouleurPageUse = true;
        CommandPaletteFond->setEnabled(true);
    }
    page()->CouleurFondPage = couleur;
    marquer();
    enregistrer(false);
}

void PanneauPage::ComboPositionPage_Click()
{
    if (inactif() || ComboPositionPage->currentIndex() < 0)
        return;
    // The place is taken from the entry's text, not its index: the entry at index 1 reads "3".
    page()->PositionPage = ComboPositionPage->currentText().toInt();
    marquer();
    enregistrer(false);
    reselectionnerPage();
}

// The new value must be in the page before reselectionnerPage(), which builds the node's text from
// it. The preview is refreshed last, after pending events.
void PanneauPage::CheckVisibleMenu_Click()
{
    if (inactif())
        return;
    marquer();
    page()->VisibleMenuPage = CheckVisibleMenu->isChecked();
    enregistrer(false);
    reselectionnerPage();
    QCoreApplication::processEvents();
    rafraichir();
}

// The node's text and key are computed from the page's present fields, so a caller writes its
// change into the page first.
void PanneauPage::reselectionnerPage()
{
    webpage* p = page();
    f.nompagesel = ReglesPanneauPage::TexteNoeud(p->NomPage, p->LibellePage, p->VisibleMenuPage, p->ModifPage);
    f.ReafficherNoeud(CleArbre::DePage(p->numpage, p->NomPage.startsWith(QLatin1Char('$'))));
}

void PanneauPage::Modele_Click()
{
    if (inactif())
        return;
    page()->ModelePage = Modele->isChecked();
    marquer();
    enregistrer(false);
}

void PanneauPage::CheckgereAcces_Click()
{
    if (inactif())
        return;
    // Stored as 0 or 1, while the load ticks the box for any value other than 0.
    page()->AccesPage = CheckgereAcces->isChecked() ? 1 : 0;
    marquer();
    enregistrer(false);
}

void PanneauPage::CheckPopup_Click()
{
    if (inactif())
        return;
    marquer();
    page()->PagePopup = CheckPopup->isChecked();
    enregistrer(false);
    ActiverTaillePopup(CheckPopup->isChecked());
}

void PanneauPage::TextLargeur_Change()
{
    if (inactif())
        return;
    int32_t valeur = 0;
    if (!ReglesPanneauPage::LireTaille(TextLargeur->text(), valeur)) {
        // While the blocker lives, setText emits no textChanged, so this handler is not entered a
        // second time and the save below runs once for the keystroke.
        const QSignalBlocker bloque(TextLargeur);
        TextLargeur->setText(QStringLiteral("0"));
    } // runs this handler again, with a number
    page()->PageWidth = valeur;
    marquer();
    enregistrer(false);
}

// Works as the width does, with no delay: typing 640 into an empty box goes through 6, 64 and 640,
// with a save at each step.
void PanneauPage::TextHauteur_Change()
{
    if (inactif())
        return;
    int32_t valeur = 0;
    if (!ReglesPanneauPage::LireTaille(TextHauteur->text(), valeur)) {
        const QSignalBlocker bloque(TextHauteur);
        TextHauteur->setText(QStringLiteral("0"));
    }
    page()->PageHeight = valeur;
    marquer();
    enregistrer(false);
}
