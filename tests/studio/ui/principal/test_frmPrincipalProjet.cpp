// The main window's project life cycle on real projects made by the creation code: opening,
// save and autosave, the open, recent and new commands and the quit.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/ui/Navigateur.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/project/CodageTexte.h"
#include "studio/project/GestionUtilisateurs.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/ListeTypesPage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/ParametresStudio.h"
#include "studio/project/VerrouProjet.h"
#include "studio/ui/generation/CommandesGenerationStudio.h"
#include "studio/ui/projet/AssistantProjet.h"
#include "studio/ui/projet/DialoguesOptionsStudio.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/projet/frmDemarrage.h"
#include "studio/ui/projet/frmOptions.h"
#include "tests/support/AppelsSystemeDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QHostInfo>
#include <QLabel>
#include <QListWidget>
#include <QNetworkInterface>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

// These texts are compared whole with what the window asks on leaving. The first is asked when
// there is unsaved work and the second when there is none, so the recorded text also tells which
// way a close went.
const QString MessageEnregistrer = QStringLiteral("Voulez-vous enregistrer le projet ?");
const QString MessageQuitter = QStringLiteral("Voulez-vous quitter Orvane Studio ?");

// The user's folders of one test and a folder of projects made by the creation code.
class CycleProjetTest : public ::testing::Test
{
protected:
    CycleProjetTest()
    {
        // The XDG base directory specification wants this folder to be open to its owner alone
        // (mode 0700). The variable is set in the constructor body, once the folder member exists.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variableRuntime.Set(runtime.path());
    }

    // A new project "<nom>/<nom>.ovx"; returns the project file.
    QString Creer(const QString& nom)
    {
        CreationProjet creation;
        QString n = nom;
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a QString. After a failed creation the test therefore
        // goes on with whatever Terminer gives.
        EXPECT_TRUE(creation.CreerProjet(n, projets.path()));
        return creation.Terminer();
    }

    static QString Dossier(const QString& fichier) { return QFileInfo(fichier).path(); }
    static QString Base(const QString& fichier)
    {
        // The database takes the project file's own base name: "X/Verrou.ovx" gives
        // "X/Database/Verrou.mdb". A project file copied under another name therefore needs a
        // database copied to match, which EarlyFailuresAreReportedWithTheirCauseAndOpenNothing
        // uses to cause its failures.
        return Dossier(fichier) + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName() +
               QStringLiteral(".mdb");
    }
    static QString Verrou(const QString& fichier)
    {
        // The generation mode is kept aside and put back around the read, so that looking at the
        // lock cannot disturb the OptionGen setting that tests compare right after calling this.
        const QString mode = ParametresStudio::OptionGen();
        const QString verrou = LireFichierProjet(fichier).Verrou;
        ParametresStudio::SetOptionGen(mode);
        return verrou;
    }
    static void EcrireVerrou(const QString& fichier, const QString& verrou)
    {
        // Reads the whole record and changes one field, so the project's other settings survive
        // the write. Unlike Verrou, this does not put OptionGen back: a test that depends on the
        // mode sets it after this call.
        InfoProjet info = LireFichierProjet(fichier);
        info.Verrou = verrou;
        EcrireFichierProjet(fichier, info);
    }
    // The rows an outside connection reads: what is committed.
    static QStringList Lignes(const QString& base, const QString& sql)
    {
        // A connection of its own is the point here: the window holds its changes in an open
        // transaction, so a row shows up in this result only once the window has committed it.
        // Only the first column of each row is returned.
        Connexion c;
        c.Open(base);
        QStringList lignes;
        Recordset rs;
        rs.Open(sql, &c);
        for (; !rs.Eof(); rs.MoveNext())
            lignes << rs.Field(0).toString();
        return lignes;
    }
    static bool Ouvert(const frmPrincipal& f)
    {
        // An open project keeps exactly one transaction running on each database, so a save that
        // committed without starting the next one would fail this check. The pointers are tested
        // first, which lets it be called on a window that refused its project.
        return f.con && f.con->EstOuvert() && f.con->NiveauTransaction() == 1 && f.ConVezuzIde &&
               f.ConVezuzIde->EstOuvert() && f.ConVezuzIde->NiveauTransaction() == 1;
    }
    // Unsaved work in both databases.
    static void Modifier(frmPrincipal& f, int numero)
    {
        // The rows are written straight through the window's connections, past its commands, so
        // the unsaved flag has to be cleared by hand below. Callers that loop pass a new number
        // each time, so that a row found later belongs to one case.
        f.con->Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (?, ?)"),
                       {numero, QStringLiteral("Rubrique %1").arg(numero)});
        f.ConVezuzIde->Execute(QStringLiteral("INSERT INTO MotCle (NumMotCle, NomMotCle) VALUES (?, 'mot')"), {numero});
        f.sauve = false;
    }
    static QString Rubrique(const QString& fichier, int numero)
    {
        // Gives an empty string when no committed row has this number, because value(0) on an
        // empty list returns a default QString. Modifier writes a text that is not empty, so an
        // empty result means "not committed".
        return Lignes(Base(fichier), QStringLiteral("SELECT Libellecategorie FROM Categorie WHERE NumCategorie = %1")
                                         .arg(numero))
            .value(0);
    }
    static bool MotCle(const QString& fichier, int numero)
    {
        return !Lignes(Dossier(fichier) + QStringLiteral("/Database/VezuzIde.mdb"),
                       QStringLiteral("SELECT NomMotCle FROM MotCle WHERE NumMotCle = %1").arg(numero))
                    .isEmpty();
    }

    // Members are built in this order and destroyed in reverse: variableRuntime goes before the
    // folder it names is removed, and the recorder, declared last, is the first to go.
    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    QTemporaryDir projets;
    ScopedMessageRecorder messages;
};

// The lock's text is read from the system's own calls: the same machine and address as Qt's
// network layer gives (the first address of an interface up that is not a loopback one, IPv4
// first, a link-local IPv6 one with its interface).
TEST(VerrouProjetTest, NamesThisMachineAndItsFirstAddressAsTheNetworkLayerListsThem)
{
    // Both families are collected over the whole list, because an IPv4 address wins even when an
    // IPv6 one is listed before it. Stopping at the first address that is not a loopback one would
    // give another result on such a machine.
    QString ipv4, ipv6;
    for (const QHostAddress& adresse : QNetworkInterface::allAddresses()) {
        if (adresse.isLoopback())
            continue;
        if (adresse.protocol() == QAbstractSocket::IPv4Protocol && ipv4.isEmpty())
            ipv4 = adresse.toString();
        else if (adresse.protocol() == QAbstractSocket::IPv6Protocol && ipv6.isEmpty())
            ipv6 = adresse.toString();
    }
    const QString attendue = !ipv4.isEmpty() ? ipv4 : !ipv6.isEmpty() ? ipv6 : QStringLiteral("127.0.0.1");
    EXPECT_EQ(VerrouProjet::Texte(), QStringLiteral("Machine:") + QHostInfo::localHostName() + QStringLiteral(" IP:") + attendue);
}

