// A site published as a new user does it on the real display. The options dialog, opened from the
// menu, takes the FTP account (passive mode ticked), the remote folder, the MySQL account and the
// site's address; the project is saved and the studio quit. Another studio reopens it, switches
// to the dynamic mode, generates with Ctrl+I and answers "Oui" to the transfer: the site, sent by
// FTP (pyftpdlib) and served by PHP over a MariaDB of the test's own, lets a member into the
// members-only page and keeps out a member without the right. The online backup then answered
// "Oui" puts the project's archive on the server. The reply address changed in the options once
// the site is published reaches every page at the next publication.
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Secrets.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/GenerationSite.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/frmOptions.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace
{
const QString EnfantPublication = QStringLiteral("PublicationSiteEnfant.GenereTransfereEtSauvegarde");
const QString TexteMembres = QStringLiteral("Pain du jour pour les membres");
// The site's database account, with characters that break quoting.
const QString BaseSite = QStringLiteral("boulangerie");
const QString LoginSite = QStringLiteral("publieur");
const QString MotDePasseSite = QStringLiteral("m0t'de$pa\"sse");

// The other studio: the saved project opened again, generated in the dynamic mode and sent, then
// its backup sent; it writes what the user was told.
class PublicationSiteEnfant : public StudioReelEnfantTest
{
protected:
    // What the user was told, the end of a transfer without its figures.
    static QString Dit(QStringList textes)
    {
        for (QString& texte : textes)
            if (texte.startsWith(QStringLiteral("Transfert terminé : ")))
                texte = QStringLiteral("Transfert terminé");
        return textes.join(u'|');
    }

    bool TransfertTermine() { return EcranReel::Attendre([&] { return TransfertFini(); }, 300000); }
};

TEST_F(PublicationSiteEnfant, GenereTransfereEtSauvegarde)
{
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList journal;

    ModeDynamique();
    ASSERT_FALSE(HasFatalFailure());
    journal << QStringLiteral("mode ") + f.OptionsGener;

    // Ctrl+I: the whole site generated, then "Oui" to the transfer.
    messages.Effacer();
    messages.Reponses << vbYes;
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+i")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return messages.Textes().contains(GenerationSite::QuestionTransfert); }, 300000))
        << qPrintable(messages.Textes().join(u'|'));
    EXPECT_TRUE(TransfertTermine()) << qPrintable(messages.Textes().join(u'|'));
    Etape(QStringLiteral("transfere"));
    journal << QStringLiteral("generation ") + Dit(messages.Textes());

    // The backup: archived under its progress window, then "Oui" sends it with the site.
    messages.Effacer();
    messages.Reponses << vbYes;
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("Gestion_Site")), f.Menus.value(QStringLiteral("sauveligne_projet"))}));
    EXPECT_TRUE(TransfertTermine()) << qPrintable(messages.Textes().join(u'|'));
    Etape(QStringLiteral("sauvegarde"));
    journal << QStringLiteral("sauvegarde ") + Dit(messages.Textes());
    journal << QStringLiteral("transfere ") + f.InfosProjet.Transfere
                   + (f.InfosProjet.DynamiqueTransfere ? QStringLiteral(" dynamique") : QString());
    FichierTexte::Ecrire(sortie, journal.join(u'\n'));
}

class PublicationSiteTest : public StudioReelTest
{
protected:
    // The box's text typed on the keyboard after a click into it.
    static bool Saisir(QDialog& d, const char* nom, const QString& texte)
    {
        auto* boite = d.findChild<QLineEdit*>(QLatin1String(nom));
        return boite && Taper(boite, texte);
    }

    static bool Onglet(QTabWidget* onglets, const QString& legende)
    {
        for (int i = 0; i < onglets->count(); ++i)
            if (onglets->tabText(i) == legende) {
                QTabBar* barre = onglets->tabBar();
                EcranReel::CliquerSouris(barre, barre->tabRect(i).center());
                return EcranReel::Attendre([&] { return onglets->currentIndex() == i; });
            }
        return false;
    }

    static void Auditer(QWidget* fenetre, const QString& nom, QStringList& problemes)
    {
        AuditDisposition audit(nom);
        audit.Verifier(fenetre);
        problemes << audit.Defauts();
    }
};

