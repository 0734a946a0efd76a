// A dynamic site with a search box, generated with the real box and served by PHP's server over
// a MariaDB server of the suite's own (run-time tables of create_tables.sql, an account whose
// password holds ' " $ \). The site's index rows are made by the studio's index and copied as
// publishing copies them; real POSTs of keywords give numbered result rows, or the no-result
// message; what a visitor types never runs and comes back escaped; the pages parse in html5lib.
#include "cells/recherche/WebRecherche.h"
#include "cells/texte/WebTexte.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Navigateur.h"
#include "studio/generation/IndexRecherche.h"
#include "platform/files/Secrets.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "studio/publishing/TransfertSite.h"
#include "studio/pages/webpage.h"
#include "tests/support/LignesDe.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <memory>

namespace {

const QString MotDePasse = QStringLiteral("mot'de\"pa$s\\e");

// A MariaDB literal of a value of the index.
QString litteral(const QVariant& valeur)
{
    if (valeur.typeId() == QMetaType::Int || valeur.typeId() == QMetaType::LongLong)
        return valeur.toString();
    QString texte = valeur.toString();
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + texte + QLatin1Char('\'');
}

const QString AucunResultat = QStringLiteral("Aucun élément correspondant à votre recherche");

// The result rows of a page, each as "number|word|page link|page name as sent", checking that
// the number and word cells link to the page alone.
QStringList resultats(const QString& page)
{
    static const QRegularExpression ligne(QStringLiteral(
        "<tr><td><a class=\"Rech-1\" href=\"(\\d+)\\.php\"><b>(\\d+)</b></a></td><td><a class=\"Rech-1\" "
        "href=\"(\\d+)\\.php\">([^<]*)</a></td><td><a class=\"Rech-1\" href=\"([^\"]*)\">([^<]*)</a></td></tr>"));
    QStringList lignes;
    for (auto it = ligne.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(m.captured(1), m.captured(3));
        EXPECT_TRUE(m.captured(5).startsWith(m.captured(1) + QStringLiteral(".php")));
        lignes << QStringList{m.captured(2), m.captured(4), m.captured(5), m.captured(6)}.join(QLatin1Char('|'));
    }
    return lignes;
}

class RechercheServieTest : public SiteDeTest
{
protected:
    static void SetUpTestSuite()
    {
        s_base = std::make_unique<ServeurMariaDbDeTest>(QStringLiteral("site"), QStringLiteral("web"), MotDePasse);
    }
    static void TearDownTestSuite() { s_base.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_base->Demarre()) << s_base->Erreur().toStdString();
        SiteDeTest::SetUp();
        // The generation without the designer's export, with the real search box.
        ExportMetaBase::Installer(nullptr);
        hote.projet.MysqlServeur = s_base->Serveur();
        hote.projet.MysqlPassword = MotDePasse;
        ASSERT_TRUE(SiteServiDeTest::ViderBase(*s_base, ProgramFolder::Path())) << s_base->Erreur().toStdString();
        numeroBoite = LignesDe(con, QStringLiteral("select Numrecherche from Recherche")).value(0).toInt();
    }

