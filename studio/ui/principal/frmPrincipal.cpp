// The main window's construction: its frame, the pictures of the tool bar and the small
// operations that switch the frame's parts.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/StructLigneGraphique.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/HoteMoteurPointeur.h"
#include "studio/ui/principal/MoteurPointeurLigne.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/projet/frmChargementProjet.h"
#include "webutils/WebUtils.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QWindow>
#include <iterator>

namespace {

struct Onglet {
    const char* libelle;
    const char* cle;
    const char* bulle;
};

// The last tab serves the data tables of dynamic sites: their nodes in the tree select it.
const Onglet Onglets[7] = {
    {"Site", "site", "Habillage du site"},
    {"Rubrique", "rubriques", "Gestion des rubriques"},
    {"Page", "pages", "Gestion de la page en cours"},
    {"Ligne", "lignes", "Gestion de la ligne en cours"},
    {"Envoi", "mise", "Mise en ligne"},
    {"Options", "options", "Options d'Orvane Studio"},
    {"Produits", "produits", "Tables de données du site"},
};
constexpr int NbOnglets = int(std::size(Onglets));

struct LienPanneau {
    int index;
    bool avance; // below the heading "Fonctions avancées"
    const char* libelle;
};

// The task links of each panel, top to bottom.
const QVector<QVector<LienPanneau>> LiensPanneaux = {
    {{0, false, "Assistant du modèle graphique de site"},
     {1, false, "Styles de liens"},
     {2, false, "Style de texte"},
     {3, true, "Paramètres avancés du site"},
     {5, true, "Ajout d'une page d'introduction"}},
    {{11, false, "Ajouter une rubrique"},
     {10, false, "Modifier la rubrique"},
     {6, false, "Supprimer la rubrique"},
     {9, true, "Gestion des rubriques"},
     {8, true, "Assistant de création de page"},
     {7, true, "Ajouter une page"}},
    {{17, false, "Supprimer la page"},
     {12, true, "Copier la page"},
     {16, true, "Déplacer la page"},
     {14, true, "Assistant de création de contenu"},
     {4, true, "Création d'une galerie d'images"},
     {15, true, "Ajouter une ligne"}},
    {{18, false, "Ajouter une ligne"},
     {23, false, "Supprimer la ligne"},
     {19, true, "Copier la ligne"},
     {20, true, "Déplacer la ligne"},
     {21, true, "Copier et déplacer la ligne"}},
    {{24, false, "Paramétrer le transfert"},
     {25, false, "Paramètres de référencement"},
     {29, false, "Mode de génération"},
     {26, true, "Générer"},
     {27, true, "Transférer"},
     {22, true, "Sauvegarder en ligne le projet"}},
    {{30, false, "Bibliothèque d'images"},
     {31, false, "Gestion des utilisateurs"},
     {32, true, "Aide en ligne"},
     {33, true, "Accès à la communauté"},
     {36, true, "Mise à jour des modèles graphiques"}},
    {{37, false, "Enregistrements de la table"},
     {38, false, "Assistant de création de formulaires"},
     {39, true, "Gestion des données"}},
};

const char* const BullesBarreOutils[9] = {"Nouveau projet", "Ouvrir",     "Enregistrer", "Aperçu", "Forcer",
                                          "Générer",        "Transférer", "Paramètres",  "Aide"};

const char* const LiensHaut[5] = {"Modifier la rubrique", "Ajouter une ligne", "Propriétés de la page",
                                  "Propriétés de la ligne", "Contenu de la ligne"};

QString imagePrincipale(const QString& nom)
{
    return Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("bmp/principal/") + nom);
}

} // namespace

