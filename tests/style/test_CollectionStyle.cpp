/*
 * Checks a list of site styles against a test database, then the list of per-text styles, which is
 * built from values alone. A database test inserts Style rows, fills a CollectionStyle through
 * Ouvrir, and compares both the entries in memory and the rows left in the tables. The library
 * window and the style editor are played by lambdas held in a local object, which has to exist
 * before the call that opens the window. Refusals are checked by the error number the call raises.
 */
#include "tests/support/BaseDeTest.h"
#include "style/CollectionStyle.h"
#include "style/CollectionWebStyle.h"
#include "style/BibliothequeStyles.h"
#include "style/EditeurStyle.h"
#include "platform/base/Erreur.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NumeroErreur.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the labels in collection order, so one comparison checks content, order and count
// together.
QStringList libelles(const CollectionStyle& collection)
{
    QStringList liste;
    for (const CollectionStyle::Style& style : collection)
        liste << style->StyleLabel;
    return liste;
}

// The style library and the style editor, played by the test for its own scope.
struct BibliothequeDeTest : BibliothequeStyles {
    // Inside action(std::move(action)) the inner name is the parameter, which hides the member
    // being initialised.
    explicit BibliothequeDeTest(std::function<void(CollectionStyle&)> action) : action(std::move(action)) {}
    void Ouvrir(CollectionStyle& collection) override { action(collection); }
    std::function<void(CollectionStyle&)> action;
    // Must stay declared after action: members are built in order and destroyed in reverse, so the
    // scope starts once the callable exists and ends before it is destroyed.
    Portee portee{*this};
};

// The style is passed by reference, so what the lambda writes into it is what the caller finds
// once Ouvrir returns.
struct EditeurDeTest : EditeurStyle {
    explicit EditeurDeTest(std::function<void(WebStyle&, bool)> action) : action(std::move(action)) {}
    void Ouvrir(WebStyle& style, bool modif) override { action(style, modif); }
    std::function<void(WebStyle&, bool)> action;
    Portee portee{*this};
};

// GoogleTest builds the fixture anew for each test, which is why the tests can reuse the numbers
// 1, 2 and 3 without clearing tables. Page and Ligne are present because the in-use check depends
// on their rows.
class CollectionStyleBase : public ::testing::Test
{
protected:
    BaseDeTest base{{QStringLiteral("Style"), QStringLiteral("Page"), QStringLiteral("Ligne")}};
    ScopedMessageRecorder messages;

    // Yes/no columns are stored as -1 and 0. The text colour (255) and the hover colour (65280)
    // differ, so reading one into the other would show. Without nomClasse the StyleName column
    // receives Null.
    void ajouterStyle(int numero, const QString& libelle, bool lien, const QVariant& nomClasse = QVariant())
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, StyleName, FontNameStyle, "
                                          "FontSizeStyle, FontColorStyle, FontBoldStyle, FontItalicStyle, "
                                          "FontUnderlineStyle, IsLink, LinkFontBoldStyle, LinkFontItalicStyle, "
                                          "LinkFontUnderlineStyle, LinkFontColorStyle) "
                                          "VALUES (?, ?, ?, 'Verdana', 14, 255, -1, 0, -1, ?, -1, 0, -1, 65280)"),
                           {numero, libelle, nomClasse, lien ? -1 : 0});
    }

    // Each row comes back as its columns joined by a bar, with yes/no values spelled out, as in
    // "1|Titre|Verdana|14|True|65280".
    QStringList lignesStyle()
    {
        return base.Lignes(QStringLiteral("SELECT NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, IsLink, "
                                          "LinkFontColorStyle FROM Style ORDER BY NumStyle"));
    }
};

