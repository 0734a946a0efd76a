// The sitemap's row on a new project: numbering, the defaults of a new row, loading (Nulls, a
// missing row, a missing column), saving, the change check, the copies and the deletion with
// its cells.
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "studio/commandes/CreationProjet.h"
#include "tests/cells/plansite/ProjetPlanSite.h"

#include <gtest/gtest.h>

namespace {

// The expected rows below follow this column order, with Null written out as "Null". Sorting by
// number keeps the comparison stable when there are several rows.
const QString Colonnes = QStringLiteral(
    "select numPlanSite, nomPlansite, optPages, optDecal, DecalPourcent, StyleRubrique, StylePage, couleurRubrique, "
    "couleurPage, imgRubrique, imgPage, MustBeExported from PlanSite order by numPlanSite");

// Adds to the project helpers a sitemap whose stored values can be told apart from the defaults,
// so that a setting that was not read, saved or copied shows up.
class WebPlanSiteTest : public ProjetPlanSite
{
protected:
    // A sitemap unlike the defaults in every column.
    int32_t regle(const QString& nom = QStringLiteral("Plan du site"))
    {
        // plan() makes the row, loads it, applies this function and saves, so the values pass
        // through Enregistrer() before any test reads them. The colours appear in decimal in the
        // rows: 0x112233 is 1122867 and 0x445566 is 4478310.
        return plan([&](webplansite& p) {
            p.nomPlansite = nom;
            p.optPages = false;
            p.optDecal = false;
            p.DecalPourcent = 30;
            p.StyleRubrique = 4;
            p.StylePage = 5;
            p.couleurRubrique = 0x112233;
            p.couleurPage = 0x445566;
            p.imgRubrique = QStringLiteral("rub.gif");
            p.imgPage = QStringLiteral("page.gif");
        });
    }
};

TEST_F(WebPlanSiteTest, InitialiserNumbersAfterTheHighestAndWritesTheNewRow)
{
    webplansite p;
    p.optPages = true;
    // The first sitemap of an empty table gets number 1.
    EXPECT_EQ(p.Initialiser(&con()), 1);
    // The new row holds white, 16777215, for both colours, while the object in memory still has
    // -1. A caller who wants the stored defaults has to call Ouvrir() after Initialiser(), as
    // plan() does.
    EXPECT_EQ(lignes(Colonnes), QStringList{"1|Nouveau|True|True|Null|-1|-1|16777215|16777215|Null|Null|True"});
    EXPECT_EQ(p.numPlanSite, 1);
    EXPECT_EQ(p.nomPlansite, "Nouveau");
    EXPECT_TRUE(p.Modif);
    EXPECT_EQ(p.couleurPage, -1); // only the number and the name are set in memory

    // Gaps below the highest number are not reused.
    sql(QStringLiteral("update PlanSite set numPlanSite = 7"));
    // The table now holds 7 and 3. The next number is the highest plus one, 8, although 1, 2 and 4
    // to 6 are free.
    sql(QStringLiteral("insert into PlanSite (numPlanSite, nomPlansite) values (3, 'Trois')"));
    EXPECT_EQ(webplansite().Initialiser(&con()), 8);

    // The types must be registered before the registry can make an object from the name
    // "PlanSite". The object is then used through its base class, as a page does with its cells.
    EnregistrerObjetsTessera();
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(QStringLiteral("PlanSite"));
    ASSERT_NE(dynamic_cast<webplansite*>(objet.get()), nullptr);
    ASSERT_TRUE(objet->Ouvrir(3, &con()));
    EXPECT_EQ(objet->Nom(), "Trois");
    EXPECT_EQ(objet->ObjUsed(), QString());
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(WebPlanSiteTest, OuvrirReadsEveryColumn)
{
    const int32_t n = regle();
    // Saving sets the export flag to True, so it is turned off by SQL to check that False is read
    // too.
    sql(QStringLiteral("update PlanSite set MustBeExported = False"));
    webplansite p;
    ASSERT_TRUE(p.Ouvrir(n, &con()));
    EXPECT_EQ(p.numPlanSite, n);
    EXPECT_EQ(p.nomPlansite, "Plan du site");
    EXPECT_FALSE(p.optPages);
    EXPECT_FALSE(p.optDecal);
    EXPECT_EQ(p.DecalPourcent, 30);
    EXPECT_EQ(p.StyleRubrique, 4);
    EXPECT_EQ(p.StylePage, 5);
    EXPECT_EQ(p.couleurRubrique, 0x112233);
    EXPECT_EQ(p.couleurPage, 0x445566);
    EXPECT_EQ(p.imgRubrique, "rub.gif");
    EXPECT_EQ(p.imgPage, "page.gif");
    EXPECT_FALSE(p.MustBeExported);
    // Modifie is -1 after a complete load. It stays 0 when the load breaks off, as the missing
    // column test shows.
    EXPECT_EQ(p.Modifie, -1);
    EXPECT_EQ(p.ConnexionPlanSite, &con());
}

TEST_F(WebPlanSiteTest, NullColumnsLoadTheirDefaultsAndAMissingRowChangesNothing)
{
    sql(QStringLiteral("insert into PlanSite (numPlanSite, nomPlansite) values (4, 'Vide')"));
    // The insert names only two columns. This update makes sure that these four are Null, whatever
    // the insert gave them.
    sql(QStringLiteral("update PlanSite set couleurPage = Null, optPages = Null, optDecal = Null, "
                       "MustBeExported = Null"));
    webplansite p;
    // Every property starts with a value other than the one a Null gives, which separates the
    // columns that are reset from the ones that keep what the object had.
    p.optPages = true;
    p.optDecal = true;
    p.DecalPourcent = 50;
    p.StyleRubrique = 9;
    p.StylePage = 10;
    p.couleurRubrique = 0x123456;
    p.couleurPage = 0x654321;
    p.imgPage = QStringLiteral("x");
    p.MustBeExported = false;
    ASSERT_TRUE(p.Ouvrir(4, &con()));
    EXPECT_FALSE(p.optPages);
    EXPECT_FALSE(p.optDecal);
    EXPECT_EQ(p.DecalPourcent, 0);
    EXPECT_EQ(p.StyleRubrique, 9); // a Null style keeps the property
    EXPECT_EQ(p.StylePage, 10);
    EXPECT_EQ(p.couleurRubrique, -1); // a Null colour is none
    EXPECT_EQ(p.couleurPage, -1);
    EXPECT_EQ(p.imgPage, "");
    EXPECT_TRUE(p.MustBeExported);

    webplansite absent;
    absent.nomPlansite = QStringLiteral("Avant");
    absent.numPlanSite = 12;
    // A number without a row is not an error: Ouvrir() returns true, shows no message and sets the
    // connection, but leaves the name and number as they were. The return value therefore does not
    // tell whether the sitemap exists.
    ASSERT_TRUE(absent.Ouvrir(99, &con()));
    EXPECT_EQ(absent.nomPlansite, "Avant");
    EXPECT_EQ(absent.numPlanSite, 12);
    EXPECT_EQ(absent.Modifie, -1);
    EXPECT_EQ(absent.ConnexionPlanSite, &con());
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(WebPlanSiteTest, AMissingColumnShowsTheFormatMessageAndKeepsWhatWasRead)
{
    const int32_t n = regle(QStringLiteral("Nouveau nom"));
    // The columns are read one after the other, and the load stops at the first one that is
    // missing. What came before it stays loaded, and there is no return to the earlier values.
    sql(QStringLiteral("alter table PlanSite drop column couleurRubrique"));
    webplansite p;
    // A value that is neither a default nor the stored one, so finding it again proves that
    // couleurPage was never reached.
    p.couleurPage = 77;
    EXPECT_FALSE(p.Ouvrir(n, &con()));
    EXPECT_EQ(p.nomPlansite, "Nouveau nom"); // read before the missing column
    EXPECT_EQ(p.imgPage, "page.gif");
    EXPECT_EQ(p.couleurPage, 77); // after it
    EXPECT_EQ(p.Modifie, 0);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Format de base de données incorrecte\r\nContactez Orvane-Atelier !");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
}

TEST_F(WebPlanSiteTest, EnregistrerWritesEverySettingAndTheExportFlag)
{
    const int32_t n = regle();
    sql(QStringLiteral("update PlanSite set MustBeExported = False"));
    webplansite p;
    p.Ouvrir(n, &con());
    // The flag is off both in the row and in memory, so the True found in the saved row can only
    // come from Enregistrer() itself.
    p.MustBeExported = false;
    p.nomPlansite = QStringLiteral("Carte");
    p.optPages = true;
    p.couleurRubrique = -1;
    // The result is false even though the row below is written, so false must not be read as a
    // failed save.
    EXPECT_FALSE(p.Enregistrer());
    EXPECT_EQ(lignes(Colonnes), QStringList{"1|Carte|True|False|30|4|5|-1|4478310|rub.gif|page.gif|True"});

    // A row gone: nothing is written, nothing is added.
    sql(QStringLiteral("delete from PlanSite"));
    // Saving updates the row of this number and never inserts one, so a deleted sitemap does not
    // come back.
    p.Enregistrer();
    EXPECT_EQ(lignes(Colonnes), QStringList{});
}

TEST_F(WebPlanSiteTest, VerifModifComparesTheTenSettings)
{
    const int32_t n = regle();
    // VerifModif() gives true when the object equals its row. Each changing case alters one
    // property of the sitemap made by regle(), for instance 31 against a stored 30, so a
    // comparison left out fails under its own name.
    struct Cas {
        const char* nom;
        std::function<void(webplansite&)> changer;
        bool egal;
    } cas[] = {
        {"rien", [](webplansite&) {}, true},
        {"export seul", [](webplansite& p) { p.MustBeExported = !p.MustBeExported; }, true},
        {"nom", [](webplansite& p) { p.nomPlansite += QLatin1Char('x'); }, false},
        {"couleurPage", [](webplansite& p) { p.couleurPage = -1; }, false},
        {"couleurRubrique", [](webplansite& p) { p.couleurRubrique = 0; }, false},
        {"optDecal", [](webplansite& p) { p.optDecal = true; }, false},
        {"optPages", [](webplansite& p) { p.optPages = true; }, false},
        {"imgPage", [](webplansite& p) { p.imgPage.clear(); }, false},
        {"imgRubrique", [](webplansite& p) { p.imgRubrique = QStringLiteral("autre.gif"); }, false},
        {"StylePage", [](webplansite& p) { p.StylePage = -1; }, false},
        {"StyleRubrique", [](webplansite& p) { p.StyleRubrique = 6; }, false},
        {"DecalPourcent", [](webplansite& p) { p.DecalPourcent = 31; }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new object is loaded for each case, because a change kept from the case before would
        // hide a comparison that is missing.
        webplansite p;
        p.Ouvrir(n, &con());
        c.changer(p);
        EXPECT_EQ(p.VerifModif(), c.egal);
    }

    webplansite p;
    p.Ouvrir(n, &con());
    sql(QStringLiteral("update PlanSite set imgPage = Null"));
    p.imgPage.clear();
    EXPECT_FALSE(p.VerifModif()); // a Null column differs, even from an empty text
    // Without a row there is nothing to be equal to, and the answer is false as for a change.
    sql(QStringLiteral("delete from PlanSite"));
    EXPECT_FALSE(p.VerifModif());
}

TEST_F(WebPlanSiteTest, CopiesAreNamedAndCarryTheSettings)
{
    // The copy's number is added to every name. "Copie de " goes in front unless the name already
    // begins with "Copie de", which covers "Copie des rubriques" too. The test is case sensitive,
    // so "copie de plan" gets the prefix. Copy number 2 of "Plan du site" is "Copie de Plan du
    // site_2".
    struct Cas {
        const char* source;
        const char* copie;
    } cas[] = {
        {"Plan du site", "Copie de Plan du site_%1"},
        {"Copie de Plan du site_12", "Copie de Plan du site_12_%1"},
        {"Copie des rubriques", "Copie des rubriques_%1"},
        {"copie de plan", "Copie de copie de plan_%1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        webplansite source;
        source.Ouvrir(regle(QString::fromUtf8(c.source)), &con());
        const std::unique_ptr<ObjetPage> copie = source.Copie();
        auto* p = dynamic_cast<webplansite*>(copie.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->nomPlansite, QString::fromUtf8(c.copie).arg(p->numPlanSite));
        EXPECT_EQ(p->ConnexionPlanSite, &con());
        // The row is read back to prove that the copy is stored and not just made in memory. The
        // source has two images, but both image columns of the copy are empty texts.
        EXPECT_EQ(lignes(QStringLiteral("select nomPlansite, optPages, optDecal, DecalPourcent, StyleRubrique, StylePage, "
                                        "couleurRubrique, couleurPage, imgRubrique, imgPage, MustBeExported "
                                        "from PlanSite where numPlanSite = %1")
                             .arg(p->numPlanSite)),
                  QStringList{p->nomPlansite + "|False|False|30|4|5|1122867|4478310|||True"});
    }
}

TEST_F(WebPlanSiteTest, CopieToNamesTheCopyThereAndTakesItsStylesAlong)
{
    sql(QStringLiteral("insert into Style (NumStyle, StyleName, StyleLabel, FontNameStyle, FontSizeStyle, "
                       "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) "
                       "values (40, 'lienvert', 'Lien vert', 'Verdana', 11, 32768, -1, 0, 0, -1)"));
    webplansite source;
    source.Ouvrir(regle(), &con());
    // The styles are set in memory and not saved, so the copy is made from the object and not from
    // its row.
    source.StyleRubrique = 40;
    source.StylePage = -1;

    CreationProjet autre;
    QString nom = QStringLiteral("Autre site");
    ASSERT_TRUE(autre.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
    // Three sitemaps fill numbers 1 to 3 of the other project. The copy must then be number 4
    // there, while the source project holds only number 1.
    for (int i = 0; i < 3; ++i)
        webplansite().Initialiser(&autre.Con());

    const std::unique_ptr<ObjetPage> copie = source.CopieTo(&autre.Con());
    auto* p = dynamic_cast<webplansite*>(copie.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->numPlanSite, 4);
    // Unlike Copie(), the name gets the number but no "Copie de" in front.
    EXPECT_EQ(p->nomPlansite, "Plan du site_4");
    EXPECT_EQ(p->ConnexionPlanSite, &autre.Con());
    EXPECT_EQ(p->StylePage, -1);
    // The copied style may get another number in the other project, so it is found through the
    // copy's StyleRubrique and checked by its name, label and colour.
    EXPECT_EQ(LignesDe(autre.Con(), QStringLiteral("select s.StyleName, s.StyleLabel, s.FontColorStyle from Style s, "
                                                   "PlanSite p where p.numPlanSite = 4 and s.NumStyle = p.StyleRubrique")),
              QStringList{"lienvert|Lien vert|32768"});
    EXPECT_EQ(LignesDe(autre.Con(), QStringLiteral("select nomPlansite, DecalPourcent, couleurRubrique, imgPage, "
                                                   "MustBeExported from PlanSite where numPlanSite = 4")),
              QStringList{"Plan du site_4|30|1122867||True"});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from PlanSite")), QStringList{"1"});
}

TEST_F(WebPlanSiteTest, SupprimerTakesTheRowAndTheCellsShowingIt)
{
    const int32_t page = lignes(QStringLiteral("select min(NumPage) from Page")).value(0).toInt();
    sql(QStringLiteral("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, ?, 1)"), {page});
    const auto cellules = [&](int32_t numero) {
        sql(QStringLiteral("delete from [Case]"));
        for (int32_t numcase : {24, 25, 26})
            sql(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
                               "values (?, 100, ?, ?, ?)"),
                {numcase, numcase - 23, numcase == 26 ? QStringLiteral("Texte") : QStringLiteral("PlanSite"),
                 numero});
    };
    // The argument is a cell to spare, and -1 spares none. With 25, cell 24 goes, and cells 25 and
    // 26 move from positions 2 and 3 to 1 and 2. The last case shows that the cells are removed
    // even when the sitemap's row is already gone.
    struct Cas {
        int32_t numcase;
        bool ligneGardee; // the row already gone before the deletion
        QStringList restantes;
    } cas[] = {
        {-1, true, {"26|Texte|1"}},
        {25, true, {"25|PlanSite|1", "26|Texte|2"}},
        {-1, false, {"26|Texte|1"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numcase);
        webplansite p;
        // Each case needs a new sitemap because the one before was deleted. cellules() empties the
        // table first, so no cell is left over between cases.
        p.Ouvrir(regle(), &con());
        cellules(p.numPlanSite);
        if (!c.ligneGardee)
            sql(QStringLiteral("delete from PlanSite where numPlanSite = ?"), {p.numPlanSite});
        p.supprimer(c.numcase);
        EXPECT_EQ(lignes(QStringLiteral("select count(*) from PlanSite where numPlanSite = %1").arg(p.numPlanSite)),
                  QStringList{"0"});
        EXPECT_EQ(lignes(QStringLiteral("select NumCase, TypeObjetCase, PositionCase from [Case] order by NumCase")),
                  c.restantes);
    }
}

} // namespace
