/*
 * Lets the user lay clickable areas over a picture and give each one a label and a link to an
 * address, a site page, an image or a file. Ouvrir hands a CollectionMap to Preparer, which fills
 * the widgets and draws the areas, then runs the window and returns Valide. Handlers write
 * straight into the selected area as the user works, so Valide tells the caller whether the edits
 * were accepted. The selection is shared through IdMapSelected and MapSelected, which have to
 * change together, while souris handles the mouse editing and vue the drawing. EnChargement marks
 * the times when widgets are being filled from an area, so that filling them does not alter its
 * page link.
 */
#include "cells/image/ui/frmHtmlMap.h"

#include "cells/image/CollectionMap.h"
#include "cells/image/Map.h"
#include "cells/image/ui/ImageVueMap.h"
#include "cells/image/ui/VueImageMap.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window as designed: 10905 x 7935 twips.
constexpr int LargeurFenetre = 727;
// At 15 twips to the pixel, 10905 / 15 = 727 and 7935 / 15 = 529.
constexpr int HauteurFenetre = 529;

// This entry carries the data -1, the value numligne has when a link targets a page as a whole.
const QString AucuneLigne = QStringLiteral("(Aucune)");
const QString AccueilEtoile = QStringLiteral(" (Page d'accueil) *");

// A step of the opening: a failure skips it and the next one runs.
template<typename Etape>
void ignorerEchec(Etape etape)
{
    // Only Erreur is absorbed; another exception type still leaves the caller. Whatever the step
    // changed before it failed stays changed.
    try {
        etape();
    } catch (const Erreur&) {
    }
}

// Wraps a handler in a closure without parameters, which Qt accepts even for signals that carry an
// argument such as clicked(bool). The handler is copied into the closure, so it outlives the
// connect call, and it runs through OutilsFenetre::Executer.
template<typename Gestionnaire>
auto commande(Gestionnaire gestionnaire)
{
    return [gestionnaire] { OutilsFenetre::Executer(gestionnaire); };
}

// How a page shows in the page list: a category's home page ("$" and the category's label) by
// its menu label when it is shown in the menu under a label of its own, else by the category.
QString textePage(const Recordset& page)
{
    const QString nom = page.Field("NomPage").toString();
    if (!nom.startsWith(QLatin1Char('$')))
        return nom;
    // The null tests come before the values are used. With NomPage "$Produits", a visible page
    // labelled "Nos produits" gives "Nos produits (Page d'accueil) *"; a hidden page, a null label
    // or the label "$Produits" gives "Produits (Page d'accueil) *", the "$" being dropped by
    // mid(1).
    const QVariant visible = page.Field("VisibleMenuPage");
    const QVariant libelle = page.Field("LibellePage");
    if (!Basic::IsNull(visible) && Basic::CBool(visible) && !Basic::IsNull(libelle) && libelle.toString() != nom)
        return libelle.toString() + AccueilEtoile;
    return nom.mid(1) + AccueilEtoile;
}

} // namespace

// The window flags give a title bar without a close button. souris receives a reference to this
// window before construire has made the widgets, so it must not call back into the window until
// the constructor has finished.
frmHtmlMap::frmHtmlMap(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), souris(*this)
{
    setObjectName(QStringLiteral("frmHtmlMap"));
    setWindowTitle(QStringLiteral("OrvaneMap 2.0"));
    construire();
}

// Makes one of the link panels. The explicit hide() matters: Qt shows the children of a window
// along with it unless they were hidden on purpose, and montrerSeul is what reveals a panel later.
QFrame* frmHtmlMap::cadreLien(const char* nom)
{
    auto* cadre = new QFrame(this);
    cadre->setObjectName(QLatin1String(nom));
    cadre->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    cadre->hide();
    return cadre;
}

