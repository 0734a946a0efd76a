#pragma once

#include "cells/tableauavance/GenresCellule.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class CanevasTableauAvance;
class PoigneeTableauAvance;
class Connexion;
class Tessera;
class WebAdvancedTab;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QToolButton;
class QWebEngineView;

// "Tableau avancé": the modal editor of an advanced table and of every sub-table in it. The
// canvas draws the main table, each sub-table inside its cell and each cell's kind icon; the
// mouse selects cells of the selected table (the main table or a sub-table entered by two clicks
// on its cell), the handles under and beside the canvas move its boundaries, the command column
// merges, splits, inserts sub-tables and adds or deletes rows and columns, the panels below edit
// the table's and the cell's look and the cell's object. Edits go into the table in memory at once;
// confirming saves the whole tree, cancelling a new table deletes it.
//
// Concern files: window and preview (this file's .cpp), Dessin (canvas, handles, selection
// shape), Souris (mouse, handle drags, commands, closing), Proprietes (panels), Objets (the
// objects of the cells).
class frmAdvancedTab : public QDialog
{
    Q_OBJECT

public:
    explicit frmAdvancedTab(QWidget* parent = nullptr);
    ~frmAdvancedTab() override;

    // Edits `tableau` modally; returns when the window closed. `newobject`: the table was made for
    // this editing.
    void Ouvrir(WebAdvancedTab& tableau, bool newobject);

    // --- Geometry and drawing (frmAdvancedTabDessin.cpp) ----------------------------------------
    int32_t Corresp(const WebAdvancedTab& t, int32_t k, int axe);
    void Dessine(WebAdvancedTab& t);
    void DessineCadre(const WebAdvancedTab& t, double gauche, double haut, double droite, double bas);
    void DessineFondTab(const WebAdvancedTab& t, double gauche, double haut, double droite, double bas);
    void DessineBordureRectangle(const WebAdvancedTab& t, double gauche, double haut, double droite, double bas);
    void DessineFondRectangle(WebAdvancedTab& t, const QString& entree, double gauche, double haut, double droite,
                              double bas);
    void DessineObjetCase(const WebAdvancedTab& t, int32_t r, int32_t c, int index);
    void Dessinesel();
    void ClearZone();
    void PlacePoignees();
    void EffaceSelection();
    // The empty canvas: a light grey field in a mid-grey frame, a dotted grid every 10 pixels.
    static QImage FondVide();
    // The kind icon `index` (0 to 10) at 16, 24 or 48 pixels.
    static QImage IconeGenre(int index, int taille);

    // --- Mouse and commands (frmAdvancedTabSouris.cpp) ------------------------------------------
    void Apercu_MouseDown(Qt::MouseButton bouton, double x, double y);
    void Apercu_MouseMove(Qt::MouseButtons boutons, double x, double y);
    void Apercu_MouseUp(Qt::MouseButton bouton, double x, double y);
    void Apercu_DblClick();
    // Handle drags; x and y in pixels from the handle's corner.
    void imghor_MouseDown(int i);
    void imghor_MouseMove(int i, Qt::MouseButtons boutons, double x);
    void imghor_MouseUp(int i);
    void imgvert_MouseDown(int i);
    void imgvert_MouseMove(int i, Qt::MouseButtons boutons, double y);
    void imgvert_MouseUp(int i);
    void SelectionCase(int32_t x, int32_t y);
    void CalculPosition(double x, double y, int32_t& ligne, int32_t& colonne) const;
    void Form_Click();

    // --- Panels (frmAdvancedTabProprietes.cpp) --------------------------------------------------
    void MontrerTableau();
    void MontrerCase();
    void RemplirFrameTableau(WebAdvancedTab& t);
    void RemplirFrameCase(const QString& entree);
    void AppelPaletteTab();
    void AppelPaletteCase();
    // The name of object `num` of that kind; empty for a kind outside the eleven.
    QString RechercheNom(const QString& type, int32_t num);
    void AfficherApercu();

    // --- Objects in cells (frmAdvancedTabObjets.cpp) --------------------------------------------
    // What an object leaving a cell becomes: nothing is deleted, the object manager's cleaning
    // finds it unreferenced.
    void SupprimerObjet(const QString& type, int32_t num);

    // --- State ----------------------------------------------------------------------------------
    WebAdvancedTab* TabPrinc() const { return m_principal; }
    WebAdvancedTab* TabSel() const { return m_selectionne; }
    bool Remplissage() const { return m_remplissage; }
    bool Copie() const { return m_copie; }
    bool Coupe() const { return m_coupe; }

    // --- Controls -------------------------------------------------------------------------------
    QTabWidget* TabStripAv = nullptr;
    QWidget* frmmain = nullptr;
    QWidget* FrameApercu = nullptr;
    QWebEngineView* brwWebBrowser = nullptr;
    CanevasTableauAvance* Apercu = nullptr;
    QWidget* scroll_hor = nullptr;
    QWidget* scroll_vert = nullptr;
    std::array<PoigneeTableauAvance*, 12> imghor{};
    std::array<PoigneeTableauAvance*, 12> imgvert{};
    QPushButton* cmdFusion = nullptr;
    QPushButton* cmdDefusion = nullptr;
    QPushButton* cmdInsertionTableau = nullptr;
    QPushButton* cmdSuppObj = nullptr;
    QPushButton* cmdAjoutLC = nullptr;
    QPushButton* cmdSuppLC = nullptr;
    QTabBar* Onglets = nullptr;
    QFrame* FrameTableau = nullptr;
    QFrame* FrameCase = nullptr;
    QFrame* Erreur = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

