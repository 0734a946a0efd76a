#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>

class Connexion;
class FlechesHautBas;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QWebEngineView;
class Tessera;
class WebTableau;
class frmChoixSep;

// The editor of one table object inside the object manager window: its name, the look of its
// header row, header column and cells with a sample page, and its cells in a grid. Every edit
// goes straight into the held WebTableau; the grid reaches its TabHtml through ModifierTableau.
// The manager saves, deletes and previews the object itself.
//
// Values set by code raise the controls' change signals at once: `chargement` keeps the
// handlers from acting while the control fills itself, and `ignorerchange` keeps the next change
// of the edit box or of the object check box from acting.
class WebTableauCtr : public QWidget, public EditeurObjet<WebTableau>
{
public:
    explicit WebTableauCtr(QWidget* parent = nullptr);
    ~WebTableauCtr() override;

    // --- The object manager's protocol -----------------------------------------------------------
    void Initialize(Connexion* cone, int32_t numpage = -1, Tessera* cellule = nullptr) override;
    void Ouvrir(WebTableau* wtab, ValidationTessera* hote = nullptr) override;
    // 0 when accepted (the object then bears a name no other table uses), -2 for an empty name.
    int16_t Valider(bool ModeApercu = false) override;
    QString ObjUsed() const { return QString(); }
    WebTableau* webtab = nullptr;

    // --- Grid and table text ---------------------------------------------------------------------
    // Rebuilds webtab's TabHtml from the grid.
    void ModifierTableau();
    // Whether a row (a column) of the grid holds a non-empty cell.
    bool VerifLigne(int ligne) const;
    bool VerifColonne(int colonne) const;
    // Loads a table text into the grid, the widths and the row and column boxes.
    void ChargerGrille(const QString& texte);
    void InitLargeurs(int colonnes);
    QString LigneLargeurs() const;
    // Writes the text into every cell of the grid's selected block.
    void RemplirSelection(const QString& texte);
    // Writes the fields of `texte` (lines cut at CR, fields at `separateur`) into the grid from
    // the last clicked cell, growing the grid as needed.
    void CollerTexte(const QString& texte, const QString& separateur);
    // The text of a grid cell ("" outside the grid).
    QString TexteCellule(int ligne, int colonne) const;

    // --- Look -----------------------------------------------------------------------------------
    void AfficherStyles();
    void ApercuStyle();
    // The sample page ApercuStyle writes, in the studio's private temporary folder.
    static QString FichierApercu();

    // --- Handlers, as the user's actions run them --------------------------------------------------
    void MSFlexGrid1_Click(int ligne, int colonne);
    void MSFlexGrid1_DblClick(int ligne, int colonne);
    void Opt_Click(int index);
    void UpDownLigne_Change();
    void UpDownColonne_Change();
    // A count typed into TextLigne (true) or TextColonne, handed to its up-down as an arrow
    // click gives it.
    void CompteTape(bool lignes);
    void UpDownLargeur_Change();
    void CmdPaste_Click();
    void cmd_insert_obj_Click();
    void checkobj_Click();
    void ChoisirCouleur(QLineEdit* boite);
    void ChoisirStyle(QLineEdit* boite);
    // Enables the paste button when the clipboard holds plain text offered with a rich format.
    void VerifierPressePapiers();

    // The separator dialog of the paste, made at its first use.
    frmChoixSep* ChoixSeparateur();

    // --- State ------------------------------------------------------------------------------------
    bool chargement = false;
    bool ignorerchange = false;
    Tessera* casecour = nullptr;
    int lignecour = -1;
    int colcour = -1;
    int ligneclic = 0;
    int colclic = 0;
    int ligneprec = 0;
    int colonneprec = 0;
    QStringList largeurs; // per column "*" or pixels, and one spare entry past the last column

    // --- Controls ---------------------------------------------------------------------------------
    QCheckBox* CheckMenuH;
    QWidget* FrameMenuH;
    QLineEdit* CouleurMenuH;
    QPushButton* BtCouleurMenuH;
    QLineEdit* StyleMenuH;
    QPushButton* BtStyleMenuH;
    QComboBox* PositionMenuH;
    QCheckBox* CheckMenuV;
    QWidget* FrameMenuV;
    QLineEdit* CouleurMenuV;
    QPushButton* BtCouleurMenuV;
    QLineEdit* StyleMenuV;
    QPushButton* BtStyleMenuV;
    QComboBox* PositionMenuV;
    QLineEdit* NomTableau;
    QCheckBox* CheckTransparent;
    QLineEdit* CouleurContenu;
    QPushButton* BtCouleurContenu;
    QLineEdit* StyleContenu;
    QPushButton* BtStyleContenu;
    QLineEdit* Epaisseur;
    FlechesHautBas* ScrollEpaisseur;
    QComboBox* PositionContenu;
    QWebEngineView* WebBrowser;
    QLineEdit* contenucase;
    QLineEdit* TextLargeur;
    FlechesHautBas* UpDownLargeur;
    QTableWidget* MSFlexGrid1;
    QRadioButton* Opt[2];
    QLineEdit* TextLigne;
    FlechesHautBas* UpDownLigne;
    QLineEdit* TextColonne;
    FlechesHautBas* UpDownColonne;
    QCheckBox* checkobj;
    QLabel* labelobjcourant;
    QLineEdit* objcourant;
    QPushButton* cmd_insert_obj;
    QToolButton* CmdPaste;

    // What the edit box shows for a cell holding an object.
    static const QString TexteObjet; // "Objet Orvane Studio"

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void construire();
    void connecterApparence();
    void contenucase_Change();
    // The grid's key press: a printable character starts the edit box's text.
    bool MSFlexGrid1_KeyPress(const QString& texte, int touche);
    void MSFlexGrid1_KeyDown();
    // Tab (sens 1) or Shift+Tab (-1): the next or previous cell, row after row, becomes the
    // current one as a click makes it; false past the grid's first or last cell.
    bool CelluleVoisine(int sens);
    // The row and column up-downs, `lignes` telling which.
    void ChangerCompte(bool lignes);
    void DecalerCellules(int mode);
    void ActiverGrille();
    // The columns grow to `colonnes`, each new one taking the width entry at its index.
    void AgrandirColonnes(int colonnes);
    // The grid's column at its width: the pixels given, or for an automatic width ("*") as wide
    // as its widest text.
    void AppliquerLargeur(int colonne);
    void AjusterHauteurLigne(int ligne);
    bool UneSeuleCellule() const;
    bool DansGrille(int ligne, int colonne) const;
    void EcrireCellule(int ligne, int colonne, const QString& texte);
    void RetirerObjet();
    // The name of an object to write in its marker; nothing for a kind whose objects are not named.
    std::optional<QString> NomObjet(const QString& type, int32_t numero) const;
    // Ticks or clears the object check box without its handler acting on it.
    void CocherObjet(bool coche);
    void ActiverInsertion(bool actif);
    void MontrerCouleur(QLineEdit* boite, int32_t couleur);
    static int32_t CouleurDe(const QLineEdit* boite);
    void SelectionnerPosition(QComboBox* liste, const QString& position);
    bool ModeSelection() const;

    frmChoixSep* m_choixSep = nullptr;
};