TEST_F(PublicationSiteTest, TheOptionsTypedOnceLetAnotherStudioPublishTheDynamicSiteAndItsBackup)
{
    ServeursPublicationDeTest serveurs(BaseSite, LoginSite, MotDePasseSite);
    ASSERT_TRUE(serveurs.Demarrent()) << qPrintable(serveurs.Erreur());
    const ServeurPhpDeTest& php = serveurs.php;
    const QString www = serveurs.Www();

    // The home category is members-only for its "Page 1"; its right goes to the bakers' group,
    // whose member "membre" may come in, not "autre" of another group. (The access rows are those
    // the category dialog writes.)
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    const QString dossierBases = QFileInfo(fichier).path() + QStringLiteral("/Database/");
    QString numPage;
    {
        Connexion con;
        con.Open(dossierBases + QFileInfo(fichier).completeBaseName() + QStringLiteral(".mdb"));
        const QString accueil =
            LignesDe(con, QStringLiteral("select NumCategorie from Categorie where Libellecategorie = 'Accueil'")).value(0);
        ASSERT_FALSE(accueil.isEmpty());
        con.Execute(QStringLiteral("UPDATE Categorie SET ControleAccesCategorie = True WHERE NumCategorie = ?"),
                    {accueil.toInt()});
        con.Execute(QStringLiteral("UPDATE Page SET AccesPage = 1 WHERE NomPage = 'Page 1'"));
        numPage = LignesDe(con, QStringLiteral("select NumPage from Page where NomPage = 'Page 1'")).value(0);
        Connexion vezuzIde;
        vezuzIde.Open(dossierBases + QStringLiteral("VezuzIde.mdb"));
        vezuzIde.Execute(QStringLiteral("insert into Groupe (numGroupe, NomGroupe) values (20, 'Boulangers'), (21, 'Voisins')"));
        vezuzIde.Execute(QStringLiteral("insert into GroupeCateg (numCateg, numGroupe) values (?, 20)"), {accueil.toInt()});
        vezuzIde.Execute(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                        "values (30, 'membre', ?, 20), (31, 'autre', ?, 21)"),
                         {Secrets::HacherMotDePasse(QStringLiteral("secret")), Secrets::HacherMotDePasse(QStringLiteral("voisin"))});
    }

    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList problemes;
    QTreeWidgetItem* page1 = Noeud(QStringLiteral("Page 1"));
    ASSERT_NE(page1, nullptr);
    LigneAvecTexte(TexteMembres, page1);
    ASSERT_FALSE(HasFatalFailure());

    // Options > Paramètres: the transfer tab filled, passive mode ticked; the site tab's address.
    QuandFenetreModale<frmOptions>([&](frmOptions& d) {
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("options not active");
        auto* onglets = d.findChild<QTabWidget*>(QStringLiteral("optionsonglets"));
        if (!onglets || !Onglet(onglets, QStringLiteral("Transfert")))
            problemes << QStringLiteral("transfer tab not shown");
        const struct {
            const char* nom;
            QString texte;
        } champs[] = {
            {"ipadresse", QStringLiteral("ftp://127.0.0.1")},
            {"portAdresse", QString::number(serveurs.ftp.Port())},
            {"login", ServeurFtpDeTest::Utilisateur},
            {"password", ServeurFtpDeTest::MotDePasse},
            {"remotesite", QStringLiteral("www")},
            {"mysql_serveur", serveurs.mariadb.Serveur()},
            {"mysql_base", BaseSite},
            {"mysql_login", LoginSite},
            {"mysql_password", MotDePasseSite},
        };
        for (const auto& champ : champs)
            if (!Saisir(d, champ.nom, champ.texte))
                problemes << QStringLiteral("not typed: ") + QLatin1String(champ.nom);
        auto* passif = d.findChild<QCheckBox*>(QStringLiteral("mode_passif"));
        if (passif) {
            EcranReel::CliquerSouris(passif, QPoint(6, passif->height() / 2));
            if (!EcranReel::Attendre([&] { return passif->isChecked(); }))
                problemes << QStringLiteral("passive mode not ticked");
        }
        Auditer(&d, QStringLiteral("frmOptions, transfert"), problemes);
        Etape(QStringLiteral("options-transfert"));
        if (!onglets || !Onglet(onglets, QStringLiteral("Site")))
            problemes << QStringLiteral("site tab not shown");
        if (!Saisir(d, "site", serveurs.hebergement.AdresseSite()))
            problemes << QStringLiteral("site address not typed");
        Etape(QStringLiteral("options-site"));
        if (!EcranReel::CliquerPourFermer(&d, d.findChild<QPushButton*>(QStringLiteral("cmdValider"))))
            problemes << QStringLiteral("the options did not take the click");
    });
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("Options")), f.Menus.value(QStringLiteral("Parametres"))}));
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(messages.Textes(), QStringList());
    EXPECT_EQ(f.InfosProjet.FtpPassif, QStringLiteral("TRUE"));

    // Saved from the keyboard, then the studio quit from its menu.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    // No password stands in the clear in the project file.
    const QByteArray projet = FichierTexte::LireOctets(fichier);
    EXPECT_FALSE(projet.contains(ServeurFtpDeTest::MotDePasse.toUtf8()));
    EXPECT_FALSE(projet.contains(MotDePasseSite.toUtf8()));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); }));
    studio.reset();

    // Another studio generates, transfers and backs up.
    const QString sortie = maison.filePath(QStringLiteral("publication.txt"));
    ProcessusEnfant enfant(EnfantPublication, fichier, sortie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return enfant.processus.state() == QProcess::NotRunning; }, 540000));
    const QString dit = QString::fromUtf8(enfant.processus.readAll());
    ASSERT_TRUE(QFile::exists(sortie)) << qPrintable(dit.right(4000));
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'),
              (QStringList{QStringLiteral("mode Dynamique"),
                           QStringLiteral("generation ") + GenerationSite::QuestionTransfert + QStringLiteral("|Transfert terminé"),
                           QStringLiteral("sauvegarde Voulez-vous effectuer le transfert de la sauvegarde maintenant ?|Transfert terminé"),
                           QStringLiteral("transfere oui dynamique")}))
        << qPrintable(dit.right(4000));

    // The site is served: a member comes in, another member and a wrong password do not.
    EXPECT_TRUE(QFileInfo::exists(www + QStringLiteral("/index.php")));
    EXPECT_EQ(StudioReelTest::VerifierSite({QStringLiteral("membres"),
                                            php.Adresse() + QStringLiteral("www/pages/%1.php").arg(numPage), TexteMembres,
                                            QStringLiteral("membre"), QStringLiteral("secret"), QStringLiteral("autre"),
                                            QStringLiteral("voisin")}),
              QStringList());
    EXPECT_EQ(StudioReelTest::VerifierSite({QStringLiteral("http"), php.Adresse() + QStringLiteral("www/"),
                                            QStringLiteral("index.php")}),
              QStringList());
    // The set-up left nothing in "mysql" but the folder's index page; the backup is on the server
    // under its unguessable name.
    EXPECT_EQ(QDir(www + QStringLiteral("/mysql")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("index.html")});
    const QStringList archives = QDir(www + QStringLiteral("/zip")).entryList({QStringLiteral("*.zip")}, QDir::Files);
    ASSERT_EQ(archives.size(), 1) << qPrintable(QDir(www).entryList().join(u' '));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Boulangerie_Martin_[0-9a-f]{16}_[0-9a-f]{32}\\.zip$")).match(archives.first()).hasMatch())
        << qPrintable(archives.first());
    EXPECT_GT(QFileInfo(www + QStringLiteral("/zip/") + archives.first()).size(), 1000);
}
// "Générer", then "Transférer" from its shortcut, then the studio quit at once: the transfer saved
// what it changed (the pages' marks, the record), so only the quit is asked, and the project
// holds it saved.
TEST_F(PublicationSiteTest, QuittingRightAfterGeneratingAndTransferringAsksNoSave)
{
    QTemporaryDir hote;
    ServeurFtpDeTest ftp(hote.path());
    ASSERT_TRUE(ftp.Demarre()) << qPrintable(ftp.Erreur());
    const QString fichier = CreerProjet(QStringLiteral("Fromagerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    ServeursPublicationDeTest::RenseignerFtp(f.InfosProjet, ftp);
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(f.sauve);

    messages.Effacer();
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+t")});
    const QString boite = Export();
    ASSERT_TRUE(EcranReel::Attendre(
        [&] {
            return messages.Textes().size() == 1 && f.isEnabled() && !f.BarreDefilement->isVisible()
                   && !QDirIterator(boite, QDir::Files, QDirIterator::Subdirectories).hasNext();
        },
        300000))
        << qPrintable(messages.Textes().join(u'|'));
    EXPECT_TRUE(messages.Textes().first().startsWith(QStringLiteral("Transfert terminé : "))) << qPrintable(messages.Textes().first());
    EXPECT_TRUE(QFileInfo::exists(hote.filePath(QStringLiteral("www/index.html"))));
    Etape(QStringLiteral("transfere"));

    messages.Effacer();
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); })) << qPrintable(messages.Textes().join(u'|'));
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Voulez-vous quitter Orvane Studio ?")});
    studio.reset();
    Connexion con;
    con.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
             + QStringLiteral(".mdb"));
    EXPECT_EQ(LignesDe(con, QStringLiteral("select count(*) from Page where modifpage <> 0")), QStringList{"0"});
}

