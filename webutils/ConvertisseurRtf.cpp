/*
 * Turns RTF into HTML for a preview, in two stages. ConvertPrevisu walks the steps that LecteurRtf
 * yields and writes paragraphs and font elements, with EncoderTexte leaving characters that have
 * an ANSI byte as \'xx escapes. Rtf2Html then runs over the finished page, applying the
 * replacement table and turning the escapes that remain into numeric entities. ChargeTab fills
 * that table and has to run first for its replacements to apply; with an empty table only the
 * entities are produced.
 */
#include "webutils/ConvertisseurRtf.h"

#include "webutils/LecteurRtf.h"
#include "platform/files/LecteurSequentiel.h"
#include "platform/messages/MessageService.h"
#include "platform/files/ProgramFolder.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>

// Non-breaking, since HTML collapses a run of ordinary spaces into one.
const QString ConvertisseurRtf::TabulationHtml = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");

namespace {

LecteurRtf::Regles reglesPrevisu()
{
    return LecteurRtf::Regles(); // \pard aligns, \plain resets font and colour, \qj justifies
}

// The size attribute of a font element from a size in points.
QString attributTaille(double points)
{
    // Sizes above 24 points keep this value, the largest a font element takes.
    int taille = 7;
    if (points <= 8)
        taille = 1;
    else if (points <= 10)
        taille = 2;
    else if (points <= 12)
        taille = 3;
    else if (points <= 14)
        taille = 4;
    else if (points <= 18)
        taille = 5;
    else if (points <= 24)
        taille = 6;
    return QStringLiteral(" size=") + QString::number(taille);
}

// Capitals are refused, so \'E9 would stay as written. EncoderTexte writes its escapes in lower
// case, and the two must agree.
bool estHexaMinuscule(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

} // namespace

bool ConvertisseurRtf::ChargeTab()
{
    const QString chemin = ProgramFolder::Fichier(QStringLiteral("\\cfg\\Codes.sps"));
    if (!QFileInfo(chemin).isFile()) {
        MsgBox(QStringLiteral("Fichier \\cfg\\Codes.sps absent ! Contactez Orvane-Atelier !"), vbCritical,
               QStringLiteral("Erreur"));
        return false;
    }
    // Emptied only once the file is known to exist: a failed reload keeps the table loaded before.
    m_codes.clear();
    LecteurSequentiel lecteur = LecteurSequentiel::DepuisFichier(chemin);
    while (!lecteur.Eof()) {
        Code code;
        // The file alternates search text and replacement, so one value too many or too few shifts
        // all the pairs after it.
        code.recherche = lecteur.Lire();
        code.remplacement = lecteur.Lire();
        m_codes.append(code);
    }
    return true;
}

QString ConvertisseurRtf::Rtf2Html(QString texte) const
{
    // Pairs apply in file order, each to the result of those before it, and to the markup as well
    // as the text. A pair with an empty side is skipped: an empty search text would match at every
    // position, and an empty replacement would delete.
    for (const Code& code : m_codes) {
        if (!code.recherche.isEmpty() && !code.remplacement.isEmpty())
            texte.replace(code.recherche, code.remplacement, Qt::CaseSensitive);
    }
    // One pass does what replacing each code 0 to 255 in turn does: no replacement holds "\'".
    QString sortie;
    sortie.reserve(texte.size());
    const qsizetype n = texte.size();
    qsizetype i = 0;
    while (i < n) {
        if (texte.at(i) == u'\\' && i + 3 < n && texte.at(i + 1) == u'\'' && estHexaMinuscule(texte.at(i + 2))
            && estHexaMinuscule(texte.at(i + 3))) {
            // For example \'e9 becomes &#233; and four characters are consumed.
            sortie += QStringLiteral("&#") + QString::number(texte.mid(i + 2, 2).toInt(nullptr, 16)) + u';';
            i += 4;
        } else {
            sortie += texte.at(i);
            ++i;
        }
    }
    return sortie;
}

QString ConvertisseurRtf::EncoderTexte(const QString& texte)
{
    QString sortie;
    sortie.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        char32_t c = texte.at(i).unicode();
        // A surrogate pair is joined into one code point, so that U+1F600 gives the single entity
        // &#128512; rather than two halves.
        if (texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texte.at(i), texte.at(i + 1));
            ++i;
        }
        if (c == U'<') {
            sortie += QStringLiteral("&lt;");
        } else if (c == U'>') {
            sortie += QStringLiteral("&gt;");
        } else if (c == U'\\') {
            // Written as an entity so that a backslash typed in the text, followed by an
            // apostrophe and two digits, is not taken by Rtf2Html for an escape.
            sortie += QStringLiteral("&#92;");
        } else if (c < 0x20 || c >= 0x7F) {
            // Padded to two digits because Rtf2Html expects exactly two: byte 9 gives \'09.
            if (const auto octet = LecteurRtf::OctetAnsi(c))
                sortie += QStringLiteral("\\'") + QString::number(*octet, 16).rightJustified(2, u'0');
            else
                sortie += QStringLiteral("&#") + QString::number(uint32_t(c)) + u';';
        } else {
            sortie += QChar(char16_t(c));
        }
    }
    return sortie;
}

