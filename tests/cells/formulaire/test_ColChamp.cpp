// The fields and values of an e-mail form held in memory: numbering from 1, keys, removal,
// shared references and the errors of a bad index or key.
#include "cells/formulaire/ColChamp.h"
#include "tests/support/NumeroErreur.h"

#include <gtest/gtest.h>

namespace {

// Three fields "a", "b", "c" at positions 1 to 3, the second under key "deux".
ColChamp troisChamps()
{
    // The field numbers 10 to 12 differ from the positions 1 to 3, so mixing up a number and an
    // index shows at once. Only the second field has a key; the others can be reached by index
    // alone.
    ColChamp champs;
    champs.Add(10, QStringLiteral("a"), Champ::Saisie, 7, 1, nullptr, false, false);
    champs.Add(11, QStringLiteral("b"), Champ::ListeChoix, 7, 2, nullptr, true, false, QStringLiteral("deux"));
    champs.Add(12, QStringLiteral("c"), Champ::Email, 7, 3, nullptr, false, true);
    return champs;
}

// Lists the labels in the collection's own order, so one comparison checks both what is left and
// where it stands.
QStringList libelles(const ColChamp& champs)
{
    QStringList l;
    for (const auto& champ : champs)
        l << champ->LibelleChamp;
    return l;
}

TEST(ColChamp, NewCollectionsAreEmptyWithTheirOwnSelection)
{
    ColChamp champs;
    EXPECT_EQ(champs.Count(), 0);
    // "Nothing selected" is not the same number in the two collections: -1 for fields, 0 for
    // values.
    EXPECT_EQ(champs.IdSelected, -1);
    ColValeur valeurs;
    EXPECT_EQ(valeurs.Count(), 0);
    EXPECT_EQ(valeurs.IdSelected, 0);

    const Champ champ;
    EXPECT_EQ(champ.numchamp, 0);
    EXPECT_EQ(champ.TypeChamp, Champ::Saisie);
    EXPECT_EQ(champ.PositionChamp, 0);
    EXPECT_FALSE(champ.ChampRequis || champ.ChampReply || champ.ValOuiNon);
    EXPECT_TRUE(champ.LibelleChamp.isEmpty());
}

TEST(ColChamp, AddSetsEveryArgumentAndLeavesTheYesDefaultOff)
{
    ColChamp champs;
    // The list already holds one value before the field receives it, so the final count of 2 can
    // only come from a shared list.
    auto valeurs = std::make_shared<ColValeur>();
    valeurs->Add(4, QStringLiteral("Rouge"), 9, 1);
    // The values differ from a new field's defaults, so an argument that was dropped or swapped
    // would show.
    Champ& champ = champs.Add(9, QStringLiteral("Couleur préférée"), Champ::CasesACocher, 3, 5, valeurs, true, true);
    EXPECT_EQ(champ.numchamp, 9);
    EXPECT_EQ(champ.LibelleChamp, QStringLiteral("Couleur préférée"));
    EXPECT_EQ(champ.TypeChamp, Champ::CasesACocher);
    EXPECT_EQ(champ.NumEmail, 3);
    EXPECT_EQ(champ.PositionChamp, 5);
    EXPECT_TRUE(champ.ChampRequis);
    EXPECT_TRUE(champ.ChampReply);
    // Add has no argument for this one: a caller who wants it on sets it through the reference
    // that Add returns.
    EXPECT_FALSE(champ.ValOuiNon);
    // The list given is the field's own, not a copy.
    EXPECT_EQ(&champ.ColValeur(), valeurs.get());

    valeur& v = champ.ColValeur().Add(-1, QStringLiteral("Vert"), 1, 2, QStringLiteral("v"));
    EXPECT_EQ(v.NumValeur, -1);
    EXPECT_EQ(v.ContenuValeur, QStringLiteral("Vert"));
    EXPECT_EQ(v.numchamp, 1);
    EXPECT_EQ(v.PositionValeur, 2);
    EXPECT_EQ(valeurs->Count(), 2);
}

TEST(ColChamp, AFieldWithoutListGetsOneListOnFirstRead)
{
    ColChamp champs = troisChamps();
    Champ& champ = champs.Item(1);
    // The field was added with a null list. The first read creates one and keeps it, so later
    // reads and the shared pointer give the same object and values added to it are not lost.
    ColValeur& premiere = champ.ColValeur();
    EXPECT_EQ(premiere.Count(), 0);
    EXPECT_EQ(&champ.ColValeur(), &premiere);
    EXPECT_EQ(champ.ColValeurPartagee().get(), &premiere);
}

TEST(ColChamp, ItemsAreTheStoredObjectsAndListsCanBeShared)
{
    ColChamp champs = troisChamps();
    // Changed through the index and read back through the key: both lead to the stored field, not
    // to a copy.
    champs.Item(2).LibelleChamp = QStringLiteral("changé");
    EXPECT_EQ(champs.Item(QStringLiteral("deux")).LibelleChamp, QStringLiteral("changé"));
    // Keys are found whatever their case, as in Basic.
    EXPECT_EQ(&champs.Item(QStringLiteral("DEUX")), &champs.Item(2));

    // Two fields given the same pointer share one list, so a value added through x is seen through
    // y.
    auto partagee = std::make_shared<ColValeur>();
    Champ& x = champs.Add(20, QStringLiteral("x"), Champ::ListeChoix, 7, 4, partagee, false, false);
    Champ& y = champs.Add(21, QStringLiteral("y"), Champ::ListeChoix, 7, 5, partagee, false, false);
    x.ColValeur().Add(1, QStringLiteral("un"), 20, 1);
    // Stops the test when the list is empty, since reading item 1 would then raise.
    ASSERT_EQ(y.ColValeur().Count(), 1);
    EXPECT_EQ(y.ColValeur().Item(1).ContenuValeur, QStringLiteral("un"));
}

TEST(ColChamp, RemovingMovesTheLaterItemsUp)
{
    ColChamp champs = troisChamps();
    champs.Remove(1);
    EXPECT_EQ(libelles(champs), (QStringList{"b", "c"}));
    // The key stays with its field, not with its place: "b" has moved from 2 to 1 and is still
    // found under "deux".
    champs.Remove(QStringLiteral("deux"));
    EXPECT_EQ(libelles(champs), (QStringList{"c"}));
    EXPECT_EQ(champs.Item(1).numchamp, 12);

    ColValeur valeurs;
    valeurs.Add(1, QStringLiteral("p"), 0, 1);
    valeurs.Add(2, QStringLiteral("q"), 0, 2, QStringLiteral("q"));
    valeurs.Add(3, QStringLiteral("r"), 0, 3);
    // "r" moves from 3 to 2, and the key "q" disappears with the removed value, so looking it up
    // fails like a key never used.
    valeurs.Remove(2);
    ASSERT_EQ(valeurs.Count(), 2);
    EXPECT_EQ(valeurs.Item(2).ContenuValeur, QStringLiteral("r"));
    EXPECT_EQ(NumeroErreur([&] { valeurs.Item(QStringLiteral("q")); }), 5) << "the key left with its item";
}

TEST(ColChamp, BadIndexesAndKeysFailAndChangeNothing)
{
    // The numbers are Basic's run-time errors: 9 for an index outside 1 to Count, 5 for a key that
    // is not there, 457 for a key already in use.
    struct Cas {
        const char* quoi;
        std::function<void(ColChamp&)> action;
        long erreur;
    };
    // Two fields have no key, yet the empty key finds neither. "Deux" collides with "deux" because
    // case is ignored when adding as well as when looking up.
    const Cas cas[] = {
        {"Item 0", [](ColChamp& c) { c.Item(0); }, 9},
        {"Item Count + 1", [](ColChamp& c) { c.Item(4); }, 9},
        {"Item of an unknown key", [](ColChamp& c) { c.Item(QStringLiteral("trois")); }, 5},
        {"Item of the empty key", [](ColChamp& c) { c.Item(QString()); }, 5},
        {"Remove -1", [](ColChamp& c) { c.Remove(-1); }, 9},
        {"Remove of an unknown key", [](ColChamp& c) { c.Remove(QStringLiteral("x")); }, 5},
        {"Add under a key in use",
         [](ColChamp& c) { c.Add(1, QStringLiteral("z"), 0, 7, 4, nullptr, false, false, QStringLiteral("Deux")); },
         457},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A new collection for each row, so a failure that did change something cannot spoil the
        // rows after it.
        ColChamp champs = troisChamps();
        EXPECT_EQ(NumeroErreur([&] { c.action(champs); }), c.erreur);
        // The refused Add must not leave its field behind either: "z" would show here.
        EXPECT_EQ(libelles(champs), (QStringList{"a", "b", "c"}));
    }

    ColValeur valeurs;
    valeurs.Add(1, QStringLiteral("p"), 0, 1);
    EXPECT_EQ(NumeroErreur([&] { valeurs.Item(2); }), 9);
    EXPECT_EQ(NumeroErreur([&] { valeurs.Item(QStringLiteral("p")); }), 5) << "added without a key";
    valeurs.Add(2, QStringLiteral("q"), 0, 2, QStringLiteral("k"));
    // The value list follows the same rule as the field list: "K" is refused once "k" is there,
    // and the count stays at 2.
    EXPECT_EQ(NumeroErreur([&] { valeurs.Add(3, QStringLiteral("r"), 0, 3, QStringLiteral("K")); }), 457);
    EXPECT_EQ(valeurs.Count(), 2);
}

TEST(ColChamp, TheSevenKindNamesInCodeOrder)
{
    // A name's place in the list is its kind's code, 0 to 6. FormulaireComplet passes that index
    // as the kind, so changing the order would give fields the wrong label.
    EXPECT_EQ(Champ::NomsTypes(), (QStringList{"Champ de saisie", "Zone de commentaires", "Liste de choix",
                                               "Cases à cocher", "Oui/Non", "E-mail", "Fichier"}));
}

} // namespace
