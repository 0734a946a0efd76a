// The "Générer" command on a whole site in its three modes after "Forcer la génération": the
// generated folder, the pages as html5lib reads them, every local reference of a static page
// found on disk (case included), the progress captions, the exits' messages and the window
// put back, and a refused second start.
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/AppelsSystemeDeTest.h"
#include "tests/support/InstructionsDeTest.h"
#include "tests/support/LignesSqlite.h"

#include "cells/GardePiece.h"
#include "platform/files/ProgramFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

class GenerationSiteTest : public SiteDeTest
{
protected:
    // The window as every way out leaves it.
    void attendreFenetreRestauree()
    {
        EXPECT_FALSE(hote.enCours);
        EXPECT_FALSE(hote.barreVisible);
        EXPECT_TRUE(hote.statutVisible);
        EXPECT_FALSE(hote.sablier);
        EXPECT_EQ(suivi.appels.value(suivi.appels.size() - 1), QStringLiteral("fermée"));
        EXPECT_FALSE(hote.journal.contains(QStringLiteral("Enregistrer")));
    }

    SuiviDeTest suivi;
    SuiviGeneration::Portee porteeSuivi{suivi};
};

const QStringList Communs{"img/logoorvane.gif", "img/photo.png", "pages/styles.css", "pages/styletxt.css"};
const QStringList Lignes{"pages/lignes/1.html", "pages/lignes/2.html", "pages/lignes/3.html", "pages/lignes/4.html",
                         "pages/lignes/5.html", "pages/lignes/6.html", "pages/lignes/7.html", "pages/lignes/8.html",
                         "pages/lignes/8def.html"};
// The dynamic mode writes every line as a guarded PHP file.
const QStringList LignesDynamiques = QStringList(Lignes).replaceInStrings(".html", ".php");
// The empty index page of each folder that has no index page of its own.
const QStringList IndexDossiers{"img/index.html", "include/index.html", "pages/index.html", "pages/lignes/index.html",
                                "sessions/index.html"};

TEST_F(GenerationSiteTest, TheGeneratedFolderOfEachMode)
{
    struct Cas
    {
        QString option;
        QStringList fichiers;
    };
    const QList<Cas> cas{
        {"Statique",
         Communs + IndexDossiers + QStringList{"default.html", "index.html", "pages/0.html", "pages/2.html", "pages/2_1.html",
                               "pages/3.html", "pages/4.html", "pages/5.html", "pages/non_dispo.html"}},
        {"Statique_ssl",
         Communs + Lignes + IndexDossiers
             + QStringList{"default.shtml", "index.html", "index.shtml", "pages/0.shtml", "pages/2.shtml",
                           "pages/2_1.shtml", "pages/3.shtml", "pages/4.shtml", "pages/5.shtml",
                           "pages/non_dispo.shtml"}},
        {"Dynamique",
         Communs + LignesDynamiques + IndexDossiers
             + QStringList{"default.php", "fichiers/index.html", "include/class_db.php", "include/config_db.php", "include/pages_membres.php", "index.php", "mysql/index.html", "pages/0.php", "pages/0_inc.php",
                           "pages/2.php", "pages/2_1.php", "pages/2_1_inc.php", "pages/2_inc.php", "pages/3.php",
                           "pages/3_inc.php", "pages/4.php", "pages/4_inc.php", "pages/5.php", "pages/5_inc.php",
                           "pages/6_inc.php", "pages/non_dispo.php", "pages/rech0.php"}},
    };
    for (const Cas& c : cas) {
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(c.option);
        QStringList attendus = c.fichiers;
        attendus.sort();
        EXPECT_EQ(fichiers(), attendus) << c.option.toStdString();
        for (const char* sousDossier : {"include", "pages", "sessions", "pages/lignes"})
            EXPECT_TRUE(QFileInfo(Chemin::Joindre(dossier, QLatin1String(sousDossier))).isDir()) << sousDossier;
        QStringList questions{"Êtes-vous sûr de vouloir générer tout le site ?", GenerationSite::QuestionTransfert};
        if (c.option != QLatin1String("Dynamique"))
            questions.insert(1, GenerationSite::AvisMembresStatique);
        // The search box needs the server: the static site leaves it out and says so.
        if (c.option != QLatin1String("Dynamique"))
            questions.insert(2, QStringLiteral("Ces objets ne fonctionnent que sur un site dynamique (PHP/MySQL) et "
                                               "n'apparaissent pas dans le site statique : Recherche.\nPour les "
                                               "montrer, choisissez Gestion Site -> Mode de génération -> Dynamique."));
        EXPECT_EQ(messages.Textes(), questions) << c.option.toStdString();
        EXPECT_FALSE(hote.enCours);
    }
}