QString ConvertisseurRtf::ConvertPrevisu(const QString& TextRTF, int32_t numcase, bool RetourLigne) const
{
    Q_UNUSED(numcase)
    const LecteurRtf lecteur(TextRTF, reglesPrevisu());
    const WebUtils outils;
    // This paragraph stays open: each later prefix closes the current one before opening the next,
    // and the end of the method closes the last.
    QString sortie = QStringLiteral("<p ALIGN=") + LecteurRtf::AlignementOuverture(TextRTF) + u'>';
    // A font the table lacks keeps the face of the run before, the first font at first.
    QString police = lecteur.Police(0).value_or(QString());
    // The font is updated before the test for an empty run, so a step without text still sets the
    // face that later runs may inherit.
    for (const LecteurRtf::Etape& etape : lecteur.Etapes()) {
        const LecteurRtf::Apparence& apparence = etape.apparence;
        if (const auto nom = lecteur.Police(apparence.police))
            police = *nom;
        QString run = EncoderTexte(etape.texte);
        QString tabulations = TabulationHtml.repeated(etape.tabulations);
        // An empty run writes nothing: tabs, paragraph ends and alignment before it leave no trace.
        if (run.isEmpty())
            continue;

        // A new paragraph where the RTF ends one (\par) or sets its alignment (\pard, \q).
        QString prefixe;
        // Several paragraph ends in a row still open a single new paragraph.
        if (etape.paragraphes > 0 || etape.alignementDemande) {
            const QString alignement =
                etape.paragraphe.alignement.isEmpty() ? QStringLiteral("left") : etape.paragraphe.alignement;
            prefixe = QStringLiteral("</p><p align=\"") + alignement + QStringLiteral("\">");
        }

        QString ouverture = QStringLiteral("<font");
        if (!police.isEmpty())
            ouverture += QStringLiteral(" face=\"") + EncoderTexte(TexteHtml::Echapper(police)) + u'"';
        // Black, value 0, is left out like a colour missing from the table.
        const auto couleur = lecteur.Couleur(apparence.couleur);
        if (couleur && *couleur != 0)
            ouverture += QStringLiteral(" color=\"") + outils.ColorToHexa(*couleur) + u'"';
        // A run without a size counts as 0 points and gets size 1.
        ouverture += attributTaille(apparence.taille.value_or(0)) + u'>';
        // Closing tags are prepended so that they nest in reverse: bold and italic open as STRONG,
        // EM and close as EM, STRONG.
        QString fermeture;
        if (apparence.gras) {
            ouverture += QStringLiteral("<STRONG>");
            fermeture.prepend(QStringLiteral("</STRONG>"));
        }
        if (apparence.italique) {
            ouverture += QStringLiteral("<EM>");
            fermeture.prepend(QStringLiteral("</EM>"));
        }
        if (apparence.souligne) {
            ouverture += QStringLiteral("<U>");
            fermeture.prepend(QStringLiteral("</U>"));
        }
        fermeture += QStringLiteral("</FONT>");

        // A link text, marked "<@" ... "@>", stands outside the font element.
        const qsizetype lien = run.indexOf(QLatin1String("&lt;@"));
        if (lien >= 0) {
            run = run.left(lien) + QStringLiteral("</font>") + tabulations + run.mid(lien);
            // The tabs now stand inside the run, just before the link; left here they would be
            // written a second time below.
            tabulations.clear();
        }
        if (etape.puce)
            run.prepend(QStringLiteral("<li>"));

        sortie += prefixe;
        if (RetourLigne)
            sortie += QStringLiteral("\r\n");
        sortie += ouverture + tabulations + run + fermeture;
    }
    sortie += QStringLiteral("</p>");
    return Rtf2Html(sortie);
}
