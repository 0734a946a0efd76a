#pragma once

#include "studio/project/InfoProjet.h"

#include <QDialog>

class Connexion;
class PanneauUtilisateurs;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
struct ParametresConnexion;

// "Paramétrage d'Orvane Studio": the settings of the open project kept in its project file,
// the per-user connection settings, the studio's users and the connection tests.
//
// The dialog works on a copy of the project record: Cancel, or a validation that is refused or
// whose project file cannot be written, leaves the record as it was. The window has no close
// box: its two buttons are the only ways out.
class frmOptions : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OngletTransfert = 24;
    static constexpr int OngletUtilisateurs = 31;

    explicit frmOptions(QWidget* parent = nullptr);

    // Shows the dialog modally on the Transfert tab (24), the Utilisateurs tab (31) or the Site
    // tab (any other number), for the project whose record and file are given. On validation the
    // file is written and the record takes the dialog's values; a setting that the generated
    // pages show, changed, marks them all for the next generation. Returns true when the autosave
    // controls, the users or such a setting were changed and the dialog was validated.
    bool Ouvrir(Connexion& connexion, int onglet, InfoProjet& projet, const QString& fichierProjet);

public slots:
    void reject() override; // no close box: Escape does nothing

private:
    QWidget* CreerSite();
    QWidget* CreerExport();
    QWidget* CreerTransfert();
    QWidget* CreerConnexion();
    QWidget* CreerSauvegarde();

    void Charger();
    void RemplirConnexions();
    void OuvrirDossier(const QString& dossier);
    void ActiverModem();

    void CheckActiveSave_Click();
    void SaveMin_Click();
    void Combo1_Click();
    void disque_Change();
    void cmd_creerep_Click();
    void optionsonglets_Click();
    void cmd_ftp_Click();
    void cmd_test_Click();
    void cmdValider_Click();
    void CmdAnnuler_Click();

    QString EntreeModem() const;
    ParametresConnexion Parametres() const;
    void AfficherEtat(QLabel* etat, bool reussi);

    InfoProjet m_copie;
    InfoProjet* m_projet = nullptr;
    QString m_fichierProjet;
    Connexion* m_connexion = nullptr;
    bool m_modifie = false;
    QString m_dossierExport;

    QTabWidget* optionsonglets = nullptr;
    QWidget* FrameUtilisateurs = nullptr;
    PanneauUtilisateurs* m_utilisateurs = nullptr;
    QLineEdit* site = nullptr;
    QLineEdit* Email = nullptr;
    QLineEdit* copyright = nullptr;
    QComboBox* disque = nullptr;
    QLabel* repCourant = nullptr;
    QListWidget* rep = nullptr;
    QLineEdit* ipadresse = nullptr;
    QLineEdit* portAdresse = nullptr;
    QLineEdit* login = nullptr;
    QLineEdit* password = nullptr;
    QCheckBox* mode_passif = nullptr;
    QButtonGroup* OptionMode = nullptr;
    QLineEdit* remotesite = nullptr;
    QLabel* PictureEtatFtp = nullptr;
    QLineEdit* mysql_serveur = nullptr;
    QLineEdit* mysql_base = nullptr;
    QLineEdit* mysql_login = nullptr;
    QLineEdit* mysql_password = nullptr;
    QLabel* PictureEtat = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* loginconn = nullptr;
    QLineEdit* passeconn = nullptr;
    QList<QWidget*> m_controlesModem;
    QCheckBox* CheckActiveSave = nullptr;
    QListWidget* SaveMin = nullptr;
};
