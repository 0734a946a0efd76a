// The server scripts of the dynamic cells and the catalogue line files, on a real new project,
// over page objects of the test's own registered under the kind names.
#include "cells/GardePiece.h"
#include "cells/ParametresExport.h"
#include "cells/RegistreObjets.h"
#include "cells/WebLigne.h"
#include "metabase/WebMetaBase.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "style/WebStyle.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <list>

namespace {

// A kind whose server script tells what it was given, and whose page HTML carries a link of the
// line's class and an accented letter.
class ObjetScriptDeTest : public ObjetDeTest
{
public:
    explicit ObjetScriptDeTest(const QString& type) : ObjetDeTest(type) {}

    // Shared by all instances through one function-local static: the code under test makes the
    // objects itself, so a test sets the template here beforehand. It starts out null and keeps
    // its value until something sets it again.
    static QString& ScriptRecherche()
    {
        static QString script;
        return script;
    }

    QString ExporterASP(const ParametresExport& p) override
    {
        // The template goes out just as the test set it, so any page name or return link found
        // changed in the result is the work of ObjetDynamique.
        if (TypeObjet() == QLatin1String("Recherche"))
            return ScriptRecherche();
        // The connection parameters are joined with slashes. The expected strings below end in
        // "web/", nothing after the login, although SetUp gives Ouvrir a password: the object is
        // handed its parameters without one.
        return QStringLiteral("<?php /* %1 %2 page=%3 %4 statique=%5 */ ?>")
            .arg(TypeObjet())
            .arg(Numero())
            .arg(p.numpage)
            .arg(QStringList{p.mysql_serveur, p.mysql_base, p.mysql_login, p.mysql_password}.join(QLatin1Char('/')))
            .arg(int(p.Statique));
    }

    QString Exporter(const ParametresExport&) override
    {
        // The class placeholder is written without quotes because whoever replaces it supplies the
        // whole attribute or nothing. The accent shows which encoding a written file uses.
        return QStringLiteral("<a class=<$LIEN$> href=\"fiche.php\">Détail %1</a>").arg(Numero());
    }
};

// Registers the script kind under the three names that have pages for the life of a test.
class GenresScripts
{
public:
    GenresScripts()
    {
        // The journal is static and outlives a test, so what earlier tests left in it goes before
        // any object is opened here.
        ObjetDeTest::Journal().clear();
        for (const char* type : {"Texte", "Recherche", "ConfigObjet"}) {
            const QString nom = QString::fromLatin1(type);
            // nom is captured by value, since the factory is called long after this turn of the
            // loop has ended.
            m_enregistrements.emplace_back(nom, [nom] { return std::make_unique<ObjetScriptDeTest>(nom); });
        }
    }

private:
    // A std::list builds each registration in place and never moves it as it grows, so
    // EnregistrementTemporaire needs to be neither copyable nor movable.
    std::list<EnregistrementTemporaire> m_enregistrements;
};

// Base of the tests on a single cell: a new project opened in meta, with helpers that insert lines
// and cells as raw rows and then ask for a cell's script. GoogleTest builds a new fixture for each
// test, so rows and registrations do not pass from one to the next through its members.
class ObjetDynamiqueTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        // Has to come first: con(), used by the next call, belongs to the project the base class
        // sets up.
        ProjetNeufDeTest::SetUp();
        meta.Ouvrir(&con(), nullptr, QStringLiteral("Mon site.ovx"), QStringLiteral("127.0.0.1"), QStringLiteral("site"),
                    QStringLiteral("web"), QStringLiteral("secret"), false);
    }

    // A line of page `numpage` and its cells, each of a kind and an object number; returns the line.
    int32_t ligne(int32_t numpage, const QList<QPair<QString, int32_t>>& objets)
    {
        sql("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, LargeurTitre, "
            "CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, TypeHauteur) "
            "VALUES ('Produits 1', ?, 1, -1, 'LEFT', 'LEFT', 50, 16777215, 0, 0, False, -1, 'pixels')",
            {numpage});
        // The INSERT gives no numligne, so the database chooses it; the highest number, read
        // straight after, is taken as that of the new line.
        const int32_t numligne = lignes("SELECT max(numligne) FROM Ligne").value(0).toInt();
        int position = 0;
        // Positions start at 1 and follow the order of the list: {{"ConfigObjet", 7},
        // {"ConfigObjet", 8}} gives object 7 position 1 and object 8 position 2.
        for (const auto& [type, numero] : objets)
            sql("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, LargeurCase, AlignCase, "
                "AlignObjCase, AlignVertCase, CouleurFondCase) VALUES (?, 'Objet', ?, ?, ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)",
                {numligne, ++position, type, numero});
        return numligne;
    }

    // Puts one cell alone on a new line and returns the cell's number. The line is always stored
    // on page 4; tests that pass 3 or 12 to dynamique() and expect those numbers in the result
    // show that the page comes from the argument, not from the row.
    int32_t cellule(const QString& type, int32_t numero)
    {
        ligne(4, {{type, numero}});
        return lignes("SELECT max(NumCase) FROM [Case]").value(0).toInt();
    }

    // What the cell gives: "name|script", the name passed in being "avant".
    QString dynamique(int32_t numcase, int32_t numpage = 4)
    {
        // A recognisable starting name separates two outcomes that both lack a script: "avant|"
        // means the name was left alone, "|" means it was emptied.
        QString nom = QStringLiteral("avant");
        // The call must finish before the result is put together, because it changes nom through
        // its parameter.
        const QString script = meta.ObjetDynamique(numcase, nom, numpage, &con(), nullptr);
        return nom + QLatin1Char('|') + script;
    }

    WebMetaBase meta;
    // Built with the fixture, so the kinds are registered before SetUp opens meta. Being declared
    // after meta, it is also destroyed before it.
    GenresScripts genres;
};