TEST_F(GenerationSiteTest, StaticPagesParseAndEveryReferenceIsAFile)
{
    generer(QStringLiteral("Statique"));
    EXPECT_EQ(verifier({QStringLiteral("fichiers"), dossier, QStringLiteral(".html")}), QStringList());
    // The content's references as the pages folder and the root see them.
    EXPECT_TRUE(lire("pages/0.html").contains("<a href=\"2.html\">Rubrique</a> <img src=\"../img/photo.png\""));
    EXPECT_TRUE(lire("default.html").contains("<a href=\"./pages/2.html\">Rubrique</a> <img src=\"./img/photo.png\""));
    EXPECT_TRUE(lire("default.html").contains("url('./img/photo.png')"));
    // Each page table is closed once by the pass.
    EXPECT_TRUE(lire("pages/4.html").contains(
        "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" ><tr><td height=\"100%\"></td></tr></table>"));
}

// The category's page menu, built once for the pass, in each of its pages: the page itself
// marked, the others plain.
TEST_F(GenerationSiteTest, EachPageOfACategoryHasThePageMenuWithItselfMarked)
{
    generer(QStringLiteral("Statique"));
    // "lien" and the class attribute of the menu's link to a page in a page file; null when there is none.
    const auto classe = [this](const QString& fichier, const QString& num, const QString& libelle) {
        const QRegularExpression lien(QStringLiteral("<a( class=\"[^\"]*\")? href=\"") + num
                                      + QStringLiteral("\\.html\">") + libelle + QStringLiteral("</a>"));
        const QRegularExpressionMatch m = lien.match(lire(fichier));
        return m.hasMatch() ? QStringLiteral("lien") + m.captured(1) : QString();
    };
    const QString marqueArticles = classe("pages/2.html", "2", "Articles");
    const QString simpleVide = classe("pages/2.html", "4", "Vide");
    const QString simpleArticles = classe("pages/4.html", "2", "Articles");
    const QString marqueVide = classe("pages/4.html", "4", "Vide");
    for (const QString& c : {marqueArticles, simpleVide, simpleArticles, marqueVide})
        EXPECT_FALSE(c.isNull());
    EXPECT_NE(marqueArticles, simpleArticles);
    EXPECT_EQ(marqueArticles, marqueVide);
    EXPECT_EQ(simpleArticles, simpleVide);
    // The sub-page of page 2 marks page 2 too.
    EXPECT_EQ(classe("pages/2_1.html", "2", "Articles"), marqueArticles);
    EXPECT_EQ(classe("pages/2_1.html", "4", "Vide"), simpleVide);
}

