#include "studio/generation/Marqueurs.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct CasMarqueurs {
    const char* texte;
    const char* attendu;
};

// Two markers of the frames, one the start of no other, and a third that starts like the
// first: each filled where it stands, in one reading.
TEST(MarqueursTest, EachMarkerTakesItsTextWhereverItStands)
{
    const CasMarqueurs cas[] = {
        {"", ""},
        {"<p>sans marqueur</p>", "<p>sans marqueur</p>"},
        {"<ACTION>", "12.html"},
        {"<form action=\"<ACTION>\"><PAGECOURANT></form>", "<form action=\"12.html\">12</form>"},
        {"<<ACTION><ACTION>>", "<12.html12.html>"},
        {"<ACTIONS> <ACTION", "<ACTIONS> <ACTION"},
        {"a<PAGECOURANT>b<PAGECOURANTE>", "a12b<PAGECOURANTE>"},
        {"<action>", "<action>"},
        {"é<ACTION>ü", "é12.htmlü"},
        // A text put in is not read again: the marker it holds stays.
        {"<VIDE><SOI>", "<SOI>"},
    };
    for (const CasMarqueurs& c : cas) {
        QString texte = QString::fromUtf8(c.texte);
        Marqueurs::Remplacer(texte, {{QLatin1StringView("<ACTION>"), QStringLiteral("12.html")},
                                     {QLatin1StringView("<PAGECOURANT>"), QStringLiteral("12")},
                                     {QLatin1StringView("<VIDE>"), QString()},
                                     {QLatin1StringView("<SOI>"), QStringLiteral("<SOI>")}});
        EXPECT_EQ(texte, QString::fromUtf8(c.attendu)) << c.texte;
    }
}

TEST(MarqueursTest, TextWithoutMarkerKeepsItsData)
{
    QString texte = QStringLiteral("<p>rien à remplir</p>");
    const QChar* avant = texte.constData();
    Marqueurs::Remplacer(texte, {{QLatin1StringView("<ACTION>"), QStringLiteral("x")}});
    EXPECT_EQ(texte.constData(), avant);
}

} // namespace