TEST_F(CycleProjetTest, OpeningTakesTheLockAsItsCasesSay)
{
    const QString fichier = Creer(QStringLiteral("Verrou"));
    const QString moi = VerrouProjet::Texte();
    const QString autre = QStringLiteral("Machine:ailleurs IP:10.1.2.3");
    // The machine part of the lock decides. An empty lock is taken; one naming this machine is
    // accepted and left as written, even with another IP or none; one naming another machine
    // raises the question, where Yes replaces it with this machine's text and No leaves it
    // untouched.
    const struct {
        const char* nom;
        QString verrou;
        int reponse; // 0: no question expected
        bool ouvert;
        QString verrouApres;
    } cas[] = {
        {"empty", QString(), 0, true, moi},
        {"this machine, another address", VerrouProjet::Machine() + QStringLiteral(" IP:192.0.2.9"), 0, true,
         VerrouProjet::Machine() + QStringLiteral(" IP:192.0.2.9")},
        {"this machine, no address", VerrouProjet::Machine(), 0, true, VerrouProjet::Machine()},
        {"another machine, Yes", autre, vbYes, true, moi},
        {"another machine, No", autre, vbNo, false, autre},
        {"no IP part, another machine", QStringLiteral("Machine:ailleurs"), vbNo, false, QStringLiteral("Machine:ailleurs")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireVerrou(fichier, c.verrou);
        // Two recognisable values, put in place before the opening: a refused project must leave
        // them as they are, an accepted one must replace the folder. They are set after
        // EcrireVerrou, whose read of the project file could alter the mode.
        ParametresStudio::SetSauvegarde(QStringLiteral("/avant"));
        ParametresStudio::SetOptionGen(QStringLiteral("Statique_ssl"));
        messages.Effacer();
        if (c.reponse)
            messages.Reponses << c.reponse;
        {
            frmPrincipal f;
            // Form_Load returns true even when the project is refused, fails to open or its login
            // is cancelled. The result therefore does not say that a project is open; the tests
            // ask Ouvert for that.
            ASSERT_TRUE(f.Form_Load(fichier));
            EXPECT_FALSE(f.Chargement());
            EXPECT_EQ(Verrou(fichier), c.verrouApres);
            if (c.reponse) {
                ASSERT_EQ(messages.Messages.size(), 1);
                EXPECT_EQ(messages.Messages[0].texte,
                          QStringLiteral("Impossible d'ouvrir le projet ! Projet ouvert ou mal fermé par ") + c.verrou +
                              QStringLiteral("\r\nDésirez-vous continuer ?"));
                EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Impossible d'ouvrir le projet"));
                EXPECT_EQ(messages.Messages[0].icone, vbCritical);
            } else {
                EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join("\n").toStdString();
            }
            EXPECT_EQ(Ouvert(f), c.ouvert);
            if (c.ouvert) {
                EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvane Studio v3.5 (") + fichier + QStringLiteral(")"));
                EXPECT_EQ(f.FichierProjet(), fichier);
                EXPECT_EQ(f.InfosProjet.Verrou, c.verrouApres);
                // Compared as QDir and not as text, so that a trailing separator in the setting
                // makes no difference.
                EXPECT_EQ(QDir(ParametresStudio::Sauvegarde()), QDir(Dossier(fichier)));
                EXPECT_EQ(f.OptionsGener, ParametresStudio::OptionGen());
                EXPECT_EQ(f.PanneauStatut2->text(), QStringLiteral("Utilisateur : Administrateur"));
                EXPECT_TRUE(f.framebouton->isVisibleTo(&f));
                EXPECT_TRUE(f.Frameprinc->isVisibleTo(&f));
                EXPECT_TRUE(f.Menus.value(QStringLiteral("Enregistrer"))->isEnabled());
                EXPECT_TRUE(f.Menus.value(QStringLiteral("maj_projet"))->isEnabled());
                EXPECT_TRUE(f.sauve);
                // The home page is previewed in the page view.
                (void)QTest::qWaitFor([&] { return !f.BrowserPage->url().isEmpty(); }, 60000);
                // The preview loads asynchronously, hence the wait above. Its result is dropped
                // because this check fails just as surely on a timeout and prints the address that
                // was reached.
                EXPECT_EQ(f.BrowserPage->url().scheme(), QString::fromLatin1(Navigateur::SchemaApercu))
                    << f.BrowserPage->url().toString().toStdString();
                // The quit asks, then gives the lock back.
                messages.Effacer();
                // No reply is queued for this question: the recorder's own default answer lets the
                // quit go through, as the emptied lock below shows.
                f.close();
                EXPECT_EQ(messages.Textes(), QStringList{MessageQuitter});
                EXPECT_EQ(Verrou(fichier), QString());
            } else {
                // Refused: nothing of the project was taken.
                EXPECT_FALSE(f.con);
                EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvane Studio"));
                EXPECT_TRUE(f.FichierProjet().isEmpty());
                EXPECT_EQ(ParametresStudio::Sauvegarde(), QStringLiteral("/avant"));
                EXPECT_EQ(ParametresStudio::OptionGen(), QStringLiteral("Statique_ssl"));
                // Buttons 2 to 6 of the tool bar need an open project, so they have to stay
                // disabled after a refusal.
                for (int i = 2; i <= 6; ++i)
                    EXPECT_FALSE(f.PictureToolBar[i]->isEnabled()) << i;
            }
        }
    }
}

TEST_F(CycleProjetTest, EarlyFailuresAreReportedWithTheirCauseAndOpenNothing)
{
    const QString fichier = Creer(QStringLiteral("Echec"));
    // Not a project file.
    const QString binaire = Dossier(fichier) + QStringLiteral("/Binaire.ovx");
    // The length is given explicitly because the first byte is a null: built from the literal
    // alone, the array would stop there and the file would be empty.
    FichierTexte::EcrireOctets(binaire, QByteArray("\0\1\2", 3));
    // The database is supplied under the matching name, so the unreadable project file is the one
    // thing that can make this opening fail.
    QFile::copy(Base(fichier), Base(binaire));
    // No database.
    const QString sansBase = Dossier(fichier) + QStringLiteral("/Seul.ovx");
    // The reverse case: a valid project file whose expected database, Database/Seul.mdb, does not
    // exist.
    QFile::copy(fichier, sansBase);

    for (const QString& chemin : {binaire, sansBase}) {
        messages.Effacer();
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(chemin));
        ASSERT_EQ(messages.Messages.size(), 1) << chemin.toStdString();
        EXPECT_TRUE(messages.Messages[0].texte.startsWith(QStringLiteral("Problème lors de l'ouverture du projet\r\n")));
        // The fixed opening line is 40 characters long, its "\r\n" included, so a longer text
        // proves that the cause of the failure was added after it.
        EXPECT_GT(messages.Messages[0].texte.size(), 40);
        EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
        EXPECT_EQ(messages.Messages[0].icone, vbCritical);
        EXPECT_FALSE(f.con);
        EXPECT_FALSE(f.ConVezuzIde);
        EXPECT_FALSE(f.Chargement());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvane Studio"));
        // Qt keeps override cursors on a stack for the whole application. A null pointer here
        // means that the failing path restored each one it set; a missed restore would leave the
        // wait cursor over later windows.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // A failed opening must not leave a lock behind, or a user on another machine would be asked
    // about a project that nobody has open. The other file cannot be read as a project, so it has
    // no lock to look at.
    EXPECT_EQ(Verrou(sansBase), QString());
}

TEST_F(CycleProjetTest, AMissingExportFolderFallsBackOnSiteExport)
{
    const QString fichier = Creer(QStringLiteral("Export"));
    InfoProjet info = LireFichierProjet(fichier);
    info.RepExport = QStringLiteral("/nulle/part");
    EcrireFichierProjet(fichier, info);
    const QString siteExport = Dossier(fichier) + QStringLiteral("/Site Export");
    // The fallback folder is made before the opening, so the missing folder is the one named in
    // the project file and not its replacement.
    QDir().mkpath(siteExport);
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    EXPECT_EQ(QDir(f.InfosProjet.RepExport), QDir(siteExport));
    // Written with the lock.
    EXPECT_EQ(QDir(LireFichierProjet(fichier).RepExport), QDir(siteExport));
}

// A project's data folder may hold thousands of files: its opening lists it once, for the
// temporary files a killed save left as for the menus' button pictures that the opening and the
// first preview look for.
TEST_F(CycleProjetTest, AnOpeningListsTheDataFolderOnce)
{
    const QString fichier = Creer(QStringLiteral("Listes"));
    const QString donnees = Dossier(fichier) + QStringLiteral("/donnees");
    // With these pictures gone, the opening and the preview search for files that are not there. A
    // search that listed the folder again for each of them would raise the count checked below.
    for (const char* nom : {"categ.jpg", "categ_sel.jpg", "page.jpg", "page_sel.jpg"})
        QFile::remove(donnees + QLatin1Char('/') + QLatin1String(nom));

    // Created after the project and before the window, so that the count covers the opening but
    // not the listings made by the creation code.
    AppelsSystemeDeTest appels;
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    // The count is on the exact path of the folder. A listing of a subfolder such as donnees/temp
    // has another path and does not add to it.
    EXPECT_EQ(appels.Listes().count(donnees), 1) << qPrintable(appels.Listes().join(QLatin1Char('\n')));
}

// The program folder copied whole, so that one file of it can be changed.
class ProgrammeCopie
{
public:
    ProgrammeCopie()
    {
        // The real folder's path has to be read before the variable is set at the end of this
        // constructor; afterwards the program folder is the copy itself.
        const QString source = ProgramFolder::Path();
        QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QString relatif = QDir(source).relativeFilePath(chemin);
            // QFile::copy does not create folders, so each file's parent is made first. As the
            // iterator returns files only, an empty folder of the program is not reproduced.
            QDir().mkpath(QFileInfo(m_dossier.filePath(relatif)).path());
            QFile::copy(chemin, m_dossier.filePath(relatif));
        }
        m_variable.Set(m_dossier.path());
    }
    QString Fichier(const QString& relatif) const { return m_dossier.filePath(relatif); }

private:
    QTemporaryDir m_dossier;
    VariableDeTest m_variable{"ORVANE_PROGRAM_DIR"};
};