    // Table panel.
    QLineEdit* NomTab = nullptr;
    QLabel* nblignes = nullptr;
    QLabel* nbcolonnes = nullptr;
    QLineEdit* HauteurTab = nullptr;
    QLineEdit* LargeurTab = nullptr;
    QRadioButton* CheckTransparentTab = nullptr;
    QRadioButton* CheckCouleurTab = nullptr;
    QRadioButton* CheckImageTab = nullptr;
    QLabel* TabCouleurFond = nullptr;
    QPushButton* CommandPaletteTab = nullptr;
    QLineEdit* TextImageTab = nullptr;
    QPushButton* CommandParcourirTab = nullptr;
    QRadioButton* BordVisible = nullptr;
    QRadioButton* NonVisible = nullptr;
    QLabel* EpaisseurCadre = nullptr;
    QLineEdit* Border = nullptr;
    QLabel* PixelsCadre = nullptr;
    QLabel* CouleurBord = nullptr;
    QLabel* CouleurBordure = nullptr;
    QPushButton* CommandPaletteBord = nullptr;
    QLineEdit* cellspacing = nullptr;
    QLineEdit* cellpadding = nullptr;

    // Cell panel.
    QLineEdit* HauteurCase = nullptr;
    QLineEdit* LargeurCase = nullptr;
    QRadioButton* CheckTransparentCase = nullptr;
    QRadioButton* CheckCouleurCase = nullptr;
    QRadioButton* CheckImageCase = nullptr;
    QLabel* CaseCouleurFond = nullptr;
    QPushButton* CommandPaletteCase = nullptr;
    QLineEdit* TextImageCase = nullptr;
    QPushButton* CommandParcourirCase = nullptr;
    QComboBox* PosVert = nullptr;
    QComboBox* PosHoriz = nullptr;
    QLabel* TextNomObjet = nullptr;
    QLineEdit* NomObjet = nullptr;
    QPushButton* CommandNouveau = nullptr;
    QPushButton* CommandColler = nullptr;
    QPushButton* CommandCopier = nullptr;
    QPushButton* CommandCouper = nullptr;
    QPushButton* CommandModifier = nullptr;
    QPushButton* CommandSupprimer = nullptr;

protected:
    void showEvent(QShowEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    // Escape and the title bar's close cancel, as the cancel button does.
    void reject() override { CommandAnnuler_Click(); }

private:
    void construireFenetre();
    QWidget* construirePanneauTableau();
    QWidget* construirePanneauCase();
    void connecterPanneaux();
    void premiereActivation();
    void Onglets_Click(int index);
    void TabStripAv_Click(int index);

    // Handles and their drags.
    void placerPoignee(PoigneeTableauAvance* poignee, double position, bool colonne);
    bool m_premierDeplacement = true;
    // What the table would save, as it was at the opening: a cancel asks only when it differs.
    QString m_empreinteOuverture;

    // Table commands.
    void cmdFusion_Click();
    void cmdDefusion_Click();
    void cmdInsertionTableau_Click();
    void cmdSuppObj_Click();
    void cmdAjoutLC_Click();
    void cmdSuppLC_Click();
    void CommandValider_Click();
    void CommandAnnuler_Click();
    void entrerSousTableau(double x, double y);

    // Panel handlers.
    void NomTab_Change();
    void cellpadding_Change();
    void cellspacing_Change();
    void Border_Change();
    void BordVisible_Click();
    void NonVisible_Click();
    void AppelPaletteBord();
    void CommandPaletteBord_Click();
    void CommandPaletteTab_Click();
    void CheckTransparentTab_Click();
    void CheckCouleurTab_Click();
    void CommandPaletteCase_Click();
    void CheckTransparentCase_Click();
    void CheckCouleurCase_Click();
    void PosHoriz_Click();
    void PosVert_Click();
    void montrerBordure(bool visible);
    void redessiner();

    // Object commands.
    void CommandNouveau_Click();
    void CommandModifier_Click();
    void CommandCopier_Click();
    void CommandCouper_Click();
    void CommandColler_Click();
    void CommandSupprimer_Click();
    void NomObjet_Change();
    void PlacerObjetCase(const QString& type, int32_t num);
    void boutonsAvecObjet(bool avecObjet);
    QString entreePremiere() const;

    WebAdvancedTab* m_principal = nullptr;
    WebAdvancedTab* m_selectionne = nullptr;
    Connexion* m_connexion = nullptr;
    bool m_nouveau = false;
    bool m_premiereActivation = false;
    bool m_enfonce = false;
    bool m_relache = true;
    int32_t m_xAppui = -1;
    int32_t m_yAppui = -1;
    int32_t m_clicsSousTableau = 0;
    int32_t m_ligneRetenue = 0;
    int32_t m_colonneRetenue = 0;
    bool m_remplissage = false;
    bool m_copie = false;
    bool m_coupe = false;
    // The object clipboard: kind, number and connection of the object taken.
    QString m_typePresse;
    int32_t m_numPresse = -1;
    Connexion* m_connexionPresse = nullptr;
    std::unique_ptr<ObjetsCellule> m_objets;
    QImage m_fond;
};
