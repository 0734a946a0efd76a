#include "studio/generation/IndexRecherche.h"

#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <algorithm>

IndexRecherche::IndexRecherche(MotsVides motsVides)
    : m_motsVides(std::move(motsVides))
{
    m_motsVides.resize(28);
}

QString IndexRecherche::Plier(const QString& mot)
{
    QString resultat = mot.toLower();
    for (QChar& c : resultat) {
        switch (c.unicode()) {
        case u'é': case u'è': case u'ê': case u'ë': c = u'e'; break;
        case u'ï': case u'î': c = u'i'; break;
        case u'ô': case u'ö': c = u'o'; break;
        case u'û': case u'ü': case u'ù': c = u'u'; break;
        case u'â': case u'ä': case u'à': c = u'a'; break;
        case u'ç': c = u'c'; break;
        default: break;
        }
    }
    return resultat;
}

QStringList IndexRecherche::Mots(const QString& texte) const
{
    QStringList mots;
    QString mot;
    const auto finir = [&] {
        if (mot.isEmpty())
            return;
        const QString plie = Plier(mot);
        mot.clear();
        const char16_t premiere = plie.at(0).unicode();
        if (premiere >= u'a' && premiere <= u'z' && m_motsVides.at(premiere - u'a').contains(plie))
            return;
        mots << plie;
    };
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case ' ': case ';': case ':': case '.': case ',':
            finir();
            break;
        case '\r': case '\n':
            // A line end between two words separates them; a lone one joins them.
            break;
        default:
            mot += c;
        }
    }
    finir();
    return mots;
}

int32_t IndexRecherche::source(int32_t numPage, int32_t numLigne, const QString& nomPage, const QString& nomLigne)
{
    if (!m_sources.isEmpty()) {
        const Source& derniere = m_sources.constLast();
        if (derniere.numPage == numPage && derniere.numLigne == numLigne && derniere.nomPage == nomPage
            && derniere.nomLigne == nomLigne)
            return int32_t(m_sources.size() - 1);
    }
    m_sources.append({numPage, numLigne, nomPage, nomLigne});
    return int32_t(m_sources.size() - 1);
}

void IndexRecherche::AjouterTexte(const QString& texte, int32_t type, int32_t numPage, int32_t numLigne,
                                  const QString& nomPage, const QString& nomLigne)
{
    // CR LF pairs are blanks; what is left of line ends joins the characters around it.
    QString prepare = texte;
    prepare.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const int32_t ici = source(numPage, numLigne, nomPage, nomLigne);
    for (const QString& mot : Mots(prepare)) {
        auto numero = m_numeros.constFind(mot);
        if (numero == m_numeros.constEnd()) {
            m_mots << mot;
            numero = m_numeros.insert(mot, int32_t(m_mots.size()));
        }
        const Cle cle{*numero, type, ici};
        const auto existante = m_cles.constFind(cle);
        if (existante != m_cles.constEnd()) {
            ++m_occurrences[size_t(*existante)].cpte;
        } else {
            m_cles.insert(cle, int32_t(m_occurrences.size()));
            m_occurrences.push_back({cle, 1});
        }
    }
}

namespace {

// Rows go in groups of this many per statement: one statement prepared for many rows.
constexpr int Groupe = 200;

// "insert into T (colonnes) values (?, ...), (?, ...)" for n rows of k values.
QString insertion(const QString& debut, int k, int n)
{
    QString valeurs = QStringLiteral("(?") + QStringLiteral(", ?").repeated(k - 1) + QLatin1Char(')');
    QStringList lignes;
    for (int i = 0; i < n; ++i)
        lignes << valeurs;
    return debut + lignes.join(QStringLiteral(", "));
}

} // namespace

void IndexRecherche::Ecrire(Connexion& con) const
{
    con.BeginTrans();
    try {
        con.Execute(QStringLiteral("delete * from MotCle"));
        con.Execute(QStringLiteral("delete * from MotCleCorrespondance"));
        const QString debutMots = QStringLiteral("insert into MotCle (NumMotCle, NomMotCle) values ");
        for (int32_t i = 0; i < m_mots.size(); i += Groupe) {
            const int n = int(std::min<qsizetype>(Groupe, m_mots.size() - i));
            QVariantList valeurs;
            valeurs.reserve(2 * n);
            for (int j = i; j < i + n; ++j)
                valeurs << j + 1 << m_mots.at(j);
            con.Execute(insertion(debutMots, 2, n), valeurs);
        }
        const QString debutOccurrences = QStringLiteral(
            "insert into MotCleCorrespondance (NumMotCle,Type,NumPage,NumLigne,NomPage,NomLigne,cpte) values ");
        const qsizetype total = qsizetype(m_occurrences.size());
        for (qsizetype i = 0; i < total; i += Groupe) {
            const int n = int(std::min<qsizetype>(Groupe, total - i));
            QVariantList valeurs;
            valeurs.reserve(7 * n);
            for (qsizetype j = i; j < i + n; ++j) {
                const Occurrence& o = m_occurrences[size_t(j)];
                const Source& s = m_sources.at(o.cle.source);
                valeurs << o.cle.numMot << o.cle.type << s.numPage << s.numLigne << s.nomPage << s.nomLigne << o.cpte;
            }
            con.Execute(insertion(debutOccurrences, 7, n), valeurs);
        }
        con.CommitTrans();
    } catch (...) {
        con.RollbackTrans();
        throw;
    }
}

bool IndexRecherche::ChargeMotsVides(const QString& fichier, MotsVides& mots)
{
    mots = MotsVides(28);
    if (!Chemin::FichierExiste(fichier))
        return false;
    const QString texte = FichierTexte::Lire(fichier);
    int ligne = 0;
    QString mot;
    for (const QChar c : texte) {
        if (c == QLatin1Char(' ')) {
            if (ligne < mots.size() && !mot.isEmpty())
                mots[ligne].insert(mot);
            mot.clear();
        } else if (c == QLatin1Char('\r')) {
            ++ligne;
            mot.clear();
        } else if (c == QLatin1Char('\n')) {
            mot.clear();
        } else {
            mot += c;
        }
    }
    return true;
}
