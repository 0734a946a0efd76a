// Colours, padding, quoting, encoding, whole-file text and the numbers read from the project
// database.
#include "tests/support/BaseDeTest.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "webutils/WebUtils.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The error number a call raises, or nothing when it succeeds.
template <typename F>
std::optional<long> erreurDe(F&& appel)
{
    // Only Erreur is caught here. Any other exception passes through and makes the running test
    // fail.
    try {
        appel();
    } catch (const Erreur& e) {
        return e.Number();
    }
    // An empty optional equals no error number, so comparing the result with an Erreur constant
    // also fails when the call unexpectedly succeeds.
    return std::nullopt;
}

// Its namespace scope lets the captureless lambdas given to erreurDe use it. Being const, it gives
// access to const and static methods only.
const WebUtils utils;

TEST(WebUtilsCouleurs, ColorToHexaWritesRedGreenBlueInUpperCase)
{
    // Red sits in the low byte: 0x00336699 splits into red 0x99, green 0x66 and blue 0x33, hence
    // "#996633". For -1 the components are -1, 0 and 0, which gives FFFF, 00 and 00.
    const struct {
        int32_t couleur;
        const char* texte;
    } cas[] = {
        {0, "#000000"},
        {0xFFFFFF, "#FFFFFF"},
        {0x0000FF, "#FF0000"},
        {0x00FF00, "#00FF00"},
        {0xFF0000, "#0000FF"},
        {0x00336699, "#996633"},
        {0x0A0B0C, "#0C0B0A"},
        {-1, "#FFFF0000"}, // components of a negative colour as 16-bit two's complement
    };
    for (const auto& c : cas)
        EXPECT_EQ(utils.ColorToHexa(c.couleur), QLatin1String(c.texte)) << c.couleur;
}

TEST(WebUtilsCouleurs, HexaToLongReadsPairsFromTheLeftIntoBlueGreenRed)
{
    // The pair at index i weighs 256^i: "#12345" is 0x12 + 0x34 * 256 + 0x5 * 65536 = 0x053412. In
    // "##FF0000" the pair "#F" counts 0 as a whole, not 15, and "F0" gives 0xF0 * 256 = 0xF000.
    const struct {
        const char* texte;
        int32_t couleur;
    } cas[] = {
        {"#FF0000", 0x0000FF},
        {"0000ff", 0xFF0000},
        {"FF0000", 0x0000FF},
        {"#996633", 0x336699},
        {"#cccc99", 0x99CCCC},
        {"#", 0},
        {"", 0},
        {"#12345", 0x053412}, // pairs 12, 34 and 5
        {"#GG00FF", 0xFF0000}, // a pair that is not hexadecimal counts 0
        {"##FF0000", 0xF000},  // one "#" is dropped: pairs "#F", "F0", "00", "0"
        {"#0000007F", 0x7F000000},
    };
    for (const auto& c : cas)
        EXPECT_EQ(utils.HexaToLong(QLatin1String(c.texte)), c.couleur) << c.texte;
}

TEST(WebUtilsCouleurs, HexaToLongOverflowsBeyondTheSigned32BitRange)
{
    // The fourth pair weighs 2^24, so 0x80 there makes 2^31, one more than an int32_t holds. 0x7F
    // in the same place still fits, as the previous test shows.
    EXPECT_EQ(erreurDe([] { utils.HexaToLong(QStringLiteral("#00000080")); }), Erreur::Depassement);
    EXPECT_EQ(erreurDe([] { utils.HexaToLong(QStringLiteral("#000000000001")); }), Erreur::Depassement);
    // Zeros as far as pair 128 would need 256^128.
    EXPECT_EQ(utils.HexaToLong(QString(256, QLatin1Char('0'))), 0);
    // 256 zeros make 128 pairs, the last weighing 256^127. Two more zeros add a pair weighing
    // 256^128 = 2^1024, beyond the largest finite double, and the call fails although the digits
    // are all 0.
    EXPECT_EQ(erreurDe([] { utils.HexaToLong(QString(258, QLatin1Char('0'))); }), Erreur::Depassement);
}

TEST(WebUtilsCouleurs, EveryColourComesBackFromItsHexadecimalText)
{
    // The values stay within 0 to 0xFFFFFF because a negative colour does not come back: -1 is
    // written "#FFFF0000", which reads as 0xFF + 0xFF * 256 = 65535.
    for (int32_t couleur : {0, 1, 0x0A0B0C, 0x336699, 0x808080, 0xFFFFFF})
        EXPECT_EQ(utils.HexaToLong(utils.ColorToHexa(couleur)), couleur) << couleur;
}

