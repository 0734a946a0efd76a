/*
 * Edits one project's settings in a modal tabbed dialog. The constructor builds the tabs once;
 * Ouvrir then copies the caller's record into m_copie, fills the widgets from that copy and blocks
 * in exec(). Widget values are read back in cmdValider_Click, which writes the project file, then
 * the per-user settings and last the caller's record, while the FTP mode goes into m_copie at the
 * click. m_modifie gathers the changes to report and becomes Ouvrir's result; Annuler clears it.
 * The connection tests read the form without saving it.
 */
#include "studio/ui/projet/frmOptions.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/publishing/ModRas.h"
#include "studio/publishing/TestsConnexion.h"
#include "studio/ui/projet/ChampsSite.h"
#include "studio/ui/projet/PanneauUtilisateurs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Serves both as the text shown in the folder list and as the path step appended to
// m_dossierExport, so it has to stay a valid relative path.
const QString kParent = QStringLiteral("..");
const QString kTitreOptions = QStringLiteral("Options");

// Makes the hidden 20x20 label that AfficherEtat later fills; its fixed size is also the size
// requested for the icon. The parent owns it.
QLabel* etat(const char* nom, QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QLatin1String(nom));
    image->setFixedSize(20, 20);
    image->hide(); // until its test has run once
    return image;
}

} // namespace

// CustomizeWindowHint turns off the default window decorations, so the title bar asked for beside
// it comes without a close box.
frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Paramétrage d'Orvane Studio"));
    setModal(true);

    optionsonglets = new QTabWidget(this);
    optionsonglets->setObjectName(QStringLiteral("optionsonglets"));
    // This tab starts as an empty frame with a layout, because its panel needs the Connexion that
    // arrives with Ouvrir.
    FrameUtilisateurs = new QWidget(optionsonglets);
    FrameUtilisateurs->setObjectName(QStringLiteral("FrameUtilisateurs"));
    new QVBoxLayout(FrameUtilisateurs);
    // The order of this table fixes the tab indexes, and Ouvrir relies on it: Transfert must stay
    // at 2 and Utilisateurs at 4. Moving or inserting a row means changing the numbers there too.
    const struct {
        QWidget* cadre;
        const char* legende;
        const char* bulle;
    } onglets[] = {
        {CreerSite(), "Site", "Paramètre du site"},
        {CreerExport(), "Génération", "Répertoire de génération"},
        {CreerTransfert(), "Transfert", "Paramètres du transfert vers le site final"},
        {CreerConnexion(), "Connexion", "Paramètres de connexion"},
        {FrameUtilisateurs, "Utilisateurs", "Gestion des utilisateurs d'Orvane Studio"},
        {CreerSauvegarde(), "Sauvegarde", "Sauvegarde automatique"},
    };
    for (const auto& onglet : onglets) {
        // The captions hold accented letters in UTF-8, so they need fromUtf8; a Latin-1 conversion
        // would garble "Génération".
        const int index = optionsonglets->addTab(onglet.cadre, QString::fromUtf8(onglet.legende));
        optionsonglets->setTabToolTip(index, QString::fromUtf8(onglet.bulle));
    }

    auto* valider = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Valider"), this);
    valider->setObjectName(QStringLiteral("cmdValider"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a text
    // field would then press one of them.
    valider->setAutoDefault(false);
    auto* annuler = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("CmdAnnuler"));
    annuler->setAutoDefault(false);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(valider);
    boutons->addWidget(annuler);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(optionsonglets);
    disposition->addLayout(boutons);
    disposition->setSizeConstraint(QLayout::SetFixedSize);

    connect(optionsonglets, &QTabWidget::currentChanged, this, [this] { optionsonglets_Click(); });
    connect(valider, &QPushButton::clicked, this, [this] { cmdValider_Click(); });
    connect(annuler, &QPushButton::clicked, this, [this] { CmdAnnuler_Click(); });
}

