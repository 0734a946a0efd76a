#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QWidget>
#include <cstdint>

class Connexion;
class FlechesHautBas;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WebRecherche;

// The editor of one search box inside the object manager window: its name, its button's
// caption, the five contents the site's index takes, the page or line link of the results, the
// results' link style and the form's background and border. Every change goes into the box at
// once; the name is written by Valider, unique among the search boxes.
class WebRechercheCtr : public QWidget, public EditeurObjet<WebRecherche>
{
public:
    explicit WebRechercheCtr(QWidget* parent = nullptr);

    // --- The object manager's protocol -----------------------------------------------------------
    // Keeps nothing: everything is read through the box's own connection.
    void Initialize(Connexion* con, int32_t numpage = -1, Tessera* cellule = nullptr) override;
    // Keeps the box and fills every control from it; the controls write their values back, so
    // that a link choice other than the page's becomes the line's. A stored border outside 0 to
    // 10 raises Erreur 380 to the host.
    void Ouvrir(WebRecherche* rech, ValidationTessera* hote = nullptr) override;
    // 0 accepted; -2 empty name, the box's name then unchanged.
    int16_t Valider(bool ModeApercu = false) override;
    QString ObjUsed() const { return QString(); }

    WebRecherche* webrech = nullptr;

    // --- Handlers, as the user's actions run them --------------------------------------------------
    void TexteBouton_Change();
    void optrech_Click(int index);
    void ref_Click(int index);
    void ScrollEpaisseur_Change();
    void CommandCouleurFond_Click();
    void CommandStyleLien_Click();
    // Shows the box's link style in TextStyleLien: its label in its font and colour, on black for
    // a light colour; "(Aucun)" in plain Arial, black on white, without a style.
    void AfficherStyleLien();

    // --- Controls ------------------------------------------------------------------------------------
    QLineEdit* nomrecherche = nullptr;
    QLineEdit* TexteBouton = nullptr;
    QCheckBox* optrech[5] = {};
    QRadioButton* ref[2] = {};
    QPushButton* CommandStyleLien = nullptr;
    QLineEdit* TextStyleLien = nullptr;
    QPushButton* CommandCouleurFond = nullptr;
    QLineEdit* TextCouleurFond = nullptr;
    QLineEdit* Epaisseur = nullptr;
    FlechesHautBas* ScrollEpaisseur = nullptr;

private:
    void montrerCouleur(int32_t couleur);
    int16_t* drapeau(int index) const;
};
