/*
 * Turns the tags and server blocks of an HTML text into character formats. Retouches asks Spans
 * for the stretches; Spans walks the text once from left to right, and for each tag NomDeBalise
 * reduces the inside to a bare name that StylePourNom looks up. Retouches then pairs each stretch
 * with a ready QTextCharFormat. Nothing is kept between calls except the table of styles, built on
 * first use.
 */
#include "cells/codelibre/ui/ColorerBalises.h"

#include <QHash>

#include <algorithm>

namespace {

const QColor Blanc(255, 255, 255);
const QColor Jaune(255, 255, 0);
const QColor Vert(0, 255, 0);
const QColor Rouge(255, 0, 0);
const QColor Noir(0, 0, 0);
const QColor Magenta(255, 0, 255);
const QColor Bleu(0, 0, 255);

// Spaces only, as the tag names are cut at a space and nothing else.
QStringView SansEspaces(QStringView texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut) == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString NomDeBalise(QStringView interieur)
{
    // The slash goes first, so a closing tag gets the look of its opening one: both "/td" and "td
    // width=5" give "TD".
    if (interieur.startsWith(QLatin1Char('/')))
        interieur = interieur.mid(1);
    interieur = SansEspaces(interieur);
    const qsizetype espace = interieur.indexOf(QLatin1Char(' '));
    if (espace >= 0)
        interieur = interieur.left(espace);
    return interieur.toString().toUpper();
}

} // namespace

namespace ColorerBalises {

StyleBalise StylePourNom(const QString& nom)
{
    struct Entree
    {
        const char* noms;
        StyleBalise style;
    };
    static const QHash<QString, StyleBalise> styles = [] {
        const Entree table[] = {
            {"A", {Jaune, true, false}},
            {"BR", {Vert, false, false}},
            {"HR", {Vert, true, true}},
            {"CENTER DIV", {Vert, false, false}},
            {"FONT", {Vert, true, false}},
            {"BODY HEAD HTML META STYLE TITLE", {Rouge, true, false}},
            {"B I P STRONG U", {Noir, true, false}},
            {"IMG", {Magenta, true, false}},
            {"SCRIPT", {Blanc, true, true}},
            {"!--", {Blanc, true, false}},
            {"TABLE TD TR", {Bleu, false, false}},
        };
        QHash<QString, StyleBalise> h;
        for (const Entree& e : table)
            for (const QString& n : QString::fromLatin1(e.noms).split(QLatin1Char(' ')))
                h.insert(n, e.style);
        return h;
    }();
    // A name absent from the table, such as UL, is black and plain.
    return styles.value(nom, StyleBalise{Noir, false, false});
}

StyleBalise StyleBlocServeur()
{
    return {Blanc, true, false};
}

QList<SpanBalise> Spans(const QString& texte)
{
    QList<SpanBalise> spans;
    qsizetype position = 0;
    for (;;) {
        const qsizetype debut = texte.indexOf(QLatin1Char('<'), position);
        if (debut < 0)
            break;
        // Server blocks are tested before tags because their script may contain a ">": in "<% if a
        // > b %>" the plain search would stop at the comparison.
        if (QStringView(texte).mid(debut, 2) == QLatin1String("<%")) {
            const qsizetype fermeture = texte.indexOf(QLatin1String("%>"), debut);
            if (fermeture < 0)
                break;
            // fermeture is the index of "%", so the inclusive end is one further: "<% x %>" gives
            // fermeture 5 and the span 0 to 6.
            spans.append({debut, fermeture + 1, StyleBlocServeur()});
            position = fermeture + 1;
            continue;
        }
        const qsizetype fin = texte.indexOf(QLatin1Char('>'), debut);
        if (fin < 0)
            break;
        const QString nom = NomDeBalise(QStringView(texte).mid(debut + 1, fin - debut - 1));
        spans.append({debut, fin, StylePourNom(nom)});
        // The next search restarts on the ">" itself, which cannot match "<", so each turn moves
        // forward.
        position = fin;
    }
    return spans;
}

QList<ConvertisseurRtfVue::Retouche> Retouches(const QString& texte)
{
    const QList<SpanBalise> spans = Spans(texte);
    QList<ConvertisseurRtfVue::Retouche> retouches;
    retouches.reserve(spans.size());
    // One format per look, shared by its spans.
    QList<std::pair<StyleBalise, QTextCharFormat>> formats;
    for (const SpanBalise& s : spans) {
        auto it = std::find_if(formats.cbegin(), formats.cend(), [&](const auto& f) {
            return f.first.couleur == s.style.couleur && f.first.gras == s.style.gras
                && f.first.italique == s.style.italique;
        });
        if (it == formats.cend()) {
            QTextCharFormat format;
            format.setForeground(s.style.couleur);
            // The weight is set even when normal, so a look without bold says so explicitly
            // instead of leaving the weight open.
            format.setFontWeight(s.style.gras ? QFont::Bold : QFont::Normal);
            format.setFontItalic(s.style.italique);
            formats.append({s.style, format});
            // Appending may move the list's storage, so the iterator is taken again.
            it = formats.cend() - 1;
        }
        retouches.append({s.debut, s.fin, it->second});
    }
    return retouches;
}

} // namespace ColorerBalises