// Builds the widgets first and connects them last, so the initial values set on the way, such as
// the grid step of 20, run no handler.
void frmHtmlMap::construire()
{
    auto* principal = new QHBoxLayout(this);
    principal->setContentsMargins(10, 10, 10, 10);
    vue = new VueImageMap(souris, this);
    principal->addWidget(vue, 0, Qt::AlignTop);
    auto* colonne = new QVBoxLayout;
    principal->addLayout(colonne);

    // Creating an area.
    FrameCreation = new QGroupBox(QStringLiteral("Nouvel élément"), this);
    FrameCreation->setObjectName(QStringLiteral("FrameCreation"));
    auto* creation = new QGridLayout(FrameCreation);
    optRectangle = new QRadioButton(QStringLiteral("Rectangle"), FrameCreation);
    optRectangle->setObjectName(QStringLiteral("optRectangle"));
    optRectangle->setChecked(true);
    optCercle = new QRadioButton(QStringLiteral("Cercle"), FrameCreation);
    optCercle->setObjectName(QStringLiteral("optCercle"));
    optPolygone = new QRadioButton(QStringLiteral("Polygone"), FrameCreation);
    optPolygone->setObjectName(QStringLiteral("optPolygone"));
    cmdCreer = new QPushButton(QStringLiteral("&Créer"), FrameCreation);
    cmdCreer->setObjectName(QStringLiteral("cmdCreer"));
    creation->addWidget(optRectangle, 0, 0);
    creation->addWidget(optCercle, 0, 1);
    creation->addWidget(optPolygone, 1, 0);
    creation->addWidget(cmdCreer, 1, 1);
    colonne->addWidget(FrameCreation);

    ComboMap = new QComboBox(this);
    ComboMap->setObjectName(QStringLiteral("ComboMap"));
    // Being editable lets RemplirListeMap blank the displayed text when no area is selected.
    // NoInsert keeps typed text from becoming an entry, which would break the match between entry
    // positions and area numbers.
    ComboMap->setEditable(true);
    ComboMap->setInsertPolicy(QComboBox::NoInsert);
    colonne->addWidget(ComboMap);

    // The selected area.
    Frame2 = new QGroupBox(QStringLiteral("Élément sélectionné"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* zone = new QGridLayout(Frame2);
    TextLibelle = OutilsFenetre::Champ("TextLibelle", Frame2);
    OptionHref = new QRadioButton(QStringLiteral("Adresse internet"), Frame2);
    OptionHref->setObjectName(QStringLiteral("OptionHref"));
    OptionPages = new QRadioButton(QStringLiteral("Lien vers une page"), Frame2);
    OptionPages->setObjectName(QStringLiteral("OptionPages"));
    OptionImage = new QRadioButton(QStringLiteral("Image"), Frame2);
    OptionImage->setObjectName(QStringLiteral("OptionImage"));
    Optionfich = new QRadioButton(QStringLiteral("Fichier"), Frame2);
    Optionfich->setObjectName(QStringLiteral("Optionfich"));
    CheckFige = new QCheckBox(QStringLiteral("Figé"), Frame2);
    CheckFige->setObjectName(QStringLiteral("CheckFige"));
    cmdSupprimer = new QPushButton(QStringLiteral("&Supprimer"), Frame2);
    cmdSupprimer->setObjectName(QStringLiteral("cmdSupprimer"));
    zone->addWidget(TextLibelle, 0, 0, 1, 2);
    zone->addWidget(OptionHref, 1, 0);
    zone->addWidget(OptionPages, 1, 1);
    zone->addWidget(OptionImage, 2, 0);
    zone->addWidget(Optionfich, 2, 1);
    zone->addWidget(CheckFige, 3, 0);
    zone->addWidget(cmdSupprimer, 3, 1);
    colonne->addWidget(Frame2);
    // The panel keeps its place while no area is selected.
    QSizePolicy garde = Frame2->sizePolicy();
    garde.setRetainSizeWhenHidden(true);
    Frame2->setSizePolicy(garde);
    Frame2->hide();

    // The four link panels share one place.
    auto* lieux = new QWidget(this);
    lieux->setObjectName(QStringLiteral("cadresLien"));
    auto* place = new QGridLayout(lieux);
    place->setContentsMargins(0, 0, 0, 0);

    FrameHref = cadreLien("FrameHref");
    auto* adresse = new QVBoxLayout(FrameHref);
    adresse->addWidget(new QLabel(QStringLiteral("Adresse internet :"), FrameHref));
    TextURL = OutilsFenetre::Champ("TextURL", FrameHref);
    adresse->addWidget(TextURL);
    adresse->addStretch();

    FrameObjet = cadreLien("FrameObjet");
    FrameObjet->setEnabled(false);
    auto* page = new QVBoxLayout(FrameObjet);
    typelien = new QComboBox(FrameObjet);
    typelien->setObjectName(QStringLiteral("typelien"));
    page->addWidget(typelien);
    page->addWidget(new QLabel(QStringLiteral("Page :"), FrameObjet));
    listelien = new QListWidget(FrameObjet);
    listelien->setObjectName(QStringLiteral("listelien"));
    listelien->setFixedHeight(72);
    page->addWidget(listelien);
    page->addWidget(new QLabel(QStringLiteral("Ligne :"), FrameObjet));
    ComboLigne = new QComboBox(FrameObjet);
    ComboLigne->setObjectName(QStringLiteral("ComboLigne"));
    page->addWidget(ComboLigne);
    NewWindow = new QCheckBox(QStringLiteral("Lien vers une nouvelle fenêtre"), FrameObjet);
    NewWindow->setObjectName(QStringLiteral("NewWindow"));
    page->addWidget(NewWindow);

    FrameImage = cadreLien("FrameImage");
    auto* image = new QGridLayout(FrameImage);
    image->addWidget(new QLabel(QStringLiteral("Image"), FrameImage), 0, 0, 1, 2);
    TextImage = OutilsFenetre::Champ("TextImage", FrameImage);
    TextImage->setReadOnly(true);
    GrandeRech = OutilsFenetre::BoutonDialogue("GrandeRech", "parcourir1.png", QStyle::SP_DirOpenIcon,
                                               QStringLiteral("Choisir une image"), FrameImage);
    image->addWidget(TextImage, 1, 0);
    image->addWidget(GrandeRech, 1, 1);
    image->setRowStretch(2, 1);

    FrameFichier = cadreLien("FrameFichier");
    auto* fichier = new QGridLayout(FrameFichier);
    fichier->addWidget(new QLabel(QStringLiteral("Fichier"), FrameFichier), 0, 0, 1, 2);
    TextFICH = OutilsFenetre::Champ("TextFICH", FrameFichier);
    FichRech = OutilsFenetre::BoutonDialogue("FichRech", "parcourir1.png", QStyle::SP_DirOpenIcon,
                                             QStringLiteral("Choisir un fichier"), FrameFichier);
    fichier->addWidget(TextFICH, 1, 0);
    fichier->addWidget(FichRech, 1, 1);
    fichier->setRowStretch(2, 1);

    // Hidden widgets take no room in a layout, so the tallest of the four panels fixes the minimum
    // height here. Without it the column would shift whenever another panel, or none, is shown.
    int hauteurLieux = 0;
    for (QFrame* cadre : {FrameHref, FrameObjet, FrameImage, FrameFichier}) {
        place->addWidget(cadre, 0, 0);
        hauteurLieux = std::max(hauteurLieux, cadre->sizeHint().height());
    }
    lieux->setMinimumHeight(hauteurLieux);
    colonne->addWidget(lieux);

    // The grid.
    auto* grille = new QHBoxLayout;
    CheckGrille = new QCheckBox(QStringLiteral("Grille"), this);
    CheckGrille->setObjectName(QStringLiteral("CheckGrille"));
    SliderGrille = new QSlider(Qt::Horizontal, this);
    SliderGrille->setObjectName(QStringLiteral("SliderGrille"));
    SliderGrille->setRange(5, 50);
    SliderGrille->setTickInterval(5);
    SliderGrille->setTickPosition(QSlider::TicksBelow);
    SliderGrille->setValue(20);
    SliderGrille->setEnabled(false);
    grille->addWidget(CheckGrille);
    grille->addWidget(SliderGrille, 1);
    colonne->addLayout(grille);
    colonne->addStretch();
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CmdValider, CmdAnnuler, "CmdValider", "CmdAnnuler"));

    // At least the designed size, and whatever the captions need in the user's font.
    setFixedSize(sizeHint().expandedTo(QSize(LargeurFenetre, HauteurFenetre)));

    connect(cmdCreer, &QPushButton::clicked, this, commande([this] { cmdCreer_Click(); }));
    // activated fires when the user picks an entry, not when code calls setCurrentIndex, so
    // refilling the list does not change the selection. The index is passed on because it decides
    // which area gets selected.
    connect(ComboMap, &QComboBox::activated, this, [this](int index) {
        OutilsFenetre::Executer([&] { ComboMap_Click(index); });
    });
    connect(cmdSupprimer, &QPushButton::clicked, this, commande([this] { cmdSupprimer_Click(); }));
    connect(CmdValider, &QToolButton::clicked, this, commande([this] { CmdValider_Click(); }));
    connect(CmdAnnuler, &QToolButton::clicked, this, commande([this] { CmdAnnuler_Click(); }));
    // These use clicked, which setChecked does not emit. Code that ticks an option and needs the
    // handler's effects has to go through cocher.
    connect(OptionHref, &QRadioButton::clicked, this, commande([this] { OptionHref_Click(); }));
    connect(OptionPages, &QRadioButton::clicked, this, commande([this] { OptionPages_Click(); }));
    connect(OptionImage, &QRadioButton::clicked, this, commande([this] { OptionImage_Click(); }));
    connect(Optionfich, &QRadioButton::clicked, this, commande([this] { Optionfich_Click(); }));
    connect(typelien, &QComboBox::activated, this, commande([this] { typelien_Click(); }));
    // Lists filled by code block their signals and run the handler themselves where a choice
    // made from code must act.
    connect(listelien, &QListWidget::currentRowChanged, this, commande([this] { listelien_Click(); }));
    connect(ComboLigne, &QComboBox::activated, this, commande([this] { ComboLigne_Click(); }));
    connect(NewWindow, &QCheckBox::clicked, this, commande([this] { NewWindow_Click(); }));
    connect(CheckFige, &QCheckBox::clicked, this, commande([this] { CheckFige_Click(); }));
    // These two are connected without commande because choisirFichier catches Erreur and shows the
    // message itself.
    connect(GrandeRech, &QToolButton::clicked, this, [this] { GrandeRech_Click(); });
    connect(FichRech, &QToolButton::clicked, this, [this] { FichRech_Click(); });
    connect(CheckGrille, &QCheckBox::clicked, this, [this] { CheckGrille_Click(); });
    connect(SliderGrille, &QSlider::valueChanged, this, [this] { SliderGrille_Scroll(); });
    // Key releases in these two boxes reach eventFilter, which copies their text into the selected
    // area as the user types.
    TextLibelle->installEventFilter(this);
    TextURL->installEventFilter(this);
}

