/*
 * Drives the modal window where a user picks, creates, edits, copies or deletes the object of one
 * page cell. Ouvrir binds the window to a Tessera, prepares the tree loader and blocks in exec.
 * Displaying an object writes its kind and number into the cell at once and opens it in its kind's
 * editor. Editors and object instances are kept in two maps by kind, m_typeAffiche naming the
 * displayed pair. The trees are models mirrored into widgets, and m_arbreEnChargement keeps loads
 * from starting further loads. Before another object replaces the displayed one, EnregistrerObjet
 * must answer 6.
 */
#include "cells/ui/frmTessera.h"

#include "cells/ContenuTableau.h"
#include "cells/DroitsGestionObjets.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/MarqueurCellule.h"
#include "cells/OccupationStudio.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/TexteTableau.h"
#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/ChargementObjets.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/ObjetsNonReferences.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/RegistreControles.h"
#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/FenetreOuvrante.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"
#include "platform/ui/QuestionAnnulation.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"

#include <QCheckBox>
#include <optional>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The window is laid out in twips.
using ::Twips::EnPixels;
using ::Twips::EnTwips;

// A new control with the object name the window's code, tests and style sheets know it by.
template <class Controle, class... Arguments>
Controle* nouveau(const char* nom, Arguments&&... arguments)
{
    auto* controle = new Controle(std::forward<Arguments>(arguments)...);
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

const int RoleCle = Qt::UserRole + 1;

// A null item gives an empty key, which ArbreObjet_NodeClick, ArbreObjet_Expand and
// TreeResult_NodeClick turn away on entry.
QString cleDe(QTreeWidgetItem* item)
{
    return item ? item->data(0, RoleCle).toString() : QString();
}

} // namespace

frmTessera::frmTessera(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    construire();
}

frmTessera::~frmTessera()
{
    // The controls keep pointers to the edit instances: they go first.
    for (auto& [type, controle] : m_controles)
        delete controle->Widget();
    m_controles.clear();
}

QIcon frmTessera::icone(const QString& cle)
{
    return m_icones.Icone(cle);
}

namespace {

// Where each kind's editor control stands in the right panel at design time (twips).
QRect placeControle(const QString& type)
{
    static const QHash<QString, QRect> places = {
        // These four start under the tab strip as the others do, their bottom where it was.
        {QStringLiteral("Texte"), QRect(90, 720, 6375, 6825)},
        {QStringLiteral("ObjetLibre"), QRect(90, 720, 6735, 7035)},
        {QStringLiteral("PlanSite"), QRect(90, 720, 6555, 6975)},
        {QStringLiteral("Diaporama"), QRect(90, 720, 6375, 6780)},
        {QStringLiteral("Image"), QRect(120, 720, 6420, 6495)},
        {QStringLiteral("Email"), QRect(120, 720, 6420, 6495)},
        {QStringLiteral("News"), QRect(120, 720, 6570, 6495)},
        {QStringLiteral("Tableau"), QRect(120, 720, 6420, 6450)},
        {QStringLiteral("Recherche"), QRect(120, 720, 6420, 6450)},
        {QStringLiteral("Flash"), QRect(120, 720, 6420, 6450)},
        {QStringLiteral("Compteur"), QRect(120, 720, 6420, 6435)},
        {QStringLiteral("ConfigObjet"), QRect(120, 720, 6420, 6045)},
    };
    // A kind that the table does not list falls back on the rectangle used for "Image".
    return places.value(type, QRect(120, 720, 6420, 6495));
}

// Kinds whose editor keeps its own width and is centred in the narrow layout. "Texte" and
// "ObjetLibre" are absent because DisposerFenetre stretches them with the window instead.
bool estGenreCentre(const QString& type)
{
    static const QStringList genres = {"Image", "Tableau", "Recherche", "Compteur", "ConfigObjet",
                                       "Flash", "Email", "News", "PlanSite", "Diaporama"};
    return genres.contains(type);
}

// The caption of ChoixMode is also the state of the layout: LegendeCacher means that the object
// tree is shown, LegendeVoir that it is hidden. DisposerFenetre and ChoixMode_Click compare the
// button's text with these constants, so the caption must not be set to anything else once the
// window is laid out. The button is built with a third text, which lets the first layout call run
// in either mode.
const QString LegendeVoir = QStringLiteral("<-- Voir les objets existants");
const QString LegendeCacher = QStringLiteral("--> Cacher les objets existants");

} // namespace

// The rectangle is remembered in twips before it is converted, so later moves start from exact
// values and do not pile up pixel rounding. For the tab strip only the pixel height is cut down;
// the remembered height stays the one asked for.
void frmTessera::placer(QWidget* controle, const QRect& twips)
{
    m_twips.insert(controle, twips);
    QRect pixels = EnPixels(twips);
    if (controle == TabFonction) // the strip shows its tabs only; the panels lie under them
        pixels.setHeight(std::min(pixels.height(), TabFonction->sizeHint().height()));
    controle->setGeometry(pixels);
}

void frmTessera::placer(std::initializer_list<std::pair<QWidget*, QRect>> places)
{
    for (const auto& [controle, twips] : places)
        placer(controle, twips);
}

void frmTessera::placer(QWidget* controle, int gauche, int haut, int largeur, int hauteur)
{
    placer(controle, QRect(gauche, haut, largeur, hauteur));
}

// Only the left edge and the width change; top and height are taken from the remembered rectangle.
// The window's rectangle lives in m_fenetreTwips and not in m_twips, and has to be updated here
// because Twips(this) and the next layout computation read it.
void frmTessera::placerFenetre(int gauche, int largeur)
{
    m_fenetreTwips = QRect(gauche, m_fenetreTwips.y(), largeur, m_fenetreTwips.height());
    setFixedSize(EnPixels(largeur), EnPixels(m_fenetreTwips.height()));
    move(EnPixels(gauche), EnPixels(m_fenetreTwips.y()));
}

// Widens the controls whose caption needs more room than designed, then places CommandNew 185
// twips after ChoixMode. At the designed width this gives 40 + 2295 + 185 = 2520, the design
// position of CommandNew. DisposerFenetre calls it again because a new caption on ChoixMode
// changes the width needed.
void frmTessera::ajusterLegendes()
{
    const auto largeurTexte = [](const QWidget* controle, int dessin) {
        return std::max(dessin, EnTwips(controle->sizeHint().width()));
    };
    const QRect mode = Twips(ChoixMode);
    const int largeurMode = largeurTexte(ChoixMode, 2295);
    placer(ChoixMode, mode.x(), mode.y(), largeurMode, mode.height());
    const QRect nouvel = Twips(CommandNew);
    placer(CommandNew, mode.x() + largeurMode + 185, nouvel.y(), largeurTexte(CommandNew, 1215), nouvel.height());
    const QRect retour = Twips(ObjetSel);
    placer(ObjetSel, retour.x(), retour.y(), largeurTexte(ObjetSel, 1695), retour.height());
    // The check box keeps to its frame's right edge, moving left when its caption needs it.
    const QRect autre = Twips(ChoixAutreObjSel);
    const int largeurAutre = largeurTexte(ChoixAutreObjSel, 1935);
    // With Frame1 4950 wide the box must end by 4860. At its designed width of 1935 the left edge
    // is min(2880, 2925) = 2880; a caption needing 2100 moves it to 2760.
    placer(ChoixAutreObjSel, std::min(2880, Twips(Frame1).width() - 90 - largeurAutre), autre.y(), largeurAutre,
           autre.height());
}

QString frmTessera::legendeOngletObjet(const QString& type)
{
    return type.isEmpty() ? QStringLiteral("Objet") : RegistreObjets::Libelle(type);
}

QRect frmTessera::Twips(const QWidget* controle) const
{
    if (controle == this)
        return m_fenetreTwips;
    // A control that never went through placer has no remembered rectangle: its present pixel
    // geometry is converted instead.
    return m_twips.value(controle, QRect(EnTwips(controle->x()), EnTwips(controle->y()), EnTwips(controle->width()),
                                         EnTwips(controle->height())));
}

