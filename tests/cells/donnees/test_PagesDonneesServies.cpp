// The catalogue of a designed table as a visitor gets it: the site's data tables made on a
// MariaDB server of the test's own by the designer's script, the records' line files written
// beside a page that holds the catalogue's code, the page served by PHP's own server. Paging
// shows every record once, in the sort order, hides the deleted ones and includes each record's
// own line or the model line; every page parses in html5lib.
#include "cells/donnees/webConfigObjet.h"
#include "metabase/ScriptTablesSite.h"
#include "platform/files/FichierTexte.h"
#include "tests/metabase/ArticlesDeTest.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr int32_t LigneModele = 100;
constexpr int32_t NombreArticles = 23;

class PagesDonneesServiesTest : public ArticlesDeTest
{
protected:
    static void SetUpTestSuite() { s_mariadb = std::make_unique<ServeurMariaDbDeTest>("site", "web", "secret"); }
    static void TearDownTestSuite() { s_mariadb.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_mariadb->Demarre()) << s_mariadb->Erreur().toStdString();
        ArticlesDeTest::SetUp();
        ASSERT_TRUE(SiteServiDeTest::ViderBase(*s_mariadb, programme.Livre())) << s_mariadb->Erreur().toStdString();
        CreerArticles("Prix");
        ASSERT_TRUE(site.isValid());
    }

    // A page line of no page, as the designer makes the records' lines.
    void ligne(int32_t numero)
    {
        sql(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, "
                           "AlignTexteTitre, LargeurTitre, CouleurFondTitreLigne, SpacePrec, TitreLigne) "
                           "values (?, 'Produits', -1, 1, -1, 'LEFT', 'LEFT', 100, 16777215, 0, '')"),
            {numero});
    }

    // The site: its database account and connection, the data tables sent by the designer's
    // script, the line files and the page holding the catalogue's code.
    void publier(const QString& code)
    {
        ASSERT_TRUE(s_mariadb->Script("USE site;\n" + FichierTexte::Encoder(ScriptTablesSite::Script(con()))))
            << s_mariadb->Erreur().toStdString();

        SiteServiDeTest::Installer(site.path(), *s_mariadb, programme.Livre());
        QDir().mkpath(site.filePath("pages/lignes"));
        FichierTexte::Ecrire(site.filePath("pages/catalogue.php"),
                             QStringLiteral("<?php ini_set('display_errors', '1'); error_reporting(E_ALL);\r\n"
                                            "header('Content-Type: text/html; charset=iso-8859-1');\r\n"
                                            "INCLUDE_ONCE \"../include/class_db.php\"; ?>\r\n"
                                            "<!DOCTYPE html>\r\n<html><head><meta charset=\"iso-8859-1\">"
                                            "<title>Catalogue</title></head><body>\r\n"
                                            "<table width=\"100%\"><tr><td>")
                                 + code + QStringLiteral("</td></tr></table>\r\n</body></html>\r\n"));
    }

    // A line file: the own lines set the record number they show, the model line takes the one
    // the catalogue sets.
    void fichierLigne(int32_t numero, const QString& texte)
    {
        FichierTexte::Ecrire(site.filePath(QStringLiteral("pages/lignes/%1.php").arg(numero)), texte);
    }

    // The body of a page of the site, with its HTTP status in front ("200 ..."). The page shows
    // PHP's warnings and notices: a sound page has none.
    QString obtenir(const QString& adresse)
    {
        QProcess curl;
        curl.start(QStringLiteral("curl"), {"-s", "-g", "-o", site.filePath("reponse.html"), "-w", "%{http_code}", adresse});
        if (!curl.waitForFinished(30000))
            return QStringLiteral("curl: timeout");
        const QString corps = FichierTexte::Lire(site.filePath("reponse.html"));
        for (const char* erreur : {"Warning", "Notice", "Deprecated", "error"})
            EXPECT_FALSE(corps.contains(QLatin1String(erreur))) << corps.toStdString();
        return QString::fromLatin1(curl.readAllStandardOutput()) + QLatin1Char(' ') + corps;
    }

    // The records a page shows, in order, each as "propre N" or "modèle N".
    static QStringList enregistrements(const QString& page)
    {
        QStringList vus;
        static const QRegularExpression ligne(QStringLiteral("<td class=\"(propre|modèle)\">(\\d+)</td>"));
        for (auto it = ligne.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            vus << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        return vus;
    }

    QTemporaryDir site;
    static inline std::unique_ptr<ServeurMariaDbDeTest> s_mariadb;
};