// --- Opening ---------------------------------------------------------------------------------------

bool frmHtmlMap::Ouvrir(CollectionMap& carte)
{
    // exec() returns once a handler has called done(), so Valide is settled by then. The areas of
    // carte hold the edits whichever button closed the window.
    Preparer(carte);
    exec();
    return Valide;
}

// Puts the window in its starting state for a collection, without showing it. carte is kept by
// address, so it has to outlive the use of the window. Each opening resets Valide, the lists, the
// mouse state and the grid, because the same window can be prepared again.
void frmHtmlMap::Preparer(CollectionMap& carte)
{
    ColMap = &carte;
    vue->ColMap = &carte;
    Valide = false;
    {
        // Emptying the list can change its current row, which would run listelien_Click in the
        // middle of the reset.
        const QSignalBlocker bloqueListe(listelien);
        const QSignalBlocker bloqueCategories(typelien);
        listelien->clear();
        typelien->clear();
    }
    // Stays true until the end of the method, so that OptionPages_Click, reached through cocher,
    // does not erase the category of the area being shown.
    EnChargement = true;
    souris.Ouvrir(carte, 0, 0);
    for (QWidget* cadre : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(FrameFichier),
                           static_cast<QWidget*>(FrameHref), static_cast<QWidget*>(FrameImage),
                           static_cast<QWidget*>(FrameObjet)})
        cadre->hide();

    Map* zone = carte.MapSelected;
    if (!zone) {
        OptionHref->setChecked(true);
        Frame2->setEnabled(false);
        for (QFrame* cadre : {FrameHref, FrameObjet}) {
            cadre->hide();
            cadre->setEnabled(false);
        }
        // Keeps the number in step with the null pointer; RemplirListeMap then leaves its list
        // without a current entry.
        carte.IdMapSelected = -1;
    } else {
        ignorerEchec([&] {
            TextLibelle->setText(zone->Libelle);
            VueImageMap::EcrireCoche(CheckFige, zone->Fige);
            Frame2->show();
            Frame2->setEnabled(true);
            zone->SetSel(souris.ShapeSel);
            if (zone->typelien.isEmpty()) {
                // cocher does nothing when the option is already ticked, so the panel is shown
                // separately by montrerSeul in each branch.
                cocher(OptionHref);
                TextURL->setText(zone->LienHREF);
                montrerSeul(FrameHref);
            } else if (zone->typelien == QLatin1String("IMG")) {
                cocher(OptionImage);
                montrerSeul(FrameImage);
                // The whole stored path at the opening; a later showing gives only its name.
                TextImage->setText(zone->LienHREF);
            } else if (zone->typelien == QLatin1String("FICH")) {
                cocher(Optionfich);
                montrerSeul(FrameFichier);
                TextFICH->setText(zone->LienHREF);
            } else {
                // When the option was not yet ticked, this runs OptionPages_Click and so fills the
                // categories, the pages and the lines in turn. When it was, the call to
                // remplirCategories further down does that work.
                cocher(OptionPages);
                montrerSeul(FrameObjet);
            }
            // Boxes of the link kinds not in use are emptied so no text from an earlier opening
            // remains. isHidden is the right test here: the window is not on screen yet, so
            // isVisible would be false even for the panel just chosen.
            for (QLineEdit* boite : {TextURL, TextImage, TextFICH}) {
                if (boite->parentWidget()->isHidden())
                    boite->clear();
            }
        });
        // An empty typelien means an internet address, which has no page, so a leftover page
        // number is reset to -1.
        if (zone->numpage != -1) {
            if (zone->typelien.isEmpty())
                zone->numpage = -1;
            VueImageMap::EcrireCoche(NewWindow, zone->LinkWindows);
            if (zone->numligne != -1)
                ignorerEchec([&] { RemplirLignes(); });
        }
        // Runs for each kind of link, so the category list is ready if the user switches to a page
        // link. For an address no category matches, and the page list stays empty.
        ignorerEchec([&] { remplirCategories(); });
    }

    souris.ModeSouris = EditionSourisMap::Repos;
    souris.EditionSouris = false;
    ListeMapPrete = true;
    souris.ShapeSelVisible = false;
    souris.LineSelVisible = false;
    souris.LineMoveVisible = false;

    vue->Timer1->setInterval(50);
    vue->Timer1->start();
    vue->sPic->move(0, 0);
    vue->hscScroll->setValue(1);
    vue->vscScroll->setValue(1);

    vue->ChargerImage(carte.cheminimage);
    // Read after ChargerImage has run for this collection's path, so that souris does not get the
    // size of the picture used at the previous opening.
    souris.LargeurPic = vue->ImageOrigine.width();
    souris.HauteurPic = vue->ImageOrigine.height();

    ignorerEchec([&] { RemplirListeMap(); });

    // The grid starts off at each opening, its box unticked.
    souris.GrilleActive = false;
    CheckGrille->setChecked(false);
    SliderGrille->setEnabled(false);
    souris.PasGrille = 20;
    {
        // PasGrille is already set above; the blocker avoids an extra redraw through
        // SliderGrille_Scroll when the slider returns from another value.
        const QSignalBlocker bloque(SliderGrille);
        SliderGrille->setValue(20);
    }
    Redessiner();
    vue->Disposer();
    EnChargement = false;
}