// Controls are created first, then placed, then tied to their models and signals. The tab strip's
// currentChanged is connected at the end, so the change emitted when the first tab is added runs
// no handler.
void frmTessera::construire()
{
    setObjectName(QStringLiteral("frmTessera"));
    setWindowTitle(QStringLiteral("Gestion des objets"));
    // Centred on the screen at design size.
    const QRect ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                         : QRect(0, 0, 1024, 768);
    // On a screen smaller than the design the offsets stop at 0 instead of going negative.
    m_fenetreTwips = QRect(std::max(0, (EnTwips(ecran.width()) - 11940) / 2),
                           std::max(0, (EnTwips(ecran.height()) - 8340) / 2), 11940, 8340);
    placerFenetre(m_fenetreTwips.x(), 11940);

    FrameObjet = nouveau<QGroupBox>("FrameObjet", this);
    FrameObjet->setFlat(true);
    FrameObjet->setStyleSheet(QStringLiteral("QGroupBox#FrameObjet { border: none; }"));
    Frame1 = nouveau<QGroupBox>("Frame1", QStringLiteral("Objet en cours"), FrameObjet);
    Label1 = new QLabel(QStringLiteral("Nom "), Frame1);
    TextObjSel = nouveau<QLineEdit>("TextObjSel", Frame1);
    TextObjSel->setEnabled(false);
    ObjetSel = nouveau<QPushButton>("ObjetSel", QStringLiteral("Revenir sur l'objet"), Frame1);
    ObjetSel->setEnabled(false);
    ChoixAutreObjSel = nouveau<QCheckBox>("ChoixAutreObjSel", QStringLiteral("Choisir un autre objet"), Frame1);

    Frame2 = nouveau<QGroupBox>("Frame2", QStringLiteral("Objets existants"), FrameObjet);
    ArbreObjet = nouveau<QTreeWidget>("ArbreObjet", Frame2);
    ArbreObjet->setHeaderHidden(true);
    CmdCopier = nouveau<QPushButton>("CmdCopier", QStringLiteral("&Copier"), Frame2);
    CommandSupp = nouveau<QPushButton>("CommandSupp", QStringLiteral("&Supprimer"), Frame2);

    ChoixMode = nouveau<QPushButton>("ChoixMode", QStringLiteral("<-- Voir les objets"), this);
    CommandNew = nouveau<QPushButton>("CommandNew", QStringLiteral("&Nouvel objet"), this);

    Frame = nouveau<QWidget>("Frame", this);
    TabFonction = nouveau<QTabBar>("TabFonction", Frame);
    TabFonction->addTab(QStringLiteral("Objet"));
    TabFonction->addTab(QStringLiteral("Aperçu"));
    TabFonction->addTab(QStringLiteral("Fonctions avancées"));
    brwWebBrowser = Navigateur::NouvelleVue(Frame);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    // The preview page is written in the Windows code page and declares none.
    brwWebBrowser->page()->settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    brwWebBrowser->hide();
    construireRecherche();

    CommandValider = OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogApplyButton, QString(), this);
    CommandAnnuler = OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QString(), this);
    // The close image and the validate and cancel pair are alternatives: Ouvrir shows one or the
    // other, and reject looks at whether CmdFermer is visible to decide what Escape does.
    CmdFermer = OutilsFenetre::BoutonImage("CmdFermer", QStyle::SP_DialogCloseButton, QString(), this);

    // The design layout; DisposerFenetre moves from there.
    placer({
        {FrameObjet, {0, 0, 4995, 7905}},
        {Frame1, {0, 0, 4950, 990}},
        {Label1, {120, 300, 480, 255}},
        {TextObjSel, {600, 285, 4305, 285}},
        {ObjetSel, {285, 615, 1695, 320}},
        {ChoixAutreObjSel, {2880, 645, 1935, 255}},
        {Frame2, {0, 1035, 4950, 6825}},
        {ArbreObjet, {60, 285, 4755, 5985}},
        {CmdCopier, {840, 6360, 1215, 375}},
        {CommandSupp, {3120, 6360, 1215, 375}},
        {ChoixMode, {40, 7920, 2295, 360}},
        {CommandNew, {2520, 7920, 1215, 360}},
        {Frame, {5040, 0, 6900, 7860}},
        {TabFonction, {30, 180, 6825, 7650}},
        {brwWebBrowser, {105, 570, 6675, 7155}},
        {CommandValider, {10380, 7860, 450, 450}},
        {CommandAnnuler, {11400, 7860, 450, 450}},
        {CmdFermer, {10380, 7860, 450, 450}},
    });
    ajusterLegendes();

    miroir(Existants, ArbreObjet);
    miroir(Resultats, TreeResult);

    connect(CommandValider, &QToolButton::clicked, this, [this] { CommandValider_Click(); });
    // The cancel picture leaves as Escape and the close box do: asking first when the user's
    // work would be lost.
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] { reject(); });
    connect(CmdFermer, &QToolButton::clicked, this, [this] { CmdFermer_Click(); });
    connect(CommandNew, &QPushButton::clicked, this, [this] { CommandNew_Click(); });
    connect(CommandSupp, &QPushButton::clicked, this, [this] { CommandSupp_Click(); });
    connect(CmdCopier, &QPushButton::clicked, this, [this] { CmdCopier_Click(); });
    connect(ChoixMode, &QPushButton::clicked, this, [this] { ChoixMode_Click(); });
    connect(ObjetSel, &QPushButton::clicked, this, [this] { ObjetSel_Click(); });
    connect(ArbreObjet, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ArbreObjet_NodeClick(cleDe(item)); });
    connect(ArbreObjet, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { ArbreObjet_Expand(cleDe(item)); });
    ArbreObjet->installEventFilter(this);
    connect(TreeResult, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TreeResult_NodeClick(cleDe(item)); });
    connect(TreeResult, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Expansions made while the search fills its results are not the user's.
        // RefreshListeObjetRecherche hides the tree for that time, so both tests keep such
        // expansions from starting a load in the middle of the search.
        if (!TreeResult->isVisible() || m_recherche.EnCours())
            return;
        OutilsFenetre::Executer([&] {
            // This loader serves a single expansion. It works on the result model, not on the main
            // tree, and takes the criteria as the form holds them now, which may differ from those
            // of the last search.
            ChargeurArbre chargeur(Resultats, Contexte, PolitiqueArbre::Resultats(criteres()));
            chargeur.Charger(cleDe(item));
        });
    });
    connect(TabFonction, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_ongletEnCours)
            TabFonction_Click(index);
    });
}

void frmTessera::construireRecherche()
{
    FrameRecherche = nouveau<QGroupBox>("FrameRecherche", QStringLiteral("Recherche"), Frame);
    auto* titre = new QLabel(QStringLiteral("Critères de recherche"), FrameRecherche);
    titre->setStyleSheet(QStringLiteral("color: darkblue"));
    // Three rows of 6, 5 and 2 boxes, which makes 13 places: Cases() must not return more, since
    // rang would then pass the end of both arrays. The eighth box, for example, has rang 1 and
    // colonne 1 and stands at 120 + 1020 = 1140, 1380.
    const int hauts[] = {1095, 1380, 1665};
    const int parRangee[] = {6, 5, 2};
    int rang = 0;
    int colonne = 0;
    for (const CaseGenreRecherche& c : CriteresRecherche::Cases()) {
        auto* boite = new QCheckBox(c.libelle, FrameRecherche);
        boite->setObjectName(c.nom);
        boite->setChecked(true);
        // A disabled box still counts in the search, because criteres reads only whether it is
        // checked. Four named boxes are enabled later, when the advanced tab is opened.
        boite->setEnabled(c.active);
        placer(boite, 120 + colonne * 1020, hauts[rang], 1000, 255);
        CasesGenres.insert(c.nom, boite);
        if (++colonne == parRangee[rang]) {
            colonne = 0;
            ++rang;
        }
    }
    auto* labelNom = new QLabel(QStringLiteral("Nom ressemblant à"), FrameRecherche);
    ContenuNom = nouveau<QLineEdit>("ContenuNom", FrameRecherche);
    auto* labelTexte = new QLabel(QStringLiteral("Texte contenant"), FrameRecherche);
    ContenuTexte = nouveau<QLineEdit>("ContenuTexte", FrameRecherche);
    cmdRecherche = nouveau<QPushButton>("cmdRecherche", QStringLiteral("&Rechercher"), FrameRecherche);
    auto* labelResultat = new QLabel(QStringLiteral("Résultat de la recherche"), FrameRecherche);
    labelResultat->setStyleSheet(QStringLiteral("color: darkblue"));
    TexteResultat = nouveau<QLabel>("TexteResultat", FrameRecherche);
    TexteResultat->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold"));
    TreeResult = nouveau<QTreeWidget>("TreeResult", FrameRecherche);
    TreeResult->setHeaderHidden(true);
    ProgressCharge = nouveau<QProgressBar>("ProgressCharge", FrameRecherche);
    ProgressCharge->setTextVisible(false);
    auto* nonUtilises = new QLabel(QStringLiteral("Objets non utilisés"), FrameRecherche);
    nonUtilises->setStyleSheet(QStringLiteral("color: red"));
    CommandNettoyer = nouveau<QPushButton>("CommandNettoyer", QStringLiteral("&Supprimer"), FrameRecherche);

    placer({
        {FrameRecherche, {120, 720, 6420, 6500}},
        {titre, {120, 855, 3000, 255}},
        {labelNom, {120, 1920, 1400, 285}},
        {ContenuNom, {1560, 1920, 3015, 285}},
        {labelTexte, {120, 2280, 1400, 285}},
        {ContenuTexte, {1560, 2280, 3015, 285}},
        {cmdRecherche, {4920, 2160, 1095, 375}},
        {labelResultat, {120, 2565, 1900, 255}},
        {TexteResultat, {2040, 2565, 2000, 255}},
        {TreeResult, {120, 2820, 6165, 3375}},
        {ProgressCharge, {120, 6200, 6165, 255}},
        {nonUtilises, {3000, 300, 1800, 255}},
        {CommandNettoyer, {4920, 240, 1215, 375}},
    });
    connect(CommandNettoyer, &QPushButton::clicked, this, [this] { CommandNettoyer_Click(); });
    connect(cmdRecherche, &QPushButton::clicked, this, [this] { RefreshListeObjetRecherche(); });
    connect(ContenuNom, &QLineEdit::returnPressed, this, [this] { RefreshListeObjetRecherche(); });
    connect(ContenuTexte, &QLineEdit::returnPressed, this, [this] { RefreshListeObjetRecherche(); });
}

