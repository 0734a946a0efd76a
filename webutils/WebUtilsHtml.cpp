// HTML source as coloured, indented rich text for the source viewers.
#include "webutils/WebUtils.h"

#include "platform/base/Basic.h"
#include "webutils/Crlf.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Tags that never indent, tags whose content is indented, and tags that stay on the line of
// their text.
bool estDans(const QString& nom, std::initializer_list<const char*> noms)
{
    return std::any_of(noms.begin(), noms.end(), [&](const char* n) { return nom == QLatin1String(n); });
}

bool EstBaliseSimple(const QString& nom)
{
    return estDans(nom, {"BR", "HR", "LI", "META", "IMG", "!--", "LINK"});
}

bool EstBaliseBloc(const QString& nom)
{
    return estDans(nom, {"TABLE", "TR", "TD", "DIV", "SCRIPT", "STYLE", "HEAD", "TITLE"});
}

bool EstBaliseTexte(const QString& nom)
{
    return estDans(nom, {"FONT", "B", "I", "U", "A", "IMG", "CENTER", "P"});
}

struct Couleur {
    QString avant;
    QString apres;
};

// Colour table of the frame: 1 black, 2 red, 3 white, 4 blue, 5 yellow, 6 magenta, 7 green.
Couleur couleurBalise(const QString& nom)
{
    if (nom == QLatin1String("A"))
        return {QStringLiteral("\\cf5 "), QStringLiteral("\\cf1 ")};
    if (estDans(nom, {"BR", "CENTER", "DIV", "FONT"}))
        return {QStringLiteral("\\cf7 "), QStringLiteral("\\cf1 ")};
    if (nom == QLatin1String("HR"))
        return {QStringLiteral("\\cf7\\i "), QStringLiteral("\\cf1\\i0 ")};
    if (estDans(nom, {"BODY", "HEAD", "HTML", "META", "STYLE", "TITLE"}))
        return {QStringLiteral("\\cf2 "), QStringLiteral("\\cf1 ")};
    if (estDans(nom, {"IMG", "TABLE"}))
        return {QStringLiteral("\\cf6 "), QStringLiteral("\\cf1 ")};
    if (estDans(nom, {"SCRIPT", "LINK"}))
        return {QStringLiteral("\\cf3\\i "), QStringLiteral("\\cf1\\i0 ")};
    if (nom == QLatin1String("!--"))
        return {QStringLiteral("\\cf3 "), QStringLiteral("\\cf1 ")};
    if (estDans(nom, {"TD", "TR"}))
        return {QStringLiteral("\\cf4 "), QStringLiteral("\\cf1 ")};
    return {QStringLiteral("\\cf1 "), QStringLiteral("\\cf1 ")};
}

// Character by character, so that no letter changes the length of the text ("ß" stays).
QString majuscules(const QString& texte)
{
    QString resultat = texte;
    std::transform(resultat.begin(), resultat.end(), resultat.begin(), [](QChar c) { return c.toUpper(); });
    return resultat;
}

QString echappeRtf(QString texte)
{
    texte.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    texte.replace(QLatin1Char('{'), QLatin1String("\\{"));
    return texte.replace(QLatin1Char('}'), QLatin1String("\\}"));
}

} // namespace