QWidget* frmOptions::CreerSite()
{
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("Framesite"));
    cadre->setLayout(ChampsSite(cadre, site, Email, copyright));
    return cadre;
}

QWidget* frmOptions::CreerExport()
{
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("frame_export"));
    auto* disposition = new QVBoxLayout(cadre);
    disposition->addWidget(new QLabel(QStringLiteral("Chemin de stockage temporaire du site :"), cadre));
    disque = new QComboBox(cadre);
    disque->setObjectName(QStringLiteral("disque"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready are left out, and a root that is mounted twice is listed
        // once. OuvrirDossier later looks up a folder's volume by this same text.
        if (volume.isValid() && volume.isReady() && disque->findText(volume.rootPath()) < 0)
            disque->addItem(volume.rootPath());
    }
    repCourant = new QLabel(cadre);
    repCourant->setObjectName(QStringLiteral("repCourant"));
    rep = new QListWidget(cadre);
    rep->setObjectName(QStringLiteral("rep"));
    rep->setMinimumHeight(180);
    auto* creer = new QPushButton(QStringLiteral("Nouveau dossier"), cadre);
    creer->setObjectName(QStringLiteral("cmd_creerep"));
    creer->setAutoDefault(false);
    disposition->addWidget(disque);
    disposition->addWidget(repCourant);
    disposition->addWidget(rep);
    disposition->addWidget(creer, 0, Qt::AlignLeft);

    // activated fires for a choice made by the user and not for setCurrentIndex, so OuvrirDossier
    // can select the volume without calling itself again through disque_Change.
    connect(disque, &QComboBox::activated, this, [this] { disque_Change(); });
    // The list holds bare folder names, so each one is resolved against m_dossierExport. From
    // /srv/site, ".." gives /srv/site/.., which OuvrirDossier reduces to /srv.
    connect(rep, &QListWidget::itemActivated, this, [this](QListWidgetItem* element) {
        OuvrirDossier(element->text() == kParent ? QDir(m_dossierExport).filePath(kParent)
                                                 : QDir(m_dossierExport).filePath(element->text()));
    });
    connect(creer, &QPushButton::clicked, this, [this] { cmd_creerep_Click(); });
    return cadre;
}

