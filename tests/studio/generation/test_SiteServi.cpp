// The generated site as servers give it: the server-side-include site by lighttpd (mod_ssi with
// its defaults), the dynamic site by PHP's own server over a MariaDB server started in a
// private data folder, its run-time tables made by create_tables.sql and a member whose access
// code is an Argon2id hash. Every page parses, no directive is left, every local link answers
// 200 and each page is sent under the charset it declares; the members-only page asks for a
// login, refuses a wrong password and a member without the category's right, and shows the page
// after a real login kept by the session.
#include "cells/texte/WebTexte.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Secrets.h"
#include "style/WebStyle.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"

#include <QPair>
#include <memory>

namespace {

class SiteServiTest : public SiteDeTest
{
protected:
    // The server that a mode's pages need, started on the generated folder: php for the dynamic
    // site, lighttpd with its server-side includes for the others. Its address, empty when it did
    // not start (the failure then recorded).
    QString Servir(bool dynamique)
    {
        if (dynamique) {
            php = std::make_unique<ServeurPhpDeTest>(dossier);
            if (php->Demarre())
                return php->Adresse();
            ADD_FAILURE() << php->Erreur().toStdString();
            return {};
        }
        lighttpd = std::make_unique<ServeurLighttpdDeTest>(dossier);
        if (lighttpd->Demarre())
            return lighttpd->Adresse();
        ADD_FAILURE() << lighttpd->Erreur().toStdString();
        return {};
    }