TEST_F(CycleProjetTest, PageTypeListMissingOrAlteredIsReportedAndTheOpeningGoesOn)
{
    const QString fichier = Creer(QStringLiteral("Types"));
    // Each case changes the page type list of a fresh copy of the program folder. A missing or
    // altered list gives one message and still leaves the project open.
    const struct {
        const char* nom;
        std::function<void(const QString&)> preparer;
        QStringList attendus;
    } cas[] = {
        {"sound", [](const QString&) {}, {}},
        {"missing", [](const QString& liste) { QFile::remove(liste); }, {ListeTypesPage::MessageManquant}},
        {"altered", [](const QString& liste) {
             // The replacement is a single line coded with CleProgramme, so this case is a list
             // with other content and not a file of stray bytes.
             CodageTexte codage;
             codage.DefinirCle(CodageTexte::CleProgramme);
             FichierTexte::EcrireOctets(liste, (codage.CoderLigne(QStringLiteral("Autre"), false) + "\r\n").toUtf8());
         },
         {ListeTypesPage::MessageAltere}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Built before the window, which finds the list through the program folder, and dropped at
        // the end of the turn, so that one case's damage does not reach the next.
        ProgrammeCopie programme;
        c.preparer(programme.Fichier(QStringLiteral("cfg/TypePage.sps")));
        messages.Effacer();
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        EXPECT_EQ(messages.Textes(), c.attendus);
        EXPECT_TRUE(Ouvert(f));
        f.close();
    }
}

// The login dialog, answering from a script.
class IdentificationScriptee final : public DialogueIdentification
{
public:
    // One answer to the dialog. When annuler is set, the other fields are ignored; otherwise all
    // three go to Identifier, which decides between the guest and a named user.
    struct Reponse {
        bool invite = false;
        QString nom, passe;
        bool annuler = false;
    };
    QList<Reponse> Reponses;
    QList<int> Erreurs;
    void Ouvrir(OrvaneUser& user, int32_t erreur) override
    {
        // The error code is recorded before the answer is given, so Erreurs holds one entry per
        // opening of the dialog: 0 for a first request, -1 for the one that follows a wrong
        // password. Reponses must hold an answer for each opening, since takeFirst needs a list
        // that is not empty.
        Erreurs << erreur;
        const Reponse r = Reponses.takeFirst();
        if (r.annuler)
            user.numUSER = OrvaneUser::Annule;
        else
            user.Identifier(r.invite, r.nom, r.passe);
    }
};

TEST_F(CycleProjetTest, LoginCases)
{
    const QString fichier = Creer(QStringLiteral("Login"));
    {
        // The connection lives in its own block, so that it is closed before a window opens the
        // same database. The group is created with admingroupe at 0, which is why its user is
        // later refused the options. The apostrophes in the name and password check that they pass
        // through the login unharmed.
        Connexion c;
        c.Open(Base(fichier));
        c.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe, admingroupe) VALUES (1, 'Rédacteurs', 0)"));
        c.Execute(QStringLiteral("INSERT INTO GroupeCateg (numGroupe, numCateg) VALUES (1, 0)"));
        GestionUtilisateurs::CreerUtilisateur(c, 1, QStringLiteral("O'Brien"), QStringLiteral("l'été"));
    }
    using R = IdentificationScriptee::Reponse;
    const struct {
        const char* nom;
        QList<R> reponses;
        QList<int> erreurs;
        bool ouvert;
        QString utilisateur;
    } cas[] = {
        {"guest", {R{true}}, {0}, true, QStringLiteral("Utilisateur : INVITE")},
        {"wrong password, then right", {R{false, "O'Brien", "faux"}, R{false, "O'Brien", "l'été"}}, {0, -1}, true,
         QStringLiteral("Utilisateur : O'Brien")},
        {"cancel quits", {R{false, {}, {}, true}}, {0}, false, QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        IdentificationScriptee dialogue;
        dialogue.Reponses = c.reponses;
        // Puts the scripted dialog in place of the real one for this turn. It has to exist before
        // Form_Load, which asks for the login during the opening.
        DialogueIdentification::Portee portee(dialogue);
        messages.Effacer();
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        EXPECT_EQ(dialogue.Erreurs, c.erreurs);
        EXPECT_EQ(Ouvert(f), c.ouvert);
        if (c.ouvert) {
            EXPECT_EQ(f.PanneauStatut2->text(), c.utilisateur);
            EXPECT_FALSE(f.Menus.value(QStringLiteral("maj_projet"))->isEnabled());
            // Not an administrator: no options.
            DialoguesOptionsStudio options(f);
            DialoguesOptions::Portee porteeOptions(options);
            f.Parametres_Click();
            // A second road to the same options. Both calls must be refused with the same text, so
            // the message is expected twice.
            f.label_site1_Click(31);
            const QString droits = QStringLiteral("Pas de droits pour modifier les paramètres du site !");
            EXPECT_EQ(messages.Textes(), (QStringList{droits, droits}));
            messages.Effacer();
            f.close();
        } else {
            // A cancelled login leaves nothing open and the studio quits without a question, once
            // its load has ended.
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.QuitterEstConfirme(); }, 60000));
            EXPECT_TRUE(messages.Messages.isEmpty());
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvane Studio"));
        }
        // The window is still alive at this point, so an empty lock is the work of the close or of
        // the cancelled login, not of the window's destruction.
        EXPECT_EQ(Verrou(fichier), QString());
    }
}

