// The options dialog on a real project, driven with Qt Test (offscreen): what it shows of the
// project record, what validation and cancel leave in the record, the project file and the
// settings, and the test buttons against a real FTP server.
#include "studio/ui/projet/frmOptions.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "studio/ui/projet/PanneauUtilisateurs.h"
#include "tests/studio/publishing/RasDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Finds a child widget by object name and type. A name or type that matches nothing fails the test
// and shows the name, but the null pointer is still returned: gtest allows the fatal ASSERT macros
// only in functions that return void.
template<typename T>
T* controle(frmOptions& dialogue, const char* nom)
{
    T* trouve = dialogue.findChild<T*>(QLatin1String(nom));
    EXPECT_NE(trouve, nullptr) << nom;
    return trouve;
}

// The mouse events are handled before mouseClick returns, so the line after a call can already
// check what the button did, such as a dialog hidden by "cmdValider".
void cliquer(frmOptions& dialogue, const char* nom)
{
    QTest::mouseClick(controle<QAbstractButton>(dialogue, nom), Qt::LeftButton);
}

// Replaces the whole content of a box. The key events make the field emit textEdited, which
// setText would not do. An empty text types nothing and leaves the box cleared.
void taper(frmOptions& dialogue, const char* nom, const QString& texte)
{
    QLineEdit* champ = controle<QLineEdit>(dialogue, nom);
    champ->clear();
    QTest::keyClicks(champ, texte);
}

// The row number is used as the number of minutes, which holds because the list runs from 0 to 60
// in order. Row 25 is the item "25".
void choisirMinutes(frmOptions& dialogue, int minutes)
{
    QListWidget* liste = controle<QListWidget>(dialogue, "SaveMin");
    // The rectangle of an item is given in viewport coordinates, so an item outside the visible
    // rows would put the click outside the list. Scrolling has to come first.
    liste->scrollToItem(liste->item(minutes));
    // Mouse events of an item view arrive on its viewport, not on the list widget itself.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(minutes)).center());
}

// The users tab of the test: counts what the dialog asks of it.
class PanneauDeTest : public PanneauUtilisateurs
{
public:
    using PanneauUtilisateurs::PanneauUtilisateurs;
    // Starts at zero for each opening, because the factory builds a new panel every time; one
    // opening is expected to bring it to 1.
    int preparations = 0;
    int selections = 0;
    // The callback received from the dialog. Calling it plays the part of a user edited in the
    // tab.
    std::function<void()> modifie;
    void Preparer() override { ++preparations; }
    void Selectionner() override { ++selections; }
};

// Puts the counting panel in the place of the users tab and keeps a pointer to the last one made,
// so that a test can reach it from its action.
class FabriqueDeTest : public PanneauUtilisateurs::Fabrique
{
public:
    // Does not own the panel and is replaced at the next opening. The tests read it only inside an
    // action, while the dialog that asked for the panel is still there.
    PanneauDeTest* panneau = nullptr;
    PanneauUtilisateurs* Creer(QWidget* parent, Connexion&, std::function<void()> modifie) override
    {
        panneau = new PanneauDeTest(parent);
        panneau->modifie = std::move(modifie);
        return panneau;
    }
};

// Gives each test a project, a record with known values, a dial-up list of two entries and a
// recorder for the messages. Tests change m_info or m_fichier first, then go through Ouvrir.
class frmOptionsTest : public ::testing::Test
{
protected:
    // The record in memory and the file start with the same values, so a difference found after an
    // opening was made by the dialog.
    void SetUp() override
    {
        m_fichier = m_projet.filePath(QStringLiteral("Projet.ovx"));
        m_info.FtpServeur = QStringLiteral("ftp.site.com");
        m_info.FtpLogin = QStringLiteral("moi");
        m_info.FtpPassword = QStringLiteral("secret ftp");
        m_info.AdresseSite = QStringLiteral("http://www.site.com/");
        m_info.ConnexionRas = QStringLiteral("monfai");
        m_info.RasLogin = QStringLiteral("jean");
        m_info.RasPassword = QStringLiteral("pw modem");
        // Within the 1 to 60 minutes for which the dialog opens with the autosave checked.
        m_info.SauvegardeAuto = 5;
        // Differs from the 21 that the dialog shows for an empty port, so the two cases cannot be
        // confused.
        m_info.FtpPort = QStringLiteral("2121");
        // The record's entry is listed second, beside another one that the modem test picks.
        m_ras.entrees = {QStringLiteral("autre"), QStringLiteral("monfai")};
        Ecrire();
    }

