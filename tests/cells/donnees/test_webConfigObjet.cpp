// The data-table object's row, its options string and the table chooser of its forms, on a new
// project whose tables are laid out by rows.
#include "cells/donnees/webConfigObjet.h"
#include "platform/db/Connexion.h"
#include "tests/metabase/ConceptionDeTest.h"

#include <QList>
#include <tuple>

namespace {

// The helpers keep the check independent of the class under test: rangee reads the stored row with
// plain SQL, and objet hands back an instance that was reopened from the database. A value that
// was only kept in memory therefore cannot pass for a saved one.
class webConfigObjetTest : public ConceptionDeTest
{
protected:
    // Returns the columns joined by "|" in the order of the select, so a position in an expected
    // string stands for a column: the fourth is the options string, the tenth TexteAffiche. A
    // number without row gives an empty string, not a failure.
    QString rangee(int32_t numero)
    {
        return LignesDe(con(),
                        QStringLiteral("select NomConfigObjet, typeobjet, numobjet, OptionsConfigObjet, CouleurBordure, "
                                       "CouleurFondForm, StyleLienResult, StyleTexte, TailleBordure, TexteAffiche, "
                                       "NumLigneModele, MustBeExported from ConfigObjet where NumConfigObjet = ?"),
                        {numero})
            .value(0);
    }