TEST_F(CycleProjetTest, SaveCommitsBothDatabasesAndEmptiesTheWorkingCopies)
{
    const QString fichier = Creer(QStringLiteral("Sauve"));
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    Modifier(f, 41);
    const QString temp = Dossier(fichier) + QStringLiteral("/donnees/temp/");
    // Two kinds of file that a save must clear from temp: the earlier version of a.jpg kept under
    // the "copie_" prefix, and ab.gif, whose whole name is six characters, as long as that prefix,
    // but does not start with it.
    FichierTexte::EcrireOctets(temp + QStringLiteral("copie_a.jpg"), "ancienne");
    FichierTexte::EcrireOctets(temp + QStringLiteral("ab.gif"), "court");
    FichierTexte::EcrireOctets(Dossier(fichier) + QStringLiteral("/donnees/a.jpg"), "nouvelle");
    // Nothing is visible from outside before the save, which shows that the row found afterwards
    // was committed by the save and not by the insertion.
    EXPECT_EQ(Rubrique(fichier, 41), QString());

    f.Menus.value(QStringLiteral("Enregistrer"))->trigger();
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join("\n").toStdString();
    EXPECT_TRUE(f.sauve);
    EXPECT_TRUE(Ouvert(f));
    EXPECT_EQ(Rubrique(fichier, 41), QStringLiteral("Rubrique 41"));
    EXPECT_TRUE(MotCle(fichier, 41));
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files).isEmpty());
    // A save drops the old version and keeps the new one. Restoring copie_a.jpg over a.jpg, as a
    // quit without saving does, would bring back "ancienne" here.
    EXPECT_EQ(FichierTexte::LireOctets(Dossier(fichier) + QStringLiteral("/donnees/a.jpg")), QByteArray("nouvelle"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvane Studio v3.5 (") + fichier + QStringLiteral(")"));
    EXPECT_EQ(f.con->CommandTimeout, 30);
    // A save marks the window busy while it runs. A count left above 0 would hold back each later
    // autosave and make a close wait.
    EXPECT_EQ(f.NombreOccupations(), 0);

    // A project file that cannot be written: the database work is saved, the failure said and
    // the project stays unsaved.
    Modifier(f, 42);
    // A folder takes the project file's place, so writing the file fails whatever rights the test
    // runs with, where removing the write permission would not stop an administrator account.
    QFile::remove(fichier);
    QDir().mkpath(fichier);
    f.Enregistrer_Click();
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].texte.startsWith(QStringLiteral("L'enregistrement du projet a échoué :\r\n")));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Enregistrement"));
    EXPECT_FALSE(f.sauve);
    // The databases are committed even though the project file fails, so row 42 is found while
    // sauve stays false: the user is still offered a save for the part that did not succeed.
    EXPECT_EQ(Rubrique(fichier, 42), QStringLiteral("Rubrique 42"));
    EXPECT_TRUE(Ouvert(f));
}

