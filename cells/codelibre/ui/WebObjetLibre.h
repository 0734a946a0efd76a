#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class Connexion;
class QGroupBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class WebObjLibre;

// The editor of one free code inside the object manager window: its name, its code, a view of
// the code laid out and coloured tag by tag, its attached files with the folders of the site they
// are published in, and a page kept for script models. Files and folders change in the object at
// once; the name and the code reach it at Valider; the window saves the object.
//
// The code refers to an attached file by the marker "<fi" + the file's number + ">": the number
// a file keeps from its addition on, so markers stay right across saves and deletions.
class WebObjetLibre : public QWidget, public EditeurObjet<WebObjLibre>
{
public:
    explicit WebObjetLibre(QWidget* parent = nullptr);
    ~WebObjetLibre() override;

    // --- The object manager's protocol -----------------------------------------------------------
    // Fills the editor from `objet` (kept, not owned) and forgets the selected file and folder.
    void Ouvrir(WebObjLibre* objet, ValidationTessera* hote = nullptr) override;
    // 0 with the name and the code written into the object (a name other free codes bear gets
    // "_" + count + 1); -2 when the name is empty, nothing written.
    int16_t Valider(bool ModeApercu = false) override;
    // Mode 1: laid out beside the preview at width `largeur` (twips); 0: standard; else nothing.
    void Positionner(int16_t mode, int32_t largeur) override;
    bool AvecPositionner() const override { return true; }
    WebObjLibre* weblibre = nullptr;

    // --- Handlers, as the user's actions run them ----------------------------------------------------
    void optionsonglets_Click(int index);
    // Colours the verification view from the code box.
    void ConstruireVerification();
    // The caret moved in the code box: a file marker under it is selected whole.
    void codertf_SelChange();
    void addfichier_Click();
    void GrilleFichiers_Click();
    void cmdNouveau_Click();
    void cmdSupprimer_Click();
    void CommandRech_Click();
    void listrepfichier_Click(int index);
    void TreeFichier_Click(QTreeWidgetItem* noeud);
    void cmd_add_rep_Click();
    void cmd_mod_rep_Click();
    void cmd_sup_rep_Click();

    // The chooser of "Insérer un fichier" (the position of the file chosen, -1 when cancelled)
    // and the folder-name dialog (the name, "" when cancelled). Tests replace them.
    std::function<int(WebObjLibre& objet)> choisirFichier;
    std::function<QString(const QString& propose)> nommerRepertoire;

    // The site folder a file is published in, as the grid shows it.
    static QString DossierSurSite(WebObjLibre& objet, const QString& numrepdest);

    // Controls.
    QGroupBox* CadreDescription;
    QLineEdit* NomLibre;
    QTabWidget* optionsonglets;
    QWidget* FrameCodeSource;
    QTextEdit* codertf;
    QLineEdit* nbfile;
    QPushButton* addfichier;
    QLineEdit* file_selected;
    QWidget* FrameCodeVerifier;
    QTextEdit* codeverif;
    QGroupBox* FrameFichiers;
    QTreeWidget* GrilleFichiers;
    QPushButton* cmdNouveau;
    QPushButton* cmdSupprimer;
    QGroupBox* detail_fichier;
    QLabel* LabelNom;
    QLineEdit* LibelleFichier;
    QLabel* LabelSource;
    QLineEdit* CheminFichier;
    QToolButton* CommandRech;
    QLabel* LabelRepertoire;
    QComboBox* listrepfichier;
    QGroupBox* FrameRepertoires;
    QTreeWidget* TreeFichier;
    QPushButton* cmd_add_rep;
    QPushButton* cmd_mod_rep;
    QPushButton* cmd_sup_rep;
    QWidget* FrameScript;

    // 1-based position of the selected file, -1 for none.
    int IndexFichier = -1;
    // The folder the folder commands act on; none after opening.
    QTreeWidgetItem* NoeudCourant = nullptr;

    // --- The attached-files page ---------------------------------------------------------------------
    void RemplirGrilleFichiers();
    void ActiverDetailFichier(bool on);
    bool FichierComplet() const;
    void AfficherDetailFichier();
    void ChargerArbreRepertoires();

private:
    void construireCode();
    void construireVerification();
    void construireFichiers();
    void connecter();

    void RemplirListeRepertoires(QTreeWidgetItem* noeud, const QString& prefixe);
    void LibelleFichier_Change();
    // Selects row `position` of the file grid without handling it as a click.
    void SelectionnerLigne(int position);
    // After the grid or the folders were rebuilt, the selected file's row and folder again.
    void MontrerFichierChoisi();
    QString NumRacine() const;

    // True while the editor fills its own controls: their changes are not edits.
    bool Chargement = false;
};
