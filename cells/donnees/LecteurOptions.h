#pragma once

#include "platform/base/Basic.h"

#include <QString>
#include <QVariant>
#include <cstdint>

// Reads a data-table object's options string field by field ("10;-1;rien;3;12;"), from a
// 0-based position.
class LecteurOptions
{
public:
    explicit LecteurOptions(const QString& texte) : m_texte(texte) {}

    // The field at the position and the position past its ";"; without ";" no field, and the
    // position goes back to the start, as the readers have always done.
    bool Champ(QString& champ)
    {
        const qsizetype fin = m_texte.indexOf(QLatin1Char(';'), m_position);
        if (fin < 0) {
            m_position = 0;
            return false;
        }
        champ = m_texte.mid(m_position, fin - m_position);
        m_position = fin + 1;
        return true;
    }
    bool Nombre(int32_t& valeur)
    {
        QString champ;
        if (!Champ(champ))
            return false;
        valeur = Basic::CLng(QVariant(champ));
        return true;
    }
    bool CommencePar(const QString& debut) const { return m_texte.mid(m_position, debut.size()) == debut; }
    void Avancer(qsizetype n) { m_position += n; }
    bool ResteAuMoinsDeux() const { return m_position + 1 < m_texte.size(); }
    bool CommenceParPa() const { return m_texte.startsWith(QLatin1String("pa")); }

private:
    const QString m_texte;
    qsizetype m_position = 0;
};