TEST_F(GenerationSiteTest, ServerSideIncludeAndDynamicDirectives)
{
    generer(QStringLiteral("Statique_ssl"));
    // Each page includes its lines itself, and no included file includes another: servers
    // include one level by default.
    EXPECT_TRUE(lire("pages/2.shtml").contains("<!--#include virtual=\"./lignes/3.html\" -->"));
    EXPECT_TRUE(lire("pages/2_1.shtml").contains("<!--#include virtual=\"./lignes/4.html\" -->"));
    EXPECT_TRUE(lire("pages/4.shtml").contains("<tr><td height=\"100%\"></td></tr></table>"));
    EXPECT_FALSE(lire("pages/2.shtml").contains("<?"));
    EXPECT_TRUE(lire("default.shtml").contains("<!--#include virtual=\"./pages/lignes/8def.html\" -->"));
    static const QRegularExpression inclusion(QStringLiteral("<!--#include virtual=\"([^\"]+)\" -->"));
    QStringList inclus;
    for (const QString& fichier : fichiers()) {
        if (!fichier.endsWith(QLatin1String(".shtml")))
            continue;
        const QString dossierFichier = QFileInfo(fichier).path();
        for (const QRegularExpressionMatch& m : inclusion.globalMatch(lire(fichier))) {
            const QString cible = QDir::cleanPath(dossierFichier + QLatin1Char('/') + m.captured(1));
            ASSERT_TRUE(fichiers().contains(cible)) << fichier.toStdString() << " " << cible.toStdString();
            EXPECT_FALSE(lire(cible).contains(QLatin1String("<!--#"))) << cible.toStdString() << " includes another file";
            inclus << cible;
        }
    }
    EXPECT_TRUE(inclus.contains(QStringLiteral("pages/lignes/3.html"))) << inclus.join(' ').toStdString();

    QDir(dossier).removeRecursively();
    vezuzide.Execute(QStringLiteral("INSERT INTO MotCle (NumMotCle, NomMotCle) VALUES (999, 'ancien')"));
    generer(QStringLiteral("Dynamique"));
    const QString prologue = "<?php ob_start();\r\n"
                             "INCLUDE_ONCE \"../include/class_db.php\";\r\n"
                             "ovx_session();\r\n"
                             "header('Content-Type: text/html; charset=iso-8859-1');\r\n"
                             "$NumCategCourant=2; ?>\r\n";
    EXPECT_TRUE(lire("pages/2.php").startsWith(prologue));
    EXPECT_TRUE(lire("pages/3.php").startsWith(prologue)) << "the popup frame has its category's prologue";
    EXPECT_TRUE(lire("pages/2.php").contains("<?php INCLUDE_ONCE \"./2_inc.php\"; ?></table>"));
    EXPECT_TRUE(lire("pages/2_1.php").contains("<?php INCLUDE_ONCE \"2_1_inc.php\"; ?></table>"));
    EXPECT_TRUE(lire("pages/2_inc.php").contains("<?php INCLUDE_ONCE \"./lignes/3.php\"; ?>"));
    EXPECT_TRUE(lire("pages/rech0.php").contains("<p>Résultats de la page 0</p>"));
    EXPECT_EQ(meta.valeurs, (QStringList{"Projet.ovx", "127.0.0.1", "site", "web", "False"}));
    // The run rebuilt the index.
    Recordset motsCles;
    motsCles.Open(QStringLiteral("SELECT count(*) AS n FROM MotCle WHERE NumMotCle = 999"), &vezuzide);
    EXPECT_EQ(motsCles.Entier("n", -1), 0);
    // Members-only page: the access code posting to the page itself and checking the category's
    // right through the site's connection, no account written in it; its body and line guarded.
    EXPECT_TRUE(lire("pages/5.php").contains("action=\"5.php\""));
    EXPECT_TRUE(lire("pages/5.php").contains("ovx_droit((int)$_SESSION['ovx_membre'], 3)"));
    EXPECT_FALSE(lire("pages/5.php").contains("mot\\'de"));
    EXPECT_TRUE(lire("pages/5_inc.php").startsWith(GardePiece::Code()
                                                   + "<?php require_once __DIR__ . '/../include/class_db.php'; "
                                                     "ovx_garde(3); ?><?php INCLUDE_ONCE \"./lignes/6.php\"; ?>"));
    EXPECT_TRUE(lire("pages/lignes/6.php").startsWith(
        GardePiece::Code() + "<?php require_once __DIR__ . '/../../include/class_db.php'; ovx_garde(3); ?>"));

    // Written again with one sub-page: the files of the former second sub-page go.
    con.Execute(QStringLiteral("UPDATE Ligne SET PageNext = False WHERE numpage = 2"));
    messages.Reponses << vbNo;
    GenerationSite::Exporter_Click();
    EXPECT_FALSE(QFile::exists(Chemin::Joindre(dossier, "pages/2_1.php")));
    EXPECT_FALSE(QFile::exists(Chemin::Joindre(dossier, "pages/2_1_inc.php")));
    EXPECT_TRUE(QFile::exists(Chemin::Joindre(dossier, "pages/2_inc.php")));
}