// --- Routines --------------------------------------------------------------------------------------

Map* frmHtmlMap::selection() const
{
    // IdMapSelected is the 1-based number of the area, or -1 for none, and -1 takes precedence
    // over whatever MapSelected holds. The handlers rely on the null result to do nothing when no
    // area is selected or no collection has been given.
    if (!ColMap || ColMap->IdMapSelected == -1)
        return nullptr;
    return ColMap->MapSelected;
}

// Ticks an option from code and runs its handler, as a user's click would. An option already
// ticked is left alone, so callers cannot count on the handler having run.
void frmHtmlMap::cocher(QRadioButton* option)
{
    if (option->isChecked())
        return;
    option->setChecked(true);
    if (option == OptionHref)
        OptionHref_Click();
    else if (option == OptionPages)
        OptionPages_Click();
    else if (option == OptionImage)
        OptionImage_Click();
    else if (option == Optionfich)
        Optionfich_Click();
}

// Disables the other panels as well as hiding them, and enables the chosen one, which FrameObjet
// needs because construire creates it disabled.
void frmHtmlMap::montrerSeul(QFrame* cadre)
{
    for (QFrame* lien : {FrameHref, FrameObjet, FrameImage, FrameFichier}) {
        lien->setVisible(lien == cadre);
        lien->setEnabled(lien == cadre);
    }
}

