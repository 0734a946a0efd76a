// The site transfer against an FTP server of 127.0.0.1 (pyftpdlib) on a real new project: the
// outbox sent and emptied, the export flags cleared, its messages, the remote folder, the
// progress, an upload cut off and the transfer run again, the restarts, the dial-up through a
// fake, and the MySQL set-up through a fake.
#include "studio/publishing/TransfertSite.h"

#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/project/ConfigMySQL.h"
#include "studio/project/ParametresStudio.h"
#include "studio/publishing/SauvegardeProjet.h"
#include "studio/publishing/TestsConnexion.h"
#include "webutils/IndexVide.h"
#include "tests/studio/publishing/RasDeTest.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/DossierSortieDeTest.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/support/ServeurApacheDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString kPage = QStringLiteral("<html><body>page</body></html>\n");

class TransfertSiteTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        ASSERT_TRUE(serveur->Demarre()) << serveur->Erreur().toStdString();
        ParametresStudio::SetStockage(sortie.path());
        hote.projetCon = &con();
        hote.projet.FtpServeur = QStringLiteral("127.0.0.1");
        hote.projet.FtpLogin = ServeurFtpDeTest::Utilisateur;
        hote.projet.FtpPassword = ServeurFtpDeTest::MotDePasse;
        hote.projet.FtpPort = QString::number(serveur->Port());
        hote.projet.FtpPassif = QStringLiteral("TRUE");
        sql(QStringLiteral("UPDATE Page SET modifpage = True, ExportBouton = True"));
        sql(QStringLiteral("UPDATE Site SET ExportFond = True"));
    }

    void ecrire(const QString& relatif, const QByteArray& octets) { ecrireDans(sortie.filePath(relatif), octets); }

    // The FTP server started again over the same folder, with its faults; the record on its port.
    bool redemarrer(const QStringList& pannes = {})
    {
        serveur = std::make_unique<ServeurFtpDeTest>(racine.path(), pannes);
        hote.projet.FtpPort = QString::number(serveur->Port());
        return serveur->Demarre();
    }

    static void ecrireDans(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        FichierTexte::EcrireOctets(chemin, octets);
    }

    // The outbox of a small site: pages at the top, a folder of pictures under a mixed-case name
    // with a space, an empty file, a hidden one.
    void remplir()
    {
        ecrire(QStringLiteral("index.html"), kPage.toUtf8());
        ecrire(QStringLiteral(".htaccess"), "Options -Indexes\n");
        ecrire(QStringLiteral("pages/1.html"), kPage.toUtf8().repeated(40));
        ecrire(QStringLiteral("pages/vide.css"), {});
        ecrire(QStringLiteral("img/Mes Images/Photo.PNG"), QByteArray("\x89PNG\r\n\x1a\n\r\n", 11).repeated(100));
    }

    void transferer(TransfertSite::MiseEnPlace miseEnPlace = {})
    {
        TransfertSite transfert(hote, affichage, std::move(miseEnPlace));
        int32_t nbexp = 0;
        transfert.transferer(nbexp);
        marque = transfert.Marque();
    }

    // The name a file waits under in the last transfer.
    QString temporaire(const QString& nom) const { return TransfertSite::NomTemporaire(nom, marque); }

    // Whether the export flags are all cleared.
    QString drapeaux()
    {
        return lignes(QStringLiteral("SELECT count(*) FROM Page WHERE modifpage <> 0 OR ExportBouton <> 0")).join(' ')
            + QLatin1Char('/') + lignes(QStringLiteral("SELECT count(*) FROM Site WHERE ExportFond <> 0")).join(' ');
    }

    QString distant(const QString& relatif = QString()) const
    {
        return relatif.isEmpty() ? racine.path() : racine.filePath(relatif);
    }

    DossierSortieDeTest sortie;
    QTemporaryDir racine;
    std::unique_ptr<ServeurFtpDeTest> serveur = std::make_unique<ServeurFtpDeTest>(racine.path());
    HoteTransfertDeTest hote;
    AffichageDeTest affichage;
    QString marque; // of the last transfer's temporary names
};

} // namespace

