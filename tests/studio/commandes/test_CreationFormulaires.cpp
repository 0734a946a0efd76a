// The data-forms creation on a real new project holding a designed data table.
#include "studio/commandes/CreationFormulaires.h"

#include "metabase/SchemaConcepteur.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/pages/WebCategorie.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QDir>

namespace {

// Each test starts from a data table "Clients", number 3 in grouping 4, and a menu category
// without pages. The inherited member creation gives the project folder and the second connection;
// tests that name their own CreationFormulaires creation hide it and must write this->creation.
class CreationFormulairesTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        // Has to run first: the inserts below need the project and the connection it sets up.
        ProjetNeufDeTest::SetUp();
        sql(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Boutique', 0)"));
        sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement, NumObjet) values (3, ?, 4, 0)"),
            {QStringLiteral("Clients")});
        // Table 5 sits in grouping 9, so it must not appear among the tables of grouping 4.
        sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement, NumObjet) values (5, ?, 9, 0)"),
            {QStringLiteral("Ailleurs")});
        // Both products start without a page (-1). Creating a details page for Clients must fill
        // in the first and leave the second, which belongs to Table5.
        sql(QStringLiteral("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (1, 'Table3', -1, 1)"));
        sql(QStringLiteral("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (2, 'Table5', -1, 1)"));
        // The quote in the label makes each query on this category handle it as data; the SQL
        // literals below write it doubled.
        atelier = categorie(QStringLiteral("L'atelier"));
    }

    // A category of the site's menu, with no page.
    QString categorie(const QString& libelle)
    {
        // Goes through WebCategorie and not a plain insert, so the row gets whatever values that
        // class saves. The label is returned because pages refer to their category by it, in
        // TypePage.
        WebCategorie rubrique;
        rubrique.Initialiser(&con(), false);
        rubrique.Libellecategorie = libelle;
        rubrique.Enregistrer();
        return libelle;
    }

    // Adds a criterion to grouping 4 and the field that ties it to table 3. One number serves as
    // key in both Critere and Champs, so it must be unused in each. Position decides whether the
    // field shows up in the details list.
    void critere(int32_t numero, const QString& code, int32_t position)
    {
        sql(QStringLiteral("insert into Critere (numcritere, codecritere, NumGroupement) values (?, ?, 4)"),
            {numero, code});
        sql(QStringLiteral("insert into Champs (numchamp, numtable, numcritere, Position) values (?, 3, ?, ?)"),
            {numero, numero, position});
    }

    // Reads the HTML body that creating a text writes to donnees/<number>.html in the project
    // folder. Here creation is the fixture's inherited member, not a CreationFormulaires.
    QString corps(int32_t numtexte)
    {
        return FichierTexte::Lire(creation.DossierProjet() + QStringLiteral("/donnees/")
                                  + QString::number(numtexte) + QStringLiteral(".html"));
    }

    // Label and number must agree with the [Table] row added in SetUp: the label goes into page
    // names and titles, the number into texts and Produits lookups.
    CreationFormulaires::Element clients{QStringLiteral("Clients"), 3};
    QString atelier;
};

TEST_F(CreationFormulairesTest, ListsTheGroupingItsTablesAndTheMenuCategories)
{
    // this-> is required: inside its own initializer the plain name creation already means the new
    // local variable.
    CreationFormulaires creation(con(), this->creation.ConVezuzIde());
    EXPECT_EQ(creation.Groupement(4), QStringLiteral("Boutique"));
    // An unknown grouping gives an empty name and no error.
    EXPECT_EQ(creation.Groupement(8), QString());
    const QList<CreationFormulaires::Element> tables = creation.Tables(4);
    // Stops the test here if the size is wrong, since tables[0] is read next.
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].Libelle, QStringLiteral("Clients"));
    EXPECT_EQ(tables[0].Numero, 3);
    QStringList rubriques;
    for (const CreationFormulaires::Element& rubrique : creation.Rubriques())
        rubriques << rubrique.Libelle;
    // "Autres pages" is out of the menu (position -1).
    EXPECT_EQ(rubriques, (QStringList{QStringLiteral("Accueil"), QStringLiteral("L'atelier")}));
}