frmPrincipal::frmPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Orvane Studio"));

    TimerSaveAuto.setInterval(60000);
    tmrcursor.setInterval(10);
    TimerDecaleObjet.setInterval(10);
    TimerPourcent.setInterval(800);
    TimerPage.setInterval(1000);
    Timer1.setInterval(1000);
    // The autosave countdown runs from the window's design; the load stops it.
    TimerSaveAuto.start();

    // The list exists from the start (doing nothing until the load sets it up), so that the
    // start screen and the wizard always find one.
    m_clsMRU = std::make_unique<clsRecentlyUsedList>();

    ChargerImagesBarreOutils();
    ConstruireCadre();
    ConstruireMenus();
    ConnecterArbre();
    connect(&TimerSaveAuto, &QTimer::timeout, this, [this] { TimerSaveAuto_Timer(); });

    // Dialogs and commands hold the busy count of the window, and reload its tree.
    ServicesPrincipal::Installer(this);
}

frmPrincipal::~frmPrincipal()
{
    if (ServicesPrincipal::Courant() == this)
        ServicesPrincipal::Installer(nullptr);
}

void frmPrincipal::ChargerImagesBarreOutils()
{
    ImageListToolBar.resize(28); // index 0 unused: the pictures are numbered from 1
    for (int n = 1; n <= 27; ++n)
        ImageListToolBar[n] = QPixmap(imagePrincipale(QStringLiteral("barre%1.png").arg(n)));
}

void frmPrincipal::ConstruireCadre()
{
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("centre"));
    setCentralWidget(centre);

    ConstruireBarreOutils();

    Frameprinc = new QWidget(centre);
    Frameprinc->setObjectName(QStringLiteral("Frameprinc"));
    Frameprinc->hide();

    ConstruireOnglets();

    TreeGeneral = new QTreeWidget(Frameprinc);
    TreeGeneral->setObjectName(QStringLiteral("TreeGeneral"));
    TreeGeneral->header()->hide();
    // Long names widen the column and bring a horizontal scroll bar instead of being cut.
    TreeGeneral->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    TreeGeneral->header()->setStretchLastSection(false);

    ConstruireCadresDroite();

    // Status bar: panel 1 the pages and autosave texts, panel 2 free; the progress bar takes its
    // place during long actions.
    PanneauStatut1 = new QLabel(this);
    PanneauStatut1->setObjectName(QStringLiteral("PanneauStatut1"));
    PanneauStatut2 = new QLabel(this);
    PanneauStatut2->setObjectName(QStringLiteral("PanneauStatut2"));
    statusBar()->setObjectName(QStringLiteral("BarreStatut"));
    statusBar()->addWidget(PanneauStatut1, 1);
    statusBar()->addPermanentWidget(PanneauStatut2);
    statusBar()->hide();
    BarreDefilement = new QProgressBar(centre);
    BarreDefilement->setObjectName(QStringLiteral("BarreDefilement"));
    BarreDefilement->hide();

    AppliquerCadres();
}

void frmPrincipal::ConstruireBarreOutils()
{
    framebouton = new QFrame(centralWidget());
    framebouton->setObjectName(QStringLiteral("framebouton"));
    framebouton->setMouseTracking(true);
    framebouton->installEventFilter(this);
    framebouton->hide();
    for (int i = 0; i < 9; ++i) {
        auto* bouton = new QLabel(framebouton);
        bouton->setObjectName(QStringLiteral("PictureToolBar"));
        bouton->setProperty("index", i);
        bouton->setToolTip(QString::fromUtf8(BullesBarreOutils[i]));
        bouton->setCursor(Qt::PointingHandCursor);
        bouton->setMouseTracking(true);
        bouton->setGeometry(Twips::EnPixelsArrondis(QRectF(60 + 720 * i, 20, 540, 555)));
        bouton->installEventFilter(this);
        PictureToolBar.append(bouton);
        DessinerBouton(i, i * 3 + 2);
    }
}

