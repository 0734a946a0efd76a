// Which page line shows which record: the catalogue's PHP that pages through a designed table and
// includes each record's line file, its preview of the first record lines, and the PHP that
// includes the line of one search result; on a new project whose lines and Produits rows the
// tests lay out.
#include "cells/WebLigne.h"
#include "cells/donnees/webConfigObjet.h"
#include "tests/metabase/ConceptionDeTest.h"

#include <QStringList>

namespace {

QString lignesCrlf(const QStringList& lignes)
{
    return lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The row of page links of table `table`, as the catalogue writes it over and under its records.
QStringList liensPages(int n, const QString& table)
{
    return {QStringLiteral("<tr> <td align=\"center\" colspan=3><?php"),
            QStringLiteral("for ($i = 1; $i <= $pagescfg_%1; $i++) {").arg(n),
            QStringLiteral("if ($i != $Indice) { ?>"),
            QStringLiteral("<a class=\"<STYLELIENLPAGES>\" href=\"<FICHCOURANT>?TypeProduits=%1&amp;Indice=<?php echo "
                           "$i; ?>\">[<?php echo $i; ?>]&nbsp;</a><?php")
                .arg(table),
            QStringLiteral("} else { ?>"),
            QStringLiteral("<font class=\"<STYLELIENLPAGES>\">[<?php echo $i; ?>]&nbsp;</font><?php"),
            QStringLiteral("}"),
            QStringLiteral("}"),
            QStringLiteral("?></td></tr>")};
}

class LignesCatalogueTest : public ConceptionDeTest
{
protected:
    void SetUp() override
    {
        ConceptionDeTest::SetUp();
        objet.ConnexionConfigObjet = &con();
        objet.NumConfigObjet = 7;
    }

    // A line of no page, named by its title so that its preview tells it apart.
    void ligne(int32_t numero)
    {
        sql(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, "
                           "AlignTexteTitre, LargeurTitre, CouleurFondTitreLigne, SpacePrec, TitreLigne) "
                           "values (?, ?, -1, ?, -1, 'LEFT', 'LEFT', 100, 16777215, 0, ?)"),
            {numero, QStringLiteral("Produits %1").arg(numero), numero, QStringLiteral("Ligne %1").arg(numero)});
    }
    void produit(const QString& table, int32_t numtable, int32_t numligne)
    {
        sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumLigne, NumPage) values (?, ?, ?, -1)"),
            {table, numtable, numligne});
    }
    // The preview of line `numero` for record `enregistrement`, as the line gives it.
    QString apercu(int32_t numero, int32_t enregistrement)
    {
        WebLigne l;
        l.Ouvrir(numero, &con(), nullptr, false);
        return l.Previsu(enregistrement, 0);
    }
    // A catalogue page: two lines of its own, the model line, two records shown by it.
    void exemple()
    {
        for (int32_t numero : {40, 41, 25})
            ligne(numero);
        produit("Table3", 12, 40);
        produit("Table3", 15, 41);
        produit("Table3", -1, 25);
        produit("Table3", 18, -1);
        produit("Table3", 21, -1);
        // Another table's rows are none of table 3's.
        ligne(50);
        produit("Table4", 2, 50);
        produit("Table4", -1, 50);
    }

    QStringList script(const QString& selection, const QString& modele, const QStringList& branches)
    {
        return QStringList{
                   "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\"><?php $concfg_7 = ovx_base();",
                   "$Indice = filter_var((string)ovx_recu($_GET, 'Indice'), FILTER_VALIDATE_INT);",
                   "if ($Indice === false || $Indice < 1) {",
                   "$Indice = 1;",
                   "}",
                   "$boolEOF = false;",
                   "$str = '" + selection + "';",
                   "$rscfg_7 = $concfg_7->lignes($str);",
                   "$taillecfg_7 = <NBLIGNEPAGES>;",
                   "$pagescfg_7 = (int)ceil(count($rscfg_7) / $taillecfg_7);",
                   "$poscfg_7 = 1;",
                   "if (count($rscfg_7) > 0) { ?>"}
               + liensPages(7, "Table3")
               + QStringList{"<?php $poscfg_7 = ($Indice - 1) * $taillecfg_7 + 1;",
                             "} else {",
                             "$boolEOF = true;",
                             "}",
                             "while ($poscfg_7 <= $Indice * $taillecfg_7 && $poscfg_7 <= count($rscfg_7)) {",
                             "$NumEnreg = (int)$rscfg_7[$poscfg_7 - 1]['num'];",
                             "if ((int)$rscfg_7[$poscfg_7 - 1]['NumLigne'] === -1) { include './lignes/" + modele
                                 + ".php';",
                             "} else {",
                             "switch ((int)$rscfg_7[$poscfg_7 - 1]['NumLigne']) {"}
               + branches
               + QStringList{"}", "} $poscfg_7++;", "} ?>", "", "<?php if (!$boolEOF) { ?>"} + liensPages(7, "Table3")
               + QStringList{"<?php } $rscfg_7 = null;", "$concfg_7 = null; ?></table>"};
    }

    static QStringList branche(int32_t numligne)
    {
        return {QStringLiteral("case %1:").arg(numligne),
                QStringLiteral("include './lignes/%1.php'; break;").arg(numligne)};
    }

    webConfigObjet objet;
};