TEST_F(CycleProjetTest, AutosaveCountsDownAndWaitsForTheWindowAndTheBusyCount)
{
    const QString fichier = Creer(QStringLiteral("Auto"));
    // Must be called before the window is created, as the interval is read from the project file
    // at the opening.
    auto intervalle = [&](int minutes) {
        InfoProjet info = LireFichierProjet(fichier);
        info.SauvegardeAuto = minutes;
        EcrireFichierProjet(fichier, info);
    };
    const QString fin = QStringLiteral(" avant la sauvegarde automatique");
    // Ticks, each after a change: which ones saved.
    auto tic = [](frmPrincipal& f) {
        // The flag is cleared first, so its value after the call says whether this very tick
        // saved. Calling the timer's handler directly stands for one elapsed minute without
        // waiting for it.
        f.sauve = false;
        f.TimerSaveAuto_Timer();
        return f.sauve;
    };

    intervalle(5);
    {
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        f.showMaximized();
        EXPECT_TRUE(f.TimerSaveAuto.isActive());
        EXPECT_TRUE(f.PanneauStatut1->text().endsWith(QStringLiteral(" - 5 minutes") + fin));
        QList<bool> sauves;
        for (int k = 0; k < 6; ++k)
            sauves << tic(f);
        // From 5 the count goes 4, 3, 2, 1 and then 0, where the fifth tick saves and puts it back
        // to 5. The sixth brings it to 4, the value checked next.
        EXPECT_EQ(sauves, (QList<bool>{false, false, false, false, true, false}));
        EXPECT_EQ(f.CompteurAutosave(), 4);

        // Busy at expiry: no save, the count starts again.
        for (int k = 0; k < 3; ++k)
            tic(f);
        // Three ticks have brought the count from 4 to 1, so the next one is the expiry. It finds
        // the window busy, does not save and starts again at 5 instead of trying once more a
        // minute later.
        f.Occuper();
        EXPECT_FALSE(tic(f));
        f.Liberer();
        EXPECT_EQ(f.CompteurAutosave(), 5);

        // Not maximised: the count goes below 0 until the window is maximised again.
        f.showNormal();
        // The change of window state reaches the window through the event queue, so the queue is
        // emptied before the ticks that depend on it.
        QApplication::processEvents();
        sauves.clear();
        for (int k = 0; k < 7; ++k)
            sauves << tic(f);
        EXPECT_EQ(sauves, QList<bool>(7, false));
        // Seven ticks from 5 give -2. Unlike the busy case, a window that is not maximised does
        // not restart the count, so the save stays due.
        EXPECT_EQ(f.CompteurAutosave(), -2);
        EXPECT_TRUE(f.PanneauStatut1->text().endsWith(QStringLiteral(" - -2 minutes") + fin));
        f.showMaximized();
        QApplication::processEvents();
        // The count is already below 0, so the first tick after the window is maximised saves at
        // once and sets it back to 5.
        EXPECT_TRUE(tic(f));
        EXPECT_EQ(f.CompteurAutosave(), 5);
        f.close();
    }

    intervalle(1);
    {
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        f.showMaximized();
        EXPECT_TRUE(f.PanneauStatut1->text().endsWith(QStringLiteral(" - 1 minutes") + fin));
        // With an interval of 1 each tick is an expiry: the count falls to 0, the save runs and
        // the count returns to 1. The text set by the opening says "1 minutes", the one a tick
        // writes says "1 minute".
        EXPECT_TRUE(tic(f));
        EXPECT_TRUE(tic(f));
        EXPECT_TRUE(f.PanneauStatut1->text().endsWith(QStringLiteral(" - 1 minute") + fin));
        f.close();
    }

    // An interval of 0 turns the autosave off: the timer is not started and the status bar does
    // not mention it.
    intervalle(0);
    {
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        EXPECT_FALSE(f.TimerSaveAuto.isActive());
        EXPECT_FALSE(f.PanneauStatut1->text().contains(fin));
    }
}

TEST_F(CycleProjetTest, OptionsApplyTheAutosaveOnlyWhenValidated)
{
    const QString fichier = Creer(QStringLiteral("Options"));
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    int occupe = 0;
    auto repondre = [&](bool valider, int minutes) {
        // The answer is prepared before the command that opens the dialog, because a modal dialog
        // blocks that command until it is closed. valider and minutes are captured by value: they
        // are parameters of repondre, which has returned by the time this runs.
        QuandFenetreModale<frmOptions>([&, valider, minutes](frmOptions& o) {
            occupe = f.NombreOccupations();
            o.findChild<QCheckBox*>(QStringLiteral("CheckActiveSave"))->click();
            // The row number serves as the number of minutes: choosing row 3 is expected to give
            // an interval of 3 below.
            o.findChild<QListWidget*>(QStringLiteral("SaveMin"))->setCurrentRow(minutes);
            o.findChild<QPushButton*>(valider ? QStringLiteral("cmdValider") : QStringLiteral("CmdAnnuler"))->click();
        });
    };

    repondre(false, 3);
    f.Menus.value(QStringLiteral("Parametres"))->trigger();
    // Read while the dialog was open: the window counts as busy during that time, so an autosave
    // cannot run underneath it. The count must be back to 0 once the dialog has closed.
    EXPECT_GT(occupe, 0);
    EXPECT_EQ(f.NombreOccupations(), 0);
    // The box was ticked and a row chosen before the dialog was cancelled, so these checks prove
    // that neither the window, nor its timer, nor the project file took the values.
    EXPECT_TRUE(f.sauve);
    EXPECT_FALSE(f.TimerSaveAuto.isActive());
    EXPECT_EQ(f.InfosProjet.SauvegardeAuto, 0);
    EXPECT_EQ(LireFichierProjet(fichier).SauvegardeAuto, 0);

    repondre(true, 3);
    f.Parametres_Click();
    EXPECT_FALSE(f.sauve);
    EXPECT_TRUE(f.TimerSaveAuto.isActive());
    EXPECT_EQ(f.CompteurAutosave(), 3);
    EXPECT_TRUE(f.PanneauStatut1->text().endsWith(QStringLiteral(" - 3 minutes avant la sauvegarde automatique")));
    EXPECT_EQ(f.InfosProjet.SauvegardeAuto, 3);
    // The interval reaches the project file as soon as the dialog is validated, without waiting
    // for a save, although sauve is false at the same moment.
    EXPECT_EQ(LireFichierProjet(fichier).SauvegardeAuto, 3);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // The transfer link opens the same dialog on its tab, for the administrator.
    DialoguesOptionsStudio options(f);
    DialoguesOptions::Portee portee(options);
    // The commands are refreshed once the option dialogs are connected, so that the window takes
    // them into account before the link is used.
    f.MettreAJourCommandes();
    // The validated options left the project marked unsaved. The flag is set again so that the
    // last check can show that a cancelled dialog does not clear it.
    f.sauve = true;
    int onglet = -1;
    QuandFenetreModale<frmOptions>([&](frmOptions& o) {
        onglet = o.findChild<QTabWidget*>(QStringLiteral("optionsonglets"))->currentIndex();
        o.findChild<QPushButton*>(QStringLiteral("CmdAnnuler"))->click();
    });
    f.label_site1_Click(24);
    EXPECT_EQ(onglet, 2);
    EXPECT_TRUE(f.sauve);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join("\n").toStdString();
}

// The wizard, answering a path or nothing.
class AssistantScripte final : public AssistantProjet
{
public:
    QString Reponse;
    int Appels = 0;
    QString Ouvrir() override
    {
        // Counting the calls lets a test tell a wizard that was cancelled, which returns an empty
        // path, from one that was not opened at all.
        ++Appels;
        return Reponse;
    }
};

