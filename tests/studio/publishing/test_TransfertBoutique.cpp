// The cheese shop published as a new user publishes it: generated in dynamic mode, transferred to
// an FTP server of 127.0.0.1 (pyftpdlib) whose folder PHP's own server serves, the site's database
// set up on a MariaDB server of the test's own by the studio's own scripts. The pictures and sheets
// of the records go up once: the catalogue's picture link answers the picture, a later transfer
// sends none of them again, and a picture changed in the studio goes up alone.
#include "studio/publishing/TransfertSite.h"
#include "tests/studio/generation/BoutiqueDeTest.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"

#include <QProcess>

namespace {

class TransfertBoutiqueTest : public BoutiqueDeTest
{
protected:
    void SetUp() override
    {
        BoutiqueDeTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(serveurs.Demarrent()) << serveurs.Erreur().toStdString();
        serveurs.Renseigner(hote.projet);
        transfert.Relier(con, vezuzide);
        transfert.option = QStringLiteral("Dynamique");
    }

    // Generated, then transferred with the studio's own database set-up; the files the server
    // stored, by their remote names, sorted.
    QStringList publier()
    {
        generer(QStringLiteral("Dynamique"));
        transfert.projet = hote.projet;
        const qsizetype debut = serveurs.ftp.Journal().size();
        messages.Effacer();
        TransfertSite site(transfert, affichage, TransfertSite::MiseEnPlaceDuProjet);
        int32_t nbexp = 0;
        site.transferer(nbexp);
        EXPECT_EQ(messages.Textes(), QStringList());
        QStringList envois = EnvoisDuJournal(serveurs.ftp.Journal().mid(debut));
        envois.sort();
        return envois;
    }

    // The sent files among the records' ones.
    static QStringList fichiersEnvoyes(const QStringList& envois)
    {
        QStringList fichiers;
        for (const QString& nom : {"brie.png", "comte.jpg", "comte.pdf", "roquefort.txt"})
            if (envois.contains(TransfertSite::NomTemporaire(nom)))
                fichiers << nom;
        return fichiers;
    }

    // What the site answers at the catalogue's link to the Comté's picture.
    QByteArray photoServie()
    {
        QProcess curl;
        const QString site = serveurs.hebergement.AdresseSite();
        curl.start(QStringLiteral("curl"), {"-s", "-f", site + QStringLiteral("pages/%1.php").arg(pageCatalogue)});
        curl.waitForFinished(30000);
        const QString catalogue = QString::fromLatin1(curl.readAllStandardOutput());
        const QString lien = QStringLiteral("<img src=\"../fichiers/comte.jpg\"");
        if (!catalogue.contains(lien)) {
            ADD_FAILURE() << catalogue.toStdString();
            return {};
        }
        curl.start(QStringLiteral("curl"), {"-s", "-f", site + QStringLiteral("fichiers/comte.jpg")});
        curl.waitForFinished(30000);
        return curl.readAllStandardOutput();
    }

