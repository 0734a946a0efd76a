#pragma once

#include "studio/pages/ImagesPage.h"

#include <QObject>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class frmPrincipal;
class webpage;

// The page properties panel of the main window (Framepage): the current page's name, menu label,
// address, link style, colour, position, menu, model, access and popup settings, and its three
// pictures. Its controls live in Framepage1 and Framepage2 under the names the commands know.
//
// Every change is written into the main window's current page and stored at once with the
// page's save (the menu label one second after the last keystroke, through the window's
// TimerPage); the page shown is flagged for generation and the project marked unsaved. While
// the panel fills itself, or for a user who may not work in the page's category, the handlers
// store nothing.
class PanneauPage : public QObject
{
    Q_OBJECT
public:
    explicit PanneauPage(frmPrincipal& fenetre);

    // Fills the controls from the main window's current page.
    void ChargerProprietesPage();
    // The page's link style in TextStyleLien: its label in its font and colour, "(Aucun)" without.
    void AfficherStyleLien();
    // The popup size frame, its boxes and their labels.
    void ActiverTaillePopup(bool actif);
    // False while the user may not change the page shown (the panel is then read-only).
    bool Modifiable() const { return m_droit; }

    // ---- handlers, as the controls' signals run them
    void NomPage_Change();
    void LibellepageText_Change();
    void TimerPage_Timer();
    void CmdCopy_Click();
    void CommandStyleLien_Click();
    void CouleurPageUse_Click();
    void CommandPaletteFond_Click();
    void ComboPositionPage_Click();
    void CheckVisibleMenu_Click();
    void Modele_Click();
    void CheckgereAcces_Click();
    void CheckPopup_Click();
    void TextLargeur_Change();
    void TextHauteur_Change();
    // The picture rows (PanneauPageImages.cpp): the check box, the chooser, the retouch.
    void CheckImage_Click(ImagesPage::Genre genre);
    void CommandRechercheImage_Click(ImagesPage::Genre genre);
    void CmdRetoucheImage_Click(ImagesPage::Genre genre);
    void ImageFondRepeat_Change();

    // ---- controls
    QLineEdit* NomPage = nullptr;
    QLineEdit* LibellepageText = nullptr;
    QLineEdit* AdresseSite = nullptr;
    QToolButton* CmdCopy = nullptr;
    QLineEdit* TextStyleLien = nullptr;
    QPushButton* CommandStyleLien = nullptr;
    QCheckBox* CouleurPageUse = nullptr;
    QLineEdit* TextCouleurFond = nullptr;
    QPushButton* CommandPaletteFond = nullptr;
    QComboBox* ComboPositionPage = nullptr;
    QCheckBox* CheckVisibleMenu = nullptr;
    QCheckBox* Modele = nullptr;
    QCheckBox* CheckgereAcces = nullptr;
    QCheckBox* CheckPopup = nullptr;
    QGroupBox* FrameTaille = nullptr;
    QLabel* LabelTaille = nullptr; // "L x H"
    QLabel* LabelFois = nullptr; // "X"
    QLineEdit* TextLargeur = nullptr;
    QLineEdit* TextHauteur = nullptr;

    // One picture row: CheckImgFond, imgfond, CommandRechercheimgfond, CmdRetoucheimgfond and
    // the same for the previous-link (CheckLienPrec, imgprec...) and next-link (CheckLienSuiv,
    // imgsuiv...) pictures, indexed by ImagesPage::Genre.
    struct LigneImage {
        QCheckBox* Check = nullptr;
        QLineEdit* Texte = nullptr;
        QPushButton* Recherche = nullptr;
        QToolButton* Retouche = nullptr;
    };
    std::array<LigneImage, 3> Images;
    QComboBox* ImageFondRepeat = nullptr;

private:
    void construire();
    void connecter();
    void construireImages();
    webpage* page() const;
    // True when a handler must store nothing: the panel fills itself, no page is open, or the
    // user may not change it.
    bool inactif() const;
    // The page shown waits for generation and the project is unsaved; the page's node gets its
    // star.
    void marquer();
    // The node of the page shown, found by its key: the selected node may be another one by the
    // time a deferred edit runs. Null when the tree does not show it.
    QTreeWidgetItem* noeudPage() const;
    // The page's save; a failure is shown and the panel goes on.
    void enregistrer(bool bouton);
    void rafraichir();
    // The tree rebuilt with the page's node selected again and shown as if clicked.
    void reselectionnerPage();
    void afficherCouleur(int32_t couleur);
    QString valeurImage(ImagesPage::Genre genre) const;
    void definirImage(ImagesPage::Genre genre, const QString& valeur);
    // A row as the load shows it: ticked with its value, or unticked with "Pas d'image".
    void afficherLigneImage(ImagesPage::Genre genre, const QString& valeur);
    bool retoucheDisponible() const;

    frmPrincipal& f;
    bool m_chargement = false;
    bool m_droit = false;
};