    // To be called again by a test that alters m_info and needs the file to match it.
    void Ecrire() { EcrireFichierProjet(m_fichier, m_info); }

    // Opens the dialog on the tab, runs the action on it once shown, then cancels it when the
    // action left it open. Returns what Ouvrir returned.
    bool Ouvrir(int onglet, const std::function<void(frmOptions&)>& action)
    {
        frmOptions dialogue;
        // A zero timer fires only once an event loop runs, so the action takes place inside the
        // call to Ouvrir below. That call does not return before the dialog closes, which keeps
        // the captured references valid.
        QTimer::singleShot(0, &dialogue, [&] {
            action(dialogue);
            if (dialogue.isVisible())
                cliquer(dialogue, "CmdAnnuler");
        });
        // The dialog works on m_info itself: after a validation the tests read the new values
        // there, and after a cancel the old ones.
        return dialogue.Ouvrir(m_projet.Con(), onglet, m_info, m_fichier);
    }

    // The default tells a key that was never written from one stored empty. After a cancel "deja"
    // reads "<absent>", while "login" reads as an empty string after an ADSL validation.
    QString Setting(const QString& section, const QString& cle) { return Settings::GetSetting(section, cle, QStringLiteral("<absent>")); }

    ProjetStudioDeTest m_projet;
    ScopedMessageRecorder m_messages;
    RasDeTest m_ras;
    // Declared after m_ras, which it is given: members are destroyed in reverse order, so the
    // scope ends while the object still exists.
    ModRas::Portee m_porteeRas{m_ras};
    InfoProjet m_info;
    QString m_fichier;
};

} // namespace