void frmTessera::miroir(ModeleArbre& modele, QTreeWidget* vue)
{
    // The table from node key to item is shared by the callbacks and lives as long as they do. It
    // is what lets the model speak in keys only, without knowing the widget's items.
    auto items = std::make_shared<QHash<QString, QTreeWidgetItem*>>();
    ModeleArbre::Observateur o;
    o.ajoute = [this, vue, items](const NoeudArbre& n) {
        // A node whose parent key is not in the table becomes a top-level item; this is how the
        // roots enter the view.
        QTreeWidgetItem* parent = items->value(n.parent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(vue);
        item->setText(0, n.texte);
        item->setData(0, RoleCle, n.cle);
        item->setIcon(0, icone(n.icone));
        items->insert(n.cle, item);
    };
    // Only the removed key leaves the table, while deleting an item also deletes its child items.
    // The table therefore relies on children being reported before their parent. An unknown key is
    // ignored.
    o.retire = [vue, items](const QString& cle) {
        QTreeWidgetItem* item = items->take(cle);
        if (!item)
            return;
        // The view lets go of the item before it goes.
        if (vue->currentItem() == item)
            vue->setCurrentItem(nullptr);
        if (QTreeWidgetItem* parent = item->parent())
            parent->removeChild(item);
        else
            vue->takeTopLevelItem(vue->indexOfTopLevelItem(item));
        delete item;
    };
    o.developpe = [this, items](const QString& cle, bool developpe) {
        if (QTreeWidgetItem* item = items->value(cle)) {
            // The flag is saved and put back rather than lowered, because this callback can run
            // inside a load that had already raised it and still needs it.
            const bool avant = m_arbreEnChargement;
            m_arbreEnChargement = true; // an expansion made by a load loads nothing more
            item->setExpanded(developpe);
            m_arbreEnChargement = avant;
        }
    };
    o.selectionne = [vue, items](const QString& cle) {
        if (QTreeWidgetItem* item = items->value(cle)) {
            vue->setCurrentItem(item);
        } else {
            // An empty or unknown key clears the selection; Ouvrir and CommandSupp_Click pass an
            // empty key for that purpose.
            vue->setCurrentItem(nullptr);
            vue->clearSelection();
        }
    };
    o.renomme = [items](const NoeudArbre& n) {
        if (QTreeWidgetItem* item = items->value(n.cle))
            item->setText(0, n.texte);
    };
    o.vide = [vue, items] {
        vue->clear();
        items->clear();
    };
    modele.SetObservateur(o);
}

// Null while nothing is displayed, and also for a kind that has no editor. AfficherObjet still
// sets m_typeAffiche for such a kind, so callers have to test the editor and the object
// separately. The lookup uses find, which adds no empty entry to the map.
ControleEditeur* frmTessera::ControleAffiche() const
{
    auto it = m_controles.find(m_typeAffiche);
    return it == m_controles.end() ? nullptr : it->second.get();
}

ObjetPage* frmTessera::ObjetAffiche() const
{
    auto it = m_objets.find(m_typeAffiche);
    return it == m_objets.end() ? nullptr : it->second.get();
}

// Starts from the opening defaults and overwrites them with every box and both texts, so each call
// reflects the form at that moment.
CriteresRecherche frmTessera::criteres() const
{
    CriteresRecherche c = CriteresRecherche::AOuverture();
    for (auto it = CasesGenres.constBegin(); it != CasesGenres.constEnd(); ++it)
        c.Cocher(it.key(), it.value()->isChecked());
    c.ContenuNom = ContenuNom->text();
    c.ContenuTexte = ContenuTexte->text();
    return c;
}

// Mode 1 is the layout with the editor alone, mode 0 the one with the object tree on its left.
// Asking for the layout already in place skips the switch but still aligns the closing images and
// the captions. Positions are computed in twips from the remembered rectangles, so the order of
// the moves matters: later ones read the widths that earlier ones have set.
void frmTessera::DisposerFenetre(int mode)
{
    const QString type = CaseCourante ? CaseCourante->TypeObjetCase : QString();
    // controleDe may build the editor here, before any object has been opened in it, so that it
    // can be placed with the rest.
    ControleEditeur* editeur = type.isEmpty() ? nullptr : controleDe(type);
    QWidget* controle = editeur ? editeur->Widget() : nullptr;
    // A null control is skipped and a width of -1 keeps the present one; top and height do not
    // change.
    const auto deplacer = [this](QWidget* w, int gauche, int largeur) {
        if (!w)
            return;
        const QRect t = Twips(w);
        placer(w, gauche, t.y(), largeur >= 0 ? largeur : t.width(), t.height());
    };
    const auto elargirAuCentre = [this](int largeur) {
        // Half of the added width goes to each side. Going from 6750 to 12030 moves the left edge
        // by 2640, so a window at 3000 ends at 360.
        placerFenetre(m_fenetreTwips.x() - (largeur - m_fenetreTwips.width()) / 2, largeur);
    };
    if (mode == 1 && ChoixMode->text() != LegendeVoir) {
        FrameObjet->hide();
        FrameRecherche->hide();
        // The window is narrowed around its centre first, and the text kinds then widen it again
        // around the same centre. From the design width of 11940 the left edge goes 2595 to the
        // right and then 2640 to the left, ending 45 twips left of where it was for a width of
        // 12030.
        placerFenetre(m_fenetreTwips.x() + (m_fenetreTwips.width() - 6750) / 2, 6750);
        ChoixMode->setText(LegendeVoir);
        if (type == QLatin1String("Texte") || type == QLatin1String("ObjetLibre")) {
            const bool texte = type == QLatin1String("Texte");
            elargirAuCentre(12030);
            const int largeur = m_fenetreTwips.width();
            deplacer(Frame, 40, largeur - 150);
            deplacer(controle, texte ? 120 : 40, largeur - (texte ? 400 : 300));
            deplacer(brwWebBrowser, texte ? 120 : 40, largeur - (texte ? 400 : 300));
            deplacer(TabFonction, Twips(TabFonction).x(), Twips(Frame).width() - (texte ? 120 : 80));
        } else {
            // Here the window follows the panel: with Frame at 6900 it becomes 7300 wide.
            placerFenetre(m_fenetreTwips.x(), Twips(Frame).width() + 400);
            deplacer(Frame, 170, -1);
            // Centres the editor in the panel without resizing it. A 6420 wide editor in a 6900
            // wide panel starts at 3450 - 3210 = 240.
            if (controle && estGenreCentre(type))
                deplacer(controle, Twips(Frame).width() / 2 - Twips(controle).width() / 2, -1);
        }
        // Both editors learn the new mode and their width in twips as soon as they exist,
        // whichever kind the cell shows, so the one that is hidden now is already laid out when it
        // appears.
        for (const char* genre : {"Texte", "ObjetLibre"}) {
            auto it = m_controles.find(QString::fromLatin1(genre));
            if (it != m_controles.end())
                it->second->Positionner(1, Twips(it->second->Widget()).width());
        }
    } else if (mode == 0 && ChoixMode->text() != LegendeCacher) {
        FrameObjet->hide();
        Frame->hide();
        deplacer(Frame, 5020, 6900);
        deplacer(TabFonction, 40, -1);
        ChoixMode->setText(LegendeCacher);
        deplacer(TabFonction, 40, 6820);
        elargirAuCentre(12030);
        deplacer(brwWebBrowser, 40, 6420);
        if (controle) {
            if (type == QLatin1String("Texte") || type == QLatin1String("ObjetLibre") || type == QLatin1String("PlanSite")
                || type == QLatin1String("Diaporama"))
                deplacer(controle, 120, 6420);
            else if (estGenreCentre(type))
                deplacer(controle, 120, -1);
        }
        Frame->show();
        FrameObjet->show();
        for (const char* genre : {"Texte", "ObjetLibre"}) {
            auto it = m_controles.find(QString::fromLatin1(genre));
            if (it != m_controles.end())
                it->second->Positionner(0, Twips(it->second->Widget()).width());
        }
    }
    // The closing images stay at the right edge, whatever the layout.
    const int largeur = m_fenetreTwips.width();
    const QRect valider = Twips(CommandValider);
    // At a width of 12030 the validate image stands at 12030 - 1100 - 450 = 10480 and the cancel
    // image at 12030 - 450 - 200 = 11380. The close image takes the cancel image's place, and can
    // do so because the two are not shown together.
    if (float(valider.x()) != float(largeur - 1100 - valider.width())) {
        deplacer(CommandValider, largeur - 1100 - valider.width(), -1);
        deplacer(CommandAnnuler, largeur - Twips(CommandAnnuler).width() - 200, -1);
        deplacer(CmdFermer, Twips(CommandAnnuler).x(), -1);
    }
    ajusterLegendes();
}

// The button's caption tells the present state: LegendeCacher means that the tree is visible, so
// the click hides it. In the other direction the tree is brought up to date before it is shown,
// and the advanced tab opens if it exists and no object has been chosen yet.
void frmTessera::ChoixMode_Click()
{
    if (ChoixMode->text() == LegendeCacher) {
        ChargerArbreInitial();
        DisposerFenetre(1);
        SelectionnerOnglet(0);
    } else {
        RafraichirArbre();
        DisposerFenetre(0);
        if (NoeudObjSel.isEmpty() && TabFonction->count() == 3)
            SelectionnerOnglet(2);
    }
}

// QTabBar emits currentChanged only for a real change. When the tab is already current the handler
// is therefore called directly, since callers such as AfficherObjet count on its branch being run.
// An index out of range does nothing.
void frmTessera::SelectionnerOnglet(int index)
{
    if (index < 0 || index >= TabFonction->count())
        return;
    if (TabFonction->currentIndex() == index) {
        TabFonction_Click(index);
        return;
    }
    TabFonction->setCurrentIndex(index); // its handler runs the branch
}

void frmTessera::TabFonction_Click(int index)
{
    if (!CaseCourante)
        return;
    const QString type = CaseCourante->TypeObjetCase;
    auto itControle = m_controles.find(type);
    ControleEditeur* controle = itControle == m_controles.end() ? nullptr : itControle->second.get();
    if (index == 0) {
        TabFonction->setTabText(0, legendeOngletObjet(type));
        brwWebBrowser->hide();
        FrameRecherche->hide();
        // Shows the editor of the cell's kind and hides the others. This is what makes an editor
        // visible again after cacherControles, so hiding the editors has to come before selecting
        // this tab.
        if (controle) {
            for (auto& [genre, c] : m_controles)
                c->Widget()->setVisible(c.get() == controle);
        }
        if (!NoeudCourant.isEmpty())
            NoeudAffiche = NoeudCourant;
    } else if (index == 1) {
        // With no editor showing the cell's kind there is nothing to validate: the preview is made
        // with an empty cell.
        if (!controle || type != m_typeAffiche) {
            montrerApercu(nullptr);
            return;
        }
        // An editor may still hold the user's changes apart from its object (the text's page):
        // they are brought in first, and the preview made when they are, unless the user has
        // left the tab or the cell in the meantime.
        QPointer<frmTessera> garde(this);
        controle->LireEdition([this, garde, controle, type] {
            if (garde && TabFonction->currentIndex() == 1 && CaseCourante && CaseCourante->TypeObjetCase == type)
                montrerApercu(controle);
        });
    } else if (index == 2) {
        ChargerArbreInitial();
        DisposerFenetre(0);
        cacherControles();
        FrameRecherche->show();
        brwWebBrowser->hide();
        brwWebBrowser->lower();
        FrameRecherche->raise();
        for (const char* nom : {"ObjCompteur", "ObjConfig", "ObjRecherche", "ObjMail"})
            if (QCheckBox* boite = CasesGenres.value(QString::fromLatin1(nom)))
                boite->setEnabled(true);
    }
}

// A null editor counts as valid. A refused content shows its message and leaves the panel as it
// is; only after acceptance are the editors and the search hidden behind the preview. Valider
// receives true here and in the cancel comparison, false only when EnregistrerObjet saves.
void frmTessera::montrerApercu(ControleEditeur* controle)
{
    const int16_t code = controle ? controle->Valider(true) : 0;
    if (code != 0) {
        MsgBox(MessageApercu(code), vbExclamation);
        return;
    }
    cacherControles();
    FrameRecherche->hide();
    brwWebBrowser->show();
    OutilsFenetre::Executer([&] { GenererApercuObjet(); });
}

// An unlisted code gets the general text at the end, so a refused preview is always explained. The
// texts are not shared with MessageErreur, where the same code may read differently.
QString frmTessera::MessageApercu(int16_t code)
{
    switch (code) {
    case 1: return QStringLiteral("Le texte à saisir est vide");
    case -1: return QStringLiteral("Un objet portant ce nom existe déjà");
    case -2: return QStringLiteral("Un ou plusieurs champs obligatoires ne sont pas saisis");
    case -3: return QStringLiteral("L'image nécessaire n'est pas choisie");
    case -4: return QStringLiteral("Le type est absent");
    case -5: return QStringLiteral("Le fichier de lien est absent");
    case -6: return QStringLiteral("L'adresse de lien est absente");
    case -8: return QStringLiteral("Le nom de l'objet est déjà utilisé");
    case -10: return QStringLiteral("L'objet existe déjà");
    case -30: return QStringLiteral("Fichier flash manquant");
    case -40: return QStringLiteral("Taille de l'objet non définie");
    case -50: return QStringLiteral("Id de l'objet absent");
    default: return QStringLiteral("Il reste des champs à saisir");
    }
}

void frmTessera::GenererApercuObjet()
{
    // The folder is made at the first preview and reused by the next ones, which overwrite the
    // same temp.html. QTemporaryDir deletes it with its contents when the window object is
    // destroyed.
    if (!m_dossierApercu) {
        // The window's own folder inside the studio's private temporary folder.
        m_dossierApercu = std::make_unique<QTemporaryDir>(ProgramFolder::TempPath() + QStringLiteral("/tessera-XXXXXX"));
        if (!m_dossierApercu->isValid())
            throw Erreur::Standard(Erreur::CheminIntrouvable, m_dossierApercu->path());
    }
    FichierApercu = m_dossierApercu->filePath(QStringLiteral("temp.html"));
    Connexion* con = CaseCourante->ConnexionCase;
    con->SetCommandTimeout(15);
    const QString crlf = QStringLiteral("\r\n");
    QString style = QStringLiteral("<style>") + crlf;
    {
        Recordset rs;
        // The page is reached from the cell through its line. A cell that is not in the database
        // finds no row, and a StyleLien of -1 names no style: in both cases the style block stays
        // empty.
        rs.Open(QStringLiteral("SELECT Page.StyleLien FROM Page, Ligne, Case WHERE Case.NumLigne = Ligne.NumLigne AND "
                               "Ligne.NumPage = Page.NumPage AND Case.NumCase = ?"),
                con, Recordset::LectureSeule, {CaseCourante->numcase});
        if (!rs.Eof()) {
            const int32_t lien = rs.Entier("StyleLien", -1);
            if (lien != -1) {
                WebStyle ws;
                ws.Ouvrir(lien, con);
                ws.StyleName = QStringLiteral("lien");
                style += ws.GenererStyle(false) + crlf;
            }
        }
    }
    style += QStringLiteral("</style>") + crlf;
    QString cellule;
    if (ControleEditeur* controle = ControleAffiche(); controle && m_typeAffiche == CaseCourante->TypeObjetCase) {
        // The instance held for the editor is drawn, not a fresh one from the database, so the
        // preview shows changes that are not saved yet.
        std::unique_ptr<ObjetPage>& objet = m_objets[m_typeAffiche];
        cellule = CaseCourante->Previsu(objet, -1);
    } // a kind without an editor contributes no cell
    const QString page = QStringLiteral("<html><head>") + QLatin1String(TexteHtml::MetaCharset)
                         + QStringLiteral("<title></title></head><body>") + style
                         + QStringLiteral("<center><table width = \"100%\" border=\"0\" cellpadding=\"0\" "
                                          "cellspacing=\"0\"><tr>")
                         + cellule + QStringLiteral("</tr></table></CENTER></body></html>");
    FichierTexte::Ecrire(FichierApercu, page);
    con->SetCommandTimeout(30);
    brwWebBrowser->load(QUrl::fromLocalFile(FichierApercu));
}

// Loads the tree once: existing roots, or the absence of a loader, end the call. Callers can
// therefore use it before any work that needs the tree. If a loading window is current it runs the
// load, otherwise the loader is called directly. The flag covers the whole load, so the expansions
// it makes do not come back through ArbreObjet_Expand.
void frmTessera::ChargerArbreInitial()
{
    if (!Existants.Racines().isEmpty() || !m_chargeur)
        return;
    m_arbreEnChargement = true;
    OutilsFenetre::Executer([&] {
        if (ChargementObjets* fenetre = ChargementObjets::Courant())
            fenetre->Ouvrir(*m_chargeur, *CaseCourante, TypePageCourant);
        else
            m_chargeur->ChargerArbreInitial();
    });
    m_arbreEnChargement = false;
    // The load met the cell's own object: it is the chosen one.
    if (!Existants.Selection().isEmpty()) {
        // The load reports the cell's object through the model's selection. Clicked node and
        // chosen node start out equal, and CommandValider_Click later compares the two.
        NoeudCourant = Existants.Selection();
        NoeudObjSel = NoeudCourant;
        TextObjSel->setText(Existants.Noeud(NoeudObjSel)->texte);
    }
}

void frmTessera::RafraichirArbre()
{
    if (Existants.Racines().isEmpty() || !m_chargeur) {
        ChargerArbreInitial();
        return;
    }
    // The context was filled when the window opened, but displaying an object changes the cell's
    // kind and number. They are copied again so that the loader looks for the present object.
    Contexte.TypeObjetCase = CaseCourante->TypeObjetCase;
    Contexte.NumObjetCase = CaseCourante->NumObjetCase;
    m_arbreEnChargement = true;
    OutilsFenetre::Executer([&] {
        if (ChargementObjets* fenetre = ChargementObjets::Courant())
            fenetre->RefreshListeObjetPartiel(*m_chargeur, *CaseCourante);
        else
            m_chargeur->ChargerArbrePartiel();
    });
    m_arbreEnChargement = false;
    // The cell's own object met: its node is the chosen one, shown under the object's name now.
    if (!m_chargeur->TexteObjetCase.isEmpty()) {
        NoeudCourant = Existants.Selection();
        NoeudObjSel = NoeudCourant;
        TextObjSel->setText(m_chargeur->TexteObjetCase);
    }
}

void frmTessera::Ouvrir(Tessera& instance, bool, int32_t TypePage, int32_t numpage)
{
    // The page type is stored in 16 bits just below. A value such as 40000 would become negative
    // in that cast; it is refused as an overflow before the window or the cell has changed.
    if (TypePage < -32768 || TypePage > 32767)
        throw Erreur::Standard(Erreur::Depassement);
    // A local object, so it is held until Ouvrir returns, the whole modal display included.
    OccupationStudio::Tenue occupation;
    std::optional<Sablier> sablier(std::in_place); // down once the window can take input
    CommandNew->setEnabled(false);
    CmdCopier->setEnabled(false);
    CaseCourante = &instance;
    TypePageCourant = TypePage;
    NumPageCourante = numpage;
    instance.TypePage = int16_t(TypePage);
    if (instance.ConnexionCase)
        instance.ConnexionCase->SetCommandTimeout(15);
    TabFonction->setTabText(0, legendeOngletObjet(instance.TypeObjetCase));
    NoeudAffiche.clear();
    NoeudObjSel.clear();
    NoeudCourant.clear();
    TailleObjetCourant = 0;

    Contexte = ContexteArbres();
    Contexte.connexion = instance.ConnexionCase;
    Contexte.connexionWeb = instance.ConnexionCaseWeb;
    Contexte.dossierDonnees = FichiersTemporairesObjet::DossierDonnees();
    Contexte.TypePage = TypePage;
    Contexte.numligne = instance.numligne;
    Contexte.numcase = instance.numcase;
    Contexte.TypeObjetCase = instance.TypeObjetCase;
    Contexte.NumObjetCase = instance.NumObjetCase;
    if (instance.ConnexionCase)
        Contexte.ObjetsDansTableaux =
            ObjetsNonReferences::ObjetsDansTableaux(*instance.ConnexionCase, Contexte.dossierDonnees);
    m_chargeur = std::make_unique<ChargeurArbre>(Existants, Contexte, PolitiqueArbre::ObjetsExistants());
    // Opened again on the tree of an earlier opening: brought up to date, not rebuilt.
    if (!Existants.Racines().isEmpty())
        RafraichirArbre();

    // Number -1 means that the cell has no object yet. Such a cell gets the means of finding or
    // making one: the new object button, the tree switch and the advanced tab. A cell that already
    // has an object loses all three and opens on its editor.
    const bool vide = instance.NumObjetCase == -1;
    if (vide) {
        TextObjSel->clear();
        TypeObjetInitial.clear();
        NumObjetInitial.clear();
        CommandNew->setVisible(true);
        ChoixMode->setVisible(true);
        // The number of tabs is tested before adding or removing, so opening the same window again
        // neither doubles the third tab nor removes another one.
        if (TabFonction->count() < 3)
            TabFonction->insertTab(2, QStringLiteral("Fonctions avancées"));
        // While this box is checked, an object clicked in the tree also becomes the chosen one,
        // through choisirNoeud. An empty cell needs this for its first choice.
        ChoixAutreObjSel->setChecked(true);
    } else {
        CommandNew->setVisible(false);
        ChoixMode->setVisible(false);
        if (TabFonction->count() == 3)
            TabFonction->removeTab(2);
    }
    Contexte.ChoixAutreObjSel = ChoixAutreObjSel->isChecked();

    int onglet = 0;
    // A line number of -1 opens the window to manage objects, not to fill a cell: nothing can be
    // chosen, the close image replaces the validate and cancel pair, and the advanced tab is asked
    // for.
    if (instance.numligne == -1) {
        ChargerArbreInitial();
        DisposerFenetre(0);
        ChoixAutreObjSel->setChecked(false);
        ChoixAutreObjSel->setEnabled(false);
        CommandSupp->setEnabled(false);
        ObjetSel->setEnabled(false);
        TextObjSel->clear();
        TypeObjetInitial.clear();
        NumObjetInitial.clear();
        CmdFermer->show();
        CommandAnnuler->hide();
        CommandValider->hide();
        NoeudObjSel.clear();
        onglet = 2;
    } else {
        // AfficherObjet overwrites the kind and number in the cell, so the first values are kept
        // here. annulationPerdrait compares against them, and CommandAnnuler_Click uses them to
        // decide whether the cell keeps its row.
        TypeObjetInitial = instance.TypeObjetCase;
        NumObjetInitial = QString::number(instance.NumObjetCase);
        if (vide) {
            ChargerArbreInitial();
            DisposerFenetre(0);
        } else {
            DisposerFenetre(1);
        }
        ObjetSel->setEnabled(true);
        ChoixAutreObjSel->setEnabled(true);
        CommandSupp->setEnabled(true);
        CmdFermer->hide();
        CommandAnnuler->show();
        CommandValider->show();
        FrameRecherche->hide();
    }
    const QString selection = Existants.Selection();
    // New objects are added under this key by creerObjet: the parent of the selected node, the
    // node itself when it is a root, or the unreferenced branch when nothing is selected.
    CleParent = selection.isEmpty() ? ClesNoeud::Autres
                                    : (Existants.Parent(selection).isEmpty() ? selection : Existants.Parent(selection));
    if (instance.numligne == -1 && !selection.isEmpty())
        Existants.Selectionner(QString());
    // Index 2 exists only while the third tab is present; with two tabs left the request comes
    // back to index 1.
    SelectionnerOnglet(std::min(onglet, TabFonction->count() - 1));
    cacherControles();
    // Runs after the editors are hidden, because for a cell with an object it opens that object
    // and selects the first tab, which shows the editor again.
    InitialiserControles();
    CommandNew->setEnabled(true);
    if (instance.ConnexionCase)
        instance.ConnexionCase->SetCommandTimeout(30);
    sablier.reset();
    exec();
    // The dialog for new objects is made on demand by CommandNew_Click and kept for this opening
    // only.
    if (m_choixNouvel) {
        delete m_choixNouvel;
        m_choixNouvel = nullptr;
    }
}

// Editors kept from an earlier opening may still carry the mark 1 of an object made then. Left in
// place, it would let a cancel delete an object that was not made in this opening.
void frmTessera::InitialiserControles()
{
    for (auto& [type, controle] : m_controles)
        controle->SetModifie(0);
    if (CaseCourante->NumObjetCase != -1)
        AfficherObjet(CaseCourante->TypeObjetCase, CaseCourante->NumObjetCase);
}

void frmTessera::cacherControles()
{
    for (auto& [type, controle] : m_controles)
        controle->Widget()->hide();
}

// Editors are built at their first use and kept, hidden until a tab shows them. A kind that the
// registry cannot build gives null and leaves no entry in the map, so callers have to expect null.
ControleEditeur* frmTessera::controleDe(const QString& type)
{
    auto it = m_controles.find(type);
    if (it != m_controles.end())
        return it->second.get();
    std::unique_ptr<ControleEditeur> nouveau = RegistreControles::Creer(type, Frame);
    if (!nouveau)
        return nullptr;
    nouveau->Widget()->hide();
    placer(nouveau->Widget(), placeControle(type));
    nouveau->Widget()->raise();
    nouveau->OffrirFenetresInstallees();
    return m_controles.emplace(type, std::move(nouveau)).first->second.get();
}

// Displays an object and makes it the cell's, in memory only: the cell's row is written by
// CommandValider_Click. With number -1 or no connection, nothing that is displayed changes. The
// object being left must have been saved by the caller, since the instance of its kind is reused
// below.
bool frmTessera::AfficherObjet(const QString& type, int32_t num)
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (con)
        con->SetCommandTimeout(15);
    setCursor(Qt::WaitCursor);
    CommandValider->setVisible(CaseCourante && CaseCourante->numligne != -1);
    if (num == -1 || !con) {
        unsetCursor();
        if (con)
            con->SetCommandTimeout(30);
        return true;
    }
    cacherControles();
    // Stays empty when the kind has no class, so ControleAffiche and ObjetAffiche then answer null
    // and nothing can be saved by mistake into the previous object.
    m_typeAffiche.clear();
    // The cell names the object shown, whether its kind can be edited here or not.
    CaseCourante->TypeObjetCase = type;
    CaseCourante->NumObjetCase = num;
    OutilsFenetre::Executer([&] {
        const Sablier sablier; // an editor's first opening builds its view and writes its page
        // One instance per kind is kept and reopened on another number, so at most one object of a
        // kind is being edited at a time.
        std::unique_ptr<ObjetPage>& objet = m_objets[type];
        if (!objet)
            objet = RegistreObjets::Creer(type);
        ControleEditeur* controle = objet ? controleDe(type) : nullptr;
        if (!objet)
            return;
        m_typeAffiche = type;
        if (controle)
            controle->Initialize(con, NumPageCourante, CaseCourante);
        objet->Ouvrir(num, con, CaseCourante->ConnexionCaseWeb);
        // A default name is replaced by one built from the number: object 42 becomes "Objet_42".
        // For "Nouveau" the editor is also marked 1, which means made in this window: a cancel may
        // delete the object. "NouveauModèle" is renamed without that mark.
        if (objet->Nom() == QLatin1String("Nouveau")) {
            objet->SetNom(QStringLiteral("Objet_") + QString::number(objet->Numero()));
            if (controle)
                controle->SetModifie(1);
        } else if (objet->Nom() == QStringLiteral("NouveauModèle")
                   && (type == QLatin1String("Image") || type == QLatin1String("Texte")
                       || type == QLatin1String("Tableau"))) {
            objet->SetNom(QStringLiteral("Objet_") + QString::number(objet->Numero()));
        }
        if (controle) {
            controle->Ouvrir(objet.get(), this);
            // The text editor presses the validation itself.
            if (type == QLatin1String("Texte"))
                CommandValider->hide();
        }
    });
    // The rendering taken now is the reference with which annulationPerdrait detects edits to a
    // new object. It is cleared first, so that the reference of the previous object cannot remain.
    m_apercuAffiche.clear();
    OutilsFenetre::Executer([&] { m_apercuAffiche = apercuObjetAffiche(); });
    SelectionnerOnglet(0);
    unsetCursor();
    con->SetCommandTimeout(30);
    return true;
}