QWidget* frmOptions::CreerTransfert()
{
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("Frametransfert"));
    auto* disposition = new QHBoxLayout(cadre);

    auto* ftp = new QGroupBox(QStringLiteral("Paramètres de connexion FTP"), cadre);
    auto* formulaireFtp = new QFormLayout(ftp);
    ipadresse = OutilsFenetre::Champ("ipadresse", ftp);
    portAdresse = OutilsFenetre::Champ("portAdresse", ftp);
    portAdresse->setText(QStringLiteral("21"));
    login = OutilsFenetre::Champ("login", ftp);
    password = OutilsFenetre::Champ("password", ftp, QLineEdit::Password);
    mode_passif = new QCheckBox(QStringLiteral("Mode passif"), ftp);
    mode_passif->setObjectName(QStringLiteral("mode_passif"));
    auto* mode = new QGroupBox(QStringLiteral("Mode"), ftp);
    auto* modeDisposition = new QHBoxLayout(mode);
    // The button ids carry the meaning: 0 is ASCII and 1 is binary. The idClicked handler, Charger
    // and Parametres all depend on these two numbers.
    OptionMode = new QButtonGroup(this);
    const char* modes[] = {"ASCII", "Binaire"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QLatin1String(modes[i]), mode);
        option->setObjectName(QStringLiteral("OptionMode%1").arg(i));
        OptionMode->addButton(option, i);
        modeDisposition->addWidget(option);
    }
    OptionMode->button(1)->setChecked(true);
    remotesite = OutilsFenetre::Champ("remotesite", ftp);
    auto* testerFtp = new QPushButton(QStringLiteral("Tester"), ftp);
    testerFtp->setObjectName(QStringLiteral("cmd_ftp"));
    testerFtp->setAutoDefault(false);
    PictureEtatFtp = etat("PictureEtatFtp", ftp);
    auto* ligneFtp = new QHBoxLayout;
    ligneFtp->addWidget(testerFtp);
    ligneFtp->addWidget(PictureEtatFtp);
    ligneFtp->addStretch();
    formulaireFtp->addRow(QStringLiteral("Serveur FTP"), ipadresse);
    formulaireFtp->addRow(QStringLiteral("Port FTP"), portAdresse);
    formulaireFtp->addRow(QStringLiteral("Login"), login);
    formulaireFtp->addRow(QStringLiteral("Mot de passe"), password);
    formulaireFtp->addRow(mode_passif);
    formulaireFtp->addRow(mode);
    formulaireFtp->addRow(QStringLiteral("Répertoire (facultatif)"), remotesite);
    formulaireFtp->addRow(ligneFtp);

    auto* mysql = new QGroupBox(QStringLiteral("Paramètres de connexion MySQL"), cadre);
    auto* formulaireMysql = new QFormLayout(mysql);
    mysql_serveur = OutilsFenetre::Champ("mysql_serveur", mysql);
    mysql_base = OutilsFenetre::Champ("mysql_base", mysql);
    mysql_login = OutilsFenetre::Champ("mysql_login", mysql);
    mysql_password = OutilsFenetre::Champ("mysql_password", mysql, QLineEdit::Password);
    auto* testerMysql = new QPushButton(QStringLiteral("Tester"), mysql);
    testerMysql->setObjectName(QStringLiteral("cmd_test"));
    testerMysql->setAutoDefault(false);
    PictureEtat = etat("PictureEtat", mysql);
    auto* ligneMysql = new QHBoxLayout;
    ligneMysql->addWidget(new QLabel(QStringLiteral("État de la connexion"), mysql));
    ligneMysql->addWidget(PictureEtat);
    ligneMysql->addWidget(testerMysql);
    ligneMysql->addStretch();
    formulaireMysql->addRow(QStringLiteral("Serveur MySQL"), mysql_serveur);
    formulaireMysql->addRow(QStringLiteral("Nom de la base"), mysql_base);
    formulaireMysql->addRow(QStringLiteral("Login"), mysql_login);
    formulaireMysql->addRow(QStringLiteral("Mot de passe"), mysql_password);
    formulaireMysql->addRow(ligneMysql);

    disposition->addWidget(ftp);
    disposition->addWidget(mysql);

    // The transfer mode reaches the record at the click.
    connect(OptionMode, &QButtonGroup::idClicked, this, [this](int index) {
        // The record stores "BINARY" although the button reads "Binaire". cmdValider_Click does
        // not read the buttons for this value, so a choice missed here would not be saved.
        m_copie.FtpType = index == 0 ? QStringLiteral("ASCII") : QStringLiteral("BINARY");
    });
    connect(testerFtp, &QPushButton::clicked, this, [this] { cmd_ftp_Click(); });
    connect(testerMysql, &QPushButton::clicked, this, [this] { cmd_test_Click(); });
    return cadre;
}