    // The box's settings, then the site generated and served, its index on the server.
    void publier(int16_t reference)
    {
        con.Execute(QStringLiteral("update Recherche set Reference = ?, StyleLien = -1, TexteBouton = 'Chercher'"),
                    {reference});
        generer(QStringLiteral("Dynamique"));
        ASSERT_TRUE(fichiers().contains(QStringLiteral("pages/rech0.php"))) << fichiers().join(' ').toStdString();

        // Two texts and a table cell on page 2's line 21, a text on the home page, a picture's
        // description on a page whose name needs escaping.
        IndexRecherche index;
        index.AjouterTexte(QStringLiteral("Été rouge, été chaud"), 1, 2, 21, QStringLiteral("Articles"), QStringLiteral("Cours"));
        index.AjouterTexte(QStringLiteral("rouge"), 3, 2, 21, QStringLiteral("Articles"), QStringLiteral("Cours"));
        index.AjouterTexte(QStringLiteral("Rouge et bleu"), 1, 0, 5, QStringLiteral("$Accueil"), QStringLiteral("Haut"));
        index.AjouterTexte(QStringLiteral("bleu"), 0, 4, 40, QStringLiteral("Prix & <Promo> \"x\""), QStringLiteral("Bas"));
        index.Ecrire(vezuzide);
        QString copie;
        for (const auto& [table, colonnes] :
             QList<QPair<QString, QString>>{{"motcle", "NumMotCle, NomMotCle"},
                                            {"motclecorrespondance", "NumMotCle, Type, numpage, numligne, cpte, NomPage, nomligne"}}) {
            Recordset rs;
            rs.Open(QStringLiteral("select %1 from %2").arg(colonnes, table), &vezuzide);
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList valeurs;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    valeurs << litteral(rs.Field(i));
                copie += QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);\n").arg(table, colonnes, valeurs.join(", "));
            }
        }
        ASSERT_EQ(serveur(copie + QStringLiteral("SELECT count(*) FROM motclecorrespondance;")).trimmed(),
                  QStringLiteral("8"));

        php = std::make_unique<ServeurPhpDeTest>(dossier);
        ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    }

    QString serveur(const QString& sql) { return s_base->Sql(QStringLiteral("SET NAMES utf8mb4; USE site;\n") + sql); }

    ClientHttpDeTest::Reponse chercher(const QString& mots)
    {
        return visiteur.Poster(php->Adresse() + QStringLiteral("pages/rech0.php"), {{QStringLiteral("MotsCles"), mots}});
    }

    QStringList erreursHtml(const QString& page)
    {
        const QString fichier = Chemin::Joindre(dossier, QStringLiteral("reponse.html"));
        FichierTexte::Ecrire(fichier, page);
        return Validateurs::ErreursHtml(fichier);
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> s_base;
    EnregistrementTemporaire vraieRecherche{WebRecherche::Type, [] { return std::make_unique<WebRecherche>(); }};
    std::unique_ptr<ServeurPhpDeTest> php;
    ClientHttpDeTest visiteur;
    int32_t numeroBoite = 0;
};