// An unlisted code gives an empty text, and EnregistrerObjet then refuses the save without showing
// a message.
QString frmTessera::MessageErreur(int16_t code)
{
    switch (code) {
    case 1: return QStringLiteral("L'objet texte existe déjà");
    case 2: return QStringLiteral("Libellé de lien manquant");
    case -1: return QStringLiteral("L'image existe déjà");
    case -2: return QStringLiteral("Le nom de l'objet ne doit pas être vide");
    case -3: return QStringLiteral("Image manquante");
    case -4: return QStringLiteral("Type de lien manquant");
    case -5: return QStringLiteral("Fichier lié manquant");
    case -6: return QStringLiteral("Adresse manquante");
    case -7: return QStringLiteral("Grande image manquante");
    case -9: return QStringLiteral("Pas de type sélectionné pour la recherche");
    case -10:
    case 100: return QStringLiteral("L'objet existe déjà");
    case 101: return QStringLiteral("Pas de type de sélection");
    case -30: return QStringLiteral("Fichier flash manquant");
    case -40: return QStringLiteral("Taille de l'objet non définie");
    case -50: return QStringLiteral("Id de l'objet absent");
    default: return QString();
    }
}

// Saves the displayed object. The answer is 6 when the caller may go on, because the object was
// saved or there was nothing to save, 0 when the editor refused its content, and -1 when the save
// raised an error. After a refusal CodeValidation keeps the editor's code, which
// CommandValider_Click tests.
int frmTessera::EnregistrerObjet()
{
    CodeValidation = 0;
    if (!CaseCourante || CaseCourante->NumObjetCase == -1)
        return 6;
    ControleEditeur* controle = ControleAffiche();
    ObjetPage* objet = ObjetAffiche();
    if (!controle || !objet || m_typeAffiche != CaseCourante->TypeObjetCase)
        return 6;
    controle->ModifierTableau();
    // 0 marks an object that existed before, 1 one made in this window; with any other value
    // nothing is saved and the caller goes on.
    const int16_t modifie = controle->Modifie();
    if (modifie != 0 && modifie != 1)
        return 6;
    CodeValidation = controle->Valider(false);
    if (CodeValidation != 0) {
        const QString message = MessageErreur(CodeValidation);
        if (!message.isEmpty())
            MsgBox(message, vbInformation, QStringLiteral("Erreur"));
        if (!NoeudCourant.isEmpty())
            Existants.Selectionner(NoeudCourant);
        return 0;
    }
    try {
        const bool avecFichier = m_typeAffiche == QLatin1String("Image") || m_typeAffiche == QLatin1String("Texte")
                                 || m_typeAffiche == QLatin1String("Tableau");
        if (modifie == 0) {
            // VerifModif answers true when the object is unchanged. An image can need saving even
            // then, when its file has to be generated or exported.
            const bool aSauver = !objet->VerifModif()
                                 || (m_typeAffiche == QLatin1String("Image") && (controle->MustGen() || objet->MustBeExported));
            if (!aSauver)
                return 6;
            objet->Enregistrer(avecFichier, false);
            // The pages showing the object are generated again.
            CaseCourante->ConnexionCase->Execute(
                QStringLiteral("UPDATE Page SET ModifPage = -1 WHERE NumPage IN (SELECT Ligne.NumPage FROM Ligne "
                               "INNER JOIN Case ON Ligne.NumLigne = Case.NumLigne WHERE Case.TypeObjetCase = ? AND "
                               "Case.NumObjetCase = ?)"),
                {m_typeAffiche, objet->Numero()});
        } else {
            objet->Enregistrer(false, avecFichier);
            // Once saved, the object is no longer a draft: a later cancel will not delete it, and
            // the next save takes the other branch.
            controle->SetModifie(0);
        }
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return -1;
    }
    const QString texte = QLatin1Char('(') + m_typeAffiche + QStringLiteral(") ") + objet->Nom();
    if (const NoeudArbre* noeud = Existants.Noeud(NoeudAffiche); noeud && noeud->texte != texte) {
        // The model keeps its text; the view shows the new name.
        if (QTreeWidgetItem* item = ArbreObjet->currentItem(); item && cleDe(item) == NoeudAffiche)
            item->setText(0, texte);
    }
    // Only the part of the key after its last underscore, the object's number, is compared, so the
    // chosen object's name follows a rename even when it was displayed from another node.
    if (!NoeudObjSel.isEmpty() && NoeudObjSel.section(QLatin1Char('_'), -1) == QString::number(objet->Numero()))
        TextObjSel->setText(texte);
    return 6;
}