QWidget* frmOptions::CreerConnexion()
{
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("FrameConnexion"));
    auto* disposition = new QVBoxLayout(cadre);
    Option1 = new QRadioButton(QStringLiteral("Connexion par modem"), cadre);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Connexion ADSL et réseau local"), cadre);
    Option2->setObjectName(QStringLiteral("Option2"));
    // Checked before the signal is connected, so ActiverModem does not run yet; Charger calls it
    // once the stored choice is known.
    Option2->setChecked(true);
    Combo1 = new QComboBox(cadre);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    loginconn = OutilsFenetre::Champ("loginconn", cadre);
    passeconn = OutilsFenetre::Champ("passeconn", cadre, QLineEdit::Password);
    auto* formulaire = new QFormLayout;
    auto* libelleEntree = new QLabel(QStringLiteral("Utilisez ma connexion :"), cadre);
    auto* libelleLogin = new QLabel(QStringLiteral("Identifiant :"), cadre);
    auto* libellePasse = new QLabel(QStringLiteral("Mot de passe :"), cadre);
    formulaire->addRow(libelleEntree, Combo1);
    formulaire->addRow(libelleLogin, loginconn);
    formulaire->addRow(libellePasse, passeconn);
    disposition->addWidget(Option1);
    disposition->addWidget(Option2);
    disposition->addLayout(formulaire);
    disposition->addStretch();
    // Labels are listed with their fields so that ActiverModem greys out whole rows.
    m_controlesModem = {libelleEntree, libelleLogin, libellePasse, Combo1, loginconn, passeconn};

    // Watching one radio button is enough: the two exclude each other, so checking Option2
    // unchecks Option1 and fires its toggled signal.
    connect(Option1, &QRadioButton::toggled, this, [this] { ActiverModem(); });
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    return cadre;
}

QWidget* frmOptions::CreerSauvegarde()
{
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("FrameSauvegarde"));
    auto* disposition = new QVBoxLayout(cadre);
    auto* groupe = new QGroupBox(QStringLiteral("Sauvegarde automatique"), cadre);
    auto* groupeDisposition = new QVBoxLayout(groupe);
    CheckActiveSave = new QCheckBox(QStringLiteral("Activée"), groupe);
    CheckActiveSave->setObjectName(QStringLiteral("CheckActiveSave"));
    SaveMin = new QListWidget(groupe);
    SaveMin->setObjectName(QStringLiteral("SaveMin"));
    SaveMin->setMaximumHeight(120);
    SaveMin->setEnabled(false);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(QStringLiteral("Temps écoulé entre chaque sauvegarde"), groupe));
    ligne->addWidget(SaveMin);
    ligne->addWidget(new QLabel(QStringLiteral("minutes"), groupe));
    groupeDisposition->addWidget(CheckActiveSave);
    groupeDisposition->addLayout(ligne);
    disposition->addWidget(groupe);
    disposition->addStretch();

    // clicked, unlike toggled, stays silent when code calls setChecked. Charger and SaveMin_Click
    // can therefore change the box without starting CheckActiveSave_Click.
    connect(CheckActiveSave, &QCheckBox::clicked, this, [this] { CheckActiveSave_Click(); });
    connect(SaveMin, &QListWidget::currentRowChanged, this, [this] { SaveMin_Click(); });
    return cadre;
}

// Prepares the widgets for the given project, runs the dialog and returns m_modifie. The
// connection and the record are kept by pointer and used by the button handlers, so both must
// outlive this call.
bool frmOptions::Ouvrir(Connexion& connexion, int onglet, InfoProjet& projet, const QString& fichierProjet)
{
    m_connexion = &connexion;
    m_projet = &projet;
    m_copie = projet;
    m_fichierProjet = fichierProjet;

    // The users panel is built on the first opening and reused afterwards. It may stay null, when
    // no factory is current or Creer returns nothing; the tab is then empty and later uses test
    // the pointer. Its callback only raises m_modifie.
    if (!m_utilisateurs) {
        if (auto* fabrique = PanneauUtilisateurs::Fabrique::Courant()) {
            m_utilisateurs = fabrique->Creer(FrameUtilisateurs, connexion, [this] { m_modifie = true; });
            if (m_utilisateurs)
                FrameUtilisateurs->layout()->addWidget(m_utilisateurs);
        }
    }
    // The list has to be filled before Charger, which looks up the project's entry in it.
    RemplirConnexions();
    Charger();
    // A new session starts with nothing to report, whatever the previous opening or the loading
    // above left in the flag.
    m_modifie = false;
    if (m_utilisateurs)
        m_utilisateurs->Preparer();

    // Translates the caller's number into a position in the tab table: 24 gives 2, 31 gives 4, and
    // any other value, such as 7, gives 0.
    const int index = onglet == OngletTransfert ? 2 : onglet == OngletUtilisateurs ? 4 : 0;
    // QTabWidget emits currentChanged only when the index really changes. When the dialog reopens
    // on the tab it was left on, the handler has to be called by hand or the users panel would
    // miss its Selectionner.
    if (optionsonglets->currentIndex() == index)
        optionsonglets_Click();
    else
        optionsonglets->setCurrentIndex(index);
    exec();
    return m_modifie;
}

