// The studio's preview of a bound text's fields: each kind of field of one record as the
// embedded browser shows it, the column names without a record, and nested previews that end.
#include "cells/FichiersTemporairesObjet.h"
#include "cells/texte/RemplissageCriteresDonnees.h"
#include "platform/files/AdresseLocale.h"
#include "tests/cells/donnees/ChampsTexteDeTest.h"

#include <QVariant>

namespace {

// Seeds one brand and one product, then lets each test hand a body straight to the filling code.
// The opened text, whose own body is empty, supplies the binding to Produits, and the member that
// fills the markers is shared by the calls of a test. Expected strings are compared whole, so a
// change of a single line break in the preview shows up here.
class ChampsTexteApercuTest : public ChampsTexteDeTest
{
protected:
    void SetUp() override
    {
        // Must come first: the numbers in marques and produits, which the physical table names
        // below are built from, are zero until the base has made the design.
        ChampsTexteDeTest::SetUp();
        // Brand 3 is the record that a Marque of '3' resolves to; a Marque of '9' finds nothing.
        sql(QStringLiteral("insert into Table%1 (num, Nom) values (3, 'Orvane')").arg(marques));
        sql(QStringLiteral("insert into Table%1 (num, Prix) values (1, '12,50')").arg(produits));
        principal.Ouvrir(texte(produits, QString()), &con());
    }

    QString remplir(const QString& corps, int32_t num)
    {
        return remplissage.RemplacerValeurCritere(principal, corps, produits, num);
    }

    // Built with the same two helpers the expected address needs, so it follows the data folder
    // wherever the run puts it. An empty name gives the address of the folder with its final
    // slash, which the case of an empty Notice relies on.
    QString donnees(const QString& nom) { return AdresseLocale(FichiersTemporairesObjet::DossierDonnees() + "/" + nom); }

