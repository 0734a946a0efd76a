#include "platform/base/TexteAccess.h"

namespace TexteAccess {

namespace {

bool estAscii(QStringView texte)
{
    for (QChar c : texte)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

char16_t minusculeAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// Folds a text holding characters outside ASCII.
QString replierUnicode(QStringView texte)
{
    const QString decompose = texte.toString().normalized(QString::NormalizationForm_D);
    QString resultat;
    resultat.reserve(decompose.size());
    for (qsizetype i = 0; i < decompose.size(); ++i) {
        const QChar c = decompose.at(i);
        if (c.isHighSurrogate() && i + 1 < decompose.size() && decompose.at(i + 1).isLowSurrogate()) {
            const char32_t point = QChar::surrogateToUcs4(c, decompose.at(i + 1));
            ++i;
            if (QChar::category(point) == QChar::Mark_NonSpacing)
                continue;
            const char32_t plie = QChar::toCaseFolded(point);
            if (QChar::requiresSurrogates(plie)) {
                resultat.append(QChar(QChar::highSurrogate(plie)));
                resultat.append(QChar(QChar::lowSurrogate(plie)));
            } else {
                resultat.append(QChar(char16_t(plie)));
            }
            continue;
        }
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        resultat.append(c.toCaseFolded());
    }
    return resultat;
}

int signe(int valeur)
{
    return (valeur > 0) - (valeur < 0);
}

} // namespace

QString Replier(QStringView texte)
{
    if (!estAscii(texte))
        return replierUnicode(texte);
    QString resultat(texte.size(), Qt::Uninitialized);
    QChar* sortie = resultat.data();
    for (qsizetype i = 0; i < texte.size(); ++i)
        sortie[i] = QChar(minusculeAscii(texte[i].unicode()));
    return resultat;
}

int Comparer(QStringView a, QStringView b)
{
    // Character by character while both sides are plain ASCII (what ORDER BY meets most of the
    // time); the rest is folded only when a character outside ASCII turns up. Folding is done
    // per character after a base letter, so the folded rest compares the same way.
    const qsizetype commun = qMin(a.size(), b.size());
    qsizetype i = 0;
    for (; i < commun; ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        if (ca >= 0x80 || cb >= 0x80)
            break;
        const char16_t la = minusculeAscii(ca);
        const char16_t lb = minusculeAscii(cb);
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    const QStringView resteA = a.mid(i);
    const QStringView resteB = b.mid(i);
    if (estAscii(resteA) && estAscii(resteB)) {
        // Only reached when one side ended: the shorter text sorts first.
        return signe(int(resteA.size() - resteB.size()));
    }
    return signe(Replier(resteA).compare(Replier(resteB)));
}

Motif::Motif(QStringView motif, QChar echappement)
{
    m_elements.reserve(motif.size());
    QString lettres;
    auto viderLettres = [&] {
        for (QChar c : Replier(lettres))
            m_elements.push_back({Genre::Lettre, c});
        lettres.clear();
    };
    for (qsizetype i = 0; i < motif.size(); ++i) {
        const QChar c = motif[i];
        if (!echappement.isNull() && c == echappement && i + 1 < motif.size()) {
            lettres.append(motif[++i]);
        } else if (c == u'%') {
            viderLettres();
            // Consecutive '%' mean the same as one.
            if (m_elements.empty() || m_elements.back().genre != Genre::Suite)
                m_elements.push_back({Genre::Suite, {}});
        } else if (c == u'_') {
            viderLettres();
            m_elements.push_back({Genre::UnCaractere, {}});
        } else {
            lettres.append(c);
        }
    }
    viderLettres();
}

bool Motif::Correspond(QStringView texte) const
{
    const QString plie = Replier(texte);
    // Greedy matching that returns to the last '%' on a mismatch: linear for the usual patterns.
    const qsizetype n = plie.size();
    const qsizetype m = qsizetype(m_elements.size());
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype dernierP = -1;
    qsizetype dernierT = 0;
    while (t < n) {
        if (p < m && m_elements[size_t(p)].genre == Genre::Suite) {
            dernierP = p++;
            dernierT = t;
        } else if (p < m
                   && (m_elements[size_t(p)].genre == Genre::UnCaractere
                       || m_elements[size_t(p)].lettre == plie.at(t))) {
            ++p;
            ++t;
        } else if (dernierP >= 0) {
            p = dernierP + 1;
            t = ++dernierT;
        } else {
            return false;
        }
    }
    while (p < m && m_elements[size_t(p)].genre == Genre::Suite)
        ++p;
    return p == m;
}

bool Semblable(QStringView texte, QStringView motif, QChar echappement)
{
    return Motif(motif, echappement).Correspond(texte);
}

} // namespace TexteAccess
