// Names, numbers and deletion rules that every kind of page object follows.
#include "cells/NomsObjets.h"

#include "tests/cells/ObjetsDeTest.h"

#include <gtest/gtest.h>

TEST(NomsObjets, CopyNames)
{
    struct Cas {
        QString source;
        int32_t numero;
        QString attendu;
    };
    // NomCopie puts "Copie de " in front of the name and "_" plus the number behind it. A name
    // that already starts with "Copie de" is not prefixed again, so "Copie de Accueil_12" copied
    // as 13 only gains "_13" and its old number stays. The match minds case, hence the second
    // prefix on "copie de Accueil", but it does not need the final space: "Copie de" becomes
    // "Copie de_4".
    const Cas cas[] = {
        {QStringLiteral("Accueil"), 12, QStringLiteral("Copie de Accueil_12")},
        {QStringLiteral("Copie de Accueil_12"), 13, QStringLiteral("Copie de Accueil_12_13")},
        {QStringLiteral("Copie de"), 4, QStringLiteral("Copie de_4")},
        {QStringLiteral("copie de Accueil"), 5, QStringLiteral("Copie de copie de Accueil_5")},
        {QString(), 1, QStringLiteral("Copie de _1")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source.toStdString());
        EXPECT_EQ(NomsObjets::NomCopie(c.source, c.numero), c.attendu);
    }
    // NomCopieTo adds the "_" and the number but no prefix. The apostrophe comes back single, so
    // the result is plain text and not an SQL literal.
    EXPECT_EQ(NomsObjets::NomCopieTo(QStringLiteral("Copie de Accueil"), 3), "Copie de Accueil_3");
    EXPECT_EQ(NomsObjets::NomCopieTo(QStringLiteral("L'été"), 1), "L'été_1");
}

TEST(NomsObjets, UniqueNameCountsTheOtherNamesakes)
{
    // The INSERT leaves NumTexte out, so the expectations below rely on the rows being numbered 1
    // to 5 in this order: the two "Menu" are 1 and 2, "Autre" is 5. Number 6 belongs to no row and
    // so excludes none. "menu " with its trailing space is not a namesake of "Menu"; if it were,
    // the first result would be "Menu_4".
    BaseDeTest base({QStringLiteral("Texte")});
    for (const char* nom : {"Menu", "Menu", "L'équipe", "menu ", "Autre"})
        base.Con().Execute(QStringLiteral("INSERT INTO Texte (NomTexte) VALUES (?)"), {QString::fromUtf8(nom)});
    const auto unique = [&](const QString& nom, int32_t numero) {
        return NomsObjets::NomUnique(base.Con(), QStringLiteral("Texte"), QStringLiteral("NumTexte"),
                                     QStringLiteral("NomTexte"), nom, numero);
    };
    // Two other texts bear "Menu": the third one takes "_3".
    EXPECT_EQ(unique(QStringLiteral("Menu"), 6), "Menu_3");
    // Text 1 itself is not counted.
    EXPECT_EQ(unique(QStringLiteral("Menu"), 1), "Menu_2");
    // The database compares names as Access does, without regard to case.
    EXPECT_EQ(unique(QStringLiteral("MENU"), 6), "MENU_3");
    EXPECT_EQ(unique(QStringLiteral("L'équipe"), 6), "L'équipe_2");
    // The only bearer of this name is text 5 itself, which is left out of the count, so zero
    // others remain and the name comes back without a suffix.
    EXPECT_EQ(unique(QStringLiteral("Autre"), 5), "Autre");
    EXPECT_EQ(unique(QStringLiteral("Seul"), 6), "Seul");
    EXPECT_EQ(unique(QString(), 6), "");
    // A name is data, never SQL.
    EXPECT_EQ(unique(QStringLiteral("x' OR '1'='1"), 6), "x' OR '1'='1");
}

namespace {

// Pages 1 and 2, each with lines, whose cells show text 7 here and there.
class NomsObjetsSuppression : public ::testing::Test
{
protected:
    NomsObjetsSuppression()
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, ModifPage) VALUES "
                                          "(1, 'Accueil', False), (2, 'Contact', False), (3, 'Autre', False)"));
        base.Con().Execute(QStringLiteral("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES "
                                          "(10, 1, 1), (11, 1, 2), (20, 2, 1), (30, 3, 1)"));
        // numcase, numligne, position, kind, number
        ajouter(100, 10, 1, "Texte", 7);
        ajouter(101, 10, 2, "Image", 7);
        ajouter(102, 10, 3, "Texte", 7);
        ajouter(103, 10, 4, "Texte", 8);
        ajouter(110, 11, 1, "Texte", 9);
        ajouter(200, 20, 1, "Texte", 7);
        ajouter(201, 20, 2, "Texte", 9);
        ajouter(300, 30, 1, "Texte", 9);
    }

    void ajouter(int numcase, int numligne, int position, const char* type, int numero)
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Case (numcase, numligne, PositionCase, TypeObjetCase, "
                                          "NumObjetCase) VALUES (?, ?, ?, ?, ?)"),
                           {numcase, numligne, position, QString::fromLatin1(type), numero});
    }

    QStringList cases() { return base.Lignes(QStringLiteral("SELECT numcase, numligne, PositionCase FROM Case ORDER BY numcase")); }
    QStringList pages() { return base.Lignes(QStringLiteral("SELECT NumPage, ModifPage FROM Page ORDER BY NumPage")); }

    // This initialiser runs before the constructor body, so the three tables exist when the first
    // INSERT is executed.
    BaseDeTest base{{QStringLiteral("Page"), QStringLiteral("Ligne"), QStringLiteral("Case")}};
};

} // namespace

