#pragma once

#include "metabase/ui/FenetreConcepteur.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class Connexion;
class SessionConcepteur;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class frmCritere;
class frmType;

// "Configuration", the data-table designer: the groupings, the tables of the selected grouping,
// the criteria of the grouping that the selected table does not use and the fields of that
// table in their order. Every command writes the design tables at once, inside the opening's
// session: OK applies the design to the project database and keeps the work, Annuler undoes it.
class frmMetaBase : public QDialog, public FenetreConcepteur
{
    Q_OBJECT

public:
    explicit frmMetaBase(QWidget* parent = nullptr);
    ~frmMetaBase() override;

    // Shows the window modally on the project and VezuzIde connections and the project file's
    // name; returns once it is validated (true) or cancelled, the connections, the rights and
    // the text bodies then as they were before the opening.
    bool Ouvrir(Connexion* con, Connexion* conobjweb, const QString& fichier);

    // The field dialog: the field's number (-1: a new field of the selected criterion in the
    // selected table), returning the field's number: the field dialog unless a test puts another.
    std::function<int32_t(Connexion& con, FenetreConcepteur& fenetre, int32_t numChamp)> DetailChamp;

    // The project database's file: the project's Database folder and its file name ending "mdb".
    static QString CheminBase(const QString& dossierProjet, const QString& fichier);

    // The lists again, as the commands ask for them; -1 selects nothing.
    void ChargeGroupements();
    void ChargeTables(int32_t numTable);
    void ChargeCriteresPossibles(int32_t numCritere);
    // -2 first numbers the fields in the order of their names.
    void ChargeCriteresUtilises(int32_t numChamp);
    void SelectionneChampUtilise();

    // The commands, as the controls run them.
    void TypeObjet_Click();
    void CmdAjouteGroupement_Click();
    void CmdModifGroupement_Click();
    void CmdSuppGroupement_Click();
    void ListCategs_Click();
    void ListCategs_DblClick();
    void addcateg_Click();
    void modcateg_Click();
    void supcateg_Click();
    void ListChamps_Click();
    void Modchamp_Click();
    void Addchamp_Click();
    void SupChamp_Click();
    void cmdPlus_Click();
    void cmdMoins_Click();
    void cmdup_Click();
    void cmddown_Click();
    void ListChampsCateg_Click();
    void cmdPropChampCateg_Click();
    void CheckTrierAlpha_Click();
    void CmdValider_Click();
    void CmdAnnuler_Click();

    // FenetreConcepteur
    int32_t NumGroupementSelectionne() const override;
    int32_t NumTableSelectionnee() const override;
    QString NomTableSelectionnee() const override;
    int32_t NumCritereSelectionne() const override;
    QString NomCritereSelectionne() const override;
    QString NomChampSelectionne() const override;
    void EffacerSelectionChamp() override;

    frmType& DialogueType();
    frmCritere& DialogueCritere();

    QGroupBox* FrameGroupement = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* TypeObjet = nullptr;
    QPushButton* CmdAjouteGroupement = nullptr;
    QPushButton* CmdModifGroupement = nullptr;
    QPushButton* CmdSuppGroupement = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ListCategs = nullptr;
    QPushButton* addcateg = nullptr;
    QPushButton* modcateg = nullptr;
    QPushButton* supcateg = nullptr;
    QGroupBox* FramePossibles = nullptr;
    QListWidget* ListChamps = nullptr;
    QPushButton* Addchamp = nullptr;
    QPushButton* Modchamp = nullptr;
    QPushButton* SupChamp = nullptr;
    QPushButton* cmdPlus = nullptr;
    QPushButton* cmdMoins = nullptr;
    QGroupBox* FrameUtilises = nullptr;
    QListWidget* ListChampsCateg = nullptr;
    QToolButton* cmdup = nullptr;
    QToolButton* cmddown = nullptr;
    QPushButton* cmdPropChampCateg = nullptr;
    QCheckBox* CheckTrierAlpha = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The list's selected entry: its row, key and text; -1 and "" when none.
    static int ligneSelectionnee(const QListWidget* liste);
    static int32_t cle(const QListWidget* liste);
    static QString texte(const QListWidget* liste);
    // Selects the entry of key `numero` (none for a key not listed) without running the handler.
    static bool selectionnerCle(QListWidget* liste, int32_t numero);
    static void selectionnerLigne(QListWidget* liste, int ligne);
    bool groupementSelectionne() const;
    QString texteGroupement() const;
    // The states of the buttons and the check box before the first opening.
    void EtatInitial();
    // Runs a command of the window; a database error is shown and the window stays usable.
    void commande(void (frmMetaBase::*action)());

    Connexion* m_con = nullptr;
    Connexion* m_conobjweb = nullptr;
    QString m_fichier;
    SessionConcepteur* m_session = nullptr; // while the window is open
    frmType* m_type = nullptr;
    frmCritere* m_critere = nullptr;
};
