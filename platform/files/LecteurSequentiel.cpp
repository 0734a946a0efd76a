#include "platform/files/LecteurSequentiel.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

LecteurSequentiel::LecteurSequentiel(const QString& texte)
    : m_texte(texte)
{
    skipBlankLines();
}

LecteurSequentiel LecteurSequentiel::DepuisFichier(const QString& chemin)
{
    return LecteurSequentiel(FichierTexte::Lire(chemin));
}

bool LecteurSequentiel::Eof() const
{
    return m_pos >= m_texte.size();
}

bool LecteurSequentiel::atLineEnd() const
{
    return m_pos < m_texte.size() && isLineEnd(m_texte.at(m_pos));
}

void LecteurSequentiel::skipBlanks()
{
    while (m_pos < m_texte.size() && isBlank(m_texte.at(m_pos)))
        ++m_pos;
}

void LecteurSequentiel::skipLineEnd()
{
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == QLatin1Char('\n'))
        ++m_pos;
}

// Moves past blanks and line ends as long as they lead to a line end or the end of the text, so
// that the next item starts on a line that holds something (and Eof() sees a blank tail).
void LecteurSequentiel::skipBlankLines()
{
    for (;;) {
        const qsizetype start = m_pos;
        skipBlanks();
        if (atLineEnd()) {
            skipLineEnd();
            continue;
        }
        if (m_pos < m_texte.size())
            m_pos = start; // a line with content: its leading blanks belong to its first item
        return;
    }
}

QString LecteurSequentiel::Lire()
{
    if (Eof())
        throw Erreur(62, QStringLiteral("Tentative de lecture au-delà de la fin du fichier"));

    skipBlanks();
    QString item;
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == QLatin1Char('"')) {
        const qsizetype close = m_texte.indexOf(QLatin1Char('"'), m_pos + 1);
        const qsizetype end = close < 0 ? m_texte.size() : close;
        item = m_texte.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? end : end + 1;
        while (m_pos < m_texte.size() && m_texte.at(m_pos) != QLatin1Char(',') && !atLineEnd())
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_texte.size() && m_texte.at(m_pos) != QLatin1Char(',') && !atLineEnd())
            ++m_pos;
        item = m_texte.mid(start, m_pos - start);
        while (!item.isEmpty() && isBlank(item.back()))
            item.chop(1);
    }

    // The separator: a comma (with a line end right after it), or a line end.
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == QLatin1Char(',')) {
        ++m_pos;
        const qsizetype afterComma = m_pos;
        skipBlanks();
        if (atLineEnd())
            skipLineEnd();
        else
            m_pos = afterComma;
    } else {
        skipLineEnd();
    }
    skipBlankLines();
    return item;
}
