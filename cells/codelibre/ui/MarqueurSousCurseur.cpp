#include "cells/codelibre/ui/MarqueurSousCurseur.h"

std::optional<MarqueurSousCurseur> MarqueurSousCurseur::Trouver(const QString& texte, qsizetype curseur)
{
    if (curseur <= 0 || curseur > texte.size())
        return std::nullopt;
    // The last "<" among the characters before the caret, the first ">" from the one just
    // before it on; the caret must be past the "<" by more than one and not after the ">".
    const qsizetype ouvrant = texte.lastIndexOf(QLatin1Char('<'), curseur - 1);
    const qsizetype fermant = texte.indexOf(QLatin1Char('>'), curseur - 1);
    if (ouvrant < 0 || fermant < 0 || ouvrant >= curseur - 1 || fermant < curseur)
        return std::nullopt;

    MarqueurSousCurseur m;
    m.debut = ouvrant;
    m.longueur = fermant - ouvrant + 1;
    const QStringView partie = QStringView(texte).mid(ouvrant, m.longueur);
    m.estMarqueur = partie.startsWith(QLatin1String("<fi"));
    if (m.estMarqueur) {
        const QStringView chiffres = partie.mid(3, partie.size() - 4).trimmed();
        bool ok = false;
        const int32_t n = chiffres.toInt(&ok);
        if (ok)
            m.numero = n;
    }
    return m;
}