TEST_F(PagesDonneesServiesTest, TheCataloguePagesThroughTheRecordsByTen)
{
    // 23 records whose names sort in another order than their numbers; two have lines of their
    // own, the others take the model line.
    QList<QPair<QString, int32_t>> parNom;
    for (int32_t num = 1; num <= NombreArticles; ++num) {
        const QString nom = QStringLiteral("Article %1").arg(QChar(u'a' + (num * 7) % NombreArticles));
        sql("INSERT INTO Table1 (num, Designation, Prix) VALUES (?, ?, '10')", {num, nom});
        parNom.append({nom, num});
    }
    for (int32_t numero : {LigneModele, 101, 102})
        ligne(numero);
    sql("INSERT INTO Produits (NomTable, NumTable, NumLigne, NumPage) VALUES ('Table1', -1, ?, -1)", {LigneModele});
    sql("INSERT INTO Produits (NomTable, NumTable, NumLigne, NumPage) VALUES ('Table1', 3, 101, -1)");
    sql("INSERT INTO Produits (NomTable, NumTable, NumLigne, NumPage) VALUES ('Table1', 7, 102, -1)");

    webConfigObjet objet;
    objet.Initialiser(1, &con(), nullptr, webConfigObjet::Catalogue);
    objet.OptionsConfigObjet = QStringLiteral("10;-1;rien;1;1;"); // table 1 sorted by Designation
    objet.Enregistrer();
    webConfigObjet ouvert;
    ouvert.Ouvrir(objet.NumConfigObjet, &con(), nullptr);
    publier(ouvert.Exporter());
    fichierLigne(LigneModele, QStringLiteral("\r\n<tr><td class=\"modèle\"><?php echo $NumEnreg; ?></td></tr>\r\n"));
    fichierLigne(101, QStringLiteral("\r\n<?php $NumEnreg=3; ?>\r\n<tr><td class=\"propre\"><?php echo $NumEnreg; ?></td></tr>"));
    fichierLigne(102, QStringLiteral("\r\n<?php $NumEnreg=7; ?>\r\n<tr><td class=\"propre\"><?php echo $NumEnreg; ?></td></tr>"));

    // On the site: two records deleted, one whose state was never set.
    ASSERT_FALSE(s_mariadb->Sql("USE site; UPDATE Table1 SET EtatProduit = 'Supprimer' WHERE num IN (5, 12); "
                                "ALTER TABLE Table1 MODIFY EtatProduit VARCHAR(255) NULL; "
                                "UPDATE Table1 SET EtatProduit = NULL WHERE num = 9; SELECT count(*) FROM Table1;")
                     .isEmpty());

    std::sort(parNom.begin(), parNom.end());
    QStringList attendus;
    for (const auto& [nom, num] : parNom)
        if (num != 5 && num != 12)
            attendus << (num == 3 || num == 7 ? QStringLiteral("propre %1") : QStringLiteral("modèle %1")).arg(num);
    ASSERT_EQ(attendus.size(), 21);

    ServeurPhpDeTest php(site.path());
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString page = php.Adresse() + QStringLiteral("pages/catalogue.php");
    const auto liens = [](int courante) -> QString {
        QString rang = QStringLiteral("<tr> <td align=\"center\" colspan=3>");
        for (int i = 1; i <= 3; ++i)
            rang += i == courante ? QStringLiteral("<font class=\"normal\">[%1]&nbsp;</font>").arg(i)
                                  : QStringLiteral("<a class=\"normal\" href=\"?TypeProduits=Table1&amp;Indice=%1\">"
                                                   "[%1]&nbsp;</a>")
                                        .arg(i);
        return rang + QStringLiteral("</td></tr>");
    };

    QStringList vus;
    for (int indice = 1; indice <= 3; ++indice) {
        SCOPED_TRACE(indice);
        const QString reponse = obtenir(page + QStringLiteral("?TypeProduits=Table1&Indice=%1").arg(indice));
        ASSERT_TRUE(reponse.startsWith("200 ")) << reponse.toStdString();
        EXPECT_EQ(reponse.count(liens(indice)), 2) << reponse.toStdString();
        const QStringList surLaPage = enregistrements(reponse);
        EXPECT_EQ(surLaPage, attendus.mid((indice - 1) * 10, 10));
        vus += surLaPage;
        EXPECT_EQ(Validateurs::ErreursHtml(site.filePath("reponse.html")), QStringList());
    }
    EXPECT_EQ(vus, attendus);

    // No page number, or one that is no number: the first page; past the last: no record.
    for (const QString& requete : {QString(), QStringLiteral("?Indice=abc"), QStringLiteral("?Indice=-2"),
                                   QStringLiteral("?Indice[]=2")}) {
        const QString reponse = obtenir(page + requete);
        EXPECT_EQ(enregistrements(reponse), attendus.mid(0, 10)) << requete.toStdString();
        EXPECT_TRUE(reponse.contains(liens(1))) << requete.toStdString();
    }
    EXPECT_EQ(enregistrements(obtenir(page + QStringLiteral("?Indice=9"))), QStringList());
}

