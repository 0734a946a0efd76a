// The site theme record (table ThemeSite) and the theme list.
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "studio/site/cListeThemeSite.h"
#include "studio/site/themesite.h"
#include "tests/support/NumeroErreur.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A project database made from the shipped schema script.
class ProjetTheme : public ::testing::Test
{
protected:
    // Must stay above con: the reference is bound from it during construction, and it has to
    // outlive the reference's use.
    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();
};

// Every member, in the order of the table's columns, as text.
QStringList valeurs(const themesite& t)
{
    // Turning flags into words and numbers into digits gives one list of texts, so two records can
    // be compared in a single check and a failure shows the differing entries.
    auto b = [](bool v) { return v ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    auto n = [](int32_t v) { return QString::number(v); };
    // Positions matter to the callers: index 0 is the number, which one test overwrites, and the
    // last two are CouleurDefaut then IsModele, the reverse of the order in which the list's Add
    // takes them.
    return {n(t.NumThemeSite), t.NomThemeSite, t.Separateur, t.BordureCouleurSite, t.CouleurMenuPages,
            t.CouleurMenuCategories, t.FontNameStyleR, n(t.FontSizeStyleR), t.FontColorStyleR,
            b(t.FontBoldStyleR), b(t.FontItalicStyleR), b(t.FontUnderlineStyleR), b(t.LinkFontItalicStyleR),
            b(t.LinkFontUnderLineStyleR), t.LinkFontColorStyleR, t.FontNameStyleP, n(t.FontSizeStyleP),
            t.FontColorStyleP, b(t.FontBoldStyleP), b(t.FontItalicStyleP), b(t.FontUnderlineStyleP),
            b(t.LinkFontItalicStyleP), b(t.LinkFontUnderLineStyleP), t.LinkFontColorStyleP, t.FontNameStyleT,
            n(t.FontSizeStyleT), t.FontColorStyleT, b(t.FontBoldStyleT), b(t.FontItalicStyleT),
            b(t.FontUnderlineStyleT), t.CouleurCaseMenuCategories, t.CouleurCaseMenuPages, t.TypBouton,
            t.TypBoutonDetail, t.CouleurBody, t.FontNameStyleTxt, n(t.FontSizeStyleTxt), t.FontColorStyleTxt,
            b(t.FontBoldStyleTxt), b(t.FontItalicStyleTxt), b(t.FontUnderlineStyleTxt), t.CouleurFondTitreLigne,
            t.CouleurFondPage, t.CouleurDefaut, b(t.IsModele)};
}

// A theme whose every member differs from a new record's: texts with apostrophes, mixed flags,
// and one empty text.
themesite themeRempli()
{
    themesite t;
    // Deliberately unlike the number a save into an empty table gives, which is 1, so a test can
    // tell whether this value was used.
    t.NumThemeSite = 77;
    t.NomThemeSite = QStringLiteral("L'été indien");
    t.Separateur = QStringLiteral(" · ");
    t.BordureCouleurSite = QStringLiteral("#808080");
    // A null QString, the case where a save might write Null; the reload test checks that the
    // column holds an empty text.
    t.CouleurMenuPages = QString();
    t.CouleurMenuCategories = QStringLiteral("#abcdef");
    t.FontNameStyleR = QStringLiteral("Trebuchet MS");
    t.FontSizeStyleR = 11;
    // The numbered colours run from #000001 to #00000C, each used once, so two colour columns
    // exchanged on save or load would show up in the comparison.
    t.FontColorStyleR = QStringLiteral("#000001");
    t.FontBoldStyleR = true;
    t.FontItalicStyleR = false;
    t.FontUnderlineStyleR = true;
    t.LinkFontItalicStyleR = true;
    t.LinkFontUnderLineStyleR = false;
    t.LinkFontColorStyleR = QStringLiteral("#000002");
    t.FontNameStyleP = QStringLiteral("Verdana");
    t.FontSizeStyleP = 9;
    t.FontColorStyleP = QStringLiteral("#000003");
    t.FontBoldStyleP = false;
    t.FontItalicStyleP = true;
    t.FontUnderlineStyleP = false;
    t.LinkFontItalicStyleP = false;
    t.LinkFontUnderLineStyleP = true;
    t.LinkFontColorStyleP = QStringLiteral("#000004");
    t.FontNameStyleT = QStringLiteral("Georgia");
    t.FontSizeStyleT = 14;
    t.FontColorStyleT = QStringLiteral("#000005");
    t.FontBoldStyleT = true;
    t.FontItalicStyleT = true;
    t.FontUnderlineStyleT = false;
    t.CouleurCaseMenuCategories = QStringLiteral("#000006");
    t.CouleurCaseMenuPages = QStringLiteral("#000007");
    t.TypBouton = QStringLiteral("\\modeles\\Perso\\l'ovale.png");
    t.TypBoutonDetail = QStringLiteral("\\modeles\\Themes\\th02.png");
    t.CouleurBody = QStringLiteral("#000008");
    t.FontNameStyleTxt = QStringLiteral("Times New Roman");
    t.FontSizeStyleTxt = 8;
    t.FontColorStyleTxt = QStringLiteral("#000009");
    t.FontBoldStyleTxt = false;
    t.FontItalicStyleTxt = false;
    t.FontUnderlineStyleTxt = true;
    t.CouleurFondTitreLigne = QStringLiteral("#00000A");
    t.CouleurFondPage = QStringLiteral("#00000B");
    t.CouleurDefaut = QStringLiteral("#00000C");
    t.IsModele = true;
    return t;
}

TEST_F(ProjetTheme, EnregistrerNumeroteChaqueNouvelleLigneSansToucherAuNumeroDuTheme)
{
    themesite t = themeRempli();
    t.Enregistrer(con);
    // The member goes from 77 to 1, the number of the row just written. The second save still adds
    // row 2, which shows that the member neither chooses a row nor causes an update.
    t.NumThemeSite = 1;
    t.Enregistrer(con);

    EXPECT_EQ(t.NumThemeSite, 1);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumThemeSite, NomThemeSite from ThemeSite order by NumThemeSite")),
              (QStringList{QStringLiteral("1|L'été indien"), QStringLiteral("2|L'été indien")}));

    // Gaps and high numbers: the next row takes the highest number plus one.
    con.Execute(QStringLiteral("update ThemeSite set NumThemeSite = 40 where NumThemeSite = 2"));
    // A default record is enough here because only the number is checked: the highest is now 40,
    // so the new row is 41 and the gap from 2 to 39 is not filled.
    themesite().Enregistrer(con);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumThemeSite from ThemeSite order by NumThemeSite")),
              (QStringList{QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("41")}));
}

