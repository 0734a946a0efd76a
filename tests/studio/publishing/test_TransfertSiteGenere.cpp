// A generated site transferred in each mode to an FTP server of 127.0.0.1 (pyftpdlib): the
// server's folder is the outbox as the generation left it, the outbox ends empty and the flags
// cleared; after one page is edited and generated again the server receives exactly the new
// outbox; the site served from the FTP root parses, its links answer and a page shows its
// pictures in the browser.
#include "platform/files/Settings.h"
#include "studio/commandes/CommandesPages.h"
#include "studio/pages/WebCategorie.h"
#include "studio/publishing/SiteEnvoye.h"
#include "studio/publishing/TransfertSite.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ServeurApacheDeTest.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"
#include "webutils/IndexVide.h"

#include <QPair>
#include <QRegularExpression>
#include <QUrl>

namespace {

class TransfertSiteGenereTest : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
        transfert.Relier(con, vezuzide);
    }

    // The transfer as the main window runs it, by default to the test's server with a database
    // set-up answering that it worked.
    void transferer(const QString& option, const TransfertSite::MiseEnPlace& miseEnPlace = {},
                    const ServeurFtpDeTest* vers = nullptr)
    {
        transfert.option = option;
        transfert.projet = hote.projet;
        ServeursPublicationDeTest::RenseignerFtp(transfert.projet, vers ? *vers : serveur);
        TransfertSite site(transfert, affichage,
                           miseEnPlace ? miseEnPlace : [](ObjetFtp&, const InfoProjet&, Connexion*, Connexion*, const auto&) {
                               return ResultatMiseEnPlace{};
                           });
        int32_t nbexp = 0;
        site.transferer(nbexp);
        marque = site.Marque();
    }

    QString www() const { return racineFtp.filePath(QStringLiteral("www")); }

    // The files that the server stored since `debut` of its log, by their remote names, the last
    // transfer's temporary names by the names they stood for.
    QStringList envois(qsizetype debut)
    {
        QStringList noms = EnvoisDuJournal(serveur.Journal().mid(debut));
        noms.replaceInStrings(QLatin1Char('.') + marque + QLatin1String(TransfertSite::SuffixeEnvoi), QString());
        noms.sort();
        return noms;
    }

    int flagsRestants()
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT count(*) AS n FROM Page WHERE modifpage <> 0"), &con);
        return rs.Entier("n", -1);
    }

    // The server's files whose bytes name the page file `nom` ("3.php"): no letter, digit, "_",
    // "." or folder of lines' pieces before it.
    QStringList liensVers(const QString& nom)
    {
        const QRegularExpression lien(QStringLiteral("(?<![\\w.])(?<!lignes/)") + QRegularExpression::escape(nom));
        QStringList fichiers;
        for (const auto& [fichier, octets] : contenuDossier(www()).asKeyValueRange())
            if (lien.match(QString::fromLatin1(octets)).hasMatch())
                fichiers << fichier;
        return fichiers;
    }

    // "Générer" (not forced) and "Transférer" after the server held `avant`: it holds it less
    // `retires`, with what was generated over it, and the end message counts the files removed.
    // Gives what was generated.
    QMap<QString, QByteArray> publierSans(const QString& option, const QMap<QString, QByteArray>& avant,
                                          const QStringList& retires)
    {
        messages.Effacer();
        GenerationSite::Exporter_Click();
        const auto genere = contenuDossier(dossier);
        messages.Effacer();
        transferer(option);
        auto attendu = avant;
        for (const QString& fichier : retires)
            attendu.remove(fichier);
        for (const auto& [fichier, octets] : genere.asKeyValueRange())
            attendu.insert(fichier, octets);
        EXPECT_EQ(contenuDossier(www()), attendu);
        const QString fin = messages.Textes().value(messages.Textes().size() - 1);
        EXPECT_TRUE(fin.endsWith(retires.size() == 1
                                     ? QStringLiteral(" ; 1 fichier retiré du serveur.")
                                     : QStringLiteral(" ; %1 fichiers retirés du serveur.").arg(retires.size())))
            << fin.toStdString();
        return genere;
    }

    // Generated and transferred in a mode, then `supprimer` run and "Générer" (not forced) and
    // "Transférer": the files of the pages `pages` are gone from the server, which gets the rest
    // of the site as generated again, and no page links to them; a visitor's upload and the
    // host's own files, a page-like one among them, stay as they were.
    void supprimerPuisPublier(const QString& option, const QString& extension, const QList<int32_t>& pages,
                              const std::function<void()>& supprimer)
    {
        generer(option);
        messages.Effacer();
        transferer(option);
        ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
        QMap<QString, QByteArray> autres{{"fichiers/tomme_3f09c2a1b4d5e6f7.png", "photo de visiteur"},
                                         {"pages/12" + extension, "page de l'hébergeur"},
                                         {"statistiques/index.html", "hébergeur"}};
        for (const auto& [fichier, octets] : autres.asKeyValueRange()) {
            QDir().mkpath(QFileInfo(QDir(www()).filePath(fichier)).path());
            FichierTexte::EcrireOctets(QDir(www()).filePath(fichier), octets);
        }
        // The pages' own files and their lines' pieces, as the server holds them.
        QStringList retires;
        const auto avant = contenuDossier(www());
        for (const int32_t page : pages) {
            ASSERT_FALSE(liensVers(QString::number(page) + extension).isEmpty());
            QString motif = QStringLiteral("^pages/(%1(_\\d+)?(_inc)?").arg(page);
            for (const QString& ligne :
                 LignesDe(con, QStringLiteral("SELECT NumLigne FROM Ligne WHERE NumPage = ?"), {page}))
                motif += QStringLiteral("|lignes/") + ligne;
            const QRegularExpression fichiers(motif + QStringLiteral(")\\.[a-z]+$"));
            for (const QString& fichier : avant.keys())
                if (fichiers.match(fichier).hasMatch())
                    retires << fichier;
        }
        ASSERT_FALSE(retires.isEmpty());

        supprimer();
        const auto genere = publierSans(option, avant, retires);
        for (const QString& fichier : retires)
            EXPECT_FALSE(genere.contains(fichier)) << fichier.toStdString();
        for (const int32_t page : pages)
            EXPECT_EQ(liensVers(QString::number(page) + extension), QStringList()) << page;
        // Gone from the register too: the next transfer has nothing to take off.
        con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 2"));
        GenerationSite::Exporter_Click();
        messages.Effacer();
        transferer(option);
        EXPECT_FALSE(messages.Textes().join('\n').contains(QStringLiteral("retiré"))) << messages.Textes().join('\n').toStdString();
    }

    // What a whole generation of the site as it now stands writes, into a folder of its own.
    QMap<QString, QByteArray> siteEntier(const QString& option)
    {
        QTemporaryDir autre;
        const QString exportation = hote.projet.RepExport;
        hote.projet.RepExport = autre.path();
        generer(option);
        hote.projet.RepExport = exportation;
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), dossier);
        return contenuDossier(QDir(autre.path()).filePath(QStringLiteral("_OrvaneTrans")));
    }

    QTemporaryDir racineFtp;
    ServeurFtpDeTest serveur{racineFtp.path()};
    HoteTransfertDeTest transfert;
    AffichageDeTest affichage;
    QString marque; // of the last transfer's temporary names
};

} // namespace