    RemplissageCriteresDonnees remplissage;
    WebTexte principal;
};

TEST_F(ChampsTexteApercuTest, EachKindOfFieldShowsItsValue)
{
    // A text's preview is its body file, which ends with a line break.
    const int32_t bonjour = texte(-1, QStringLiteral("<p>Bonjour</p>"));
    // Null and empty differ: an empty Notice still gives a link, a null one gives nothing. Only
    // '1' counts as yes, so even the word 'Oui' shows "Non". The kind of a page object is
    // case-sensitive: 'Texte_' finds the text, 'texte_' does not. A relation to a record that does
    // not exist keeps its marker, while an empty one disappears.
    const struct Cas {
        // A pointer to member, because the field's number is known only once SetUp has run; the
        // loop reads it from the fixture. The fixture's numbers have to be public for this: a
        // test's class derives from the fixture and could not take such a pointer to a protected
        // member through the fixture's name.
        int32_t ChampsTexteDeTest::*champ;
        const char* colonne;
        QVariant valeur;
        QString attendu; // "#" stands for the marker left in place
    } cas[] = {
        {&ChampsTexteApercuTest::prix, "Prix", QStringLiteral("<b>9</b>"), QStringLiteral("<b>9</b>")},
        {&ChampsTexteApercuTest::prix, "Prix", QVariant(), QString()},
        {&ChampsTexteApercuTest::actif, "Actif", QStringLiteral("1"), QStringLiteral("Oui")},
        {&ChampsTexteApercuTest::actif, "Actif", QStringLiteral("0"), QStringLiteral("Non")},
        {&ChampsTexteApercuTest::actif, "Actif", QStringLiteral("Oui"), QStringLiteral("Non")},
        {&ChampsTexteApercuTest::actif, "Actif", QString(""), QStringLiteral("Non")},
        {&ChampsTexteApercuTest::actif, "Actif", QVariant(), QStringLiteral("Non")},
        {&ChampsTexteApercuTest::photo, "Photo", QStringLiteral("logo.gif"),
         QStringLiteral("<img src=\"") + donnees("logo.gif") + QStringLiteral("\" border=\"0\"/>")},
        {&ChampsTexteApercuTest::photo, "Photo", QString(""), QString()},
        {&ChampsTexteApercuTest::notice, "Notice", QStringLiteral("notice.pdf"),
         QStringLiteral("<a href=\"") + donnees("notice.pdf") + QStringLiteral("\">12,50</a>")},
        {&ChampsTexteApercuTest::notice, "Notice", QString(""),
         QStringLiteral("<a href=\"") + donnees("") + QStringLiteral("\">12,50</a>")},
        {&ChampsTexteApercuTest::notice, "Notice", QVariant(), QString()},
        {&ChampsTexteApercuTest::marque, "Marque", QStringLiteral("3"), QStringLiteral("Orvane")},
        {&ChampsTexteApercuTest::marque, "Marque", QString(""), QString()},
        {&ChampsTexteApercuTest::marque, "Marque", QStringLiteral("9"), QStringLiteral("#")},
        {&ChampsTexteApercuTest::objet, "Objet", QString(QStringLiteral("Texte_") + QString::number(bonjour)),
         QStringLiteral("<p>Bonjour</p>\r\n")},
        {&ChampsTexteApercuTest::objet, "Objet", QString(QStringLiteral("texte_") + QString::number(bonjour)), QString()},
        {&ChampsTexteApercuTest::objet, "Objet", QStringLiteral("Flash_3"), QString()},
        {&ChampsTexteApercuTest::objet, "Objet", QStringLiteral("sans"), QString()},
        {&ChampsTexteApercuTest::objet, "Objet", QVariant(), QString()},
    };
    for (const Cas& c : cas) {
        // Each case starts from a fresh record 1 that holds only its Prix, so no value of the
        // previous case remains and Notice always has "12,50" as its label.
        sql(QStringLiteral("delete from Table%1").arg(produits));
        sql(QStringLiteral("insert into Table%1 (num, Prix) values (1, '12,50')").arg(produits));
        // A column name cannot be a bound parameter, so it is put into the statement; the value is
        // bound, which lets an empty QVariant arrive as null.
        sql(QStringLiteral("update Table%1 set [%2] = ? where num = 1").arg(produits).arg(c.colonne), {c.valeur});
        const QString m = marqueur(this->*c.champ);
        const QString attendu = c.attendu == QLatin1String("#") ? m : c.attendu;
        // The brackets show that nothing is added around the value and that an empty result is
        // really empty: a null Prix must give exactly "[]".
        EXPECT_EQ(remplir(QStringLiteral("[") + m + QStringLiteral("]"), 1), QStringLiteral("[") + attendu + QStringLiteral("]"))
            << c.colonne << " " << c.valeur.toString().toStdString();
    }
}

TEST_F(ChampsTexteApercuTest, WithoutARecordTheMarkersShowTheColumnNames)
{
    // Mixes the numeric marker and the coded marker of the same field, since the two are treated
    // differently once a real record is shown.
    const QString corps = marqueur(prix) + QStringLiteral(" / &lt;Prix&gt; / ") + marqueur(photo);
    EXPECT_EQ(remplir(corps, -1), QStringLiteral("Prix / Prix / Photo"));
    // A number without a record leaves the body as it was.
    EXPECT_EQ(remplir(corps, -2), corps);
    // Shown, a record leaves a coded marker alone.
    EXPECT_EQ(remplir(corps, 1), QStringLiteral("12,50 / &lt;Prix&gt; / "));
}

TEST_F(ChampsTexteApercuTest, AListShowsTheDetailRecordsThroughItsTemplate)
{
    // Records 4 and 6 hold product '1' and must appear in that order; record 5 belongs to product
    // '2' and must be left out.
    sql(QStringLiteral("insert into Table%1 (num, Produit, Commentaire) values (4, '1', 'Très bien')").arg(tableAvis));
    sql(QStringLiteral("insert into Table%1 (num, Produit, Commentaire) values (5, '2', 'Ailleurs')").arg(tableAvis));
    sql(QStringLiteral("insert into Table%1 (num, Produit, Commentaire) values (6, '1', 'Bien')").arg(tableAvis));
    // Lives until the end of the test, so it spans all the calls to remplir below.
    RemplissageCriteres::Portee portee(remplissage);
    const QString script = QStringLiteral("<script language=\"javascript\">\r\n"
                                          "function ShowRelation(ValeurTable,check){\r\n"
                                          "if (check == true) {\r\n"
                                          "document.all.item(ValeurTable,0).style.display = 'block';\r\n"
                                          "}\r\n"
                                          "else{\r\n"
                                          "document.all.item(ValeurTable,0).style.display = 'none';\r\n"
                                          "}}\r\n"
                                          "</script>");
    // The checkbox passes the same id that the div carries, which is how the script finds the
    // block to show or hide. The block starts hidden.
    const QString debut = QStringLiteral("\r\n") + script
                          + QStringLiteral("\r\n<input type=\"checkbox\" onclick=\"Javascript:ShowRelation('Avis_1',this.checked)\">"
                                           "\r\n<div id=\"Avis_1\" style=\"display:none\">\r\n<table border=\"0\">");
    // Two line breaks precede the first closing cell: one ends the template text's own preview,
    // the other is added by the row. The preview shows the two actions as plain words, not as
    // links.
    EXPECT_EQ(remplir(marqueur(avis), 1),
              debut
                  + QStringLiteral("\r\n<tr><td><p>Très bien</p>\r\n\r\n</td><td>(Modifier)\r\n</td><td>(Supprimer)\r\n</td></tr>"
                                   "\r\n<tr><td><p>Bien</p>\r\n\r\n</td><td>(Modifier)\r\n</td><td>(Supprimer)\r\n</td></tr>"
                                   "\r\n</table></div>"));

    sql("update ListeDe set ModifPossibleListeDe = 0, SuppPossibleListeDe = 0");
    // With no detail record left, the list keeps its script, checkbox and empty table.
    sql(QStringLiteral("delete from Table%1").arg(tableAvis));
    EXPECT_EQ(remplir(marqueur(avis), 1), debut + QStringLiteral("\r\n</table></div>"));

    // Without a template, a list asked for directly gives nothing at all, not even the empty table
    // of the previous step.
    sql("update ListeDe set NumTexteAvance = -1");
    EXPECT_EQ(remplir(QStringLiteral("[") + marqueur(avis) + QStringLiteral("]"), 1), QStringLiteral("[]"));
}

// A list whose records are the record itself, shown by the text that holds the list: each
// preview opens the next, and the fourth shows its list without a template.
TEST_F(ChampsTexteApercuTest, NestedPreviewsStopAtTheFourthLevel)
{
    RemplissageCriteres::Portee portee(remplissage);
    const int32_t numero = texte(produits, QStringLiteral("(&lt;Avis&gt;)"));
    // Turns the list on itself: the detail table is Produits, matched on Prix, and the template is
    // the very text that holds the list. Without the two actions each row has a single cell, which
    // keeps the expected nesting simple.
    sql("update ListeDe set NumTableListeDe = ?, NumChampListeDeArr = ?, NumTexteAvance = ?, ModifPossibleListeDe = 0, "
        "SuppPossibleListeDe = 0",
        {produits, prix, numero});
    // Prix now equals the record's own number, so record 1 is its own and only detail record and
    // every level has exactly one row.
    sql(QStringLiteral("update Table%1 set Prix = '1' where num = 1").arg(produits));
    const QString debut = QStringLiteral("\r\n<script language=\"javascript\">\r\n"
                                         "function ShowRelation(ValeurTable,check){\r\n"
                                         "if (check == true) {\r\n"
                                         "document.all.item(ValeurTable,0).style.display = 'block';\r\n"
                                         "}\r\n"
                                         "else{\r\n"
                                         "document.all.item(ValeurTable,0).style.display = 'none';\r\n"
                                         "}}\r\n"
                                         "</script>\r\n<input type=\"checkbox\" onclick=\"Javascript:ShowRelation('Avis_1',"
                                         "this.checked)\">\r\n<div id=\"Avis_1\" style=\"display:none\">\r\n"
                                         "<table border=\"0\">\r\n<tr><td>");
    const QString fin = QStringLiteral("\r\n</td></tr>\r\n</table></div>");
    // The innermost list: it has its row, but the cell is empty because no further template is
    // opened.
    QString liste = debut + fin;
    // Wraps the innermost list from the inside out. Four turns make five nested lists, and the
    // parentheses added in the final comparison are those of the outer text, so its body appears
    // five times: once for itself and once for each of the four nested previews.
    for (int i = 0; i < 4; ++i)
        liste = debut + QLatin1Char('(') + liste + QStringLiteral(")\r\n") + fin;
    WebTexte t;
    t.Ouvrir(numero, &con());
    EXPECT_EQ(t.Previsu(-1, 1), QLatin1Char('(') + liste + QStringLiteral(")\r\n"));
}

} // namespace
