#pragma once

#include "cells/GestionnaireObjets.h"
#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/arbres/RechercheObjets.h"
#include "cells/ui/IconesObjets.h"
#include "cells/ui/ValidationTessera.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

class ChargeurArbre;
class ControleEditeur;
class FrmChoixnouvObjet;
class ObjetPage;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWebEngineView;
class Tessera;

// "Gestion des objets": the window in which the user chooses, creates and edits the object of one
// cell. A new window is made for each opening. Its tree "Objets existants" mirrors a model loaded
// branch by branch; the object shown is edited by the editor control registered for its kind (a
// kind without one shows no editor but can be chosen and validated).
class frmTessera : public QDialog, public ValidationTessera
{
    Q_OBJECT

public:
    explicit frmTessera(QWidget* parent = nullptr);
    ~frmTessera() override;

    // Prepares the window for the cell's mode, shows it modally and returns once validate, cancel
    // or close hid it; the outcome is in the cell.
    void Ouvrir(Tessera& instance, bool modification, int32_t TypePage, int32_t numpage);

    // Validation: saves the shown object, writes the chosen object into the cell and hides.
    void CommandValider_Click() override;
    // The cancel itself, unasked; the cancel picture, Escape and the close box ask first, when
    // the user's work would be lost (reject).
    void CommandAnnuler_Click();
    void CmdFermer_Click();
    void CommandNew_Click();
    // Stores a copy of the shown object's stored state, listed under "Non référencé".
    void CmdCopier_Click();
    // Saves the shown object and shows the cell's chosen object again.
    void ObjetSel_Click();
    // Shows or hides the existing-objects panel.
    void ChoixMode_Click();
    // The branch of the tab at `index` (0: the object's editor, 1: the preview, 2: the search).
    void TabFonction_Click(int index);
    // Selects the tab and runs its branch, also when it was already selected.
    void SelectionnerOnglet(int index);
    void RefreshListeObjetRecherche();
    // Deletes the object of the selected node; one that other cells show needs the administrator.
    void CommandSupp_Click();
    // Deletes every object that nothing uses (administrator only).
    void CommandNettoyer_Click();

    // Loads the object of kind `type` and number `num` into the window's instance of the kind and
    // hands it to the kind's control.
    bool AfficherObjet(const QString& type, int32_t num);
    // Saves the shown object when it changed: 6 when done or nothing to do, 0 when the editor
    // refused (its message shown), -1 when the save failed (the error shown).
    int EnregistrerObjet();
    // The existing-objects tree's click on the node of this key.
    void ArbreObjet_NodeClick(const QString& cle);
    void ArbreObjet_Expand(const QString& cle);
    void TreeResult_NodeClick(const QString& cle);
    // Lays out the window with the left panel shown (0) or hidden (1).
    void DisposerFenetre(int mode);
    // Builds the first level of the tree "Objets existants" when it is empty.
    void ChargerArbreInitial();
    // Brings a tree already built up to date without clearing it (the partial refresh); builds
    // it when it is empty.
    void RafraichirArbre();

    // The messages of the editors' refusal codes.
    static QString MessageErreur(int16_t code);
    // The preview tab's messages of the same codes.
    static QString MessageApercu(int16_t code);

    // Geometry of a control (or of the window, for this) in twips, as last laid out.
    QRect Twips(const QWidget* controle) const;

    // Controls.
    QGroupBox* FrameObjet = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* TextObjSel = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* ObjetSel = nullptr;
    QCheckBox* ChoixAutreObjSel = nullptr;
    QGroupBox* Frame2 = nullptr;
    QTreeWidget* ArbreObjet = nullptr;
    QPushButton* CmdCopier = nullptr;
    QPushButton* CommandSupp = nullptr;
    QPushButton* ChoixMode = nullptr;
    QPushButton* CommandNew = nullptr;
    QWidget* Frame = nullptr;
    QTabBar* TabFonction = nullptr;
    QWebEngineView* brwWebBrowser = nullptr;
    QGroupBox* FrameRecherche = nullptr;
    QHash<QString, QCheckBox*> CasesGenres;
    QLineEdit* ContenuNom = nullptr;
    QLineEdit* ContenuTexte = nullptr;
    QPushButton* cmdRecherche = nullptr;
    QPushButton* CommandNettoyer = nullptr;
    QLabel* TexteResultat = nullptr;
    QTreeWidget* TreeResult = nullptr;
    QProgressBar* ProgressCharge = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;
    QToolButton* CmdFermer = nullptr;