    // An object of that kind and options, opened.
    webConfigObjet objet(const QString& type, const QString& options)
    {
        // Initialiser already stores a row and returns its number; the options set afterwards
        // reach that row only through Enregistrer. The second instance then loads everything from
        // the row.
        webConfigObjet o;
        const int32_t numero = o.Initialiser(1, &con(), nullptr, type);
        o.OptionsConfigObjet = options;
        o.Enregistrer();
        webConfigObjet ouvert;
        ouvert.Ouvrir(numero, &con());
        return ouvert;
    }
};

TEST_F(webConfigObjetTest, ANewObjectIsStoredWithItsDefaultsAndReadsBackItsOptionsEmpty)
{
    webConfigObjet o;
    const int32_t numero = o.Initialiser(4, &con(), nullptr, webConfigObjet::Catalogue);
    ASSERT_GT(numero, 0);
    EXPECT_EQ(o.NumConfigObjet, numero);
    // The lone blank after 4 is the empty options string as it is stored, and nothing between 1
    // and -1 is the empty TexteAffiche. 16777215 is 0xFFFFFF, white, for both colours.
    EXPECT_EQ(rangee(numero), "Nouveau|Catalogue produits|4| |16777215|16777215|-1|-1|1||-1|True");

    // Opening drops the leading blanks of the options, which turns the stored blank back into an
    // empty string.
    webConfigObjet lu;
    lu.Ouvrir(numero, &con());
    EXPECT_EQ(lu.OptionsConfigObjet, "");
    EXPECT_EQ(lu.TypeConfigObjet, webConfigObjet::Catalogue);
    EXPECT_EQ(lu.numobjet, 4);
    EXPECT_TRUE(lu.MustBeExported);
    // Stored as one blank, the empty string always reads as changed.
    EXPECT_FALSE(lu.VerifModif());

    // The kind may be left out of Initialiser. Section 1 counts from zero, so it is the second
    // column, typeobjet, which is then empty.
    webConfigObjet sansType;
    EXPECT_EQ(rangee(sansType.Initialiser(4, &con(), nullptr)).section(u'|', 1, 1), "");
}

TEST_F(webConfigObjetTest, OpeningStripsLeadingBlanksAndFillsTheColumnsThatHoldNothing)
{
    sql(QStringLiteral("insert into ConfigObjet (NumConfigObjet, OptionsConfigObjet, CouleurBordure, CouleurFondForm, "
                       "StyleLienResult, StyleTexte, TailleBordure, TexteAffiche, MustBeExported, NomConfigObjet, "
                       "typeobjet, numobjet, NumLigneModele) values (7, '  10;-1;', 1, 2, 3, 4, 5, 'x', 0, null, null, "
                       "null, null)"));
    webConfigObjet o;
    o.Ouvrir(7, &con(), nullptr);
    // The nulls of the row become "Nouveau" for the name, an empty kind, and -1 for the object and
    // template line numbers. The two blanks before "10;-1;" are gone.
    EXPECT_EQ(std::make_tuple(o.OptionsConfigObjet, o.NomConfigObjet, o.TypeConfigObjet, o.numobjet, o.NumLigneModele),
              std::make_tuple(QString("10;-1;"), QString("Nouveau"), QString(), -1, -1));
    // The five values all differ, so reading two of these columns the wrong way round would fail
    // here.
    EXPECT_EQ(std::make_tuple(o.CouleurBordure, o.CouleurFondForm, o.StyleLienResult, o.StyleTexte, o.TailleBordure),
              std::make_tuple(1, 2, 3, 4, int16_t(5)));

    // A number without row: -1, the rest as it was; saving it then adds a row.
    o.Ouvrir(99, &con(), nullptr);
    EXPECT_EQ(o.NumConfigObjet, -1);
    EXPECT_EQ(o.OptionsConfigObjet, "10;-1;");
    o.Enregistrer();
    EXPECT_GT(o.NumConfigObjet, 7);
    EXPECT_EQ(lignes("select count(*) from ConfigObjet"), QStringList{"2"});
}

TEST_F(webConfigObjetTest, SavingKeepsTheNumberAndComparesTheSevenColumns)
{
    webConfigObjet o;
    const int32_t numero = o.Initialiser(1, &con(), nullptr, webConfigObjet::Recherche);
    o.OptionsConfigObjet = QStringLiteral("10;-1;3;");
    o.NomConfigObjet = QStringLiteral("Liste");
    o.MustBeExported = false;
    o.Enregistrer();
    // Initialiser has inserted the row, so both saves must update it. A save that inserted instead
    // would change the number or raise the count above 1.
    o.Enregistrer();
    EXPECT_EQ(o.NumConfigObjet, numero);
    EXPECT_EQ(lignes("select count(*) from ConfigObjet"), QStringList{"1"});
    EXPECT_EQ(rangee(numero), "Liste|Recherche produits|1|10;-1;3;|16777215|16777215|-1|-1|1||-1|False");
    // VerifModif answers true when the object agrees with its row and false when a compared column
    // differs.
    EXPECT_TRUE(o.VerifModif());

    // The name is compared with its case; the kind is not compared.
    o.NomConfigObjet = QStringLiteral("liste");
    EXPECT_FALSE(o.VerifModif());
    o.NomConfigObjet = QStringLiteral("Liste");
    o.TypeConfigObjet = webConfigObjet::Saisie;
    EXPECT_TRUE(o.VerifModif());
    // The kind still differs from the row at this point and does not count; the border size alone
    // turns the answer to false.
    o.TailleBordure = 2;
    EXPECT_FALSE(o.VerifModif());
}

TEST_F(webConfigObjetTest, DeletingSparesTheCallersCellAndAnObjectWithoutRowDeletesNoCell)
{
    webConfigObjet o;
    const int32_t numero = o.Initialiser(1, &con(), nullptr, webConfigObjet::Catalogue);
    // Cells 12 and 13 both show the object, at positions 1 and 2 (numcase - 11). Cell 14 points to
    // object -1, the number that an object without row carries.
    for (int numcase : {12, 13})
        sql(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
                           "values (?, 1, ?, 'ConfigObjet', ?)"),
            {numcase, numcase - 11, numero});
    sql(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
                       "values (14, 1, 3, 'ConfigObjet', -1)"));
    // The argument is the cell to spare. Cell 13 goes with the object, cell 12 stays for the
    // caller to deal with, and cell 14 is not concerned because it points to another number.
    o.supprimer(12);
    EXPECT_EQ(lignes("select count(*) from ConfigObjet"), QStringList{"0"});
    EXPECT_EQ(lignes("select NumCase from [Case] where TypeObjetCase = 'ConfigObjet' order by NumCase"),
              (QStringList{"12", "14"}));

    // With -1 as its number, a deletion that simply matched NumObjetCase would take cell 14 along.
    // The list must be the same as before the call.
    webConfigObjet sansRangee;
    sansRangee.ConnexionConfigObjet = &con();
    sansRangee.NumConfigObjet = -1;
    sansRangee.supprimer();
    EXPECT_EQ(lignes("select NumCase from [Case] where TypeObjetCase = 'ConfigObjet' order by NumCase"),
              (QStringList{"12", "14"}));
}

