/*
 * Converts colours between numbers and hexadecimal text, escapes text for SQL, PHP, JavaScript and
 * HTML, reads and writes whole text files, and answers two small database queries. The PHP,
 * JavaScript and MariaDB escapes share ajouterEchappe, each giving it a lambda that returns a null
 * string for a character to keep. Colour numbers come in two byte orders, so a reader and a writer
 * of colours must be paired with care. The rich text conversions are handed to
 * ConvertisseurRtfStyles.
 */
#include "webutils/WebUtils.h"

#include "webutils/ConvertisseurRtfStyles.h"

#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <algorithm>
#include <QStringList>
#include <cmath>
#include <limits>

namespace {

// Whole-number arithmetic that raises the overflow error where Basic's Long arithmetic did.
int32_t verifie(int64_t valeur)
{
    if (valeur < std::numeric_limits<int32_t>::min() || valeur > std::numeric_limits<int32_t>::max())
        throw Erreur::Standard(Erreur::Depassement);
    return int32_t(valeur);
}

int32_t produit(int32_t a, int32_t b)
{
    // The operands are widened first: a product of two 32-bit numbers fits in 64 bits, so verifie
    // tests the true result.
    return verifie(int64_t(a) * int64_t(b));
}

int32_t somme(int32_t a, int32_t b)
{
    return verifie(int64_t(a) + int64_t(b));
}

// The hexadecimal digits of a 16-bit value, negative ones in two's complement ("FFFF" for -1).
QString hexa16(int16_t valeur)
{
    // The unsigned cast turns -1 into 65535, hence four digits.
    return QString::number(uint16_t(valeur), 16).toUpper();
}

// A digit as the pair reader takes it: a decimal digit is its value, any other character its
// code minus 55 ("A" to "F" give 10 to 15; lower-case letters are not folded).
int32_t chiffrePaire(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    return int32_t(c.unicode()) - 55;
}

// Paths from projects may be written with '\' and in another case than the files on disk.
QString cheminReel(const QString& chemin)
{
    const QString normalise = Chemin::Normaliser(chemin);
    if (normalise.startsWith(QLatin1Char('/')))
        return Chemin::Resoudre(QStringLiteral("/"), normalise);
    return Chemin::Resoudre(QString(), normalise);
}

// The text with each character for which `remplacement` gives a text written as that text, in
// one pass: the generators escape every name and label of a design this way, mostly with
// nothing to escape.
template<typename Remplacement>
void ajouterEchappe(QString& sortie, const QString& texte, Remplacement remplacement)
{
    // debut marks the start of the stretch not yet written. Unchanged characters are thus copied
    // in blocks, not one at a time.
    const QChar* debut = texte.constData();
    const QChar* const fin = debut + texte.size();
    for (const QChar* c = debut; c != fin; ++c) {
        const QLatin1String autre = remplacement(*c);
        // Null means "keep", which differs from empty: a lambda returning QLatin1String("") would
        // delete the character.
        if (autre.isNull())
            continue;
        sortie.append(debut, c - debut);
        sortie.append(autre);
        debut = c + 1;
    }
    // Writes what follows the last replacement, or the whole text when there was none.
    sortie.append(debut, fin - debut);
}

// A text with nothing to escape is given back as it is.
template<typename Remplacement>
QString echappe(const QString& texte, Remplacement remplacement)
{
    // The lambda may be asked twice about the same character, here and in ajouterEchappe, so its
    // answer must depend on the character alone.
    if (std::none_of(texte.cbegin(), texte.cend(), [&](QChar c) { return !remplacement(c).isNull(); }))
        return texte;
    QString sortie;
    sortie.reserve(texte.size() + 8);
    ajouterEchappe(sortie, texte, remplacement);
    return sortie;
}

// The same between two `bord` characters.
template<typename Remplacement>
QString entreBords(QChar bord, const QString& texte, Remplacement remplacement)
{
    QString sortie;
    sortie.reserve(texte.size() + 8);
    sortie.append(bord);
    ajouterEchappe(sortie, texte, remplacement);
    sortie.append(bord);
    return sortie;
}

} // namespace

