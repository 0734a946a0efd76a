/*
 * Converts between the CR LF text of a table and its counts, widths and cells held in memory. Lire
 * walks the text once, with ligneSuivante moving a shared position from line to line, and gives
 * back an invalid, empty table when the counts are refused. Cellule and SetCellule reach the flat,
 * row-by-row list by the same index, and Ecrire puts everything back in the order Lire expects,
 * with a widths line in each text it writes.
 */
#include "cells/TexteTableau.h"
#include "webutils/Crlf.h"

namespace {

// A table larger than this is a damaged file, not a table anyone built: reading it would only
// fill memory with empty cells.
constexpr qint64 CellulesMaximum = 4'000'000;

// Line `debut` of `texte` up to the next CR LF (or the end), and the start of the next line.
QStringView ligneSuivante(const QString& texte, qsizetype& position)
{
    // In "3\r\n3" the first call returns "3" and moves position to 3; the second finds no CR LF,
    // returns "3" and leaves position at 4, the size, which callers test as the end. The view
    // points into texte, so texte must outlive it.
    const qsizetype fin = texte.indexOf(Crlf, position);
    const QStringView ligne = fin < 0 ? QStringView(texte).mid(position) : QStringView(texte).mid(position, fin - position);
    position = fin < 0 ? texte.size() : fin + Crlf.size();
    return ligne;
}

} // namespace

const QString TexteTableau::BaliseLargeurs = QStringLiteral("<largeurcolonnes>");

QString TexteTableau::ContenuParDefaut()
{
    // The third line is empty, so Lire takes it as the first cell and not as widths.
    return QStringLiteral("3\r\n3\r\n") + Crlf.repeated(9);
}

TexteTableau TexteTableau::Lire(const QString& texte)
{
    TexteTableau tableau;
    qsizetype position = 0;
    bool okColonnes = false;
    bool okRangees = false;
    const int colonnes = ligneSuivante(texte, position).trimmed().toInt(&okColonnes);
    const int rangees = position < texte.size() ? ligneSuivante(texte, position).trimmed().toInt(&okRangees) : 0;
    // The product is computed in 64 bits: 100000 x 100000 would overflow an int before it could be
    // compared with the limit.
    if (!okColonnes || !okRangees || colonnes < 0 || rangees < 0 || qint64(colonnes) * rangees > CellulesMaximum)
        return tableau;
    tableau.valide = true;
    tableau.colonnes = colonnes;
    tableau.rangees = rangees;
    tableau.largeurs = QStringList(colonnes, QString::fromLatin1(LargeurAuto));

    // Remembers where line three starts, because without the tag that line is already the first
    // cell and must be read again.
    qsizetype debutCellules = position;
    const QStringView ligne3 = ligneSuivante(texte, position);
    if (ligne3.contains(BaliseLargeurs)) {
        tableau.avecLigneLargeurs = true;
        tableau.pleineLargeur = false;
        const QStringView largeurs = ligne3.mid(ligne3.indexOf(BaliseLargeurs) + BaliseLargeurs.size());
        int colonne = 0;
        // With three columns, "120 80 " gives 120, 80 and the preset "*", and pleineLargeur stays
        // false. Skipping empty parts keeps the final blank from counting as a width.
        for (const QStringView jeton : largeurs.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (colonne >= colonnes)
                break;
            tableau.largeurs[colonne++] = jeton.toString();
            if (jeton == QLatin1String(LargeurAuto))
                tableau.pleineLargeur = true;
        }
        // Columns the line does not reach stay automatic; the table spans the width only when a
        // "*" was read.
        debutCellules = position;
    }

    position = debutCellules;
    const qsizetype total = qsizetype(colonnes) * rangees;
    tableau.cellules.reserve(total);
    for (qsizetype i = 0; i < total; ++i)
        tableau.cellules << (position < texte.size() ? ligneSuivante(texte, position).toString() : QString());
    return tableau;
}

const QString& TexteTableau::Cellule(int rangee, int colonne) const
{
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const QString vide;
    const qsizetype i = qsizetype(rangee) * colonnes + colonne;
    // The column needs its own test: with three columns, (0, 3) gives index 3, which is the cell
    // (1, 0).
    return rangee < 0 || colonne < 0 || colonne >= colonnes || i >= cellules.size() ? vide : cellules.at(i);
}

void TexteTableau::SetCellule(int rangee, int colonne, const QString& texte)
{
    const qsizetype i = qsizetype(rangee) * colonnes + colonne;
    // A place outside the table is ignored, so the list never grows here.
    if (rangee >= 0 && colonne >= 0 && colonne < colonnes && i < cellules.size())
        cellules[i] = texte;
}

QString TexteTableau::LigneLargeurs(const QStringList& largeurs)
{
    QString ligne = BaliseLargeurs;
    for (const QString& largeur : largeurs)
        ligne += largeur + QLatin1Char(' ');
    return ligne;
}

QString TexteTableau::Ecrire() const
{
    // Surplus widths are cut off; if there are fewer than colonnes, Lire fills the rest with "*".
    QString texte = QString::number(colonnes) + Crlf + QString::number(rangees) + Crlf
                    + LigneLargeurs(largeurs.mid(0, colonnes)) + Crlf;
    const qsizetype total = qsizetype(colonnes) * rangees;
    for (qsizetype i = 0; i < total; ++i) {
        texte += i < cellules.size() ? cellules.at(i) : QString();
        if (i + 1 < total)
            texte += Crlf;
    }
    return texte;
}