    std::unique_ptr<ServeurPhpDeTest> php;
    std::unique_ptr<ServeurLighttpdDeTest> lighttpd;
};

const QStringList PagesCommunes{"pages/0", "pages/2", "pages/2_1", "pages/3", "pages/4", "pages/non_dispo"};

QStringList avecExtension(const QStringList& pages, const QString& extension)
{
    QStringList liste;
    for (const QString& page : pages)
        liste << page + extension;
    return liste;
}

TEST_F(SiteServiTest, ServerSideIncludesServedByLighttpd)
{
    generer(QStringLiteral("Statique_ssl"));
    ServeurLighttpdDeTest http(dossier);
    ASSERT_TRUE(http.Demarre()) << http.Erreur().toStdString();
    EXPECT_EQ(verifier(QStringList{"http", http.Adresse(), "default.shtml", "index.shtml", "pages/5.shtml"}
                       + avecExtension(PagesCommunes, ".shtml")),
              QStringList());
    // lighttpd with its defaults, which include one level only: each page shows its lines.
    ClientHttpDeTest visiteur;
    for (const auto& [page, contenu] : QList<QPair<QString, QString>>{{"pages/2.shtml", "objet 3"},
                                                                      {"pages/2_1.shtml", "objet 4"},
                                                                      {"pages/0.shtml", "objet 1"},
                                                                      {"default.shtml", "objet 8"}}) {
        const ClientHttpDeTest::Reponse r = visiteur.Lire(http.Adresse() + page);
        EXPECT_EQ(r.statut, 200) << page.toStdString();
        EXPECT_TRUE(r.Texte().contains(contenu)) << page.toStdString() << r.Texte().toStdString();
    }
}

TEST_F(SiteServiTest, DynamicSiteServedByPhpOverMariaDb)
{
    // A password that breaks raw double quotes and interpolation.
    const QString motDePasse = QStringLiteral("mot'de\"pa$s\\e");
    ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), motDePasse);
    ASSERT_TRUE(base.Demarre()) << base.Erreur().toStdString();
    hote.projet.MysqlServeur = base.Serveur();
    hote.projet.MysqlPassword = motDePasse;
    ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << qPrintable(base.Erreur());
    // Member 1 of group 1 holds the right to the members' category (3); member 2 of group 2 does not.
    ASSERT_FALSE(base.Sql(QStringLiteral("USE site; INSERT INTO utilisateur VALUES (1, 'membre', '%1', 1), "
                                         "(2, 'autre', '%2', 2); INSERT INTO groupecateg VALUES (1, 3), (2, 2); "
                                         "SELECT count(*) FROM utilisateur;")
                              .arg(Secrets::HacherMotDePasse(QStringLiteral("secret")),
                                   Secrets::HacherMotDePasse(QStringLiteral("autre"))))
                     .isEmpty());

    generer(QStringLiteral("Dynamique"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    EXPECT_EQ(verifier(QStringList{"http", php.Adresse(), "default.php", "index.php", "pages/rech0.php"}
                       + avecExtension(PagesCommunes, ".php")),
              QStringList());
    EXPECT_EQ(verifier({"membres", php.Adresse() + "pages/5.php", "objet 6", "membre", "secret", "autre", "autre"}),
              QStringList());
}

// Every page of the site parses without an html5lib error in each mode, the page menu on top
// (the category menu in the right column), with a category whose only page is hidden from the
// menus: read from disk in the static mode, as served in the two others (the members' page and
// its line, which need the database, are served above; a dynamic page's lines answer only
// inside it).
TEST_F(SiteServiTest, EveryPageParsesInEachModeWithACategoryOfHiddenPages)
{
    site.PositionMenuCategories = 1;
    site.PositionMenuPages = 0;
    site.Enregistrer();
    categorie(5, QStringLiteral("Discrète"), true, false);
    page(8, QStringLiteral("Seule"), QStringLiteral("Discrète"), QStringLiteral("VisibleMenuPage = False"));
    ligne(8, 1, false);
    for (const auto& [option, extension] : QList<QPair<QString, QString>>{
             {"Statique", ".html"}, {"Statique_ssl", ".shtml"}, {"Dynamique", ".php"}}) {
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(option);
        QStringList pages;
        for (const QString& fichier : fichiers())
            if (fichier.endsWith(extension) && !fichier.contains(QLatin1String("_inc"))
                && !fichier.startsWith(QLatin1String("include/")) && fichier != QLatin1String("pages/5.php")
                && !(extension == QLatin1String(".php") && fichier.startsWith(QLatin1String("pages/lignes/"))))
                pages << fichier;
        ASSERT_TRUE(pages.contains("pages/8" + extension)) << pages.join(' ').toStdString();
        if (extension == QLatin1String(".html")) {
            EXPECT_EQ(verifier({"fichiers", dossier, extension}), QStringList());
            continue;
        }
        const QString adresse = Servir(extension == QLatin1String(".php"));
        ASSERT_FALSE(adresse.isEmpty());
        EXPECT_EQ(verifier(QStringList{"http", adresse} + pages), QStringList()) << extension.toStdString();
    }
}

// Server code typed into the body of a text, as a project received from someone else may hold
// it: in each mode the page is served with the code shown as text, run neither by PHP nor by the
// server-side includes (which still bring in the page's own body and lines).
TEST_F(SiteServiTest, ServerCodeInATextIsShownAndNeverRun)
{
    EnregistrementTemporaire genreTexte{QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); }};
    WebTexte texte;
    const int32_t numero = texte.Initialiser(&con);
    // Each piece of code, once run, would write a word that its source never spells out whole.
    FichierTexte::Ecrire(donnees(QString::number(numero) + QStringLiteral(".html")),
                         QStringLiteral("<p>Avant</p><?php echo 'PHP-' . 'EXECUTE'; ?><? echo 'COURT-' . 'EXECUTE'; ?>"
                                        "<?= 'ECHO-' . 'EXECUTE' ?><%= 'ASP-' & 'EXECUTE' %>"
                                        "<!--#include virtual=\"/secret.txt\" --><!--#exec cmd=\"echo SSI-EXE''CUTE\" -->"
                                        "<p>Fin</p>"));
    const int32_t l = ligne(4, 1, false, QStringLiteral("Texte"));
    con.Execute(QStringLiteral("UPDATE [Case] SET NumObjetCase = ? WHERE numligne = ?"), {numero, l});

    const QStringList attendus{"<p>Avant</p>&lt;?php echo 'PHP-' . 'EXECUTE'; ?>&lt;? echo 'COURT-' . 'EXECUTE'; ?>"
                               "&lt;?= 'ECHO-' . 'EXECUTE' ?>&lt;%= 'ASP-' & 'EXECUTE' %>"
                               "&lt;!--#include virtual=\"/secret.txt\" -->&lt;!--#exec cmd=\"echo SSI-EXE''CUTE\" -->"
                               "<p>Fin</p>",
                               "!PHP-EXECUTE", "!COURT-EXECUTE", "!ECHO-EXECUTE", "!SSI-EXECUTE", "!secret du serveur"};
    for (const QString mode : {"Statique", "Statique_ssl", "Dynamique"}) {
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(mode);
        FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("secret.txt")),
                             QStringLiteral("secret du serveur"));
        const QString page = QStringLiteral("pages/4")
            + (mode == QLatin1String("Statique") ? ".html" : mode == QLatin1String("Statique_ssl") ? ".shtml" : ".php");
        const QString adresse = Servir(mode == QLatin1String("Dynamique"));
        ASSERT_FALSE(adresse.isEmpty());
        EXPECT_EQ(verifier(QStringList{"textes", adresse + page} + attendus), QStringList()) << mode.toStdString();
        EXPECT_EQ(verifier({"http", adresse, page}), QStringList()) << mode.toStdString();
    }
}