TEST_F(webConfigObjetTest, ACopyIsStoredUnderItsOwnNumberWithTheSameSettings)
{
    webConfigObjet o;
    o.Initialiser(3, &con(), nullptr, webConfigObjet::Modification);
    o.NomConfigObjet = QStringLiteral("Liste");
    o.OptionsConfigObjet = QStringLiteral("15;4;pa0;3;5;");
    o.CouleurBordure = 255;
    o.CouleurFondForm = -1;
    o.StyleTexte = 6;
    o.StyleLienResult = 7;
    o.TailleBordure = 3;
    o.NumLigneModele = 9;
    o.TexteAffiche = QStringLiteral("gardé");
    o.MustBeExported = false;
    o.Enregistrer();

    // The copy comes back already stored, and its number is part of its name: copy number 2 of
    // "Liste" would be called "Copie Liste_2".
    const std::unique_ptr<webConfigObjet> copie = o.Copier();
    const int32_t n = copie->NumConfigObjet;
    EXPECT_NE(n, o.NumConfigObjet);
    // Two columns do not follow the original: TexteAffiche is empty although the original holds
    // "gardé", and MustBeExported is True although the original says False. The colours, styles,
    // border size and template line are carried over.
    EXPECT_EQ(rangee(n), QStringLiteral("Copie Liste_%1|Modifs produits|3|15;4;pa0;3;5;|255|-1|7|6|3||9|True").arg(n));
    EXPECT_EQ(rangee(o.NumConfigObjet), "Liste|Modifs produits|3|15;4;pa0;3;5;|255|-1|7|6|3|gardé|9|False");
}

// A cell's copy reaches the object through the page-object interface: it copies the object in
// its project, and the transfer into another project gives nothing and stores nothing.
TEST_F(webConfigObjetTest, TheObjectInterfaceCopiesInTheProjectAndTransfersNothing)
{
    webConfigObjet o;
    o.Initialiser(3, &con(), nullptr, webConfigObjet::Recherche);
    o.NomConfigObjet = QStringLiteral("Cherche");
    o.Enregistrer();
    // The calls below go through the base interface, as a cell makes them, so they test the
    // overrides and not the class's own Copier.
    ObjetPage& objet = o;
    // A lambda and not a value, because the count has to be read again after the call to be
    // compared with the one taken before it.
    const auto nombre = [&] { return LignesDe(con(), QStringLiteral("select count(*) from ConfigObjet")); };
    const QStringList avant = nombre();

    EXPECT_EQ(objet.CopieTo(&con(), QString()), nullptr);
    EXPECT_EQ(nombre(), avant);

    const std::unique_ptr<ObjetPage> copie = objet.Copie();
    const int32_t n = copie->Numero();
    EXPECT_EQ(copie->Nom(), QStringLiteral("Copie Cherche_%1").arg(n));
    EXPECT_EQ(rangee(n), QStringLiteral("Copie Cherche_%1|Recherche produits|3| |16777215|16777215|-1|-1|1||-1|True")
                             .arg(n));
}

TEST_F(webConfigObjetTest, MembershipNeedsACollectionHoldingTheValue)
{
    // A null pointer and an empty list are both accepted as collections that hold nothing, so
    // callers need no test of their own.
    const QList<int32_t> vide, tables{3, 5};
    EXPECT_FALSE(webConfigObjet::EstDansCollection(3, nullptr));
    EXPECT_FALSE(webConfigObjet::EstDansCollection(3, &vide));
    EXPECT_TRUE(webConfigObjet::EstDansCollection(5, &tables));
    EXPECT_FALSE(webConfigObjet::EstDansCollection(4, &tables));
}