// The dial-up entries, an entry with an active connection marked so.
void frmOptions::RemplirConnexions()
{
    ModRas& ras = ModRas::Actif();
    Combo1->clear();
    for (const QString& entree : ras.Entrees()) {
        const bool active = ras.ConnexionActive(entree) != 0;
        // The visible text may carry the connected suffix, while the item data keeps the bare
        // name. Lookups and saving go through the data, so the mark never reaches the record.
        Combo1->addItem(active ? entree + QLatin1String(ModRas::SuffixeConnecte) : entree, entree);
    }
    // A combo box selects the first item added to it. Resetting to -1 keeps an entry nobody chose
    // from passing for a choice in cmdValider_Click.
    Combo1->setCurrentIndex(-1);
}

// Fills the widgets from m_copie and the stored connection type. It also corrects values of
// m_copie that the form cannot show, namely the FTP mode and the autosave delay, so validating
// saves the corrected ones.
void frmOptions::Charger()
{
    bool modem = false;
    try {
        // The type is stored as "True" or "False" and defaults to "0". Text that CBool rejects
        // raises an Erreur and counts as no modem, so a damaged setting does not stop the dialog
        // from opening.
        modem = Basic::CBool(Settings::GetSetting(QStringLiteral("provider"), QStringLiteral("type"), QStringLiteral("0")));
    } catch (const Erreur&) {
        modem = false;
    }
    // Both calls are needed: Qt ignores unchecking the checked button of an exclusive pair, so
    // going from modem to ADSL works through setChecked(true) on Option2.
    Option1->setChecked(modem);
    Option2->setChecked(!modem);

    OuvrirDossier(m_copie.RepExport);

    if (modem) {
        int index = Combo1->findData(m_copie.ConnexionRas);
        // The project may name an entry this machine does not have. It is added to the list so
        // that validating keeps it; an empty name stays unselected at -1.
        if (index < 0 && !m_copie.ConnexionRas.isEmpty()) {
            Combo1->addItem(m_copie.ConnexionRas, m_copie.ConnexionRas);
            index = Combo1->count() - 1;
        }
        Combo1->setCurrentIndex(index);
        loginconn->setText(m_copie.RasLogin);
        passeconn->setText(m_copie.RasPassword);
    } else {
        // Without a modem the fields are blank, but m_copie keeps the project's entry, login and
        // password, and cmdValider_Click leaves them alone.
        Combo1->setCurrentIndex(-1);
        loginconn->clear();
        passeconn->clear();
    }

    ipadresse->setText(m_copie.FtpServeur);
    login->setText(m_copie.FtpLogin);
    password->setText(m_copie.FtpPassword);
    site->setText(m_copie.AdresseSite);
    remotesite->setText(m_copie.RepDistant);
    Email->setText(m_copie.EmailReponse);
    copyright->setText(m_copie.Copyright);
    portAdresse->setText(m_copie.FtpPort.isEmpty() ? QStringLiteral("21") : m_copie.FtpPort);

    // Anything but exactly "BINARY", an empty value included, is treated as ASCII. The record is
    // set by hand because setChecked does not emit idClicked.
    if (m_copie.FtpType == QLatin1String("BINARY")) {
        OptionMode->button(1)->setChecked(true);
    } else {
        OptionMode->button(0)->setChecked(true);
        m_copie.FtpType = QStringLiteral("ASCII");
    }
    mode_passif->setChecked(m_copie.FtpPassif == QLatin1String("TRUE"));

    mysql_serveur->setText(m_copie.MysqlServeur);
    mysql_base->setText(m_copie.MysqlBase);
    mysql_login->setText(m_copie.MysqlLogin);
    mysql_password->setText(m_copie.MysqlPassword);

    // Filled once for the life of the dialog. Starting at 0 makes the row number equal the number
    // of minutes, which the selection below and cmdValider_Click both rely on.
    if (SaveMin->count() == 0) {
        for (int minutes = 0; minutes <= 60; ++minutes)
            SaveMin->addItem(QString::number(minutes));
    }
    // Selecting a row here is loading, not a user's change, so SaveMin_Click must not run for it.
    const QSignalBlocker bloqueur(SaveMin);
    // The delay is valid from 1 to 60 minutes. A stored 75 or -3 becomes 0 with the box unticked;
    // a stored 15 ticks the box and selects row 15.
    if (m_copie.SauvegardeAuto > 60 || m_copie.SauvegardeAuto < 1) {
        m_copie.SauvegardeAuto = 0;
        CheckActiveSave->setChecked(false);
        SaveMin->setCurrentRow(0);
    } else {
        CheckActiveSave->setChecked(true);
        SaveMin->setCurrentRow(m_copie.SauvegardeAuto);
    }
    SaveMin->setEnabled(CheckActiveSave->isChecked());

    // Called directly because toggled fires only on a change: on a first opening without modem,
    // Option1 was already unchecked and the modem fields would stay enabled.
    ActiverModem();
    // A result from an earlier opening says nothing about the values just loaded.
    PictureEtatFtp->hide();
    PictureEtat->hide();
}