void frmHtmlMap::Redessiner()
{
    vue->Redessiner();
}

void frmHtmlMap::Dessiner(const Map& zone, bool selectionnee)
{
    vue->Dessiner(zone, selectionnee);
}

void frmHtmlMap::MasquerSelection()
{
    Frame2->hide();
}

VueEditionMap::Barre frmHtmlMap::BarreDefilement(bool horizontale) const
{
    // isHidden reports whether the bar was hidden on purpose, so the answer is also right before
    // the window is on screen. The last value is the bar's length along its own direction: width
    // for the horizontal one, height for the vertical one.
    const QScrollBar* barre = horizontale ? vue->hscScroll : vue->vscScroll;
    return Barre{!barre->isHidden(), barre->value(), barre->maximum(), horizontale ? barre->width() : barre->height()};
}

void frmHtmlMap::DefinirDefilement(bool horizontale, int valeur)
{
    (horizontale ? vue->hscScroll : vue->vscScroll)->setValue(valeur);
}

// Fills the right-hand panel from the selected area, or empties and disables it when there is
// none. IdMapSelected and MapSelected must both be up to date before the call, since the area
// comes from selection().
void frmHtmlMap::AfficherSelection()
{
    Map* zone = selection();
    if (!zone) {
        Frame2->setEnabled(false);
        TextLibelle->clear();
        VueImageMap::EcrireCoche(CheckFige, false);
        for (QFrame* cadre : {FrameHref, FrameObjet, FrameImage, FrameFichier}) {
            cadre->hide();
            cadre->setEnabled(false);
        }
        return;
    }
    // Showing an area leaves its link as it is.
    const bool enChargement = EnChargement;
    // The previous value is put back at the end instead of false, so a call made while loading is
    // already under way does not end it early.
    EnChargement = true;
    Frame2->setEnabled(true);
    Frame2->show();
    TextLibelle->setText(zone->Libelle);
    VueImageMap::EcrireCoche(CheckFige, zone->Fige);
    if (zone->typelien.isEmpty()) {
        cocher(OptionHref);
        montrerSeul(FrameHref);
        TextURL->setText(zone->LienHREF);
        TextImage->clear();
        TextFICH->clear();
    } else if (zone->typelien == QLatin1String("IMG")) {
        cocher(OptionImage);
        montrerSeul(FrameImage);
        // The box gets the bare file name while LienHREF keeps the whole path: "photos/plan.png"
        // shows as "plan.png".
        TextImage->setText(Chemin::NomFichier(zone->LienHREF));
        TextURL->clear();
        TextFICH->clear();
    } else if (zone->typelien == QLatin1String("FICH")) {
        cocher(Optionfich);
        montrerSeul(FrameFichier);
        TextFICH->setText(Chemin::NomFichier(zone->LienHREF));
        TextURL->clear();
        TextImage->clear();
    } else {
        // The lists always show this area's category, pages and line, never the last area's.
        OptionPages->setChecked(true);
        montrerSeul(FrameObjet);
        // Called directly, after a plain setChecked, so the lists are refilled even when
        // OptionPages was already ticked for the previous area, and are not filled twice when it
        // was not. A failed read still lets the rest of the panel be updated.
        try {
            remplirCategories();
        } catch (const Erreur&) {
        }
        // No category matches the area's typelien, so typelien_Click has not run and the page and
        // line lists could still show another area's entries. The area's own link is left
        // untouched.
        if (typelien->currentIndex() < 0) {
            const QSignalBlocker bloqueListe(listelien);
            const QSignalBlocker bloqueLignes(ComboLigne);
            listelien->clear();
            ComboLigne->clear();
        }
        if (zone->numpage != -1)
            VueImageMap::EcrireCoche(NewWindow, zone->LinkWindows);
        TextURL->clear();
        TextImage->clear();
        TextFICH->clear();
    }
    EnChargement = enChargement;
}

