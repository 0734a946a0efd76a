#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class Connexion;
class FlechesHautBas;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class webdiaporama;

// The editor of one slideshow inside the object manager window: its name, manual mode with the
// two button captions or automatic mode with a display time of 0 to 20 seconds, and its pictures
// (one file, every picture of a folder, deletion). The mode, the time and the pictures go into
// the slideshow at once (a time typed in its box when the typing ends, or at Valider); the name
// and the captions at Valider. Nothing is stored here: the slideshow's own save turns the added
// pictures into image objects.
class WebDiaporamaCtr : public QWidget, public EditeurObjet<webdiaporama>
{
    Q_OBJECT

public:
    explicit WebDiaporamaCtr(QWidget* parent = nullptr);

    // --- The object manager's protocol -----------------------------------------------------------
    void Ouvrir(webdiaporama* diaporama, ValidationTessera* hote = nullptr) override;
    // 0 accepted (the name made unique among the other slideshows); -2 empty name.
    int16_t Valider(bool ModeApercu = false) override;

    webdiaporama* diaporama = nullptr;

    // --- Handlers, as the user's actions run them ----------------------------------------------
    // Manual (true) or automatic mode.
    void ChoisirDefilement(bool manuel);
    void Scrolltemps_Change();
    // The time typed into its box, handed to the arrows as they give it.
    void temps_Change();
    void GrilleImages_Click();
    // "&Ajouter": one picture chosen in the file dialog.
    void cmdNouveau_Click();
    // The folder button: a folder chosen in the folder chooser.
    void cmdaddfolder_Click();
    // Adds every picture directly in `dossier`; nothing when it does not exist.
    void AjouterRepertoire(const QString& dossier);
    void cmdSupprimer_Click();
    void RemplirListeImages();

    // The folder of the last folder addition.
    QString DernierRepertoire;

    // --- Controls ------------------------------------------------------------------------------
    QGroupBox* FrameProprietes = nullptr;
    QLineEdit* TextNom = nullptr;
    QRadioButton* optbouton[2] = {nullptr, nullptr};
    QGroupBox* Framemanuel[2] = {nullptr, nullptr};
    QLineEdit* labelprec = nullptr;
    QLineEdit* labelsuiv = nullptr;
    QLineEdit* temps = nullptr;
    FlechesHautBas* Scrolltemps = nullptr;
    QGroupBox* FrameImages = nullptr;
    QTreeWidget* GrilleImages = nullptr;
    QPushButton* cmdNouveau = nullptr;
    QToolButton* cmdaddfolder = nullptr;
    QPushButton* cmdSupprimer = nullptr;
    QProgressBar* Progression = nullptr;

private:
    // Appends a picture file as a new slide: its name and the size its header gives.
    void ajouterFichier(const QString& chemin);
};