TEST_F(CycleProjetTest, OpenRecentAndNewLeaveTheProjectAsTheAnswersSay)
{
    const QString a = Creer(QStringLiteral("Alpha"));
    const QString b = Creer(QStringLiteral("Beta"));
    enum Commande { Ouvrir, Recent, Nouveau };
    const struct {
        const char* nom;
        Commande commande;
        bool modifie;
        QList<int> reponses;
        QString cible; // what the start screen, the recent entry or the wizard opens; empty: cancel
        bool travailGarde; // Alpha's change in its database
        bool aOuvert; // Alpha open afterwards
        bool verrouA; // Alpha's lock line kept
    } cas[] = {
        {"Open, unsaved, Yes, cancel", Ouvrir, true, {vbYes}, {}, true, true, true},
        {"Open, unsaved, No, cancel", Ouvrir, true, {vbNo}, {}, false, true, true},
        {"Open, saved, Beta", Ouvrir, false, {}, b, false, false, false},
        {"Open, unsaved, No, Beta", Ouvrir, true, {vbNo}, b, false, false, false},
        {"Recent, unsaved, Cancel", Recent, true, {vbCancel}, b, false, true, true},
        {"Recent, unsaved, No, Beta", Recent, true, {vbNo}, b, false, false, false},
        {"Recent, unsaved, Yes, Alpha again", Recent, true, {vbYes}, a, true, true, true},
        {"New, unsaved, No, cancelled", Nouveau, true, {vbNo}, {}, false, true, true},
        // Every command that leaves the work lets the user change their mind.
        {"Open, unsaved, Cancel", Ouvrir, true, {vbCancel}, b, false, true, true},
        {"New, unsaved, Cancel", Nouveau, true, {vbCancel}, b, false, true, true},
        {"New, saved, Beta", Nouveau, false, {}, b, false, false, false},
    };
    // Alpha's database is shared by all the cases and keeps what earlier ones saved, so each case
    // looks for a number of its own.
    int numero = 100;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ++numero;
        // Each turn ends by destroying its window without closing it, so a lock may remain in
        // whichever project was open. Clearing both makes the lock checks below speak of this case
        // alone.
        EcrireVerrou(a, QString());
        EcrireVerrou(b, QString());
        messages.Effacer();
        AssistantScripte assistant;
        AssistantProjet::Portee portee(assistant);
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(a));
        ASSERT_TRUE(Ouvert(f));
        // Without unsaved work a keyword is still inserted but sauve is left alone, so no question
        // is asked. This gives the later check on VezuzIde.mdb a row to look for in the saved
        // cases too.
        if (c.modifie)
            Modifier(f, numero);
        else
            f.ConVezuzIde->Execute(QStringLiteral("INSERT INTO MotCle (NumMotCle, NomMotCle) VALUES (?, 'mot')"),
                                   {numero});
        // The queue is replaced after the opening, so the first reply goes to the question raised
        // by the command.
        messages.Reponses = QQueue<int>();
        for (int r : c.reponses)
            messages.Reponses.enqueue(r);
        switch (c.commande) {
        case Ouvrir:
            // Cancelled, the question leaves the start screen unopened.
            if (c.reponses.value(0) != vbCancel)
                QuandFenetreModale<frmDemarrage>([&](frmDemarrage& d) {
                    if (c.cible.isEmpty()) {
                        d.CommandAnnuler->click();
                        return;
                    }
                    d.OptionOuvrir->setChecked(true);
                    // The list shows a label and not the path, so the wanted entry is found by
                    // building the same label from the path. Its place cannot be fixed in advance,
                    // since the order changes with each opening.
                    for (int k = 0; k < d.ListMRU->count(); ++k)
                        if (d.ListMRU->item(k)->text() == frmDemarrage::LibelleListe(c.cible))
                            d.ListMRU->setCurrentRow(k);
                    d.CommandOK->click();
                });
            f.Menus.value(QStringLiteral("Ouvrir"))->trigger();
            break;
        case Recent:
            // Entries are numbered from 1 up to and including Count. The search stops at the first
            // match, because opening a project reorders the list being read.
            for (int k = 1; k <= f.m_clsMRU->Count(); ++k)
                if (f.m_clsMRU->GetName(k) == c.cible) {
                    f.MRU_Click(k);
                    break;
                }
            break;
        case Nouveau:
            assistant.Reponse = c.cible;
            f.Menus.value(QStringLiteral("Nouveau"))->trigger();
            // A Cancel to the save question must stop the command before the wizard appears, so no
            // call is expected then, and exactly one otherwise.
            EXPECT_EQ(assistant.Appels, c.reponses.value(0) == vbCancel ? 0 : 1);
            break;
        }
        QStringList attendus;
        if (c.modifie)
            attendus << MessageEnregistrer;
        EXPECT_EQ(messages.Textes(), attendus);
        if (c.modifie && !messages.Messages.isEmpty()) {
            EXPECT_EQ(messages.Messages[0].boutons, vbYesNoCancel);
            EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Enregistrement"));
        }
        const bool annule = c.reponses.value(0) == vbCancel;
        // The change is in Alpha's database when saved, or still in the open transaction.
        EXPECT_EQ(!Rubrique(a, numero).isEmpty(), c.travailGarde);
        if (annule) {
            EXPECT_FALSE(f.sauve);
            // Read through the window's own connection, which sees its uncommitted row. Together
            // with the empty result from outside, this shows that a Cancel leaves the change
            // pending in the transaction, neither saved nor lost.
            Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM Categorie WHERE NumCategorie = ?"), f.con.get(), Recordset::LectureSeule,
                    {numero});
            EXPECT_FALSE(rs.Eof());
        } else {
            // VezuzIde.mdb keeps its changes on every road that leaves the work.
            EXPECT_TRUE(MotCle(a, numero));
        }
        // Some Cancel cases name Beta as their target although the command stops before reaching
        // it, so the answer is part of this condition.
        const bool bOuvert = !c.cible.isEmpty() && c.cible == b && !annule;
        // Holds for the cancelled start screen and wizard too: even after a "No" has discarded the
        // work, Alpha is open again with a transaction on each database.
        EXPECT_TRUE(Ouvert(f));
        EXPECT_EQ(f.FichierProjet(), c.aOuvert ? a : b);
        EXPECT_EQ(!Verrou(a).isEmpty(), c.verrouA);
        EXPECT_EQ(!Verrou(b).isEmpty(), bOuvert);
        EXPECT_EQ(f.con->CommandTimeout, 30);
        EXPECT_EQ(f.NombreOccupations(), 0);
    }
}

// A project opened from the File menu's recent entries comes first in the list, in the menu and
// in the settings, as one opened from the start screen does.
TEST_F(CycleProjetTest, ARecentProjectOpenedFromTheMenuComesFirstInTheList)
{
    const QString a = Creer(QStringLiteral("Alpha"));
    const QString b = Creer(QStringLiteral("Beta"));
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(b));
    // The starting order: Beta was created and opened last, so it comes before Alpha, and the
    // click on entry 2 below opens Alpha.
    ASSERT_EQ(f.m_clsMRU->GetName(1), b);
    ASSERT_EQ(f.m_clsMRU->GetName(2), a);

    f.MRU_Click(2);

    EXPECT_EQ(messages.Textes(), QStringList());
    EXPECT_EQ(f.FichierProjet(), a);
    EXPECT_EQ(f.m_clsMRU->GetName(1), a);
    EXPECT_EQ(f.m_clsMRU->GetName(2), b);
    // A second list object is filled from the settings, so the order is checked as stored and not
    // only in the window's memory.
    clsRecentlyUsedList lue;
    lue.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
    lue.ReadList();
    EXPECT_EQ(lue.GetName(1), a);
    EXPECT_EQ(lue.GetName(2), b);
}