TEST_F(CollectionStyleBase, OuvrirListsTheStylesOfOneKindAndReturnsTheNumberGiven)
{
    ajouterStyle(1, QStringLiteral("Titre"), false, QStringLiteral("classe_titre"));
    // The link sits between two text styles, so a listing that ignored the kind would give three
    // labels instead of Titre and Corps.
    ajouterStyle(2, QStringLiteral("Lien"), true);
    ajouterStyle(3, QStringLiteral("Corps"), false);

    CollectionStyle textes;
    EXPECT_EQ(textes.Ouvrir(&base.Con(), 77, false), 77); // no such style: still the number given
    EXPECT_EQ(libelles(textes), (QStringList{"Titre", "Corps"}));
    EXPECT_FALSE(textes.IsLink);
    EXPECT_EQ(textes.ConnexionCollectionStyle, &base.Con());
    const CollectionStyle::Style& titre = textes.Item(1);
    EXPECT_EQ(titre->numstyle, 1);
    EXPECT_EQ(titre->StyleName, "classe_titre");
    EXPECT_EQ(textes.Item(2)->StyleName, ""); // a Null class name reads empty
    EXPECT_EQ(titre->FontNameStyle, "Verdana");
    EXPECT_EQ(titre->FontSizeStyle, 14);
    EXPECT_EQ(titre->FontColorStyle, 255);
    EXPECT_TRUE(titre->FontBoldStyle && !titre->FontItalicStyle && titre->FontUnderlineStyle);
    EXPECT_TRUE(titre->LinkFontBoldStyle && !titre->LinkFontItalicStyle && titre->LinkFontUnderlineStyle);
    EXPECT_EQ(titre->LinkFontColorStyle, 65280);
    EXPECT_EQ(titre->ConnexionStyle, &base.Con());

    CollectionStyle liens;
    // The fourth argument asks for link styles; left out, as in the call above, the text styles
    // are listed.
    EXPECT_EQ(liens.Ouvrir(&base.Con(), -1, false, true), -1);
    EXPECT_EQ(libelles(liens), QStringList{"Lien"});
    EXPECT_TRUE(liens.Item(1)->IsLink);

    // The collection is not emptied: a second opening lists everything again.
    textes.Ouvrir(&base.Con(), 1, false);
    EXPECT_EQ(libelles(textes), (QStringList{"Titre", "Corps", "Titre", "Corps"}));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(CollectionStyleBase, OuvrirReadsNullColumnsAsTheDefaultLookAndRefusesNumbersBeyond16Bits)
{
    // Only the number and the label are supplied. Font, size and colour then have to come out as
    // Arial, 10 and 0 rather than as an empty name and size 0.
    base.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel) VALUES (4, 'Vide')"));
    CollectionStyle collection;
    collection.Ouvrir(&base.Con(), 4, false);
    ASSERT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Item(1)->FontNameStyle, "Arial");
    EXPECT_EQ(collection.Item(1)->FontSizeStyle, 10);
    EXPECT_EQ(collection.Item(1)->FontColorStyle, 0);

    // A style number is held in 16 bits, at most 32767. 40000 would wrap to -25536, so the call
    // raises the overflow error instead.
    EXPECT_EQ(NumeroErreur([&] { collection.Ouvrir(&base.Con(), 40000, false); }), Erreur::Depassement);
}

TEST_F(CollectionStyleBase, OuvrirWithDisplayShowsTheWindowAndReturnsItsChoice)
{
    ajouterStyle(1, QStringLiteral("Titre"), false);
    ajouterStyle(2, QStringLiteral("Corps"), false);
    int16_t preselection = 0;
    int styles = 0;
    // The lambda notes what the window would see and then makes a choice. The number asked for is
    // already in numstyle when the window opens, and the one left there becomes the result: 1 goes
    // in, 2 comes out.
    BibliothequeDeTest fenetre([&](CollectionStyle& collection) {
        preselection = collection.numstyle;
        styles = collection.Count();
        collection.numstyle = 2;
    });
    CollectionStyle collection;
    EXPECT_EQ(collection.Ouvrir(&base.Con(), 1, true), 2);
    EXPECT_EQ(preselection, 1);
    EXPECT_EQ(styles, 2);
    // Position turns a style number into its place in the list, counted from 1; 0 means the number
    // is not listed.
    EXPECT_EQ(collection.Position(1), 1);
    EXPECT_EQ(collection.Position(2), 2);
    EXPECT_EQ(collection.Position(-1), 0);
}

TEST_F(CollectionStyleBase, EnregistrerSavesEveryStyleOnTheCollectionsConnection)
{
    ajouterStyle(1, QStringLiteral("Titre"), false);
    ajouterStyle(2, QStringLiteral("Corps"), false);
    CollectionStyle collection;
    collection.Ouvrir(&base.Con(), -1, false);
    for (const CollectionStyle::Style& style : collection) {
        // With its own connection gone, a style can only be saved if the collection supplies the
        // one it was opened with.
        style->ConnexionStyle = nullptr;
        style->FontSizeStyle = 20;
    }
    collection.Item(2)->StyleLabel = QStringLiteral("Corps d'été");
    // False is the result of a save that went through, as the rows below show; it must not be read
    // as a failure.
    EXPECT_FALSE(collection.Enregistrer());
    EXPECT_EQ(lignesStyle(), (QStringList{"1|Titre|Verdana|20|False|65280", "2|Corps d'été|Verdana|20|False|65280"}));
}

