#include "cells/codelibre/ui/ColorerBalises.h"

#include <QTextCursor>
#include <QTextDocument>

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
    static const Entree table[] = {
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
    for (const Entree& e : table) {
        const QStringList noms = QString::fromLatin1(e.noms).split(QLatin1Char(' '));
        if (noms.contains(nom))
            return e.style;
    }
    return {Noir, false, false};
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
        if (QStringView(texte).mid(debut, 2) == QLatin1String("<%")) {
            const qsizetype fermeture = texte.indexOf(QLatin1String("%>"), debut);
            if (fermeture < 0)
                break;
            spans.append({debut, fermeture + 1, StyleBlocServeur()});
            position = fermeture + 1;
            continue;
        }
        const qsizetype fin = texte.indexOf(QLatin1Char('>'), debut);
        if (fin < 0)
            break;
        const QString nom = NomDeBalise(QStringView(texte).mid(debut + 1, fin - debut - 1));
        spans.append({debut, fin, StylePourNom(nom)});
        position = fin;
    }
    return spans;
}

void Appliquer(QTextDocument& document)
{
    const QList<SpanBalise> spans = Spans(document.toPlainText());
    QTextCursor curseur(&document);
    curseur.beginEditBlock();
    for (const SpanBalise& s : spans) {
        curseur.setPosition(int(s.debut));
        curseur.setPosition(int(s.fin + 1), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(s.style.couleur);
        format.setFontWeight(s.style.gras ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.style.italique);
        curseur.mergeCharFormat(format);
    }
    curseur.endEditBlock();
}

} // namespace ColorerBalises