TEST_F(webConfigObjetTest, TheObjectReadsItsOptionsByKind)
{
    // The choice, criterion and table are what LireOptions returns through its arguments; the
    // lines and style are what it leaves in the object's fields.
    struct Cas {
        QString type, options;
        QString choix;
        int32_t critere, table, lignes, style;
    };
    // "20;4;rien;3;12;" reads as 20 lines per page, link style 4, part of the catalogue, table 3,
    // sort criterion 12. When the two leading numbers are absent, as in "tout;", the kinds other
    // than Saisie get 10 and -1. Search and modification strings leave the table and criterion at
    // -1: their table lists are read by LitOptionsTables.
    const QList<Cas> cas{
        {webConfigObjet::Catalogue, "20;4;rien;3;12;", "rien", 12, 3, 20, 4},
        {webConfigObjet::Catalogue, "10;-1;tout;", "tout", -1, -1, 10, -1},
        {webConfigObjet::Catalogue, "tout;", "tout", -1, -1, 10, -1},
        {webConfigObjet::Catalogue, "rien;3;-1;", "rien", -1, 3, 10, -1},
        // A part without table yet: the fields left as passed.
        {webConfigObjet::Catalogue, "20;4;rien", "rien", -1, -1, 20, 4},
        {webConfigObjet::Recherche, "15;2;3;5;", "", -1, -1, 15, 2},
        {webConfigObjet::Modification, "pa3;5;", "", -1, -1, 10, -1},
        {webConfigObjet::Saisie, "pa7;3;", "", -1, -1, 99, 98},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(qPrintable(c.type + " " + c.options));
        webConfigObjet o;
        o.TypeConfigObjet = c.type;
        o.OptionsConfigObjet = c.options;
        // 99 and 98 are values that no options string here contains, so they show whether the
        // fields were written. They survive only for Saisie, whose string has no lines or style.
        o.NbLignesPages = 99;
        o.StyleLienPagesSuite = 98;
        QString choix;
        int32_t critere = -1, table = -1;
        o.LireOptions(choix, critere, table);
        EXPECT_EQ(std::make_tuple(choix, critere, table, o.NbLignesPages, o.StyleLienPagesSuite),
                  std::make_tuple(c.choix, c.critere, c.table, c.lignes, c.style));
    }
}