TEST(WebUtilsCouleurs, HexaToColorReadsFirstAndLastCharacter)
{
    // A digit is worth its character code less 55 from "A" on: "A3" is (65 - 55) * 16 + 3 = 163.
    // The same formula makes "a0" 672, well above 255.
    const struct {
        const char* texte;
        int32_t valeur;
    } cas[] = {
        {"3A", 58}, {"A3", 163}, {"FF", 255}, {"00", 0},
        {"7", 0x77},           // one character serves as both digits
        {"1x9", 0x19},         // the middle is not read
        {"a0", (97 - 55) * 16}, // lower-case letters are not folded
    };
    for (const auto& c : cas)
        EXPECT_EQ(utils.HexaToColor(QLatin1String(c.texte)), c.valeur) << c.texte;
    // An empty text has no first or last character to read, so it is an error here, whereas
    // HexaToLong returns 0 for it.
    EXPECT_EQ(erreurDe([] { utils.HexaToColor(QString()); }), Erreur::ArgumentIncorrect);
}

TEST(WebUtilsCouleurs, HexaToRgbGivesTheWebOrderWhereHexaToLongGivesTheReverse)
{
    // Red ends up in the high byte here. Such a value must not go to ColorToHexa, which expects
    // red in the low byte and would write 0xFF0000 as "#0000FF".
    EXPECT_EQ(utils.HexaToRGB(QStringLiteral("FF0000")), 0xFF0000);
    EXPECT_EQ(utils.HexaToRGB(QStringLiteral("336699")), 0x336699);
    EXPECT_EQ(utils.HexaToLong(QStringLiteral("FF0000")), 0x0000FF);
}

TEST(WebUtilsCouleurs, ComponentsAndBack)
{
    // 1 + 2 * 256 + 3 * 65536 = 0x030201, the layout that the three ColorTo methods take apart.
    EXPECT_EQ(utils.ComposantesToRGB(1, 2, 3), 0x030201);
    EXPECT_EQ(utils.ColorToRed(0x030201), 1);
    EXPECT_EQ(utils.ColorToGreen(0x030201), 2);
    EXPECT_EQ(utils.ColorToBlue(0x030201), 3);
    // These results match division that truncates toward zero: -1 % 256 is -1, while -1 / 256 is
    // already 0 and leaves nothing for green and blue.
    EXPECT_EQ(utils.ColorToRed(-1), -1);
    EXPECT_EQ(utils.ColorToGreen(-1), 0);
    EXPECT_EQ(utils.ColorToBlue(-1), 0);
    // 32768 * 65536 is 2^31, just out of range for an int32_t. On the next line red fits by
    // itself, and it is adding 256 for green that overflows.
    EXPECT_EQ(erreurDe([] { utils.ComposantesToRGB(0, 0, 32768); }), Erreur::Depassement);
    EXPECT_EQ(erreurDe([] { utils.ComposantesToRGB(0x7FFFFFFF, 1, 0); }), Erreur::Depassement);
}

TEST(WebUtilsTexte, CompleteChainePadsOnTheSideAskedAndNeverCuts)
{
    // The number of copies is the wanted length less the length of the text, whatever the size of
    // the pad: "x" to length 3 takes two copies of "ab" and ends five characters long.
    const struct {
        const char* chaine;
        int16_t cote;
        const char* car;
        int16_t longueur;
        const char* resultat;
    } cas[] = {
        {"7", 0, "0", 2, "07"},
        {"7", 1, "0", 2, "70"},
        {"7", 2, "0", 3, "007"}, // any side but 1 pads in front
        {"abc", 0, "0", 2, "abc"},
        {"ab", 0, "0", 2, "ab"},
        {"", 1, "-", 3, "---"},
        {"x", 1, "ab", 3, "xabab"}, // the pad is repeated whole
    };
    for (const auto& c : cas)
        EXPECT_EQ(utils.CompleteChaine(QLatin1String(c.chaine), c.cote, QLatin1String(c.car), c.longueur),
                  QLatin1String(c.resultat))
            << c.chaine << " " << c.cote << " " << c.longueur;
}

TEST(WebUtilsTexte, ReplacementsOverTheWholeText)
{
    // Quotes are doubled but none are put around the result, so the caller writes the enclosing
    // ones, as the INSERT of the next test does.
    EXPECT_EQ(utils.SQLChaine(QStringLiteral("l'été d'Anne")), QStringLiteral("l''été d''Anne"));
    EXPECT_EQ(utils.SQLChaine(QStringLiteral("''")), QStringLiteral("''''"));
    EXPECT_EQ(utils.SQLChaine(QString()), QString());
    EXPECT_EQ(utils.ChangeSlash(QStringLiteral("C:\\a\\b/c")), QStringLiteral("C:/a/b/c"));
    EXPECT_EQ(utils.ConvertSpaceHtml(QStringLiteral(" a  b")), QStringLiteral("&nbsp;a&nbsp;&nbsp;b"));
}