TEST_F(ObjetDynamiqueTest, ScriptAndPageNameByKind)
{
    // Texts: bound to no table, to a table without a relation-list field, to one with it.
    sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (1, 'libre', -1)");
    sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (2, 'simple', 10)");
    sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (3, 'listes', 11)");
    sql("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position) VALUES (10, 1, 2, 0)");
    sql("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position) VALUES (11, 1, 2, 0)");
    // Type 7 is the relation list, and this row is what sets table 11 apart from table 10: text 3
    // gets a page where text 2 gets none.
    sql("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position) VALUES (11, 2, 7, 1)");
    // Among the data-table objects, "Modifs produits" and "Saisie produits" have names of their
    // own and the other stored types tried fall to RechCata. The lower-case "modifs produits"
    // falls there too, so the stored type is compared with its case.
    const struct {
        const char* type;
        int32_t numero;
        const char* typeobjet; // the data-table object's stored type
        const char* attendu;
    } cas[] = {
        {"Texte", 1, nullptr, "|"},
        {"Texte", 2, nullptr, "|"},
        {"Texte", 3, nullptr, "ModListe3|<?php /* Texte 3 page=4 127.0.0.1/site/web/ statique=0 */ ?>"},
        {"ConfigObjet", 7, "Modifs produits", "ProdMod7|<?php /* ConfigObjet 7 page=4 127.0.0.1/site/web/ statique=0 */ ?>"},
        {"ConfigObjet", 8, "Saisie produits", "SaisCata8|<?php /* ConfigObjet 8 page=4 127.0.0.1/site/web/ statique=0 */ ?>"},
        {"ConfigObjet", 9, "Recherche produits", "RechCata9|<?php /* ConfigObjet 9 page=4 127.0.0.1/site/web/ statique=0 */ ?>"},
        {"ConfigObjet", 10, "Catalogue produits", "RechCata10|<?php /* ConfigObjet 10 page=4 127.0.0.1/site/web/ statique=0 */ ?>"},
        {"ConfigObjet", 11, "modifs produits", "RechCata11|<?php /* ConfigObjet 11 page=4 127.0.0.1/site/web/ statique=0 */ ?>"},
        // Kinds compare exactly; the others have no page.
        {"texte", 3, nullptr, "avant|"},
        {"CONFIGOBJET", 7, nullptr, "avant|"},
        {"Image", 3, nullptr, "avant|"},
        {"Tableau", 3, nullptr, "avant|"},
        {"Compteur", 3, nullptr, "avant|"},
        {"", 3, nullptr, "avant|"},
    };
    for (const auto& c : cas) {
        // Only cases with a stored type add a row. "CONFIGOBJET" 7 and "texte" 3 carry numbers
        // that exist by then under the exact kind name, so it is the spelling of the kind alone
        // that leaves them without a script.
        if (c.typeobjet)
            sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (?, 'objet', ?)",
                {c.numero, QString::fromUtf8(c.typeobjet)});
        EXPECT_EQ(dynamique(cellule(QString::fromUtf8(c.type), c.numero)), QString::fromUtf8(c.attendu))
            << c.type << " " << c.numero;
    }
    // A cell number without a row.
    EXPECT_EQ(dynamique(9999), "avant|");
    // The data-table object is opened with the VezuzIde connection it is given, the others without.
    Connexion vezuzide;
    QString nom;
    // The cases above have filled the journal; it is emptied so that the two openings below stand
    // alone in it.
    ObjetDeTest::Journal().clear();
    // Names and scripts are ignored here, as only the journal matters. Object 7 still has the row
    // inserted by the loop. Both calls pass the same connection, yet only the ConfigObjet entry
    // reads web=oui.
    meta.ObjetDynamique(cellule("ConfigObjet", 7), nom, 4, &con(), &vezuzide);
    meta.ObjetDynamique(cellule("Texte", 3), nom, 4, &con(), &vezuzide);
    EXPECT_EQ(ObjetDeTest::Journal(), (QStringList{"Ouvrir ConfigObjet 7 web=oui dossier=", "Ouvrir Texte 3 web=non dossier="}));
}