void frmTessera::supprimerApercu()
{
    if (!FichierApercu.isEmpty() && QFile::exists(FichierApercu)) {
        // Write permission is set first, because Windows does not remove a read-only file.
        QFile::setPermissions(FichierApercu, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(FichierApercu);
    }
}

// Requires a choice, saves the displayed object, then points the cell at the chosen object and
// writes the cell. The refusals return before Modifie is set, so the window stays open and the
// cell's row is not written.
void frmTessera::CommandValider_Click()
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (!con)
        return;
    supprimerApercu();
    con->SetCommandTimeout(15);
    const bool arbre = Existants.Taille() > 0;
    // A cell opened on its own object may not have loaded the tree at all. No node can then be
    // expected, and the cell's kind and number are used as they stand.
    if (arbre && CaseCourante->numligne != -1 && (NoeudCourant.isEmpty() || NoeudObjSel.isEmpty())) {
        MsgBox(QStringLiteral("Pas d'objet sélectionné"), vbExclamation, QStringLiteral("Erreur"));
        con->SetCommandTimeout(30);
        return;
    }
    const int resultat = EnregistrerObjet();
    if (resultat == -1 || CodeValidation != 0) {
        con->SetCommandTimeout(30);
        return; // the save failed or the editor refused: the window stays, the cell untouched
    }
    if (resultat == 6 && CaseCourante->NumObjetCase < 0 && CaseCourante->numligne != -1) {
        MsgBox(QStringLiteral("Pas d'objet sélectionné"), vbExclamation, QStringLiteral("Erreur"));
        con->SetCommandTimeout(30);
        return;
    }
    // NoeudCourant is the node last clicked and NoeudObjSel the one chosen for the cell. When the
    // user was only looking at another object, the cell holds that object's kind and number; they
    // are replaced by fields 3 and 4 of the chosen key.
    if (arbre && !NoeudObjSel.isEmpty() && NoeudCourant != NoeudObjSel) {
        const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(NoeudObjSel, 3));
        if (genre)
            CaseCourante->TypeObjetCase = genre->type;
        const QString numero = ChampCleNoeud(NoeudObjSel, 4);
        if (!numero.isEmpty())
            CaseCourante->NumObjetCase = numero.toInt();
    }
    CaseCourante->Modifie = true;
    OutilsFenetre::Executer([&] {
        // A cell that ends without an object is deleted instead of saved.
        if (CaseCourante->NumObjetCase != -1) {
            // The cell's size is its object's.
            TailleObjetCourant = CaseCourante->TailleObjet();
            CaseCourante->TailleObj = TailleObjetCourant;
            CaseCourante->Enregistrer(true, false);
        } else {
            CaseCourante->supprimer();
        }
    });
    con->SetCommandTimeout(30);
    fermer();
}