// Every "<NAME>" marker of the program's templates, and any other upper-case "<NAME>" or
// "<$NAME$>" that is no HTML element, left in a generated file: "file: marker", one a line.
QStringList marqueursRestes(const QString& dossier, const QStringList& fichiers)
{
    static const QRegularExpression marque(QStringLiteral("<(\\$?[A-Z][A-Z0-9_]*\\$?)>"));
    static const QSet<QString> elementsHtml{"A", "B", "BIG", "BODY", "BR", "CENTER", "DIV", "EM", "FONT", "HEAD",
                                            "HR", "HTML", "I", "LI", "NOBR", "OL", "P", "PRE", "SMALL", "SPAN",
                                            "STRONG", "SUB", "SUP", "TABLE", "TBODY", "TD", "TH", "TITLE", "TR",
                                            "U", "UL"};
    QSet<QString> modeles;
    QDirIterator it(ProgramFolder::Path(), {QStringLiteral("*.sps")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        for (auto m = marque.globalMatch(FichierTexte::Lire(it.next())); m.hasNext();)
            modeles << m.next().captured(1);
    EXPECT_TRUE(modeles.contains(QStringLiteral("ACTION")) && modeles.contains(QStringLiteral("PAGECOURANT")));
    QStringList restes;
    for (const QString& fichier : fichiers) {
        if (!fichier.endsWith(QLatin1String("html")) && !fichier.endsWith(QLatin1String(".php"))
            && !fichier.endsWith(QLatin1String(".css")))
            continue;
        for (auto m = marque.globalMatch(FichierTexte::Lire(Chemin::Joindre(dossier, fichier))); m.hasNext();) {
            const QString nom = m.next().captured(1);
            if (modeles.contains(nom) || !elementsHtml.contains(nom))
                restes << fichier + QStringLiteral(": <") + nom + QLatin1Char('>');
        }
    }
    restes.removeDuplicates();
    return restes;
}

// Every url() of the generated style sheets and pages that names no file of the site: empty
// ones, and pictures missing from the folder it points into; "file: url(...)", one a line. The
// included files (lines, bodies) name theirs from the page that includes them, and are left out.
QStringList imagesAbsentes(const QString& dossier, const QStringList& fichiers)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?([^'\")]*)['\"]?\\s*\\)"));
    QStringList absentes;
    for (const QString& fichier : fichiers) {
        if (fichier.startsWith(QLatin1String("img/")) || fichier.contains(QLatin1String("/lignes/"))
            || fichier.contains(QLatin1String("_inc")))
            continue;
        const QString chemin = Chemin::Joindre(dossier, fichier);
        for (auto m = url.globalMatch(FichierTexte::Lire(chemin)); m.hasNext();) {
            const QString adresse = m.next().captured(1).trimmed();
            if (adresse.isEmpty() || !QFileInfo(QFileInfo(chemin).dir().filePath(adresse)).isFile())
                absentes << fichier + QStringLiteral(": url(") + adresse + QLatin1Char(')');
        }
    }
    absentes.removeDuplicates();
    return absentes;
}

// No marker is left in any file of any mode, and no style names a picture that is not there (a
// text menu has no button picture, a site without an outer picture no body background); the
// frame's own markers name the page and its file.
TEST_F(GenerationSiteTest, NoMarkerNorMissingPictureInAnyGeneratedFile)
{
    for (const auto& [option, extension] : QList<QPair<QString, QString>>{
             {"Statique", ".html"}, {"Statique_ssl", ".shtml"}, {"Dynamique", ".php"}}) {
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(option);
        EXPECT_EQ(marqueursRestes(dossier, fichiers()), QStringList()) << extension.toStdString();
        EXPECT_EQ(imagesAbsentes(dossier, fichiers()), QStringList()) << extension.toStdString();
        for (const QString page : {"2", "2_1"})
            EXPECT_TRUE(lire("pages/" + page + extension)
                            .contains("<body data-action=\"" + page + extension + "\" data-page=\"2\">"))
                << QString(page + extension).toStdString();
    }
}

TEST_F(GenerationSiteTest, TheFirstPageAsHomePageWithItsIncludedCopies)
{
    con.Execute(QStringLiteral("DELETE FROM Page WHERE TypePage = 'Introduction'"));
    generer(QStringLiteral("Dynamique"));
    EXPECT_TRUE(lire("default.php").contains("<?php INCLUDE_ONCE \"./pages/0_incdef.php\"; ?>"));
    EXPECT_TRUE(lire("default.php").contains("INCLUDE_ONCE \"./include/class_db.php\""));
    EXPECT_TRUE(lire("pages/0_incdef.php").contains("<?php INCLUDE_ONCE \"./pages/lignes/1def.php\"; ?>"));
    EXPECT_TRUE(lire("pages/lignes/1def.php").contains("<a href=\"./pages/2.php\">"));
    EXPECT_TRUE(lire("pages/lignes/1.php").contains("<a href=\"2.php\">")) << "the pages keep their own files";
    EXPECT_EQ(lire("index.php"), lire("default.php"));
    EXPECT_TRUE(lire("default.php").contains("<body data-action=\"./pages/0.php\" data-page=\"0\">"));

    QDir(dossier).removeRecursively();
    generer(QStringLiteral("Statique_ssl"));
    // The home page includes the copies of its lines itself, from the site's root.
    EXPECT_TRUE(lire("default.shtml").contains("<!--#include virtual=\"./pages/lignes/1def.html\" -->"));
    EXPECT_TRUE(lire("pages/lignes/1def.html").contains("<a href=\"./pages/2.shtml\">"));
    EXPECT_EQ(lire("index.shtml"), lire("default.shtml"));
}

// In each mode a run writes its files without a flush each and flushes them together before it
// asks about the transfer, while the settings it writes stay flushed each; it lists the data
// folder once for all the names it looks up there, and saves its pages without reading their
// categories again.
TEST_F(GenerationSiteTest, ARunFlushesOnceListsTheDataFolderOnceAndReadsNoCategoryPerPage)
{
    // The recorder also notes how many file systems were flushed when the transfer is asked.
    class Regard : public MessageRecorder
    {
    public:
        explicit Regard(const AppelsSystemeDeTest& appels) : m_appels(appels) {}
        int MsgBox(const QString& texte, int style, const QString& titre) override
        {
            if (texte == GenerationSite::QuestionTransfert)
                flushesAvantTransfert = m_appels.FlushesDeSysteme();
            return MessageRecorder::MsgBox(texte, style, titre);
        }
        int flushesAvantTransfert = -1;

    private:
        const AppelsSystemeDeTest& m_appels;
    };

    // Background pictures that the data folder lacks: each page looks its name up there.
    con.Execute(QStringLiteral("UPDATE Page SET imgfond = 'Absent.jpg'"));
    for (int i = 0; i < 30; ++i)
        FichierTexte::Ecrire(donnees(QStringLiteral("document%1.txt").arg(i)), QStringLiteral("sans rapport"));
    for (const QString& option : {QStringLiteral("Statique"), QStringLiteral("Statique_ssl"), QStringLiteral("Dynamique")}) {
        SCOPED_TRACE(option.toStdString());
        QDir(dossier).removeRecursively();
        AppelsSystemeDeTest appels;
        InstructionsDeTest instructions(con);
        Regard regard(appels);
        MessageService::Portee portee(regard);
        regard.Reponses << vbYes;
        RegenerationSite::force_generation_Click();
        if (option != QLatin1String("Dynamique"))
            regard.Reponses << vbOK;
        regard.Reponses << vbNo;
        hote.option = option;
        GenerationSite::Exporter_Click();

        EXPECT_EQ(regard.Textes().last(), GenerationSite::QuestionTransfert);
        EXPECT_GT(fichiers().size(), 10);
        EXPECT_EQ(appels.Flushes(dossier), QStringList());
        EXPECT_GE(regard.flushesAvantTransfert, 1);
        const QStringList flushes = appels.Flushes();
        EXPECT_TRUE(std::any_of(flushes.cbegin(), flushes.cend(),
                                [](const QString& f) { return f.startsWith(Settings::ApplicationFile()); }))
            << qPrintable(flushes.join(QLatin1Char('\n')));
        EXPECT_EQ(appels.Listes().count(donnees()), 1) << qPrintable(appels.Listes().join(QLatin1Char('\n')));
        EXPECT_EQ(instructions.Comptant(QRegularExpression(QStringLiteral("NumPage\\s*<>"),
                                                           QRegularExpression::CaseInsensitiveOption)),
                  0);
    }
}

// However many categories the site has, a run reads the pages that the menus list, the
// categories' home pages and the pages' places once: neither each category's menu nor each page's
// sub-menus of a grouped category menu read them again, in every mode.
TEST_F(GenerationSiteTest, ARunReadsTheMenusPagesHomePagesAndPlacesOnceWhateverTheCategories)
{
    site.menugroupe = true;
    site.Enregistrer();
    const auto lectures = [this](const QString& option) {
        InstructionsDeTest instructions(con);
        generer(option);
        const auto fois = [&](const char* motif) {
            return instructions.Comptant(QRegularExpression(QString::fromLatin1(motif),
                                                            QRegularExpression::CaseInsensitiveOption));
        };
        return QList<int>{fois(R"((where|and)\s+VisibleMenuPage)"), fois(R"(Nompage\s*,\s*1)"),
                          fois(R"(PositionPage\s*>\s*0)")};
    };
    for (const QString& option : {QStringLiteral("Statique"), QStringLiteral("Dynamique")}) {
        SCOPED_TRACE(option.toStdString());
        const QList<int> quatre = lectures(option);
        for (int c = 10; c <= 13; ++c) {
            const QString libelle = QStringLiteral("Rubrique %1 %2").arg(option).arg(c);
            categorie(c + (option == QLatin1String("Dynamique") ? 10 : 0), libelle, true, false);
            page(100 * c + (option == QLatin1String("Dynamique") ? 1000 : 0), QLatin1Char('$') + libelle, libelle);
            page(100 * c + (option == QLatin1String("Dynamique") ? 1001 : 1), QStringLiteral("Page"), libelle);
        }
        EXPECT_EQ(lectures(option), quatre);
        EXPECT_EQ(quatre, (QList<int>{1, 1, 1}));
    }
}

// Each page written is saved back as Ouvrir read it: the columns it read as their defaults (a
// Null, a yes stored 1, an empty alignment) are stored in full; a second run leaves the rows as
// they are.
TEST_F(GenerationSiteTest, PagesAreSavedBackAsTheyWereRead)
{
    ExecuterSqlite(con, "UPDATE Page SET CouleurFondPage = NULL, ModelePage = 1, aligntitrepage = '', "
                        "MaxLignePage = NULL, imgfond = NULL WHERE NumPage = 2");
    const std::string colonnes = "SELECT NumPage, quote(CouleurFondPage), quote(ModelePage), quote(aligntitrepage), "
                                 "quote(MaxLignePage), quote(imgfond), quote(ModifPage), quote(ExportBouton) "
                                 "FROM Page WHERE NumPage IN (2, 4) ORDER BY NumPage";
    generer(QStringLiteral("Statique"));
    EXPECT_EQ(LignesSqlite(con, colonnes),
              (std::vector<std::string>{"2|16777215|-1|'LEFT'|0|''|-1|-1", "4|16777215|0|'LEFT'|5|''|-1|-1"}));
    const std::vector<std::string> pages = LignesSqlite(con, "SELECT * FROM Page ORDER BY NumPage");
    messages.Reponses << vbOK << vbNo;
    GenerationSite::Exporter_Click();
    EXPECT_EQ(LignesSqlite(con, "SELECT * FROM Page ORDER BY NumPage"), pages);
}

TEST_F(GenerationSiteTest, ProgressCaptionsPerStep)
{
    generer(QStringLiteral("Dynamique"));
    QStringList appels;
    for (const QString& appel : suivi.appels)
        if (!appel.startsWith(QLatin1String("6|Indexation")))
            appels << appel;
    const QString page = QStringLiteral("5|Exportation des pages en cours...|Génération de la page : ");
    EXPECT_EQ(appels, (QStringList{"ouverte", "2|Exportation des styles en cours...|Génération",
                                   "3|Exportation du site en cours...|Génération",
                                   "4|Exportation des catégories en cours...|Génération",
                                   page + "Accueil (Page d'accueil)", page + "Articles", page + "Fenêtre", page + "Vide",
                                   page + "Membres (Page d'accueil)", page + "NonDispo (Page d'accueil)", "6||Initialisation",
                                   "7|Génération de la page d'accueil en cours...|Génération", "fermée"}));
    EXPECT_TRUE(suivi.appels.contains(QStringLiteral("6|Indexation du moteur de recherche en cours...|Ligne courante -> Ligne")));
    EXPECT_EQ(GenerationSite::DetailPage(QStringLiteral("$")), QStringLiteral("Génération de la page : $"));
}

TEST_F(GenerationSiteTest, SavedBeforeAndAfterAndTransferOnYes)
{
    hote.estSauve = false;
    hote.option = QStringLiteral("Dynamique");
    messages.Reponses << vbYes;
    GenerationSite::Exporter_Click();
    EXPECT_EQ(hote.journal, (QStringList{"tmrcursor arrêté", "Enregistrer", "Enregistrer", "Transfert"}));
    // Both saves are part of the busy run, so the messages come right after it.
    EXPECT_EQ(hote.sablierEnregistrant, (QList<bool>{true, true}));
    EXPECT_FALSE(hote.sablier);
    EXPECT_EQ(messages.Messages.value(0).titre, QStringLiteral("Transfert"));
    EXPECT_EQ(messages.Messages.value(0).icone, vbInformation);
    EXPECT_FALSE(hote.enCours);
    EXPECT_EQ(Settings::GetSetting("Parametres", "stockage"), dossier);
}

// "Générer" on a static site holding a data page (a data-table object of the catalogue or the
// forms) says so and offers the dynamic mode: Yes generates the dynamic site, No the static one
// as asked. A site without one is not asked.
TEST_F(GenerationSiteTest, AStaticSiteWithDataPagesOffersTheDynamicMode)
{
    // The other answers are the boxes' defaults: the notices read, the transfer started.
    hote.option = QStringLiteral("Statique");
    GenerationSite::Exporter_Click();
    EXPECT_EQ(messages.Textes(), QStringList{GenerationSite::QuestionTransfert});

    ligne(4, 1, false, QString::fromLatin1(GenerationSite::ObjetDonnees));
    const struct {
        const char* mode;
        int reponse;
        QString option, accueil;
    } cas[] = {
        {"Statique", vbNo, QStringLiteral("Statique"), QStringLiteral("index.html")},
        {"Statique_ssl", vbNo, QStringLiteral("Statique_ssl"), QStringLiteral("index.shtml")},
        {"Statique", vbYes, QStringLiteral("Dynamique"), QStringLiteral("index.php")},
        {"Dynamique", vbNo, QStringLiteral("Dynamique"), QStringLiteral("index.php")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        hote.option = QString::fromLatin1(c.mode);
        messages.Effacer();
        const bool statique = hote.option != QLatin1String("Dynamique");
        if (statique)
            messages.Reponses << c.reponse;
        GenerationSite::Exporter_Click();
        ASSERT_FALSE(messages.Messages.isEmpty());
        EXPECT_EQ(messages.Messages.first().texte == GenerationSite::QuestionModeDynamique, statique);
        if (statique) {
            EXPECT_EQ(messages.Messages.first().icone, vbQuestion);
            EXPECT_EQ(messages.Messages.first().boutons, vbYesNo);
            EXPECT_EQ(messages.Messages.first().titre, QStringLiteral("Génération"));
        }
        EXPECT_EQ(messages.Textes().last(), GenerationSite::QuestionTransfert);
        EXPECT_EQ(hote.option, c.option);
        EXPECT_TRUE(QFileInfo::exists(Chemin::Joindre(dossier, c.accueil))) << fichiers().join(' ').toStdString();
    }
    EXPECT_EQ(FichierTexte::LireLignes(hote.cheminProjet).value(13), QStringLiteral("Dynamique"));
}

TEST_F(GenerationSiteTest, ASecondStartIsRefused)
{
    hote.enCours = true;
    GenerationSite::Exporter_Click();
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_TRUE(hote.journal.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dossier));
    EXPECT_TRUE(hote.enCours);
}

TEST_F(GenerationSiteTest, EachExitSaysWhyAndPutsTheWindowBack)
{
    struct Cas
    {
        QString nom;
        QString option;
        std::function<void()> preparer;
        QString texte;
        QString titre;
        int icone;
    };
    const QList<Cas> cas{
        {"dossier d'export absent", "Statique", [this] { hote.projet.RepExport = racine.filePath("absent"); },
         "Attention, le répertoire d'exportation n'existe plus ou a été déplacé. Veuillez modifier les paramètres de "
         "l'export à partir du menu\r\nOptions -> Paramètres -> Génération",
         "Orvane Studio", vbExclamation},
        {"dossier de génération impossible", "Statique",
         [this] { FichierTexte::Ecrire(dossier, QStringLiteral("fichier")); }, GenerationSite::MessageCheminExport,
         "Erreur", vbCritical},
        {"sous-dossier impossible", "Dynamique",
         [this] {
             QDir().mkpath(dossier);
             FichierTexte::Ecrire(Chemin::Joindre(dossier, "sessions"), QStringLiteral("fichier"));
         },
         "Erreur d'accès au chemin/fichier : " + racine.filePath("_OrvaneTrans/sessions"), "Erreur", vbCritical},
        {"page impossible à écrire", "Dynamique", [this] { QDir().mkpath(Chemin::Joindre(dossier, "pages/2.php")); },
         "Erreur d'accès au chemin/fichier : " + racine.filePath("_OrvaneTrans/pages/2.php"), "Erreur", vbCritical},
        {"site absent", "Statique", [this] { con.Execute(QStringLiteral("DELETE FROM Site")); },
         GenerationSite::MessageSansSite, "Erreur de génération", vbCritical},
        {"class_db.php absent", "Dynamique",
         [this] { programmePrive(QStringLiteral("cfg/vide.txt"), QString(), {"cfg/main_haut.sps"}); },
         "Fichier de définition d'accès à la base de données introuvable\r\nErreur de génération", "Erreur", vbCritical},
    };
    con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True"));
    // In this order: the last two leave no site and no database class.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        QDir(dossier).removeRecursively();
        QFile::remove(dossier);
        hote.projet.RepExport = racine.path();
        hote.journal.clear();
        hote.option = c.option;
        suivi.appels.clear();
        messages.Effacer();
        c.preparer();
        GenerationSite::Exporter_Click();
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, c.texte);
        EXPECT_EQ(messages.Messages[0].titre, c.titre);
        EXPECT_EQ(messages.Messages[0].icone, c.icone);
        attendreFenetreRestauree();
    }
}

} // namespace