TEST(WebUtilsTexte, SqlChaineKeepsAQuotedLabelIntact)
{
    BaseDeTest base({QStringLiteral("Categorie")});
    const QString libelle = QStringLiteral("L'été d'Anne' OR ''='");
    base.Con().Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (1, '")
                       + utils.SQLChaine(libelle) + QStringLiteral("')"));
    // The label goes through SQLChaine both when stored and when searched. Finding exactly one row
    // with the original text shows that the doubled quotes were read back as single ones.
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NumCategorie, Libellecategorie FROM Categorie WHERE Libellecategorie = '")
                          + utils.SQLChaine(libelle) + QStringLiteral("'")),
              QStringList{QStringLiteral("1|") + libelle});
}

TEST(WebUtilsTexte, AccentsFoldedAreTheSmallLettersOnly)
{
    EXPECT_EQ(WebUtils::SupprimeAccents(QStringLiteral("Prénom_élève")), QStringLiteral("Prenom_eleve"));
    EXPECT_EQ(WebUtils::SupprimeAccents(QStringLiteral("çéèêëàäâöôïîûüù")), QStringLiteral("ceeeeaaaooiiuuu"));
    // Besides the capitals, the small letters "ÿ" and "ñ" are also left as they are.
    EXPECT_EQ(WebUtils::SupprimeAccents(QStringLiteral("ÉTÉ Ça ÿ-ñ")), QStringLiteral("ÉTÉ Ça ÿ-ñ"));
    EXPECT_EQ(WebUtils::SupprimeAccents(QString()), QString());
}

