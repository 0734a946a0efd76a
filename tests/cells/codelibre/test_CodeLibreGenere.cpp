// A free code in a site made by the "Générer" command: it shows an attached picture and a style
// sheet of a sub-folder whose names carry capitals; the static pages parse in html5lib and every
// reference resolves on disk, case included, and the dynamic site served by PHP's server answers
// for them.
#include "cells/codelibre/WebObjLibre.h"
#include "cells/flash/webFlash.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace {

class CodeLibreGenereTest : public SiteDeTest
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
    // folder and Mise en Page.CSS from its sub-folder "Styles".
    void codeLibre(int32_t numPage)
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
        objet.codesrc = QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"><img src=\"%2\" alt=\"photo\">")
                            .arg(feuille.Marqueur(), photo.Marqueur());
        objet.Enregistrer();
        numero = n;
    }

    QTemporaryDir sources;
    int32_t numero = 0;
    std::unique_ptr<ServeurPhpDeTest> php;
    EnregistrementTemporaire genreLibre{WebObjLibre::Type, [] { return std::make_unique<WebObjLibre>(); }};
};

TEST_F(CodeLibreGenereTest, ThePagesReachTheAttachedFilesInEachMode)
{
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
        EXPECT_EQ(publies, (QStringList{QStringLiteral("objets/obj%1/obj%1_photo.png").arg(N),
                                        QStringLiteral("objets/obj%1/styles/obj%1_mise en page.css").arg(N)}));
        const QString x = c.extension;
        if (x == QLatin1String(".html")) {
            const QString page = lire(QStringLiteral("pages/4.html"));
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
    }
}

// One page showing the free code and, on the next line, an animation whose stored name has
// capitals: both objects' files are published and every reference of the page reaches them.
TEST_F(CodeLibreGenereTest, APageWithAFreeCodeAndAnAnimationReachesAllTheirFiles)
{
    EnregistrementTemporaire genreFlash{webFlash::Type, [] { return std::make_unique<webFlash>(); }};
    codeLibre(4);
    const int32_t f = ligne(4, 10, false, webFlash::Type);
    con.Execute(QStringLiteral("INSERT INTO Flash (NumFlash, NomFlash, ChemFichierFlash, HauteurFlash, LargeurFlash, "
                               "QualiteFlash, BoucleFlash, CouleurFondFlash, IdentifFlash, ClassIdFlash, "
                               "MustBeExported) VALUES (?, 'Intro', '', 200, 300, 'Haute', False, -1, ?, 'X', True)"),
                {f, QStringLiteral("fla%1.SWF").arg(f)});
    FichierTexte::Ecrire(donnees(QStringLiteral("fla%1.SWF").arg(f)), QStringLiteral("FWS animation"));
    const QString N = QString::number(numero);
    for (const char* mode : {"Statique", "Dynamique"}) {
        SCOPED_TRACE(mode);
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(QString::fromLatin1(mode));
        EXPECT_EQ(fichiers().filter(QStringLiteral("objets/")),
                  (QStringList{QStringLiteral("objets/obj%1/obj%1_photo.png").arg(N),
                               QStringLiteral("objets/obj%1/styles/obj%1_mise en page.css").arg(N)}));
        EXPECT_EQ(lire(QStringLiteral("autres/fla%1.swf").arg(f)), QStringLiteral("FWS animation"));
        if (QLatin1String(mode) == QLatin1String("Statique")) {
            const QString page = lire(QStringLiteral("pages/4.html"));
            EXPECT_TRUE(page.contains(QStringLiteral("<embed src=\"../autres/fla%1.swf\"").arg(f))) << page.toStdString();
            EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"../objets/obj%1/obj%1_photo.png\"").arg(N)));
            // html5lib reads the page; every href and src, the animation's included, is a file.
            EXPECT_EQ(verifier({"fichiers", dossier, ".html"}), QStringList());
            continue;
        }
        php = std::make_unique<ServeurPhpDeTest>(dossier);
        ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
        EXPECT_EQ(verifier(QStringList{"http", php->Adresse(), "pages/4.php"}), QStringList());
    }
}

} // namespace