// The generation mode chosen in the window is the one the project opens in next, after a save as
// after a quit without saving, whatever the settings held in between.
TEST_F(CycleProjetTest, TheModeChosenIsTheModeTheProjectOpensIn)
{
    // Connects the real generation commands for the whole test. Declared first, the connection
    // outlives the windows whose mode entries depend on it.
    CommandesGeneration::Portee commandes(*CommandesGenerationStudio::Raccordement());
    const QString fichier = Creer(QStringLiteral("Mode"));
    // The cases share one project, and each chooses another mode than the case before it:
    // includes, dynamic, static, then includes again. A choice that was not written to the file
    // would therefore show as the previous case's mode.
    const struct {
        const char* nom;
        const char* entree;
        const char* mode;
        bool sauver;
    } cas[] = {
        {"includes, saved", "mnu_statique_ssl", "Statique_ssl", true},
        {"dynamic, nothing to save", "mnu_dynamique", "Dynamique", false},
        {"static, nothing to save", "mnu_statique", "Statique", false},
        {"includes, nothing to save", "mnu_statique_ssl", "Statique_ssl", false},
    };
    int numero = 300;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Effacer();
        {
            // This window lives in its own block, so it is gone before a second one opens the same
            // project.
            frmPrincipal f;
            ASSERT_TRUE(f.Form_Load(fichier));
            f.Menus.value(QString::fromLatin1(c.entree))->trigger();
            if (c.sauver) {
                Modifier(f, ++numero);
                f.Menus.value(QStringLiteral("Enregistrer"))->trigger();
            }
            // A mode chosen marks every page for the next generation: unsaved work, which the
            // close offers to save; answered "Non", the project file keeps the mode all the same.
            messages.Reponses << (c.sauver ? vbOK : vbNo);
            f.close();
            ASSERT_TRUE(f.QuitterEstConfirme());
            EXPECT_EQ(messages.Textes().value(0),
                      c.sauver ? MessageQuitter : QStringLiteral("Voulez-vous enregistrer le projet ?"));
            messages.Effacer();
        }
        // Another project opened meanwhile leaves its own mode in the settings.
        ParametresStudio::SetOptionGen(QStringLiteral("Statique"));

        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        EXPECT_EQ(f.OptionsGener, QString::fromLatin1(c.mode));
        EXPECT_EQ(ParametresStudio::OptionGen(), QString::fromLatin1(c.mode));
        for (const char* entree : {"mnu_dynamique", "mnu_statique", "mnu_statique_ssl"})
            EXPECT_EQ(f.Menus.value(QString::fromLatin1(entree))->isChecked(), qstrcmp(entree, c.entree) == 0)
                << entree;
        messages.Reponses << vbOK;
        f.close();
    }
    // Number 301 comes from the first case, the only one that saves a change: numero starts at 300
    // and is raised just before use.
    EXPECT_EQ(Rubrique(fichier, 301), QStringLiteral("Rubrique 301"));
    // The recorder was last emptied in the middle of the final turn, so this covers the last
    // window. Opening a project in its stored mode does not count as unsaved work, and its close
    // asks only the quit question.
    for (const auto& m : messages.Messages)
        EXPECT_EQ(m.texte, MessageQuitter);
}

TEST_F(CycleProjetTest, QuitAnswersLeaveTheDatabasesAndTheLockAsTheySay)
{
    const QString fichier = Creer(QStringLiteral("Quitter"));
    const QString donnees = Dossier(fichier) + QStringLiteral("/donnees/");
    // A Cancel and a "No" both leave no committed row, for different reasons: after the Cancel the
    // change waits in the open transaction, after the "No" it has been rolled back.
    const struct {
        const char* nom;
        int reponse;
        bool quitte;
        bool travailGarde;
    } cas[] = {
        {"Cancel", vbCancel, false, false},
        {"No", vbNo, true, false},
        {"Yes", vbYes, true, true},
    };
    int numero = 200;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ++numero;
        messages.Effacer();
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        Modifier(f, numero);
        // An object's working copy: the saved file is kept in temp under "copie_".
        FichierTexte::EcrireOctets(donnees + QStringLiteral("b.jpg"), "modifiée");
        FichierTexte::EcrireOctets(donnees + QStringLiteral("temp/copie_b.jpg"), "enregistrée");
        messages.Reponses << c.reponse;
        f.close();
        EXPECT_EQ(messages.Textes(), QStringList{MessageEnregistrer});
        EXPECT_EQ(f.QuitterEstConfirme(), c.quitte);
        EXPECT_EQ(!Rubrique(fichier, numero).isEmpty(), c.travailGarde);
        if (!c.quitte) {
            EXPECT_TRUE(Ouvert(f));
            EXPECT_FALSE(f.sauve);
            EXPECT_FALSE(Verrou(fichier).isEmpty());
            // The window is destroyed here without a quit and its lock stays in the file. It names
            // this machine, so the next case opens the project without a question.
            continue;
        }
        // Checked after the "No" as well: quitting without saving gives up the changes to the
        // project's main database but keeps those made to VezuzIde.mdb.
        EXPECT_TRUE(MotCle(fichier, numero));
        EXPECT_EQ(Verrou(fichier), QString());
        // A "No" puts the kept version back over b.jpg, a "Yes" leaves the modified file in place.
        // Both empty temp, so a later opening finds nothing to restore.
        EXPECT_EQ(FichierTexte::LireOctets(donnees + QStringLiteral("b.jpg")),
                  c.reponse == vbNo ? QByteArray("enregistrée") : QByteArray("modifiée"));
        EXPECT_TRUE(QDir(donnees + QStringLiteral("temp")).entryList(QDir::Files).isEmpty());
    }
}

// The window manager's close can arrive while a long command (a save) lets events through: the
// project stays open under the command, and the window asks its question once the command ends.
TEST_F(CycleProjetTest, AWindowClosedWhileACommandRunsClosesWhenItHasEnded)
{
    const QString fichier = Creer(QStringLiteral("Longue"));
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));

    // Stands for a running command: while the count is above 0, the close is put off instead of
    // asking its question.
    f.Occuper();
    f.close();
    // What the close posted is handled, and the command still runs.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Textes(), QStringList());
    EXPECT_FALSE(f.QuitterEstConfirme());
    EXPECT_TRUE(Ouvert(f));

    // The reply is queued before the count drops to 0, since the question may be asked at any
    // moment from then on.
    messages.Reponses << vbOK;
    f.Liberer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.QuitterEstConfirme(); }));
    EXPECT_EQ(messages.Textes(), QStringList{MessageQuitter});
    EXPECT_EQ(Verrou(fichier), QString());
}