TEST(WebUtilsTexte, PhpLiteralsEscapeOnlyBackslashesAndQuotes)
{
    EXPECT_EQ(WebUtils::LitteralPhp(QStringLiteral("simple")), QStringLiteral("'simple'"));
    // PHP expands no variable inside single quotes, so "$" and the double quote need no backslash.
    // The enclosing quotes belong to the result, unlike with ChaineJs.
    EXPECT_EQ(WebUtils::LitteralPhp(QStringLiteral(R"(a'b"c$d\e)")), QStringLiteral(R"('a\'b"c$d\\e')"));
    EXPECT_EQ(WebUtils::LitteralPhp(QString()), QStringLiteral("''"));
}

TEST(WebUtilsTexte, ScriptStringsCannotEndTheStringTheLineOrTheScript)
{
    // "<" becomes \x3C so that the HTML parser meets neither </script> nor <!-- inside the script.
    // Double quotes stay bare and no quotes are added, so the result belongs between single
    // quotes.
    EXPECT_EQ(WebUtils::ChaineJs(QStringLiteral("L'avis \"franc\"\\\r\n</script><!--")),
              QStringLiteral(R"(L\'avis "franc"\\\r\n\x3C/script>\x3C!--)"));
    EXPECT_EQ(WebUtils::ChaineJs(QStringLiteral("simple")), QStringLiteral("simple"));
}

class WebUtilsFichier : public ::testing::Test
{
protected:
    QString chemin(const QString& nom) const { return dir.filePath(nom); }

    void ecrire(const QString& nom, const QByteArray& octets) const { EcrireOctets(chemin(nom), octets); }
    QByteArray lire(const QString& nom) const { return OctetsDe(chemin(nom)); }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, deleted
    // along with the fixture.
    QTemporaryDir dir;
};

TEST_F(WebUtilsFichier, FileToStringJoinsLinesByCrLfWithoutAFinalOne)
{
    // A final line end is lost: "a\r\nb\r\n" would read the same as "a\r\nb", and an empty file
    // the same as a single empty line.
    const struct {
        QByteArray octets;
        QString texte;
    } cas[] = {
        {"a\r\nb\r\n", QStringLiteral("a\r\nb")},
        {"", QString()},
        {"\r\n", QString()}, // one empty line
        {"a\nb", QStringLiteral("a\r\nb")},
        {"a\r\n\r\nb", QStringLiteral("a\r\n\r\nb")},
        {"\xE9t\xE9 \x80", QStringLiteral("été €")}, // Windows-1252
    };
    for (const auto& c : cas) {
        ecrire(QStringLiteral("f.txt"), c.octets);
        EXPECT_EQ(utils.FileToString(chemin(QStringLiteral("f.txt"))), c.texte) << c.octets.toHex().constData();
    }
}

TEST_F(WebUtilsFichier, FileToStringFindsThePathWrittenWithBackslashesInAnotherCase)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Donnees")));
    ecrire(QStringLiteral("Donnees/Corps.txt"), "x");
    // Both the separators and the case differ from the names created above, so opening the path as
    // given would fail on a case-sensitive file system.
    const QString windows = QString(dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\'))
        + QStringLiteral("\\donnees\\CORPS.txt");
    EXPECT_EQ(utils.FileToString(windows), QStringLiteral("x"));
}

TEST_F(WebUtilsFichier, FileToStringOfAMissingFileFails)
{
    EXPECT_EQ(erreurDe([&] { utils.FileToString(chemin(QStringLiteral("absent.txt"))); }),
              Erreur::FichierIntrouvable);
}

TEST_F(WebUtilsFichier, StringToFileWritesTheTextUnchangedAndReplacesTheFile)
{
    // The old content is longer than the new, so a write that did not truncate the file would
    // leave its tail behind.
    ecrire(QStringLiteral("sortie.html"), "ancien contenu bien plus long");
    utils.StringToFile(QStringLiteral("<p>été</p>\r\n"), chemin(QStringLiteral("sortie.html")));
    // The escape \xE9 ends at "t" or "<" because neither is a hexadecimal digit. A letter from a
    // to f there would be taken into the escape.
    EXPECT_EQ(lire(QStringLiteral("sortie.html")), QByteArray("<p>\xE9t\xE9</p>\r\n"));

    utils.StringToFile(QString(), chemin(QStringLiteral("vide.html")));
    EXPECT_EQ(lire(QStringLiteral("vide.html")), QByteArray());
}

TEST_F(WebUtilsFichier, StringToFileIntoAMissingFolderFails)
{
    // The missing folder is not created, and the error differs from the FichierIntrouvable raised
    // when reading a missing file.
    EXPECT_EQ(erreurDe([&] { utils.StringToFile(QStringLiteral("x"), chemin(QStringLiteral("absent/x.txt"))); }),
              Erreur::CheminIntrouvable);
}

class WebUtilsBase : public ::testing::Test
{
protected:
    // Adds a line and returns its number.
    int32_t ligne(int32_t page, int32_t position, const QVariant& pageNext)
    {
        con.Execute(QStringLiteral("INSERT INTO Ligne (numpage, PositionLigne, PageNext) VALUES (?, ?, ?)"),
                    {page, position, pageNext});
        // The INSERT gives no numligne, so the database assigns it. The highest number is the new
        // line's as long as numbers keep rising.
        return base.Lignes(QStringLiteral("SELECT max(numligne) FROM Ligne")).value(0).toInt();
    }

    BaseDeTest base{{QStringLiteral("Ligne"), QStringLiteral("Style")}};
    // Members are initialised in the order declared, so base must stay above this reference to its
    // connection.
    Connexion& con = base.Con();
};

TEST_F(WebUtilsBase, IndiceLienPageCountsTheSubPagesStartedUpToTheLineInPositionOrder)
{
    // Written out of order: the positions decide. PageNext false, true, false, true.
    const int32_t quatrieme = ligne(5, 4, true);
    // Insertion order differs from position order on purpose: counting by line number would give 1
    // for quatrieme, the first one inserted, instead of 2.
    const int32_t premiere = ligne(5, 1, false);
    const int32_t troisieme = ligne(5, 3, QVariant()); // Null reads as false
    const int32_t deuxieme = ligne(5, 2, true);
    const int32_t ailleurs = ligne(6, 1, true);

    EXPECT_EQ(utils.IndiceLienPage(5, premiere, con), 0);
    EXPECT_EQ(utils.IndiceLienPage(5, deuxieme, con), 1);
    EXPECT_EQ(utils.IndiceLienPage(5, troisieme, con), 1);
    EXPECT_EQ(utils.IndiceLienPage(5, quatrieme, con), 2);
    // A line of another page: every sub-page start of the page is counted.
    EXPECT_EQ(utils.IndiceLienPage(5, ailleurs, con), 2);
    // Page 7 has no lines, so there is nothing to count, even for a line number that exists on
    // page 5.
    EXPECT_EQ(utils.IndiceLienPage(7, premiere, con), 0);
}

TEST_F(WebUtilsBase, DatabaseErrorsReachTheCaller)
{
    con.Execute(QStringLiteral("DROP TABLE Ligne"));
    // The optional is true as soon as an Erreur was raised, whatever its number.
    EXPECT_TRUE(erreurDe([&] { utils.IndiceLienPage(1, 1, con); }));
}

} // namespace
