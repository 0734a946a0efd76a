#pragma once

#include "studio/project/clsRecentlyUsedList.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class FenetrePrincipale;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;
class QToolButton;

// The start screen: open one of the recent projects, look for a project file, or start the
// project wizard. The chosen project is opened through the main window's OuvrirFich; the
// wizard through AssistantProjet. Enter anywhere in the screen is its OK.
class frmDemarrage : public QDialog
{
    Q_OBJECT

public:
    // Prepares the screen from the stored recent list (entries whose file is gone are dropped
    // and the list stored again), shows it modally and runs what the user chooses. At start-up
    // (surDemande false) with no recent project the wizard runs at once and the screen is never
    // shown. Asked from the wizard's "Ouvrir un projet existant" (projetExistant), the screen
    // offers the existing projects even when the list is empty: the browse button is the way.
    // Returns true when the user confirmed a choice, false after Cancel.
    static bool Ouvrir(FenetrePrincipale* principale, bool surDemande, bool projetExistant = false);

    // The line the list shows for a path: a path over 75 characters is shortened to its head
    // up to its first separator after the third character, "...", the separator and the file
    // name, when that separator is not its last.
    static QString LibelleListe(const QString& chemin);

    // The picture the browse button shows: 1 unavailable, 2 available, 3 under the pointer.
    int ImageParcourir() const { return m_imageParcourir; }

    QRadioButton* OptionNouveau = nullptr;
    QRadioButton* OptionOuvrir = nullptr;
    QFrame* Frame2 = nullptr;
    QListWidget* ListMRU = nullptr;
    QLabel* PictureToolBar = nullptr; // the browse button
    QToolButton* CommandOK = nullptr;
    QToolButton* CommandAnnuler = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void reject() override; // no close box: only the cancel picture cancels

private:
    explicit frmDemarrage(FenetrePrincipale* principale);

    bool preparer(bool surDemande, bool projetExistant);
    void actionOK();
    void annuler();
    void parcourir();
    void optionNouveauClick();
    void optionOuvrirClick();
    void dessinerParcourir(int image);
    void ouvrirChemin(const QString& chemin);

    FenetrePrincipale* m_principale = nullptr;
    bool m_surDemande = false;
    bool m_resultat = false;
    bool m_pointeurAilleurs = true;
    int m_imageParcourir = 2;
    QPixmap m_imagesBouton[3];
    clsRecentlyUsedList m_recents;
};
