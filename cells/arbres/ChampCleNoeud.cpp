/*
 * Builds the text keys that identify tree nodes and takes them apart again. Object keys put the
 * cell in field 2, the genreCle in field 3 and the object's number in field 4, whether the object
 * stands in a cell or inside a container, so ChampCleNoeud reads both forms alike. Placeholder
 * keys have forms of their own, which EstAttente recognises.
 */
#include "cells/arbres/ChampCleNoeud.h"


QString ChampCleNoeud(const QString& cle, int n)
{
    // Keys carry four fields at most: whatever follows a fourth "_" is no field of its own.
    if (n < 1 || n > 4)
        return QString();
    // A key without "_" has no fields. Found in place: the tree loaders read fields of every node.
    qsizetype debut = 0;
    // For field 3 of "case_12_Tableau_7" the loop passes two separators and leaves debut at 8; the
    // next "_" is at 15, which gives "Tableau".
    for (int champ = 1; champ < n; ++champ) {
        const qsizetype separateur = cle.indexOf(QLatin1Char('_'), debut);
        if (separateur < 0)
            return QString();
        debut = separateur + 1;
    }
    const qsizetype fin = cle.indexOf(QLatin1Char('_'), debut);
    // debut is still 0 only for field 1, so this refuses a key without "_"; a last field, with
    // debut past 0, runs to the end of the key.
    if (fin < 0 && debut == 0)
        return QString();
    return cle.mid(debut, fin < 0 ? -1 : fin - debut);
}

namespace ClesNoeud {

QString Page(int32_t numpage)
{
    return QStringLiteral("page_") + QString::number(numpage);
}

QString ChPage(int32_t numpage)
{
    return QStringLiteral("ch") + QString::number(numpage);
}

QString Case(int32_t numcase, const QString& genreCle, int32_t numero)
{
    return QStringLiteral("case_") + QString::number(numcase) + QLatin1Char('_') + genreCle + QLatin1Char('_')
           + QString::number(numero);
}

QString Contenu(int32_t conteneur, const QString& cellule, const QString& genreCle, int32_t numero)
{
    return QStringLiteral("%1_%2_%3_%4").arg(conteneur).arg(cellule, genreCle).arg(numero);
}

QString ChTableau(int32_t numero, const QString& cellule)
{
    return QStringLiteral("objta_%1_%2").arg(numero).arg(cellule);
}

QString ChTableauAvance(int32_t numero, const QString& cellule)
{
    return QStringLiteral("objtav_%1_%2").arg(numero).arg(cellule);
}

int32_t NumeroPage(const QString& cle)
{
    if (!cle.startsWith(QLatin1String("page_")))
        return -1;
    bool ok = false;
    // "page_-1" also gives -1, so a root made for a line on no page reads like a key that is no
    // page.
    const int32_t n = cle.mid(5).toInt(&ok);
    return ok ? n : -1;
}

bool EstAttente(const QString& cle)
{
    if (cle == ChAutres || cle == ChCatal || cle.startsWith(QLatin1String("objta_"))
        || cle.startsWith(QLatin1String("objtav_")))
        return true;
    if (!cle.startsWith(QLatin1String("ch")) || cle.size() < 3)
        return false;
    bool ok = false;
    // Only a number may follow "ch": "ch12" is a placeholder, "chapitre" is not.
    cle.mid(2).toInt(&ok);
    return ok;
}

} // namespace ClesNoeud