TEST_F(TransfertSiteGenereTest, EachModeReachesTheServerAsGenerated)
{
    for (const auto& [option, extension] : QList<QPair<QString, QString>>{
             {"Statique", ".html"}, {"Statique_ssl", ".shtml"}, {"Dynamique", ".php"}}) {
        SCOPED_TRACE(option.toStdString());
        QDir(www()).removeRecursively();
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(option);
        ASSERT_EQ(Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage")), dossier);
        const auto genere = contenuDossier(dossier);
        ASSERT_TRUE(genere.contains(QStringLiteral("pages/2") + extension));
        messages.Effacer();
        transferer(option);
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        EXPECT_EQ(contenuDossier(www()), genere);
        EXPECT_TRUE(contenuDossier(dossier).isEmpty());
        EXPECT_EQ(flagsRestants(), 0);
        EXPECT_EQ(transfert.projet.DynamiqueTransfere, option == QLatin1String("Dynamique"));

        // One page marked: the next generation writes it again, and the server receives exactly
        // the files of the outbox whose bytes it does not hold.
        con.Execute(QStringLiteral("UPDATE Page SET modifpage = True WHERE NumPage = 2"));
        messages.Reponses << vbNo << vbNo; // no transfer from the generation
        GenerationSite::Exporter_Click();
        messages.Reponses.clear();
        const auto complet = contenuDossier(www());
        ASSERT_TRUE(contenuDossier(dossier).contains(QStringLiteral("pages/2") + extension));
        QStringList attendus;
        for (const auto& [fichier, octets] : contenuDossier(dossier).asKeyValueRange())
            if (complet.value(fichier) != octets || !complet.contains(fichier))
                attendus << fichier.section(QLatin1Char('/'), -1);
        attendus.sort();
        auto apres = complet;
        for (const auto& [fichier, octets] : contenuDossier(dossier).asKeyValueRange())
            apres.insert(fichier, octets);
        const qsizetype debut = serveur.Journal().size();
        transferer(option);
        EXPECT_EQ(envois(debut), attendus);
        EXPECT_EQ(contenuDossier(www()), apres);
        EXPECT_TRUE(contenuDossier(dossier).isEmpty());
    }
}

// The site as the server's folder serves it: every page parses and its local links answer 200.
TEST_F(TransfertSiteGenereTest, TheTransferredSiteIsServedWhole)
{
    const QStringList pages{"pages/0", "pages/2", "pages/2_1", "pages/3", "pages/4", "pages/non_dispo"};
    for (const auto& [option, extension] : QList<QPair<QString, QString>>{
             {"Statique", ".html"}, {"Statique_ssl", ".shtml"}, {"Dynamique", ".php"}}) {
        SCOPED_TRACE(option.toStdString());
        QDir(www()).removeRecursively();
        messages.Effacer();
        generer(option);
        messages.Effacer();
        transferer(option);
        ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
        QStringList adresses;
        for (const QString& page : pages)
            adresses << page + extension;
        if (extension == QLatin1String(".html")) {
            EXPECT_EQ(verifier({"fichiers", www(), extension}), QStringList());
        } else if (extension == QLatin1String(".shtml")) {
            ServeurLighttpdDeTest http(www());
            ASSERT_TRUE(http.Demarre()) << http.Erreur().toStdString();
            EXPECT_EQ(verifier(QStringList{"http", http.Adresse(), "index.shtml"} + adresses), QStringList());
        } else {
            ServeurPhpDeTest php(www());
            ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
            EXPECT_EQ(verifier(QStringList{"http", php.Adresse(), "index.php"} + adresses), QStringList());
        }
    }
}

// A page of the transferred site, served over HTTP, shows its pictures in the browser.
TEST_F(TransfertSiteGenereTest, ATransferredPageShowsItsPictures)
{
    generer(QStringLiteral("Statique"));
    // The objects of the fixture write a stand-in picture: a real one takes its place.
    image(Chemin::Joindre(dossier, QStringLiteral("img/photo.png")), 40, 30);
    messages.Effacer();
    transferer(QStringLiteral("Statique"));
    ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
    ServeurLighttpdDeTest http(www());
    ASSERT_TRUE(http.Demarre()) << http.Erreur().toStdString();
    const QString images = DansLAdresse(
        QUrl(http.Adresse() + QStringLiteral("pages/2.html")),
        QStringLiteral("Array.from(document.images).filter(i => i.src.endsWith('/img/photo.png'))"
                       ".map(i => i.complete + ':' + i.naturalWidth + 'x' + i.naturalHeight).join(' ')"));
    EXPECT_EQ(images, QStringLiteral("true:40x30"));
}

// A dynamic site transferred with the studio's own database set-up: its scripts, sent by FTP into
// the folder that PHP's web server serves, make and fill the site's tables on a MariaDB of the
// test's own, and leave nothing in mysql/ but the account in include/config_db.php.
TEST_F(TransfertSiteGenereTest, ADynamicTransferSetsUpTheSitesDatabase)
{
    HebergementDeTest hebergement(racineFtp.path(), QStringLiteral("publication"), QStringLiteral("publieur"),
                                  QStringLiteral("m0t'de$passe"));
    ASSERT_TRUE(hebergement.Demarre()) << hebergement.Erreur().toStdString();
    ServeurMariaDbDeTest& mariadb = hebergement.mariadb;
    generer(QStringLiteral("Dynamique"));
    hebergement.Renseigner(hote.projet);
    // A table of the project's own design, with a record whose text needs escaping.
    con.Execute(QStringLiteral("INSERT INTO [Table] (NumTable, NumObjet, NumGroupement, CodeTable, CodeTableSQL) "
                               "VALUES (1, 1, 1, 'Articles', 'Articles')"));
    con.Execute(QStringLiteral("INSERT INTO Critere (NumCritere, NumObjet, NumGroupement, CodeCritere, CodeCritereSQL) "
                               "VALUES (1, 1, 1, 'Désignation', 'Designation')"));
    con.Execute(QStringLiteral("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position) VALUES (1, 1, 2, 0)"));
    con.Execute(QStringLiteral("CREATE TABLE Table1 (num INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "numUtilisateur INTEGER DEFAULT -1, Designation VARCHAR(255))"));
    con.Execute(QStringLiteral("INSERT INTO Table1 (num, Designation) VALUES (4, ?)"),
                {QStringLiteral("Chaise « l'été » \\ 1');")});
    messages.Effacer();
    transferer(QStringLiteral("Dynamique"), TransfertSite::MiseEnPlaceDuProjet);

    EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
    EXPECT_TRUE(transfert.projet.DynamiqueTransfere);
    QStringList tables = mariadb.Sql(QStringLiteral("USE publication; SHOW TABLES;")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    tables.sort(Qt::CaseInsensitive);
    EXPECT_EQ(tables, (QStringList{"compteur", "droittable", "groupe", "groupecateg", "motcle", "motclecorrespondance",
                                   "ovx_essais", "Table1", "utilisateur"}));
    EXPECT_EQ(mariadb.Sql(QStringLiteral("SET NAMES utf8mb4; USE publication; SELECT num, Designation FROM Table1;")),
              QStringLiteral("4\tChaise « l'été » \\\\ 1');\n")); // the client writes a backslash as two
    // Only the folder's index page, sent with the site, stays in mysql/.
    EXPECT_EQ(QDir(QDir(www()).filePath(QStringLiteral("mysql"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("index.html")});
    EXPECT_TRUE(QFileInfo::exists(QDir(www()).filePath(QStringLiteral("include/config_db.php"))));
    EXPECT_TRUE(contenuDossier(dossier).isEmpty());
    EXPECT_EQ(flagsRestants(), 0);
}

// A page deleted: the other pages of its category and the sitemaps are generated again without
// it, and the next transfer takes its frames, bodies and lines off the server, in each mode. A
// category's home page (5) is named by the category menu of every page, "rech0.php" of the
// dynamic site included: every page is generated again without it.
class PageSupprimeeTest : public TransfertSiteGenereTest
{
protected:
    void publier(const QString& option, const QString& extension, int32_t numero = 3)
    {
        supprimerPuisPublier(option, extension, {numero}, [this, numero] {
            webpage page;
            ASSERT_TRUE(page.Ouvrir(numero, &con, false));
            CommandesPages::SupprimerPage(con, page, numero, false, false);
        });
    }
};

TEST_F(PageSupprimeeTest, Static)
{
    publier(QStringLiteral("Statique"), QStringLiteral(".html"));
}

TEST_F(PageSupprimeeTest, ServerSideIncludes)
{
    publier(QStringLiteral("Statique_ssl"), QStringLiteral(".shtml"));
}

TEST_F(PageSupprimeeTest, Dynamic)
{
    publier(QStringLiteral("Dynamique"), QStringLiteral(".php"));
}

TEST_F(PageSupprimeeTest, HomePageStatic)
{
    publier(QStringLiteral("Statique"), QStringLiteral(".html"), 5);
}

TEST_F(PageSupprimeeTest, HomePageServerSideIncludes)
{
    publier(QStringLiteral("Statique_ssl"), QStringLiteral(".shtml"), 5);
}

TEST_F(PageSupprimeeTest, HomePageDynamic)
{
    publier(QStringLiteral("Dynamique"), QStringLiteral(".php"), 5);
}

// A members-only category deleted with its page: every page is generated again without it, and
// its page's files leave the server.
TEST_F(TransfertSiteGenereTest, ADeletedCategoryLeavesTheServer)
{
    supprimerPuisPublier(QStringLiteral("Dynamique"), QStringLiteral(".php"), {5}, [this] {
        WebCategorie categorie;
        categorie.Ouvrir(3, &con, false);
        ASSERT_EQ(categorie.Supprimer(), QString());
    });
}

// The page break of page 2 taken out: its second sub-page is no longer generated, and the next
// transfer takes its files off the server as it takes a deleted page's, in each mode.
class SousPageRetireeTest : public TransfertSiteGenereTest
{
protected:
    void publier(const QString& option, const QStringList& sousPage)
    {
        generer(option);
        messages.Effacer();
        transferer(option);
        ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
        const auto avant = contenuDossier(www());
        for (const QString& fichier : sousPage)
            ASSERT_TRUE(avant.contains(fichier)) << fichier.toStdString();

        con.Execute(QStringLiteral("UPDATE Ligne SET PageNext = False WHERE NumPage = 2"));
        con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 2"));
        publierSans(option, avant, sousPage);
    }
};

TEST_F(SousPageRetireeTest, Static)
{
    publier(QStringLiteral("Statique"), {"pages/2_1.html"});
}

TEST_F(SousPageRetireeTest, ServerSideIncludes)
{
    publier(QStringLiteral("Statique_ssl"), {"pages/2_1.shtml"});
}

TEST_F(SousPageRetireeTest, Dynamic)
{
    publier(QStringLiteral("Dynamique"), {"pages/2_1.php", "pages/2_1_inc.php"});
}

// Removals the server refuses, or cut by a connection lost at a deletion, are told at the end and
// owed: the next "Transférer", with nothing generated in between, takes the files off the same
// server (started again on its port) and says so; in the static modes, it leaves the pages changed
// since marked to be generated.
class RetraitInterrompuTest : public TransfertSiteGenereTest
{
protected:
    void publier(const QString& option, const QStringList& panne)
    {
        auto ftp = std::make_unique<ServeurFtpDeTest>(racineFtp.path());
        ASSERT_TRUE(ftp->Demarre()) << ftp->Erreur().toStdString();
        const QString port = QString::number(ftp->Port());
        generer(option);
        messages.Effacer();
        transferer(option, {}, ftp.get());
        ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
        const auto avant = contenuDossier(www());
        // The page's frames and bodies and its lines' pieces.
        QString motif = QStringLiteral("^pages/(3(_inc)?");
        for (const QString& ligne : LignesDe(con, QStringLiteral("SELECT NumLigne FROM Ligne WHERE NumPage = 3")))
            motif += QStringLiteral("|lignes/") + ligne;
        const QStringList page = avant.keys().filter(QRegularExpression(motif + QStringLiteral(")\\.[a-z]+$")));
        ASSERT_FALSE(page.isEmpty());

        webpage supprimee;
        ASSERT_TRUE(supprimee.Ouvrir(3, &con, false));
        CommandesPages::SupprimerPage(con, supprimee, 3, false, false);
        messages.Effacer();
        GenerationSite::Exporter_Click();
        ftp.reset();
        ftp = std::make_unique<ServeurFtpDeTest>(racineFtp.path(), panne + QStringList{"--port", port});
        ASSERT_TRUE(ftp->Demarre()) << ftp->Erreur().toStdString();
        messages.Effacer();
        transferer(option, {}, ftp.get());
        for (const QString& fichier : page)
            EXPECT_TRUE(QFile::exists(QDir(www()).filePath(fichier))) << fichier.toStdString();
        ASSERT_FALSE(messages.Textes().isEmpty());
        const QString dus = page.size() == 1 ? QStringLiteral("1 fichier n'a pu être retiré du serveur.")
                                             : QStringLiteral("%1 fichiers n'ont pu être retirés du serveur.").arg(page.size());
        EXPECT_TRUE(messages.Textes().last().endsWith(QStringLiteral(" ; ") + dus)) << messages.Textes().last().toStdString();

        // Again, to the same server as it is, without generating: a page changed since stays to
        // be generated in the static modes.
        con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 2"));
        ftp.reset();
        ftp = std::make_unique<ServeurFtpDeTest>(racineFtp.path(), QStringList{"--port", port});
        ASSERT_TRUE(ftp->Demarre()) << ftp->Erreur().toStdString();
        messages.Effacer();
        transferer(option, {}, ftp.get());
        for (const QString& fichier : page)
            EXPECT_FALSE(QFile::exists(QDir(www()).filePath(fichier))) << fichier.toStdString();
        EXPECT_EQ(messages.Textes(),
                  QStringList{page.size() == 1 ? QStringLiteral("Transfert terminé : aucun fichier envoyé ; 1 fichier retiré du serveur.")
                                               : QStringLiteral("Transfert terminé : aucun fichier envoyé ; %1 fichiers retirés du serveur.")
                                                     .arg(page.size())});
        if (option != QLatin1String("Dynamique"))
            EXPECT_EQ(flagsRestants(), 1);
    }
};

TEST_F(RetraitInterrompuTest, RefusedInStaticMode)
{
    publier(QStringLiteral("Statique"), {"--sans-suppression"});
}

TEST_F(RetraitInterrompuTest, CutInServerSideIncludesMode)
{
    publier(QStringLiteral("Statique_ssl"), {"--meurt-a-la-suppression", "3.shtml"});
}

TEST_F(RetraitInterrompuTest, CutInDynamicMode)
{
    publier(QStringLiteral("Dynamique"), {"--meurt-a-la-suppression", "3.php"});
}

// Two destinations of one site: each receives what was generated since its own last transfer,
// whichever destination got it first. The second one, transferred after the first with nothing
// generated in between, gets the whole site, then, after a page is deleted and the site generated
// and sent to the first, the pages generated again without it and its own removals: both
// servers hold the same site, in each mode.
class DeuxDestinationsTest : public TransfertSiteGenereTest
{
protected:
    void publier(const QString& option, const QString& extension)
    {
        QTemporaryDir racineB;
        ServeurFtpDeTest b(racineB.path());
        ASSERT_TRUE(b.Demarre()) << b.Erreur().toStdString();
        const QString wwwB = QDir(racineB.path()).filePath(QStringLiteral("www"));
        generer(option);
        messages.Effacer();
        transferer(option);
        transferer(option, {}, &b);
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        ASSERT_TRUE(contenuDossier(wwwB).contains(QStringLiteral("pages/3") + extension));
        EXPECT_EQ(contenuDossier(wwwB).keys(), contenuDossier(www()).keys());
        EXPECT_EQ(contenuDossier(wwwB), contenuDossier(www()));

        webpage page;
        ASSERT_TRUE(page.Ouvrir(3, &con, false));
        CommandesPages::SupprimerPage(con, page, 3, false, false);
        messages.Effacer();
        GenerationSite::Exporter_Click();
        messages.Effacer();
        transferer(option);
        ASSERT_FALSE(contenuDossier(www()).contains(QStringLiteral("pages/3") + extension));
        messages.Effacer();
        transferer(option, {}, &b);
        ASSERT_EQ(messages.Textes().size(), 1);
        EXPECT_TRUE(messages.Textes().first().contains(QStringLiteral("retiré"))) << messages.Textes().first().toStdString();
        EXPECT_EQ(contenuDossier(wwwB), contenuDossier(www()));
    }
};

TEST_F(DeuxDestinationsTest, Static)
{
    publier(QStringLiteral("Statique"), QStringLiteral(".html"));
}

TEST_F(DeuxDestinationsTest, Dynamic)
{
    publier(QStringLiteral("Dynamique"), QStringLiteral(".php"));
}

// A change of generation mode, made as the user makes it ("Mode de génération", then "Générer"
// and "Transférer"): the server, and a new destination, hold the site of the new mode as a whole
// generation writes it, and none of the former mode's files but the folders' guards; the host's
// files and a visitor's upload stay. The kept copy holds nothing of the former mode either, and
// the database's account reaches no destination of a static site, not even one sent to before the
// site is generated in its new mode. Every change between the three modes.
class ChangementDeModeTest : public TransfertSiteGenereTest,
                             public testing::WithParamInterface<std::pair<const char*, const char*>>
{
};

TEST_P(ChangementDeModeTest, LeavesOnlyTheNewModesSiteOnEveryDestination)
{
    const QString avant = QString::fromLatin1(GetParam().first);
    const QString apres = QString::fromLatin1(GetParam().second);
    const QMap<QString, QByteArray> hebergeur{{"fichiers/tomme_3f09c2a1b4d5e6f7.png", "photo de visiteur"},
                                              {"statistiques/index.html", "hébergeur"}};
    generer(avant);
    messages.Effacer();
    transferer(avant);
    ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
    ASSERT_EQ(QFile::exists(QDir(www()).filePath(QLatin1String(GenerationSite::ConfigDb))), avant == "Dynamique");
    for (const auto& [fichier, octets] : hebergeur.asKeyValueRange()) {
        QDir().mkpath(QFileInfo(QDir(www()).filePath(fichier)).path());
        FichierTexte::EcrireOctets(QDir(www()).filePath(fichier), octets);
    }

    RegenerationSite::ChoisirMode(apres);
    // Sent before the site is generated in its new mode: nothing of the former one.
    QTemporaryDir racineAvant;
    ServeurFtpDeTest premier(racineAvant.path());
    ASSERT_TRUE(premier.Demarre()) << premier.Erreur().toStdString();
    messages.Effacer();
    transferer(apres, {}, &premier);
    EXPECT_EQ(contenuDossier(QDir(racineAvant.path()).filePath(QStringLiteral("www"))).keys(), QStringList());

    messages.Effacer();
    messages.Reponses << vbOK << vbOK << vbNo; // the static modes' two warnings, no transfer
    GenerationSite::Exporter_Click();
    messages.Effacer();
    transferer(apres);
    QTemporaryDir racineNeuve;
    ServeurFtpDeTest neuf(racineNeuve.path());
    ASSERT_TRUE(neuf.Demarre()) << neuf.Erreur().toStdString();
    transferer(apres, {}, &neuf);
    EXPECT_EQ(SansBilan(messages.Textes()), QStringList());

    // A folder's guard: its empty index page, or its .htaccess.
    const auto garde = [](const QString& fichier, const QByteArray& octets) {
        return fichier.endsWith(QLatin1String(".htaccess"))
            || (fichier.endsWith(QLatin1String("index.html")) && octets == IndexVide::Octets);
    };
    const auto entier = siteEntier(apres);
    auto attendu = entier;
    attendu.insert(hebergeur);
    const auto serveur = contenuDossier(www());
    for (const auto& [fichier, octets] : serveur.asKeyValueRange())
        EXPECT_TRUE(attendu.value(fichier) == octets || (!attendu.contains(fichier) && garde(fichier, octets)))
            << fichier.toStdString();
    for (const auto& [fichier, octets] : attendu.asKeyValueRange())
        EXPECT_EQ(serveur.value(fichier), octets) << fichier.toStdString();
    auto nouveau = serveur;
    for (const QString& fichier : hebergeur.keys())
        nouveau.remove(fichier);
    EXPECT_EQ(contenuDossier(QDir(racineNeuve.path()).filePath(QStringLiteral("www"))), nouveau);
    auto garde_ = contenuDossier(SiteEnvoye::Dossier(dossier));
    for (const auto& [fichier, octets] : garde_.asKeyValueRange())
        EXPECT_TRUE(entier.value(fichier) == octets || garde(fichier, octets)) << fichier.toStdString();

    // The account of the database, in any file of a static site.
    if (apres != QLatin1String("Dynamique"))
        for (const auto& [fichier, octets] : serveur.asKeyValueRange())
            EXPECT_FALSE(octets.contains(hote.projet.MysqlPassword.toUtf8())) << fichier.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ChaqueChangement, ChangementDeModeTest,
    testing::Values(std::pair{"Dynamique", "Statique"}, std::pair{"Dynamique", "Statique_ssl"},
                    std::pair{"Statique", "Dynamique"}, std::pair{"Statique", "Statique_ssl"},
                    std::pair{"Statique_ssl", "Dynamique"}, std::pair{"Statique_ssl", "Statique"}),
    [](const testing::TestParamInfo<ChangementDeModeTest::ParamType>& cas) {
        return std::string(cas.param.first) + "Vers" + cas.param.second;
    });

// A republication after a small change: "Générer" and "Transférer", then a page other than the
// home page changed, or deleted, and "Générer" (not forced) and "Transférer" again. The site's
// address still serves the home page, byte for byte (Debian's Apache, which names index.html
// before index.php; lighttpd, which runs the server-side includes), and the server holds every
// file that a whole generation of the site as it now stands writes, with its bytes: no file of
// the site was written the second time from a partial view of it. In each mode, with an intro
// page and without.
enum class Changement { PageModifiee, PageSupprimee };

class RepublicationTest : public TransfertSiteGenereTest,
                          public testing::WithParamInterface<std::tuple<const char*, bool, Changement>>
{
protected:
    void supprimer(int32_t numero)
    {
        webpage page;
        ASSERT_TRUE(page.Ouvrir(numero, &con, false));
        CommandesPages::SupprimerPage(con, page, numero, false, false);
    }

    // What a visitor gets at the site's address.
    QByteArray pageDAccueil(const QString& option)
    {
        ClientHttpDeTest visiteur;
        if (option == QLatin1String("Statique_ssl")) {
            ServeurLighttpdDeTest http(www());
            EXPECT_TRUE(http.Demarre()) << http.Erreur().toStdString();
            return visiteur.Lire(http.Adresse()).corps;
        }
        ServeurApacheDeTest http(www(), false,
                                 option == QLatin1String("Dynamique") ? ServeurApacheDeTest::PHP::ModPhp
                                                                      : ServeurApacheDeTest::PHP::Sans);
        EXPECT_TRUE(http.Demarre()) << http.Erreur().toStdString();
        const auto reponse = visiteur.Lire(http.Adresse());
        EXPECT_EQ(reponse.statut, 200);
        return reponse.corps;
    }
};

TEST_P(RepublicationTest, KeepsTheHomePageAndWritesWhatAWholeGenerationWrites)
{
    const auto [mode, intro, changement] = GetParam();
    const QString option = QString::fromLatin1(mode);
    if (!intro)
        supprimer(7);
    generer(option);
    messages.Effacer();
    transferer(option);
    ASSERT_EQ(SansBilan(messages.Textes()), QStringList());
    const QByteArray accueil = pageDAccueil(option);
    ASSERT_FALSE(accueil.isEmpty());
    ASSERT_NE(accueil, contenuDossier(www()).value(QStringLiteral("pages/index.html")));

    if (changement == Changement::PageModifiee)
        con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 2"));
    else
        supprimer(3);
    messages.Effacer();
    messages.Reponses << vbOK << vbOK << vbNo; // the static modes' two warnings, no transfer
    GenerationSite::Exporter_Click();
    messages.Effacer();
    transferer(option);
    EXPECT_EQ(pageDAccueil(option), accueil);

    const auto serveur = contenuDossier(www());
    for (const auto& [fichier, octets] : siteEntier(option).asKeyValueRange())
        EXPECT_EQ(serveur.value(fichier), octets) << fichier.toStdString();
}

std::string nomCas(const testing::TestParamInfo<RepublicationTest::ParamType>& cas)
{
    const auto& [mode, intro, changement] = cas.param;
    return std::string(mode) + (intro ? "AvecIntro" : "SansIntro")
        + (changement == Changement::PageModifiee ? "PageModifiee" : "PageSupprimee");
}

INSTANTIATE_TEST_SUITE_P(ChaqueMode, RepublicationTest,
                         testing::Combine(testing::Values("Statique", "Statique_ssl", "Dynamique"), testing::Bool(),
                                          testing::Values(Changement::PageModifiee, Changement::PageSupprimee)),
                         nomCas);