TEST_F(ObjetDynamiqueTest, SearchBoxResultsNameTheirPageAndLeadBack)
{
    sql("INSERT INTO Recherche (Numrecherche, nomrecherche, StyleLien) VALUES (5, 'rech', 5)");
    // A Null link style counts as 0 in the class name: the links of box 6 get "Rech0", while box
    // 5, with style 5, gets "Rech5".
    sql("INSERT INTO Recherche (Numrecherche, nomrecherche, StyleLien) VALUES (6, 'rech', Null)");
    // Both the page name and the return mark occur twice, once with a query string behind the
    // name, so replacing just the first occurrence would fail the test.
    ObjetScriptDeTest::ScriptRecherche() =
        QStringLiteral("<form action=\"rech.asp\"><LIENRETOUR></form><a href=\"rech.asp?p=2\">Suite</a><LIENRETOUR>");
    const QString retour5 =
        QStringLiteral("<tr><td align=center colspan=3><a class=\"Rech5\" href=\"3.php\">Nouvelle recherche</a></td></tr>");
    // For page 3, rech.asp becomes rech3.php and the return link leads to 3.php; the query "?p=2"
    // stays in place.
    EXPECT_EQ(dynamique(cellule("Recherche", 5), 3),
              "rech|<form action=\"rech3.php\">" + retour5 + "</form><a href=\"rech3.php?p=2\">Suite</a>" + retour5);
    EXPECT_EQ(dynamique(cellule("Recherche", 6), 12),
              "rech|<form action=\"rech12.php\"><tr><td align=center colspan=3><a class=\"Rech0\" href=\"12.php\">"
              "Nouvelle recherche</a></td></tr></form><a href=\"rech12.php?p=2\">Suite</a><tr><td align=center colspan=3>"
              "<a class=\"Rech0\" href=\"12.php\">Nouvelle recherche</a></td></tr>");
    // A search box whose template is missing gives no script, its name set all the same.
    ObjetScriptDeTest::ScriptRecherche().clear();
    EXPECT_EQ(dynamique(cellule("Recherche", 5), 3), "rech|");
}