    ServeursPublicationDeTest serveurs{QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret")};
    HoteTransfertDeTest transfert;
    AffichageDeTest affichage;
};

TEST_F(TransfertBoutiqueTest, TheRecordsFilesGoUpOnceAndAgainWhenChanged)
{
    const QStringList tous{"brie.png", "comte.jpg", "comte.pdf", "roquefort.txt"};
    EXPECT_EQ(fichiersEnvoyes(publier()), tous);
    const QString enLigne = serveurs.Www() + QStringLiteral("/fichiers");
    // Online beside the folder's own empty index page.
    const QStringList enLigneTous{"brie.png", "comte.jpg", "comte.pdf", "index.html", "roquefort.txt"};
    EXPECT_EQ(QDir(enLigne).entryList(QDir::Files, QDir::Name), enLigneTous);
    EXPECT_EQ(FichierTexte::LireOctets(enLigne + QStringLiteral("/roquefort.txt")), "Brebis, Aveyron");
    EXPECT_EQ(photoServie(), contenu(donnees(QStringLiteral("Comte.jpg"))));

    // Generated and sent again: the pages go up, none of the files.
    const QStringList envois = publier();
    EXPECT_TRUE(envois.contains(TransfertSite::NomTemporaire(QStringLiteral("%1.php").arg(pageCatalogue))));
    EXPECT_EQ(fichiersEnvoyes(envois), QStringList());

    // The Comté's picture retouched in the studio: it goes up alone.
    image(donnees(QStringLiteral("Comte.jpg")), 60, 45, "JPEG");
    EXPECT_EQ(fichiersEnvoyes(publier()), QStringList{"comte.jpg"});
    EXPECT_EQ(photoServie(), contenu(donnees(QStringLiteral("Comte.jpg"))));
    EXPECT_EQ(QDir(enLigne).entryList(QDir::Files, QDir::Name), enLigneTous);

    // A generation folder deleted by hand: everything it held is brought again.
    QDir(dossier).removeRecursively();
    generer(QStringLiteral("Dynamique"));
    EXPECT_EQ(QDir(Chemin::Joindre(dossier, QStringLiteral("fichiers"))).entryList(QDir::Files, QDir::Name),
              enLigneTous);
}

// A visitor's upload in the site's "fichiers" and a picture of the studio under the same name:
// the visitor's file stays as it is, the studio's goes under a free name that its record gives on
// the site, and goes there again when changed. The records give their files as the site spells
// them.
TEST_F(TransfertBoutiqueTest, AStudioFileNeverReplacesAVisitorsUpload)
{
    publier();
    const QString enLigne = serveurs.Www() + QStringLiteral("/fichiers");
    const auto ligne = [this](const QString& requete) {
        return serveurs.mariadb.Sql(QStringLiteral("SET NAMES utf8mb4; USE site; ") + requete).trimmed();
    };
    EXPECT_EQ(ligne(QStringLiteral("SELECT Photo FROM Table%1 WHERE Nom = 'Comté'").arg(table)), QStringLiteral("comte.jpg"));

    // The visitor's picture, stored as the site's input page stores it.
    FichierTexte::EcrireOctets(enLigne + QStringLiteral("/comte.png"), "visiteur");
    ligne(QStringLiteral("INSERT INTO Table%1 (Nom, Photo, EtatProduit) VALUES ('Comté du visiteur', 'comte.png', '')")
              .arg(table));
    // Then a cheese of the studio whose picture has that name.
    fromage(QStringLiteral("Comté fruité"), QStringLiteral("Comte.png"), QString());
    image(donnees(QStringLiteral("Comte.png")), 30, 20);
    const QStringList envois = publier();
    EXPECT_TRUE(envois.contains(TransfertSite::NomTemporaire(QStringLiteral("comte_1.png")))) << envois.join(u' ').toStdString();
    EXPECT_EQ(FichierTexte::LireOctets(enLigne + QStringLiteral("/comte.png")), "visiteur");
    EXPECT_EQ(FichierTexte::LireOctets(enLigne + QStringLiteral("/comte_1.png")), contenu(donnees(QStringLiteral("Comte.png"))));
    EXPECT_EQ(ligne(QStringLiteral("SELECT Nom, Photo FROM Table%1 WHERE Nom LIKE 'Comté %' ORDER BY num").arg(table)),
              QStringLiteral("Comté fruité\tcomte_1.png\nComté du visiteur\tcomte.png"));

    // Changed in the studio, the picture goes over its own file only.
    image(donnees(QStringLiteral("Comte.png")), 50, 40);
    EXPECT_EQ(fichiersEnvoyes(publier()), QStringList());
    EXPECT_EQ(FichierTexte::LireOctets(enLigne + QStringLiteral("/comte.png")), "visiteur");
    EXPECT_EQ(FichierTexte::LireOctets(enLigne + QStringLiteral("/comte_1.png")), contenu(donnees(QStringLiteral("Comte.png"))));
    EXPECT_EQ(QDir(enLigne).entryList(QDir::Files, QDir::Name),
              (QStringList{"brie.png", "comte.jpg", "comte.pdf", "comte.png", "comte_1.png", "index.html",
                           "roquefort.txt"}));
    EXPECT_EQ(ligne(QStringLiteral("SELECT Photo FROM Table%1 WHERE Nom = 'Comté fruité'").arg(table)),
              QStringLiteral("comte_1.png"));
}

} // namespace