// Opens the folder list on a folder; one that cannot be read leaves the list as it was.
void frmOptions::OuvrirDossier(const QString& dossier)
{
    // An empty path stands for the home folder, since an empty QDir would mean the current
    // directory of the process.
    QDir cible(dossier.isEmpty() ? QDir::homePath() : dossier);
    if (!cible.exists() || !cible.isReadable()) {
        // An empty m_dossierExport means no folder has been listed yet, so there is nothing to
        // keep and the home folder is shown instead.
        if (!m_dossierExport.isEmpty())
            return;
        cible = QDir::home();
    }
    // cleanPath folds the ".." steps, so moving up and down does not lengthen the path that is
    // displayed and saved as RepExport.
    m_dossierExport = QDir::cleanPath(cible.absolutePath());
    repCourant->setText(m_dossierExport);
    rep->clear();
    // A root has no parent to offer.
    if (!cible.isRoot())
        rep->addItem(kParent);
    rep->addItems(cible.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // rootPath gives the mount point holding the folder. If the combo box does not list it, the
    // selection there stays unchanged.
    const int volume = disque->findText(QStorageInfo(m_dossierExport).rootPath());
    if (volume >= 0)
        disque->setCurrentIndex(volume);
}

void frmOptions::ActiverModem()
{
    for (QWidget* controle : std::as_const(m_controlesModem))
        controle->setEnabled(Option1->isChecked());
}

// Ticking the box proposes 10 minutes and unticking goes back to row 0. setCurrentRow also runs
// SaveMin_Click, which does not loop: the row is then 10, or it is 0 with the box already
// unticked.
void frmOptions::CheckActiveSave_Click()
{
    const bool active = CheckActiveSave->isChecked();
    SaveMin->setEnabled(active);
    SaveMin->setCurrentRow(active ? 10 : 0);
    m_modifie = true;
}

void frmOptions::SaveMin_Click()
{
    // Zero minutes means no autosave, so choosing row 0 unticks the box. It must be unticked
    // before the call below, which would otherwise read it as active and jump to row 10.
    if (SaveMin->currentRow() == 0 && CheckActiveSave->isChecked()) {
        CheckActiveSave->setChecked(false);
        CheckActiveSave_Click();
    }
    m_modifie = true;
}

void frmOptions::Combo1_Click()
{
    const auto parametres = ModRas::Actif().LireParametresEntree(EntreeModem());
    if (!parametres) {
        loginconn->setText(QStringLiteral("Pas accessible"));
        passeconn->setText(QStringLiteral("Pas accessible"));
        return;
    }
    loginconn->setText(parametres->utilisateur);
    // The login is replaced in any case, but an entry without a stored password leaves what the
    // password field already holds.
    if (!parametres->motDePasse.isEmpty())
        passeconn->setText(parametres->motDePasse);
}

void frmOptions::disque_Change()
{
    OuvrirDossier(disque->currentText());
}

void frmOptions::cmd_creerep_Click()
{
    const QString nom = MessageService::Actif().InputBox(QStringLiteral("Tapez le nom du nouveau dossier"),
                                                        QStringLiteral("Dossier"), QStringLiteral("Site Export"));
    if (nom.isEmpty())
        return;
    QDir courant(m_dossierExport);
    // A name with a slash is refused so that the folder lands directly under the current one.
    // mkdir also returns false when the name already exists; the list is then refreshed without
    // entering that folder.
    const bool cree = !nom.contains(QLatin1Char('/')) && courant.mkdir(nom);
    OuvrirDossier(m_dossierExport);
    if (cree)
        OuvrirDossier(courant.filePath(nom));
}

void frmOptions::optionsonglets_Click()
{
    if (optionsonglets->currentWidget() == FrameUtilisateurs && m_utilisateurs)
        m_utilisateurs->Selectionner();
}

// The entry chosen: its name, without the mark of an active connection.
QString frmOptions::EntreeModem() const
{
    return Combo1->currentIndex() < 0 ? QString() : Combo1->currentData().toString();
}

// Gathers what the FTP and MySQL tests need, from the fields as typed, so values can be tried
// before saving. The modem values come from the project's record instead, so m_projet must be set
// and a choice on the Connexion tab has no effect here until it is validated.
ParametresConnexion frmOptions::Parametres() const
{
    ParametresConnexion p;
    p.adresseFtp = ipadresse->text();
    p.portFtp = portAdresse->text();
    p.login = login->text();
    p.motDePasse = password->text();
    p.passifCoche = mode_passif->isChecked();
    p.ascii = OptionMode->checkedId() == 0;
    p.repertoireSaisi = remotesite->text();
    p.mysqlServeur = mysql_serveur->text();
    p.mysqlBase = mysql_base->text();
    p.mysqlLogin = mysql_login->text();
    p.mysqlMotDePasse = mysql_password->text();
    p.entreeModem = m_projet->ConnexionRas;
    p.loginModem = m_projet->RasLogin;
    p.motDePasseModem = m_projet->RasPassword;
    return p;
}

void frmOptions::AfficherEtat(QLabel* etat, bool reussi)
{
    const QStyle::StandardPixmap image = reussi ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical;
    etat->setPixmap(style()->standardIcon(image).pixmap(etat->size()));
    etat->setProperty("reussi", reussi);
    etat->setToolTip(reussi ? QStringLiteral("Connexion réussie") : QStringLiteral("Échec de la connexion"));
    etat->show();
    // repaint draws at once instead of waiting for the event loop, so the icon appears while the
    // busy state of the calling test is still on.
    etat->repaint();
}

void frmOptions::cmd_ftp_Click()
{
    Sablier occupe; // while a test runs
    AfficherEtat(PictureEtatFtp, TestsConnexion::TestFtp(Parametres()));
}

void frmOptions::cmd_test_Click()
{
    Sablier occupe; // while a test runs
    QString adresse = site->text();
    const bool reussi = TestsConnexion::TestMySQL(Parametres(), adresse);
    // The address goes through a local variable and back into the field whatever the result, so
    // any change made to it by the test is visible and would be saved by Valider.
    site->setText(adresse);
    AfficherEtat(PictureEtat, reussi);
}

// Builds a full new record, checks it, writes it and only then publishes it. The two early returns
// come before any lasting change, so the user can correct the form and try again.
void frmOptions::cmdValider_Click()
{
    // Starts from m_copie and not from *m_projet, because the FTP mode chosen by click exists only
    // there. Fields the form does not show are carried over as well.
    InfoProjet copie = m_copie;
    copie.FtpServeur = ipadresse->text();
    copie.FtpLogin = login->text();
    copie.FtpPassword = password->text();
    copie.RepExport = m_dossierExport;
    copie.AdresseSite = site->text();
    copie.RepDistant = remotesite->text();
    copie.EmailReponse = Email->text();
    copie.Copyright = copyright->text();
    copie.FtpPort = portAdresse->text();
    // currentRow is -1 when no row is current, and that is saved as 0, autosave off.
    copie.SauvegardeAuto = qMax(0, SaveMin->currentRow());
    copie.MysqlServeur = mysql_serveur->text();
    copie.MysqlBase = mysql_base->text();
    copie.MysqlLogin = mysql_login->text();
    copie.MysqlPassword = mysql_password->text();
    copie.FtpPassif = mode_passif->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");

    const bool modem = Option1->isChecked();
    if (modem) {
        // A modem connection needs an entry; this tests the item data, so it also catches a combo
        // box with nothing selected.
        if (EntreeModem().isEmpty()) {
            MsgBox(QStringLiteral("Vous devez choisir une connexion à internet"), vbInformation, kTitreOptions);
            return;
        }
        copie.ConnexionRas = EntreeModem();
        copie.RasLogin = loginconn->text();
        copie.RasPassword = passeconn->text();
    }

    // The file first: when it cannot be written nothing else changes and the dialog stays open.
    try {
        EcrireFichierProjet(m_fichierProjet, copie);
    } catch (const Erreur& erreur) {
        MsgBox(QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans le fichier du projet.\n") + erreur.Texte(),
               vbExclamation, kTitreOptions);
        return;
    }
    Settings::SaveSetting(QStringLiteral("Ouverture"), QStringLiteral("deja"), QStringLiteral("oui"));
    // Charger reads this text back through CBool to choose the radio button at the next opening.
    Settings::SaveSetting(QStringLiteral("provider"), QStringLiteral("type"),
                          modem ? QStringLiteral("True") : QStringLiteral("False"));
    Settings::SaveSetting(QStringLiteral("provider"), QStringLiteral("provider"), EntreeModem());
    Settings::SaveSetting(QStringLiteral("provider"), QStringLiteral("login"), loginconn->text());
    Settings::SaveSetting(QStringLiteral("provider"), QStringLiteral("psw"), Secrets::Chiffrer(passeconn->text()));

    // The pages that show a changed setting are generated again.
    if (m_connexion && PagesAGenerer::ProjetModifie(*m_connexion, *m_projet, copie))
        m_modifie = true; // the marks are unsaved work of the project
    // The record is replaced after ProjetModifie has compared it with copie; done earlier, the two
    // would be equal and no difference could be found.
    m_copie = copie;
    *m_projet = copie;
    QDialog::accept();
}

// Calls QDialog::reject by its qualified name, because the override in this class is empty and
// would leave the dialog open. Clearing the flag first makes Ouvrir return false even when the
// users panel has reported a change.
void frmOptions::CmdAnnuler_Click()
{
    m_modifie = false;
    QDialog::reject();
}

// QDialog also sends close requests here, so doing nothing keeps the dialog open for them too.
void frmOptions::reject()
{
}