    // State.
    Tessera* CaseCourante = nullptr;
    int32_t TypePageCourant = -1;
    int32_t NumPageCourante = -1;
    QString TypeObjetInitial;
    QString NumObjetInitial;
    QString NoeudObjSel;
    QString NoeudCourant;
    QString NoeudAffiche;
    QString CleParent;
    int32_t TailleObjetCourant = 0;
    int16_t CodeValidation = 0;
    QString FichierApercu;
    ModeleArbre Existants;
    ModeleArbre Resultats;
    ContexteArbres Contexte;

    // The control of the shown object, null when its kind has none.
    ControleEditeur* ControleAffiche() const;
    ObjetPage* ObjetAffiche() const;
    QString TypeAffiche() const { return m_typeAffiche; }

protected:
    void reject() override;

private:
    void construire();
    // Places a control at a place given in twips (relative to its parent).
    void placer(QWidget* controle, const QRect& twips);
    void placer(QWidget* controle, int gauche, int haut, int largeur, int hauteur);
    // Places each control of a table at its twips.
    void placer(std::initializer_list<std::pair<QWidget*, QRect>> places);
    void placerFenetre(int gauche, int largeur);
    // Widens the controls whose captions are longer than their design boxes in the user's font,
    // the button after the mode button following it.
    void ajusterLegendes();
    // The first tab's caption: the kind's name, "Objet" while the cell has none.
    static QString legendeOngletObjet(const QString& type);
    void GenererApercuObjet();
    // The "Aperçu" tab once the editor `controle` (null for a kind without one) has its object:
    // the object validated for a preview, then the preview shown, or the refusal told.
    void montrerApercu(ControleEditeur* controle);
    void InitialiserControles();
    void RetirerMarqueurTableaux(const QString& type, int32_t numero);
    void remettreAttenteAutres();
    bool modeConsultation() const { return NumObjetInitial.isEmpty(); }
    void choisirNoeud(const QString& cle);
    void supprimerCelluleSansObjet();
    // The shown object's cell as a preview draws it, its fields taken; empty when they are
    // refused or the kind has no editor.
    QString apercuObjetAffiche();
    // True when the cancel would drop something of the user's: another stored object chosen for
    // the cell, the stored object shown changed, or a new object filled in.
    bool annulationPerdrait();
    // The cancel, after the question when it would drop something of the user's.
    void annulerSiAccepte();
    bool objetInitialExiste() const;
    void creerObjet(const QString& type);
    void supprimerApercu();
    // The kind's editor control, made at first use; null when the kind has none.
    ControleEditeur* controleDe(const QString& type);
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void construireRecherche();
    void miroir(ModeleArbre& modele, QTreeWidget* vue);
    QIcon icone(const QString& cle);
    void cacherControles();
    void montrerObjetNoeud(const QString& cle, bool dansTableau);
    void activerCopieSuppression(const QString& cle);
    CriteresRecherche criteres() const;
    void fermer();
    bool estAutreCelluleMontrant(const QString& type, int32_t numero) const;
    bool droitsRefuses() const;
    void oublierObjet(const QString& type);

    std::unique_ptr<ChargeurArbre> m_chargeur;
    RechercheObjets m_recherche;
    std::map<QString, std::unique_ptr<ObjetPage>> m_objets;        // edit instances by kind
    std::map<QString, std::unique_ptr<ControleEditeur>> m_controles; // controls by kind
    QString m_typeAffiche;
    QString m_apercuAffiche; // apercuObjetAffiche() when the object was shown
    IconesObjets m_icones;
    QHash<const QWidget*, QRect> m_twips;
    QRect m_fenetreTwips;
    std::unique_ptr<QTemporaryDir> m_dossierApercu; // the window's own folder of the preview page
    bool m_ongletEnCours = false;
    bool m_arbreEnChargement = false;
    bool m_annulationEnCours = false; // a cancel waits for the editor's edits
    FrmChoixnouvObjet* m_choixNouvel = nullptr;
};

// The window behind the seam the cell calls: a new frmTessera for each opening.
class GestionnaireFrmTessera final : public GestionnaireObjets
{
public:
    void Ouvrir(Tessera& instance, bool modification, int32_t TypePage, int32_t numpage) override;
    void DechargeArbres() override {}
};
