// The search box's row on a real new project: a new box, loading with empty columns, saving,
// the comparison that decides a save, deletion with its cells, and copies in the project and
// into another one.
#include "tests/cells/recherche/ProjetRecherche.h"

#include "platform/base/Erreur.h"
#include "platform/db/ErreurBase.h"
#include "studio/commandes/CreationProjet.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// Runs the search box against a real project database and checks both sides of each step: the
// properties of the object and the raw row read back by SQL. Tests usually get a saved box from
// boite, often with the settings of regle, then act on a copy or reopen the row with ouvrir. ligne
// and cellules turn rows into text, so a single comparison covers many columns. The database is
// shared by all steps of a test, so box numbers depend on the order in which boxes are created.
// Tests with a second project build it first and then pass its connection.
class WebRechercheTest : public ProjetRecherche
{
protected:
    // Columns come back joined by a bar in the order of this select, so the expected strings
    // depend on that order. A number without a row gives an empty list, which the deletion test
    // relies on.
    QStringList ligne(int32_t numero)
    {
        return lignes(QStringLiteral("select Numrecherche, nomrecherche, OptDescripttxt, OptContenutxt, OptImage, "
                                     "OptTableau, OptTitres, Reference, StyleLien, CouleurFond, Epaisseur, TexteBouton, "
                                     "MustBeExported from Recherche where Numrecherche = %1")
                          .arg(numero));
    }
    // The result of Ouvrir is dropped here, so a number without a row gives back a box with its
    // initial values and no failure. The box keeps using the connection afterwards, as the later
    // saves and comparisons pass none.
    WebRecherche ouvrir(int32_t numero)
    {
        WebRecherche r;
        r.Ouvrir(numero, &con());
        return r;
    }
    // numcase is bound twice, as the cell's number and as its position. The table name is in
    // brackets because CASE is an SQL keyword.
    void cellule(int32_t numcase, int32_t numero)
    {
        sql(QStringLiteral("insert into [Case] (NumCase, numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase) "
                           "values (?, -1, 'c', ?, 'Recherche', ?)"),
            {numcase, numcase, numero});
    }
    // Sorted by number, so that the comparisons do not depend on the order in which the database
    // returns rows.
    QStringList cellules() { return lignes(QStringLiteral("select NumCase from [Case] where TypeObjetCase = 'Recherche' order by NumCase")); }

    // Every setting away from a new box's.
    static void regle(WebRecherche& r)
    {
        r.nomrecherche = QStringLiteral("Catalogue");
        r.OptDescripttxt = 1;
        r.OptContenutxt = 1;
        r.OptImage = 1;
        r.OptTableau = 1;
        r.OptTitres = 1;
        r.Reference = -1;
        r.StyleLien = 5;
        // Stored as a plain integer: 0x33 * 65536 + 0x66 * 256 + 0x99 = 3368601, the figure the
        // row checks look for.
        r.CouleurFond = 0x336699;
        r.Epaisseur = 3;
        r.TexteBouton = QStringLiteral("Chercher « ici »");
    }
};