// The close can also arrive while the studio starts: its load lets events through before the
// program's event loop runs, where a quit would be lost. The project opens whole under it, and the
// close, question and quit come once the load has ended, from the program's event loop.
TEST_F(CycleProjetTest, AWindowClosedWhileTheStudioStartsClosesOnceStarted)
{
    const QString fichier = Creer(QStringLiteral("Demarrage"));
    frmPrincipal f;
    // Handled among the first events the load lets through.
    QTimer::singleShot(0, &f, &QWidget::close);
    ASSERT_TRUE(f.Form_Load(fichier));
    EXPECT_TRUE(Ouvert(f));
    // The close has been received but must not have acted yet: the project is fully open, and the
    // question waits for the event loop that the wait below runs.
    EXPECT_FALSE(f.QuitterEstConfirme());
    EXPECT_EQ(messages.Textes(), QStringList());

    messages.Reponses << vbOK;
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.QuitterEstConfirme(); }, 60000));
    EXPECT_EQ(messages.Textes(), QStringList{MessageQuitter});
    EXPECT_EQ(Verrou(fichier), QString());
}

} // namespace

namespace {

// The studio killed while it works: run as a child process of the test below, on the project the
// variable names. It opens the project, saves a change, makes more changes (one through a working
// copy in donnees/temp), says it is ready and waits to be killed.
TEST_F(CycleProjetTest, ChildWorkUntilKilled)
{
    // In an ordinary run of the whole suite the variable is not set and the test is skipped;
    // otherwise it would block in the loop at its end.
    const QString fichier = qEnvironmentVariable(ProcessusEnfant::VariableProjet);
    if (fichier.isEmpty())
        GTEST_SKIP() << "run by KilledStudioLeavesTheLastSave";
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    ASSERT_TRUE(Ouvert(f));
    // Row 301 is saved and row 302 is not. The parent looks for both numbers after the kill, so
    // the two tests must agree on them.
    Modifier(f, 301);
    f.Enregistrer_Click();
    ASSERT_TRUE(f.sauve);
    Modifier(f, 302);
    const QString donnees = Dossier(fichier) + QStringLiteral("/donnees/");
    FichierTexte::EcrireOctets(donnees + QStringLiteral("temp/copie_c.jpg"), "enregistrée");
    FichierTexte::EcrireOctets(donnees + QStringLiteral("c.jpg"), "modifiée");
    // Has to come last: the parent kills this process as soon as the file exists, so anything
    // written after it might not be there.
    FichierTexte::EcrireOctets(fichier + QStringLiteral(".pret"), "1");
    // The studio goes on serving its events until the parent kills it.
    QEventLoop boucle;
    // Nothing is connected to end this loop, so the process leaves it only by being killed.
    boucle.exec();
}

TEST_F(CycleProjetTest, KilledStudioLeavesTheLastSave)
{
    const QString fichier = Creer(QStringLiteral("Tue"));
    const QString donnees = Dossier(fichier) + QStringLiteral("/donnees/");
    // The same bytes as the child keeps in copie_c.jpg, so finding them in c.jpg at the end shows
    // that the copy was put back over the child's change.
    FichierTexte::EcrireOctets(donnees + QStringLiteral("c.jpg"), "enregistrée");

    // Started with a temporary folder of this test's, which the killed child cannot empty.
    ProcessusEnfant processus(QStringLiteral("CycleProjetTest.ChildWorkUntilKilled"), fichier, QString());
    QProcess& enfant = processus.processus;
    ASSERT_TRUE(enfant.waitForStarted(30000));
    (void)QTest::qWaitFor([&] {
        // The wait also ends when the child has stopped, so a child that fails early is reported
        // at once, with its output, instead of after two minutes.
        return QFile::exists(fichier + QStringLiteral(".pret")) || enfant.state() == QProcess::NotRunning;
    }, 120000);
    ASSERT_TRUE(QFile::exists(fichier + QStringLiteral(".pret"))) << enfant.readAll().toStdString();
    ::kill(pid_t(enfant.processId()), SIGKILL);
    ASSERT_TRUE(enfant.waitForFinished(30000));
    // SIGKILL cannot be caught, so the child ran no quit and no destructor: its lock, its open
    // transactions and its working copy are left exactly as they were.
    EXPECT_EQ(enfant.exitStatus(), QProcess::CrashExit);

    // The databases are SQLite files in spite of their ".mdb" ending. integrity_check returns the
    // single row "ok" when it finds no damage, and one row per problem otherwise.
    for (const QString& base : {Base(fichier), QString(Dossier(fichier) + QStringLiteral("/Database/VezuzIde.mdb"))})
        EXPECT_EQ(Lignes(base, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});

    // Opened again on this computer: no question; the saved work is there, the rest is gone and
    // the working copy is put back.
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join("\n").toStdString();
    EXPECT_TRUE(Ouvert(f));
    // The outcome of a killed studio is the state of its last save: row 301 is present and 302 is
    // gone. VezuzIde.mdb loses its late row too, unlike after an ordinary quit, which would have
    // committed it.
    EXPECT_EQ(Rubrique(fichier, 301), QStringLiteral("Rubrique 301"));
    EXPECT_EQ(Rubrique(fichier, 302), QString());
    EXPECT_TRUE(MotCle(fichier, 301));
    EXPECT_FALSE(MotCle(fichier, 302));
    EXPECT_EQ(FichierTexte::LireOctets(donnees + QStringLiteral("c.jpg")), QByteArray("enregistrée"));
    EXPECT_TRUE(QDir(donnees + QStringLiteral("temp")).entryList(QDir::Files).isEmpty());
}

// The task panels of the main window in a font larger than the tests' own: the help picture at
// the foot of each panel keeps clear of the links, as a user with a larger font sees them.
TEST(PanneauxTaches, LImageDAideNeCouvreAucunLien)
{
    ScopedMessageRecorder messages;
    const QFont avant = QApplication::font();
    QFont grande = avant;
    grande.setPointSizeF(avant.pointSizeF() * 1.5);
    QApplication::setFont(grande);
    {
        frmPrincipal f;
        f.show();
        // The panels get their final geometry while events are processed, so the rectangles are
        // compared only after this.
        QApplication::processEvents();
        // The two arrays run in parallel, with picture k belonging to panel k, so their sizes must
        // match before the loop uses one index for both.
        ASSERT_EQ(f.Framesite.size(), f.ImageAide.size());
        for (int k = 0; k < f.Framesite.size(); ++k) {
            QLabel* image = f.ImageAide[k];
            // A picture hidden to make room is accepted: only one that would be shown with its
            // panel may not overlap a link. isVisibleTo asks this relative to the panel, so panels
            // that are not on screen are checked as well.
            for (LienTache* lien : f.Framesite[k]->findChildren<LienTache*>())
                EXPECT_FALSE(image->isVisibleTo(f.Framesite[k]) && image->geometry().intersects(lien->geometry()))
                    << "panel " << k << ": " << lien->text().toStdString();
        }
    }
    // The font belongs to the whole application, so it is put back for the tests that run after
    // this one in the same process.
    QApplication::setFont(avant);
}

} // namespace