TEST_F(ProjetTheme, UnThemeEnregistrePuisRechargeGardeToutesSesValeurs)
{
    // Being const, the record cannot receive the number of its new row; that is why the expected
    // list has to be corrected below.
    const themesite ecrit = themeRempli();
    ecrit.Enregistrer(con);

    themesite lu;
    lu.Ouvrir(con, 1);

    QStringList attendu = valeurs(ecrit);
    // The row is numbered 1 while the record says 77, so this is the one entry that may differ.
    attendu[0] = QStringLiteral("1");
    EXPECT_EQ(valeurs(lu), attendu);
    // An empty text goes in as an empty text, not as Null.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from ThemeSite where CouleurMenuPages = ''")),
              QStringList{QStringLiteral("1")});
}

TEST_F(ProjetTheme, UnNumeroSansLigneLaisseLeThemeTelQuil)
{
    // Puts row 1 in the table, so that asking for 2 or -1 fails for lack of a matching row and not
    // because the table is empty.
    themeRempli().Enregistrer(con);

    themesite neuf;
    neuf.Ouvrir(con, 2);
    EXPECT_EQ(valeurs(neuf), valeurs(themesite()));
    // Guards the comparison above: it also pins what a new record holds, namely empty texts, zeros
    // and false flags.
    for (const QString& v : valeurs(neuf))
        EXPECT_TRUE(v.isEmpty() || v == QStringLiteral("0") || v == QStringLiteral("Faux")) << v.toStdString();

    // Starting from a filled record shows that a failed lookup does not reset members to their
    // defaults either.
    themesite rempli = themeRempli();
    rempli.Ouvrir(con, -1);
    EXPECT_EQ(valeurs(rempli), valeurs(themeRempli()));
}

TEST_F(ProjetTheme, OuvrirSarreteALaColonneEnFauteEnGardantCeQuilALu)
{
    themeRempli().Enregistrer(con);
    // CouleurBody, column 35, rebuilt so that it may hold Null.
    con.Execute(QStringLiteral("alter table ThemeSite drop column CouleurBody"));
    // The column comes back at the end of the table and holds Null for the existing row. The
    // checks below still find it read between TypBoutonDetail and FontNameStyleTxt, so the reading
    // order is the loader's own and not the table's.
    con.Execute(QStringLiteral("alter table ThemeSite add column CouleurBody VARCHAR(7)"));
    con.SchemaModifie();

    themesite t;
    EXPECT_EQ(NumeroErreur([&] { t.Ouvrir(con, 1); }), Erreur::UtilisationNull);
    EXPECT_EQ(t.TypBoutonDetail, QStringLiteral("\\modeles\\Themes\\th02.png")); // column 34, read
    EXPECT_EQ(t.CouleurBody, QString());                                         // the failing one
    EXPECT_EQ(t.FontNameStyleTxt, QString());                                    // after it
    EXPECT_EQ(t.IsModele, false);

    // A column missing from the table: item not found, once the columns before it are read.
    con.Execute(QStringLiteral("alter table ThemeSite drop column CouleurBody"));
    con.SchemaModifie();
    // A fresh record, so that the values seen below can come only from this second attempt.
    themesite u;
    EXPECT_EQ(NumeroErreur([&] { u.Ouvrir(con, 1); }), Erreur::ElementIntrouvable);
    EXPECT_EQ(u.NomThemeSite, QStringLiteral("L'été indien"));
    EXPECT_EQ(u.FontNameStyleTxt, QString());
}