// The present cell is left out of the count: true means that deleting the object would take it
// away from some other cell.
bool frmTessera::estAutreCelluleMontrant(const QString& type, int32_t numero) const
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT count(*) AS n FROM Case WHERE TypeObjetCase = ? AND NumObjetCase = ? AND NumCase <> ?"),
            CaseCourante->ConnexionCase, Recordset::LectureSeule, {type, numero, CaseCourante->numcase});
    return rs.Entier("n", 0) > 0;
}

// numcase is set to -1 after the delete, so the cell in memory no longer names a row that is gone.
void frmTessera::supprimerCelluleSansObjet()
{
    CaseCourante->ConnexionCase->Execute(QStringLiteral("DELETE FROM Case WHERE NumCase = ?"), {CaseCourante->numcase});
    CaseCourante->numcase = -1;
}

bool frmTessera::objetInitialExiste() const
{
    const DescriptionType* description = RegistreObjets::Description(TypeObjetInitial);
    if (!description || description->table.isEmpty())
        return true; // nothing to look the object up in: the cell keeps its row
    Recordset rs;
    // Table and column names cannot be bound as parameters, so they are inserted from the
    // registry's description; the number itself is bound.
    rs.Open(QStringLiteral("SELECT %1 FROM [%2] WHERE %1 = ?").arg(description->colonneNumero, description->table),
            CaseCourante->ConnexionCase, Recordset::LectureSeule, {NumObjetInitial.toInt()});
    return !rs.Eof();
}

void frmTessera::CommandAnnuler_Click()
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (con) {
        con->SetCommandTimeout(15);
        ControleEditeur* controle = ControleAffiche();
        ObjetPage* objet = ObjetAffiche();
        // Only an object made in this window, that no other cell shows, goes with the cancel.
        if (controle && objet && controle->Modifie() == 1 && m_typeAffiche == CaseCourante->TypeObjetCase) {
            OutilsFenetre::Executer([&] {
                // Another cell may already show the new object; the object then survives the
                // cancel.
                if (!estAutreCelluleMontrant(m_typeAffiche, objet->Numero()))
                    objet->supprimer(CaseCourante->numcase);
            });
        }
        supprimerApercu();
        // A cell left without a valid object loses its row.
        if (!modeConsultation()) {
            OutilsFenetre::Executer([&] {
                // The object at opening decides here, not the one displayed last. A cell that was
                // empty at opening has no initial kind, or no object with that number, and its row
                // goes.
                if (TypeObjetInitial.isEmpty() || !objetInitialExiste())
                    supprimerCelluleSansObjet();
            });
        }
        // Whatever the cell held at opening, it comes back with number -1 and an empty kind. The
        // database row keeps its values when it was not deleted above.
        CaseCourante->NumObjetCase = -1;
        CaseCourante->TypeObjetCase.clear();
        NoeudCourant.clear();
        con->SetCommandTimeout(20);
    }
    fermer();
}

void frmTessera::CmdFermer_Click()
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (!con) {
        fermer();
        return;
    }
    con->SetCommandTimeout(15);
    // A refused edit is dropped with its message; a save that failed keeps the window open.
    if (EnregistrerObjet() == -1) {
        con->SetCommandTimeout(30);
        return;
    }
    // Outside consultation a cell closed without an object loses its row, as it does on a cancel.
    if (!modeConsultation() && CaseCourante->NumObjetCase == -1)
        OutilsFenetre::Executer([&] { supprimerCelluleSansObjet(); });
    NoeudCourant.clear();
    con->SetCommandTimeout(20);
    fermer();
}

// Returns to the chosen object after the user has looked at others. The displayed object is saved
// first, and a refusal or an error leaves everything in place. The box is unchecked at the end, so
// the next clicks look at objects without changing the choice.
void frmTessera::ObjetSel_Click()
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (!con)
        return;
    con->SetCommandTimeout(15);
    if (!NoeudObjSel.isEmpty() && EnregistrerObjet() == 6) {
        NoeudAffiche = NoeudObjSel;
        NoeudCourant = NoeudObjSel;
        Existants.Selectionner(NoeudObjSel);
        const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(NoeudObjSel, 3));
        CaseCourante->TypeObjetCase = genre ? genre->type : ChampCleNoeud(NoeudObjSel, 3);
        const QString numero = ChampCleNoeud(NoeudObjSel, 4);
        if (!numero.isEmpty()) {
            CaseCourante->NumObjetCase = numero.toInt();
            AfficherObjet(CaseCourante->TypeObjetCase, CaseCourante->NumObjetCase);
        }
        ChoixAutreObjSel->setChecked(false);
    }
    con->SetCommandTimeout(30);
}

void frmTessera::CmdCopier_Click()
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (!con)
        return;
    con->SetCommandTimeout(15);
    // Only a node whose key starts with "case" and carries a number in field 4 stands for an
    // object that can be copied; the question is not asked for other nodes.
    if (!NoeudCourant.isEmpty() && ChampCleNoeud(NoeudCourant, 1) == QLatin1String("case")
        && !ChampCleNoeud(NoeudCourant, 4).isEmpty()
        && MsgBox(QStringLiteral("L'objet cloné apparaitra dans les objets non référencés"), vbOKCancel | vbInformation,
                  QStringLiteral("Avertissement"))
               == vbOK) {
        OutilsFenetre::Executer([&] {
            // The copy is made from the stored object: the editor's instance keeps the user's edits.
            const QString type = CaseCourante->TypeObjetCase;
            std::unique_ptr<ObjetPage> source = RegistreObjets::Creer(type);
            const GenreArbre* genre = GenresArbre::ParType(type);
            if (source && genre) {
                source->Ouvrir(CaseCourante->NumObjetCase, con, CaseCourante->ConnexionCaseWeb);
                std::unique_ptr<ObjetPage> copie = source->Copie(QString());
                // The copy belongs to no cell, hence the cell number 0 in its key. The node is
                // added only to an open branch; a closed one finds the copy in the database when
                // it is next expanded.
                if (copie && Existants.EstDeveloppe(ClesNoeud::Autres))
                    Existants.Ajouter(ClesNoeud::Autres, ClesNoeud::Case(0, genre->genreCle, copie->Numero()),
                                      QLatin1Char('(') + type + QStringLiteral(") ") + copie->Nom(), genre->icone);
            }
        });
        // "Non référencé" is listed again from the database at its next expansion.
        Contexte.NoeudsCharges.remove(QStringLiteral("autre"));
        Existants.Developper(ClesNoeud::Autres, false);
    }
    con->SetCommandTimeout(30);
}

void frmTessera::reject()
{
    // Escape, the window's close and the cancel picture act as the visible closing image; a
    // cancel that would drop the user's work asks first.
    if (CmdFermer->isVisible()) {
        CmdFermer_Click();
        return;
    }
    // An editor that keeps the user's edits apart (the text's page) is read first: what it holds
    // counts as an edit. A second Escape while it answers changes nothing.
    ControleEditeur* controle = ControleAffiche();
    if (!controle) {
        annulerSiAccepte();
        return;
    }
    if (m_annulationEnCours)
        return;
    m_annulationEnCours = true;
    QPointer<frmTessera> garde(this);
    controle->LireEdition([this, garde] {
        if (!garde)
            return;
        m_annulationEnCours = false;
        // The window may have been closed in another way while the editor was answering; the
        // cancel is then dropped.
        if (isVisible())
            annulerSiAccepte();
    });
}

void frmTessera::annulerSiAccepte()
{
    if (annulationPerdrait() && !QuitterSansEnregistrer(windowTitle()))
        return;
    CommandAnnuler_Click();
}

// Renders the displayed object as text so that two states can be compared. The text is empty when
// nothing is displayed for the cell's kind or when the editor refuses its content.
QString frmTessera::apercuObjetAffiche()
{
    ControleEditeur* controle = ControleAffiche();
    if (!CaseCourante || !controle || m_typeAffiche != CaseCourante->TypeObjetCase)
        return {};
    controle->ModifierTableau();
    if (controle->Valider(true) != 0)
        return {};
    return CaseCourante->Previsu(m_objets[m_typeAffiche], -1);
}

// Tells whether a cancel would lose something. A new object is judged by comparing its rendering
// with the one taken when it was displayed, an existing one by VerifModif after the editor's
// values have been brought in.
bool frmTessera::annulationPerdrait()
{
    if (!CaseCourante || modeConsultation())
        return false;
    ControleEditeur* controle = ControleAffiche();
    ObjetPage* objet = ObjetAffiche();
    const bool affiche = controle && objet && m_typeAffiche == CaseCourante->TypeObjetCase;
    const bool nouveau = affiche && controle->Modifie() == 1;
    const bool autreChoix = CaseCourante->NumObjetCase != -1
                            && (CaseCourante->TypeObjetCase != TypeObjetInitial
                                || QString::number(CaseCourante->NumObjetCase) != NumObjetInitial);
    // Pointing the cell at another existing object is a loss in itself: initial number 42 and
    // present number 57 are enough. A new object differs from the initial one too, but only its
    // content decides, so one that was left untouched is dropped without a question.
    if (autreChoix && !nouveau)
        return true;
    if (!affiche)
        return false;
    bool perdu = false;
    OutilsFenetre::Executer([&] {
        if (nouveau) {
            perdu = apercuObjetAffiche() != m_apercuAffiche;
        } else {
            controle->ModifierTableau();
            perdu = controle->Valider(true) == 0 && !objet->VerifModif();
        }
    });
    return perdu;
}