void frmPrincipal::ConstruireOnglets()
{
    TabFonction = new QFrame(Frameprinc);
    TabFonction->setObjectName(QStringLiteral("CadreTabFonction"));
    TabFonction->setFrameShape(QFrame::StyledPanel);
    OngletsFonction = new QTabBar(TabFonction);
    OngletsFonction->setObjectName(QStringLiteral("TabFonction"));
    OngletsFonction->setDrawBase(false);
    // The tabs in the strip's designed width, widened when they need more.
    OngletsFonction->setUsesScrollButtons(false);
    OngletsFonction->setExpanding(false);
    QFont petite = OngletsFonction->font();
    // Seven tabs take the width six took: a smaller text and a tighter padding.
    petite.setPointSizeF(petite.pointSizeF() * 0.78);
    OngletsFonction->setFont(petite);
    OngletsFonction->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 2px; border: 1px solid #a8a8b0; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #dfe1e8; }"
        " QTabBar::tab:selected { background: #fafafa; }"));
    for (int k = 0; k < NbOnglets; ++k) {
        const int onglet = OngletsFonction->addTab(QString::fromUtf8(Onglets[k].libelle));
        OngletsFonction->setTabData(onglet, QString::fromLatin1(Onglets[k].cle));
        OngletsFonction->setTabToolTip(onglet, QString::fromUtf8(Onglets[k].bulle));
    }
    connect(OngletsFonction, &QTabBar::currentChanged, this, [this] { TabFonction_Click(); });

    const QPixmap aide(imagePrincipale(QStringLiteral("aide.png")));
    for (int k = 0; k < NbOnglets; ++k) {
        auto* panneau = new QFrame(TabFonction);
        panneau->setObjectName(QStringLiteral("Framesite"));
        panneau->setProperty("index", k);
        panneau->setAutoFillBackground(true); // the panel in front hides the others
        auto placer = [panneau, y = 8](QWidget* w, int retrait = 10) mutable {
            w->move(retrait, y);
            w->adjustSize();
            y += w->sizeHint().height() + 6;
            return y;
        };
        auto* base = new QLabel(QStringLiteral("Fonctions de base"), panneau);
        base->setObjectName(QStringLiteral("LabelBase"));
        base->setProperty("index", k);
        QFont gras = base->font();
        gras.setBold(true);
        base->setFont(gras);
        placer(base, 4);
        bool avance = false;
        for (const LienPanneau& lien : LiensPanneaux[k]) {
            if (lien.avance && !avance) {
                auto* titre = new QLabel(QStringLiteral("Fonctions avancées"), panneau);
                titre->setObjectName(QStringLiteral("LabelAvance"));
                titre->setProperty("index", k);
                titre->setFont(gras);
                placer(titre, 4);
                avance = true;
            }
            auto* label = new LienTache(QString::fromUtf8(lien.libelle), panneau);
            label->setObjectName(QStringLiteral("label_site1"));
            label->setProperty("index", lien.index);
            placer(label);
            const int index = lien.index;
            connect(label, &LienTache::clic, this, [this, index] { label_site1_Click(index); });
            label_site1.insert(index, label);
            // A table's records wait for its node to be chosen.
            label->setEnabled(index != 37);
        }
        auto* image = new QLabel(panneau);
        image->setObjectName(QStringLiteral("ImageAide"));
        image->setProperty("index", k);
        image->setPixmap(aide);
        image->resize(Twips::EnPixelsArrondis(m_cadres.ImageAide).size());
        ImageAide.append(image);
        panneau->setVisible(k == 0);
        Framesite.append(panneau);
    }
}