TEST_F(ProjetTheme, EnregistrerEnEchecNajouteAucuneLigne)
{
    con.Execute(QStringLiteral("alter table ThemeSite drop column IsModele"));
    con.SchemaModifie();

    // The missing column is the last of the record, so the failure concerns the final value; the
    // zero count shows that the earlier ones leave no partial row behind.
    EXPECT_EQ(NumeroErreur([&] { themeRempli().Enregistrer(con); }), Erreur::ElementIntrouvable);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from ThemeSite")), QStringList{QStringLiteral("0")});
}

// --- The list ------------------------------------------------------------------------------

TEST_F(ProjetTheme, AddPrendLesValeursDansLOrdreDeLaTableSaufIsModeleAvantCouleurDefaut)
{
    cListeThemeSite liste;
    // Most values carry their column's position: "n2" is column 2 and 17 is column 17. At the end
    // the flag is the 44th argument and "#000044" the 45th, although the table has CouleurDefaut
    // in column 44 and IsModele in column 45.
    const auto t = liste.Add(5, "n2", "s3", "#000004", "#000005", "#000006",
                             "f7", 8, "#000009", true, false, true, false, true, "#000015",
                             "f16", 17, "#000018", false, true, false, true, false, "#000024",
                             "f25", 26, "#000027", true, true, false,
                             "#000031", "#000032", "b33", "b34", "#000035",
                             "f36", 37, "#000038", false, false, true,
                             "#000042", "#000043", true, "#000044");

    EXPECT_EQ(valeurs(*t),
              (QStringList{"5", "n2", "s3", "#000004", "#000005", "#000006",
                           "f7", "8", "#000009", "Vrai", "Faux", "Vrai", "Faux", "Vrai", "#000015",
                           "f16", "17", "#000018", "Faux", "Vrai", "Faux", "Vrai", "Faux", "#000024",
                           "f25", "26", "#000027", "Vrai", "Vrai", "Faux",
                           "#000031", "#000032", "b33", "b34", "#000035",
                           "f36", "37", "#000038", "Faux", "Faux", "Vrai",
                           "#000042", "#000043", "#000044", "Vrai"}));
    EXPECT_EQ(liste.count(), 1);
    // Compares pointers: Add returns the very record that the list holds, at position 1 because
    // positions start there.
    EXPECT_EQ(liste.Item(1), t);
}

TEST(ListeThemes, PositionsClesEtPartage)
{
    cListeThemeSite liste;
    // One object is reused for the three additions. The entries keep different names afterwards,
    // so Add by value stores a copy.
    themesite valeurs;
    for (const char* nom : {"Ciel", "Forêt", "Cerise"}) {
        valeurs.NomThemeSite = QString::fromUtf8(nom);
        // The std::string makes this a comparison of characters; two char pointers would be
        // compared by address.
        liste.Add(valeurs, nom == std::string("Forêt") ? QStringLiteral("foret") : QString());
    }
    ASSERT_EQ(liste.count(), 3);

    // Keys ignore case; an entry added without key is reached by position only.
    EXPECT_EQ(liste.Item(QStringLiteral("FORET"))->NomThemeSite, QStringLiteral("Forêt"));
    EXPECT_THROW(liste.Item(QStringLiteral("Ciel")), Erreur);
    // Two entries were added with an empty key, yet an empty key finds neither: it means that
    // there is no key.
    EXPECT_THROW(liste.Item(QString()), Erreur);

    // The list hands out its own records.
    liste.Item(3)->NomThemeSite = QStringLiteral("Griotte");
    EXPECT_EQ(liste.Item(3)->NomThemeSite, QStringLiteral("Griotte"));

    // A key already present: error, nothing added.
    EXPECT_EQ(NumeroErreur([&] { liste.Add(valeurs, QStringLiteral("Foret")); }), Erreur::CleDejaAssociee);
    EXPECT_EQ(liste.count(), 3);

    // With three entries the valid positions are 1 to 3, so these are the values just outside each
    // end and a negative one.
    for (int hors : {0, 4, -1}) {
        EXPECT_THROW(liste.Item(hors), Erreur) << hors;
        EXPECT_THROW(liste.Remove(hors), Erreur) << hors;
    }
    EXPECT_THROW(liste.Remove(QStringLiteral("absent")), Erreur);
    EXPECT_EQ(liste.count(), 3);

    // Later entries move down by one: Forêt goes from position 2 to 1, and its key still finds it
    // afterwards.
    liste.Remove(1);
    EXPECT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.Item(1)->NomThemeSite, QStringLiteral("Forêt"));
    liste.Remove(QStringLiteral("foRET"));
    ASSERT_EQ(liste.count(), 1);

    // Walking the list reaches the one record left, under the name given to it through Item.
    QStringList parcours;
    for (const auto& theme : liste.NewEnum())
        parcours << theme->NomThemeSite;
    EXPECT_EQ(parcours, QStringList{QStringLiteral("Griotte")});
}

} // namespace