// Validation, cancel and close all end with Accepted, so the result of exec tells nothing about
// which one was used; the outcome is in the cell.
void frmTessera::fermer()
{
    hide();
    done(QDialog::Accepted);
}

void frmTessera::ArbreObjet_Expand(const QString& cle)
{
    // Expansions made by the model during a load arrive here with the flag raised and stop.
    // Without the test, opening one branch would go on loading the branches below it.
    if (m_arbreEnChargement || cle.isEmpty())
        return;
    m_arbreEnChargement = true;
    ArbreObjet->setEnabled(false); // no click on a half-loaded branch
    OutilsFenetre::Executer([&] { m_chargeur->Charger(cle); });
    ArbreObjet->setEnabled(true);
    m_arbreEnChargement = false;
}

void frmTessera::activerCopieSuppression(const QString& cle)
{
    // "Copier" and "Supprimer" go through the kind's class.
    const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(cle, 3));
    const bool avecClasse = genre && RegistreObjets::EstEnregistre(genre->type);
    CmdCopier->setEnabled(avecClasse);
    CommandSupp->setEnabled(avecClasse);
}

void frmTessera::choisirNoeud(const QString& cle)
{
    const NoeudArbre* noeud = Existants.Noeud(cle);
    TextObjSel->setText(noeud ? noeud->texte : QString());
    ChoixAutreObjSel->setEnabled(true);
    // Tested before NoeudObjSel is replaced: the first choice unchecks the box, and the following
    // clicks then leave it alone. When a choice already exists, the box stays as the user set it.
    if (NoeudObjSel.isEmpty())
        ChoixAutreObjSel->setChecked(false);
    NoeudObjSel = cle;
}

// Points the cell at the object named by fields 3 and 4 of the key and displays it. A kind code
// without a known genre is taken as the kind itself. A key without a number changes the cell's
// kind but displays nothing.
void frmTessera::montrerObjetNoeud(const QString& cle, bool dansTableau)
{
    const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(cle, 3));
    CaseCourante->TypeObjetCase = genre ? genre->type : ChampCleNoeud(cle, 3);
    const QString numero = ChampCleNoeud(cle, 4);
    if (!numero.isEmpty()) {
        CaseCourante->NumObjetCase = numero.toInt();
        AfficherObjet(CaseCourante->TypeObjetCase, CaseCourante->NumObjetCase);
        NoeudAffiche = cle;
        // Must follow AfficherObjet, which can mark an object still named "Nouveau" as made here.
        // An object picked in the tree existed before the click, and a cancel must not delete it.
        for (auto& [type, controle] : m_controles)
            controle->SetModifie(0);
        if (dansTableau || !modeConsultation()) {
            ObjetSel->setEnabled(!modeConsultation());
            if (ChoixAutreObjSel->isChecked())
                choisirNoeud(cle);
        }
    }
    if (!dansTableau)
        DisposerFenetre(0);
}

void frmTessera::ArbreObjet_NodeClick(const QString& cle)
{
    if (cle.isEmpty() || m_arbreEnChargement || !Existants.Contient(cle))
        return;
    m_arbreEnChargement = true; // an expansion made meanwhile loads nothing
    OutilsFenetre::Executer([&] {
        NoeudCourant = cle;
        // Clicking the displayed object again neither saves nor reloads it, unless the box is
        // checked: the click then has to go on in order to choose it.
        if (!NoeudAffiche.isEmpty() && cle == NoeudAffiche && !ChoixAutreObjSel->isChecked()) {
            activerCopieSuppression(cle);
            return;
        }
        // Four kinds of node are told apart by the key and the parent: an object, a root, a branch
        // whose parent is not an object, and, in the last case, an object listed under a table.
        const QString parent = Existants.Parent(cle);
        if (ChampCleNoeud(cle, 1) == QLatin1String("case")) {
            activerCopieSuppression(cle);
            if (!modeConsultation()) {
                CmdFermer->hide();
                CommandAnnuler->show();
                CommandValider->show();
            }
            // The object being left is saved first, because AfficherObjet reuses the instance of
            // its kind and would overwrite unsaved edits. If the save does not go through, the
            // highlight returns to the displayed object.
            if (EnregistrerObjet() != 6) {
                if (!NoeudAffiche.isEmpty())
                    Existants.Selectionner(NoeudAffiche);
                return;
            }
            m_chargeur->Charger(cle); // a table's contents are listed with it
            montrerObjetNoeud(cle, false);
        } else if (parent.isEmpty()) {
            CmdCopier->setEnabled(false);
            CommandSupp->setEnabled(false);
            m_chargeur->Charger(cle);
            Existants.Developper(cle);
        } else if (ChampCleNoeud(parent, 1) != QLatin1String("case")) {
            CmdCopier->setEnabled(false);
            CommandSupp->setEnabled(false);
        } else {
            // An object placed inside a table or an advanced table.
            if (EnregistrerObjet() != 6) {
                if (!NoeudAffiche.isEmpty())
                    Existants.Selectionner(NoeudAffiche);
                return;
            }
            m_chargeur->Charger(cle);
            montrerObjetNoeud(cle, true);
        }
    });
    m_arbreEnChargement = false;
}

// Delete acts as the delete button, with the same questions. Returning true keeps the key from the
// tree itself.
bool frmTessera::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == ArbreObjet && evenement->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Delete) {
        CommandSupp_Click();
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

// A request made while a search is running is ignored. The result tree is hidden during the
// search, which also tells its expansion handler that the expansions are not the user's.
void frmTessera::RefreshListeObjetRecherche()
{
    if (m_recherche.EnCours() || !CaseCourante)
        return;
    const Qt::CursorShape avant = cursor().shape();
    setCursor(Qt::WaitCursor);
    TreeResult->hide();
    OutilsFenetre::Executer([&] {
        const int trouves = m_recherche.Lancer(Resultats, Contexte, criteres(), [this](int position, int maximum) {
            // The maximum is at least 1, since a progress bar whose minimum and maximum are both 0
            // shows a busy animation instead of a position.
            ProgressCharge->setMaximum(std::max(1, maximum));
            ProgressCharge->setValue(position);
        });
        // A negative result leaves the previous count on screen.
        if (trouves >= 0)
            TexteResultat->setText(CriteresRecherche::TexteResultat(trouves));
    });
    TreeResult->show();
    ProgressCharge->setValue(0);
    setCursor(avant);
}

// Leads from a search result to the same object in the main tree: the branches above it are loaded
// there, then the node is treated as if it had been clicked. If it is still absent after the load,
// nothing happens.
void frmTessera::TreeResult_NodeClick(const QString& cle)
{
    if (cle.isEmpty() || cle.startsWith(QLatin1String("autres")) || cle.startsWith(QLatin1String("page"))
        || ClesNoeud::EstAttente(cle))
        return;
    const QString parent = Resultats.Parent(cle);
    if (parent.isEmpty())
        return;
    OutilsFenetre::Executer([&] {
        m_arbreEnChargement = true;
        // Branches are loaded from the outside in. A key that does not start with "case" is one
        // level deeper, inside a table, so its grandparent has to be loaded before its parent can
        // be.
        if (!cle.startsWith(QLatin1String("case")))
            m_chargeur->Charger(Resultats.Parent(parent));
        m_chargeur->Charger(parent);
        m_arbreEnChargement = false;
    });
    m_arbreEnChargement = false;
    if (Existants.Contient(cle)) {
        Existants.Selectionner(cle);
        ArbreObjet_NodeClick(cle);
    }
}

void frmTessera::CommandNew_Click()
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (!con)
        return;
    con->SetCommandTimeout(15);
    // The tree has to be there first, since creerObjet adds the new node under CleParent.
    ChargerArbreInitial();
    if (!m_choixNouvel)
        m_choixNouvel = new FrmChoixnouvObjet(this);
    int32_t schoix = 0;
    const QString type = m_choixNouvel->Ouvrir(con, schoix);
    if (type.isEmpty()) {
        ArbreObjet->setEnabled(true);
    } else if (schoix == FrmChoixnouvObjet::IndexInsererExistant) {
        // The existing objects are offered; nothing is made.
        ArbreObjet->setEnabled(true);
    } else if (EnregistrerObjet() == 6) {
        // Reached only when the displayed object was saved or needed no saving; after a refusal no
        // object is made.
        OutilsFenetre::Executer([&] { creerObjet(type); });
    }
    // The object last clicked or made becomes the cell's, unless a table is the chosen object.
    if (!NoeudCourant.isEmpty()) {
        ChoixAutreObjSel->setEnabled(true);
        const NoeudArbre* choisi = Existants.Noeud(NoeudObjSel);
        // A chosen table is recognised by its node's text, which begins with the kind in
        // parentheses. It remains the chosen object, so what is made or clicked afterwards does
        // not take its place in the cell.
        if (NoeudObjSel.isEmpty() || !choisi || !choisi->texte.startsWith(QLatin1String("(Tableau)"))) {
            ChoixAutreObjSel->setChecked(true);
            NoeudObjSel = NoeudCourant;
            const NoeudArbre* courant = Existants.Noeud(NoeudCourant);
            TextObjSel->setText(courant ? courant->texte : QString());
        } else {
            ChoixAutreObjSel->setChecked(false);
        }
        ObjetSel->setEnabled(true);
        activerCopieSuppression(NoeudCourant);
    }
    con->SetCommandTimeout(15);
    if (ChoixMode->text() != LegendeCacher)
        DisposerFenetre(0);
    // When the dialog was cancelled or an existing object is to be picked, the current tab stays;
    // otherwise the preview opens.
    if (type.isEmpty() || schoix == FrmChoixnouvObjet::IndexInsererExistant)
        return;
    SelectionnerOnglet(1);
}

