#pragma once

#include <QDialog>
#include <QSet>
#include <QString>

class QComboBox;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Répertoire": the modal folder chooser. The drive list holds the mounted volumes; the folder
// list shows the current folder with its parents and its sub-folders (a double click or Enter
// opens one, a single click only highlights it); the name box shows the current folder's name.
// A new folder is made in the current folder; a name typed over it renames it when the choice
// is confirmed. Only folders made during this opening are ever renamed.
class frmRepertoire : public QDialog
{
    Q_OBJECT

public:
    explicit frmRepertoire(QWidget* parent = nullptr);

    // Shows the chooser starting at `dossierDepart` (the home folder when it is shorter than 4
    // characters or does not exist) and returns the chosen folder, or an empty text when the
    // user cancelled.
    static QString Ouvrir(const QString& dossierDepart);

    // The folder the list shows, and the entry it highlights (the current folder when none).
    QString Dossier() const { return m_dossier; }
    QString DossierSelectionne() const;

    // The list's current folder becomes `dossier`; false when it cannot be read.
    bool AllerA(const QString& dossier);
    // Makes "Nouveau dossier" (or "Nouveau dossier (2)", ...) in the current folder and opens it;
    // false when none could be made.
    bool NouveauDossier();

    QComboBox* ListDrive = nullptr;
    QTreeWidget* ListDir = nullptr;
    QLineEdit* NomDossier = nullptr;
    QToolButton* NewFolder = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

protected:
    void reject() override; // no close box: only the cancel button cancels

private:
    void valider();
    void annuler();
    void lecteurChange(int index);
    void selectionnerLecteur(const QString& dossier);
    void remplirListe();
    bool renommerDossierCree();
    static QString dernierePartie(const QString& chemin);

    QString m_dossier;
    QSet<QString> m_crees; // folders made by this opening
    bool m_annule = false;
    bool m_gardeLecteur = false;
};
