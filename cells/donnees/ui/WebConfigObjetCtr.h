#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>

class Connexion;
class FlechesHautBas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class Tessera;
class webConfigObjet;

// The editor of one data-table object inside the object manager window. The common frame holds
// the form's colours, border, text style and paging; below it the frame of the object's kind:
// the catalogue's whole-or-part choice, the search form's tables, or the input and modification
// forms' redirect page and tables. Colours, border, paging and styles go into the object as soon
// as the user changes them; the name and the options string are written by Valider. The kind is
// fixed at creation: each opening shows the frame that matches it.
class WebConfigObjetCtr : public QWidget, public EditeurObjet<webConfigObjet>
{
public:
    explicit WebConfigObjetCtr(QWidget* parent = nullptr);

    // --- The object manager's protocol -----------------------------------------------------------
    // Everything is read through the edited object's own connection.
    void Initialize(Connexion* cone, int32_t numpage = -1, Tessera* cellule = nullptr) override;
    // Fills every control from the object, which the host has opened.
    void Ouvrir(webConfigObjet* n_webConfigObjet, ValidationTessera* hote = nullptr) override;
    // 0 accepted; -2 empty name; -9 no table chosen (search, input, modification); 101 part of
    // the catalogue without a restriction table. The options string is stored before a stop.
    int16_t Valider(bool ModeApercu = false) override;
    // Reads the options string into the controls, the paging of the object, the redirect page
    // and the chosen-table set.
    void AnalyseOptions();
    QString ObjUsed() const { return QString(); }

    webConfigObjet* objet = nullptr;
    int32_t PageRedirection = -1;   // -1 none
    QList<int32_t> TablesChoisies; // as read from the options string

    // --- Handlers, as the user's actions run them --------------------------------------------------
    void CheckFond_Click();
    void ChoisirCouleur(QLineEdit* boite);
    void ChoisirStyle(QLineEdit* boite);
    void OptionDecouper_Click();
    void OptionTout_Click();
    void ComboListeType_Click();
    // Lists the tables of the grouping chosen in `groupements` in `disponibles`.
    void ChoisirGroupement(QComboBox* groupements, QListWidget* disponibles);
    // Moves the selected entry of `depart` to the end of `arrivee`.
    static void Deplacer(QListWidget* depart, QListWidget* arrivee);
    void ComboPages_Click();
    // Shows the text, result-link and page-link styles of the object.
    void AfficheStyles();

    // --- Controls ------------------------------------------------------------------------------------
    QLineEdit* NomConfigObjet = nullptr;
    QGroupBox* FrameRech = nullptr;
    QLineEdit* Textnblignepages = nullptr;
    FlechesHautBas* UpDownlignepages = nullptr;
    QLineEdit* StyleLienSuite = nullptr;
    QPushButton* CMdStyleRefSuite = nullptr;
    QCheckBox* CheckFond = nullptr;
    QLineEdit* CouleurFondForm = nullptr;
    QPushButton* BtCouleurFondForm = nullptr;
    QLineEdit* StyleTexte = nullptr;
    QPushButton* BtStyleTexte = nullptr;
    QLineEdit* TailleBordure = nullptr;
    FlechesHautBas* UpDownTailleb = nullptr;
    QLineEdit* CouleurBordure = nullptr;
    QPushButton* CmdCoulBordure = nullptr;

    QGroupBox* OptionsCatalogue = nullptr;
    QRadioButton* OptionDecouper = nullptr;
    QRadioButton* OptionTout = nullptr;
    QComboBox* ComboListeType = nullptr;
    QComboBox* ComboCritere = nullptr;

    QGroupBox* FrameResult = nullptr;
    QLineEdit* TextStyleRef = nullptr;
    QPushButton* CMdStyleRef = nullptr;
    QComboBox* ComboModifGroupement = nullptr;
    QListWidget* ListTypeProduits = nullptr;
    QPushButton* CmdAjout = nullptr;
    QPushButton* CmdSupp = nullptr;
    QListWidget* ListTypeChoisis = nullptr;

    QGroupBox* frameSaisie = nullptr;
    QComboBox* ComboPages = nullptr;
    QComboBox* ComboSaisieGroupement = nullptr;
    QListWidget* ListTypeProduitsSaisie = nullptr;
    QPushButton* CmdAjoutSaisie = nullptr;
    QPushButton* CmdSuppSaisie = nullptr;
    QListWidget* ListTypeChoisisSaisie = nullptr;

private:
    void construireCommun();
    void construireCatalogue(QWidget* place);
    void construireRecherche(QWidget* place);
    void construireSaisie(QWidget* place);
    // The grouping list, the two table lists and the moving buttons of a frame.
    void construireTables(QWidget* cadre, int ligne, QComboBox*& groupements, QListWidget*& disponibles,
                          QPushButton*& ajout, QPushButton*& retrait, QListWidget*& choisies);

    void ouvrirCatalogue();
    void ouvrirTables(QComboBox* groupements, QListWidget* disponibles, QListWidget* choisies);
    void ouvrirPages();
    void montrerCouleur(QLineEdit* boite, int32_t couleur);
    // Enables the colour buttons and boxes as a click on the check box does.
    void activerCouleurs(bool coche);

    // Writes L and S ("10;" when the box is empty, "-1;" for a style shown as none).
    QString lignesEtStyle() const;
    // Appends the numbers of the chosen list; false (nothing appended) when it is empty.
    static bool ajouterTables(QString& options, const QListWidget* choisies);
    // The name given unique among the other data-table objects.
    QString nomUnique(const QString& nom) const;

    bool m_chargement = false; // the controls are filled from the object: no handler writes it
};
