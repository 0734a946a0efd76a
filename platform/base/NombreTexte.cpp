/*
 * Reads typed numbers and writes counts and sizes in French, with functions that share no state.
 */
#include "platform/base/NombreTexte.h"

#include <QLocale>

std::optional<double> NombreTexte::Lire(const QString& texte, bool virguleDecimale)
{
    const QString t = texte.trimmed();
    bool ok = false;
    double valeur = t.toDouble(&ok);
    // This second reading overwrites ok, so the test below judges whichever reading came last.
    if (!ok && virguleDecimale)
        valeur = QLocale(QLocale::French).toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return valeur;
}

QString NombreTexte::Compte(int64_t nombre, const QString& singulier, const QString& pluriel)
{
    // Negatives agree by magnitude: -1 is singular, -2 plural.
    return QString::number(nombre) + QLatin1Char(' ') + (nombre >= 2 || nombre <= -2 ? pluriel : singulier);
}

QString NombreTexte::Taille(int64_t octets)
{
    const qint64 ko = qRound64(octets / 1024.0);
    // Tested after rounding: 1048064 bytes, 1023.5 Ko, rounds to 1024 and goes on to megabytes.
    if (ko < 1024)
        return QString::number(ko) + QStringLiteral("\u00a0Ko");
    return QLocale(QLocale::French).toString(octets / (1024.0 * 1024.0), 'f', 1) + QStringLiteral("\u00a0Mo");
}