void frmPrincipal::ConstruireCadresDroite()
{
    auto cadre = [this](QGroupBox*& boite, const char* nom, const QString& titre, QFrame*& un, const char* nomUn,
                        QFrame*& deux, const char* nomDeux) {
        boite = new QGroupBox(titre, Frameprinc);
        boite->setObjectName(QString::fromLatin1(nom));
        un = new QFrame(boite);
        un->setObjectName(QString::fromLatin1(nomUn));
        deux = new QFrame(boite);
        deux->setObjectName(QString::fromLatin1(nomDeux));
    };
    // The contents of these frames belong to the property panels and the line editor.
    cadre(Framepage, "Framepage", QStringLiteral("Propriétés de la page"), Framepage1, "Framepage1", Framepage2,
          "Framepage2");
    cadre(FrameLigne, "FrameLigne", QStringLiteral("Propriétés de la ligne"), Frameligne1, "Frameligne1",
          Frameligne2, "Frameligne2");
    FrameLigne->hide();
    Frame2 = new QGroupBox(QStringLiteral("Contenu de la ligne"), Frameprinc);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    FrameCaseGraphique = new CanevasLigne(Frame2);
    FrameCase = new QGroupBox(QStringLiteral("Objet en cours"), Frame2);
    FrameCase->setObjectName(QStringLiteral("FrameCase"));
    ConstruireEditeurLigne();
    InstallerMoteurPointeur();
    Frame2->hide();

    FrameMenuHaut = new QFrame(Frameprinc);
    FrameMenuHaut->setObjectName(QStringLiteral("FrameMenuHaut"));
    int x = 4;
    for (int i = 0; i < 5; ++i) {
        auto* icone = new QLabel(FrameMenuHaut);
        icone->setObjectName(QStringLiteral("Imagecmd_h"));
        icone->setProperty("index", i);
        icone->setPixmap(QPixmap(imagePrincipale(QStringLiteral("lien%1.png").arg(i))));
        auto* lien = new LienTache(QString::fromUtf8(LiensHaut[i]), FrameMenuHaut);
        lien->setObjectName(QStringLiteral("cmd_h"));
        lien->setProperty("index", i);
        lien->adjustSize();
        // Icon and link share one row, as tall as the taller of them.
        const int rangee = qMax(16, lien->height());
        icone->setGeometry(x, 1 + (rangee - 16) / 2, 16, 16);
        lien->move(x + 20, 1 + (rangee - lien->height()) / 2);
        x += 20 + lien->width() + 18;
        connect(lien, &LienTache::clic, this, [this, i] { cmd_h_Click(i); });
        cmd_h.append(lien);
    }

    // The page view shows the previews that the open project's builder makes.
    BrowserPage = new VueApercu(Frameprinc, VueApercu::Mode::Volet);
    BrowserPage->setObjectName(QStringLiteral("BrowserPage"));
    FrameAssistant = new QFrame(Frameprinc);
    FrameAssistant->setObjectName(QStringLiteral("FrameAssistant"));
    BrowserAssistant = Navigateur::NouvelleVue(FrameAssistant);
    BrowserAssistant->setObjectName(QStringLiteral("BrowserAssistant"));
    FrameAssistant->hide();
}