TEST_F(NomsObjetsSuppression, DeletesEveryCellOfTheObjectClosesTheRanksAndMarksThePages)
{
    EXPECT_EQ(NomsObjets::SupprimerCasesObjet(base.Con(), QStringLiteral("Texte"), 7), 3);
    EXPECT_EQ(cases(), (QStringList{"101|10|1", "103|10|2", "110|11|1", "201|20|1", "300|30|1"}));
    EXPECT_EQ(pages(), (QStringList{"1|True", "2|True", "3|False"}));
}

TEST_F(NomsObjetsSuppression, SparesTheCellNamed)
{
    // The last argument is a cell number. Cell 102 stays and counts when the ranks are closed, so
    // 103 ends at rank 3 instead of 2.
    EXPECT_EQ(NomsObjets::SupprimerCasesObjet(base.Con(), QStringLiteral("Texte"), 7, 102), 2);
    EXPECT_EQ(cases(), (QStringList{"101|10|1", "102|10|2", "103|10|3", "110|11|1", "201|20|1", "300|30|1"}));
    EXPECT_EQ(pages(), (QStringList{"1|True", "2|True", "3|False"}));
}

TEST_F(NomsObjetsSuppression, AnObjectNoCellShowsChangesNothing)
{
    // Number 7 exists as a text and as an image, but not as a Flash object, so no row matches and
    // no page is marked.
    EXPECT_EQ(NomsObjets::SupprimerCasesObjet(base.Con(), QStringLiteral("Flash"), 7), 0);
    EXPECT_EQ(cases().size(), 8);
    EXPECT_EQ(pages(), (QStringList{"1|False", "2|False", "3|False"}));
}

TEST(NomsObjets, StyleBroughtIntoAnotherProjectNeverPointsBack)
{
    BaseDeTest source({QStringLiteral("Style")});
    BaseDeTest destination({QStringLiteral("Style")});
    // Style 5 here and style 1 of the destination differ only by their number, which makes them
    // equal for the copy.
    source.Con().Execute(QStringLiteral(
        "INSERT INTO Style (NumStyle, StyleLabel, StyleName, FontNameStyle, FontSizeStyle, FontColorStyle, "
        "FontBoldStyle) VALUES (4, 'Titre rouge', 'Titre_rouge', 'Arial', 14, 255, True), "
        "(5, 'Corps', 'Corps', 'Verdana', 10, 0, False)"));
    destination.Con().Execute(QStringLiteral(
        "INSERT INTO Style (NumStyle, StyleLabel, StyleName, FontNameStyle, FontSizeStyle, FontColorStyle, "
        "FontBoldStyle) VALUES (1, 'Corps', 'Corps', 'Verdana', 10, 0, False), "
        "(4, 'Autre', 'Autre', 'Courier', 8, 0, False)"));

    // Style 4 of the source is not in the destination, whose own style 4 is another one.
    const int32_t titre = NomsObjets::CopierStyleVers(source.Con(), 4, destination.Con());
    EXPECT_EQ(titre, 5);
    EXPECT_EQ(destination.Lignes(QStringLiteral("SELECT NumStyle, StyleLabel, FontSizeStyle, FontColorStyle, "
                                                "FontBoldStyle FROM Style WHERE NumStyle = 5")),
              QStringList{"5|Titre rouge|14|255|True"});
    // Brought again, it is found rather than copied twice.
    EXPECT_EQ(NomsObjets::CopierStyleVers(source.Con(), 4, destination.Con()), 5);
    // An equal style of the destination serves.
    EXPECT_EQ(NomsObjets::CopierStyleVers(source.Con(), 5, destination.Con()), 1);
    // No style, or one missing from the source.
    EXPECT_EQ(NomsObjets::CopierStyleVers(source.Con(), -1, destination.Con()), -1);
    // Zero is handed back as it came, whereas 99, a number without a row, becomes -1.
    EXPECT_EQ(NomsObjets::CopierStyleVers(source.Con(), 0, destination.Con()), 0);
    EXPECT_EQ(NomsObjets::CopierStyleVers(source.Con(), 99, destination.Con()), -1);
    // Two styles at the start plus one copy: the later calls inserted no row.
    EXPECT_EQ(destination.Lignes(QStringLiteral("SELECT count(*) FROM Style")), QStringList{"3"});
}