TEST_F(ObjetDynamiqueTest, AKindNotRegisteredHasNoScript)
{
    sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (3, 'listes', 11)");
    // The same type 7 field as in the first test, which gave text 3 the name ModListe3, so the
    // missing factory is the only reason for the empty result below.
    sql("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position) VALUES (11, 2, 7, 0)");
    sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (7, 'objet', 'Modifs produits')");
    sql("INSERT INTO Recherche (Numrecherche, nomrecherche, StyleLien) VALUES (5, 'rech', 5)");
    // A default-made factory is put over the one genres registered. These locals end with the test
    // body, before the fixture and its own registrations do.
    EnregistrementTemporaire texte(QStringLiteral("Texte"), RegistreObjets::Fabrique());
    EnregistrementTemporaire config(QStringLiteral("ConfigObjet"), RegistreObjets::Fabrique());
    EnregistrementTemporaire recherche(QStringLiteral("Recherche"), RegistreObjets::Fabrique());
    // For a text the name is already emptied when the object turns out to be unavailable; the two
    // other kinds leave the caller's name untouched.
    EXPECT_EQ(dynamique(cellule("Texte", 3)), "|");
    EXPECT_EQ(dynamique(cellule("ConfigObjet", 7)), "avant|");
    EXPECT_EQ(dynamique(cellule("Recherche", 5)), "avant|");
}

// Adds a temporary export root to the project, and compares what GenereLigneProduits writes there
// with the HTML that WebLigne gives for the same line.
class LignesProduitsTest : public ObjetDynamiqueTest
{
protected:
    void SetUp() override
    {
        ObjetDynamiqueTest::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so nothing is
        // exported to an invalid folder.
        ASSERT_TRUE(racine.isValid());
    }