// The outbox reaches the remote folder byte for byte, folders under their own names, and is left
// empty; the record says the site was transferred and the flags are cleared.
TEST_F(TransfertSiteTest, SendsTheOutboxIntoTheRemoteFolderAndClearsTheFlags)
{
    remplir();
    const auto envoye = contenuDossier(sortie.path());
    hote.projet.RepDistant = QStringLiteral("/public/site/");
    transferer();

    // The end told with what was sent: 5 files of 31, 17, 1240, 0 and 1100 bytes.
    const QString bilan = QStringLiteral("Transfert terminé : 5 fichiers envoyés (2\u00a0Ko).");
    EXPECT_EQ(messages.Textes(), QStringList{bilan});
    EXPECT_EQ(messages.Messages.value(0).icone, vbInformation);
    EXPECT_EQ(contenuDossier(distant(QStringLiteral("public/site"))), envoye);
    EXPECT_EQ(QDir(distant()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"public"});
    EXPECT_TRUE(QDir(sortie.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(drapeaux(), QStringLiteral("0/0"));
    EXPECT_EQ(hote.projet.Transfere, QStringLiteral("oui"));
    EXPECT_FALSE(hote.projet.DynamiqueTransfere);
    EXPECT_TRUE(hote.estSauve);
    EXPECT_EQ(hote.enregistrements, 1);
    EXPECT_EQ(hote.journal, (QStringList{"désactivée", "activée", "marques retirées"}));
    EXPECT_FALSE(affichage.visible);
    EXPECT_EQ(affichage.encours.first(), QStringLiteral("Connexion au serveur..."));
    EXPECT_TRUE(affichage.encours.contains(QStringLiteral("img/Mes Images/Photo.PNG")));
    for (const char* fichier : {"index.html", ".htaccess", "pages/1.html", "pages/vide.css"})
        EXPECT_TRUE(affichage.encours.contains(QLatin1String(fichier))) << fichier;
    EXPECT_EQ(affichage.encours.mid(affichage.encours.size() - 2),
              (QStringList{"Transfert terminé... Mise à jour de la base", bilan}));
    EXPECT_EQ(affichage.valeur, affichage.maximum);
    EXPECT_EQ(con().CommandTimeout, 30);
}

// A file whose bytes are those last sent to the same destination is not sent again while the
// server holds a file of its size; a changed file, a file gone from the server and another
// destination get theirs. The end says what was left.
TEST_F(TransfertSiteTest, SendsOnlyTheFilesThatChanged)
{
    const auto remplirBoite = [&](const QByteArray& accueil) {
        ecrire(QStringLiteral("index.html"), accueil); // 9 or 11 bytes
        ecrire(QStringLiteral("include/class_db.php"), "<?php class OvxBase {} ?>"); // 25
        ecrire(QStringLiteral("pages/1.html"), kPage.toUtf8()); // 31
    };
    remplirBoite("<p>un</p>");
    transferer();
    ASSERT_EQ(messages.Textes(), QStringList{"Transfert terminé : 3 fichiers envoyés (65 octets)."});

    messages.Effacer();
    remplirBoite("<p>deux</p>");
    const auto envoye = contenuDossier(sortie.path());
    QFile::remove(distant(QStringLiteral("pages/1.html")));
    const qsizetype debut = serveur->Journal().size();
    transferer();
    EXPECT_EQ(EnvoisDuJournal(serveur->Journal().mid(debut)),
              (QStringList{temporaire("index.html"), temporaire("1.html")}));
    EXPECT_EQ(messages.Textes(),
              QStringList{"Transfert terminé : 2 fichiers envoyés (42 octets) ; 1 fichier inchangé non renvoyé."});
    EXPECT_EQ(contenuDossier(distant()), envoye);
    EXPECT_TRUE(QDir(sortie.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(drapeaux(), QStringLiteral("0/0"));

    messages.Effacer();
    remplirBoite("<p>deux</p>");
    hote.projet.RepDistant = QStringLiteral("autre");
    transferer();
    EXPECT_EQ(messages.Textes(), QStringList{"Transfert terminé : 3 fichiers envoyés (67 octets)."});
    EXPECT_EQ(contenuDossier(distant(QStringLiteral("autre"))), envoye);
}

// The remote folder is walked part by part from the login folder: empty parts skipped, "." and
// ".." entered without being created. Above a site below the login folder, the guarded folder
// where files wait is made once, with its guards.
TEST_F(TransfertSiteTest, WalksTheRemoteFolderPartByPart)
{
    struct Cas {
        const char* repertoire;
        const char* arrivee; // where index.html lands, below the server's root
        const char* abri; // the guarded folder above the site, below the root
        QStringList creees; // folders made, below the root
    } const cas[] = {
        {"", "index.html", "", {}},
        {"/public/site/", "public/site/index.html", "public/ovx_sauvegardes", {"public", "public/ovx_sauvegardes", "public/site"}},
        {"../public", "public/index.html", "ovx_sauvegardes", {"ovx_sauvegardes", "public"}},
        {"./a/../b", "b/index.html", "ovx_sauvegardes", {"a", "b", "ovx_sauvegardes"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.repertoire);
        QDir(distant()).removeRecursively();
        QDir().mkpath(distant());
        ecrire(QStringLiteral("index.html"), kPage.toUtf8());
        hote.projet.RepDistant = QString::fromUtf8(c.repertoire);
        for (int fois = 0; fois < 2; ++fois) {
            transferer();
            QStringList attendus{QString::fromUtf8(c.arrivee)};
            if (*c.abri)
                attendus << QString::fromUtf8(c.abri) + QStringLiteral("/.htaccess")
                         << QString::fromUtf8(c.abri) + QStringLiteral("/index.html");
            attendus.sort();
            EXPECT_EQ(contenuDossier(distant()).keys(), attendus);
            QStringList creees;
            QDirIterator it(distant(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                creees << QDir(distant()).relativeFilePath(it.next());
            creees.sort();
            EXPECT_EQ(creees, c.creees);
            ecrire(QStringLiteral("index.html"), kPage.toUtf8() + "2");
        }
    }
    EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
}

// How the record's host, port and mode reach the server: "ftp://", "ftp:/" and "ftp:" are taken
// off as typed, not in capitals; a port that is not the server's fails with row 4's message.
TEST_F(TransfertSiteTest, ConnectsAsTheRecordSays)
{
    const QString echec = QStringLiteral("Impossible de se connecter ! Vérifiez votre compte FTP\nOptions -> Paramètres -> Transfert");
    const QString port = QString::number(serveur->Port());
    struct Cas {
        QString hote;
        QString port;
        QString passif;
        bool envoye;
    } const cas[] = {
        {"127.0.0.1", port, "TRUE", true},
        {"ftp://127.0.0.1", port, "TRUE", true},
        {"ftp:/127.0.0.1", port, "FALSE", true},
        {"ftp:127.0.0.1", port, "TRUE", true},
        {"FTP://127.0.0.1", port, "TRUE", false},
        {"127.0.0.1", "", "TRUE", false}, // 21: no server there
        {"127.0.0.1", "2l", "TRUE", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString(c.hote + " port " + c.port + " " + c.passif).toStdString());
        messages.Effacer();
        hote.journal.clear();
        QDir(distant()).removeRecursively();
        QDir().mkpath(distant());
        ecrire(QStringLiteral("index.html"), kPage.toUtf8());
        hote.projet.FtpServeur = c.hote;
        hote.projet.FtpPort = c.port;
        hote.projet.FtpPassif = c.passif;
        const qsizetype debut = serveur->Journal().size();
        affichage.encours.clear();
        transferer();
        // The window says what it does while the connection is tried, whether it is made or not.
        EXPECT_EQ(affichage.encours.value(0), QStringLiteral("Connexion au serveur..."));
        EXPECT_EQ(QFile::exists(distant(QStringLiteral("index.html"))), c.envoye);
        EXPECT_EQ(QFile::exists(sortie.filePath(QStringLiteral("index.html"))), !c.envoye);
        EXPECT_EQ(SansBilan(messages.Textes()), c.envoye ? QStringList() : QStringList{echec});
        if (!c.envoye) {
            EXPECT_EQ(messages.Messages.first().titre, QStringLiteral("Erreur de connexion"));
            EXPECT_EQ(messages.Messages.first().icone, vbCritical);
            EXPECT_EQ(hote.journal, (QStringList{"désactivée", "activée"}));
            EXPECT_FALSE(affichage.visible);
        } else {
            const QString journal = serveur->Journal().mid(debut);
            EXPECT_EQ(journal.contains(QStringLiteral("<- PASV")) || journal.contains(QStringLiteral("<- EPSV")),
                      c.passif == QLatin1String("TRUE"));
        }
    }

    ObjetFtp ftp;
    for (const auto& [texte, attendu] : {std::pair{"", 21}, std::pair{"2121", 2121}}) {
        hote.projet.FtpPort = QString::fromLatin1(texte);
        TransfertSite::ConfigurerFtp(ftp, hote.projet);
        EXPECT_EQ(ftp.remoteport, attendu) << texte;
    }
}

// The transfer's own changes (the flags cleared, the record marked transferred) are saved with
// the save command when the project had no unsaved work; mixed with the user's unsaved work, they
// stay unsaved with it, and nothing is saved behind the user's back.
TEST_F(TransfertSiteTest, SavesItsChangesOnlyWhenNothingElseWasUnsaved)
{
    for (const bool sauve : {true, false}) {
        SCOPED_TRACE(sauve ? "saved" : "unsaved work");
        sql(QStringLiteral("UPDATE Page SET modifpage = True"));
        ecrire(QStringLiteral("index.html"), kPage.toUtf8());
        hote.estSauve = sauve;
        hote.enregistrements = 0;
        hote.projet.Transfere.clear();
        transferer();
        EXPECT_EQ(hote.projet.Transfere, QStringLiteral("oui"));
        EXPECT_EQ(drapeaux(), QStringLiteral("0/0"));
        EXPECT_EQ(hote.estSauve, sauve);
        EXPECT_EQ(hote.enregistrements, sauve ? 1 : 0);
    }
}

// The messages that stop a transfer before it sends anything, with their titles; nothing is sent
// nor cleared, and the window is given back.
TEST_F(TransfertSiteTest, StopsWithTheMessageOfEachMissingSetting)
{
    const QString aucun = QStringLiteral("Aucun paramètre de transfert sélectionné !\nAllez dans Options -> Paramètres -> Transfert");
    const QString chemin = QStringLiteral("Chemin d'accès d'export introuvable\nVerifiez les paramètres d'export");
    struct Cas {
        const char* nom;
        void (*changer)(InfoProjet&, QString& stockage);
        QString texte;
        QString titre;
    } const cas[] = {
        {"no host", [](InfoProjet& p, QString&) { p.FtpServeur.clear(); }, aucun, "Transfert impossible"},
        {"no user", [](InfoProjet& p, QString&) { p.FtpLogin.clear(); }, aucun, "Transfert impossible"},
        {"no password", [](InfoProjet& p, QString&) { p.FtpPassword.clear(); }, aucun, "Transfert impossible"},
        {"no outbox", [](InfoProjet&, QString& s) { s += QStringLiteral("/absent"); }, chemin, "Erreur"},
        {"no outbox set", [](InfoProjet&, QString& s) { s.clear(); }, chemin, "Erreur"},
        {"wrong password", [](InfoProjet& p, QString&) { p.FtpPassword = QStringLiteral("faux"); },
         "Impossible de se connecter ! Vérifiez votre compte FTP\nOptions -> Paramètres -> Transfert", "Erreur de connexion"},
    };
    ecrire(QStringLiteral("index.html"), kPage.toUtf8());
    const InfoProjet juste = hote.projet;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Effacer();
        hote.projet = juste;
        QString stockage = sortie.path();
        c.changer(hote.projet, stockage);
        ParametresStudio::SetStockage(stockage);
        transferer();
        ASSERT_EQ(messages.Textes(), QStringList{c.texte});
        EXPECT_EQ(messages.Messages.first().titre, c.titre);
        EXPECT_EQ(messages.Messages.first().icone, vbCritical);
        EXPECT_FALSE(affichage.visible);
        EXPECT_TRUE(hote.journal.isEmpty() || hote.journal.last() == QStringLiteral("activée")) << hote.journal.join(',').toStdString();
        // Nothing changed, nothing saved.
        EXPECT_TRUE(hote.estSauve);
        EXPECT_EQ(hote.enregistrements, 0);
        EXPECT_EQ(con().CommandTimeout, 30);
    }
    EXPECT_TRUE(contenuDossier(distant()).isEmpty());
    EXPECT_TRUE(QFile::exists(sortie.filePath(QStringLiteral("index.html"))));
    EXPECT_NE(drapeaux(), QStringLiteral("0/0"));
}

// With nothing generated a static site has nothing to do: no connection, no message; a dynamic
// site still sets up its database and clears the flags.
TEST_F(TransfertSiteTest, AnEmptyOutboxSendsNothing)
{
    transferer();
    EXPECT_EQ(messages.Textes(), QStringList());
    EXPECT_FALSE(serveur->Journal().contains(QStringLiteral("<- USER")));
    EXPECT_TRUE(hote.journal.isEmpty());
    EXPECT_TRUE(hote.estSauve);
    EXPECT_EQ(hote.enregistrements, 0);
    EXPECT_NE(drapeaux(), QStringLiteral("0/0"));

    hote.option = QStringLiteral("Dynamique");
    QStringList appels;
    transferer([&](ObjetFtp& ftp, const InfoProjet& projet, Connexion* conProjet, Connexion*,
                   const std::function<void(const QString&)>& etape) {
        appels << ftp.RepertoireCourant() + QLatin1Char(' ') + projet.MysqlBase;
        EXPECT_EQ(conProjet, &con()); // the designed tables are published from it
        etape(QStringLiteral("Création des tables"));
        return ResultatMiseEnPlace{};
    });
    EXPECT_EQ(appels, QStringList{"/ OrvaneStudio"});
    EXPECT_EQ(messages.Textes(), QStringList{"Transfert terminé : aucun fichier n'était à envoyer."});
    EXPECT_EQ(drapeaux(), QStringLiteral("0/0"));
    EXPECT_TRUE(hote.projet.DynamiqueTransfere);
    EXPECT_TRUE(affichage.encours.contains(QStringLiteral("Création des tables")));
    EXPECT_EQ(affichage.maximum, 1);
}

// A set-up that fails does not stop the transfer: the pages go online and the flags are cleared,
// then one message tells the database was not updated; the dynamic flag stays unset. A set-up
// that raises is a failure like another.
TEST_F(TransfertSiteTest, AFailedSetUpIsToldOnceAtTheEnd)
{
    hote.option = QStringLiteral("Dynamique");
    for (const bool leve : {false, true}) {
        SCOPED_TRACE(leve ? "raised" : "answered");
        messages.Effacer();
        sql(QStringLiteral("UPDATE Page SET modifpage = True"));
        ecrire(QStringLiteral("index.php"), "<?php echo 1; ?>");
        transferer([&](ObjetFtp& ftp, const InfoProjet&, Connexion*, Connexion*, const std::function<void(const QString&)>&) {
            ftp.CreateDir(QStringLiteral("mysql"));
            ftp.SetDir(QStringLiteral("mysql")); // the transfer comes back to the site's folder
            if (leve)
                throw Erreur(5, QStringLiteral("Réponse vide du serveur"));
            return ResultatMiseEnPlace{ResultatMiseEnPlace::MiseAJourEchouee, QStringLiteral("Table 'x' inconnue")};
        });
        ASSERT_EQ(SansBilan(messages.Textes()), QStringList{QStringLiteral("La base de données du site n'a pas été mise à jour.\n")
                                                            + (leve ? "Réponse vide du serveur" : "Table 'x' inconnue")});
        EXPECT_EQ(messages.Messages.last().titre, QStringLiteral("Transfert"));
        EXPECT_TRUE(QFile::exists(distant(QStringLiteral("index.php"))));
        EXPECT_EQ(drapeaux(), QStringLiteral("0/0"));
        EXPECT_EQ(hote.projet.Transfere, QStringLiteral("oui"));
        EXPECT_FALSE(hote.projet.DynamiqueTransfere);
    }
}

// The overall bar counts the bytes plus one per file; the caption follows the bytes sent.
TEST_F(TransfertSiteTest, CountsTheProgressOfTheWholeTree)
{
    EXPECT_EQ(TransfertSite::NbFichEnvoyer(sortie.path()), 0);
    ecrire(QStringLiteral("a.html"), QByteArray(100, 'a'));
    ecrire(QStringLiteral("b.html"), {});
    EXPECT_EQ(TransfertSite::NbFichEnvoyer(sortie.path()), 102);
    ecrire(QStringLiteral("sous/c.css"), QByteArray(8, 'c'));
    EXPECT_EQ(TransfertSite::NbFichEnvoyer(sortie.path()), 111);

    transferer();
    EXPECT_EQ(affichage.maximum, 111);
    EXPECT_EQ(affichage.valeur, 111);
    EXPECT_EQ(affichage.maximaFichiers, (QList<int64_t>{100, 0, 8}));
    // After a's 100 bytes (101 × 100 ÷ 111), then c's 8 (109 × 100 ÷ 111).
    EXPECT_EQ(affichage.totaux.first(), QStringLiteral("État du transfert 90 %"));
    EXPECT_EQ(affichage.totaux.last(), QStringLiteral("État du transfert 98 %"));
}

// Names that cannot be sent as they are, links, and the temporary file of a page whose write a
// killed generation left before its rename, stay in the outbox; the rest goes.
TEST_F(TransfertSiteTest, LeavesRefusedNamesAndLinksInTheOutbox)
{
    ecrire(QStringLiteral("index.html"), kPage.toUtf8());
    ecrire(QStringLiteral("a\\b.html"), kPage.toUtf8());
    ecrire(QStringLiteral("index.html.~0123456789abcdef.ovxtmp"), kPage.toUtf8());
    ecrire(QStringLiteral("ligne\nDELE index.html"), kPage.toUtf8());
    ecrire(QStringLiteral("dossier\\x/c.html"), kPage.toUtf8());
    QTemporaryDir ailleurs;
    FichierTexte::EcrireOctets(ailleurs.filePath(QStringLiteral("secret.txt")), "secret");
    ASSERT_TRUE(QFile::link(ailleurs.filePath(QStringLiteral("secret.txt")), sortie.filePath(QStringLiteral("lien.txt"))));
    ASSERT_TRUE(QFile::link(ailleurs.path(), sortie.filePath(QStringLiteral("lien_dossier"))));
    const int64_t total = TransfertSite::NbFichEnvoyer(sortie.path());
    transferer();
    EXPECT_EQ(contenuDossier(distant()).keys(), QStringList{"index.html"});
    EXPECT_EQ(QDir(sortie.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"a\\b.html", "dossier\\x", "index.html.~0123456789abcdef.ovxtmp", "lien.txt", "lien_dossier",
                           "ligne\nDELE index.html"}));
    EXPECT_EQ(total, 1 + kPage.toUtf8().size());
    EXPECT_EQ(FichierTexte::LireOctets(ailleurs.filePath(QStringLiteral("secret.txt"))), QByteArray("secret"));
}

// A file the server refuses stops its folder only: one message with the server's reply, the file
// and the rest of its folder stay in the outbox, other folders are sent, nothing of it is left
// online under its temporary name, and the flags stay set.
TEST_F(TransfertSiteTest, AFileTheServerRefusesStopsItsFolder)
{
    struct Cas {
        const char* nom;
        QStringList pannes;
        QString reponse;
    } const cas[] = {
        // A folder where the page should go: the server can neither rename over it nor delete it.
        {"a folder in the way", {}, "550 Is a directory."},
        {"a read-only folder", {"--lecture-seule", "pages"}, "550 Permission denied."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Effacer();
        hote.journal.clear();
        QDir(distant()).removeRecursively();
        QDir().mkpath(distant());
        serveur = std::make_unique<ServeurFtpDeTest>(racine.path(), c.pannes);
        ASSERT_TRUE(serveur->Demarre()) << serveur->Erreur().toStdString();
        hote.projet.FtpPort = QString::number(serveur->Port());
        if (c.pannes.isEmpty())
            QDir().mkpath(distant(QStringLiteral("pages/0.html")));
        remplir();
        ecrire(QStringLiteral("pages/0.html"), kPage.toUtf8());
        transferer();
        ASSERT_EQ(messages.Textes(),
                  QStringList{"Le fichier pages/0.html n'a pas pu être envoyé au serveur.\n" + c.reponse});
        EXPECT_EQ(messages.Messages.first().titre, QStringLiteral("Erreur"));
        EXPECT_EQ(messages.Messages.first().icone, vbCritical);
        EXPECT_EQ(contenuDossier(sortie.path()).keys(), (QStringList{"pages/0.html", "pages/1.html", "pages/vide.css"}));
        EXPECT_EQ(contenuDossier(distant()).keys(), (QStringList{".htaccess", "img/Mes Images/Photo.PNG", "index.html"}));
        EXPECT_NE(drapeaux(), QStringLiteral("0/0"));
        EXPECT_NE(hote.projet.Transfere, QStringLiteral("oui"));
        EXPECT_FALSE(affichage.visible);
        EXPECT_EQ(hote.journal, (QStringList{"désactivée", "activée"}));
        QDir(sortie.path()).removeRecursively();
        QDir().mkpath(sortie.path());
    }
}

// The server dies between an upload and its rename, at each file in turn. Whatever name it then
// holds, PHP's web server shows neither the database password nor PHP source, and lighttpd works
// the includes of a page; the next transfer completes the site and leaves no temporary name.
TEST_F(TransfertSiteTest, ACutBeforeTheRenameShowsNothingTheFileWouldNot)
{
    const QByteArray motDePasse = "S3cr3t-mysql";
    const QStringList ordre{"index.php", "page.shtml", "include/config_db.php", "include/menu.html"};
    ServeurPhpDeTest php(distant());
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    ServeurLighttpdDeTest lighttpd(distant());
    ASSERT_TRUE(lighttpd.Demarre()) << lighttpd.Erreur().toStdString();
    for (qsizetype k = 0; k < ordre.size(); ++k) {
        SCOPED_TRACE(ordre[k].toStdString());
        messages.Effacer();
        ecrire(QStringLiteral("index.php"), "<?php $titre = 'Accueil'; ?><html><?php echo $titre; ?></html>\n");
        ecrire(QStringLiteral("page.shtml"), "<html><!--#include virtual=\"/include/menu.html\" --></html>\n");
        ecrire(QStringLiteral("include/config_db.php"), "<?php\n$ovPasswd = '" + motDePasse + "';\n?>");
        ecrire(QStringLiteral("include/menu.html"), "<p>menu</p>\n");
        const auto envoye = contenuDossier(sortie.path());
        serveur = std::make_unique<ServeurFtpDeTest>(racine.path(),
                                                     QStringList{"--meurt-au-renommage", QString::number(k + 1)});
        ASSERT_TRUE(serveur->Demarre()) << serveur->Erreur().toStdString();
        hote.projet.FtpPort = QString::number(serveur->Port());
        transferer();
        ASSERT_EQ(messages.Textes(),
                  QStringList{"La connexion au serveur a été perdue pendant l'envoi de " + ordre[k] + "."});
        const QString dossier = QFileInfo(ordre[k]).path();
        ASSERT_TRUE(QFile::exists(distant(dossier + '/' + temporaire(QFileInfo(ordre[k]).fileName()))));

        ClientHttpDeTest visiteur;
        for (const QString& nom : contenuDossier(distant()).keys()) {
            SCOPED_TRACE(nom.toStdString());
            const auto parPhp = visiteur.Lire(php.Adresse() + nom);
            EXPECT_EQ(parPhp.statut, 200);
            EXPECT_FALSE(parPhp.corps.contains(motDePasse));
            EXPECT_FALSE(parPhp.corps.contains("<?php"));
            const auto parLighttpd = visiteur.Lire(lighttpd.Adresse() + nom);
            EXPECT_EQ(parLighttpd.statut, 200);
            EXPECT_FALSE(parLighttpd.corps.contains("<!--#"));
        }

        serveur = std::make_unique<ServeurFtpDeTest>(racine.path());
        ASSERT_TRUE(serveur->Demarre());
        hote.projet.FtpPort = QString::number(serveur->Port());
        messages.Effacer();
        transferer();
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        EXPECT_EQ(contenuDossier(distant()), envoye);
    }
}

// A site online behind its guards, on a server that refuses to rename over a file: the empty
// index.html of "fichiers" and "include", already there, is never sent again, so no listing ever
// shows the visitors' uploads nor the includes. Cut for good right after the live
// include/class_db.php stepped aside for its successor, the transfer names the file it leaves
// missing; the next one puts it back and sends its successor.
TEST_F(TransfertSiteTest, AGuardTheServerHoldsIsNeverSetAsideAndAFileLeftMissingIsNamed)
{
    const QByteArray ancienne = "<?php class OvxBase { /* 1 */ } ?>";
    const QByteArray nouvelle = "<?php class OvxBase { /* 2 */ } ?>";
    for (const char* garde : {"fichiers/index.html", "include/index.html"}) {
        ecrireDans(distant(QLatin1String(garde)), IndexVide::Octets);
        ecrire(QLatin1String(garde), IndexVide::Octets);
    }
    ecrireDans(distant(QStringLiteral("fichiers/tomme_3f09c2a1b4d5e6f7.png")), "visiteur");
    ecrireDans(distant(QStringLiteral("include/class_db.php")), ancienne);
    ecrire(QStringLiteral("include/class_db.php"), nouvelle);
    // The renames of class_db.php: after its upload (refused), the two that set the live file
    // aside, then the one that gives the new file its name, on which the server dies.
    ASSERT_TRUE(redemarrer({"--sans-remplacement", "--meurt-au-renommage", "4"})) << serveur->Erreur().toStdString();
    transferer();
    EXPECT_EQ(messages.Textes(), QStringList{"La connexion au serveur a été perdue pendant l'envoi de include/class_db.php.\n"
                                             "Fichier absent du serveur après la coupure : include/class_db.php"});
    EXPECT_EQ(EnvoisDuJournal(serveur->Journal()), QStringList{temporaire("class_db.php")});
    EXPECT_FALSE(QFile::exists(distant(QStringLiteral("include/class_db.php"))));

    ServeurApacheDeTest apache(distant(), false);
    ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
    ServeurLighttpdDeTest lighttpd(distant());
    ASSERT_TRUE(lighttpd.Demarre()) << lighttpd.Erreur().toStdString();
    ClientHttpDeTest visiteur;
    for (const QString& adresse : {apache.Adresse(), lighttpd.Adresse()})
        for (const char* dossier : {"fichiers/", "include/"})
            EXPECT_EQ(visiteur.Lire(adresse + QLatin1String(dossier)).corps, IndexVide::Octets) << dossier;

    messages.Effacer();
    ASSERT_TRUE(redemarrer({"--sans-remplacement"})) << serveur->Erreur().toStdString();
    transferer();
    EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
    const QMap<QString, QByteArray> attendu{{"fichiers/index.html", IndexVide::Octets},
                                            {"fichiers/tomme_3f09c2a1b4d5e6f7.png", "visiteur"},
                                            {"include/class_db.php", nouvelle},
                                            {"include/index.html", IndexVide::Octets}};
    EXPECT_EQ(contenuDossier(distant()), attendu);
}

// On a server that refuses to rename over a file, the link breaks off right after the live
// include/class_db.php stepped aside, and the server refuses the next two logins: the file has
// its name back before the transfer ends, which says only that its successor was not sent.
TEST_F(TransfertSiteTest, AFileSetAsideWhenTheLinkBreaksIsPutBackOnceTheServerAnswers)
{
    const QByteArray ancienne = "<?php class OvxBase { /* 1 */ } ?>";
    ecrireDans(distant(QStringLiteral("include/class_db.php")), ancienne);
    ecrire(QStringLiteral("include/class_db.php"), "<?php class OvxBase { /* 2 */ } ?>");
    ASSERT_TRUE(redemarrer({"--sans-remplacement", "--coupe-au-renommage", "4", "2"})) << serveur->Erreur().toStdString();
    transferer();
    EXPECT_EQ(messages.Textes(), QStringList{"Le fichier include/class_db.php n'a pas pu être envoyé au serveur."});
    EXPECT_EQ(contenuDossier(distant()), (QMap<QString, QByteArray>{{"include/class_db.php", ancienne}}));
    EXPECT_EQ(serveur->Journal().count(QStringLiteral("refused login after the cut")), 2);
}

// The link breaks off at any point of the upload of the site's database account: whatever PHP
// displays of its errors, no answer holds three bytes of the password in a row, under the file's
// own name or its temporary one, and the page that reads it works on the file sent before, and
// on the one the next transfer sends, which leaves no temporary name.
TEST_F(TransfertSiteTest, ACutInTheAccountsFileShowsNoByteOfThePassword)
{
    const QString motDePasse = QStringLiteral("S3cr3t'Qz%9!");
    const QByteArray secret = motDePasse.toUtf8();
    const auto remplirSite = [&] {
        ecrire(QStringLiteral("index.php"), "<?php require __DIR__ . '/include/config_db.php'; echo strlen($ovPasswd);");
        QDir().mkpath(sortie.filePath(QStringLiteral("include")));
        ConfigMySQL::Ecrire(sortie.filePath(QStringLiteral("include/config_db.php")), QStringLiteral("127.0.0.1"),
                            QStringLiteral("base"), QStringLiteral("web"), motDePasse);
    };
    ServeurPhpDeTest affichant(distant(), {QStringLiteral("-d"), QStringLiteral("display_errors=1"), QStringLiteral("-d"),
                                           QStringLiteral("error_reporting=-1")});
    ServeurPhpDeTest discret(distant());
    ASSERT_TRUE(affichant.Demarre() && discret.Demarre());
    remplirSite();
    transferer();
    ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
    ClientHttpDeTest visiteur;
    const auto pageFonctionne = [&](const ServeurPhpDeTest& php) {
        const auto page = visiteur.Lire(php.Adresse() + QStringLiteral("index.php"));
        return page.statut == 200 && page.corps == QByteArray::number(secret.size());
    };

    const qsizetype taille = ConfigMySQL::Texte(QStringLiteral("127.0.0.1"), QStringLiteral("base"), QStringLiteral("web"),
                                                motDePasse)
                                 .toUtf8()
                                 .size();
    for (qsizetype octets = 0; octets < taille; octets += 16) {
        SCOPED_TRACE(octets);
        messages.Effacer();
        remplirSite();
        // index.php goes first, then include/config_db.php, cut after `octets` bytes.
        serveur = std::make_unique<ServeurFtpDeTest>(racine.path(), -1, 2, octets);
        ASSERT_TRUE(serveur->Demarre()) << serveur->Erreur().toStdString();
        hote.projet.FtpPort = QString::number(serveur->Port());
        transferer();
        ASSERT_EQ(messages.Textes(),
                  QStringList{"La connexion au serveur a été perdue pendant l'envoi de include/config_db.php."});
        for (const ServeurPhpDeTest* php : {&affichant, &discret}) {
            // The temporary name as if a visitor knew it.
            for (const QString& url : QStringList{QStringLiteral("index.php"), QStringLiteral("include/config_db.php"),
                                       QStringLiteral("include/") + temporaire(QStringLiteral("config_db.php"))})
                EXPECT_EQ(MorceauDe(visiteur.Lire(php->Adresse() + url).corps, secret), QByteArray()) << url.toStdString();
            EXPECT_TRUE(pageFonctionne(*php));
        }
    }
    serveur = std::make_unique<ServeurFtpDeTest>(racine.path());
    ASSERT_TRUE(serveur->Demarre());
    hote.projet.FtpPort = QString::number(serveur->Port());
    messages.Effacer();
    transferer();
    ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
    EXPECT_TRUE(pageFonctionne(affichant));
    EXPECT_EQ(QDir(distant(QStringLiteral("include"))).entryList(QDir::Files), QStringList{"config_db.php"});
}

// The project's backup where the account reaches no folder above the site's public one: sent
// into the site's zip folder under a name drawn afresh, which replaces the last one, and told.
// Apache, honouring .htaccess, refuses the folder and every file in it; hosts that list folders
// (lighttpd here) and PHP's server show the folder's empty page, not the archive's name.
TEST_F(TransfertSiteTest, NoVisitorListsOrReadsTheBackupSent)
{
    QTemporaryDir projet;
    ecrireDans(projet.filePath(QStringLiteral("donnees/membres.txt")), "client@exemple.fr");
    ecrireDans(projet.filePath(QStringLiteral("site.ovx")), "projet");
    QStringList archives;
    for (int sauvegarde = 0; sauvegarde < 2; ++sauvegarde) {
        messages.Effacer();
        ASSERT_EQ(SauvegardeProjet::GenererArchive(projet.path(), sortie.path(), QStringLiteral("Mon site")), 1);
        // A folder of the site without an index page, which these hosts do list.
        ecrire(QStringLiteral("img/photo.png"), "png");
        const qsizetype debut = serveur->Journal().size();
        transferer();
        const QStringList envois = EnvoisDuJournal(serveur->Journal().mid(debut));
        const QStringList zip = QDir(distant(QStringLiteral("zip"))).entryList({QStringLiteral("*.zip")}, QDir::Files);
        ASSERT_EQ(zip.size(), 1) << zip.join(' ').toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Mon_site_[0-9a-f]{16}_[0-9a-f]{32}\\.zip$")).match(zip.first()).hasMatch())
            << zip.first().toStdString();
        EXPECT_FALSE(archives.contains(zip.first()));
        archives << zip.first();
        // The folder's guards went before the archive (unchanged, not again afterwards).
        const qsizetype rangArchive = envois.indexOf(temporaire(zip.first()));
        ASSERT_GE(rangArchive, 0);
        for (const char* garde : {".htaccess", "index.html"}) {
            const qsizetype rang = envois.indexOf(temporaire(QLatin1String(garde)));
            EXPECT_EQ(rang >= 0 && rang < rangArchive, sauvegarde == 0) << garde;
        }
        ASSERT_EQ(messages.Textes().size(), 1);
        EXPECT_TRUE(messages.Textes().first().endsWith(
            QStringLiteral(".\nLa sauvegarde du projet est sur le serveur FTP : /zip/") + zip.first()))
            << messages.Textes().first().toStdString();
    }
    const QString archive = QStringLiteral("zip/") + archives.last();

    ServeurApacheDeTest apache(distant());
    ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
    ServeurLighttpdDeTest lighttpd(distant(), true);
    ASSERT_TRUE(lighttpd.Demarre()) << lighttpd.Erreur().toStdString();
    ServeurPhpDeTest php(distant());
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    ClientHttpDeTest visiteur;
    for (const QString& url : {QStringLiteral("zip/"), archive, QStringLiteral("zip/index.html"), QStringLiteral("zip/.htaccess")})
        EXPECT_EQ(visiteur.Lire(apache.Adresse() + url).statut, 403) << url.toStdString();
    for (const QString& adresse : {apache.Adresse(), lighttpd.Adresse()})
        EXPECT_TRUE(visiteur.Lire(adresse + QStringLiteral("img/")).corps.contains("photo.png")) << adresse.toStdString();
    for (const QString& adresse : {lighttpd.Adresse(), php.Adresse()}) {
        const auto dossier = visiteur.Lire(adresse + QStringLiteral("zip/"));
        EXPECT_EQ(dossier.statut, 200) << adresse.toStdString();
        EXPECT_FALSE(dossier.corps.contains(".zip")) << adresse.toStdString();
    }
}

// Where the account reaches the folder above the site's public one, the backup goes into its
// guarded sub-folder under a name drawn afresh, out of every web server's reach; the project's
// earlier backups go (the one an earlier version left loose above the site, those sent into the
// site), another project's stays; the message tells where it is.
TEST_F(TransfertSiteTest, TheBackupGoesAboveThePublicFolderWhenTheAccountReachesIt)
{
    struct Cas {
        const char* repertoire;
        const char* adresse;
        const char* publique; // the folder the web server serves
    } const cas[] = {
        {"www", "", "www"},
        {"/www/boutique/", "http://www.exemple.fr/boutique", "www"},
        {"public/html", "www.exemple.fr", "public/html"},
    };
    QTemporaryDir projet;
    ecrireDans(projet.filePath(QStringLiteral("donnees/membres.txt")), "client@exemple.fr");
    const QString fixe = SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet.path());
    const QString autreProjet = QStringLiteral("Mon_site_0123456789abcdef_0123456789abcdef0123456789abcdef.zip");
    const QRegularExpression forme(QStringLiteral("^") + SauvegardeProjet::ProjetDe(fixe) + QStringLiteral("_[0-9a-f]{32}\\.zip$"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.repertoire);
        messages.Effacer();
        QDir(distant()).removeRecursively();
        const QString site = QString::fromLatin1(c.repertoire).split('/', Qt::SkipEmptyParts).join('/');
        const QString dessus = QFileInfo(QLatin1Char('/') + QLatin1String(c.publique)).path().mid(1);
        const QString abri = Chemin::Joindre(dessus, QStringLiteral("ovx_sauvegardes"));
        ecrireDans(distant(site + QStringLiteral("/zip/") + SauvegardeProjet::NomImprevisible(fixe)), "ancienne");
        ecrireDans(distant(Chemin::Joindre(dessus, fixe)), "ancienne");
        ecrireDans(distant(Chemin::Joindre(abri, SauvegardeProjet::NomImprevisible(fixe))), "ancienne");
        ecrireDans(distant(Chemin::Joindre(abri, autreProjet)), "autre");
        hote.projet.RepDistant = QString::fromLatin1(c.repertoire);
        hote.projet.AdresseSite = QString::fromLatin1(c.adresse);
        ASSERT_EQ(SauvegardeProjet::GenererArchive(projet.path(), sortie.path(), QStringLiteral("Mon site")), 1);
        ecrire(QStringLiteral("index.html"), kPage.toUtf8());
        transferer();
        const QStringList zip = QDir(distant(abri)).entryList({QStringLiteral("*.zip")}, QDir::Files);
        ASSERT_EQ(zip.size(), 2) << zip.join(' ').toStdString();
        const QString archive = zip.at(zip.at(0) == autreProjet ? 1 : 0);
        EXPECT_TRUE(forme.match(archive).hasMatch()) << archive.toStdString();
        QStringList attendus{".htaccess", archive, autreProjet, "index.html"};
        attendus.sort();
        EXPECT_EQ(QDir(distant(abri)).entryList(QDir::Files | QDir::Hidden, QDir::Name), attendus);
        EXPECT_EQ(FichierTexte::LireOctets(distant(Chemin::Joindre(abri, QStringLiteral("index.html")))), IndexVide::Octets);
        ASSERT_EQ(messages.Textes().size(), 1);
        EXPECT_TRUE(messages.Textes().first().startsWith(QStringLiteral("Transfert terminé : 2 fichiers envoyés (")));
        EXPECT_TRUE(messages.Textes().first().endsWith(QStringLiteral(").\nLa sauvegarde du projet est sur le serveur FTP : /")
                                                       + Chemin::Joindre(abri, archive)))
            << messages.Textes().first().toStdString();
        EXPECT_FALSE(QFile::exists(distant(Chemin::Joindre(dessus, fixe))));
        EXPECT_EQ(contenuDossier(distant(site)).keys(), QStringList{"index.html"});
        EXPECT_TRUE(QDir(sortie.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

        ServeurPhpDeTest php(distant(QLatin1String(c.publique)));
        ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
        ClientHttpDeTest visiteur;
        const QString page = QString(site + QStringLiteral("/index.html")).mid(qstrlen(c.publique) + 1);
        EXPECT_EQ(visiteur.Lire(php.Adresse() + page).statut, 200) << page.toStdString();
        for (const QString& url : QStringList{archive, QStringLiteral("zip/") + archive,
                                              QStringLiteral("../ovx_sauvegardes/") + archive})
            EXPECT_EQ(visiteur.Lire(php.Adresse() + url).statut, 404) << url.toStdString();
    }
}

// The owner's own archives in the site's zip folder, older archives whose project cannot be told
// and other projects' backups stay; only the project's earlier backups, under a drawn name or the
// fixed one of earlier versions, give way to the new one, whether it goes into the site's zip
// folder or above the site.
TEST_F(TransfertSiteTest, OnlyTheProjectsOwnBackupsGiveWay)
{
    QTemporaryDir projet;
    ecrireDans(projet.filePath(QStringLiteral("donnees/membres.txt")), "client@exemple.fr");
    const QString fixe = SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet.path());
    const QStringList autres{"Mon_site_0123456789abcdef.zip",
                             "Mon_site_0123456789abcdef_0123456789abcdef0123456789abcdef.zip",
                             "Mon_site_0123456789abcdef0123456789abcdef.zip", "catalogue_client.zip"};
    for (const char* repertoire : {"", "www"}) {
        SCOPED_TRACE(repertoire);
        QDir(distant()).removeRecursively();
        const QString zip = Chemin::Joindre(QLatin1String(repertoire), QStringLiteral("zip"));
        for (const QString& nom : autres + QStringList{fixe, SauvegardeProjet::NomImprevisible(fixe)})
            ecrireDans(distant(Chemin::Joindre(zip, nom)), nom.toUtf8());
        hote.projet.RepDistant = QLatin1String(repertoire);
        ASSERT_EQ(SauvegardeProjet::GenererArchive(projet.path(), sortie.path(), QStringLiteral("Mon site")), 1);
        messages.Effacer();
        transferer();
        ASSERT_EQ(messages.Textes().size(), 1);
        const QString archive = messages.Textes().first().section(QLatin1Char('/'), -1);
        QStringList attendus = autres;
        if (!*repertoire)
            attendus << archive;
        attendus.sort();
        QStringList presents = QDir(distant(zip)).entryList({QStringLiteral("*.zip")}, QDir::Files);
        presents.sort();
        EXPECT_EQ(presents, attendus);
        for (const QString& nom : autres)
            EXPECT_EQ(FichierTexte::LireOctets(distant(Chemin::Joindre(zip, nom))), nom.toUtf8());
    }
}

// A common host: the FTP account logs in to the main domain's public folder, and a subdomain
// ("http://boutique.exemple.fr/") serves its sub-folder "boutique". The folder "above the site"
// is then the main domain's public one: the backup goes into its guarded sub-folder under a fresh
// name, the archive and the temporary names an earlier version left loose there go, and Apache
// with Debian's defaults
// (folders listed, .htaccess ignored) shows the name neither of the backup nor of what a cut
// transfer left waiting there.
TEST_F(TransfertSiteTest, TheBackupAboveASubdomainIsNeitherListedNorNamed)
{
    hote.projet.RepDistant = QStringLiteral("boutique");
    hote.projet.AdresseSite = QStringLiteral("http://boutique.exemple.fr/");
    QTemporaryDir projet;
    ecrireDans(projet.filePath(QStringLiteral("Database/VezuzIde.mdb")), "membres et empreintes");
    const QString fixe = SauvegardeProjet::NomArchive(QStringLiteral("Fromagerie"), projet.path());
    ecrireDans(distant(fixe), "sauvegarde d'une version antérieure");
    const QString laisse = QStringLiteral("index.0123456789abcdef0123456789abcdef.ovxenvoi.html");
    ecrireDans(distant(laisse), kPage.toUtf8());
    ecrireDans(distant(QStringLiteral("accueil.html")), kPage.toUtf8());
    ASSERT_EQ(SauvegardeProjet::GenererArchive(projet.path(), sortie.path(), QStringLiteral("Fromagerie")), 1);
    ecrire(QStringLiteral("index.html"), kPage.toUtf8());
    transferer();
    ASSERT_EQ(messages.Textes().size(), 1);
    const QString dit = messages.Textes().first().section(QStringLiteral("FTP : "), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/ovx_sauvegardes/") + SauvegardeProjet::ProjetDe(fixe)
                                   + QStringLiteral("_[0-9a-f]{32}\\.zip$"))
                    .match(dit)
                    .hasMatch())
        << messages.Textes().first().toStdString();
    EXPECT_TRUE(QFile::exists(distant(dit.mid(1))));
    EXPECT_FALSE(QFile::exists(distant(fixe)));
    EXPECT_FALSE(QFile::exists(distant(laisse)));

    // Cut before its rename, a page waits under its temporary name in the same folder.
    messages.Effacer();
    ecrire(QStringLiteral("index.html"), kPage.toUtf8() + "2");
    ASSERT_TRUE(redemarrer({"--meurt-au-renommage", "1"})) << serveur->Erreur().toStdString();
    transferer();
    ASSERT_EQ(messages.Textes(), QStringList{"La connexion au serveur a été perdue pendant l'envoi de index.html."});
    EXPECT_TRUE(QFile::exists(distant(QStringLiteral("ovx_sauvegardes/") + temporaire(QStringLiteral("index.html")))));

    ServeurApacheDeTest apache(distant(), false);
    ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
    ClientHttpDeTest visiteur;
    const auto accueil = visiteur.Lire(apache.Adresse());
    EXPECT_EQ(accueil.statut, 200);
    EXPECT_TRUE(accueil.corps.contains("accueil.html")) << accueil.corps.toStdString();
    const auto abri = visiteur.Lire(apache.Adresse() + QStringLiteral("ovx_sauvegardes/"));
    EXPECT_EQ(abri.statut, 200);
    EXPECT_EQ(abri.corps, IndexVide::Octets);
    for (const QByteArray& corps : {accueil.corps, abri.corps})
        for (const char* trace : {".zip", "ovxenvoi", "Fromagerie"})
            EXPECT_FALSE(corps.contains(trace)) << trace;
    EXPECT_EQ(visiteur.Lire(apache.Adresse() + fixe).statut, 404);
}

// Where the account reaches the folder above the site's public one, files wait there under their
// temporary names: cut before a rename, the transfer leaves nothing under a temporary name that
// PHP's server or Apache answers, and the next transfer leaves no temporary name anywhere.
TEST_F(TransfertSiteTest, TemporaryNamesWaitOutOfTheSite)
{
    hote.projet.RepDistant = QStringLiteral("www");
    const QStringList ordre{"index.php", "pages/0_incdef.php"};
    const auto temporaires = [&] {
        QStringList noms;
        for (const QString& nom : contenuDossier(distant()).keys())
            if (TransfertSite::EstTemporaire(QFileInfo(nom).fileName()))
                noms << nom;
        return noms;
    };
    for (qsizetype k = 0; k < ordre.size(); ++k) {
        SCOPED_TRACE(ordre[k].toStdString());
        messages.Effacer();
        ecrire(QStringLiteral("index.php"), "<?php echo 'accueil'; ?>");
        ecrire(QStringLiteral("pages/0_incdef.php"), "<?php $largeur = 1; ?>");
        // The folder's guards go first, renamed there, when it lacks them.
        const int gardes = QFile::exists(distant(QStringLiteral("ovx_sauvegardes/index.html"))) ? 0 : 2;
        ASSERT_TRUE(redemarrer({"--meurt-au-renommage", QString::number(k + 1 + gardes)})) << serveur->Erreur().toStdString();
        transferer();
        ASSERT_EQ(messages.Textes(),
                  QStringList{"La connexion au serveur a été perdue pendant l'envoi de " + ordre[k] + "."});
        const QString laisse = temporaire(QFileInfo(ordre[k]).fileName());
        EXPECT_EQ(temporaires(), QStringList{"ovx_sauvegardes/" + laisse});

        ServeurPhpDeTest php(distant(QStringLiteral("www")));
        ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
        ServeurApacheDeTest apache(distant(QStringLiteral("www")));
        ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
        ClientHttpDeTest visiteur;
        for (const QString& adresse : {php.Adresse(), apache.Adresse()})
            for (const QString& url : QStringList{laisse, QStringLiteral("pages/") + laisse, QStringLiteral("../ovx_sauvegardes/") + laisse})
                EXPECT_EQ(visiteur.Lire(adresse + url).statut, 404) << QString(adresse + url).toStdString();

        messages.Effacer();
        ASSERT_TRUE(redemarrer());
        transferer();
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        EXPECT_EQ(temporaires(), QStringList());
        EXPECT_EQ(contenuDossier(distant(QStringLiteral("www"))).keys(), (QStringList{"index.php", "pages/0_incdef.php"}));
    }
}

// The temporary names that earlier transfers left, of both forms, go from each folder a transfer
// enters, before it sends anything there, on a server with or without the machine listing; other
// names stay.
TEST_F(TransfertSiteTest, RemovesTheTemporaryNamesEarlierTransfersLeft)
{
    for (const QStringList& pannes : {QStringList(), QStringList{"--sans-mlsd"}}) {
        SCOPED_TRACE(pannes.join(' ').toStdString());
        messages.Effacer();
        QDir(distant()).removeRecursively();
        for (const char* nom : {"index.php.ovxenvoi", ".htaccess.ovxenvoi", "page.ovxenvoi.html", "lisez.moi",
                                "ovxenvoi.html", "a.ovxenvoi.b.html", "include/config_db.php.ovxenvoi",
                                "include/menu.ovxenvoi.html"})
            ecrireDans(distant(QString::fromLatin1(nom)), "<?php");
        ecrire(QStringLiteral("index.php"), "<?php echo 1; ?>");
        ecrire(QStringLiteral("include/config_db.php"), "<?php $ovPasswd = 'x'; ?>");
        const auto envoye = contenuDossier(sortie.path());

        // Cut in the first upload: the folder was already cleared.
        serveur = std::make_unique<ServeurFtpDeTest>(racine.path(), QStringList{"-1", "1", "5"} + pannes);
        ASSERT_TRUE(serveur->Demarre()) << serveur->Erreur().toStdString();
        hote.projet.FtpPort = QString::number(serveur->Port());
        transferer();
        ASSERT_EQ(messages.Textes(), QStringList{"La connexion au serveur a été perdue pendant l'envoi de index.php."});
        // The cut left the file under a temporary name no visitor can guess.
        const QString laisse = temporaire(QStringLiteral("index.php"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^index\\.[0-9a-f]{32}\\.ovxenvoi\\.php$")).match(laisse).hasMatch())
            << laisse.toStdString();
        EXPECT_EQ(QDir(distant()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{"a.ovxenvoi.b.html", laisse, "lisez.moi", "ovxenvoi.html"}));

        messages.Effacer();
        serveur = std::make_unique<ServeurFtpDeTest>(racine.path(), pannes);
        ASSERT_TRUE(serveur->Demarre());
        hote.projet.FtpPort = QString::number(serveur->Port());
        transferer();
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        EXPECT_EQ(contenuDossier(distant()).keys(), (QStringList{"a.ovxenvoi.b.html", "include/config_db.php", "index.php",
                                                                 "lisez.moi", "ovxenvoi.html"}));
        EXPECT_EQ(contenuDossier(distant()).value("include/config_db.php"), envoye.value("include/config_db.php"));
    }
}

// The temporary name keeps the extension that tells the web server what the file is, behind the
// transfer's random mark.
TEST(NomTemporaire, KeepsTheExtension)
{
    const QString marque = TransfertSite::NouvelleMarque();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(marque).hasMatch()) << marque.toStdString();
    EXPECT_NE(TransfertSite::NouvelleMarque(), marque);
    struct Cas {
        const char* nom;
        const char* temporaire; // <m>: the mark
    } const cas[] = {
        {"config_db.php", "config_db.<m>.ovxenvoi.php"}, {"page.2.shtml", "page.2.<m>.ovxenvoi.shtml"},
        {".htaccess", ".htaccess.<m>.ovxenvoi"},         {"LISEZMOI", "LISEZMOI.<m>.ovxenvoi"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TransfertSite::NomTemporaire(QString::fromLatin1(c.nom), marque),
                  QString::fromLatin1(c.temporaire).replace(QStringLiteral("<m>"), marque));
        EXPECT_TRUE(TransfertSite::EstTemporaire(TransfertSite::NomTemporaire(QString::fromLatin1(c.nom), marque))) << c.nom;
        EXPECT_FALSE(TransfertSite::EstTemporaire(QString::fromLatin1(c.nom))) << c.nom;
    }
    for (const char* nom : {"index.php.ovxenvoi", "a.b.ovxenvoi"})
        EXPECT_TRUE(TransfertSite::EstTemporaire(QString::fromLatin1(nom))) << nom;
    for (const char* nom : {".ovxenvoi", "ovxenvoi.html", ".ovxenvoi.php", "a.ovxenvoi.b.html"})
        EXPECT_FALSE(TransfertSite::EstTemporaire(QString::fromLatin1(nom))) << nom;
}

// Each transfer sends its files under a mark of its own, which no earlier transfer gave away.
TEST_F(TransfertSiteTest, EachTransferMarksItsTemporaryNamesAfresh)
{
    const QRegularExpression envoi(QStringLiteral("<- STOR /?index\\.([0-9a-f]{32})\\.ovxenvoi\\.html$"),
                                   QRegularExpression::MultilineOption);
    QStringList marques;
    for (int i = 0; i < 3; ++i) {
        ecrire(QStringLiteral("index.html"), kPage.toUtf8() + QByteArray::number(i));
        const qsizetype debut = serveur->Journal().size();
        transferer();
        const QRegularExpressionMatch m = envoi.match(serveur->Journal().mid(debut));
        ASSERT_TRUE(m.hasMatch()) << serveur->Journal().mid(debut).toStdString();
        EXPECT_FALSE(marques.contains(m.captured(1))) << m.captured(1).toStdString();
        marques << m.captured(1);
    }
}

// The link breaks off in the middle of a file: one message, the outbox holds exactly what was not
// confirmed, the page online is never a cut one, the flags stay. The next transfer, on the
// server started again, sends exactly the rest and completes the site.
TEST_F(TransfertSiteTest, AnUploadCutOffIsSentAgainWithTheRestOnly)
{
    ecrire(QStringLiteral("a.html"), kPage.toUtf8());
    ecrire(QStringLiteral("b.html"), QByteArray("<p>nouvelle</p>").repeated(400));
    ecrire(QStringLiteral("c.html"), kPage.toUtf8());
    ecrire(QStringLiteral("pages/d.html"), kPage.toUtf8());
    const auto envoye = contenuDossier(sortie.path());
    FichierTexte::EcrireOctets(distant(QStringLiteral("b.html")), "<p>ancienne</p>");

    serveur = std::make_unique<ServeurFtpDeTest>(racine.path(), -1, 2, 1000);
    ASSERT_TRUE(serveur->Demarre());
    hote.projet.FtpPort = QString::number(serveur->Port());
    transferer();
    ASSERT_EQ(messages.Textes(), QStringList{"La connexion au serveur a été perdue pendant l'envoi de b.html."});
    EXPECT_EQ(contenuDossier(sortie.path()).keys(), (QStringList{"b.html", "c.html", "pages/d.html"}));
    EXPECT_EQ(FichierTexte::LireOctets(distant(QStringLiteral("b.html"))), QByteArray("<p>ancienne</p>"));
    EXPECT_EQ(FichierTexte::LireOctets(distant(QStringLiteral("a.html"))), kPage.toUtf8());
    EXPECT_NE(drapeaux(), QStringLiteral("0/0"));
    EXPECT_EQ(hote.journal, (QStringList{"désactivée", "activée"}));

    // The same server on its port: the same destination, which has a.html.
    messages.Effacer();
    serveur = std::make_unique<ServeurFtpDeTest>(racine.path(), QStringList{"--port", hote.projet.FtpPort});
    ASSERT_TRUE(serveur->Demarre());
    transferer();
    EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
    EXPECT_EQ(contenuDossier(distant()), envoye);
    EXPECT_EQ(EnvoisDuJournal(serveur->Journal()), (QStringList{temporaire("b.html"), temporaire("c.html"),
                                                                temporaire("d.html")}));
    EXPECT_EQ(drapeaux(), QStringLiteral("0/0"));
}

namespace {

// A transfer whose deletion of sent files fails a given number of times.
class TransfertFragile : public TransfertSite
{
public:
    using TransfertSite::TransfertSite;
    int echecs = 0;
    int suppressions = 0;

protected:
    void SupprimerLocal(const QString& chemin) override
    {
        ++suppressions;
        if (echecs-- > 0)
            throw Erreur(75, QStringLiteral("Erreur d'accès"));
        TransfertSite::SupprimerLocal(chemin);
    }
};

} // namespace

// A failure after the upload started runs the transfer again, silently, up to four times; what
// was deleted is not sent again, nor what the server got whole. The fifth failure ends it with
// nothing cleared.
TEST_F(TransfertSiteTest, RunsAgainAfterAFailureUpToFourTimes)
{
    struct Cas {
        int echecs;
        int32_t relances;
        bool complet;
    } const cas[] = {{0, 0, true}, {2, 2, true}, {5, 4, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.echecs);
        messages.Effacer();
        hote.journal.clear();
        sql(QStringLiteral("UPDATE Page SET modifpage = True"));
        ecrire(QStringLiteral("a.html"), kPage.toUtf8() + QByteArray::number(c.echecs));
        ecrire(QStringLiteral("b.html"), kPage.toUtf8());
        const qsizetype debut = serveur->Journal().size();
        TransfertFragile transfert(hote, affichage);
        transfert.echecs = c.echecs;
        int32_t nbexp = 0;
        transfert.transferer(nbexp);
        EXPECT_EQ(nbexp, c.relances);
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        const QRegularExpression envoiDeA(QStringLiteral("<- STOR /?a\\.[0-9a-f]{32}\\.ovxenvoi\\.html$"),
                                          QRegularExpression::MultilineOption);
        EXPECT_EQ(serveur->Journal().mid(debut).count(envoiDeA), 1);
        EXPECT_EQ(QFile::exists(sortie.filePath(QStringLiteral("a.html"))), !c.complet);
        EXPECT_EQ(drapeaux() == QLatin1String("0/0"), c.complet);
        EXPECT_FALSE(affichage.visible);
        EXPECT_EQ(hote.journal.last(), c.complet ? QStringLiteral("marques retirées") : QStringLiteral("activée"));
    }
}

namespace {

class TransfertModemTest : public TransfertSiteTest
{
protected:
    void SetUp() override
    {
        TransfertSiteTest::SetUp();
        ParametresStudio::SetConnexionModem(true);
        TestsConnexion::IntervalleSondage = 1;
        hote.projet.ConnexionRas = QStringLiteral("monfai");
        hote.projet.RasLogin = QStringLiteral("jean");
        hote.projet.RasPassword = QStringLiteral("pw");
        ecrire(QStringLiteral("index.html"), kPage.toUtf8());
    }

    RasDeTest ras;
    ModRas::Portee porteeRas{ras};
    SuiviDeTest suivi;
    SuiviNumerotation::Portee porteeSuivi{suivi};
};

} // namespace

// The dial comes first, its flags cleared before it; a dial that does not start or does not
// connect stops the transfer with its message.
TEST_F(TransfertModemTest, DialsBeforeConnecting)
{
    struct Cas {
        const char* nom;
        bool numerotation;
        QList<ModRas::Statut> statuts;
        QString message;
        QString titre;
        QStringList journal;
    } const cas[] = {
        {"no dial", false, {}, "Impossible de se connecter ! Transfert annulé", "Erreur de connexion",
         {"désactivée", "modem - -", "modem - échec", "activée"}},
        {"dial failed", true, {{true, 0, 1}, {true, 0, 2}, {false, 0, 0}}, "La connexion a échoué !", "Erreur",
         {"désactivée", "modem - -", "modem - échec", "activée"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Effacer();
        hote.journal.clear();
        ras.numerotationPossible = c.numerotation;
        ras.statuts.clear();
        for (const ModRas::Statut& statut : c.statuts)
            ras.statuts.enqueue(statut);
        transferer();
        ASSERT_EQ(messages.Textes(), QStringList{c.message});
        EXPECT_EQ(messages.Messages.first().titre, c.titre);
        EXPECT_EQ(hote.journal, c.journal);
        EXPECT_FALSE(serveur->Journal().contains(QStringLiteral("<- USER")));
        EXPECT_TRUE(QFile::exists(sortie.filePath(QStringLiteral("index.html"))));
        EXPECT_FALSE(affichage.visible);
    }
}

// Any other error before the upload shows its own description; the line the transfer dialled is
// hung up and nothing is sent or cleared.
TEST_F(TransfertModemTest, AnyOtherErrorBeforeTheUploadIsShownAndHangsUp)
{
    ras.statuts.enqueue({true, 0, ModRas::EtatConnecte});
    affichage.echecSur = QStringLiteral("Connexion au serveur...");
    transferer();
    ASSERT_EQ(messages.Textes(), QStringList{"Mémoire insuffisante"});
    EXPECT_EQ(messages.Messages.first().titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages.first().icone, vbCritical);
    EXPECT_TRUE(ras.appels.contains(QStringLiteral("raccrocher 7"))) << ras.appels.join(',').toStdString();
    EXPECT_FALSE(affichage.visible);
    EXPECT_EQ(hote.journal.last(), QStringLiteral("activée"));
    EXPECT_EQ(con().CommandTimeout, 30);
    EXPECT_FALSE(QFile::exists(distant(QStringLiteral("index.html"))));
    EXPECT_TRUE(QFile::exists(sortie.filePath(QStringLiteral("index.html"))));
    EXPECT_NE(drapeaux(), QStringLiteral("0/0"));
}

// Connected, the transfer runs, then offers to hang up: Yes hangs up, No keeps the line.
TEST_F(TransfertModemTest, OffersToHangUpAtTheEnd)
{
    for (const int reponse : {vbYes, vbNo}) {
        SCOPED_TRACE(reponse == vbYes ? "yes" : "no");
        RasDeTest ras;
        ModRas::Portee porteeRas(ras);
        ras.statuts.enqueue({true, 0, 15});
        ras.statuts.enqueue({true, 0, ModRas::EtatConnecte});
        suivi.lignes.clear();
        messages.Effacer();
        hote.journal.clear();
        messages.Reponses << vbOK << reponse;
        ecrire(QStringLiteral("index.html"), kPage.toUtf8());
        transferer();
        ASSERT_EQ(SansBilan(messages.Textes()), QStringList{"Voulez-vous vous déconnecter maintenant ?"});
        EXPECT_EQ(messages.Messages.last().titre, QStringLiteral("Transfert terminé"));
        EXPECT_EQ(messages.Messages.last().icone, vbInformation);
        EXPECT_EQ(messages.Messages.last().boutons, vbYesNo);
        EXPECT_EQ(suivi.lignes.mid(0, 2), (QStringList{"Préparation d'appel", "Connecté"}));
        EXPECT_EQ(hote.journal, (QStringList{"désactivée", "modem - -", "modem connecté -", "activée", "marques retirées"}));
        EXPECT_EQ(ras.appels.contains(QStringLiteral("raccrocher 7")), reponse == vbYes);
        EXPECT_TRUE(QFile::exists(distant(QStringLiteral("index.html"))));
    }
}

// The closing report agrees each count with its noun: one file of one byte is "1 fichier envoyé
// (1 octet)".
TEST_F(TransfertSiteTest, TheReportAgreesItsCountsWithTheirNouns)
{
    ecrire(QStringLiteral("index.html"), "x");
    transferer();
    EXPECT_EQ(messages.Textes(), QStringList{"Transfert terminé : 1 fichier envoyé (1 octet)."});
}