// Creates the four forms at once and follows the result through Page, Ligne, [Case], ConfigObjet,
// Texte, the HTML files and Produits.
TEST_F(CreationFormulairesTest, AllFourFormsMakeTwoLinePagesHiddenFromTheMenu)
{
    // The four positions test both ends of the accepted range: 0 and 3 are listed, -1 and 4 are
    // left out.
    critere(1, QStringLiteral("Nom"), 0);
    critere(2, QStringLiteral("Cache"), -1);
    critere(3, QStringLiteral("Ville"), 3);
    critere(4, QStringLiteral("Loin"), 4);

    CreationFormulaires creation(con(), this->creation.ConVezuzIde());
    // The numbers come back in the order input, modification, search, details, whatever the order
    // of the flags; pages[3] is used below as the details page.
    const QList<int32_t> pages = creation.Creer(atelier, clients,
                                                CreationFormulaires::Saisie | CreationFormulaires::Modification
                                                    | CreationFormulaires::Recherche | CreationFormulaires::Details);
    ASSERT_EQ(pages.size(), 4);

    // Only the details page is marked "Produits"; the three others stay "Standard".
    EXPECT_EQ(lignes(QStringLiteral("select NomPage, TypePage, VisibleMenuPage, SpecifiquePage from Page "
                                    "where TypePage = 'L''atelier' order by PositionPage")),
              (QStringList{
                  QStringLiteral("Saisie de Clients|L'atelier|False|Standard"),
                  QStringLiteral("Modification de Clients|L'atelier|False|Standard"),
                  QStringLiteral("Recherche sur Clients|L'atelier|False|Standard"),
                  QStringLiteral("Détails sur Clients|L'atelier|False|Produits"),
              }));

    // Per page: the title text, then the object, each alone in a cell 80 % wide, 10 pixels below
    // the line before.
    const QStringList objets = lignes(
        QStringLiteral("select p.NomPage, l.PositionLigne, l.SpacePrec, c.TypeObjetCase, c.LargeurCase from Page p, "
                       "Ligne l, [Case] c where l.numpage = p.numpage and c.numligne = l.numligne and "
                       "p.TypePage = 'L''atelier' order by p.PositionPage, l.PositionLigne"));
    // Four pages of two lines each give eight rows, ordered by page and then by line.
    EXPECT_EQ(objets.size(), 8) << objets.join(u'\n').toStdString();
    // Even rows are the titles and odd rows the objects. Row 7 is the exception: the object of the
    // details page is itself a text, the field list, so it is "Texte" and not "ConfigObjet".
    for (int i = 0; i < objets.size(); ++i)
        EXPECT_TRUE(objets[i].endsWith(i % 2 == 0 || i == 7 ? QStringLiteral("|10|Texte|80")
                                                            : QStringLiteral("|10|ConfigObjet|80")))
            << objets[i].toStdString();

    // The data-table objects: no page in the category yet, so the input and modification pages
    // send back to page 0.
    const int32_t produits = SchemaConcepteur::PremierEntier(con(), QStringLiteral("select NumObjet from Objet where CodeObjet = 'Produits'"));
    // Built at run time because each object's name ends with its own key: key 7 would give "Saisie
    // produits_7".
    QStringList attendus;
    Recordset rs;
    rs.Open(QStringLiteral("select NumConfigObjet from ConfigObjet order by NumConfigObjet"), &con());
    QList<int32_t> numeros;
    for (; !rs.Eof(); rs.MoveNext())
        numeros << rs.Entier("NumConfigObjet", 0);
    // Three and not four, as the details page creates no ConfigObjet. The assertion also protects
    // the indexing of numeros below.
    ASSERT_EQ(numeros.size(), 3);
    const char* const genres[] = {"Saisie produits", "Modifs produits", "Recherche produits"};
    // The pa part holds the page to send back to, here 0. The search options carry none.
    const char* const options[] = {"pa0;3;", "10;-1;pa0;3;", "10;-1;3;"};
    for (int i = 0; i < 3; ++i)
        attendus << QStringLiteral("%1|%1_%2|%3|%4|-1|-1")
                        .arg(QLatin1String(genres[i]))
                        .arg(numeros[i])
                        .arg(QLatin1String(options[i]))
                        .arg(produits);
    // The -1 in StyleTexte is the value for a site without a text style; a later test sets one and
    // gets its number here.
    EXPECT_EQ(lignes(QStringLiteral("select typeobjet, NomConfigObjet, OptionsConfigObjet, numobjet, CouleurFondForm, "
                                    "StyleTexte from ConfigObjet order by NumConfigObjet")),
              attendus);

    // Four titles and one field list of the criteria placed 0 to 3.
    EXPECT_EQ(lignes(QStringLiteral("select NomTexte, NumTableCritere, TexteBrut from Texte where NomTexte like "
                                    "'txt_catalogue_%' order by NumTexte")),
              (QStringList{
                  QStringLiteral("txt_catalogue_3|-1|Saisie de Clients"),
                  QStringLiteral("txt_catalogue_3|-1|Modification de Clients"),
                  QStringLiteral("txt_catalogue_3|-1|Recherche sur Clients"),
                  QStringLiteral("txt_catalogue_3|-1|Détails sur Clients"),
              }));
    Recordset liste;
    liste.Open(QStringLiteral("select NumTexte, NomTexte, NumTableCritere, TexteBrut from Texte where NomTexte like 'txt_avance_%'"),
               &con());
    // Without a row the reads below would say nothing, so the test stops here.
    ASSERT_FALSE(liste.Eof());
    const int32_t numListe = liste.Entier("NumTexte", 0);
    // The name holds the text's own number, so it can only be compared once that number has been
    // read.
    EXPECT_EQ(liste.Texte("NomTexte"), QStringLiteral("txt_avance_%1_3").arg(numListe));
    EXPECT_EQ(liste.Entier("NumTableCritere", 0), 3);
    // Each field gives "code: <code> " followed by a line break and a literal \par, kept even
    // after the last field. The exact comparison also proves that "Cache" and "Loin" are absent.
    EXPECT_EQ(liste.Texte("TexteBrut"), QStringLiteral("Nom: <Nom> \r\n\\par Ville: <Ville> \r\n\\par "));
    const QString html = corps(numListe);
    // The angle brackets around a field code must be escaped in the body, or a browser would take
    // <Nom> for a tag.
    EXPECT_TRUE(html.contains(QStringLiteral("Nom: &lt;Nom&gt;"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Ville: &lt;Ville&gt;"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("Loin"))) << html.toStdString();
    // The body has to be converted HTML, with no RTF header left in it.
    EXPECT_FALSE(html.contains(QStringLiteral("rtf"))) << html.toStdString();

    // The details page shows the table's records; another table's are left alone.
    EXPECT_EQ(lignes(QStringLiteral("select NomTable, NumPage from Produits order by NumTable")),
              (QStringList{QStringLiteral("Table3|%1").arg(pages[3]), QStringLiteral("Table5|-1")}));
}

// The number is added straight after the name, without a space, and only to NomPage: the visible
// title still reads "Saisie de Clients".
TEST_F(CreationFormulairesTest, ASecondPageOfTheSameNameTakesANumberButKeepsItsTitle)
{
    CreationFormulaires creation(con(), this->creation.ConVezuzIde());
    creation.Creer(atelier, clients, CreationFormulaires::Saisie);
    const QList<int32_t> pages = creation.Creer(atelier, clients, CreationFormulaires::Saisie);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(LignesDe(con(), QStringLiteral("select NomPage from Page where numpage = ?"), {pages[0]}),
              QStringList{QStringLiteral("Saisie de Clients2")});
    // Finds the title through the page's lines and cells. The type test is needed because
    // NumObjetCase can also hold a ConfigObjet number, which might equal a text's number.
    EXPECT_EQ(LignesDe(con(), QStringLiteral("select t.TexteBrut from Texte t, Ligne l, [Case] c where c.numligne = l.numligne "
                                    "and c.NumObjetCase = t.NumTexte and c.TypeObjetCase = 'Texte' and l.numpage = ?"),
                     {pages[0]}),
              QStringList{QStringLiteral("Saisie de Clients")});
    // Only the exact name counts: wildcards in a name are plain characters.
    EXPECT_EQ(creation.NomPageUnique(QStringLiteral("Saisie de %")), QStringLiteral("Saisie de %"));
}

TEST_F(CreationFormulairesTest, TheObjectsSendBackToTheCategorysFirstPage)
{
    CreationFormulaires creation(con(), this->creation.ConVezuzIde());
    // The search page is created first so that the category has a first page before the other two
    // are made. If nothing were created, value(0) would give 0.
    const int32_t premiere = creation.Creer(atelier, clients, CreationFormulaires::Recherche).value(0);
    creation.Creer(atelier, clients, CreationFormulaires::Saisie | CreationFormulaires::Modification);
    // Rows follow creation order, so the search object comes first. The modification object also
    // sends back to the search page and not to the input page made just before it in the same
    // call.
    EXPECT_EQ(lignes(QStringLiteral("select OptionsConfigObjet from ConfigObjet order by NumConfigObjet")),
              (QStringList{QStringLiteral("10;-1;3;"), QStringLiteral("pa%1;3;").arg(premiere),
                           QStringLiteral("10;-1;pa%1;3;").arg(premiere)}));
}

// An empty set of flags returns an empty list and leaves both the pages and the objects as they
// were.
TEST_F(CreationFormulairesTest, NothingTickedMakesNothing)
{
    const QStringList avant = lignes(QStringLiteral("select count(*) from Page"));
    CreationFormulaires creation(con(), this->creation.ConVezuzIde());
    EXPECT_TRUE(creation.Creer(atelier, clients, {}).isEmpty());
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page")), avant);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from ConfigObjet")), QStringList{QStringLiteral("0")});
}