// The reply address and copyright changed in Options > Paramètres once the site is published:
// Ctrl+I ("Générer", "Oui" to the transfer) sends every page again, each with the new address and
// copyright in its head.
TEST_F(PublicationSiteTest, TheReplyAddressChangedInTheOptionsReachesEveryPublishedPage)
{
    QTemporaryDir hote;
    ServeurFtpDeTest ftp(hote.path());
    ASSERT_TRUE(ftp.Demarre()) << qPrintable(ftp.Erreur());
    Ouvrir(CreerProjet(QStringLiteral("Fromagerie Martin")));
    frmPrincipal& f = Fenetre();
    ServeursPublicationDeTest::RenseignerFtp(f.InfosProjet, ftp);
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    Publier();
    ASSERT_FALSE(HasFatalFailure());
    // The site's pages on the server, beside the folder's own empty index page.
    const QString pages = QDir(hote.path()).filePath(QStringLiteral("www/pages"));
    const auto pagesPubliees = [&] {
        return QDir(pages).entryList({QStringLiteral("*.html")}, QDir::Files).filter(QRegularExpression(QStringLiteral("^[0-9]")));
    };
    const QStringList publiees = pagesPubliees();
    ASSERT_FALSE(publiees.isEmpty());

    QStringList problemes;
    QuandFenetreModale<frmOptions>([&](frmOptions& d) {
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("options not active");
        auto* onglets = d.findChild<QTabWidget*>(QStringLiteral("optionsonglets"));
        if (!onglets || !Onglet(onglets, QStringLiteral("Site")))
            problemes << QStringLiteral("site tab not shown");
        if (!Saisir(d, "Email", QStringLiteral("commandes@fromagerie.fr")))
            problemes << QStringLiteral("reply address not typed");
        if (!Saisir(d, "copyright", QStringLiteral("Fromagerie Martin 2026")))
            problemes << QStringLiteral("copyright not typed");
        Etape(QStringLiteral("options-adresse"));
        if (!EcranReel::CliquerPourFermer(&d, d.findChild<QPushButton*>(QStringLiteral("cmdValider"))))
            problemes << QStringLiteral("the options did not take the click");
    });
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("Options")), f.Menus.value(QStringLiteral("Parametres"))}));
    EXPECT_EQ(problemes, QStringList());

    Publier();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(pagesPubliees(), publiees);
    for (const QString& page : publiees) {
        const QString texte = FichierTexte::Lire(QDir(pages).filePath(page));
        EXPECT_TRUE(texte.contains(QStringLiteral("<meta name=\"REPLY-TO\" content=\"commandes@fromagerie.fr\" />")))
            << qPrintable(page);
        EXPECT_TRUE(texte.contains(QStringLiteral("<meta name=\"COPYRIGHT\" content=\"Fromagerie Martin 2026\" />")))
            << qPrintable(page);
    }
}