TEST_F(CollectionStyleBase, StylesAreSharedAndFoundByPositionOrKey)
{
    CollectionStyle collection;
    auto propre = std::make_shared<WebStyle>();
    // The pointer given is the one stored, not a copy of the style. That is why the later change
    // made through propre shows up when the entry is found by its key.
    EXPECT_EQ(collection.AddStyle(propre, QStringLiteral("Cle")), propre);
    // The text flags run true, false, true and the numbers are all different, so an argument that
    // landed in a neighbouring field would fail a check below.
    const CollectionStyle::Style ajoute = collection.Add(
        QStringLiteral("nom"), QStringLiteral("Georgia"), 12, 0x123456, true, false, true, &base.Con(), 9,
        QStringLiteral("Libellé"), false, true, true, false, 0xFF);
    EXPECT_EQ(ajoute->StyleName, "nom");
    EXPECT_EQ(ajoute->FontNameStyle, "Georgia");
    EXPECT_EQ(ajoute->FontSizeStyle, 12);
    EXPECT_EQ(ajoute->FontColorStyle, 0x123456);
    EXPECT_TRUE(ajoute->FontBoldStyle && !ajoute->FontItalicStyle && ajoute->FontUnderlineStyle);
    EXPECT_EQ(ajoute->ConnexionStyle, &base.Con());
    EXPECT_EQ(ajoute->numstyle, 9);
    EXPECT_EQ(ajoute->StyleLabel, "Libellé");
    EXPECT_TRUE(!ajoute->LinkFontBoldStyle && ajoute->IsLink && ajoute->LinkFontUnderlineStyle
                && !ajoute->LinkFontItalicStyle);
    EXPECT_EQ(ajoute->LinkFontColorStyle, 0xFF);

    propre->StyleLabel = QStringLiteral("changé dehors");
    EXPECT_EQ(collection.Item(QStringLiteral("cle"))->StyleLabel, "changé dehors"); // keys ignore case
    EXPECT_EQ(collection.Count(), 2);
    // Case is ignored when adding too: CLE collides with Cle, even though the object offered is
    // the one already stored under that key.
    EXPECT_EQ(NumeroErreur([&] { collection.AddStyle(propre, QStringLiteral("CLE")); }), Erreur::CleDejaAssociee);
    // With two entries, 3 is the first position past the end. A bad position and an unknown key
    // raise different errors.
    EXPECT_EQ(NumeroErreur([&] { collection.Item(3); }), Erreur::IndiceHorsLimites);
    EXPECT_EQ(NumeroErreur([&] { collection.Remove(QStringLiteral("autre")); }), Erreur::ArgumentIncorrect);
    // Removing the first entry closes the gap, so the second one moves to position 1.
    collection.Remove(QStringLiteral("Cle"));
    EXPECT_EQ(collection.Item(1), ajoute);
}

// ---- The library window's commands

TEST_F(CollectionStyleBase, AjouterStyleListsTheNewStyleOnlyWhenTheEditorKeepsIt)
{
    ajouterStyle(1, QStringLiteral("Titre"), true);
    CollectionStyle collection;
    collection.Ouvrir(&base.Con(), -1, false, true);
    bool annuler = true;
    // One editor plays both outcomes: annuler is captured by reference, so changing it later
    // changes what the next call does.
    EditeurDeTest editeur([&](WebStyle& style, bool modif) {
        EXPECT_FALSE(modif);
        if (annuler) {
            // The new row already exists when the editor opens, so cancelling means deleting it as
            // well as leaving -1 as the number.
            style.Supprimer();
            style.numstyle = -1;
        } else {
            style.StyleLabel = QStringLiteral("Lien vert");
            style.Enregistrer();
        }
    });
    EXPECT_EQ(collection.AjouterStyle(), nullptr);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(lignesStyle(), QStringList{"1|Titre|Verdana|14|True|65280"});

    annuler = false;
    const CollectionStyle::Style nouveau = collection.AjouterStyle();
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(collection.Item(2), nouveau);
    // The cancelled style left no trace in the numbering: its row is gone, so the next number
    // after 1 is 2 again.
    EXPECT_EQ(nouveau->numstyle, 2);
    EXPECT_EQ(lignesStyle().last(), "2|Lien vert|Arial|10|True|16711680"); // of the collection's kind
}

TEST_F(CollectionStyleBase, CopierStyleSavesACopyUnderAFreeLabelListedLast)
{
    ajouterStyle(1, QStringLiteral("Titre"), false);
    // The first label a copy of Titre would take is already in use, so the suffix has to be added
    // twice.
    ajouterStyle(2, QStringLiteral("Titre copie"), false);
    CollectionStyle collection;
    collection.Ouvrir(&base.Con(), 2, false);
    const CollectionStyle::Style copie = collection.CopierStyle(1);
    EXPECT_EQ(libelles(collection), (QStringList{"Titre", "Titre copie", "Titre copie copie"}));
    EXPECT_EQ(collection.Item(3), copie);
    // Copying does not move the selection: numstyle stays at the 2 it was opened with, although
    // the copy is number 3.
    EXPECT_EQ(collection.numstyle, 2);
    EXPECT_EQ(lignesStyle().last(), "3|Titre copie copie|Verdana|14|False|65280");
}

