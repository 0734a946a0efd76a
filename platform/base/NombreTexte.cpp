#include "platform/base/NombreTexte.h"

#include <QLocale>

std::optional<double> NombreTexte::Lire(const QString& texte, bool virguleDecimale)
{
    const QString t = texte.trimmed();
    bool ok = false;
    double valeur = t.toDouble(&ok);
    if (!ok && virguleDecimale)
        valeur = QLocale(QLocale::French).toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return valeur;
}
