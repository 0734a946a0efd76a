#include "platform/base/Erreur.h"
#include "platform/files/LecteurSequentiel.h"
#include "tests/support/ImpressionQt.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList readAll(LecteurSequentiel lecteur)
{
    QStringList items;
    while (!lecteur.Eof())
        items << lecteur.Lire();
    return items;
}

TEST(LecteurSequentielTest, ItemsOfAList)
{
    const struct {
        const char* texte;
        QStringList items;
    } cas[] = {
        {"Arial,Verdana,Times", {"Arial", "Verdana", "Times"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"  a  ,\tb\t\r\n", {"a", "b"}}, // unquoted items are trimmed
        {"a,,b", {"a", "", "b"}}, // nothing between two commas is an empty item
        {"a, ,b", {"a", "", "b"}},
        {"a,\r\nb", {"a", "b"}}, // a comma then a line end separate once
        {"a,  \r\nb", {"a", "b"}},
        {"a,\r\n,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {"a,,", {"a", ""}},
        {"\"x, y\",z", {"x, y", "z"}}, // a quoted item holds commas
        {"\"x\" reste ignoré,z", {"x", "z"}}, // after the closing quote, skipped to the separator
        {"  \"  garde les blancs  \"  ", {"  garde les blancs  "}},
        {"\"\",b", {"", "b"}},
        {"\"ligne1\r\nligne2\",b", {"ligne1\r\nligne2", "b"}}, // and line ends
        {"\"jamais fermé, donc\r\ntout", {"jamais fermé, donc\r\ntout"}},
        {"a\"b\",c", {"a\"b\"", "c"}}, // a quote inside an unquoted item is a character
        {"a\r\n\r\n   \r\nb\r\n\r\n", {"a", "b"}}, // blank lines hold no item
        {"", {}},
        {"  \r\n\t\r\n", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(readAll(LecteurSequentiel(QString::fromUtf8(c.texte))), c.items) << c.texte;
}

TEST(LecteurSequentielTest, ReadingPastTheEndRaises62)
{
    LecteurSequentiel lecteur(QStringLiteral("seul\r\n"));
    EXPECT_EQ(lecteur.Lire(), "seul");
    EXPECT_TRUE(lecteur.Eof());
    try {
        lecteur.Lire();
        ADD_FAILURE() << "no error past the end";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 62);
    }
}

TEST(LecteurSequentielTest, ReadsAFileAsWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/polices.sps");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Caf\xE9, th\xE9\",5 \x80\r\n");
    file.close();
    EXPECT_EQ(readAll(LecteurSequentiel::DepuisFichier(path)), QStringList({"Café, thé", "5 €"}));
    try {
        LecteurSequentiel::DepuisFichier(dir.path() + QStringLiteral("/absent.sps"));
        ADD_FAILURE() << "no error for a missing file";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 53);
    }
}

} // namespace