TEST_F(frmOptionsTest, ShowsTheRecordAndWritesItOnValidation)
{
    // -1 names no tab, and the dialog then opens on the site tab.
    const bool modifie = Ouvrir(-1, [](frmOptions& d) {
        EXPECT_EQ(controle<QTabWidget>(d, "optionsonglets")->currentWidget()->objectName(), QStringLiteral("Framesite"));
        EXPECT_EQ(controle<QLineEdit>(d, "site")->text(), QStringLiteral("http://www.site.com/"));
        EXPECT_EQ(controle<QLineEdit>(d, "ipadresse")->text(), QStringLiteral("ftp.site.com"));
        EXPECT_EQ(controle<QLineEdit>(d, "portAdresse")->text(), QStringLiteral("2121"));
        EXPECT_EQ(controle<QLineEdit>(d, "password")->text(), QStringLiteral("secret ftp"));
        // Both server passwords and the dial-up one must be masked on screen.
        for (const char* masque : {"password", "mysql_password", "passeconn"})
            EXPECT_EQ(controle<QLineEdit>(d, masque)->echoMode(), QLineEdit::Password) << masque;
        // ADSL by default: the dial-up controls are empty and disabled.
        EXPECT_TRUE(controle<QRadioButton>(d, "Option2")->isChecked());
        // No connection type has been saved in the settings at this point, which is what selects
        // ADSL here.
        EXPECT_FALSE(controle<QComboBox>(d, "Combo1")->isEnabled());
        // The record does hold "jean", so the empty box comes from the ADSL choice and not from
        // missing data.
        EXPECT_EQ(controle<QLineEdit>(d, "loginconn")->text(), QString());

        taper(d, "site", QStringLiteral("www.autre.fr"));
        taper(d, "Email", QStringLiteral("moi@autre.fr"));
        taper(d, "copyright", QStringLiteral("© moi"));
        taper(d, "ipadresse", QStringLiteral("ftp.autre.fr"));
        taper(d, "portAdresse", QString()); // cleared: stored empty
        taper(d, "mysql_password", QStringLiteral("mdp sql"));
        taper(d, "remotesite", QStringLiteral("www"));
        // The record was filled without a passive mode, so one click checks the box and "TRUE" is
        // expected below.
        cliquer(d, "mode_passif");
        cliquer(d, "cmdValider");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(modifie); // the pages that show the address are marked for generation

    // Read back from disk, so that the same checks run on the record in memory and on what a later
    // opening of the project would find.
    const InfoProjet lu = LireFichierProjet(m_fichier);
    // The cast gives both pointers one type; without it the element type of the braced list could
    // not be deduced from a const and a non-const pointer.
    for (const InfoProjet* info : {static_cast<const InfoProjet*>(&m_info), &lu}) {
        EXPECT_EQ(info->AdresseSite, QStringLiteral("www.autre.fr"));
        EXPECT_EQ(info->EmailReponse, QStringLiteral("moi@autre.fr"));
        EXPECT_EQ(info->Copyright, QStringLiteral("© moi"));
        EXPECT_EQ(info->FtpServeur, QStringLiteral("ftp.autre.fr"));
        // The 21 shown for an empty record is filled in on opening only. A box emptied by hand
        // stays empty.
        EXPECT_EQ(info->FtpPort, QString());
        EXPECT_EQ(info->MysqlPassword, QStringLiteral("mdp sql"));
        EXPECT_EQ(info->RepDistant, QStringLiteral("www"));
        EXPECT_EQ(info->FtpPassif, QStringLiteral("TRUE"));
        // The autosave was not touched, so its interval goes through the validation as it was.
        EXPECT_EQ(info->SauvegardeAuto, 5);
        // ADSL: the dial-up lines stay.
        EXPECT_EQ(info->ConnexionRas, QStringLiteral("monfai"));
        EXPECT_EQ(info->RasPassword, QStringLiteral("pw modem"));
    }
    // The password came back intact from the file above, yet its clear text must not appear in the
    // file.
    EXPECT_FALSE(FichierTexte::Lire(m_fichier).contains(QStringLiteral("mdp sql")));
    EXPECT_EQ(Setting(QStringLiteral("Ouverture"), QStringLiteral("deja")), QStringLiteral("oui"));
    EXPECT_EQ(Setting(QStringLiteral("provider"), QStringLiteral("type")), QStringLiteral("False"));
    // With ADSL the three dial-up settings are written as empty strings. Keys left unwritten would
    // give "<absent>" and fail here.
    for (const char* cle : {"provider", "login", "psw"})
        EXPECT_EQ(Setting(QStringLiteral("provider"), QLatin1String(cle)), QString()) << cle;
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}

// The site's address, reply address and copyright stand in every generated page's head and in
// the e-mail forms' files: validated changed, they mark every page for "Générer"; the other
// settings mark none.
TEST_F(frmOptionsTest, ASettingThePagesShowMarksThemForGeneration)
{
    // Two pages, both unmarked, so that marking a single page would not pass for marking them all.
    m_projet.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, ModifPage) VALUES "
                                          "(1, 'Accueil', 'Accueil', False), (2, 'Contact', 'Accueil', False)"));
    // The cases share one record, and each validation stores its new value there. In the next case
    // only the box then typed differs from the record, so an earlier change does not count twice.
    const struct {
        const char* boite;
        QString texte;
        bool marque;
    } cas[] = {
        {"ipadresse", QStringLiteral("ftp.autre.fr"), false},
        {"remotesite", QStringLiteral("www"), false},
        {"Email", QStringLiteral("commandes@fromagerie.fr"), true},
        {"copyright", QStringLiteral("© Fromagerie 2026"), true},
        {"site", QStringLiteral("http://www.fromagerie.fr/"), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.boite);
        m_projet.Con().Execute(QStringLiteral("UPDATE Page SET ModifPage = False"));
        const bool modifie = Ouvrir(-1, [&](frmOptions& d) {
            taper(d, c.boite, c.texte);
            cliquer(d, "cmdValider");
        });
        // The value returned to the caller follows the marks: true when the pages were marked,
        // false for a transfer setting.
        EXPECT_EQ(modifie, c.marque);
        // Each row comes back as its columns joined by a bar, so "1|True" is page 1 marked.
        EXPECT_EQ(m_projet.Lignes(QStringLiteral("SELECT NumPage, ModifPage FROM Page ORDER BY NumPage")),
                  (c.marque ? QStringList{"1|True", "2|True"} : QStringList{"1|False", "2|False"}));
    }
    // Validated again unchanged, nothing is marked.
    m_projet.Con().Execute(QStringLiteral("UPDATE Page SET ModifPage = False"));
    // The boxes hold what the record holds, so validating alone is no change.
    EXPECT_FALSE(Ouvrir(-1, [](frmOptions& d) { cliquer(d, "cmdValider"); }));
    EXPECT_EQ(m_projet.Lignes(QStringLiteral("SELECT count(*) FROM Page WHERE ModifPage = True")), QStringList{"0"});
}