TEST_F(webConfigObjetTest, TheGeneratorsReadTheRedirectPageAndTheChosenTables)
{
    struct Cas {
        QString options;
        bool avecLignes;
        int32_t lignes, style, redirection;
        QList<int32_t> tables;
    };
    // avecLignes tells whether the string's kind has lines and a style. "pa12;3;5;" read with true
    // therefore falls back to 10 and -1, while with false it leaves 99 and 98 alone. The single
    // blank of an empty options string leaves them alone even with true.
    const QList<Cas> cas{
        {"10;-1;3;5;", true, 10, -1, 0, {3, 5}},
        {"10;-1;pa7;3;", true, 10, -1, 7, {3}},
        {"pa12;3;5;", true, 10, -1, 12, {3, 5}},
        {"pa12;3;5;", false, 99, 98, 12, {3, 5}},
        {"3;5;", false, 99, 98, 0, {3, 5}},
        {" ", true, 99, 98, 0, {}},
        {"10;-1;", true, 10, -1, 0, {}},
        // A last table without its ";" (which no writer makes) ends the list.
        {"10;-1;3;5", true, 10, -1, 0, {3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(qPrintable(c.options));
        webConfigObjet o;
        o.OptionsConfigObjet = c.options;
        o.NbLignesPages = 99;
        o.StyleLienPagesSuite = 98;
        // Unlike the two fields above, the redirect page is set in every case: 55 must disappear,
        // replaced by the number after "pa" or by 0 when there is none.
        o.NumPageRedirection = 55;
        const QList<int32_t> tables = o.LitOptionsTables(c.avecLignes);
        EXPECT_EQ(std::make_tuple(o.NbLignesPages, o.StyleLienPagesSuite, o.NumPageRedirection, tables),
                  std::make_tuple(c.lignes, c.style, c.redirection, c.tables));
    }
}

TEST_F(webConfigObjetTest, TheTableChooserListsTheChosenTablesInTheirOrder)
{
    const int32_t g = groupement(QStringLiteral("Immobilier"));
    const int32_t maisons = table(QStringLiteral("Maisons"), g);
    const int32_t terrains = table(QStringLiteral("Terrains"), g);
    table(QStringLiteral("Bureaux"), g);
    sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, IsLink) "
                       "values (6, 'Texte vert', 'Arial', 10, 0)"));

    // The string names Terrains before Maisons, but the expected list has Maisons first: the
    // chooser follows the order of the tables and not that of the string. Bureaux exists without
    // being chosen and must not appear.
    webConfigObjet recherche =
        objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;%2;").arg(terrains).arg(maisons));
    // Style 6 is labelled "Texte vert", and the class name in the page has an underscore for the
    // blank: "Texte_vert".
    recherche.StyleTexte = 6;
    // <NUMFORM> and <selectNAME> are not filled in by GenereSelectType; they are expected in its
    // result as they stand.
    const QString onchange = QStringLiteral(
        "onchange=\"Javascript:ShowTabl(document.forms['Rech<NUMFORM>'].elements['<selectNAME>'].options["
        "document.forms['Rech<NUMFORM>'].elements['<selectNAME>'].selectedIndex].value)\">\r\n");
    const QString options = QStringLiteral("<OPTION value=\"Table%1\" id=\"Table%1\">Maisons</OPTION>\r\n"
                                           "<OPTION value=\"Table%2\" id=\"Table%2\">Terrains</OPTION>\r\n")
                                .arg(maisons)
                                .arg(terrains);
    EXPECT_EQ(recherche.GenereSelectType(true),
              "<tr><td align=\"right\"><font class=\"Texte_vert\"> Choisissez un type de produits:</font></td>"
              "<td align=\"left\">\r\n<select name=\"<selectNAME>\" "
                  + onchange + options + "</select></td></tr>");
    // Cut at each "<", the fourth piece is the font tag. With false, the class is Obj6 and not the
    // label of style 6.
    EXPECT_EQ(recherche.GenereSelectType(false).section(u'<', 3, 3), "font class=\"Obj6\"> Choisissez un type de produits:");

    // One table: a hidden input, its row left open for the template.
    webConfigObjet modification = objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa7;%1;").arg(terrains));
    EXPECT_EQ(modification.GenereSelectType(true),
              QStringLiteral("<tr><td align=\"right\"><input type=\"Hidden\" name=\"<selectNAME>\" value=\"Table%1\">"
                             "</td><td align=\"left\">")
                  .arg(terrains));
    // GenereSelectType reads the options string itself, so the redirect page is set in the object
    // as a side effect of building the chooser.
    EXPECT_EQ(modification.NumPageRedirection, 7);

    // The input form's string has no lines per page: those of the object stay.
    webConfigObjet saisie = objet(webConfigObjet::Saisie, QStringLiteral("pa12;%1;").arg(maisons));
    saisie.NbLignesPages = 20;
    saisie.StyleLienPagesSuite = 4;
    EXPECT_TRUE(saisie.GenereSelectType(true).contains(QStringLiteral("value=\"Table%1\"").arg(maisons)));
    EXPECT_EQ(std::make_tuple(saisie.NbLignesPages, saisie.StyleLienPagesSuite, saisie.NumPageRedirection),
              std::make_tuple(20, 4, 12));

    // No table chosen, or a new object: nothing.
    EXPECT_EQ(objet(webConfigObjet::Recherche, QStringLiteral("10;-1;")).GenereSelectType(true), "");
    EXPECT_EQ(objet(webConfigObjet::Recherche, QString()).GenereSelectType(true), "");
}

} // namespace
