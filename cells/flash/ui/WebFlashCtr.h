#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QWidget>
#include <cstdint>

class Connexion;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class webFlash;

// The editor of one Flash object inside the object manager window: name, animation file
// (chosen, copied into the project only at the project save), class identifier, size, loop,
// quality and background colour. The file and the colour go into the object as soon as they are
// chosen; Valider writes the boxes and answers a code the manager shows. Saving is the manager's.
class WebFlashCtr : public QWidget, public EditeurObjet<webFlash>
{
    Q_OBJECT

public:
    explicit WebFlashCtr(QWidget* parent = nullptr);

    // --- The object manager's protocol -----------------------------------------------------------
    // The editor works on the object's own connection.
    // Fills the boxes from the object and marks it edited.
    void Ouvrir(webFlash* fla, ValidationTessera* hote = nullptr) override;
    // 0 accepted; -2 empty name (or an object not opened here), -30 no animation file, -40 a
    // size that is not a whole number above 0, -50 no class identifier. The first failing check
    // answers and the later boxes are not written.
    int16_t Valider(bool ModeApercu = false) override;

    webFlash* edite = nullptr;

    // --- Handlers, as the user's actions run them ----------------------------------------------
    void ChercherFichier_Click();
    void CheckTrans_Click();
    void CmdCoulBordure_Click();

    // --- Controls ------------------------------------------------------------------------------
    QGroupBox* Cadre = nullptr;
    QLineEdit* NomFlash = nullptr;
    QLineEdit* IdentifFlash = nullptr;
    QPushButton* ChercherFichier = nullptr;
    QLineEdit* ClassIdFlash = nullptr;
    QLineEdit* LargeurFlash = nullptr;
    QLineEdit* HauteurFlash = nullptr;
    QCheckBox* BoucleFlash = nullptr;
    QComboBox* QualiteFlash = nullptr;
    QCheckBox* CheckTrans = nullptr;
    QLineEdit* CouleurBordure = nullptr;
    QPushButton* CmdCoulBordure = nullptr;

private:
    void construire();
    void montrerCouleur(int32_t couleur);

    int32_t m_couleurMontree = -1;
    bool m_charge = false; // false while Ouvrir fills the boxes: no palette opens then
};