TEST_F(RechercheServieTest, KeywordsFindTheirPagesInTheOrderOfTheirCounts)
{
    ASSERT_NO_FATAL_FAILURE(publier(-1));
    // The home page's form posts its keywords to the results page.
    const QString accueil = visiteur.Lire(php->Adresse() + QStringLiteral("pages/0.php")).Texte();
    EXPECT_TRUE(accueil.contains(QStringLiteral("action=\"rech0.php\" method=post>"))) << accueil.toStdString();
    EXPECT_TRUE(accueil.contains(QStringLiteral("name=\"MotsCles\"")));
    EXPECT_EQ(erreursHtml(accueil), QStringList());

    const struct {
        const char* nom;
        QString mots;
        QStringList lignes;
    } cas[] = {
        {"capitals, accents and two words, shown as typed, each page once", QStringLiteral("ÉTÉ Rouge"),
         {"1|ÉTÉ Rouge|2.php|Articles", "2|Rouge|0.php|$Accueil"}},
        {"separators and a word twice, shown as first typed", QStringLiteral(" chaud;CHAUD,  chaud."),
         {"1|chaud|2.php|Articles"}},
        {"punctuation around the words, found in the order typed", QStringLiteral("«(rouge)!» l'été?"),
         {"1|rouge été|2.php|Articles", "2|rouge|0.php|$Accueil"}},
        {"an index value escaped", QStringLiteral("Bleu"),
         {"1|Bleu|0.php|$Accueil", "2|Bleu|4.php|Prix &amp; &lt;Promo&gt; &quot;x&quot;"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const ClientHttpDeTest::Reponse r = chercher(c.mots);
        EXPECT_EQ(r.statut, 200);
        EXPECT_EQ(resultats(r.Texte()), c.lignes) << r.Texte().toStdString();
        EXPECT_FALSE(r.Texte().contains(AucunResultat));
        // The way back to the page of the box.
        EXPECT_TRUE(r.Texte().contains(QStringLiteral("<a class=\"Rech-1\" href=\"0.php\">Nouvelle recherche</a>")));
        EXPECT_EQ(erreursHtml(r.Texte()), QStringList());
    }
}

// A page whose lines hold the words typed, each of them several times, is listed once, with its
// words and all its hits; the name leads to its first line holding one.
TEST_F(RechercheServieTest, APageIsListedOnceWhateverItsLinesAndWords)
{
    ASSERT_NO_FATAL_FAILURE(publier(0));
    serveur(QStringLiteral("INSERT INTO motcle (NumMotCle, NomMotCle) VALUES (90, 'haut'), (91, 'doubs');"
                           "INSERT INTO motclecorrespondance (NumMotCle, Type, numpage, numligne, cpte, NomPage, nomligne) "
                           "VALUES (90, 1, 6, 61, 1, 'Sentiers', 'Plateau'), (91, 1, 6, 61, 1, 'Sentiers', 'Plateau'),"
                           " (90, 1, 6, 60, 2, 'Sentiers', 'Lacs'), (91, 1, 6, 62, 2, 'Sentiers', 'Bois'),"
                           " (91, 1, 2, 21, 1, 'Articles', 'Cours');"));
    EXPECT_EQ(resultats(chercher(QStringLiteral("Haut-Doubs")).Texte()),
              (QStringList{"1|Haut Doubs|6.php#60|Sentiers", "2|Doubs|2.php#21|Articles"}));
    EXPECT_EQ(resultats(chercher(QStringLiteral("doubs")).Texte()),
              (QStringList{"1|doubs|6.php#61|Sentiers", "2|doubs|2.php#21|Articles"}));
}

TEST_F(RechercheServieTest, TheOtherLinkChoiceLeadsToTheLine)
{
    ASSERT_NO_FATAL_FAILURE(publier(0));
    EXPECT_EQ(resultats(chercher(QStringLiteral("été rouge")).Texte()),
              (QStringList{"1|été rouge|2.php#21|Articles", "2|rouge|0.php#5|$Accueil"}));
}

TEST_F(RechercheServieTest, NothingFoundShowsTheMessage)
{
    ASSERT_NO_FATAL_FAILURE(publier(-1));
    for (const QString& mots : {QStringLiteral("absent"), QString(), QStringLiteral(" ; , . ")}) {
        const QString page = chercher(mots).Texte();
        EXPECT_EQ(page.count(AucunResultat), 1) << mots.toStdString() << page.toStdString();
        EXPECT_TRUE(resultats(page).isEmpty());
        EXPECT_EQ(erreursHtml(page), QStringList());
    }
    // A page asked for without a form is the empty search.
    EXPECT_EQ(visiteur.Lire(php->Adresse() + QStringLiteral("pages/rech0.php")).Texte().count(AucunResultat), 1);
}

TEST_F(RechercheServieTest, WhatTheVisitorTypesNeverRunsAndComesBackEscaped)
{
    ASSERT_NO_FATAL_FAILURE(publier(-1));
    const QString avant = serveur(QStringLiteral("SELECT count(*) FROM motcle; SELECT count(*) FROM motclecorrespondance;"));
    const struct {
        const char* nom;
        QString mots;
        QString renvoye;
    } cas[] = {
        {"a script", QStringLiteral("<script>alert(1)</script>"), QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")},
        {"quotes leaving the attribute", QStringLiteral("\"><b>x</b>"), QStringLiteral("&quot;&gt;&lt;b&gt;x&lt;/b&gt;")},
        {"SQL", QStringLiteral("rouge ' OR 1=1; DROP TABLE motcle; --"),
         QStringLiteral("rouge &#039; OR 1=1; DROP TABLE motcle; --")},
        {"PHP", QStringLiteral("<?php echo 'ouvert'; ?>"), QStringLiteral("&lt;?php echo &#039;ouvert&#039;; ?&gt;")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const ClientHttpDeTest::Reponse r = chercher(c.mots);
        EXPECT_EQ(r.statut, 200);
        const QString page = r.Texte();
        EXPECT_TRUE(page.contains(QStringLiteral("name=\"MotsCles\" size=20 value=\"") + c.renvoye + QLatin1Char('"')))
            << page.toStdString();
        EXPECT_FALSE(page.contains(c.mots));
        EXPECT_EQ(erreursHtml(page), QStringList());
    }
    // The SQL found its word as a word, and nothing else ran.
    EXPECT_EQ(resultats(chercher(QStringLiteral("rouge ' OR 1=1; DROP TABLE motcle; --")).Texte()),
              (QStringList{"1|rouge|2.php|Articles", "2|rouge|0.php|$Accueil"}));
    EXPECT_EQ(serveur(QStringLiteral("SELECT count(*) FROM motcle; SELECT count(*) FROM motclecorrespondance;")), avant);
    // A keyword field sent as a list is no search.
    const ClientHttpDeTest::Reponse liste =
        visiteur.Poster(php->Adresse() + QStringLiteral("pages/rech0.php"), {{QStringLiteral("MotsCles[]"), QStringLiteral("rouge")}});
    EXPECT_EQ(liste.statut, 200);
    EXPECT_EQ(liste.Texte().count(AucunResultat), 1);
}

// An accented word is found as a browser sends it: in the pages' character set, or in UTF-8
// (a page or a form that declares it), typed in capitals or not.
TEST_F(RechercheServieTest, AnAccentedWordIsFoundInEitherCharacterSet)
{
    ASSERT_NO_FATAL_FAILURE(publier(-1));
    serveur(QStringLiteral("INSERT INTO motcle (NumMotCle, NomMotCle) VALUES (90, 'comte');"
                           "INSERT INTO motclecorrespondance (NumMotCle, Type, numpage, numligne, cpte, NomPage, nomligne) "
                           "VALUES (90, 1, 2, 21, 1, 'Articles', 'Cours');"));
    const QStringList comte{"1|Comté|2.php|Articles"};
    const QStringList capitales{"1|COMTÉ|2.php|Articles"};
    const struct {
        const char* nom;
        QByteArray corps;
        QString renvoye;
        QStringList lignes;
    } cas[] = {
        {"Windows-1252", "MotsCles=Comt%E9", QStringLiteral("Comté"), comte},
        {"Windows-1252 capitals", "MotsCles=COMT%C9", QStringLiteral("COMTÉ"), capitales},
        {"UTF-8", "MotsCles=Comt%C3%A9", QStringLiteral("Comté"), comte},
        {"UTF-8 capitals", "MotsCles=COMT%C3%89", QStringLiteral("COMTÉ"), capitales},
        {"UTF-8 with another word", "MotsCles=%C3%A9t%C3%A9+comt%C3%A9", QStringLiteral("été comté"),
         {"1|été comté|2.php|Articles"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString page = visiteur.PosterCorps(php->Adresse() + QStringLiteral("pages/rech0.php"), c.corps).Texte();
        EXPECT_EQ(resultats(page), c.lignes) << page.toStdString();
        // The words come back as typed, in the page's character set.
        EXPECT_TRUE(page.contains(QStringLiteral("name=\"MotsCles\" size=20 value=\"") + c.renvoye + QLatin1Char('"')))
            << page.toStdString();
    }
}

// The words of a members-only page answer only a visitor who may open it: neither an anonymous
// visitor nor a member of another group learns its name or its words.
TEST_F(RechercheServieTest, AMembersOnlyPageIsFoundOnlyByAVisitorWhoMayOpenIt)
{
    ASSERT_NO_FATAL_FAILURE(publier(-1));
    // Page 5 of the members' category 3; "membre" (group 1) holds its right, "autre" (group 2)
    // that of category 2 only.
    EXPECT_EQ(lire(QStringLiteral("include/pages_membres.php")),
              QStringLiteral("<?php\r\n// Members-only pages: the category whose right opens each.\r\nreturn [5 => 3];\r\n"));
    serveur(QStringLiteral("INSERT INTO motcle (NumMotCle, NomMotCle) VALUES (90, 'tresor');"
                           "INSERT INTO motclecorrespondance (NumMotCle, Type, numpage, numligne, cpte, NomPage, nomligne) "
                           "VALUES (90, 1, 5, 50, 3, 'Club', 'Ligne'), (90, 1, 2, 21, 1, 'Articles', 'Cours');"
                           "INSERT INTO utilisateur VALUES (1, 'membre', '%1', 1), (2, 'autre', '%1', 2);"
                           "INSERT INTO groupecateg VALUES (1, 3), (2, 2);")
                .arg(Secrets::HacherMotDePasse(QStringLiteral("secret"))));

    const QStringList publiques{"1|tresor|2.php|Articles"};
    const QStringList toutes{"1|tresor|5.php|Club", "2|tresor|2.php|Articles"};
    EXPECT_EQ(resultats(chercher(QStringLiteral("tresor")).Texte()), publiques);
    ClientHttpDeTest autre;
    ASSERT_EQ(autre.Lire(php->Adresse() + QStringLiteral("pages/2.php")).statut, 200);
    EXPECT_TRUE(ConnexionMembreDeTest::Connecter(autre, php->Adresse() + QStringLiteral("pages/5.php"), "autre", "secret")
                    .Texte().contains(QStringLiteral("Vous n&#039;avez pas accès à cette rubrique.")));
    EXPECT_EQ(resultats(autre.Poster(php->Adresse() + QStringLiteral("pages/rech0.php"), {{"MotsCles", "tresor"}}).Texte()),
              publiques);
    ClientHttpDeTest membre;
    ConnexionMembreDeTest::Connecter(membre, php->Adresse() + QStringLiteral("pages/5.php"), "membre", "secret");
    EXPECT_EQ(resultats(membre.Poster(php->Adresse() + QStringLiteral("pages/rech0.php"), {{"MotsCles", "tresor"}}).Texte()),
              toutes);
    // Without the list of the members' pages, nothing is found (a new server: PHP keeps what it
    // included a while).
    php.reset();
    ASSERT_TRUE(QFile::remove(Chemin::Joindre(dossier, QStringLiteral("include/pages_membres.php"))));
    php = std::make_unique<ServeurPhpDeTest>(dossier);
    ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    for (const QString& mots : {QStringLiteral("tresor"), QStringLiteral("rouge")})
        EXPECT_EQ(chercher(mots).Texte().count(AucunResultat), 1) << mots.toStdString();
}

// The keywords are folded as the index folds its words: every character of the pages'
// character set, cut and folded by the page's own routine, gives the studio's words.
TEST_F(RechercheServieTest, TheResultsPageFoldsEveryCharacterAsTheIndexDoes)
{
    ASSERT_NO_FATAL_FAILURE(publier(-1));
    QString texte;
    for (int octet = 0x21; octet < 0x100; ++octet) {
        const QString c = FichierTexte::Decoder(QByteArray(1, char(octet)));
        if (octet == 0x7F || c.at(0).category() == QChar::Other_Control)
            continue;
        texte += QStringLiteral("a") + c + QStringLiteral("b ");
    }
    texte += QStringLiteral("x\r\ny UN;deux:Trois.quatre,cinq");
    // The page's routine over the same bytes, its words joined by blanks.
    const QString essai = Chemin::Joindre(dossier, QStringLiteral("pages/essai_mots.php"));
    FichierTexte::Ecrire(essai, QStringLiteral("<?php include 'rech0.php'; ob_end_clean(); header('Content-Type: text/plain');"
                                               " echo implode(' ', ovx_mots_recherche($_POST['texte'])); ?>"));
    // ob_start in the frame: what the page wrote is dropped before the words.
    const ClientHttpDeTest::Reponse r =
        visiteur.Poster(php->Adresse() + QStringLiteral("pages/essai_mots.php"), {{QStringLiteral("texte"), texte},
                                                                                  {QStringLiteral("MotsCles"), QString()}});
    ASSERT_EQ(r.statut, 200) << r.Texte().toStdString();
    QStringList attendus;
    for (const QString& mot : IndexRecherche().Mots(texte))
        if (!attendus.contains(mot))
            attendus << mot;
    // Every letter and digit of the character set, folded, makes a word of its own.
    EXPECT_GT(attendus.size(), 60);
    EXPECT_EQ(r.Texte().split(QLatin1Char(' ')), attendus);
}

// The home page's form in the browser: the typed words reach the results page as the page's
// character set sends them.
TEST_F(RechercheServieTest, TheFormTypedInTheBrowserShowsTheResults)
{
    ASSERT_NO_FATAL_FAILURE(publier(-1));
    QWebEngineView* vue = Navigateur::NouvelleVue(nullptr);
    QSignalSpy chargee(vue, &QWebEngineView::loadFinished);
    vue->load(QUrl(php->Adresse() + QStringLiteral("pages/0.php")));
    ASSERT_TRUE(chargee.wait(60000)) << "the page never loaded";
    ResultatScript(vue, QStringLiteral("document.querySelector('input[name=MotsCles]').value = 'ÉTÉ Chaud';"
                                       " document.querySelector('input[name=Rechercher]').click(); true"));
    ASSERT_TRUE(chargee.count() > 1 || chargee.wait(60000)) << "the results never loaded";
    EXPECT_TRUE(vue->url().toString().endsWith(QStringLiteral("pages/rech0.php"))) << vue->url().toString().toStdString();
    const QString html = ResultatScript(vue, QStringLiteral("document.documentElement.outerHTML")).toString();
    EXPECT_EQ(resultats(html), (QStringList{"1|ÉTÉ Chaud|2.php|Articles"})) << html.toStdString();
    delete vue;
}

// The search of a published site follows what its pages say. The site, its search box on the
// home page, is generated and sent with the studio's database set-up to the FTP server
// (pyftpdlib) whose folder PHP's server serves over a MariaDB of the test's own. A text is then
// added to another page, which an ordinary "Générer" writes alone, and sent again: the index,
// in VezuzIde and on the server, holds its words without the punctuation around them, and the
// results page finds them as the visitor types them, with or without that punctuation, and
// shows them as typed. The page deleted, the next generation and transfer take its words away.
class RecherchePublieeTest : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        ASSERT_TRUE(serveurs.Demarrent()) << qPrintable(serveurs.Erreur());
        ExportMetaBase::Installer(nullptr);
        serveurs.Renseigner(hote.projet);
        con.Execute(QStringLiteral("update Recherche set Reference = -1, StyleLien = -1, TexteBouton = 'Chercher'"));
        transfert.Relier(con, vezuzide);
    }

    // An ordinary "Générer" in the dynamic mode: the pages marked only, no transfer from it.
    void genererMarquees()
    {
        hote.option = QStringLiteral("Dynamique");
        messages.Reponses << vbNo;
        GenerationSite::Exporter_Click();
    }

    // The transfer as the main window runs it, with the studio's database set-up.
    void transferer()
    {
        transfert.option = QStringLiteral("Dynamique");
        transfert.projet = hote.projet;
        TransfertSite site(transfert, affichage, TransfertSite::MiseEnPlaceDuProjet);
        int32_t nbexp = 0;
        messages.Effacer();
        site.transferer(nbexp);
        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
    }

    QStringList chercher(const QString& mots)
    {
        const ClientHttpDeTest::Reponse r = visiteur.Poster(
            serveurs.hebergement.AdresseSite() + QStringLiteral("pages/rech0.php"), {{QStringLiteral("MotsCles"), mots}});
        EXPECT_EQ(r.statut, 200) << mots.toStdString();
        const QStringList lignes = resultats(r.Texte());
        EXPECT_EQ(r.Texte().contains(AucunResultat), lignes.isEmpty()) << r.Texte().toStdString();
        return lignes;
    }

    // The words of the index: in VezuzIde, then on the server.
    QStringList motsLocaux() { return LignesDe(vezuzide, "SELECT NomMotCle FROM MotCle ORDER BY NomMotCle"); }
    QStringList motsServeur()
    {
        return serveurs.mariadb.Sql(QStringLiteral("SET NAMES utf8mb4; SELECT NomMotCle FROM site.motcle ORDER BY NomMotCle;"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    ServeursPublicationDeTest serveurs{QStringLiteral("site"), QStringLiteral("web"), MotDePasse};
    EnregistrementTemporaire vraieRecherche{WebRecherche::Type, [] { return std::make_unique<WebRecherche>(); }};
    EnregistrementTemporaire genreTexte{QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); }};
    HoteTransfertDeTest transfert;
    AffichageDeTest affichage;
    ClientHttpDeTest visiteur;
};

TEST_F(RecherchePublieeTest, AnOrdinaryGenerationSendsTheNewWordsOfAnotherPage)
{
    generer(QStringLiteral("Dynamique"));
    transferer();
    EXPECT_TRUE(chercher(QStringLiteral("Morbier")).isEmpty());

    // A text on page 4, whose page only is marked, as the studio marks it.
    WebTexte texte;
    const int32_t numTexte = texte.Initialiser(&con);
    const QString brut = QStringLiteral("Nos fromages (AOP) : le Morbier, l'affiné du mois… et, sur le Comté ! "
                                        "(-10 % sur le Comté).");
    FichierTexte::Ecrire(donnees(QString::number(numTexte) + QStringLiteral(".html")), QStringLiteral("<p>") + brut + "</p>");
    con.Execute(QStringLiteral("UPDATE Texte SET TexteBrut = ? WHERE NumTexte = ?"), {brut, numTexte});
    const int32_t numLigne = ligne(4, 1, false, QStringLiteral("Texte"));
    con.Execute(QStringLiteral("UPDATE [Case] SET NumObjetCase = ? WHERE numligne = ?"), {numTexte, numLigne});
    con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 4"));

    genererMarquees();
    // Page 4 was written, not the home page that holds the box.
    EXPECT_TRUE(fichiers().contains(QStringLiteral("pages/4.php"))) << fichiers().join(' ').toStdString();
    EXPECT_FALSE(fichiers().contains(QStringLiteral("pages/0.php")));
    EXPECT_FALSE(fichiers().contains(QStringLiteral("pages/rech0.php")));
    const QStringList nouveaux{"10", "affine", "aop", "comte", "fromages", "morbier", "mois"};
    for (const QString& mot : nouveaux)
        EXPECT_TRUE(motsLocaux().contains(mot)) << mot.toStdString() << " " << motsLocaux().join(' ').toStdString();
    for (const QString& mot : motsLocaux())
        EXPECT_FALSE(mot.contains(QRegularExpression(QStringLiteral("[^a-z0-9]")))) << mot.toStdString();
    transferer();
    EXPECT_EQ(motsServeur(), motsLocaux());

    const struct {
        QString mots;
        QStringList lignes;
    } cas[] = {
        {QStringLiteral("Comté"), {"1|Comté|4.php|Vide"}},
        {QStringLiteral("Morbier"), {"1|Morbier|4.php|Vide"}},
        {QStringLiteral("affiné"), {"1|affiné|4.php|Vide"}},
        {QStringLiteral("AOP"), {"1|AOP|4.php|Vide"}},
        {QStringLiteral("(aop)"), {"1|aop|4.php|Vide"}},
        {QStringLiteral("« le Comté ! »"), {"1|Comté|4.php|Vide"}},
        {QStringLiteral("l'affiné"), {"1|affiné|4.php|Vide"}},
        {QStringLiteral("l’AFFINÉ -10"), {"1|AFFINÉ 10|4.php|Vide"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(chercher(c.mots), c.lignes) << c.mots.toStdString();

    // The page deleted: its words leave both indexes.
    webpage vide;
    vide.Ouvrir(4, &con, false);
    vide.Supprimer();
    genererMarquees();
    EXPECT_FALSE(motsLocaux().contains(QStringLiteral("morbier"))) << motsLocaux().join(' ').toStdString();
    transferer();
    EXPECT_EQ(motsServeur(), motsLocaux());
    for (const QString& mots : {QStringLiteral("Morbier"), QStringLiteral("Comté"), QStringLiteral("AOP")})
        EXPECT_TRUE(chercher(mots).isEmpty()) << mots.toStdString();
}

} // namespace