TEST_F(frmOptionsTest, CancelChangesNothing)
{
    // An empty mode and an interval of 61 are shown as something else, "ASCII" and 0. If cancel
    // wrote back what is shown, the checks on the record would see it.
    m_info.FtpType = QString();
    m_info.SauvegardeAuto = 61;
    Ecrire();
    // The raw bytes are compared, so even a rewrite with equal values but another layout would be
    // noticed.
    const QByteArray avant = FichierTexte::LireOctets(m_fichier);
    const bool modifie = Ouvrir(frmOptions::OngletTransfert, [](frmOptions& d) {
        // Anything but "BINARY" shows "ASCII".
        EXPECT_TRUE(controle<QRadioButton>(d, "OptionMode0")->isChecked());
        cliquer(d, "OptionMode1");
        taper(d, "site", QStringLiteral("autre"));
        // 61 is out of range and opens unchecked, so this click turns the autosave on before the
        // cancel.
        cliquer(d, "CheckActiveSave");
        cliquer(d, "CmdAnnuler");
    });
    EXPECT_FALSE(modifie);
    EXPECT_EQ(m_info.FtpType, QString());
    EXPECT_EQ(m_info.SauvegardeAuto, 61);
    EXPECT_EQ(m_info.AdresseSite, QStringLiteral("http://www.site.com/"));
    // Neither the edits nor the values adjusted for display may reach the file.
    EXPECT_EQ(FichierTexte::LireOctets(m_fichier), avant);
    EXPECT_EQ(Setting(QStringLiteral("Ouverture"), QStringLiteral("deja")), QStringLiteral("<absent>"));

    // Validated, the mode shown is written.
    Ouvrir(frmOptions::OngletTransfert, [](frmOptions& d) { cliquer(d, "cmdValider"); });
    // The same record as before, validated without a gesture: the empty mode becomes "ASCII" and
    // 61 becomes 0.
    EXPECT_EQ(m_info.FtpType, QStringLiteral("ASCII"));
    EXPECT_EQ(m_info.SauvegardeAuto, 0);
}