void frmHtmlMap::RemplirListeMap()
{
    // ComboMap_Click returns at once while this is false, so a call arriving during the refill
    // cannot select an area from a half-filled list.
    ListeMapPrete = false;
    ComboMap->clear();
    if (ColMap) {
        for (const auto& zone : *ColMap) {
            ComboMap->addItem(zone->Libelle + QStringLiteral(" - ") + zone->TypeMap);
            vue->Dessiner(*zone, false);
        }
        // Entries count from 0 and areas from 1, so area 3 is entry 2. The value -1 is passed as
        // it is, since subtracting 1 from it would not give Qt's index for no entry.
        if (!ColMap->MapSelected) {
            ComboMap->setCurrentIndex(ColMap->IdMapSelected == -1 ? -1 : ColMap->IdMapSelected - 1);
        } else {
            ComboMap->setCurrentIndex(ColMap->IdMapSelected - 1);
            vue->Dessiner(*ColMap->MapSelected, true);
        }
        if (ComboMap->currentIndex() < 0)
            ComboMap->setEditText(QString());
    }
    ListeMapPrete = true;
}

// Lists the lines of the area's page behind "(Aucune)" and selects the one the area points to. If
// the query throws, the list is left with "(Aucune)" unselected and numligne keeps its value,
// because ComboLigne_Click is not reached.
void frmHtmlMap::RemplirLignes()
{
    Map* zone = selection();
    const QSignalBlocker bloque(ComboLigne);
    ComboLigne->clear();
    ComboLigne->addItem(AucuneLigne, -1);
    ComboLigne->setCurrentIndex(-1);
    if (!zone)
        return;
    Recordset lignes;
    lignes.Open(QStringLiteral("Select * from Ligne where numpage = ?"), ColMap->ConMap, Recordset::LectureSeule,
                {zone->numpage});
    int choisie = 0;
    while (!lignes.Eof()) {
        const int32_t numligne = Basic::CLng(lignes.Field("numligne"));
        ComboLigne->addItem(lignes.Field("nomligne").toString(), numligne);
        if (numligne == zone->numligne && choisie == 0)
            choisie = ComboLigne->count() - 1;
        lignes.MoveNext();
    }
    lignes.Close();
    // A line that is no longer on the page leaves "(Aucune)": the whole page.
    ComboLigne->setCurrentIndex(choisie);
    // Called by hand because the combo's signals are blocked and activated ignores changes made by
    // code. It writes the result back: a line missing from the page turns numligne into -1.
    ComboLigne_Click();
}