// "Tester" in the MySQL settings of Options > Paramètres, clicked with the mouse for each account a
// user may type wrong: the message says in French what the database server refused and what to
// check, never the password, and the state picture follows; the right account passes in silence.
TEST_F(PublicationSiteTest, TheMySQLTestSaysInFrenchWhatTheServerRefused)
{
    ServeursPublicationDeTest serveurs(BaseSite, LoginSite, MotDePasseSite);
    ASSERT_TRUE(serveurs.Demarrent()) << qPrintable(serveurs.Erreur());
    // The site's folder, as the host made it.
    ASSERT_TRUE(QDir().mkpath(serveurs.Www()));
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();

    const QString debut = QStringLiteral("La connexion à la base MySQL a échoué : ");
    const QString conseilCompte =
        QStringLiteral("\nVérifiez l'identifiant et le mot de passe MySQL que votre hébergeur vous a donnés.");
    const struct {
        const char* nom;
        QString serveur;
        QString login;
        QString motDePasse;
        QString message; // empty: the test passes
    } cas[] = {
        {"wrong password", serveurs.mariadb.Serveur(), LoginSite, QStringLiteral("m0t-faux"),
         debut + QStringLiteral("le serveur a refusé l'identifiant «\u00a0publieur\u00a0» ou son mot de passe.") + conseilCompte},
        {"unknown login", serveurs.mariadb.Serveur(), QStringLiteral("inconnu"), MotDePasseSite,
         debut + QStringLiteral("le serveur a refusé l'identifiant «\u00a0inconnu\u00a0» ou son mot de passe.") + conseilCompte},
        {"wrong port", QStringLiteral("127.0.0.1:1"), LoginSite, MotDePasseSite,
         debut + QStringLiteral("aucun serveur MySQL ne répond sur l'hôte «\u00a0127.0.0.1\u00a0» au port 1.\nVérifiez le nom "
                                "du serveur et son port : un port autre que 3306 s'écrit après le nom du serveur, "
                                "hôte:port (par exemple sql.exemple.fr:3307).")},
        {"unknown host", QStringLiteral("sql.boulangerie.invalid"), LoginSite, MotDePasseSite,
         debut + QStringLiteral("l'hôte «\u00a0sql.boulangerie.invalid\u00a0» est introuvable.\nVérifiez le nom du serveur "
                                "MySQL que votre hébergeur vous a donné.")},
        {"right account", serveurs.mariadb.Serveur(), LoginSite, MotDePasseSite, QString()},
    };

    QStringList problemes;
    QStringList dits;
    QuandFenetreModale<frmOptions>([&](frmOptions& d) {
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("options not active");
        auto* onglets = d.findChild<QTabWidget*>(QStringLiteral("optionsonglets"));
        if (!onglets || !Onglet(onglets, QStringLiteral("Site")))
            problemes << QStringLiteral("site tab not shown");
        if (!Saisir(d, "site", serveurs.hebergement.AdresseSite()))
            problemes << QStringLiteral("site address not typed");
        if (!onglets || !Onglet(onglets, QStringLiteral("Transfert")))
            problemes << QStringLiteral("transfer tab not shown");
        const struct {
            const char* nom;
            QString texte;
        } ftp[] = {
            {"ipadresse", QStringLiteral("ftp://127.0.0.1")},
            {"portAdresse", QString::number(serveurs.ftp.Port())},
            {"login", ServeurFtpDeTest::Utilisateur},
            {"password", ServeurFtpDeTest::MotDePasse},
            {"remotesite", QStringLiteral("www")},
            {"mysql_base", BaseSite},
        };
        for (const auto& champ : ftp)
            if (!Saisir(d, champ.nom, champ.texte))
                problemes << QStringLiteral("not typed: ") + QLatin1String(champ.nom);
        auto* tester = d.findChild<QPushButton*>(QStringLiteral("cmd_test"));
        auto* etat = d.findChild<QLabel*>(QStringLiteral("PictureEtat"));
        for (const auto& c : cas) {
            if (!Saisir(d, "mysql_serveur", c.serveur) || !Saisir(d, "mysql_login", c.login)
                || !Saisir(d, "mysql_password", c.motDePasse))
                problemes << QStringLiteral("account not typed: ") + QLatin1String(c.nom);
            messages.Effacer();
            etat->setProperty("reussi", QVariant());
            EcranReel::CliquerSouris(tester);
            if (!EcranReel::Attendre([&] { return etat->property("reussi").isValid(); }))
                problemes << QStringLiteral("no answer: ") + QLatin1String(c.nom);
            Etape(QStringLiteral("tester-") + QLatin1String(c.nom));
            dits << messages.Textes().join(u'|');
            if (etat->property("reussi").toBool() != c.message.isEmpty())
                problemes << QStringLiteral("state picture: ") + QLatin1String(c.nom);
        }
        EcranReel::CliquerPourFermer(&d, d.findChild<QPushButton*>(QStringLiteral("CmdAnnuler")));
    });
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("Options")), f.Menus.value(QStringLiteral("Parametres"))}));
    EXPECT_EQ(problemes, QStringList());
    QStringList attendus;
    for (const auto& c : cas)
        attendus << c.message;
    EXPECT_EQ(dits, attendus);
    for (const QString& dit : dits)
        EXPECT_FALSE(dit.contains(MotDePasseSite)) << qPrintable(dit);
    EXPECT_FALSE(serveurs.ftp.Journal().contains(MotDePasseSite));
}

} // namespace
