// A free code and a Flash object on one page of a site made by the "Générer" command: the code
// shows an attached picture and a style sheet of a sub-folder whose names carry capitals, the
// animation is copied into the autres folder; the static pages parse in html5lib and every
// reference resolves on disk, case included, and the dynamic site served by PHP's server answers
// for the page, the attached files and the animation; on the home page, the addresses that its PHP
// writes lead to their files from the site's root.
#include "cells/codelibre/WebObjLibre.h"
#include "tests/cells/flash/SiteAvecFlash.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

class CodeLibreGenereTest : public SiteAvecFlash
{
protected:
    // A source file outside the project.
    QString source(const QString& nom, const QByteArray& contenu)
    {
        const QString chemin = sources.filePath(nom);
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contenu);
        return chemin;
    }

    // A last line of page `numPage` showing a new free code that uses Photo.PNG from the root
    // folder and Mise en Page.CSS from its sub-folder "Styles": `modele` with the sheet's marker
    // for %1, the picture's for %2 and the object's number for %3.
    void codeLibre(int32_t numPage, const QString& modele = QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">"
                                                                           "<img src=\"%2\" alt=\"photo\">"))
    {
        const int32_t numligne = ligne(numPage, 9, false, WebObjLibre::Type);
        WebObjLibre objet;
        const int32_t n = objet.Initialiser(&con);
        objet.Ouvrir(n, &con);
        con.Execute(QStringLiteral("UPDATE [Case] SET NumObjetCase = ? WHERE numligne = ?"), {n, numligne});
        const QString styles = objet.ListRep().NouveauNumero(n);
        objet.ListRep().Add(styles, QStringLiteral("Styles"), objet.NumRacine(), n);
        Fichiers& photo = objet.ListFichiers().Add(QStringLiteral("Photo"), source(QStringLiteral("Photo.PNG"), "png"),
                                                   objet.NumRacine(), objet.NumeroNouveauFichier());
        Fichiers& feuille = objet.ListFichiers().Add(
            QStringLiteral("Feuille"), source(QStringLiteral("Mise en Page.CSS"), "p{color:red}"), styles,
            objet.NumeroNouveauFichier());
        objet.codesrc = QString(modele)
                            .replace(QStringLiteral("%3"), QString::number(n))
                            .arg(feuille.Marqueur(), photo.Marqueur());
        objet.Enregistrer();
        numero = n;
    }

    QTemporaryDir sources;
    int32_t numero = 0;
    std::unique_ptr<ServeurPhpDeTest> php;
    EnregistrementTemporaire genreLibre{WebObjLibre::Type, [] { return std::make_unique<WebObjLibre>(); }};
};

TEST_F(CodeLibreGenereTest, ThePageReachesTheAttachedFilesAndTheAnimationInEachMode)
{
    const QString F = QString::number(flash(4, 8));
    codeLibre(4);
    const struct {
        const char* option;
        QString extension;
    } cas[] = {{"Statique", ".html"}, {"Dynamique", ".php"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.option);
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(QString::fromLatin1(c.option));
        const QString N = QString::number(numero);
        const QStringList publies = fichiers().filter(QStringLiteral("objets/"));
        // Each folder holds an empty index page, so that no server lists it.
        EXPECT_EQ(publies, (QStringList{QStringLiteral("objets/index.html"), QStringLiteral("objets/obj%1/index.html").arg(N),
                                        QStringLiteral("objets/obj%1/obj%1_photo.png").arg(N),
                                        QStringLiteral("objets/obj%1/styles/index.html").arg(N),
                                        QStringLiteral("objets/obj%1/styles/obj%1_mise en page.css").arg(N)}));
        EXPECT_EQ(lire(QStringLiteral("autres/fla%1.swf").arg(F)), QStringLiteral("FWS animation"));
        const QString x = c.extension;
        if (x == QLatin1String(".html")) {
            const QString page = lire(QStringLiteral("pages/4.html"));
            EXPECT_TRUE(page.contains(QStringLiteral("<embed src=\"../autres/fla%1.swf\"").arg(F)));
            EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"../objets/obj%1/obj%1_photo.png\" alt=\"photo\">").arg(N)))
                << page.toStdString();
            EXPECT_TRUE(page.contains(
                QStringLiteral("href=\"../objets/obj%1/styles/obj%1_mise%20en%20page.css\"").arg(N)));
            EXPECT_EQ(verifier({"fichiers", dossier, x}), QStringList());
            continue;
        }
        php = std::make_unique<ServeurPhpDeTest>(dossier);
        ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
        EXPECT_EQ(verifier(QStringList{"http", php->Adresse(), "index.php", "pages/4.php"}), QStringList());
        ClientHttpDeTest visiteur;
        const ClientHttpDeTest::Reponse page = visiteur.Lire(php->Adresse() + QStringLiteral("pages/4.php"));
        EXPECT_EQ(page.statut, 200);
        EXPECT_TRUE(page.Texte().contains(QStringLiteral("<embed src=\"../autres/fla%1.swf\"").arg(F)));
        for (const QString& chemin : {QStringLiteral("objets/obj%1/obj%1_photo.png").arg(N),
                                      QStringLiteral("objets/obj%1/styles/obj%1_mise%20en%20page.css").arg(N),
                                      QStringLiteral("autres/fla%1.swf").arg(F)})
            EXPECT_EQ(visiteur.Lire(php->Adresse() + chemin).statut, 200) << chemin.toStdString();
    }
}

// Free code on the home page whose PHP writes addresses: markup that it echoes, and an address
// whose file name it echoes. The site served from a folder under the server's root, as a host
// serves it, every address of the home page's copies at the site's root leads to its file.
TEST_F(CodeLibreGenereTest, TheAddressesThatItsPhpWritesOnTheHomePageLeadToTheirFiles)
{
    // Without an intro page, the home page is the copy of page 0.
    con.Execute(QStringLiteral("DELETE FROM Page WHERE TypePage = 'Introduction'"));
    codeLibre(0, QStringLiteral("<?php echo '<a href=\"%2\">Photo</a>'; echo \"<link rel='stylesheet' href='%1'>\"; ?>"
                                "<img src=\"../objets/obj%3/<?php echo 'obj%3_photo.png'; ?>\" alt=\"photo\">"));
    generer(QStringLiteral("Dynamique"));
    const QString N = QString::number(numero);

    QTemporaryDir racine;
    ASSERT_TRUE(QFile::link(dossier, racine.filePath(QStringLiteral("site"))));
    php = std::make_unique<ServeurPhpDeTest>(racine.path());
    ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    const QString site = php->Adresse() + QStringLiteral("site/");
    EXPECT_EQ(verifier({"adresses-http", site, "default.php", "index.php", "pages/0.php"}), QStringList());
    EXPECT_EQ(verifier({"textes", site + "index.php",
                        QStringLiteral("<a href=\"./objets/obj%1/obj%1_photo.png\">Photo</a>").arg(N),
                        QStringLiteral("<link rel='stylesheet' href='./objets/obj%1/styles/obj%1_mise%20en%20page.css'>")
                            .arg(N),
                        QStringLiteral("<img src=\"./objets/obj%1/obj%1_photo.png\" alt=\"photo\">").arg(N)}),
              QStringList());
}

} // namespace
