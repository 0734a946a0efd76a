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

void ajouterPoint(QString& texte, char32_t point)
{
    if (QChar::requiresSurrogates(point)) {
        texte.append(QChar(QChar::highSurrogate(point)));
        texte.append(QChar(QChar::lowSurrogate(point)));
    } else {
        texte.append(QChar(char16_t(point)));
    }
}

// Calls action(point, accent) for each code point of the canonical decomposition of the text,
// letters case folded, combining accents as they are.
template<typename Action>
void parcourirDecompose(QStringView texte, Action action)
{
    const QString decompose = texte.toString().normalized(QString::NormalizationForm_D);
    for (qsizetype i = 0; i < decompose.size(); ++i) {
        char32_t point = decompose.at(i).unicode();
        if (decompose.at(i).isHighSurrogate() && i + 1 < decompose.size() && decompose.at(i + 1).isLowSurrogate()) {
            point = QChar::surrogateToUcs4(decompose.at(i), decompose.at(i + 1));
            ++i;
        }
        const bool accent = QChar::isMark(point);
        action(accent ? point : QChar::toCaseFolded(point), accent);
    }
}

// Folds a text holding characters outside ASCII.
QString replierUnicode(QStringView texte)
{
    QString plie;
    plie.reserve(texte.size());
    parcourirDecompose(texte, [&plie](char32_t point, bool) { ajouterPoint(plie, point); });
    return plie.normalized(QString::NormalizationForm_C);
}

int signe(int valeur)
{
    return (valeur > 0) - (valeur < 0);
}

// What ordering looks at: the letters without case and accents, then the accents of each
// letter, each letter's accents closed by FinLettre (below every accent, so that a letter
// without accent sorts first).
constexpr QChar FinLettre = u'\u0001';

struct Cles {
    QString lettres;
    QString accents;
};

Cles cles(QStringView texte)
{
    Cles c;
    c.lettres.reserve(texte.size());
    parcourirDecompose(texte, [&c](char32_t point, bool accent) {
        if (accent) {
            ajouterPoint(c.accents, point);
        } else {
            c.accents.append(FinLettre);
            ajouterPoint(c.lettres, point);
        }
    });
    c.accents.append(FinLettre);
    return c;
}

int comparerUnicode(QStringView a, QStringView b)
{
    const Cles ca = cles(a);
    const Cles cb = cles(b);
    const int lettres = ca.lettres.compare(cb.lettres);
    return lettres != 0 ? signe(lettres) : signe(ca.accents.compare(cb.accents));
}

// Plain ASCII on both sides is compared in place, character by character, while it lasts; the
// rest goes through the full comparison from the letter before the first other character, since
// a combining accent belongs to the letter it follows. Unit is char16_t (UTF-16) or uchar (UTF-8).
template<typename Unite, typename Conversion>
int comparerDebutAscii(const Unite* a, qsizetype longueurA, const Unite* b, qsizetype longueurB,
                       Conversion enTexte)
{
    const qsizetype commun = qMin(longueurA, longueurB);
    qsizetype i = 0;
    for (; i < commun; ++i) {
        if (a[i] >= 0x80 || b[i] >= 0x80)
            break;
        const char16_t la = minusculeAscii(char16_t(a[i]));
        const char16_t lb = minusculeAscii(char16_t(b[i]));
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    auto ascii = [](const Unite* debut, qsizetype n) {
        for (qsizetype k = 0; k < n; ++k)
            if (debut[k] >= 0x80)
                return false;
        return true;
    };
    if (ascii(a + i, longueurA - i) && ascii(b + i, longueurB - i))
        return (longueurA > longueurB) - (longueurA < longueurB); // one side ended: it sorts first
    const qsizetype debut = i > 0 ? i - 1 : 0;
    return comparerUnicode(enTexte(a + debut, longueurA - debut), enTexte(b + debut, longueurB - debut));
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
    return comparerDebutAscii(reinterpret_cast<const char16_t*>(a.utf16()), a.size(),
                              reinterpret_cast<const char16_t*>(b.utf16()), b.size(),
                              [](const char16_t* debut, qsizetype n) { return QStringView(debut, n).toString(); });
}

int ComparerUtf8(const char* a, int longueurA, const char* b, int longueurB)
{
    return comparerDebutAscii(reinterpret_cast<const uchar*>(a), longueurA, reinterpret_cast<const uchar*>(b),
                              longueurB, [](const uchar* debut, qsizetype n) {
                                  return QString::fromUtf8(reinterpret_cast<const char*>(debut), n);
                              });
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
