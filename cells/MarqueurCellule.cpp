#include "cells/MarqueurCellule.h"

namespace {

const QString BaliseType = QStringLiteral("<type>=");
const QString BaliseNumero = QStringLiteral("<num>=");
const QString BaliseNom = QStringLiteral("<nom>=");

// The first place of `balise` in the cell, in any case; -1 when it holds none. Read from each '<'
// alone: a search that ignores case compares every character of the cell.
qsizetype trouver(const QString& cellule, const QString& balise)
{
    const QStringView vue(cellule);
    for (qsizetype i = vue.indexOf(QLatin1Char('<')); i >= 0; i = vue.indexOf(QLatin1Char('<'), i + 1))
        if (vue.mid(i).startsWith(balise, Qt::CaseInsensitive))
            return i;
    return -1;
}

// The text after `debut` up to the next blank or the end of the cell.
QString jusquAuBlanc(const QString& cellule, qsizetype debut)
{
    const qsizetype fin = cellule.indexOf(QLatin1Char(' '), debut);
    return cellule.mid(debut, fin < 0 ? -1 : fin - debut);
}

} // namespace

std::optional<MarqueurCellule> MarqueurCellule::Lire(const QString& cellule)
{
    // Most cells are text: one plain search for the tags' first character rules them out.
    if (!cellule.contains(QLatin1Char('<')))
        return std::nullopt;
    const qsizetype type = trouver(cellule, BaliseType);
    if (type < 0)
        return std::nullopt;
    const qsizetype numero = trouver(cellule, BaliseNumero);
    if (numero < 0)
        return std::nullopt;
    MarqueurCellule marqueur;
    marqueur.type = jusquAuBlanc(cellule, type + BaliseType.size());
    marqueur.numero = jusquAuBlanc(cellule, numero + BaliseNumero.size()).toInt(&marqueur.numeroValide);
    const qsizetype nom = trouver(cellule, BaliseNom);
    if (nom >= 0)
        marqueur.nom = cellule.mid(nom + BaliseNom.size());
    return marqueur;
}

QString MarqueurCellule::Ecrire(const QString& type, int32_t numero, const QString& nom)
{
    return BaliseType + type + QLatin1Char(' ') + BaliseNumero + QString::number(numero) + QLatin1Char(' ') + BaliseNom
           + nom;
}

bool MarqueurCellule::Nomme(const QString& texte, const QString& type, std::optional<int32_t> numero)
{
    for (const QStringView ligne : QStringView(texte).split(QStringLiteral("\r\n"))) {
        const std::optional<MarqueurCellule> marqueur = Lire(ligne.toString());
        if (marqueur && marqueur->type == type && (!numero || (marqueur->numeroValide && marqueur->numero == *numero)))
            return true;
    }
    return false;
}