// Shows the places kept in twips at 15 twips a pixel.
void frmPrincipal::AppliquerCadres()
{
    const DispositionCadres& d = m_cadres;
    auto placer = [](QWidget* w, const QRectF& r) { w->setGeometry(Twips::EnPixelsArrondis(r)); };
    // The tool bar's designed left lies out of the window: it starts at the window's edge.
    QRect barre = Twips::EnPixelsArrondis(d.framebouton);
    barre.setLeft(qMax(0, barre.left()));
    framebouton->setGeometry(barre);
    placer(TabFonction, d.TabFonction);
    OngletsFonction->setGeometry(0, 0, TabFonction->width(), OngletsFonction->sizeHint().height());
    for (int k = 0; k < Framesite.size(); ++k) {
        // Panels stand at the tab strip's client origin; the layout sets their width.
        const QRect r = Twips::EnPixelsArrondis(d.Framesite);
        Framesite[k]->setGeometry(2, OngletsFonction->height() + 2, r.width(),
                                  qMax(0, TabFonction->height() - OngletsFonction->height() - 4));
        // The picture keeps to the foot of the panel, below the links that reach its column: on a
        // short panel it would be drawn over them, and gives way.
        const int gauche = Twips::EnPixelsArrondis(d.ImageAide).x();
        int basLiens = 0;
        for (QLabel* lien : Framesite[k]->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (lien != ImageAide[k] && lien->geometry().right() >= gauche)
                basLiens = qMax(basLiens, lien->geometry().bottom() + 1);
        const int haut = Framesite[k]->height() - ImageAide[k]->height() - 4;
        ImageAide[k]->move(gauche, qMax(basLiens + 4, haut));
        ImageAide[k]->setVisible(haut >= basLiens + 4);
    }
    placer(Framepage, d.Framepage);
    placer(Framepage1, d.Framepage1);
    placer(Framepage2, d.Framepage2);
    placer(FrameLigne, d.FrameLigne);
    placer(Frameligne1, d.Frameligne1);
    placer(Frameligne2, d.Frameligne2);
    placer(Frame2, d.Frame2);
    placer(FrameCaseGraphique, d.FrameCaseGraphique);
    placer(FrameCase, d.FrameCase);
    PlacerBarreLiens(Twips::EnPixelsArrondis(d.FrameMenuHaut));
    placer(BrowserPage, d.BrowserPage);
    PlacerArbre(Twips::EnPixelsArrondis(d.TreeGeneral));
    placer(FrameAssistant, d.FrameAssistant);
    placer(BrowserAssistant, d.BrowserAssistant);
}

// The link bar shares the line of the frames' titles: it starts right of the longest title, as wide
// as its links, and never runs past the frames' right edge. Its designed left follows the width of
// the previous layout, so a pass at a small width (a window on its way to maximised) sets it far to
// the right: there the bar moves left, so that the edge does not cut its last links off.
void frmPrincipal::PlacerBarreLiens(const QRect& place)
{
    int finTitres = 0;
    for (QGroupBox* cadre : {Framepage, FrameLigne, Frame2}) {
        QStyleOptionGroupBox option;
        option.initFrom(cadre);
        option.text = cadre->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titre = cadre->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, cadre);
        finTitres = qMax(finTitres, cadre->x() + titre.right() + 1);
    }
    // As wide as its links and as tall as its row of icons and links, whatever its designed height.
    int largeurLiens = 0, hauteurLiens = 0;
    for (QWidget* element : FrameMenuHaut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        largeurLiens = qMax(largeurLiens, element->geometry().right() + 5);
        hauteurLiens = qMax(hauteurLiens, element->geometry().bottom() + 2);
    }
    const int droite = Framepage->geometry().right() - 6;
    const int gauche = qMax(finTitres + 12, qMin(place.left(), droite + 1 - largeurLiens));
    FrameMenuHaut->setGeometry(gauche, place.top(), qMax(0, qMin(largeurLiens, droite - gauche + 1)), hauteurLiens);
}

// The tree keeps to the left column: under the tab strip, left of the frames and the preview, and
// inside the work area (its designed bottom runs past it once the window has been laid out).
void frmPrincipal::PlacerArbre(QRect place)
{
    place.setRight(qMin(place.right(), qMin(Frame2->x(), BrowserPage->x()) - 1));
    if (Frameprinc->height() > place.top())
        place.setBottom(qMin(place.bottom(), Frameprinc->height() - 1));
    TreeGeneral->setGeometry(place);
}

void frmPrincipal::DessinerBouton(int index, int image)
{
    if (index < 0 || index >= PictureToolBar.size())
        return;
    m_imageBouton.insert(index, image);
    if (image > 0 && image < ImageListToolBar.size())
        PictureToolBar[index]->setPixmap(ImageListToolBar[image]);
    PictureToolBar[index]->update();
}

void frmPrincipal::ActiveButton(int index)
{
    if (index < 0 || index >= PictureToolBar.size())
        return;
    DessinerBouton(index, index * 3 + 2);
    PictureToolBar[index]->setEnabled(true);
}

void frmPrincipal::DesActiveButton(int index)
{
    if (index < 0 || index >= PictureToolBar.size())
        return;
    DessinerBouton(index, index * 3 + 3);
    PictureToolBar[index]->setEnabled(false);
}