// Refills the categories and selects the one whose label equals the area's typelien. A match
// carries on through typelien_Click to the pages and listelien_Click to the lines, so this one
// call brings all three lists into line with the area.
void frmHtmlMap::remplirCategories()
{
    Map* zone = selection();
    int choisie = -1;
    {
        const QSignalBlocker bloque(typelien);
        typelien->setCurrentIndex(-1);
        typelien->clear();
        Recordset categories;
        categories.Open(QStringLiteral("Select * from Categorie order by PositionCategorie"), ColMap->ConMap);
        while (!categories.Eof()) {
            const QString libelle = categories.Field("LibelleCategorie").toString();
            // A label occurring twice is listed once. The comparison respects case, so "Produits"
            // and "produits" would remain two entries.
            if (typelien->findText(libelle, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
                typelien->addItem(libelle);
                if (zone && choisie < 0 && libelle == zone->typelien)
                    choisie = typelien->count() - 1;
            }
            categories.MoveNext();
        }
        categories.Close();
        typelien->setCurrentIndex(choisie);
    }
    // Runs once the category recordset is closed and the signals are released; without a match the
    // page and line lists are not touched here.
    if (choisie >= 0)
        typelien_Click();
}

// --- Handlers --------------------------------------------------------------------------------------

void frmHtmlMap::cmdCreer_Click()
{
    // Any mouse action in progress is ended before a new area is started; the handlers that select
    // or delete an area do the same.
    souris.TerminerAction();
    int16_t type = EditionSourisMap::Rectangle;
    if (optCercle->isChecked())
        type = EditionSourisMap::Cercle;
    else if (optPolygone->isChecked())
        type = EditionSourisMap::Polygone;
    souris.Creer(type);
    vue->Synchroniser();
}

void frmHtmlMap::ComboMap_Click(int index)
{
    if (!ListeMapPrete)
        return;
    if (index < 0) {
        Frame2->setEnabled(false);
        for (QFrame* cadre : {FrameHref, FrameObjet}) {
            cadre->hide();
            cadre->setEnabled(false);
        }
        return;
    }
    souris.TerminerAction();
    // index counts from 0 and areas from 1: the first entry, 0, selects area 1. Both selection
    // fields are set before AfficherSelection, which reads them.
    ColMap->IdMapSelected = index + 1;
    ColMap->MapSelected = &ColMap->Item(index + 1);
    AfficherSelection();
    Redessiner();
    vue->Dessiner(*ColMap->MapSelected, true);
    vue->Synchroniser();
}

void frmHtmlMap::cmdSupprimer_Click()
{
    if (!ColMap || ColMap->IdMapSelected == -1)
        return;
    souris.TerminerAction();
    // Remove needs the number, so it comes before the reset. Both fields are then cleared before
    // anything is shown or drawn, so nothing follows a pointer to an area that has left the
    // collection. The list is refilled because later areas move down by one.
    ColMap->Remove(ColMap->IdMapSelected);
    ColMap->IdMapSelected = -1;
    ColMap->MapSelected = nullptr;
    AfficherSelection();
    Redessiner();
    RemplirListeMap();
    vue->Synchroniser();
}

// Checks all the areas, not just the selected one, and stops at the first incomplete one with a
// message, leaving the window open and Valide false. Addresses, images and files need a LienHREF;
// a page link needs a numpage other than -1, while its line may stay at -1. A collection without
// areas is accepted.
void frmHtmlMap::CmdValider_Click()
{
    if (ColMap) {
        for (const auto& zone : *ColMap) {
            QString manque;
            if (zone->typelien.isEmpty()) {
                if (zone->LienHREF.isEmpty())
                    manque = QStringLiteral("Veuillez saisir une adresse internet dans le lien !");
            } else if (zone->typelien == QLatin1String("IMG")) {
                if (zone->LienHREF.isEmpty())
                    manque = QStringLiteral("Veuillez saisir une image pour ce lien");
            } else if (zone->typelien == QLatin1String("FICH")) {
                if (zone->LienHREF.isEmpty())
                    manque = QStringLiteral("Veuillez saisir un fichier pour ce lien");
            } else if (zone->numpage == -1) {
                manque = QStringLiteral("Veuillez saisir une page du site dans la liste !");
            }
            if (!manque.isEmpty()) {
                MsgBox(manque, vbInformation, QStringLiteral("Valeurs manquantes"));
                return;
            }
        }
    }
    Valide = true;
    done(QDialog::Accepted);
}

void frmHtmlMap::CmdAnnuler_Click()
{
    // Valide is still false from Preparer. done() is called directly because reject() is
    // overridden to do nothing.
    done(QDialog::Rejected);
}

// QDialog sends the Escape key and close requests here, so the empty body keeps the window open
// for both.
void frmHtmlMap::reject()
{
    // Only the validate and cancel pictures close the window.
}

void frmHtmlMap::OptionHref_Click()
{
    montrerSeul(FrameHref);
    if (Map* zone = selection()) {
        // An address is no file and no page: what the box holds is the link.
        zone->typelien.clear();
        zone->numpage = -1;
        zone->numligne = -1;
        // LienHREF is not emptied by the switch, so the path of a former image or file link
        // appears as the address until the user edits it.
        TextURL->setText(zone->LienHREF);
    }
}

// Changes the panel but not the kind of link: typelien becomes "FICH" once choisirFichier has a
// file. Until then an existing link of another kind is kept. OptionImage_Click works the same way
// with "IMG".
void frmHtmlMap::Optionfich_Click()
{
    montrerSeul(FrameFichier);
    Map* zone = selection();
    if (zone && zone->typelien.isEmpty())
        zone->numpage = -1;
}

void frmHtmlMap::OptionImage_Click()
{
    montrerSeul(FrameImage);
    Map* zone = selection();
    if (zone && zone->typelien.isEmpty())
        zone->numpage = -1;
    const QSignalBlocker bloque(typelien);
    typelien->setCurrentIndex(-1);
}

void frmHtmlMap::OptionPages_Click()
{
    montrerSeul(FrameObjet);
    // Comes before typelien is cleared, because remplirCategories uses that value to find the
    // category to select.
    remplirCategories();
    // A page link exists once a category is chosen; showing an area keeps its link.
    Map* zone = selection();
    if (zone && !EnChargement)
        zone->typelien.clear();
}

// Lists the pages of the chosen category and reselects the area's page if it is among them. For
// numpage 7 and pages 4 and 7, row 1 is selected, then listelien_Click stores 7 again and loads
// its lines.
void frmHtmlMap::typelien_Click()
{
    Map* zone = selection();
    if (souris.EditionSouris || !zone || typelien->currentIndex() < 0)
        return;
    const QString libelle = typelien->currentText();
    {
        const QSignalBlocker bloqueListe(listelien);
        const QSignalBlocker bloqueLignes(ComboLigne);
        listelien->clear();
        ComboLigne->clear();
        ComboLigne->addItem(AucuneLigne, -1);
        ComboLigne->setCurrentIndex(-1);
    }
    Recordset pages;
    // The category label is bound as a parameter, so quotes in it cannot upset the query. Pages
    // that produits lists with numtable -1 are left out.
    pages.Open(QStringLiteral("Select * from page where typepage = ? and numpage not in "
                              "(Select numpage from produits where numtable=-1)"),
               ColMap->ConMap, Recordset::LectureSeule, {libelle});
    int choisie = -1;
    {
        const QSignalBlocker bloque(listelien);
        while (!pages.Eof()) {
            const int32_t numpage = Basic::CLng(pages.Field("NumPage"));
            auto* entree = new QListWidgetItem(textePage(pages), listelien);
            entree->setData(Qt::UserRole, numpage);
            if (numpage == zone->numpage && choisie < 0)
                choisie = listelien->count() - 1;
            pages.MoveNext();
        }
        pages.Close();
        listelien->setCurrentRow(choisie);
    }
    // The list's signals were blocked during the fill, so its handler is run by hand to load the
    // lines of the page.
    if (choisie >= 0)
        listelien_Click();
    // Stored last, so a failed query leaves the area with its former category.
    zone->typelien = libelle;
}

void frmHtmlMap::listelien_Click()
{
    Map* zone = selection();
    QListWidgetItem* entree = listelien->currentItem();
    if (!zone || !entree)
        return;
    // The number comes from the entry's data, since the text made by textePage may be a menu label
    // instead of the page's name.
    zone->numpage = entree->data(Qt::UserRole).toInt();
    // If the line held by the area does not belong to the new page, this resets numligne to -1.
    RemplirLignes();
}

void frmHtmlMap::ComboLigne_Click()
{
    Map* zone = selection();
    // With no current entry the area keeps its line; "(Aucune)" is an entry of its own and stores
    // -1.
    if (zone && ComboLigne->currentIndex() >= 0)
        zone->numligne = ComboLigne->currentData().toInt();
}

void frmHtmlMap::NewWindow_Click()
{
    if (Map* zone = selection())
        zone->LinkWindows = NewWindow->isChecked();
}

void frmHtmlMap::CheckFige_Click()
{
    if (Map* zone = selection())
        zone->Fige = VueImageMap::LireCoche(CheckFige);
}

// Shared by the image and file buttons: filtre limits the dialog, genre is the typelien value to
// store and boite shows the name.
void frmHtmlMap::choisirFichier(const QString& filtre, const QString& genre, QLineEdit* boite)
{
    try {
        const QString chemin = MessageService::Actif().ChoisirFichierOuvrir(QString(), filtre, QString());
        const QString titre = Chemin::NomFichier(chemin);
        Map* zone = selection();
        // An empty name, or no selected area, leaves both the box and the link as they were.
        // typelien and LienHREF change together afterwards, so the kind always fits the path.
        if (titre.isEmpty() || !zone)
            return;
        boite->setText(titre);
        zone->typelien = genre;
        zone->LienHREF = chemin;
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
    }
}

void frmHtmlMap::GrandeRech_Click()
{
    choisirFichier(QStringLiteral("Fichiers image(*.jpg,*.jpeg,*.gif,*.png) (*.jpg *.jpeg *.gif *.png)"),
                   QStringLiteral("IMG"), TextImage);
}

void frmHtmlMap::FichRech_Click()
{
    choisirFichier(QStringLiteral("Tous fichiers (*.*) (*)"), QStringLiteral("FICH"), TextFICH);
}

void frmHtmlMap::CheckGrille_Click()
{
    // GrilleActive is updated before the redraw, and the slider can be moved only while the grid
    // is on.
    souris.GrilleActive = CheckGrille->isChecked();
    SliderGrille->setEnabled(souris.GrilleActive);
    Redessiner();
}

void frmHtmlMap::SliderGrille_Scroll()
{
    souris.PasGrille = SliderGrille->value();
    Redessiner();
}

void frmHtmlMap::TextLibelle_KeyUp()
{
    if (Map* zone = selection()) {
        zone->Libelle = TextLibelle->text();
        // The list shows each label, so it is rebuilt at each key release to keep the entry in
        // step with the text; the same area stays selected.
        RemplirListeMap();
    }
}

void frmHtmlMap::TextURL_KeyUp()
{
    // The text is stored as typed, even when empty; CmdValider_Click is where an empty address is
    // refused.
    if (Map* zone = selection())
        zone->LienHREF = TextURL->text();
}

bool frmHtmlMap::eventFilter(QObject* objet, QEvent* evenement)
{
    // By the time a key is released its press has already changed the box, so the handlers read
    // the new text. The event is then passed on to QDialog, not swallowed, so the boxes go on
    // working normally.
    if (evenement->type() == QEvent::KeyRelease) {
        if (objet == TextLibelle)
            TextLibelle_KeyUp();
        else if (objet == TextURL)
            TextURL_KeyUp();
    }
    return QDialog::eventFilter(objet, evenement);
}
