#include "studio/project/CodageTexte.h"

#include <QByteArray>

uint8_t CodageTexte::octetFlux(int index) const
{
    // A small linear generator seeded by the key and the place: the same byte of a line never
    // codes the same way twice in a row.
    const uint32_t graine = uint32_t(uint16_t(m_cle)) * 2654435761u;
    const uint32_t valeur = graine + uint32_t(index) * 40503u + (uint32_t(index) >> 2) * 97u;
    return uint8_t((valeur >> 13) ^ (valeur >> 5) ^ valeur);
}

QString CodageTexte::CoderLigne(const QString& ligne, bool decoder) const
{
    if (decoder) {
        const auto resultat = QByteArray::fromBase64Encoding(ligne.trimmed().toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
        if (!resultat)
            return QString();
        QByteArray octets = *resultat;
        for (int i = 0; i < octets.size(); ++i)
            octets[i] = char(uint8_t(octets[i]) ^ octetFlux(i));
        return QString::fromUtf8(octets);
    }
    QByteArray octets = ligne.toUtf8();
    for (int i = 0; i < octets.size(); ++i)
        octets[i] = char(uint8_t(octets[i]) ^ octetFlux(i));
    return QString::fromLatin1(octets.toBase64());
}
