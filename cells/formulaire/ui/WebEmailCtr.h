#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QWidget>
#include <cstdint>

class Champ;
class Connexion;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;
class webemail;

// The editor of one e-mail form inside the object manager window: the form's settings (name,
// recipient, subject, priority, mail service, button text, styles, colour and width of the
// inputs) and its ordered fields, each with its label, kind, flags and, for the two list kinds,
// its ordered values. Every edit goes at once into the object in memory, except the subject and
// the width, which Valider writes; the window saves the object.
//
// A field (a value) has an index, its place in its collection, and a position, its place in the
// form; moving swaps positions and never indexes. The grids show their rows in position order and
// remember the position of the current row to select it again after a refill.
class WebEmailCtr : public QWidget, public EditeurObjet<webemail>
{
public:
    explicit WebEmailCtr(QWidget* parent = nullptr);
    ~WebEmailCtr() override;

    // --- The object manager's protocol -----------------------------------------------------------
    // Keeps the form (loaded by the window) and fills the editor from it.
    void Ouvrir(webemail* we, ValidationTessera* hote = nullptr) override;
    // 0 when accepted, the name then made unique among the other forms; -2 for an empty name.
    int16_t Valider(bool ModeApercu = false) override;
    webemail* objet = nullptr;

    // --- Handlers, as the user's actions run them --------------------------------------------------
    void GrilleChamps_Click();
    void ListValeurs_Click();
    void cmdNouveau_Click();
    void cmdSupprimer_Click();
    // +1 moves the current field one place down the form, -1 one place up.
    void DeplacerChamp(int sens);
    void ComboTypes_Click();
    void champreq_Click();
    void champrep_Click();
    void champoui_Click();
    void cmdAjouterValeur_Click();
    void cmdSupprimerValeur_Click();
    void DeplacerValeur(int sens);
    void CommandStyle_Click(bool formulaire);
    void CommandCouleurChamps_Click();

    // Controls: the form's settings.
    QGroupBox* FrameProprietes;
    QLineEdit* TextNom;
    QComboBox* lstniveau;
    QLineEdit* TextEmail;
    QCheckBox* CheckSmtpOrvane;
    QLineEdit* TextSujet;
    QLineEdit* TexteBouton;
    // The fields.
    QGroupBox* FrameChamps;
    QTreeWidget* GrilleChamps;
    QPushButton* cmdNouveau;
    QPushButton* cmdSupprimer;
    QPushButton* cmdPosPlus;
    QPushButton* cmdPosMoins;
    // The current field.
    QGroupBox* FrameDetailChamp;
    QLabel* LabelLibelle;
    QLineEdit* TextLibelle;
    QLabel* LabelType;
    QComboBox* ComboTypes;
    QCheckBox* champreq;
    QCheckBox* champrep;
    QCheckBox* champoui;
    QLabel* LabelValeurs;
    QTreeWidget* ListValeurs;
    QPushButton* cmdAjouterValeur;
    QPushButton* cmdSupprimerValeur;
    QPushButton* cmdMonterValeur;
    QPushButton* cmdDescendreValeur;
    QLineEdit* TextValeur;
    QPushButton* cmdOK;
    // The look of the inputs and labels.
    QPushButton* CommandStyleChamps;
    QLineEdit* TextStyleChamps;
    QPushButton* CommandCouleurChamps;
    QLineEdit* TextCouleurChamps;
    QPushButton* CommandStyleFormulaire;
    QLineEdit* TextStyleFormulaire;
    QSlider* SliderLargeurChamps;
    QLineEdit* TextLargeurChamps;

private:
    void construireProprietes();
    void construireChamps();
    void construireDetail();
    void construireApparence();
    void connecter();

    void RemplirGrille();
    void RemplirValeurs();
    void AfficherDetail();
    void AfficherApercuStyles();
    void AfficherCouleur();
    void ActiverDetail(bool on);
    void ActiverEditionValeur(bool on);
    void MontrerZoneValeurs(bool on);
    void ActiverZoneValeurs(bool on);
    // The boxes of the current value: its text, shown without being written back.
    void MontrerValeurCourante();
    void TextLibelle_Change();
    void TextValeur_Change();
    void lstniveau_Click();
    void SliderLargeurChamps_Change();

    // Index of the first field (value of the current field) at position p, 1 when none is.
    int IndiceParPosition(int p) const;
    int IndiceValeurParPosition(int p) const;
    // Close the gap a deleted field (value) leaves at its position.
    void DecalerPositions();
    void DecalerValeurs();

    // The current field (value): null when none is.
    Champ* ChampCourant() const;
    int ValeurCourante() const;
    // Selects the row of `grille` that shows position p, without handling it as a click;
    // false when no row does.
    bool SelectionnerPosition(QTreeWidget* grille, int p);

    int PositionChampRetenue = 0;
    int PositionValeurRetenue = 0;
    // True while the detail area is filled from the current field: its changes are not edits.
    bool Remplissage = false;
    // True while a grid is refilled by code: its selection changes are not clicks.
    bool RemplissageGrille = false;
    // The slider was moved since Ouvrir: Valider writes its value (a stored width outside the
    // slider's range is kept otherwise).
    bool LargeurTouchee = false;
};
