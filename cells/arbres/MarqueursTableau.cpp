#include "cells/arbres/MarqueursTableau.h"

#include "cells/arbres/GenresArbre.h"

namespace {

// The text after the first `balise` (any case) up to the next blank or the end of the line.
QString valeurApres(const QString& ligne, const QString& balise, bool& trouve)
{
    const qsizetype debut = ligne.indexOf(balise, 0, Qt::CaseInsensitive);
    trouve = debut >= 0;
    if (!trouve)
        return QString();
    const qsizetype depart = debut + balise.size();
    const qsizetype fin = ligne.indexOf(QLatin1Char(' '), depart);
    return ligne.mid(depart, fin < 0 ? -1 : fin - depart);
}

} // namespace

QList<MarqueurObjet> MarqueursTableau(const QString& texte)
{
    QList<MarqueurObjet> marqueurs;
    const QStringList lignes = texte.split(QStringLiteral("\r\n"));
    if (lignes.size() < 2)
        return marqueurs;
    bool okColonnes = false;
    bool okRangees = false;
    const int colonnes = lignes.at(0).trimmed().toInt(&okColonnes);
    const int rangees = lignes.at(1).trimmed().toInt(&okRangees);
    if (!okColonnes || !okRangees || colonnes < 0 || rangees < 0)
        return marqueurs;
    const qsizetype maximum = qsizetype(rangees + 1) * qsizetype(colonnes + 1);
    for (qsizetype i = 2; i < lignes.size() && i - 2 < maximum; ++i) {
        const QString& ligne = lignes.at(i);
        if (ligne.isEmpty())
            continue;
        bool avecType = false;
        bool avecNumero = false;
        const QString type = valeurApres(ligne, QStringLiteral("<type>="), avecType);
        const QString numero = valeurApres(ligne, QStringLiteral("<num>="), avecNumero);
        if (!avecType || !avecNumero || !GenresArbre::TypesContenus().contains(type))
            continue;
        bool ok = false;
        const int32_t n = numero.toInt(&ok);
        if (ok)
            marqueurs << MarqueurObjet{type, n};
    }
    return marqueurs;
}
