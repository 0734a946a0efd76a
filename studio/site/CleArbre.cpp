/*
 * Builds the tree's text keys and reads them back. The factories only assemble text; the kind is
 * always worked out again from the first letters, so a key made here and the same text taken from
 * the tree compare alike in kind.
 */
#include "studio/site/CleArbre.h"

namespace {

struct LettresGenre {
    const char* lettres;
    CleArbre::Genre genre;
};

// No two entries share their letters, so their order does not matter. The comparison is
// case-sensitive.
constexpr LettresGenre Genres[] = {
    {"ra", CleArbre::Racine},       {"ty", CleArbre::Categorie}, {"pa", CleArbre::Page},
    {"pi", CleArbre::Introduction}, {"li", CleArbre::Ligne},     {"ba", CleArbre::Groupement},
    {"sp", CleArbre::Table},
};

} // namespace

CleArbre::CleArbre(const QString& texte)
    : m_texte(texte)
    , m_genre(texte.isEmpty() ? Aucun : Autre)
{
    for (const LettresGenre& p : Genres) {
        if (texte.startsWith(QLatin1String(p.lettres))) {
            m_genre = p.genre;
            break;
        }
    }
}

CleArbre::CleArbre(const char* prefixe, const QString& suite)
    : CleArbre(QLatin1String(prefixe) + suite)
{
}

CleArbre CleArbre::DeRacine()
{
    return CleArbre(QStringLiteral("racine"));
}

CleArbre CleArbre::DeCategorie(const QString& libelle)
{
    return CleArbre("ty", libelle);
}

CleArbre CleArbre::DePage(int32_t numero, bool dollar)
{
    return CleArbre("pa", QString::number(numero) + (dollar ? QStringLiteral("$") : QString()));
}

CleArbre CleArbre::DeIntroduction(int32_t numero)
{
    return CleArbre("pi", QString::number(numero));
}

CleArbre CleArbre::DePageDeType(int32_t numero, const QString& typePage, bool dollar)
{
    return typePage == QLatin1String("Introduction") ? DeIntroduction(numero) : DePage(numero, dollar);
}

CleArbre CleArbre::DeLigne(int32_t numero)
{
    return CleArbre("li", QString::number(numero));
}

CleArbre CleArbre::DeGroupement(int32_t numero)
{
    return CleArbre("ba", QString::number(numero));
}

CleArbre CleArbre::DeTable(int32_t numero)
{
    return CleArbre("sp", QString::number(numero));
}

// "pa12$" loses "pa", then "$", and gives 12. "racine" leaves "cine", which toInt turns into 0, so
// 0 alone does not prove that the key carries a number.
int32_t CleArbre::Numero() const
{
    QString numero = m_texte.mid(2);
    if (numero.endsWith(QLatin1Char('$')))
        numero.chop(1);
    return numero.toInt();
}
