/*
 * Converts between a table cell's text and the type, number and name it carries behind tags. Lire
 * finds the tags wherever they stand, in either case, and requires the first two. Type and number
 * stop at a blank, whereas the name runs to the cell's end, so Ecrire puts it last.
 */
#include "cells/tableau/MarqueurCellule.h"

namespace {

const QString BaliseType = QStringLiteral("<type>=");
const QString BaliseNumero = QStringLiteral("<num>=");
const QString BaliseNom = QStringLiteral("<nom>=");

// The text after `debut` up to the next blank or the end of the cell.
QString jusquAuBlanc(const QString& cellule, qsizetype debut)
{
    const qsizetype fin = cellule.indexOf(QLatin1Char(' '), debut);
    return cellule.mid(debut, fin < 0 ? -1 : fin - debut);
}

} // namespace

std::optional<MarqueurCellule> MarqueurCellule::Lire(const QString& cellule)
{
    const qsizetype type = cellule.indexOf(BaliseType, 0, Qt::CaseInsensitive);
    if (type < 0)
        return std::nullopt;
    const qsizetype numero = cellule.indexOf(BaliseNumero, 0, Qt::CaseInsensitive);
    if (numero < 0)
        return std::nullopt;
    MarqueurCellule marqueur;
    marqueur.type = jusquAuBlanc(cellule, type + BaliseType.size());
    // A number that does not parse, as in "<num>=12a", still yields a marker, with numero 0 and
    // numeroValide false.
    marqueur.numero = jusquAuBlanc(cellule, numero + BaliseNumero.size()).toInt(&marqueur.numeroValide);
    const qsizetype nom = cellule.indexOf(BaliseNom, 0, Qt::CaseInsensitive);
    if (nom >= 0)
        marqueur.nom = cellule.mid(nom + BaliseNom.size());
    return marqueur;
}

QString MarqueurCellule::Ecrire(const QString& type, int32_t numero, const QString& nom)
{
    return BaliseType + type + QLatin1Char(' ') + BaliseNumero + QString::number(numero) + QLatin1Char(' ') + BaliseNom
           + nom;
}