void frmPrincipal::SelectionOnglet(int n, bool activer)
{
    if (activer) {
        if (n == 1) {
            ActiverLiensTaches(QStringLiteral("rubrique"), false);
            ActiverLiensTaches(QStringLiteral("page"), false);
            ActiverLiensTaches(QStringLiteral("ligne"), false);
        } else if (n == 2) {
            ActiverLiensTaches(QStringLiteral("rubrique"), true);
            ActiverLiensTaches(QStringLiteral("page"), false);
            ActiverLiensTaches(QStringLiteral("ligne"), false);
        } else if (n == 3) {
            ActiverLiensTaches(QStringLiteral("page"), true);
        } else if (n == 4) {
            ActiverLiensTaches(QStringLiteral("ligne"), true);
        }
    }
    if (n < 1 || n > Framesite.size())
        return;
    // Selecting the tab raises its change again: the guard of TabFonction_Click ignores it.
    const bool garde = m_changementOnglet;
    m_changementOnglet = true;
    OngletsFonction->setCurrentIndex(n - 1);
    m_changementOnglet = garde;
    // The user sees one panel: the others are hidden, not only covered.
    for (int k = 0; k < Framesite.size(); ++k)
        Framesite[k]->setVisible(k == n - 1);
    Framesite[n - 1]->raise();
}

void frmPrincipal::ActiverLiensTaches(const QString& groupe, bool actif)
{
    static const QHash<QString, QList<int>> groupes = {
        {QStringLiteral("rubrique"), {6, 7, 8, 10}},
        {QStringLiteral("page"), {4, 12, 14, 15, 16, 17}},
        {QStringLiteral("ligne"), {18, 19, 20, 21, 23}},
    };
    for (int index : groupes.value(groupe)) {
        if (LienTache* lien = label_site1.value(index))
            lien->setEnabled(actif && LienDisponible(index));
    }
    // The line panel's own controls come with the line links, once the panel has made them.
    if (groupe == QLatin1String("ligne")) {
        Frame2->setEnabled(actif);
        for (const char* nom : {"Labelnomligne", "CommandNouveau", "Labelpositionligne", "ComboPositionLigne"}) {
            if (QWidget* controle = findChild<QWidget*>(QString::fromLatin1(nom)))
                controle->setEnabled(actif);
        }
    }
}

void frmPrincipal::AfficherCadreProprietes(int n, bool afficher)
{
    if (!afficher || n < 1 || n > 3)
        return;
    Framepage->setVisible(n == 1);
    FrameLigne->setVisible(n == 2);
    if (n == 3)
        Frame2->setEnabled(true);
    Frame2->setVisible(n == 3);
    FrameMenuHaut->raise();
}

// The three frames share one place and draw no background: the content frame shows alone, or
// the titles and controls of the others would show through it.
void frmPrincipal::AfficherCadreContenu()
{
    Framepage->hide();
    FrameLigne->hide();
    Frame2->setVisible(true);
}

void frmPrincipal::AfficherAideAccueil(int)
{
    if (BrowserPage->url().toString().endsWith(QLatin1String("/intro.html")))
        return;
    BrowserPage->setUrl(QUrl::fromLocalFile(ProgramFolder::Fichier(QStringLiteral("\\Assistant\\index.html"))));
}

// Keeps the window above the main window while it shows: the main window becomes its owner.
// Nothing is put in the topmost band of the whole screen, so nothing stays there after it hides.
void frmPrincipal::MettreAuPremierPlan(QWidget* fenetre)
{
    if (!fenetre || fenetre == this)
        return;
    fenetre->winId();
    winId();
    if (QWindow* poignee = fenetre->windowHandle())
        poignee->setTransientParent(windowHandle());
    fenetre->raise();
}

void frmPrincipal::GarderFenetreDevant(QWidget* fenetre)
{
    MettreAuPremierPlan(fenetre);
}

void frmPrincipal::Quitter_Click()
{
    close();
}
