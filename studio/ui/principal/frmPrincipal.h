#pragma once

#include "studio/pages/DispositionCadres.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/MenuProjetsRecents.h"
#include "studio/commandes/OuvertureProjet.h"
#include "studio/site/ChargementArbre.h"
#include "studio/site/GestionTree.h"
#include "studio/project/ServicesPrincipal.h"
#include "studio/ui/principal/ArbreSitePrincipal.h"
#include "studio/ui/principal/FenetrePrincipale.h"
#include "studio/ui/generation/HoteGenerationPrincipal.h"
#include "studio/ui/principal/InterrupteurPointeur.h"

#include <QHash>
#include <QIcon>
#include <QLockFile>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class Connexion;
class HoteMoteurPointeur;
class LienTache;
class MoteurPointeurLigne;
class OrvaneBrowser;
class OrvaneUser;
class PanneauLigne;
class PanneauPage;
class CanevasLigne;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWebEngineView;
class Recordset;
class StructLigneGraphique;
class Tessera;
class WebAdvancedTab;
class WebLigne;
class WebSite;
class WebUtils;
class clsRecentlyUsedList;
class frmChargementProjet;
class frmChoixNouvellePage;
class webpage;

// The studio's main window: the owner of the open project from start to quit. It holds the
// shared state that every command works on, its frame (tool bar, task tabs and links, site tree,
// link bar, right-hand frames, preview browser, status bar), the menus and their dispatch, the
// start-up, the layout and the quit sequence. The project's life cycle (opening, saving, the
// open, recent and new commands, options) is completed in further files of this class.
class frmPrincipal : public QMainWindow,
                     public FenetrePrincipale,
                     public MenuProjetsRecents,
                     public ServicesPrincipal,
                     private SuiviOuverture
{
    Q_OBJECT
public:
    explicit frmPrincipal(QWidget* parent = nullptr);
    ~frmPrincipal() override;

    // ---- shared state, read and written by the commands that run as members of the window
    std::unique_ptr<Connexion> con; // the open project database; none before a project opens
    std::unique_ptr<Connexion> ConVezuzIde; // the project's VezuzIde.mdb
    bool sauve = true; // no unsaved change
    QString OptionsGener; // "Dynamique", "Statique" or "Statique_ssl"
    int NbExport = 0; // pages marked for generation
    int nbpage = 0; // pages to generate in the category being generated
    QTreeWidgetItem* NodeSel = nullptr; // the selected node of the site tree
    QListWidgetItem* LigneSel = nullptr; // the selected line's entry
    QString nompagesel, categsel2; // selection kept across tree rebuilds
    std::unique_ptr<clsRecentlyUsedList> m_clsMRU;
    bool ConnecteModem = false; // the last dial of a transfer connected
    bool EchecModem = false; // the last dial of a transfer failed
    std::unique_ptr<OrvaneBrowser> objBrowser; // made when first used
    WebAdvancedTab* tabprinc = nullptr; // the cell commands' advanced table, made with that object

    // ---- start-up, layout, activation and quit
    // The load, in its order. `ligneCommande` is what followed the program's name. False when
    // another studio of this user already runs: the message is shown and the caller ends.
    bool Form_Load(const QString& ligneCommande);
    void Form_Resize();
    void Form_Activate();
    // The quit sequence; `Cancel` set keeps the window and the program running.
    void Form_Unload(bool& Cancel);
    void DisposerCadres();

    // ---- the project life cycle: filled by the project opening, save and commands
    // Forgets the project that closes: nothing of it stays on screen, in the panels, in the
    // selection or behind the commands (they would reach its closed connection).
    void OublierProjet();
    void OuvrirFich(const QString& dossier, const QString& fichier) override;
    void Enregistrer_Click();
    void Parametres_Click();
    // The options dialog on a tab (24 transfer, 31 users, else the site tab), for an
    // administrator; a validated change of the autosave or the users is applied and marks the
    // project unsaved.
    void OuvrirOptions(int onglet);
    void Ouvrir_Click();
    void MRU_Click(int index);
    void Nouveau_Click();
    void TimerSaveAuto_Timer();
    void maj_projet_Click();

    // The open project's record, written to CheminFichierProjet by the save and the options.
    InfoProjet InfosProjet;
    const QString& FichierProjet() const { return CheminFichierProjet; }
    // The open project's site record; null while none is loaded.
    const WebSite* Site() const { return SiteCourant.get(); }
    OrvaneUser* Utilisateur() const { return UtilisateurCourant; }
    int CompteurAutosave() const { return CompteurSauvegarde; }
    bool ArbreAJourFait() const { return ArbreAJour; }

    // ServicesPrincipal: the tree reload, the busy count that keeps the autosave waiting, and
    // the loading window's frame.
    void ChargerArbre() override;
    void Occuper() override { ++m_occupation; }
    void Liberer() override;
    QRect CadreChargement() const override;
    int NombreOccupations() const { return m_occupation; }

    // ---- site generation: the window's side of the generation commands, installed as the
    // current HoteGeneration for the window's life (frmPrincipalGeneration.cpp)
    void DefinirFichierProjet(const QString& chemin) { CheminFichierProjet = chemin; }
    HoteGenerationPrincipal HoteGenerationFenetre{*this};
    friend class HoteGenerationPrincipal;

    // ---- frame
    void ActiveButton(int index);
    void DesActiveButton(int index);
    void SelectionOnglet(int n, bool activer);
    void ActiverLiensTaches(const QString& groupe, bool actif);
    void AfficherCadreProprietes(int n, bool afficher);
    void AfficherCadreContenu();
    void AfficherAideAccueil(int inutilise = 0);
    void MettreAuPremierPlan(QWidget* fenetre);
    void GarderFenetreDevant(QWidget* fenetre);
    void Quitter_Click();
    void EtatEditeurLigne(int etat);

    // ---- menus, task links, link bar, tool bar
    void label_site1_Click(int index);
    void cmd_h_Click(int index);
    void TabFonction_Click();
    void PictureToolBar_MouseDown(int index, Qt::MouseButton bouton);
    void PictureToolBar_MouseMove(int index);
    void framebouton_MouseMove();
    void ReinitialiserPanneaux();
    void OuvrirStylesTexte();
    void OuvrirStylesLiens();
    void Apercumenu_Click();
    QString ConstruireApercu(bool afficheWindow);
    void A_Propos_Click();
    void biblio_Click();
    void indexnom_Click();
    void site_web_orvane_Click();
    void OuvrirForum();
    void recherche_maj_Click();
    void MajModelesGraphiques();
    // Enables what the installed implementations of later commands allow.
    void MettreAJourCommandes();

    // The File menu's recent entries.
    void AfficherProjetsRecents(const QStringList& libelles) override;
    QWidget* Fenetre() override { return this; }
    clsRecentlyUsedList& ProjetsRecents() override { return *m_clsMRU; }

    // ---- controls, named as the commands name them
    QFrame* framebouton = nullptr;
    QVector<QLabel*> PictureToolBar; // nine buttons
    QVector<QPixmap> ImageListToolBar; // pictures numbered from 1: button i has 3i+1 (hover) to 3i+3
    QWidget* Frameprinc = nullptr;
    QFrame* TabFonction = nullptr;
    QTabBar* OngletsFonction = nullptr; // the tabs of TabFonction
    QVector<QFrame*> Framesite; // one panel a tab
    QVector<QLabel*> ImageAide;
    QMap<int, LienTache*> label_site1;
    QTreeWidget* TreeGeneral = nullptr;
    QFrame* FrameMenuHaut = nullptr;
    QVector<LienTache*> cmd_h;
    QGroupBox* Framepage = nullptr;
    QFrame* Framepage1 = nullptr;
    QFrame* Framepage2 = nullptr;
    QGroupBox* FrameLigne = nullptr;
    QFrame* Frameligne1 = nullptr;
    QFrame* Frameligne2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QFrame* FrameCaseGraphique = nullptr;
    QGroupBox* FrameCase = nullptr;
    QWebEngineView* BrowserPage = nullptr;
    QFrame* FrameAssistant = nullptr;
    QWebEngineView* BrowserAssistant = nullptr;
    QLabel* PanneauStatut1 = nullptr;
    QLabel* PanneauStatut2 = nullptr;
    QProgressBar* BarreDefilement = nullptr;
    QHash<QString, QAction*> Menus; // menu entries and menus by name ("Enregistrer", "Gestion_Site", ...)

    // ---- timers
    QTimer TimerSaveAuto, TimerDecaleObjet, TimerPourcent, TimerPage, Timer1;

    // ---- the site tree (frmPrincipalArbre.cpp)
    // Rebuilds the whole tree from the project database and writes the page counts into the
    // status bar. The user's view of the project's tree stays: every node open or folded as it
    // was, the one selected and the node the commands act on, by their keys. What nompagesel,
    // categsel2 and the current line ask is for the first build of a project and for the nodes
    // new to the tree. A command that gives another node selects it afterwards (SelectionnerNoeud,
    // ReafficherNoeud); once the command is over, the panels follow the tree's selection
    // (SuivreSelection).
    void charge_tree();
    // The key of the page or line whose panel shows (the line open in the editor, else the page
    // of the page panel); empty when neither shows, or when the page panel's page is gone.
    QString CleAffichee() const;
    // The panels brought to the tree's selection: a page or line panel left on a node that is no
    // longer the selected one shows the selected node as a click shows it, or goes with nothing
    // selected.
    void SuivreSelection();
    // The preview of the page or line whose panel shows built again, as after an object's change.
    void RafraichirApercuAffiche();
    // After a save: the stars of the nodes that are not pages go, as a rebuild from the saved
    // project shows them; a page's star says it waits for generation and stays.
    void EffacerMarquesEnregistrees();
    // The status bar's page counts brought in line with the tree's page nodes once a page gains
    // or loses its star outside a rebuild (a line edited, a page generated...).
    void CompterPagesMarquees();
    // Field n (1 to 4) of a text whose fields are separated by "_"; empty when it has none.
    static QString ChampCle(const QString& texte, int n);
    // A node's key and image keys, as the rebuild stored them.
    static QString CleNoeud(const QTreeWidgetItem* noeud);
    static QString ImageNoeud(const QTreeWidgetItem* noeud);
    static QString ImageSelNoeud(const QTreeWidgetItem* noeud);
    QTreeWidgetItem* NoeudParCle(const QString& cle) const;
    // A node shown as if the user had clicked it: panels, tab, tool bar, links and preview.
    void TreeGeneral_NodeClick(QTreeWidgetItem* noeud);
    webpage* Page() const { return PageCourante.get(); }
    // ---- page commands (frmPrincipalCommandes.cpp)
    void ajouter_page_Click();
    void ajouter_page_Intro();
    void modif_page_Click();
    void supprime_page_Click();
    static QString NoeudApresSuppression(const QTreeWidgetItem* page);
    // ---- tree mouse, keys and menus (frmPrincipalMenuArbre.cpp)
    // True when the press is handled here (a right click: the node click does not run).
    bool TreeGeneral_MouseDown(Qt::MouseButton bouton, const QPoint& position);
    void TreeGeneral_KeyDown(int touche);
    void TreeGeneral_DblClick();
    void PreparerMenuArbre(int genre);
    static int GenreMenuArbre(const QTreeWidgetItem* noeud);
    QMenu* mnu_tree = nullptr;
    QMenu* mnu_metabase = nullptr;
    QHash<QString, QAction*> MenuArbre; // mnu_tree's entries by name
    // Shows a context menu; tests replace it to read the menu without showing it.
    std::function<void(QMenu*, const QPoint&)> MontrerMenuArbre;

    // ---- line commands (frmPrincipalLignes.cpp)
    void AjouterLigne(bool afficher = false);
    void copier_ligne_Click();
    void supprimer_ligne_Click();
    WebLigne& LigneDeTravail();

    // ---- the page panel (frmPrincipalPanneauPage.cpp) and the line editor (frmPrincipalEditeurLigne.cpp)
    // Fills the page panel from the current page.
    void ChargerProprietesPage();
    // Loads `ligne` into the line panel and the canvas; `modification` false: the line was only
    // opened; `numTable` -1 outside a data table.
    void OuvrirLigne(WebLigne& ligne, bool modification, int32_t numTable);
    // Rebuilds the preview of the current page; `garderPointeur`: no busy pointer meanwhile.
    void RafraichirApercu(bool garderPointeur);
    // Rebuilds the pane's preview of the tree's selection, whatever it is: after a change of the
    // site's look. A failure leaves the pane as it was.
    void ActualiserVolet();

    // ---- the line canvas's pointer engine (frmPrincipalPointeur.cpp)
    // The engine's on/off switch: the editor states, commands and dialogs turn it as a timer.
    InterrupteurPointeur tmrcursor;
    // Builds the engine over the canvas; called once the line editor's controls exist.
    void InstallerMoteurPointeur();
    // The first object whose cell shape holds the canvas point (twips), -1 for none.
    int32_t RechercheObjetSelect(int32_t index, double x, double y);
    std::unique_ptr<HoteMoteurPointeur> HotePointeur;
    std::unique_ptr<MoteurPointeurLigne> MoteurPointeur;

    // ---- category commands (frmPrincipalRubriques.cpp)
    void AjouterRubrique();
    void ModifierRubrique();
    void SupprimerRubrique();
    void modif_categ_Click();
    void RelireDroitsUtilisateur();
    // The logged-in user's right on a category; every category without a user.
    bool DroitCategorie(const QString& libelle) const;
    QTreeWidgetItem* SelectionnerNoeud(const QString& cle);
    // The tree rebuilt and the node of that key selected again, shown as if clicked.
    void ReafficherNoeud(const QString& cle);
    int LigneSelectionnee = 0; // 1 after a line was opened from the tree
    int32_t NumLigneOuverte = -1; // the line the line editor shows
    bool ChargementLigne = false; // a line is being loaded into the line panel
    GestionTree EtatsArbre; // expanded flags of the categories
    void DefinirUtilisateur(OrvaneUser* utilisateur) { UtilisateurCourant = utilisateur; }
    WebLigne* Ligne() const { return LigneCourante.get(); }

    // ---- page copy, move and wizard, line moves, site and model dialogs (frmPrincipalPages*.cpp)
    void CopierPage_Click();
    void envoyer_vers_Click();
    void assistant_page_Click();
    void envoi_ligne_Click();
    void copy_envoyer_vers_Click();
    void Inter_Site_Click();
    void OuvrirModeleSite();
    void RattacherA_Click();
    void pas_forcer_generation_Click();
    // The new-page name dialog, kept hidden between openings.
    frmChoixNouvellePage& ChoixNouvellePage();
    frmChoixNouvellePage* m_choixNouvellePage = nullptr; // a child of the window

    // ---- data objects, catalogues and the image gallery (frmPrincipalObjets.cpp,
    // frmPrincipalGalerie.cpp; h-objetsarbre)
    // Adds the data-objects branch (objects, groupings, data tables) at the top level of the tree;
    // `clesPrises`: the keys the tree holds, when the caller knows them.
    void ChargerArbreObjets(Connexion& connexion);
    void ChargerArbreObjets(Connexion& connexion, const QSet<QString>& clesPrises);
    void GestObjets_Click();
    void GestDonnees_Click();
    void Page_Catalogue_Click();
    void Ligne_Catalogue_Click();
    void modifier_objet_Click();
    void Supprimer_objet_Click();
    void detacherpage_Click();
    // The records of the data table whose node is selected, listed to be added, corrected and
    // deleted; the data-forms wizard on the selected data node's grouping and table; the
    // designer from any data node. The data nodes select the "Produits" tab.
    void EnregistrementsTable_Click();
    void AssistantFormulaires_Click();
    void GestDonneesLien_Click();
    void ClicDonnees();
    static bool NoeudDonnees(const QTreeWidgetItem* noeud);
    void cmd_galerie_Click();
    // The product key of LigneSel ("table_record_page_line"); empty when none is selected.
    QString CleProduitSelectionne() const;
    void ConstruireMenusObjets();
    QMenu* mnu_liste = nullptr;       // the line menu: the catalogue line
    QMenu* mnu_listeobjet = nullptr;  // the product menu
    QHash<QString, QAction*> MenuObjets; // the entries of both menus and GestDonnées, by name
    // The site tree as the regeneration commands see it, current for the window's life.
    ArbreSitePrincipal ArbreSiteFenetre{*this};

    // What tests and the caption dump read.
    int BoutonSurvole() const { return IndexBoutonSurvole; }
    int ImageBouton(int index) const { return m_imageBouton.value(index, 0); }
    const DispositionCadres& Cadres() const { return m_cadres; }
    bool Chargement() const { return EnChargement; }
    bool QuitterEstConfirme() const { return QuitterConfirme; }
    QString Aucun() const { return LibelleAucun; }
    // The lock file that marks the running studio of this user.
    static QString FichierVerrou();

    // ---- the line editor (frmPrincipalEditeurLigne.cpp: editor state, canvas, selection, page
    // mark and preview; frmPrincipalEditeurCommandes.cpp: the content commands and the line save;
    // frmPrincipalObjetEnCours.cpp: the "Objet en cours" panel)
    CanevasLigne* Canevas() const;
    StructLigneGraphique& Geometrie();
    // Reloads the geometry from LigneEditee and redraws the canvas with nothing selected.
    void ChargerCanevasLigne();
    // Reads the line's cells (at most four) into `geometrie` and draws them.
    void DessinerObjetsLigne(StructLigneGraphique& geometrie);
    // Lays the shapes out from `geometrie` without reading the database.
    void PositionnerObjetsLigne(StructLigneGraphique& geometrie);
    void RafraichirCanevas();
    // Shows ObjetSelectionne as selected and fills "Objet en cours" from it.
    void AfficherObjetSelectionne();
    void pivobj_Click(int index);
    void pivobj_DblClick(int index);
    // x and y in twips inside the thumbnail.
    void pivobj_MouseDown(int index, Qt::MouseButton bouton, int majuscule, double x, double y);
    void FrameCaseGraphique_DblClick();
    void FrameCaseGraphique_KeyDown(int touche, int majuscule);
    void FrameCaseGraphique_KeyUp(int touche, int majuscule);
    // Flags the current line's page for generation and stars the selected tree node.
    void MarquerPageModifiee();
    // The preview rebuilt with the mouse pointer kept.
    void RafraichirApercuPointeur();
    // True when the logged-in user may change the current page's category; false when that
    // cannot be told (no user).
    bool DroitEditeurLigne() const;
    // Writes the canvas's geometry back to the cells and the line.
    void EnregistrerLigne();
    void InsererObjet();
    void AfficherTaillePage();
    void ModifierTableauAvance(int32_t numcase);
    void CommandNouveau_Click();
    void CommandModifier_Click();
    void CommandCopier_Click();
    void CommandSupprimer_Click();
    void CommandDeplacer_Click();
    void Pourcent_Click();
    void TimerPourcent_Timer();
    void PosObjSel_Click();
    void PosCaseSel_Click();
    void ComboPositionCase_Click();
    void Checktransparent_Click();
    void CommandPalette_Click();
    // The pointer engine runs again, while a line is open in an enabled editor.
    void RelancerMoteur();
    // Enables the commands whose windows are installed (object manager, advanced-table editor).
    void ActiverCommandesObjet();
    // The insert-object dialog frmChoixInsertObjet (line, connections, data table, page) and the
    // move-cell dialog frmChoixLigne (connection, page, line, cell), set when the window is made;
    // -1 when cancelled.
    std::function<int32_t(int32_t, Connexion*, Connexion*, int32_t, int32_t)> ChoixInsertObjet;
    std::function<int32_t(Connexion*, int32_t, int32_t, int32_t)> ChoixLigne;
    WebLigne* LigneEditee = nullptr; // the line OuvrirLigne was given: LigneCourante
    int32_t TypePageLigne = -1;
    int32_t TableCataloguePage = -1;
    QString NomLigneInitial;
    bool ChargementEnCours = false; // the panels are being filled: their handlers do nothing
    int32_t ObjetSelectionne = -1;
    int32_t ObjetClique = -1;
    int16_t ObjetEnDeplacement = -1;
    bool IgnorerClic = false;
    bool ToucheMajuscule = false; // Shift alone held on the canvas
    bool LigneAEnregistrer = false;
    bool RecentrerSouris = false;
    bool SourisRecentree = false;
    int32_t CompteurDecalage = 0;
    QPoint PositionSouris, PositionSourisPrecedente; // screen pixels
    int32_t EcartSourisX = 0, EcartSourisY = 0;
    QPushButton* CommandNouveau = nullptr;
    QPushButton* CommandModifier = nullptr;
    QPushButton* CommandCopier = nullptr;
    QPushButton* CommandSupprimer = nullptr;
    QPushButton* CommandDeplacer = nullptr;
    QLineEdit* TextObjSel = nullptr;
    QLineEdit* Pourcent = nullptr;
    QComboBox* ComboPositionCase = nullptr;
    QGroupBox* FrameCaseAlign = nullptr;
    QComboBox* PosObjSel = nullptr;
    QComboBox* PosCaseSel = nullptr;
    QLineEdit* AlignvertobjSel = nullptr;
    QGroupBox* FrameCaseCouleur = nullptr;
    QCheckBox* Checktransparent = nullptr;
    QLineEdit* TextCouleurFondCase = nullptr;
    QPushButton* CommandPalette = nullptr;
    QLabel *Labelnomobjet = nullptr, *Labelpourcent = nullptr, *Labelnomespace = nullptr,
           *Labelposobjsel = nullptr, *Labelalignobjsel = nullptr, *Labelaligncase = nullptr;

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void ConstruireCadre();
    void OuvrirEcranDemarrage();

    // How the open project is left: the quit, the open, recent and new commands.
    enum class Fermeture { Quitter, Ouvrir, Recent, Nouveau };
    // Deals with the unsaved work (question, save or rollback), commits and closes VezuzIde.mdb
    // and closes the project connection. False when the user cancelled: nothing was changed.
    bool FermerProjet(Fermeture fermeture);
    // Opens again the connections of the project left by FermerProjet, each with a new
    // transaction, when no other project was opened meanwhile.
    void RouvrirConnexions();
    // After a command that left the project at `ancien`: its lock line is cleared unless that
    // same project is open again.
    void LibererAncienProjet(const QString& ancien);
    // The opening's progress in the loading window, and the project shown as the window's once
    // its lock is taken.
    void Etape(int32_t etape) override;
    void Operation(const QString& texte) override;
    void ProjetPris(const OuvertureProjet& ouverture) override;
    // The opened project's connections, user and record made the window's, then its site, tree,
    // commands and preview shown.
    void ChargerProjetOuvert(OuvertureProjet& ouverture);
    void ActiverCommandesProjet();
    void AfficherProjetCharge();
    // Ends an opening that cannot go on, once the opening has closed what it held: the window
    // without project.
    void AbandonnerOuverture();
    // The menu entry of that name enabled or not; an entry the window lacks is passed over.
    void ActiverEntree(const QString& nom, bool actif);
    void AfficherApercuInitial();
    // The autosave part of the status text, as the interval, the timer and the countdown now
    // stand; `singulier` for the countdown's tick.
    void EcrireTexteSauvegarde(bool singulier = false);
    // The status bar: the page counts, then the autosave countdown.
    void AfficherStatut();
    void ConstruireBarreOutils();
    void ConstruireOnglets();
    void ConstruireCadresDroite();
    void ConstruireMenus();
    void ChargerImagesBarreOutils();
    void DessinerBouton(int index, int image);
    void AppliquerCadres();
    void PlacerBarreLiens(const QRect& place);
    void PlacerArbre(QRect place);
    void AjusterCadresAuContenu();
    bool LienDisponible(int index) const;
    void SuspendreDeplacement(const std::function<void()>& action);
    QAction* Entree(QMenu* menu, const QString& nom, const QString& texte, const char* raccourci,
                    std::function<void()> action);

    // The window's state.
    std::unique_ptr<WebSite> SiteCourant;
    std::unique_ptr<webpage> PageCourante;
    std::unique_ptr<WebLigne> LigneCourante;
    std::unique_ptr<WebUtils> OutilsWeb;
    std::unique_ptr<StructLigneGraphique> GeometrieLigne;
    std::unique_ptr<Recordset> RecordsetPrincipal;
    std::unique_ptr<OrvaneBrowser> NavigateurApercu;
    std::unique_ptr<Tessera> CaseCourante;
    OrvaneUser* UtilisateurCourant = nullptr; // the logged-in user, set by the project open
    QString CheminFichierProjet;
    bool EnChargement = false;
    bool GenerationEnCours = false;
    bool QuitterConfirme = false;
    bool ArbreAJour = false;
    int IndexBoutonSurvole = -1;
    QString TexteStatut, TexteSauvegarde;
    QString TexteTaillePage; // "Taille de la page courante : ... Ko", kept by the line editor
    int CompteurSauvegarde = 0;
    QString LibelleAucun;

    // The line editor's state that the layout pass writes.
    QPoint OrigineCanevas;
    int PointeurBasX = -1;
    bool ShiftEnfonce = false;

    bool m_changementOnglet = false; // a tab change runs
    QHash<int, int> m_imageBouton; // the picture last drawn into each tool button
    DispositionCadres m_cadres = DispositionCadres::Conception();
    std::unique_ptr<QLockFile> m_verrou;
    std::unique_ptr<OrvaneUser> m_utilisateur; // UtilisateurCourant
    std::unique_ptr<frmChargementProjet> m_chargement; // hidden, not destroyed, between openings
    int m_occupation = 0; // dialogs and long commands running
    bool m_fermetureDemandee = false; // the window was asked to close while a command ran
    int m_ouvertures = 0; // openings attempted since the start
    QMenu* m_menuFichier = nullptr;
    QAction* m_separateurMRU = nullptr; // MRU(0)
    QList<QAction*> m_entreesMRU;
    QHash<std::pair<QString, QString>, QIcon> m_iconesArbre; // by image pair (normal, selected)
    QIcon IconeArbre(const QString& image, const QString& imageSel);
    // The loaded nodes made into the tree's items, their roots added at its top level and the
    // open ones expanded; the items in the nodes' order.
    QVector<QTreeWidgetItem*> AjouterNoeudsArbre(const QVector<ChargementArbre::Noeud>& noeuds);
    void ConnecterArbre();
    void ConstruireMenuArbre();
    bool EntreeArbreDisponible(const QString& nom) const;
    void MontrerMenu(QMenu* menu, const QPoint& position);
    webpage& PageDeTravail();
    // After a page was added: the tree rebuilt with the node of that key selected, its frame shown.
    void MontrerPageAjoutee(const QString& cle);
    // A page command refused in a category the user may not work in: said, and the selection dropped.
    void RefuserPage(const QString& texte);
    void MontrerLigneCourante();
    QString CategorieDeLigne(const WebLigne& ligne);
    void ViderCanevasLigne();
    void ClicPage(QTreeWidgetItem* noeud, bool intro);
    void ClicLigne(QTreeWidgetItem* noeud);
    // The site level, as a click on an empty area of the tree shows it: no page or line panel.
    void AfficherNiveauSite();
    bool m_suiviSelectionDemande = false; // a SuivreSelection waits for the command's end
    QString m_cleSelectionReconstruite; // the node the last rebuild left selected
    QString m_cleNodeSelReconstruit; // and the commands' target it left

    // ---- the page and line property panels (frmPrincipalPanneauPage.cpp, frmPrincipalPanneauLigne.cpp)
public:
    // Fills the line panel from the current line; the line editor's opening calls it.
    void ChargerProprietesLigne();
    // Runs at once the deferred edits still waiting (the page's menu label, the typed cell
    // width), so that they are stored before another page or line opens, a save or a quit.
    void ExecuterEditionsEnAttente();
    // The panels, made with their controls in Framepage and FrameLigne at first use.
    PanneauPage& PanneauProprietesPage();
    PanneauLigne& PanneauProprietesLigne();

private:
    PanneauPage* m_panneauPage = nullptr; // child of the window
    PanneauLigne* m_panneauLigne = nullptr; // child of the window
    // The line editor's controls in Frame2 and FrameCase (frmPrincipalEditeurLigne.cpp).
    void ConstruireEditeurLigne();
    void PlacerBoutonsEditeur();
    void ViderCadreObjet(bool vider);
};