TEST_F(CreationFormulairesTest, TheSiteTextStyleGivesTheTextsTheirLookAndTheObjectsTheirStyle)
{
    // The colour is stored with red in the low byte: 0x00336699 gives red 0x99 = 153, green 0x66 =
    // 102 and blue 0x33 = 51, as the colour table below expects.
    sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                       "FontBoldStyle, FontItalicStyle, FontUnderlineStyle) values (9, 'Texte', 'Verdana', 12, ?, "
                       "true, false, true)"),
        {0x00336699});
    // The style row has no effect by itself; the site has to name it by number.
    sql(QStringLiteral("update Site set StyleTexte = 9"));
    CreationFormulaires creation(con(), this->creation.ConVezuzIde());
    const CreationFormulaires::Apparence apparence = PoliceTexteSite::Lire(con());
    EXPECT_EQ(apparence.NumStyle, 9);
    // RTF counts sizes in half-points, so 12 becomes \fs24 before the text, while the closing
    // \fs12 carries the plain size. Underline and bold are opened and closed again; italic is off
    // and leaves no mark.
    EXPECT_EQ(CreationFormulaires::TexteRtf(QStringLiteral("Titre"), apparence),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}}\r\n"
                             "{\\colortbl ;\\red153\\green102\\blue51;}\r\n"
                             "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\ul\\b\\f0\\fs24 Titre\\ulnone\\b0\\fs12\r\n"
                             "\\par }"));
    creation.Creer(atelier, clients, CreationFormulaires::Saisie);
    EXPECT_EQ(lignes(QStringLiteral("select StyleTexte from ConfigObjet")), QStringList{QStringLiteral("9")});
    // An input form creates a single text, its title, so the highest number is that title.
    const int32_t titre = SchemaConcepteur::PremierEntier(con(), QStringLiteral("select max(NumTexte) from Texte"));
    const QString html = corps(titre);
    EXPECT_TRUE(html.contains(QStringLiteral("Verdana"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Saisie de Clients"))) << html.toStdString();
}

// Braces and the backslash are RTF syntax. A code holding them passes through RTF on its way to
// HTML and must come out with the same characters, none lost or read as a command.
TEST_F(CreationFormulairesTest, CodesWithRtfCharactersReachTheBodyUnchanged)
{
    sql(QStringLiteral("update [Table] set CodeTable = ? where NumTable = 3"), {QStringLiteral("{Prix\\TTC}")});
    critere(1, QStringLiteral("Code{1}"), 0);
    CreationFormulaires creation(con(), this->creation.ConVezuzIde());
    const CreationFormulaires::Element table{QStringLiteral("{Prix\\TTC}"), 3};
    // Gives three texts in key order: the two titles, then the field list of the details page.
    creation.Creer(atelier, table, CreationFormulaires::Saisie | CreationFormulaires::Details);
    Recordset rs;
    rs.Open(QStringLiteral("select NumTexte from Texte order by NumTexte"), &con());
    QStringList corpsTextes;
    for (; !rs.Eof(); rs.MoveNext())
        corpsTextes << corps(rs.Entier("NumTexte", 0));
    // The markup expected around each body. The font is the default one because this test sets no
    // site text style.
    const QString debut = QStringLiteral("<p ALIGN=left></p><p align=\"left\"><font face=\"Times New Roman\" size=2>");
    const QString fin = QStringLiteral("</FONT></p>\r\n");
    // The backslash and the accented letter come out as numeric entities, 92 and 233, while braces
    // stay plain. The last field's line break leaves no trace in the body, only the space before
    // it.
    EXPECT_EQ(corpsTextes, (QStringList{
                               debut + QStringLiteral("Saisie de {Prix&#92;TTC}") + fin,
                               debut + QStringLiteral("D&#233;tails sur {Prix&#92;TTC}") + fin,
                               debut + QStringLiteral("Code{1}: &lt;Code{1}&gt; ") + fin,
                           }));
}

// A plain TEST without the fixture: TexteRtf works from its two arguments and needs no project. An
// empty Apparence gives Times New Roman, size 10, in black.
TEST(CreationFormulairesRtf, DefaultLookEscapesOnlyWhatRtfReads)
{
    EXPECT_EQ(CreationFormulaires::TexteRtf(QStringLiteral("Saisie de Clients"), {}),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"
                             "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
                             "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\f0\\fs20 Saisie de Clients\\fs10\r\n"
                             "\\par }"));
    // A font name that RTF would read as its own marks, or outside ASCII, is escaped as well.
    CreationFormulaires::Apparence police;
    // Each brace and the backslash get a backslash in front, and the accented letter becomes \'e9,
    // its hexadecimal code in the code page 1252 announced by the header.
    police.Nom = QStringLiteral("Tr{\u00E9}bu\\chet");
    police.Taille = 8;
    // With italic alone, \i and \i0 must appear as a pair, without bold or underline marks.
    police.Italique = true;
    EXPECT_EQ(CreationFormulaires::TexteRtf(QStringLiteral("T"), police),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tr\\{\\'e9\\}bu\\\\chet;}}\r\n"
                             "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
                             "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\i\\f0\\fs16 T\\i0\\fs8\r\n"
                             "\\par }"));
}

} // namespace