QString WebUtils::FormateHTML(const QString& txt) const
{
    QString source = txt;
    source.replace(Crlf, QStringLiteral(" "));
    source.remove(QLatin1Char('\t'));
    source.replace(QStringLiteral("  "), QStringLiteral(" "));

    // The depth is counted whole; the indent stops growing where RTF's twips (16 bits) end, so
    // that no input, however deep, makes it overflow.
    constexpr qsizetype RetraitParNiveau = 200;
    constexpr qsizetype NiveauRetraitMax = 32767 / RetraitParNiveau;
    qsizetype niveau = 0;
    qsizetype niveauEcrit = 0;
    bool precedenteTexte = false;
    bool precedenteFermante = true;
    qsizetype finPrecedente = 0; // end of the previous tag or server block
    qsizetype recherche = 0;
    bool finDeBlocPossible = true; // false once no "%>" is left in the rest of the source
    QString corps;

    for (;;) {
        const qsizetype ouvrant = source.indexOf(QLatin1Char('<'), recherche);
        if (ouvrant < 0)
            break;

        if (QStringView(source).mid(ouvrant, 2) == QLatin1String("<%")) {
            const qsizetype finBloc =
                finDeBlocPossible ? source.indexOf(QLatin1String("%>"), ouvrant + 2) : qsizetype(-1);
            if (finBloc < 0) {
                finDeBlocPossible = false;
                // Never closed: its "<" is plain text; the tags after it are still read.
                recherche = ouvrant + 1;
                continue;
            }
            // Server code is not HTML: the block is left out and none of it is read as tags.
            finPrecedente = recherche = finBloc + 2;
            continue;
        }

        const qsizetype fermant = source.indexOf(QLatin1Char('>'), ouvrant + 1);
        if (fermant < 0)
            break; // no tag can end any more: the rest is text

        const bool fermante = source.at(ouvrant + 1) == QLatin1Char('/');
        const qsizetype debutInterieur = ouvrant + (fermante ? 2 : 1);
        const QString interieur = majuscules(Basic::Trim(source.mid(debutInterieur, fermant - debutInterieur)));
        const qsizetype espace = interieur.indexOf(QLatin1Char(' '));
        const QString nom = espace < 0 ? interieur : interieur.left(espace);
        const QString balise = (fermante ? QStringLiteral("</") : QStringLiteral("<")) + interieur + QLatin1Char('>');

        const bool bloc = EstBaliseBloc(nom);
        const bool simple = EstBaliseSimple(nom);
        const bool texte = EstBaliseTexte(nom);

        if (fermante && bloc && niveau > 0)
            --niveau;

        const QString avant = Basic::Trim(source.mid(finPrecedente, ouvrant - finPrecedente));
        QString segment;
        if (fermante && texte)
            segment = avant + balise;
        else if (fermante)
            segment = avant.isEmpty() ? QString(Crlf + balise) : QString(Crlf + avant + Crlf + balise);
        else if (!precedenteTexte || precedenteFermante)
            segment = avant + Crlf + balise;
        else
            segment = avant + balise;

        segment = echappeRtf(segment);
        const QString baliseEchappee = echappeRtf(balise);
        const Couleur couleur = couleurBalise(nom);
        segment.replace(baliseEchappee, couleur.avant + baliseEchappee + couleur.apres);

        // The indent holds until the next "\li"; it is only known as written once a paragraph
        // carries it.
        QString retrait;
        const qsizetype niveauRetrait = std::min(niveau, NiveauRetraitMax);
        if (niveauRetrait != niveauEcrit && segment.contains(Crlf)) {
            retrait = QStringLiteral("\\li") + QString::number(RetraitParNiveau * niveauRetrait) + QLatin1Char(' ');
            niveauEcrit = niveauRetrait;
        }
        segment.replace(Crlf, Crlf + QStringLiteral("\\par ") + retrait);
        corps += segment;

        if (!fermante && !simple && bloc)
            ++niveau;
        precedenteTexte = texte;
        precedenteFermante = fermante;
        finPrecedente = recherche = fermant + 1;
    }

    // Text after the last tag ends the current paragraph, as text before an opening tag does.
    const QString reste = Basic::Trim(source.mid(finPrecedente));
    if (!reste.trimmed().isEmpty())
        corps += echappeRtf(reste);

    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}")
        + QStringLiteral("{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red255\\green255\\blue255;"
                         "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green0\\blue255;"
                         "\\red0\\green255\\blue0;}")
        + QStringLiteral("\\viewkind4\\uc1\\pard\\cf1\\lang1036\\f0\\fs17") + corps + QStringLiteral("\\par }");
}
