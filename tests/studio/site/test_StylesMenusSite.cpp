// The menus' style samples and the question before the category buttons go, on a real new
// project's Style and Categorie rows.
#include "studio/site/StylesMenusSite.h"
#include "tests/support/ProjetNeufDeTest.h"

// Runs StylesMenusSite against the database of a test project. One test adds Style rows, checks
// the sample built from each, then checks the fallback sample for numbers that lead to no style.
// The other gives one category its own button picture and checks when the question is asked, with
// answers queued in the recorder that the base fixture supplies.
class StylesMenusSiteTest : public ProjetNeufDeTest
{
protected:
    int32_t style(const QString& label, int32_t couleur, bool gras)
    {
        // The fixed italic False and underline True differ, so a sample that swapped the two flags
        // would fail the checks.
        sql(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, StyleName, FontNameStyle, FontSizeStyle, "
                           "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) "
                           "VALUES (?, ?, 'x', 'Verdana', 10, ?, ?, False, True, True)"),
            {++numero, label, couleur, gras});
        return numero;
    }
    // Incremented before each insert, so the four colour cases get rows 901 to 904.
    int32_t numero = 900;
};

TEST_F(StylesMenusSiteTest, TheSampleShowsTheStyleOnBlackOnlyWhenItsColourIsLight)
{
    struct Cas
    {
        const char* nom;
        int32_t couleur;
        int32_t fond;
    };
    // The background depends on the sum of the three colour bytes: 0x96 is 150, so 3 x 150 = 450
    // still gives white, while 151 + 150 + 150 = 451 gives black.
    const Cas cas[] = {
        {"white, 765", 0xFFFFFF, 0},
        {"450 exactly", 0x96 | (0x96 << 8) | (0x96 << 16), 0xFFFFFF},
        {"451", 0x97 | (0x96 << 8) | (0x96 << 16), 0},
        {"black", 0, 0xFFFFFF},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t n = style(QStringLiteral("L'accueil"), c.couleur, true);
        const StylesMenusSite::Echantillon e = StylesMenusSite::EchantillonStyle(con(), QString::number(n));
        EXPECT_EQ(e.texte, QStringLiteral("L'accueil"));
        EXPECT_EQ(e.police, QStringLiteral("Verdana"));
        EXPECT_TRUE(e.gras);
        EXPECT_FALSE(e.italique);
        EXPECT_TRUE(e.souligne);
        EXPECT_EQ(e.couleur, c.couleur);
        EXPECT_EQ(e.fond, c.fond);
        EXPECT_TRUE(e.coche);
    }
    // The last text would match rows if it were read as part of a condition; getting the fallback
    // shows it is not.
    for (const char* numero : {"-1", "0", "4242", "", "1 OR 1=1"}) {
        SCOPED_TRACE(numero);
        const StylesMenusSite::Echantillon e = StylesMenusSite::EchantillonStyle(con(), QString::fromLatin1(numero));
        EXPECT_EQ(e.texte, QStringLiteral("(Aucun)"));
        EXPECT_EQ(e.police, QStringLiteral("Arial"));
        EXPECT_EQ(e.fond, 0xFFFFFF);
        EXPECT_FALSE(e.coche);
    }
}

TEST_F(StylesMenusSiteTest, SwitchingTheButtonsOffAsksOnlyWhenCategoriesHaveTheirOwn)
{
    EXPECT_TRUE(StylesMenusSite::ConfirmerSansBoutons(con()));
    EXPECT_TRUE(messages.Messages.isEmpty());

    sql(QStringLiteral("UPDATE Categorie SET AutreBoutonCategorieSel = 'sel_1.png' WHERE NumCategorie = "
                       "(SELECT min(NumCategorie) FROM Categorie)"));
    // Answers are taken in order: No makes the first call return false, Yes makes the second
    // return true.
    messages.Reponses << vbNo << vbYes;
    EXPECT_FALSE(StylesMenusSite::ConfirmerSansBoutons(con()));
    EXPECT_TRUE(StylesMenusSite::ConfirmerSansBoutons(con()));
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[0].texte,
              QStringLiteral("Attention, vous avez défini vos propres boutons pour ce menu. Si vous continuez, vous ne "
                             "pourrez voir ces boutons. Désirez-vous continuer ?"));
    EXPECT_EQ(messages.Messages[0].boutons, vbYesNo);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Orvane Studio"));
}
