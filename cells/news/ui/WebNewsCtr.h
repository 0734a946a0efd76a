#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class ColNews;
class Connexion;
class FlechesHautBas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct PorteurLien;
class webnews;

// The editor of one news box inside the object manager window: its name, size, display time and
// its ordered items, each with its title, comment, the style
// of each (shown in a preview box) and its link. Every edit goes at once into the object in
// memory, except the name and the display time, which Valider writes; the window saves the
// object. Only the link command writes to the database (the item's row of Liens).
//
// An item has an index, its place in the box's list, and a position, its place in the ticker;
// moving swaps positions and never indexes. The grid shows its rows in position order and
// remembers the position of the last row chosen, added or moved, also from one box to the next.
class WebNewsCtr : public QWidget, public EditeurObjet<webnews>
{
public:
    explicit WebNewsCtr(QWidget* parent = nullptr);
    ~WebNewsCtr() override;

    // --- The object manager's protocol -----------------------------------------------------------
    // Keeps the box (loaded by the window) and fills the editor from it; a display time outside
    // 1 to 20 is set to 2 in the box itself.
    void Ouvrir(webnews* news, ValidationTessera* hote = nullptr) override;
    // Always 0. With a name: the name made unique among the other boxes, the display time when
    // `temps` holds a whole number from 1 to 20, and Modif. With no name: nothing written.
    int16_t Valider(bool ModeApercu = false) override;
    webnews* objet = nullptr;

    // --- Handlers, as the user's actions run them --------------------------------------------------
    void GrilleChamps_Click();
    void cmdNouveau_Click();
    void cmdSupprimer_Click();
    // -1 moves the current item one place up the ticker ("+"), +1 one place down ("-").
    void DeplacerNews(int sens);
    void Style_Click(bool titre);
    void cmdlien_Click();

    // The link editor the link command opens: given the kind "News", the item's link number, an
    // empty text and the prepared link holder, it returns the link number to keep. Tests replace
    // it to answer without a human.
    std::function<int32_t(const QString& type, int32_t numlien, const QString& texte, PorteurLien& porteur)>
        ouvrirLien;

    // Controls: the box's settings.
    QGroupBox* FrameProprietes;
    QLineEdit* TextNom;
    QLineEdit* Largeur;
    QLineEdit* Hauteur;
    QLineEdit* temps;
    FlechesHautBas* Scrolltemps;
    // The items.
    QGroupBox* FrameNews;
    QTreeWidget* GrilleChamps;
    QPushButton* cmdNouveau;
    QPushButton* cmdSupprimer;
    QPushButton* cmdPosPlus;
    QPushButton* cmdPosMoins;
    // The current item.
    QGroupBox* FrameDetailChamp;
    QLabel* LabelLibelle;
    QLineEdit* TextLibelle;
    QPushButton* cmdlien;
    QLineEdit* TextStyleTitre;
    QPushButton* BtStyleNewsTitre;
    QLineEdit* TextStyleComment;
    QPushButton* BtStyleNewsComment;
    QLabel* LabelComment;
    QPlainTextEdit* TextComment;

private:
    void construireProprietes();
    void construireListe();
    void construireDetail();
    void connecter();

    void RemplirGrille();
    void AfficherDetail();
    void AfficherApercuStyles();
    void ActiverDetail(bool on);
    void TextLibelle_Change();
    void TextComment_Change();
    void Taille_Change(QLineEdit* boite, int32_t& taille);

    // Index of the first item at position p, 1 when none is.
    int IndiceParPosition(int p) const;
    // Close the gap the current item leaves at its position.
    void DecalerPositions();
    // The current item: null when none is.
    ColNews* NewsCourante() const;
    // Selects the row that shows position p, without handling it as a click; false when none does.
    bool SelectionnerPosition(int p);

    int PositionRetenue = 0;
    // True while the detail boxes are filled from the current item: their changes are not edits.
    bool Remplissage = false;
    // True while the grid is refilled by code: its selection changes are not clicks.
    bool RemplissageGrille = false;
};
