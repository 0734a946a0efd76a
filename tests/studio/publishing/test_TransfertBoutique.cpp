// The cheese shop published as a new user publishes it: generated in dynamic mode, transferred to
// an FTP server of 127.0.0.1 (pyftpdlib) whose folder PHP's own server serves, the site's database
// set up on a MariaDB server of the test's own by the studio's own scripts. The pictures and sheets
// of the records go up once: the catalogue's picture link answers the picture, a later transfer
// sends none of them again, and a picture changed in the studio goes up alone. Visitors' uploads
// through the site's input page and the studio's files never take each other's place.
#include "studio/publishing/RegistreEnvoisFichiers.h"
#include "studio/publishing/SiteEnvoye.h"
#include "studio/publishing/TransfertSite.h"
#include "tests/studio/generation/BoutiqueDeTest.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"

#include <QProcess>
#include <QRegularExpression>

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
        marque = site.Marque();
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        QStringList envois = EnvoisDuJournal(serveurs.ftp.Journal().mid(debut));
        envois.sort();
        return envois;
    }

    // The name a file waits under in the last transfer.
    QString temporaire(const QString& nom) const { return TransfertSite::NomTemporaire(nom, marque); }

    // The sent files among the records' ones.
    QStringList fichiersEnvoyes(const QStringList& envois) const
    {
        QStringList fichiers;
        for (const QString& nom : {"brie.png", "comte.jpg", "comte.pdf", "roquefort.txt"})
            if (envois.contains(temporaire(nom)))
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

    // A query on the site's database; its rows, tab-separated.
    QString sql(const QString& requete)
    {
        return serveurs.mariadb.Sql(QStringLiteral("SET NAMES utf8mb4; USE site; ") + requete).trimmed();
    }

    // A visitor's picture, told from the others by its size.
    QByteArray photoDeVisiteur(int largeur, int hauteur)
    {
        return contenu(image(racine.filePath(QStringLiteral("visiteur.png")), largeur, hauteur));
    }

    // A visitor's cheese entered through the input page of the site in "www", with its picture
    // sent as `photo`; the name the site gave the picture.
    QString saisirEnLigne(const QString& nom, const QString& photo, const QByteArray& octets)
    {
        ClientHttpDeTest visiteur;
        const QString pages = serveurs.hebergement.AdresseSite() + QStringLiteral("pages/");
        const QString formulaire = visiteur.Lire(pages + QStringLiteral("%1.php").arg(pageSaisie)).Texte();
        static const QRegularExpression action(QStringLiteral("action=\"(SaisCata[0-9]+\\.php)\""));
        const QString script = action.match(formulaire).captured(1);
        EXPECT_FALSE(script.isEmpty()) << formulaire.left(3000).toStdString();
        visiteur.joints = {{QStringLiteral("ovx_jeton"), ConnexionMembreDeTest::Jeton(formulaire)}};
        const QString t = QString::number(table);
        const auto reponse = visiteur.PosterFichiers(pages + script, {{"TypeProduits", "Table" + t}, {t + "Nom", nom}},
                                                     {{t + "Photo", photo, octets}});
        EXPECT_EQ(reponse.statut, 303) << reponse.Texte().left(3000).toStdString();
        return sql(QStringLiteral("SELECT Photo FROM Table%1 WHERE Nom = '%2'").arg(table).arg(nom));
    }

    // Each cheese's picture as the site in `site` serves it: the bytes of the file its record
    // names, for each cheese of `attendus`, whose bytes it must be.
    void verifierPhotos(const QMap<QString, QByteArray>& attendus, const QString& site = QStringLiteral("www"))
    {
        for (auto a = attendus.cbegin(); a != attendus.cend(); ++a) {
            const QString photo = sql(QStringLiteral("SELECT Photo FROM Table%1 WHERE Nom = '%2'").arg(table).arg(a.key()));
            EXPECT_TRUE(contenu(serveurs.racine.filePath(site + QStringLiteral("/fichiers/") + photo)) == a.value())
                << a.key().toStdString() << ": " << photo.toStdString();
        }
    }

    ServeursPublicationDeTest serveurs{QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret")};
    HoteTransfertDeTest transfert;
    AffichageDeTest affichage;
    QString marque; // of the last transfer's temporary names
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

    // Generated and sent again, nothing changed: the server holds every byte already, neither the
    // catalogue page nor the files go up.
    const QStringList envois = publier();
    EXPECT_FALSE(envois.contains(temporaire(QStringLiteral("%1.php").arg(pageCatalogue))));
    EXPECT_EQ(fichiersEnvoyes(envois), QStringList());

    // The Comté's picture retouched in the studio: it goes up alone.
    image(donnees(QStringLiteral("Comte.jpg")), 60, 45, "JPEG");
    EXPECT_EQ(fichiersEnvoyes(publier()), QStringList{"comte.jpg"});
    EXPECT_EQ(photoServie(), contenu(donnees(QStringLiteral("Comte.jpg"))));
    EXPECT_EQ(QDir(enLigne).entryList(QDir::Files, QDir::Name), enLigneTous);

    // A generation folder deleted by hand: the records' files it held are brought again; the
    // folder's index page is the one of the site as sent.
    QDir(dossier).removeRecursively();
    generer(QStringLiteral("Dynamique"));
    EXPECT_EQ(QDir(Chemin::Joindre(dossier, QStringLiteral("fichiers"))).entryList(QDir::Files, QDir::Name), tous);
    EXPECT_TRUE(QFile::exists(SiteEnvoye::Dossier(dossier) + QStringLiteral("/fichiers/index.html")));
}

// A visitor's upload in the site's "fichiers" and a picture of the studio under the same name:
// the visitor's file stays as it is, the studio's goes under a free name that its record gives on
// the site, and goes there again when changed. The records give their files as the site spells
// them.
TEST_F(TransfertBoutiqueTest, AStudioFileNeverReplacesAVisitorsUpload)
{
    publier();
    const QString enLigne = serveurs.Www() + QStringLiteral("/fichiers");
    const auto ligne = [this](const QString& requete) { return sql(requete); };
    EXPECT_EQ(ligne(QStringLiteral("SELECT Photo FROM Table%1 WHERE Nom = 'Comté'").arg(table)), QStringLiteral("comte.jpg"));

    // The visitor's picture, stored as the site's input page of an earlier version stored it.
    FichierTexte::EcrireOctets(enLigne + QStringLiteral("/comte.png"), "visiteur");
    ligne(QStringLiteral("INSERT INTO Table%1 (Nom, Photo, EtatProduit) VALUES ('Comté du visiteur', 'comte.png', '')")
              .arg(table));
    // Then a cheese of the studio whose picture has that name.
    fromage(QStringLiteral("Comté fruité"), QStringLiteral("Comte.png"), QString());
    image(donnees(QStringLiteral("Comte.png")), 30, 20);
    const QStringList envois = publier();
    EXPECT_TRUE(envois.contains(temporaire(QStringLiteral("comte_1.png")))) << envois.join(u' ').toStdString();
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

// Another visitor sends a picture of the same name while the transfer runs, between its listing
// of the site's "fichiers" and the sending of the studio's: each picture keeps its bytes and each
// record gives its own.
TEST_F(TransfertBoutiqueTest, AnUploadDuringTheTransferIsNeverReplaced)
{
    publier();
    const QByteArray duVisiteur = photoDeVisiteur(12, 8);
    const QByteArray duVoisin = photoDeVisiteur(14, 9);
    const QString nom = saisirEnLigne(QStringLiteral("Tomme du visiteur"), QStringLiteral("tomme.png"), duVisiteur);
    // The site's name for an upload is one the studio never gives.
    EXPECT_TRUE(RegistreEnvoisFichiers::NomDeVisiteur(nom)) << nom.toStdString();
    fromage(QStringLiteral("Tomme de Savoie"), QStringLiteral("Tomme.png"), QString());
    image(donnees(QStringLiteral("Tomme.png")), 30, 20);

    bool saisie = false;
    affichage.surEncours = [&](const QString& element) {
        if (!saisie && element.startsWith(QStringLiteral("fichiers/"))) {
            saisie = true;
            saisirEnLigne(QStringLiteral("Tomme du voisin"), QStringLiteral("tomme.png"), duVoisin);
        }
    };
    publier();
    EXPECT_TRUE(saisie);
    verifierPhotos({{QStringLiteral("Tomme du visiteur"), duVisiteur},
                    {QStringLiteral("Tomme du voisin"), duVoisin},
                    {QStringLiteral("Tomme de Savoie"), contenu(donnees(QStringLiteral("Tomme.png")))},
                    {QStringLiteral("Comté"), contenu(donnees(QStringLiteral("Comte.jpg")))}});
}

// A server that lists only the first names of a folder does not show the visitor's upload:
// the studio's picture of that name still never replaces it.
TEST_F(TransfertBoutiqueTest, AnUploadTheListingLeavesOutIsNeverReplaced)
{
    ServeurFtpDeTest ftpCourt(serveurs.racine.path(), {QStringLiteral("--liste-max"), QStringLiteral("4")});
    ASSERT_TRUE(ftpCourt.Demarre()) << ftpCourt.Erreur().toStdString();
    ServeursPublicationDeTest::RenseignerFtp(hote.projet, ftpCourt);
    publier();
    const QByteArray duVisiteur = photoDeVisiteur(12, 8);
    saisirEnLigne(QStringLiteral("Morbier du visiteur"), QStringLiteral("zz_morbier.png"), duVisiteur);
    // Listed by name, the studio's four files fill the listing.
    fromage(QStringLiteral("Morbier"), QStringLiteral("ZZ_Morbi.png"), QString());
    image(donnees(QStringLiteral("ZZ_Morbi.png")), 30, 20);
    publier();
    verifierPhotos({{QStringLiteral("Morbier du visiteur"), duVisiteur},
                    {QStringLiteral("Morbier"), contenu(donnees(QStringLiteral("ZZ_Morbi.png")))},
                    {QStringLiteral("Brie de Meaux"), contenu(donnees(QStringLiteral("brie.png")))}});
}

// A server that refuses to rename over a file and lists only a folder's first names: the shop is
// published, then published again over itself; a visitor's picture that the site's input page of
// an earlier version stored under the name sent, left out of the listing, keeps its bytes, the
// studio's picture of that name going under a free one.
TEST_F(TransfertBoutiqueTest, AServerThatNeitherReplacesNorListsEverythingTakesTheSiteAndKeepsTheVisitorsFiles)
{
    ServeurFtpDeTest ftpCourt(serveurs.racine.path(), {QStringLiteral("--liste-max"), QStringLiteral("4"),
                                                       QStringLiteral("--sans-remplacement")});
    ASSERT_TRUE(ftpCourt.Demarre()) << ftpCourt.Erreur().toStdString();
    ServeursPublicationDeTest::RenseignerFtp(hote.projet, ftpCourt);
    publier();
    const QByteArray duVisiteur = photoDeVisiteur(12, 8);
    FichierTexte::EcrireOctets(serveurs.Www() + QStringLiteral("/fichiers/zz_morbier4.png"), duVisiteur);
    sql(QStringLiteral("INSERT INTO Table%1 (Nom, Photo, EtatProduit) VALUES ('Morbier du visiteur', 'zz_morbier4.png', '')")
            .arg(table));
    fromage(QStringLiteral("Morbier"), QStringLiteral("ZZ_Morbier4.png"), QString());
    image(donnees(QStringLiteral("ZZ_Morbier4.png")), 30, 20);
    publier();
    verifierPhotos({{QStringLiteral("Morbier du visiteur"), duVisiteur},
                    {QStringLiteral("Morbier"), contenu(donnees(QStringLiteral("ZZ_Morbier4.png")))},
                    {QStringLiteral("Brie de Meaux"), contenu(donnees(QStringLiteral("brie.png")))}});
    EXPECT_EQ(sql(QStringLiteral("SELECT Photo FROM Table%1 WHERE Nom = 'Morbier'").arg(table)),
              QStringLiteral("zz_morbier4_1.png"));
}

// Published to a trial folder, then to the site's own: the picture the studio sent to the trial
// folder gives it no right over the visitor's picture of that name in the site's "fichiers".
TEST_F(TransfertBoutiqueTest, AFileSentToAnotherFolderGivesNoRightOverAVisitorsOne)
{
    hote.projet.RepDistant = QStringLiteral("essai");
    hote.projet.AdresseSite = serveurs.php.Adresse() + QStringLiteral("essai/");
    publier();
    EXPECT_EQ(contenu(serveurs.racine.filePath(QStringLiteral("essai/fichiers/brie.png"))), contenu(donnees(QStringLiteral("brie.png"))));

    // In the site's own folder, a visitor's picture that the site's input page of an earlier
    // version stored under the name sent, and his record.
    const QByteArray duVisiteur = photoDeVisiteur(12, 8);
    QDir().mkpath(serveurs.Www() + QStringLiteral("/fichiers"));
    FichierTexte::EcrireOctets(serveurs.Www() + QStringLiteral("/fichiers/brie.png"), duVisiteur);
    sql(QStringLiteral("INSERT INTO Table%1 (Nom, Photo, EtatProduit) VALUES ('Brie du visiteur', 'brie.png', '')").arg(table));

    hote.projet.RepDistant = QStringLiteral("www");
    hote.projet.AdresseSite = serveurs.hebergement.AdresseSite();
    image(donnees(QStringLiteral("brie.png")), 25, 15);
    publier();
    verifierPhotos({{QStringLiteral("Brie du visiteur"), duVisiteur},
                    {QStringLiteral("Brie de Meaux"), contenu(donnees(QStringLiteral("brie.png")))}});
}

} // namespace