TEST_F(frmOptionsTest, OpensTheAutosaveOnTheRecordsInterval)
{
    // Only 1 to 60 count as an interval. 0, 61 and -5 open unchecked on row 0 and are stored as 0,
    // while the two ends, 1 and 60, are kept.
    const struct {
        int32_t ligne;
        bool active;
        int minutes;
    } cas[] = {{0, false, 0}, {61, false, 0}, {-5, false, 0}, {1, true, 1}, {60, true, 60}};
    for (const auto& c : cas) {
        m_info.SauvegardeAuto = c.ligne;
        // Needed at each turn, because the validation of the turn before stored 21 in the record.
        m_info.FtpPort.clear();
        const bool modifie = Ouvrir(-1, [&](frmOptions& d) {
            EXPECT_EQ(controle<QCheckBox>(d, "CheckActiveSave")->isChecked(), c.active) << c.ligne;
            QListWidget* liste = controle<QListWidget>(d, "SaveMin");
            EXPECT_EQ(liste->isEnabled(), c.active) << c.ligne;
            // One row for each minute from 0 to 60, both included.
            EXPECT_EQ(liste->count(), 61);
            EXPECT_EQ(liste->currentItem()->text(), QString::number(c.minutes)) << c.ligne;
            EXPECT_EQ(controle<QLineEdit>(d, "portAdresse")->text(), QStringLiteral("21"));
            cliquer(d, "cmdValider");
        });
        // Bringing 61 or -5 back to 0 is not reported as a change; the next test shows that clicks
        // are.
        EXPECT_FALSE(modifie) << c.ligne;
        EXPECT_EQ(m_info.SauvegardeAuto, c.minutes) << c.ligne;
        EXPECT_EQ(m_info.FtpPort, QStringLiteral("21")) << c.ligne; // the port shown is written
    }
}

TEST_F(frmOptionsTest, AutosaveClicksAreReportedToTheCaller)
{
    // Starts switched off, so that the first click on the box turns the autosave on.
    m_info.SauvegardeAuto = 0;
    EXPECT_TRUE(Ouvrir(-1, [](frmOptions& d) {
        cliquer(d, "CheckActiveSave");
        QListWidget* liste = controle<QListWidget>(d, "SaveMin");
        EXPECT_TRUE(liste->isEnabled());
        // Turning the autosave on from 0 proposes 10 minutes, which validation stores if no other
        // row is chosen.
        EXPECT_EQ(liste->currentRow(), 10);
        cliquer(d, "cmdValider");
    }));
    EXPECT_EQ(m_info.SauvegardeAuto, 10);

    // The record now holds 10, so the list opens enabled and its rows can be clicked.
    EXPECT_TRUE(Ouvrir(-1, [](frmOptions& d) {
        choisirMinutes(d, 25);
        // Row 0 means no autosave. The 25 chosen just before is dropped, and 0 is what validation
        // stores.
        choisirMinutes(d, 0); // unchecks "Activée"
        EXPECT_FALSE(controle<QCheckBox>(d, "CheckActiveSave")->isChecked());
        EXPECT_FALSE(controle<QListWidget>(d, "SaveMin")->isEnabled());
        cliquer(d, "cmdValider");
    }));
    EXPECT_EQ(m_info.SauvegardeAuto, 0);

    // Cancelled, the clicks are forgotten.
    EXPECT_FALSE(Ouvrir(-1, [](frmOptions& d) { cliquer(d, "CheckActiveSave"); }));
    // The click had turned the autosave on in the dialog, but the 0 from the previous validation
    // is still in the record.
    EXPECT_EQ(m_info.SauvegardeAuto, 0);
}

TEST_F(frmOptionsTest, OpensOnTheTabAskedAndReportsUserChanges)
{
    FabriqueDeTest fabrique;
    // The dialogs opened in this test take their users tab from the factory, which is declared
    // first so that it outlives this scope.
    PanneauUtilisateurs::Fabrique::Portee portee(fabrique);
    // Both -1 and 7 match no tab and fall back to the site tab.
    const struct {
        int onglet;
        const char* cadre;
    } cas[] = {{frmOptions::OngletTransfert, "Frametransfert"}, {frmOptions::OngletUtilisateurs, "FrameUtilisateurs"},
               {-1, "Framesite"}, {7, "Framesite"}};
    for (const auto& c : cas) {
        Ouvrir(c.onglet, [&](frmOptions& d) {
            EXPECT_EQ(controle<QTabWidget>(d, "optionsonglets")->currentWidget()->objectName(), QLatin1String(c.cadre));
            // The panel is prepared whichever tab is shown first, and once per opening.
            EXPECT_EQ(fabrique.panneau->preparations, 1);
            // Opening directly on the users tab already counts as selecting it.
            EXPECT_EQ(fabrique.panneau->selections, c.onglet == frmOptions::OngletUtilisateurs ? 1 : 0);
            // Index 4 is the users tab. Coming from another tab the count goes from 0 to 1; when
            // the tab is already current, Qt signals no change and the count stays at 1.
            controle<QTabWidget>(d, "optionsonglets")->setCurrentIndex(4);
            EXPECT_EQ(fabrique.panneau->selections, 1); // selecting the tab rebuilds it
        });
    }
    // A user change alone, with no setting touched, makes the validated dialog return true.
    EXPECT_TRUE(Ouvrir(frmOptions::OngletUtilisateurs, [&](frmOptions& d) {
        fabrique.panneau->modifie();
        cliquer(d, "cmdValider");
    }));
    // Here the action leaves the dialog open and the helper cancels it, so the change reported by
    // the panel is not passed on.
    EXPECT_FALSE(Ouvrir(frmOptions::OngletUtilisateurs, [&](frmOptions&) { fabrique.panneau->modifie(); }));
}