TEST_F(CollectionStyleBase, SupprimerStyleKeepsAStyleInUse)
{
    for (int numero = 1; numero <= 4; ++numero)
        ajouterStyle(numero, QStringLiteral("Style %1").arg(numero), false);
    // Styles 1, 2 and 3 are each used in one place only: a page title, page links, a line title.
    // Leaving out one of these lookups would therefore fail one check. Style 4 is used nowhere.
    base.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, StyleTitrePage, StyleLien) VALUES (1, 1, 0)"));
    base.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, StyleTitrePage, StyleLien) VALUES (2, 0, 2)"));
    base.Con().Execute(QStringLiteral("INSERT INTO Ligne (numpage, StyleTitre) VALUES (2, 3)"));
    CollectionStyle collection;
    collection.Ouvrir(&base.Con(), -1, false);

    EXPECT_TRUE(collection.StyleUtilise(1)); // page title
    EXPECT_TRUE(collection.StyleUtilise(2)); // page links
    EXPECT_TRUE(collection.StyleUtilise(3)); // line title only
    EXPECT_FALSE(collection.StyleUtilise(4));
    for (const int position : {1, 2, 3})
        EXPECT_FALSE(collection.SupprimerStyle(position));
    EXPECT_EQ(collection.Count(), 4);

    // An unused style leaves both the list and the table, while the refusals above returned false
    // and kept all four entries.
    EXPECT_TRUE(collection.SupprimerStyle(4));
    EXPECT_EQ(libelles(collection), (QStringList{"Style 1", "Style 2", "Style 3"}));
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NumStyle FROM Style ORDER BY NumStyle")),
              (QStringList{"1", "2", "3"}));
}

// ---- CollectionWebStyle

TEST(CollectionWebStyleTest, T_AddBuildsPerTextStylesFromValues)
{
    CollectionWebStyle collection;
    const CollectionWebStyle::Style simple = collection.Add(QStringLiteral("s_1"), QStringLiteral("Arial"), 9, 0xFF,
                                                            false, true, false, QStringLiteral("un"));
    EXPECT_EQ(simple->StyleName, "s_1");
    EXPECT_EQ(simple->FontSizeStyle, 9);
    EXPECT_TRUE(!simple->FontBoldStyle && simple->FontItalicStyle && !simple->FontUnderlineStyle);

    // After the three font flags come T_Atraiter, T_NumStyleRef, T_NumTexte, T_StyleMort and the
    // optional number: here true, 7, 120, 2 and 12.
    const CollectionWebStyle::Style mort = collection.T_Add(QStringLiteral("s_2"), QStringLiteral("Tahoma"), 11, 3,
                                                            true, false, true, true, 7, 120, 2, 12);
    EXPECT_EQ(mort->numstyle, 12);
    EXPECT_TRUE(mort->T_Atraiter);
    EXPECT_EQ(mort->T_NumStyleRef, 7);
    EXPECT_EQ(mort->T_NumTexte, 120);
    EXPECT_TRUE(mort->T_StyleMort); // any non-zero value
    EXPECT_EQ(mort->FontNameStyle, "Tahoma");

    // Without the last argument the number is -1, and a T_StyleMort argument of 0 reads as false.
    const CollectionWebStyle::Style vivant = collection.T_Add(QStringLiteral("s_3"), QStringLiteral("Arial"), 10, 0,
                                                              false, false, false, false, 3, 1, 0);
    EXPECT_EQ(vivant->numstyle, -1);
    EXPECT_FALSE(vivant->T_StyleMort);

    EXPECT_EQ(collection.Count(), 3);
    EXPECT_EQ(collection.Item(QStringLiteral("UN")), simple);
    // 40000 does not fit in 16 bits. The refusal must leave no half-built entry behind, hence the
    // second check that the count is still 3.
    EXPECT_EQ(NumeroErreur([&] {
                  collection.T_Add(QString(), QString(), 10, 0, false, false, false, false, 0, 0, 0, 40000);
              }),
              Erreur::Depassement);
    EXPECT_EQ(collection.Count(), 3);
    collection.Remove(1);
    EXPECT_EQ(collection.Item(1), mort);
}

} // namespace