// A new box searches every content of the pages and its button says so; a box stored without a
// caption keeps the one it always showed.
TEST_F(WebRechercheTest, ANewBoxSearchesEveryContentWithItsButtonSayingSo)
{
    WebRecherche nouvelle;
    // Initialiser both inserts the row and returns its number, 1 in a table still empty.
    EXPECT_EQ(nouvelle.Initialiser(&con()), 1);
    EXPECT_EQ(ligne(1), QStringList{"1|Nouveau|1|1|1|1|1|0|-1|0|0|Rechercher|True"});
    // The object itself as the row, and the style the row does not hold.
    EXPECT_EQ(nouvelle.TexteBouton, QStringLiteral("Rechercher"));
    EXPECT_EQ((QList<int16_t>{nouvelle.OptDescripttxt, nouvelle.OptContenutxt, nouvelle.OptImage, nouvelle.OptTableau,
                              nouvelle.OptTitres}),
              (QList<int16_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(nouvelle.StyleLien, 0);
    EXPECT_TRUE(nouvelle.Modif);

    // Read before the update below, so this object keeps the stored caption and flag while later
    // calls to ouvrir see the changed row.
    const WebRecherche ouverte = ouvrir(1);
    EXPECT_EQ(ouverte.TexteBouton, QStringLiteral("Rechercher"));
    EXPECT_EQ(ouverte.OptContenutxt, 1);
    sql(QStringLiteral("update Recherche set TexteBouton = Null, OptContenutxt = 0 where Numrecherche = 1"));
    // A Null caption reads as "Envoyer", not as the "Rechercher" given to new boxes: the two
    // defaults are distinct and must not be merged.
    EXPECT_EQ(ouvrir(1).TexteBouton, QStringLiteral("Envoyer"));
    EXPECT_EQ(ouvrir(1).OptContenutxt, 0);
    // The row of a new box holds -1 for the style while the object that created it holds 0; only
    // reopening brings the two into line.
    EXPECT_EQ(ouverte.StyleLien, -1);
    EXPECT_EQ(ouverte.Modifie, -1);
    EXPECT_TRUE(ouverte.MustBeExported);

    sql(QStringLiteral("insert into Recherche (Numrecherche, nomrecherche) values (41, 'loin')"));
    // The next number follows the highest one, 41 + 1 = 42, and not the count of rows, which would
    // give 3.
    EXPECT_EQ(WebRecherche().Initialiser(&con()), 42);
}

TEST_F(WebRechercheTest, SavedSettingsComeBackAndTheRowIsAlwaysMarkedForExport)
{
    // The export mark is cleared before saving, yet the row below ends with True: saving sets the
    // mark whatever the object holds.
    WebRecherche r = boite([](WebRecherche& b) {
        regle(b);
        b.MustBeExported = false;
    });
    EXPECT_EQ(ligne(r.Numrecherche), QStringList{"1|Catalogue|1|1|1|1|1|-1|5|3368601|3|Chercher « ici »|True"});
    const WebRecherche relue = ouvrir(r.Numrecherche);
    EXPECT_EQ(relue.nomrecherche, r.nomrecherche);
    EXPECT_EQ(relue.TexteBouton, r.TexteBouton);
    EXPECT_EQ(relue.CouleurFond, r.CouleurFond);
    EXPECT_EQ(relue.Reference, -1);
    EXPECT_EQ(relue.OptTitres, 1);
    EXPECT_EQ(relue.Epaisseur, 3);

    // A box whose row is gone writes nothing.
    WebRecherche perdue = relue;
    perdue.Numrecherche = 9;
    EXPECT_FALSE(perdue.Enregistrer());
    // Still one row: a save whose number matches no row reports false and does not fall back to an
    // insert.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Recherche")), QStringList{"1"});
}

TEST_F(WebRechercheTest, EmptyColumnsGiveTheirDefaultsOrLeaveTheProperty)
{
    sql(QStringLiteral("insert into Recherche (Numrecherche, nomrecherche, MustBeExported) values (3, 'vide', Null)"));
    WebRecherche r;
    // Filled before opening, so that a property reset to its default can be told from one left
    // alone: a flag going from 1 to 0 was written, one staying at 1 was not.
    regle(r);
    r.MustBeExported = false;
    ASSERT_TRUE(r.Ouvrir(3, &con()));
    // Three flags, the export mark and the caption have defaults...
    EXPECT_EQ(r.OptImage, 0);
    EXPECT_EQ(r.OptDescripttxt, 0);
    EXPECT_EQ(r.OptContenutxt, 0);
    EXPECT_TRUE(r.MustBeExported);
    EXPECT_EQ(r.TexteBouton, QStringLiteral("Envoyer"));
    // ... the other columns leave the values held before.
    EXPECT_EQ(r.OptTableau, 1);
    EXPECT_EQ(r.OptTitres, 1);
    EXPECT_EQ(r.Reference, -1);
    EXPECT_EQ(r.StyleLien, 5);
    EXPECT_EQ(r.CouleurFond, 0x336699);
    EXPECT_EQ(r.Epaisseur, 3);
    EXPECT_EQ(r.nomrecherche, QStringLiteral("vide"));

    // A number without a row changes nothing.
    ASSERT_TRUE(r.Ouvrir(99, &con()));
    // Ouvrir returned true although row 99 does not exist, so its result does not tell whether a
    // row was found. The number still being 3 does.
    EXPECT_EQ(r.Numrecherche, 3);
    EXPECT_EQ(r.nomrecherche, QStringLiteral("vide"));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(WebRechercheTest, AMissingColumnShowsTheFormatMessageAndKeepsWhatWasRead)
{
    // The column has to go before the box is opened; the insert that follows does not name it and
    // so still works.
    sql(QStringLiteral("alter table Recherche drop column Reference"));
    sql(QStringLiteral("insert into Recherche (Numrecherche, nomrecherche, OptTitres, CouleurFond) values (4, 'vieille', 1, 255)"));
    WebRecherche r;
    // A value different from the 255 stored in the row, which shows whether the colour was read.
    r.CouleurFond = 7;
    EXPECT_FALSE(r.Ouvrir(4, &con()));
    EXPECT_EQ(messages.Textes(), QStringList{ErreurBase::MessageFormatIncorrect});
    // Stops the test here if the count is wrong, since at(0) on an empty list is not allowed.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.at(0).titre, QStringLiteral("Erreur"));
    // Read in the row's order: what comes before the missing column is read, the rest is not.
    EXPECT_EQ(r.nomrecherche, QStringLiteral("vieille"));
    EXPECT_EQ(r.OptTitres, 1);
    // The colour comes after Reference in the reading order, so it keeps 7, while OptTitres, which
    // comes before, was already set. A failed opening can therefore leave a box half filled.
    EXPECT_EQ(r.CouleurFond, 7);
}

TEST_F(WebRechercheTest, VerifModifTellsWhetherTheRowStillHoldsTheBox)
{
    // Each entry moves one property away from the value set by regle, so a property dropped from
    // the comparison fails under its own name. A new compared property needs an entry here.
    const std::vector<std::pair<const char*, std::function<void(WebRecherche&)>>> changements{
        {"nom", [](WebRecherche& r) { r.nomrecherche += QStringLiteral("x"); }},
        {"bouton", [](WebRecherche& r) { r.TexteBouton = QStringLiteral("Autre"); }},
        {"contenu", [](WebRecherche& r) { r.OptContenutxt = 0; }},
        {"descriptif", [](WebRecherche& r) { r.OptDescripttxt = 0; }},
        {"image", [](WebRecherche& r) { r.OptImage = 0; }},
        {"tableau", [](WebRecherche& r) { r.OptTableau = 0; }},
        {"titres", [](WebRecherche& r) { r.OptTitres = 0; }},
        {"référence", [](WebRecherche& r) { r.Reference = 0; }},
        {"épaisseur", [](WebRecherche& r) { r.Epaisseur = 4; }},
        {"style", [](WebRecherche& r) { r.StyleLien = -1; }},
        {"couleur", [](WebRecherche& r) { r.CouleurFond = 0; }},
    };
    const WebRecherche r = boite(regle);
    // True means that the row equals the box, so that there is nothing to save.
    EXPECT_TRUE(WebRecherche(r).VerifModif());
    for (const auto& [nom, changer] : changements) {
        // A fresh copy for each change; otherwise the first change would make all later
        // comparisons false and hide a missing one.
        WebRecherche modifiee = r;
        changer(modifiee);
        EXPECT_FALSE(modifiee.VerifModif()) << nom;
    }
    // Neither the number's row nor the export mark is compared...
    WebRecherche marquee = r;
    marquee.MustBeExported = false;
    EXPECT_TRUE(marquee.VerifModif());
    // ... a new box opened again is unchanged, and so is a stored box without a caption, which
    // shows the one it always had; a box without a row is not equal.
    WebRecherche nouvelle;
    // The argument is evaluated first, so the row exists before it is opened. Reopening is needed
    // because a box straight from Initialiser holds style 0 against -1 in the row.
    nouvelle.Ouvrir(nouvelle.Initialiser(&con()), &con());
    EXPECT_TRUE(nouvelle.VerifModif());
    sql(QStringLiteral("update Recherche set TexteBouton = Null where Numrecherche = ?"), {nouvelle.Numrecherche});
    WebRecherche ancienne;
    ancienne.Ouvrir(nouvelle.Numrecherche, &con());
    // The comparison gives Null the same meaning as the opening does: both sides are "Envoyer"
    // here, so "Rechercher" on the next line differs.
    EXPECT_TRUE(ancienne.VerifModif());
    ancienne.TexteBouton = QStringLiteral("Rechercher");
    EXPECT_FALSE(ancienne.VerifModif());
    WebRecherche perdue = r;
    perdue.Numrecherche = 77;
    EXPECT_FALSE(perdue.VerifModif());
}

TEST_F(WebRechercheTest, DeletingTheBoxTakesItsCellsAllButTheOneKept)
{
    const WebRecherche r = boite(regle);
    const WebRecherche autre = boite(regle);
    cellule(501, r.Numrecherche);
    cellule(502, r.Numrecherche);
    cellule(503, autre.Numrecherche);

    // The argument is a cell to spare: 501 goes with the box, 502 stays even though its box no
    // longer exists, and 503 belongs to the other box.
    WebRecherche(r).supprimer(502);
    EXPECT_EQ(cellules(), (QStringList{"502", "503"}));
    EXPECT_TRUE(ligne(r.Numrecherche).isEmpty());

    cellule(504, autre.Numrecherche);
    // Without an argument no cell is spared, so 503 and 504 both go; 502 stays because it carries
    // the first box's number.
    WebRecherche(autre).supprimer();
    EXPECT_EQ(cellules(), QStringList{"502"});

    // A box already gone stops before its cells.
    EXPECT_THROW(WebRecherche(r).supprimer(), Erreur);
    // Cell 502 still points at the box deleted first. Its survival shows that the missing row
    // raises the error before any cell is removed.
    EXPECT_EQ(cellules(), QStringList{"502"});
}

TEST_F(WebRechercheTest, CopiesAreNamedByTheirNumberAndKeepTheDefaultCaption)
{
    struct Cas {
        const char* source;
        const char* copie;
    };
    // A name already starting with "Copie de " does not get the prefix twice. The check respects
    // case, so "copie de Recherche" is prefixed again.
    for (const Cas& cas : {Cas{"Copie de Recherche", "Copie de Recherche_%1"}, Cas{"Recherche", "Copie de Recherche_%1"},
                           Cas{"copie de Recherche", "Copie de copie de Recherche_%1"}}) {
        WebRecherche source = boite([&](WebRecherche& b) {
            regle(b);
            b.nomrecherche = QString::fromUtf8(cas.source);
        });
        std::unique_ptr<ObjetPage> copie = source.Copie();
        const int32_t n = copie->Numero();
        EXPECT_EQ(copie->Nom(), QString::fromUtf8(cas.copie).arg(n));
        // The copy keeps the settings of regle except the caption, which goes back to "Rechercher"
        // instead of "Chercher « ici »". The first arg fills %1 with the number, the second fills
        // %2 with the name.
        EXPECT_EQ(ligne(n), QStringList{QStringLiteral("%1|%2|1|1|1|1|1|-1|5|3368601|3|Rechercher|True")
                                            .arg(n)
                                            .arg(QString::fromUtf8(cas.copie).arg(n))});
    }
}

TEST_F(WebRechercheTest, ACopyIntoAnotherProjectBringsItsLinkStyle)
{
    // Number 5 matches the StyleLien set by regle, which gives the copy a style to bring along.
    sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, IsLink) values (5, 'Liens', 'Verdana', True)"));
    WebRecherche source = boite([](WebRecherche& b) {
        regle(b);
        b.nomrecherche = QStringLiteral("Recherche");
    });
    CreationProjet autre;
    QString nom = QStringLiteral("Autre site");
    ASSERT_TRUE(autre.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
    // Takes numbers 1 to 3 in the target, so the copy becomes 4 and cannot be confused with the
    // source's number 1.
    for (int i = 0; i < 3; ++i)
        WebRecherche().Initialiser(&autre.Con());

    // Declared after autre, hence destroyed before it: the copy points at that project's
    // connection. Unlike Copie, this path adds no "Copie de" to the name.
    std::unique_ptr<ObjetPage> copie = source.CopieTo(&autre.Con());
    EXPECT_EQ(copie->Nom(), QStringLiteral("Recherche_4"));
    EXPECT_EQ(copie->ConnexionObjet(), &autre.Con());
    // Joined through StyleLien instead of a fixed style number, since what matters is that the
    // copied box leads to the copied style. The three new boxes hold -1 and drop out of the join.
    EXPECT_EQ(LignesDe(autre.Con(), QStringLiteral("select r.Numrecherche, r.TexteBouton, s.StyleLabel, s.FontNameStyle "
                                                   "from Recherche r inner join Style s on s.NumStyle = r.StyleLien")),
              QStringList{"4|Rechercher|Liens|Verdana"});
    // The source project is left as it was.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Recherche")), QStringList{"1"});
}

TEST_F(WebRechercheTest, SavingIntoAnotherDatabaseAddsARowUnderItsNextNumber)
{
    WebRecherche source = boite(regle);
    CreationProjet autre;
    QString nom = QStringLiteral("Autre site");
    ASSERT_TRUE(autre.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
    WebRecherche().Initialiser(&autre.Con());

    // The row is added although the result is false, and it takes the target's next number, 2, not
    // the 12 passed in.
    EXPECT_FALSE(source.EnregistrerSous(&autre.Con(), 12));
    EXPECT_EQ(source.Numrecherche, 1);
    // The added row carries the settings and style number 5 unchanged, but its caption column is
    // Null. The source keeps its own number in memory.
    EXPECT_EQ(LignesDe(autre.Con(), QStringLiteral("select Numrecherche, nomrecherche, OptTitres, Reference, StyleLien, "
                                                   "CouleurFond, Epaisseur, TexteBouton, MustBeExported from Recherche "
                                                   "order by Numrecherche")),
              (QStringList{"1|Nouveau|1|0|-1|0|0|Rechercher|True", "2|Catalogue|1|-1|5|3368601|3|Null|True"}));
}

} // namespace