TEST_F(PagesDonneesServiesTest, ATableWithoutRecordsWritesNoPageLinks)
{
    ligne(LigneModele);
    sql("INSERT INTO Produits (NomTable, NumTable, NumLigne, NumPage) VALUES ('Table2', -1, ?, -1)", {LigneModele});
    webConfigObjet objet;
    objet.Initialiser(1, &con(), nullptr, webConfigObjet::Catalogue);
    objet.OptionsConfigObjet = QStringLiteral("10;-1;rien;2;-1;");
    objet.Enregistrer();
    webConfigObjet ouvert;
    ouvert.Ouvrir(objet.NumConfigObjet, &con(), nullptr);
    publier(ouvert.Exporter());
    fichierLigne(LigneModele, QStringLiteral("<tr><td class=\"modèle\"><?php echo $NumEnreg; ?></td></tr>"));

    ServeurPhpDeTest php(site.path());
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString reponse = obtenir(php.Adresse() + QStringLiteral("pages/catalogue.php"));
    ASSERT_TRUE(reponse.startsWith("200 ")) << reponse.toStdString();
    EXPECT_FALSE(reponse.contains("colspan=3")) << reponse.toStdString();
    EXPECT_TRUE(reponse.contains(
        "<td><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\r\n</table>\r\n</td>"))
        << reponse.toStdString();
    EXPECT_EQ(Validateurs::ErreursHtml(site.filePath("reponse.html")), QStringList());
}

// The search results include each result's own line or its table's model line; a table without
// model line shows nothing of its results.
TEST_F(PagesDonneesServiesTest, EachSearchResultIncludesItsLine)
{
    for (int32_t num = 1; num <= 4; ++num)
        sql("INSERT INTO Table1 (num, Designation) VALUES (?, 'Article')", {num});
    sql("INSERT INTO Table2 (num, Designation) VALUES (8, 'Marque')");
    for (int32_t numero : {LigneModele, 101})
        ligne(numero);
    sql("INSERT INTO Produits (NomTable, NumTable, NumLigne, NumPage) VALUES ('Table1', -1, ?, -1)", {LigneModele});
    sql("INSERT INTO Produits (NomTable, NumTable, NumLigne, NumPage) VALUES ('Table1', 3, 101, -1)");
    sql("INSERT INTO Produits (NomTable, NumTable, NumLigne, NumPage) VALUES ('Table2', -1, -1, -1)");

    webConfigObjet objet;
    objet.ConnexionConfigObjet = &con();
    // The results of both tables, as a search page walks through them.
    publier(QStringLiteral("<table><?php foreach (['Table1', 'Table2'] as $NomType) {\r\n"
                           "foreach (ovx_base()->lignes('SELECT * FROM `' . $NomType . '` ORDER BY num') as $rs_rech) { ?>")
            + objet.GenereLignesResultat() + QStringLiteral("<?php } } ?></table>"));
    fichierLigne(LigneModele, QStringLiteral("<tr><td class=\"modèle\"><?php echo $NumEnreg; ?></td></tr>"));
    fichierLigne(101, QStringLiteral("<?php $NumEnreg=3; ?><tr><td class=\"propre\"><?php echo $NumEnreg; ?></td></tr>"));

    ServeurPhpDeTest php(site.path());
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString reponse = obtenir(php.Adresse() + QStringLiteral("pages/catalogue.php"));
    ASSERT_TRUE(reponse.startsWith("200 ")) << reponse.toStdString();
    EXPECT_EQ(enregistrements(reponse), (QStringList{"modèle 1", "modèle 2", "propre 3", "modèle 4"}));
    EXPECT_EQ(Validateurs::ErreursHtml(site.filePath("reponse.html")), QStringList());
}

} // namespace