QString WebUtils::CompleteChaine(const QString& chaine, int16_t Cote, const QString& Car, int16_t Longueur) const
{
    // A text already long enough is returned uncut.
    if (chaine.size() >= Longueur)
        return chaine;
    // Car should be a single character, since repeated counts copies: three missing places filled
    // with "ab" would add six characters.
    const QString remplissage = Car.repeated(Longueur - chaine.size());
    return Cote == 1 ? chaine + remplissage : remplissage + chaine;
}

// The three readers below take apart a 0x00BBGGRR number, red in the lowest byte. For 16744512
// (0x00FF8040) they give 64, 128 and 255, which ColorToHexa writes as "#4080FF". The colour must
// not be negative, as % keeps the sign.
int16_t WebUtils::ColorToRed(int32_t color) const
{
    return int16_t(color % 256);
}

int16_t WebUtils::ColorToGreen(int32_t color) const
{
    return int16_t((color / 256) % 256);
}

int16_t WebUtils::ColorToBlue(int32_t color) const
{
    return int16_t(((color / 256) / 256) % 256);
}

QString WebUtils::ColorToHexa(int32_t color) const
{
    const QString zero = QStringLiteral("0");
    return QLatin1Char('#') + CompleteChaine(hexa16(ColorToRed(color)), 0, zero, 2)
        + CompleteChaine(hexa16(ColorToGreen(color)), 0, zero, 2)
        + CompleteChaine(hexa16(ColorToBlue(color)), 0, zero, 2);
}

