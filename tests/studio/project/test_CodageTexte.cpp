// The reversible line coder and the page-type list it guards, checked when a project opens.
#include "studio/project/CodageTexte.h"
#include "studio/project/ListeTypesPage.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// Returns a new coder by value, so no key or state carries over from one line to the next. Called
// without an argument it holds the program's own key; a number such as 3 gives a coder that must
// not read the program's lines.
CodageTexte codage(int16_t cle = CodageTexte::CleProgramme)
{
    CodageTexte c;
    c.DefinirCle(cle);
    return c;
}

// Gives the bytes of a list file: the lines are coded one at a time and ended by CR LF. With coder
// at false the same lines go in as they are, which makes the "lines in clear" case. No lines at
// all give zero bytes.
QByteArray liste(const QStringList& lignes, bool coder = true)
{
    QByteArray octets;
    for (const QString& ligne : lignes)
        octets += (coder ? codage().CoderLigne(ligne, false) : ligne).toUtf8() + "\r\n";
    return octets;
}

TEST(CodageTexte, EveryLineComesBackAndIsStoredAsOnePlainLine)
{
    for (const QString& ligne : {QStringLiteral("Standard"), QStringLiteral("Produits"), QString(),
                                 QStringLiteral("Catégorie d'été « spéciale »"), QString(300, QLatin1Char('a'))}) {
        const QString code = codage().CoderLigne(ligne, false);
        EXPECT_EQ(codage().CoderLigne(code, true), ligne);
        EXPECT_FALSE(code.contains(QLatin1Char('\n')) || code.contains(QLatin1Char('\r'))) << code.toStdString();
        // The empty line is checked just for its round trip and the absence of line breaks; the
        // comparisons between keys need a line with some content.
        if (!ligne.isEmpty()) {
            EXPECT_NE(code, ligne);
            // Another key codes it otherwise and cannot read it back.
            EXPECT_NE(codage(3).CoderLigne(ligne, false), code);
            EXPECT_NE(codage(3).CoderLigne(code, true), ligne);
        }
    }
    // Same letter, other places: never the same coded byte pattern as the plain base64.
    EXPECT_NE(codage().CoderLigne(QStringLiteral("aaaa"), false), QStringLiteral("YWFhYQ=="));
    // What is not in the coded form reads as nothing.
    EXPECT_EQ(codage().CoderLigne(QStringLiteral("Standard!"), true), QString());
}

TEST(ListeTypesPage, TheShippedListReadsStandardThenProduits)
{
    const auto lignes = ListeTypesPage::Lire();
    ASSERT_TRUE(lignes.has_value());
    EXPECT_EQ(*lignes, (QStringList{"Standard", "Produits"}));
    ScopedMessageRecorder messages;
    EXPECT_TRUE(ListeTypesPage::Verifier());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST(ListeTypesPage, AMissingOrAlteredListIsReportedAndTheOpeningGoesOn)
{
    const QString manquant = QStringLiteral(
        "Attention, un fichier de configuration du programme est manquant, veuillez réinstaller le programme pour "
        "créer de nouveaux projets.");
    const QString altere = QStringLiteral(
        "Attention, un fichier de configuration du programme est altéré, veuillez réinstaller le programme pour "
        "créer de nouveaux projets.");
    // An absent fichier means that no file is written, while an empty QByteArray writes a file of
    // zero bytes. The two differ in result: the first is reported as missing, the second passes in
    // silence.
    struct Cas {
        const char* nom;
        std::optional<QByteArray> fichier;
        QString message; // empty: none
    };
    const Cas cas[] = {
        {"missing", std::nullopt, manquant},
        {"three valid lines", liste({"Standard", "Produits", "Annonces"}), QString()},
        {"one valid line", liste({"Standard"}), QString()},
        {"empty file", QByteArray(), QString()},
        {"line 1 wrong", liste({"Standart", "Produits"}), altere},
        {"line 2 wrong", liste({"Standard", "produits"}), altere},
        {"lines in clear", liste({"Standard", "Produits"}, false), altere},
        {"only line 3 wrong", liste({"Standard", "Produits", "?"}), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case has its own program folder, so the "missing" case finds no list and a file
        // written for one case is not there for the next.
        DossierDeTest programme(DossierDeTest::Programme);
        if (c.fichier)
            ASSERT_TRUE(programme.Ecrire(QStringLiteral("cfg/TypePage.sps"), *c.fichier));
        ScopedMessageRecorder messages;
        // The result and the message go together: true is expected exactly when the case has no
        // message.
        EXPECT_EQ(ListeTypesPage::Verifier(), c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.Messages.isEmpty());
        } else {
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_EQ(messages.Messages[0].texte, c.message);
            EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
            EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Orvane Studio"));
        }
    }
}

} // namespace