// Accents as a browser and the database read them: pages written in Windows-1252 are sent under
// the charset they declare, and a value written and read back through the site's database class
// is stored as the same text. The category menu, at the side, marks each page's own category
// although home page numbers differ from category numbers (Rubrique's home page is page 1).
TEST_F(SiteServiTest, DynamicSiteKeepsItsAccentsAndMarksItsOwnCategory)
{
    ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret"));
    ASSERT_TRUE(base.Demarre()) << base.Erreur().toStdString();
    hote.projet.MysqlServeur = base.Serveur();
    hote.projet.MysqlPassword = QStringLiteral("secret");
    ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << qPrintable(base.Erreur());

    // The category menu's links take the classes Menu and Menu2.
    WebStyle menu;
    const int32_t style = menu.Initialiser(&con, false);
    con.Execute(QStringLiteral("UPDATE Style SET StyleLabel = 'Menu' WHERE NumStyle = ?"), {style});
    site.StyleCategories = QString::number(style);
    site.TitreSite = QStringLiteral("Présentation");
    site.PositionMenuCategories = 1;
    site.Enregistrer();
    page(1, QStringLiteral("$Rubrique"), QStringLiteral("Rubrique"));
    con.Execute(QStringLiteral("UPDATE Page SET LibellePage = 'Tarifs : 3,50 €' WHERE NumPage = 4"));
    generer(QStringLiteral("Dynamique"));
    // A script of the site's kind, written in the pages' code page, through include/class_db.php.
    FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("accents.php")),
                         QStringLiteral("<?php header('Content-Type: text/plain; charset=windows-1252');\n"
                                        "INCLUDE_ONCE './include/class_db.php';\n"
                                        "$base = new OvxBase('%1', 'site', 'web', 'secret');\n"
                                        "$base->executer('INSERT INTO motcle (NumMotCle, NomMotCle) VALUES (?, ?)', "
                                        "[1, 'Présentation à 3,50 €']);\n"
                                        "echo $base->ligne('SELECT NomMotCle FROM motcle WHERE NumMotCle = ?', [1])['NomMotCle'];\n")
                             .arg(base.Serveur()));

    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString pages = php.Adresse() + QStringLiteral("pages/");
    EXPECT_EQ(verifier({"http", php.Adresse(), "default.php", "pages/0.php", "pages/1.php", "pages/2.php"}), QStringList());
    EXPECT_EQ(verifier({"textes", php.Adresse() + "default.php", "<title>Présentation</title>"}), QStringList());
    EXPECT_EQ(verifier({"textes", pages + "2.php", "<title>Présentation</title>", ">Tarifs : 3,50 €</a>",
                        "class=\"Menu\" href=\"0.php\">Accueil</a>", "class=\"Menu2\" href=\"1.php\">Rubrique</a>"}),
              QStringList());
    EXPECT_EQ(verifier({"textes", pages + "0.php", "class=\"Menu2\" href=\"0.php\">Accueil</a>",
                        "class=\"Menu\" href=\"1.php\">Rubrique</a>", "class=\"Menu\" href=\"5.php\">Membres</a>"}),
              QStringList());
    EXPECT_EQ(verifier({"textes", php.Adresse() + "accents.php", "Présentation à 3,50 €"}), QStringList());
    EXPECT_EQ(base.Sql(QStringLiteral("SET NAMES utf8mb4; SELECT NomMotCle FROM site.motcle;")),
              QStringLiteral("Présentation à 3,50 €\n"));
}

} // namespace