QString WebUtils::CodeCouleurSaisi(const QString& texte)
{
    // The cut to seven characters comes before "#" is removed, leaving room for "#" and six
    // digits. Short input is filled with zeros on the right: "#f80" gives "#F80000", not the
    // doubled digits of CSS.
    QString chiffres = texte.left(7).toUpper().remove(QLatin1Char('#'));
    while (chiffres.size() < 6)
        chiffres += QLatin1Char('0');
    QString code = QStringLiteral("#");
    // A character that is no hexadecimal digit becomes 0 in its place, so "red" gives "#0ED000".
    // The result is "#" and six digits whatever was typed.
    for (const QChar c : chiffres.left(6))
        code += (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
                    ? c
                    : QLatin1Char('0');
    return code;
}

int32_t WebUtils::HexaToValeur(const QString& texte) const
{
    static const QString chiffres = QStringLiteral("0123456789ABCDEF");
    if (texte.size() > 255)
        return 0;
    double valeur = 0;
    double poids = 1;
    // Reads from the last digit, whose weight is 1: "1F" is 15 + 1 * 16 = 31. One invalid
    // character makes the whole value 0, and an empty text gives 0 too.
    for (qsizetype i = texte.size() - 1; i >= 0; --i) {
        const qsizetype chiffre = chiffres.indexOf(texte.at(i).toUpper());
        if (chiffre < 0)
            return 0;
        valeur += double(chiffre) * poids;
        poids *= 16;
    }
    return Basic::CLng(valeur);
}

int32_t WebUtils::HexaToLong(const QString& sHexColor) const
{
    QString texte = sHexColor.startsWith(QLatin1Char('#')) ? sHexColor.mid(1) : sHexColor;
    texte = texte.toUpper();
    int32_t resultat = 0;
    double poids = 1;
    // Pairs are read from the left with growing weights, so the first pair lands in the lowest
    // byte. "#FF8000" gives 255 + 128 * 256 + 0 = 33023, which is red-first text turned into
    // 0x00BBGGRR.
    for (qsizetype debut = 0; debut < texte.size(); debut += 2) {
        // Even a pair of zeros must stop here, because zero times infinity is not a number.
        if (!std::isfinite(poids)) // 256^128 and beyond: no double holds them
            throw Erreur::Standard(Erreur::Depassement);
        resultat = Basic::CLng(double(resultat) + double(HexaToValeur(texte.mid(debut, 2))) * poids);
        poids *= 256;
    }
    return resultat;
}

int32_t WebUtils::HexaToColor(const QString& strCoul) const
{
    if (strCoul.isEmpty())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    // Only the first and last characters count: "1F" gives 16 * 1 + 15 = 31, and a lone "7" serves
    // as both digits and gives 119.
    return somme(produit(16, chiffrePaire(strCoul.front())), chiffrePaire(strCoul.back()));
}

int32_t WebUtils::HexaToRGB(const QString& coul) const
{
    // Red goes into the high byte here, the reverse of HexaToLong: "FF8000" gives 16744448. The
    // text must be six upper-case digits without "#". With two characters or fewer the green part
    // is empty and HexaToColor raises an error.
    const int32_t rouge = produit(HexaToColor(coul.mid(0, 2)), 65536);
    const int32_t vert = produit(HexaToColor(coul.mid(2, 2)), 256);
    return somme(somme(rouge, vert), HexaToColor(coul.right(2)));
}

int32_t WebUtils::ComposantesToRGB(int32_t r, int32_t g, int32_t b) const
{
    // Rebuilds the number that ColorToRed, ColorToGreen and ColorToBlue take apart. Parts are
    // expected in 0 to 255; a red of 256 would carry into green.
    return somme(somme(produit(b, 65536), produit(g, 256)), r);
}

QString WebUtils::SQLChaine(const QString& chaine) const
{
    QString resultat = chaine;
    // Doubles apostrophes only and adds no quotes around the value: "l'an" becomes "l''an".
    return resultat.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString WebUtils::SupprimeAccents(const QString& texte)
{
    // One pass folds as the replacements one after the other would: none yields a letter that
    // another replaces.
    static const QHash<QChar, QChar> pliage = {
        {QChar(u'ç'), QChar(u'c')}, {QChar(u'é'), QChar(u'e')}, {QChar(u'è'), QChar(u'e')},
        {QChar(u'ê'), QChar(u'e')}, {QChar(u'ë'), QChar(u'e')}, {QChar(u'à'), QChar(u'a')},
        {QChar(u'ä'), QChar(u'a')}, {QChar(u'â'), QChar(u'a')}, {QChar(u'ö'), QChar(u'o')},
        {QChar(u'ô'), QChar(u'o')}, {QChar(u'ï'), QChar(u'i')}, {QChar(u'î'), QChar(u'i')},
        {QChar(u'û'), QChar(u'u')}, {QChar(u'ü'), QChar(u'u')}, {QChar(u'ù'), QChar(u'u')},
    };
    // Most codes have none of them (all from U+00E0 on): given back as they are, unread.
    if (std::none_of(texte.cbegin(), texte.cend(), [](QChar c) { return c.unicode() >= 0xE0; }))
        return texte;
    // Only the lower-case letters of the table are folded: "élève" gives "eleve", while "É" and
    // "ñ" stay.
    return RemplacerCaracteres(texte, pliage);
}

QString WebUtils::RemplacerCaracteres(const QString& texte, const QHash<QChar, QChar>& table)
{
    QString resultat = texte;
    // The loop changes the copy, not the caller's text. Each character is looked up once, so a
    // table that swaps two letters works, and the length never changes.
    for (QChar& c : resultat)
        c = table.value(c, c);
    return resultat;
}

QString WebUtils::LitteralPhp(const QString& texte)
{
    // A single-quoted PHP string gives meaning only to the backslash and the apostrophe, so "$"
    // and line ends can stay as they are.
    return entreBords(QLatin1Char('\''), texte, [](QChar c) -> QLatin1String {
        if (c == QLatin1Char('\\'))
            return QLatin1String("\\\\");
        if (c == QLatin1Char('\''))
            return QLatin1String("\\'");
        return {};
    });
}

QString WebUtils::ChaineJs(const QString& texte)
{
    // Gives the inside of a single-quoted string, without its quotes; double quotes are not
    // escaped. Line ends are escaped because a raw one cannot stand in such a string, and "<" so
    // that "</script>" in a text does not close the script element.
    return echappe(texte, [](QChar c) -> QLatin1String {
        switch (c.unicode()) {
        case u'\\':
            return QLatin1String("\\\\");
        case u'\'':
            return QLatin1String("\\'");
        case u'\r':
            return QLatin1String("\\r");
        case u'\n':
            return QLatin1String("\\n");
        case u'<':
            return QLatin1String("\\x3C");
        default:
            return {};
        }
    });
}

QString WebUtils::IdentifiantMariaDb(const QString& nom)
{
    // A backtick inside the name is doubled so that it does not end the identifier: a`b becomes
    // `a``b`.
    return entreBords(QLatin1Char('`'), nom, [](QChar c) -> QLatin1String {
        return c == QLatin1Char('`') ? QLatin1String("``") : QLatin1String();
    });
}

QString WebUtils::ChangeSlash(const QString& chaine) const
{
    QString resultat = chaine;
    return resultat.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString WebUtils::ConvertSpaceHtml(const QString& chaine) const
{
    QString resultat = chaine;
    // Spaces inside tags would be replaced too, so the text should hold no markup.
    return resultat.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

QString WebUtils::HtmlEncode(const QString& chaine) const
{
    QString resultat = chaine;
    // "&" is left alone, so references already in the text keep their meaning.
    resultat.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return resultat.replace(QLatin1Char('<'), QLatin1String("&lt;"));
}

QString WebUtils::FileToString(const QString& FILENAME) const
{
    // Lines are joined with CR LF, and none is added after the last.
    return FichierTexte::LireLignes(cheminReel(FILENAME)).join(QLatin1String("\r\n"));
}

void WebUtils::StringToFile(const QString& contenu, const QString& FILENAME) const
{
    FichierTexte::Ecrire(cheminReel(FILENAME), contenu);
}

int32_t WebUtils::IndiceLienPage(int32_t num, int32_t numli, Connexion& con) const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Ligne where numpage = ? Order by Positionligne"),
            &con, Recordset::LectureSeule, {num});
    int32_t indice = 0;
    while (!rs.Eof()) {
        const QVariant numero = rs.Field("NumLigne");
        const bool ligneCherchee = !Basic::IsNull(numero) && Basic::CLng(numero) == numli;
        // Counted before the test for the line sought, so that line's own PageNext is included.
        // With PageNext on the first and third lines, the third gives 2. If numli is not found,
        // the result is the count for the whole page.
        if (rs.OuiNon("PageNext", false))
            ++indice;
        if (ligneCherchee)
            break;
        rs.MoveNext();
    }
    return indice;
}

int32_t WebUtils::GetMaxFromTable(const QString& nomtable, const QString& nomchamp, Connexion& con) const
{
    Recordset rs;
    // Both names go into the SQL as they stand, so they must be valid there.
    rs.Open(QStringLiteral("Select max(") + nomchamp + QStringLiteral(") as Max from ") + nomtable, &con);
    if (!rs.Eof()) {
        const QVariant maximum = rs.Field("max");
        // max over an empty table still returns a row, holding null, which leads to the first
        // number, 1. Nothing is reserved: a second call before the insertion gives the same
        // number.
        if (!Basic::IsNull(maximum))
            return Basic::CLng(Basic::CDbl(maximum) + 1.0);
    }
    return 1;
}

// ---- Rich text

QString WebUtils::Convert(const QString& TextRTF, int32_t numcase, Connexion& con, bool RetourLigne) const
{
    // The converter lives for this call alone. Of the three conversions, this one alone takes a
    // connection.
    return ConvertisseurRtfStyles(m_rtf).Convert(TextRTF, numcase, con, RetourLigne);
}

QString WebUtils::ConvertStyle(const QString& TextRTF, int32_t numtxt, bool RetourLigne) const
{
    return ConvertisseurRtfStyles(m_rtf).ConvertStyle(TextRTF, numtxt, RetourLigne);
}

QString WebUtils::ConvertStylePrevisu(const QString& TextRTF, int32_t numtxt, bool RetourLigne) const
{
    return ConvertisseurRtfStyles(m_rtf).ConvertStylePrevisu(TextRTF, numtxt, RetourLigne);
}