const QString SansTri = QStringLiteral(
    "SELECT * FROM `Table3` WHERE (`EtatProduit` IS NULL OR `EtatProduit` <> \\'Supprimer\\')");

TEST_F(LignesCatalogueTest, TheCatalogueScriptOfAPageWithItsOwnLinesAndAModelLine)
{
    exemple();
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), true),
              lignesCrlf(script(SansTri, "25", branche(40) + branche(41))));
}

TEST_F(LignesCatalogueTest, ThePreviewShowsTheOwnLinesThenTheModelLineForTheFirstRecords)
{
    exemple();
    const QString attendu = apercu(40, -1) + apercu(41, -1) + apercu(25, 18) + apercu(25, 21);
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), false), attendu);
    // The titles tell the lines apart (a line's preview writes its blanks as &nbsp;).
    EXPECT_GE(attendu.indexOf("Ligne&nbsp;40"), 0);
    EXPECT_LT(attendu.indexOf("Ligne&nbsp;40"), attendu.indexOf("Ligne&nbsp;41"));
    EXPECT_LT(attendu.indexOf("Ligne&nbsp;41"), attendu.indexOf("Ligne&nbsp;25"));
}

TEST_F(LignesCatalogueTest, FiveOfEachKindInThePreviewAndEveryOwnLineInTheScript)
{
    ligne(25);
    produit("Table3", -1, 25);
    QStringList branches;
    QString attendu;
    for (int32_t k = 0; k < 7; ++k) {
        ligne(60 + k);
        produit("Table3", 100 + k, 60 + k);
        produit("Table3", 200 + k, -1);
        branches += branche(60 + k);
        if (k < 5)
            attendu += apercu(60 + k, -1);
    }
    for (int32_t k = 0; k < 5; ++k)
        attendu += apercu(25, 200 + k);
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), true), lignesCrlf(script(SansTri, "25", branches)));
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), false), attendu);
}

TEST_F(LignesCatalogueTest, WithoutAModelLineTheScriptIsEmptyAndThePreviewKeepsTheOwnLines)
{
    ligne(40);
    produit("Table3", 12, 40);
    // The table's model-line row names no line.
    produit("Table3", -1, -1);
    produit("Table3", 18, -1);
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), true), "");
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), false), apercu(40, -1));

    // A model line that is gone from the page lines has no file either.
    produit("Table3", -1, 99);
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), true), "");
    // No row at all.
    EXPECT_EQ(objet.GenereLignesCatalogue(8, QString(), true), "");
    EXPECT_EQ(objet.GenereLignesCatalogue(8, QString(), false), "");
}

TEST_F(LignesCatalogueTest, OwnLinesWithoutBranchGoneOrNamedTwice)
{
    ligne(25);
    produit("Table3", -1, 25);
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), true), lignesCrlf(script(SansTri, "25", {})));

    // Two records naming the same line give the same branch twice (the first runs); a record
    // whose line is gone gets none.
    ligne(40);
    produit("Table3", 12, 40);
    produit("Table3", 13, 40);
    produit("Table3", 14, 77);
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), true),
              lignesCrlf(script(SansTri, "25", branche(40) + branche(40))));
    EXPECT_EQ(objet.GenereLignesCatalogue(3, QString(), false), apercu(40, -1) + apercu(40, -1));
}

TEST_F(LignesCatalogueTest, TheSortColumnIsAQuotedIdentifierInsideAPhpLiteral)
{
    ligne(25);
    produit("Table3", -1, 25);
    const struct {
        QString tri;
        QString selection;
    } cas[] = {
        {"Prix", SansTri + " ORDER BY `Prix`, `num`"},
        {"Prix`HT", SansTri + " ORDER BY `Prix``HT`, `num`"},
        {"Prix' OR '1", SansTri + " ORDER BY `Prix\\' OR \\'1`, `num`"},
        {"Prix\\", SansTri + " ORDER BY `Prix\\\\`, `num`"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tri.toStdString());
        EXPECT_EQ(objet.GenereLignesCatalogue(3, c.tri, true), lignesCrlf(script(c.selection, "25", {})));
    }
}

TEST_F(LignesCatalogueTest, TheResultDispatchOfTwoTables)
{
    produit("Table3", 12, 40);
    produit("Table5", 30, 44);
    produit("Table3", -1, 25);
    produit("Table5", -1, 26);
    produit("Table6", -1, -1);
    const QStringList debut{"<?php if (isset($rs_rech['NumLigne'])) {", "$NumEnreg = (int)$rs_rech['num'];",
                            "switch ((int)$rs_rech['NumLigne']) {"};
    EXPECT_EQ(objet.GenereLignesResultat(),
              lignesCrlf(debut + branche(40) + branche(44)
                         + QStringList{"default:", "switch ($NomType) {", "case 'Table3':",
                                       "include './lignes/25.php'; break;", "case 'Table5':",
                                       "include './lignes/26.php'; break;", "}", "}", "} ?>"}));
}

TEST_F(LignesCatalogueTest, TheResultDispatchWithoutProduitsRows)
{
    EXPECT_EQ(objet.GenereLignesResultat(),
              lignesCrlf({"<?php if (isset($rs_rech['NumLigne'])) {", "$NumEnreg = (int)$rs_rech['num'];",
                          "switch ((int)$rs_rech['NumLigne']) {", "default:", "switch ($NomType) {", "}", "}",
                          "} ?>"}));
}

} // namespace