TEST_F(frmOptionsTest, ModemConnectionNeedsAnEntry)
{
    // This saved type makes the dialog open on the modem choice instead of ADSL.
    Settings::SaveSetting(QStringLiteral("provider"), QStringLiteral("type"), QStringLiteral("True"));
    // Without an entry in the record none is chosen at opening, which is what the validation must
    // refuse.
    m_info.ConnexionRas.clear();
    Ouvrir(-1, [this](frmOptions& d) {
        EXPECT_TRUE(controle<QRadioButton>(d, "Option1")->isChecked());
        EXPECT_TRUE(controle<QComboBox>(d, "Combo1")->isEnabled());
        // With the modem choice the record's user name is shown even though no entry is selected.
        EXPECT_EQ(controle<QLineEdit>(d, "loginconn")->text(), QStringLiteral("jean"));
        taper(d, "site", QStringLiteral("www.refus.fr"));
        cliquer(d, "cmdValider");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(m_messages.Textes(), QStringList{QStringLiteral("Vous devez choisir une connexion à internet")});
        EXPECT_EQ(m_messages.Messages.last().titre, QStringLiteral("Options"));
        EXPECT_EQ(m_messages.Messages.last().icone, vbInformation);
        EXPECT_EQ(Setting(QStringLiteral("Ouverture"), QStringLiteral("deja")), QStringLiteral("<absent>"));
        // The address was typed before the refusal, yet neither the record nor the settings have
        // moved: the entry is checked before anything is written.
        EXPECT_EQ(m_info.AdresseSite, QStringLiteral("http://www.site.com/"));

        // An entry chosen: its saved user name comes with it.
        QComboBox* entrees = controle<QComboBox>(d, "Combo1");
        // The search goes by the data attached to the item, not by its displayed text.
        entrees->setCurrentIndex(entrees->findData(QStringLiteral("autre")));
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is emitted by hand.
        emit entrees->activated(entrees->currentIndex());
        EXPECT_EQ(controle<QLineEdit>(d, "loginconn")->text(), QStringLiteral("user-autre"));
        taper(d, "passeconn", QStringLiteral("pw autre"));
        cliquer(d, "cmdValider");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(m_info.ConnexionRas, QStringLiteral("autre"));
    EXPECT_EQ(m_info.RasLogin, QStringLiteral("user-autre"));
    EXPECT_EQ(m_info.RasPassword, QStringLiteral("pw autre"));
    // The address typed before the refusal was still in its box and goes in with the second
    // validation.
    EXPECT_EQ(m_info.AdresseSite, QStringLiteral("www.refus.fr"));
    EXPECT_EQ(Setting(QStringLiteral("provider"), QStringLiteral("type")), QStringLiteral("True"));
    EXPECT_EQ(Setting(QStringLiteral("provider"), QStringLiteral("provider")), QStringLiteral("autre"));
    const QString psw = Setting(QStringLiteral("provider"), QStringLiteral("psw"));
    // The setting must hold an encrypted value, and decrypting it must give back the password
    // typed.
    EXPECT_TRUE(Secrets::EstChiffre(psw)) << psw.toStdString();
    EXPECT_EQ(Secrets::Dechiffrer(psw), QStringLiteral("pw autre"));

    // An entry that cannot be read.
    Ouvrir(-1, [](frmOptions& d) {
        QComboBox* entrees = d.findChild<QComboBox*>(QStringLiteral("Combo1"));
        // Added to the box only. The dial-up list of the test does not know this entry, so reading
        // its user name and password fails.
        entrees->addItem(QStringLiteral("disparue"), QStringLiteral("disparue"));
        entrees->setCurrentIndex(entrees->count() - 1);
        emit entrees->activated(entrees->currentIndex());
        EXPECT_EQ(controle<QLineEdit>(d, "loginconn")->text(), QStringLiteral("Pas accessible"));
        EXPECT_EQ(controle<QLineEdit>(d, "passeconn")->text(), QStringLiteral("Pas accessible"));
    });
}

TEST_F(frmOptionsTest, AProjectFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    // The folder "absent" is not created, so the dialog cannot write the file there.
    m_fichier = m_projet.filePath(QStringLiteral("absent/Projet.ovx"));
    const bool modifie = Ouvrir(-1, [this](frmOptions& d) {
        // The record holds 5 minutes, so this click switches the autosave off; the 5 found at the
        // end shows that it was not kept.
        cliquer(d, "CheckActiveSave");
        taper(d, "site", QStringLiteral("www.perdu.fr"));
        cliquer(d, "cmdValider");
        EXPECT_TRUE(d.isVisible());
        // Leaves the action before Messages[0] is read from an empty list; the helper then cancels
        // the dialog.
        ASSERT_EQ(m_messages.Messages.size(), 1);
        EXPECT_TRUE(m_messages.Messages[0].texte.startsWith(
            QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans le fichier du projet.\n76: ")))
            << m_messages.Messages[0].texte.toStdString();
        EXPECT_EQ(m_messages.Messages[0].icone, vbExclamation);
    });
    // The autosave click would have returned true after a successful validation. Here the write
    // failed and the dialog was cancelled.
    EXPECT_FALSE(modifie);
    EXPECT_EQ(m_info.AdresseSite, QStringLiteral("http://www.site.com/"));
    EXPECT_EQ(m_info.SauvegardeAuto, 5);
    EXPECT_EQ(Setting(QStringLiteral("Ouverture"), QStringLiteral("deja")), QStringLiteral("<absent>"));
}

TEST_F(frmOptionsTest, ChoosesAndCreatesTheExportFolder)
{
    QTemporaryDir exportation;
    m_info.RepExport = exportation.path();
    Ouvrir(-1, [&](frmOptions& d) {
        EXPECT_EQ(controle<QLabel>(d, "repCourant")->text(), exportation.path());
        // Answers are queued before the click that asks for them. A null string stands for an
        // input box that was cancelled.
        m_messages.Saisies << QString();
        cliquer(d, "cmd_creerep"); // cancelled: nothing
        m_messages.Saisies << QStringLiteral("Mon site");
        cliquer(d, "cmd_creerep");
        EXPECT_EQ(m_messages.Demandes.last().legende, QStringLiteral("Tapez le nom du nouveau dossier"));
        EXPECT_EQ(m_messages.Demandes.last().filtre, QStringLiteral("Dossier"));
        EXPECT_EQ(m_messages.Demandes.last().depart, QStringLiteral("Site Export"));
        // The new folder becomes the current one in the dialog, as a full path under the former.
        EXPECT_EQ(controle<QLabel>(d, "repCourant")->text(), exportation.filePath(QStringLiteral("Mon site")));
        cliquer(d, "cmdValider");
    });
    // Exactly one folder: the cancelled request left nothing behind.
    EXPECT_EQ(QDir(exportation.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Mon site")});
    EXPECT_EQ(m_info.RepExport, exportation.filePath(QStringLiteral("Mon site")));
}

TEST_F(frmOptionsTest, TestButtonsShowTheirResult)
{
    // The root served by the FTP server, removed at the end of the test.
    QTemporaryDir distant;
    ServeurFtpDeTest serveur(distant.path());
    ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
    Ouvrir(frmOptions::OngletTransfert, [&](frmOptions& d) {
        QLabel* ftp = controle<QLabel>(d, "PictureEtatFtp");
        // No result is shown before a first test.
        EXPECT_FALSE(ftp->isVisible());
        taper(d, "ipadresse", QStringLiteral("ftp://127.0.0.1"));
        // The port is asked from the running server and typed like the rest, since the test button
        // works from the boxes.
        taper(d, "portAdresse", QString::number(serveur.Port()));
        taper(d, "login", ServeurFtpDeTest::Utilisateur);
        taper(d, "password", ServeurFtpDeTest::MotDePasse);
        cliquer(d, "mode_passif");
        cliquer(d, "cmd_ftp");
        EXPECT_TRUE(ftp->isVisible());
        // The outcome is read from a property of the label, so the check does not depend on the
        // picture.
        EXPECT_EQ(ftp->property("reussi"), QVariant(true));
        taper(d, "password", QStringLiteral("faux"));
        cliquer(d, "cmd_ftp");
        // The second test replaces the result of the first on the same label.
        EXPECT_EQ(ftp->property("reussi"), QVariant(false));

        // No MySQL server: failure without a word, the site address untouched.
        taper(d, "mysql_serveur", QString());
        cliquer(d, "cmd_test");
        EXPECT_TRUE(controle<QLabel>(d, "PictureEtat")->isVisible());
        EXPECT_EQ(controle<QLabel>(d, "PictureEtat")->property("reussi"), QVariant(false));
        EXPECT_EQ(controle<QLineEdit>(d, "site")->text(), QStringLiteral("http://www.site.com/"));
    });
    // Both failures show on their labels only, without a message box.
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}

// The FTP test goes into the folder typed, before any validation; the FTP boxes are named for
// the server, apart from the site's web address.
TEST_F(frmOptionsTest, TheTestUsesTheFolderTypedAndEachLabelNamesItsBox)
{
    QTemporaryDir distant;
    // The folder must exist on the server before the test enters it.
    QDir(distant.path()).mkpath(QStringLiteral("www"));
    ServeurFtpDeTest serveur(distant.path());
    ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
    Ouvrir(frmOptions::OngletTransfert, [&](frmOptions& d) {
        // Returns the text of the form label tied to a box. A box outside a form layout, or
        // without a label, gives an empty string, so the comparison fails without a null pointer
        // being followed.
        const auto libelle = [&](const char* nom) {
            QWidget* champ = controle<QWidget>(d, nom);
            auto* formulaire = qobject_cast<QFormLayout*>(champ->parentWidget()->layout());
            EXPECT_NE(formulaire, nullptr) << nom;
            auto* etiquette = formulaire ? qobject_cast<QLabel*>(formulaire->labelForField(champ)) : nullptr;
            return etiquette ? etiquette->text() : QString();
        };
        EXPECT_EQ(libelle("ipadresse"), QStringLiteral("Serveur FTP"));
        EXPECT_EQ(libelle("portAdresse"), QStringLiteral("Port FTP"));
        EXPECT_EQ(libelle("site"), QStringLiteral("Adresse du site"));

        taper(d, "ipadresse", QStringLiteral("127.0.0.1"));
        taper(d, "portAdresse", QString::number(serveur.Port()));
        taper(d, "login", ServeurFtpDeTest::Utilisateur);
        taper(d, "password", ServeurFtpDeTest::MotDePasse);
        // The record has no remote folder, so "www" can come only from the box.
        taper(d, "remotesite", QStringLiteral("www"));
        cliquer(d, "cmd_ftp");
        EXPECT_EQ(controle<QLabel>(d, "PictureEtatFtp")->property("reussi"), QVariant(true));
    });
    // Success alone does not tell which folder was used; the path in the logged command does.
    EXPECT_TRUE(serveur.Journal().contains(QStringLiteral("<- DELE /www/Fonts.sps"))) << serveur.Journal().toStdString();
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}
