/*
 * Checks a list whose items are reached by position, counted from 1, or by an optional key that
 * ignores case, accented letters included. The tests build small collections, change them with Add
 * and Remove, and read back the order through items(). Failures are thrown as Erreur, and a helper
 * turns them into numbers that a table can compare.
 */
#include "platform/base/Collection.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/NumeroErreur.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives 0 when `f` throws nothing, which matches none of the numbers expected below. Exceptions
// other than Erreur pass through and fail the test.
template<typename F>
long NumeroErreur(F&& f)
{
    try {
        f();
    } catch (const Erreur& e) {
        return e.Number();
    }
    return 0;
}

QStringList items(const Collection<QString>& c)
{
    QStringList list;
    for (const QString& item : c)
        list << item;
    return list;
}

TEST(CollectionTest, ItemsAreNumberedFromOneAndFoundByKeyWhateverTheCase)
{
    Collection<QString> c;
    c.Add("rouge", "Titre");
    c.Add("vert");
    c.Add("bleu", "été");
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Item(1), "rouge");
    EXPECT_EQ(c.Item(3), "bleu");
    EXPECT_EQ(c.Item("TITRE"), "rouge");
    EXPECT_EQ(c["ÉTÉ"], "bleu");
    EXPECT_TRUE(c.Exists("titre"));
    EXPECT_FALSE(c.Exists("vert"));
    EXPECT_FALSE(c.Exists(""));
    EXPECT_EQ(items(c), QStringList({"rouge", "vert", "bleu"}));
}

TEST(CollectionTest, ErrorsAreBasicsNumbers)
{
    Collection<QString> c;
    c.Add("a", "Style1");
    c.Add("b");
    // Every action fails and leaves the two items in place, so index 3 stays past the end for each
    // row whatever the order.
    const struct {
        const char* cas;
        std::function<void()> action;
        long numero;
    } cas[] = {
        {"same key, other case", [&] { c.Add("x", "STYLE1"); }, 457},
        {"missing key", [&] { c.Item("Style2"); }, 5},
        {"remove missing key", [&] { c.Remove("Style2"); }, 5},
        {"index 0", [&] { c.Item(0); }, 9},
        {"index past the end", [&] { c.Item(3); }, 9},
        {"remove past the end", [&] { c.Remove(3); }, 9},
        {"before and after", [&] { c.Add("x", "k", 1, 1); }, 5},
        {"before a missing key", [&] { c.Add("x", "k", QString("absent")); }, 5},
    };
    for (const auto& e : cas)
        EXPECT_EQ(NumeroErreur(e.action), e.numero) << e.cas;
    EXPECT_EQ(c.Count(), 2); // nothing added by a failed Add

    try {
        c.Add("x", "style1");
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Description(), QStringLiteral("Cette clé est déjà associée à un élément de cette collection"));
    }
}

TEST(CollectionTest, AddBeforeOrAfterAnIndexOrAKey)
{
    Collection<QString> c;
    c.Add("b", "B");
    c.Add("d", "D");
    c.Add("a", "A", 1);
    // The empty braces mean no "before" position. The key "b" finds the item stored under "B", and
    // "c" lands between b and d.
    c.Add("c", "C", {}, QString("b"));
    c.Add("e", "E", {}, 4);
    EXPECT_EQ(items(c), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(c.Item("c"), "c");
}

TEST(CollectionTest, RemoveRenumbersTheItemsAfter)
{
    Collection<QString> c;
    for (const char* s : {"a", "b", "c", "d"})
        c.Add(s, s);
    // After this c has moved to position 2, but its key must still lead to it for the next
    // removal.
    c.Remove(2);
    c.Remove("C");
    EXPECT_EQ(items(c), QStringList({"a", "d"}));
    EXPECT_EQ(c.Item(2), "d");
    EXPECT_FALSE(c.Exists("b"));
    c.Add("b", "b"); // a removed key is free again
    EXPECT_EQ(c.Item(3), "b");
}

TEST(CollectionTest, HoldsItemsThatCannotBeCopied)
{
    // unique_ptr can only be moved, so Add has to take the item over and Item has to give access
    // to it in place.
    Collection<std::unique_ptr<int>> c;
    c.Add(std::make_unique<int>(7), "sept");
    c.Add(std::make_unique<int>(8));
    EXPECT_EQ(*c.Item("SEPT"), 7);
    EXPECT_EQ(*c.Item(2), 8);
}

} // namespace