    // The files under the export root, relative, sorted.
    QStringList fichiers() const
    {
        QStringList liste;
        QDirIterator it(racine.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(racine.path()).relativeFilePath(it.next());
        // QDirIterator promises no order. The sort is by character code, which places
        // "pages/ModListe3.php" and "pages/ProdMod7.php" before "pages/lignes/", capitals coming
        // before small letters.
        liste.sort();
        return liste;
    }

    // Raw bytes, not decoded text, so that a comparison also covers the encoding of the file.
    QByteArray octets(const QString& relatif) const { return FichierTexte::LireOctets(racine.filePath(relatif)); }

    // The line's HTML as the line model writes it, its link class then set as the files have it.
    QByteArray attendu(int32_t numligne, const QString& classe)
    {
        WebLigne ligne;
        ligne.Ouvrir(numligne, &con(), nullptr);
        // Carries the same server, base and login as SetUp gives to meta; the password and page
        // number keep their defaults.
        ParametresExport p;
        p.mysql_serveur = QStringLiteral("127.0.0.1");
        p.mysql_base = QStringLiteral("site");
        p.mysql_login = QStringLiteral("web");
        QString html = ligne.Exporter(p);
        // Makes sure the placeholder is there before it is replaced: a replacement that found
        // nothing would hide a lost link. A line passed here therefore needs a cell of one of the
        // script kinds.
        EXPECT_TRUE(html.contains(QStringLiteral("<a class=<$LIEN$> href=\"fiche.php\">Détail")));
        // classe is the whole attribute or empty. When empty, the spaces on both sides of the
        // placeholder remain, giving "<a  href=" with two of them, and the file must match that to
        // the byte.
        html.replace(QStringLiteral("class=<$LIEN$>"), classe);
        // The line's file answers nothing when asked for on its own.
        return FichierTexte::Encoder(GardePiece::Code() + html);
    }

    QTemporaryDir racine;
};

TEST_F(LignesProduitsTest, EachCatalogueLineHasItsFileAndItsCellsWholePages)
{
    sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (3, 'listes', 11)");
    sql("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position) VALUES (11, 2, 7, 0)");
    sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (7, 'objet', 'Modifs produits')");
    sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (8, 'objet', 'Saisie produits')");
    // A line on no page, marked by -1, mixing a cell that has a page of its own with an Image cell
    // that has none.
    const int32_t catalogue = ligne(-1, {{"Texte", 3}, {"Image", 4}});
    const int32_t fiche = ligne(2, {{"ConfigObjet", 7}, {"ConfigObjet", 8}});
    ligne(-1, {{"Image", 4}}); // a line no Produits row names
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (-1, 'Table11', -1, ?)", {catalogue});
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (5, 'Table11', 2, ?)", {fiche});
    // This row has no line (-1) and the next names a line that does not exist (9999); neither may
    // produce a file or stop the export.
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (-1, 'Table12', -1, -1)");
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (-1, 'Table13', -1, 9999)");
    meta.GenereLigneProduits(&con(), nullptr, racine.path());

    const QString c = QString::number(catalogue);
    const QString f = QString::number(fiche);
    // Object 8, "Saisie produits", sits in the second line but has no file in this list, although
    // ObjetDynamique does give a name and script for that type.
    EXPECT_EQ(fichiers(), (QStringList{"pages/ModListe3.php", "pages/ProdMod7.php", "pages/lignes/" + c + ".php",
                                       "pages/lignes/" + f + ".php"}));
    // No search of records: the lines' links have no class.
    EXPECT_EQ(octets("pages/lignes/" + c + ".php"), attendu(catalogue, QString()));
    // The accented letter is the single byte E9, where UTF-8 would take two. The hex escape ends
    // by itself at the "t", which is not a hexadecimal digit.
    EXPECT_TRUE(octets("pages/lignes/" + c + ".php").contains("D\xE9tail"));
    // The page number is that of the line, -1 here and 2 for the next file. Unlike the line files,
    // these hold the script alone, with no guard code in front.
    EXPECT_EQ(octets("pages/ModListe3.php"), "<?php /* Texte 3 page=-1 127.0.0.1/site/web/ statique=0 */ ?>");
    EXPECT_EQ(octets("pages/ProdMod7.php"), "<?php /* ConfigObjet 7 page=2 127.0.0.1/site/web/ statique=0 */ ?>");
}

TEST_F(LignesProduitsTest, TheLinksTakeTheStyleOfTheSearchOfRecordsResults)
{
    WebStyle style;
    const int32_t numStyle = style.Initialiser(&con(), false, true);
    // The space in the label becomes an underscore in the class expected below, "Liens_produits".
    style.StyleLabel = QStringLiteral("Liens produits");
    style.Enregistrer();
    // Text 5 has no row in Texte; the cell is there for the link its HTML brings to the line.
    const int32_t numligne = ligne(-1, {{"Texte", 5}});
    const QString fichier = "pages/lignes/" + QString::number(numligne) + ".php";
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (-1, 'Table11', -1, ?)", {numligne});
    const struct {
        const char* cas;
        QVariant style; // of the first "Recherche produits" object; invalid: no such object
        QString classe;
    } cas[] = {
        {"aucun objet", QVariant(), QString()},
        {"sans style", -1, QString()},
        {"style disparu", 999, QString()},
        {"style", numStyle, QStringLiteral("class=\"Liens_produits\"")},
    };
    for (const auto& c : cas) {
        // Each case starts without any search object, so the first one found is the one it inserts
        // itself.
        sql("DELETE FROM ConfigObjet");
        if (c.style.isValid()) {
            sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet, StyleLienResult) "
                "VALUES (3, 'recherche', 'Recherche produits', ?)",
                {c.style});
            // Further objects of the kind are not looked at.
            sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet, StyleLienResult) "
                "VALUES (4, 'autre', 'Recherche produits', -1)");
        }
        // Every turn writes to the same file. The last case expects a class where the ones before
        // expect none, so an existing file has to be replaced.
        meta.GenereLigneProduits(&con(), nullptr, racine.path());
        EXPECT_EQ(octets(fichier), attendu(numligne, c.classe)) << c.cas;
    }
}

TEST_F(LignesProduitsTest, NoCatalogueLineNoFileAndTheRootMustExist)
{
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (-1, 'Table11', -1, -1)");
    meta.GenereLigneProduits(&con(), nullptr, racine.path());
    EXPECT_EQ(fichiers(), QStringList());
    // The folder for the lines is made even when no line goes into it.
    EXPECT_TRUE(QFileInfo(racine.filePath("pages/lignes")).isDir());

    // Caught by hand instead of with EXPECT_THROW, because the error number is checked too.
    try {
        meta.GenereLigneProduits(&con(), nullptr, racine.filePath("absent"));
        ADD_FAILURE() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), Erreur::CheminIntrouvable);
    }
    // The refusal comes before anything is made: the missing root is still missing afterwards.
    EXPECT_FALSE(QFileInfo::exists(racine.filePath("absent")));
}

} // namespace