void frmTessera::creerObjet(const QString& type)
{
    std::unique_ptr<ObjetPage> nouveau = RegistreObjets::Creer(type);
    const GenreArbre* genre = GenresArbre::ParType(type);
    if (!nouveau || !genre)
        return;
    // The branch remembered at opening may have been removed since; the unreferenced branch takes
    // over.
    if (!Existants.Contient(CleParent))
        CleParent = ClesNoeud::Autres;
    if (type == QLatin1String("Texte")) {
        m_arbreEnChargement = true;
        m_chargeur->Charger(CleParent);
        Existants.Developper(CleParent);
        m_arbreEnChargement = false;
    }
    const int32_t numero = nouveau->Initialiser(CaseCourante->ConnexionCase, CaseCourante->ConnexionCaseWeb, -1);
    if (numero == -1)
        return;
    AfficherObjet(type, numero);
    CaseCourante->TypeObjetCase = type;
    CaseCourante->NumObjetCase = numero;
    ObjetPage* objet = m_objets[type].get();
    // The name is read after AfficherObjet, which may have replaced the default name by one built
    // from the number.
    const QString nom = objet ? objet->Nom() : QStringLiteral("Objet_") + QString::number(numero);
    const QString cle = ClesNoeud::Case(CaseCourante->numcase, genre->genreCle, numero);
    Existants.Ajouter(CleParent, cle, QLatin1Char('(') + type + QStringLiteral(") ") + nom, genre->icone);
    NoeudAffiche = cle;
    NoeudCourant = cle;
    // The child without text gives the table an expansion handle, so that its contents can be
    // loaded on demand. Table 7 in cell 12 gets the key "objta_7_12".
    if (type == QLatin1String("Tableau"))
        Existants.Ajouter(cle, QStringLiteral("objta_%1_%2").arg(numero).arg(CaseCourante->numcase), QString(),
                          QStringLiteral("objet"));
    Existants.Selectionner(NoeudCourant);
    // Marks the object as made in this window: EnregistrerObjet then takes its branch for new
    // objects, and a cancel deletes the object unless another cell shows it.
    if (ControleEditeur* controle = ControleAffiche())
        controle->SetModifie(1);
}

// True means refused, and the message has then already been shown, so callers simply return.
bool frmTessera::droitsRefuses() const
{
    if (DroitsGestionObjets::Administrateur())
        return false;
    MsgBox(QStringLiteral("Pas de droits pour modifier la gestion des objets"), vbExclamation, QStringLiteral("Attention"));
    return true;
}

// With m_typeAffiche empty, EnregistrerObjet finds no editor and cannot write a deleted object
// back. The test is on the kind alone, so deleting any object of the displayed kind ends its
// display.
void frmTessera::oublierObjet(const QString& type)
{
    auto it = m_controles.find(type);
    if (it != m_controles.end())
        it->second->Widget()->hide();
    if (m_typeAffiche == type)
        m_typeAffiche.clear();
}

void frmTessera::CommandSupp_Click()
{
    if (NoeudCourant.isEmpty()) {
        MsgBox(QStringLiteral("Aucun élément sélectionné dans l'explorateur"), vbInformation, QStringLiteral("Orvane Studio"));
        return;
    }
    if (ChampCleNoeud(NoeudCourant, 1) != QLatin1String("case") || ChampCleNoeud(NoeudCourant, 4).isEmpty())
        return;
    const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(NoeudCourant, 3));
    const int32_t numero = ChampCleNoeud(NoeudCourant, 4).toInt();
    // Under this branch no cell shows the object. The rights check and the warning about other
    // lines are then skipped, and supprimer receives -1 instead of a cell number.
    const bool nonReference = Existants.Parent(NoeudCourant) == ClesNoeud::Autres;
    int32_t numcase = CaseCourante->numcase;
    if (nonReference) {
        numcase = -1;
    } else {
        // Other cells lose the object: a change to the whole site.
        if (droitsRefuses())
            return;
        if (MsgBox(QStringLiteral("Attention, toutes les lignes qui font référence à cet objet seront modifiées\r\n"
                                  "Êtes-vous certain de vouloir supprimer cet objet ?"),
                   vbYesNo | vbQuestion, QStringLiteral("Attention"))
            != vbYes)
            return;
    }
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cet objet ?"), vbYesNo | vbQuestion) != vbYes)
        return;
    // The text is read before the node is removed, for the comparison with the chosen object's
    // name further down.
    const QString texteSupprime = Existants.Noeud(NoeudCourant) ? Existants.Noeud(NoeudCourant)->texte : QString();
    bool supprime = false;
    OutilsFenetre::Executer([&] {
        if (!genre)
            return;
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre->type);
        if (!objet)
            return;
        objet->Ouvrir(numero, CaseCourante->ConnexionCase, CaseCourante->ConnexionCaseWeb);
        objet->supprimer(numcase);
        supprime = true;
        oublierObjet(genre->type);
    });
    // Table cells are emptied only once the object has really been deleted; after a failure their
    // markers still name an existing object.
    if (supprime)
        OutilsFenetre::Executer([&] { RetirerMarqueurTableaux(genre->type, numero); });
    Existants.Retirer(NoeudCourant);
    const bool restants = !Existants.Enfants(ClesNoeud::Autres).isEmpty();
    // An emptied branch gets its placeholder back, which keeps it expandable, and its loaded mark
    // is removed so that the next expansion reads the database again.
    if (!restants && Existants.Contient(ClesNoeud::Autres)) {
        Existants.Ajouter(ClesNoeud::Autres, ClesNoeud::ChAutres, QString(), QStringLiteral("objet"));
        Existants.Developper(ClesNoeud::Autres, false);
        Contexte.NoeudsCharges.remove(QStringLiteral("autre"));
    }
    CaseCourante->NumObjetCase = -1;
    CaseCourante->TypeObjetCase.clear();
    SelectionnerOnglet(0);
    NoeudAffiche.clear();
    const QString cleSupprimee = NoeudCourant;
    NoeudCourant.clear();
    // What follows depends on the choice: with none, the next unreferenced object may be
    // displayed; if the chosen object is another one, it is kept; if it is the deleted one, the
    // window goes back to having no chosen object and offers only the close image.
    if (NoeudObjSel.isEmpty()) {
        const QString suivant = Existants.PremierEnfant(ClesNoeud::Autres);
        if (restants && ChampCleNoeud(suivant, 1) == QLatin1String("case")) {
            // The next unreferenced object is shown (a placeholder is no object).
            NoeudCourant = suivant;
            Existants.Selectionner(NoeudCourant);
            ArbreObjet_NodeClick(NoeudCourant);
        } else if (!restants) {
            CmdCopier->setEnabled(false);
            CommandSupp->setEnabled(false);
        }
    } else if (NoeudObjSel != cleSupprimee && TextObjSel->text() != texteSupprime) {
        if (!restants)
            ObjetSel_Click();
    } else {
        // The cell's own object is gone: the next object clicked becomes the cell's.
        TextObjSel->clear();
        ObjetSel->setEnabled(false);
        ChoixAutreObjSel->setChecked(true);
        ChoixAutreObjSel->setEnabled(false);
        CmdFermer->show();
        CommandAnnuler->hide();
        CommandValider->hide();
        NoeudObjSel.clear();
        NoeudCourant.clear();
        Existants.Selectionner(QString());
        CmdCopier->setEnabled(false);
        CommandSupp->setEnabled(false);
    }
}

void frmTessera::RetirerMarqueurTableaux(const QString& type, int32_t numero)
{
    // The tables are rewritten through the table class; until it is registered no table is read.
    if (!RegistreObjets::EstEnregistre(QStringLiteral("Tableau")))
        return;
    Connexion* con = CaseCourante->ConnexionCase;
    // All numbers are read and the recordset is closed before the first table is opened and saved
    // on the same connection.
    QList<int32_t> tableaux;
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT NumTableau FROM Tableau"), con, Recordset::LectureSeule);
        for (; !rs.Eof(); rs.MoveNext())
            tableaux << rs.Entier("NumTableau", 0);
    }
    for (int32_t numTableau : tableaux) {
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(QStringLiteral("Tableau"));
        auto* tableau = dynamic_cast<ContenuTableau*>(objet.get());
        if (!tableau)
            return;
        objet->Ouvrir(numTableau, con, CaseCourante->ConnexionCaseWeb);
        // A cell naming the object by kind and number goes empty, whatever name it was given
        // then: a renamed object leaves no marker behind to be exported.
        TexteTableau texte = TexteTableau::Lire(tableau->TabHtml());
        bool retire = false;
        for (QString& cellule : texte.cellules) {
            // A cell that holds ordinary content gives no marker and is left as it is; a marker
            // also needs a valid number to match.
            const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(cellule);
            if (marqueur && marqueur->type == type && marqueur->numeroValide && marqueur->numero == numero) {
                cellule.clear();
                retire = true;
            }
        }
        // Tables that do not name the object are not written, so they gain no working copy.
        if (!retire)
            continue;
        tableau->SetTabHtml(texte.Ecrire());
        // A working copy of the table as it was saved: closing without saving brings the object
        // back in the database, and its cell back in the table.
        objet->Enregistrer(true, false);
    }
}

void frmTessera::CommandNettoyer_Click()
{
    if (droitsRefuses())
        return;
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer tous les objets non utilisés ?"), vbYesNo | vbQuestion)
        != vbYes)
        return;
    Connexion* con = CaseCourante->ConnexionCase;
    con->SetCommandTimeout(15);
    OutilsFenetre::Executer([&] {
        // "Non référencé" is loaded first, then each object is checked afresh before it goes.
        m_arbreEnChargement = true;
        m_chargeur->Charger(ClesNoeud::Autres);
        m_arbreEnChargement = false;
        Existants.Developper(ClesNoeud::Autres, false);
        for (const QString& cle : Existants.Enfants(ClesNoeud::Autres)) {
            const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(cle, 3));
            const int32_t numero = cle.section(QLatin1Char('_'), -1).toInt();
            if (genre && ObjetsNonReferences::EstNonReference(*con, genre->type, numero, Contexte.ObjetsDansTableaux)) {
                if (std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre->type)) {
                    objet->Ouvrir(numero, con, CaseCourante->ConnexionCaseWeb);
                    // The object has just been found unreferenced, so no cell number is passed, as
                    // in CommandSupp_Click.
                    objet->supprimer(-1);
                    oublierObjet(genre->type);
                    // The cleaned object can be the chosen one; the choice is then reset as it is
                    // when that object is deleted by the button.
                    if (!NoeudObjSel.isEmpty() && NoeudObjSel == cle) {
                        TextObjSel->clear();
                        ObjetSel->setEnabled(false);
                        ChoixAutreObjSel->setChecked(true);
                        ChoixAutreObjSel->setEnabled(false);
                        CaseCourante->TypeObjetCase.clear();
                        NoeudObjSel.clear();
                    }
                    Existants.Retirer(cle);
                }
            }
        }
    });
    // Whatever was deleted, the cell ends without a chosen object. As long as the tree holds
    // nodes, CommandValider_Click will ask for a new choice.
    NoeudObjSel.clear();
    CaseCourante->NumObjetCase = -1;
    con->SetCommandTimeout(30);
}

void GestionnaireFrmTessera::Ouvrir(Tessera& instance, bool modification, int32_t TypePage, int32_t numpage)
{
    // A child of the window that opened it (the insert dialog, the main window): the window
    // manager keeps it above that window, and Qt blocks that window, not this one.
    frmTessera fenetre(FenetreOuvrante());
    // The window is a local object: its tree, its editors and its preview folder last for this one
    // opening.
    fenetre.Ouvrir(instance, modification, TypePage, numpage);
}
