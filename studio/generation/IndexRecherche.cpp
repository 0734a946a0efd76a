#include "studio/generation/IndexRecherche.h"

#include "platform/db/Connexion.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

IndexRecherche::IndexRecherche(MotsVides motsVides)
    : m_motsVides(std::move(motsVides))
{
    m_motsVides.resize(28);
}

bool IndexRecherche::DansMot(char32_t c)
{
    return QChar::isLetter(c) || QChar::isDigit(c);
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

namespace {

// What each of the first 256 characters is to a word, taken from QChar and Plier: Separateur when
// it is neither a letter nor a digit, Entier when Plier does not fold it to a single one of them,
// else its folded form.
constexpr char16_t Separateur = 0;
constexpr char16_t Entier = 0xFFFF;

const std::array<char16_t, 256>& classesLatin1()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (char16_t c = 0; c < 256; ++c) {
            if (!IndexRecherche::DansMot(c)) {
                t[c] = Separateur;
                continue;
            }
            const QString plie = IndexRecherche::Plier(QString(QChar(c)));
            t[c] = plie.size() == 1 && plie.at(0).unicode() < 256 ? plie.at(0).unicode() : Entier;
        }
        return t;
    }();
    return table;
}

// Cuts a text into folded words, passed one by one to rendre in the buffer mot: every character
// that is neither a letter nor a digit ends a word. The common characters are folded by table as
// they are read; a word holding another one is folded whole by Plier.
template <typename Rendre>
void decouper(QStringView texte, QString& mot, Rendre&& rendre)
{
    const std::array<char16_t, 256>& table = classesLatin1();
    mot.resize(0);
    qsizetype debut = 0;
    bool entier = false;
    const auto finir = [&](qsizetype fin) {
        if (mot.isEmpty())
            return;
        if (entier) {
            mot = IndexRecherche::Plier(texte.mid(debut, fin - debut).toString());
            entier = false;
        }
        rendre(std::as_const(mot));
        mot.resize(0);
    };
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texte[i].unicode();
        if (c < 256) {
            const char16_t classe = table[c];
            if (classe == Separateur) {
                finir(i);
                continue;
            }
            if (mot.isEmpty())
                debut = i;
            entier = entier || classe == Entier;
            mot += QChar(classe == Entier ? c : classe);
            continue;
        }
        // A character beyond them, of one or two code units.
        char32_t point = c;
        qsizetype longueur = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && texte[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(c, texte[i + 1].unicode());
            longueur = 2;
        }
        if (!IndexRecherche::DansMot(point)) {
            finir(i);
        } else {
            if (mot.isEmpty())
                debut = i;
            entier = true;
            mot += texte.mid(i, longueur);
        }
        i += longueur - 1;
    }
    finir(n);
}

} // namespace

bool IndexRecherche::estMotVide(const QString& plie) const
{
    const char16_t premiere = plie.at(0).unicode();
    return premiere >= u'a' && premiere <= u'z' && m_motsVides.at(premiere - u'a').contains(plie);
}

QStringList IndexRecherche::Mots(const QString& texte) const
{
    QStringList mots;
    QString mot;
    decouper(texte, mot, [&](const QString& plie) {
        if (!estMotVide(plie))
            mots << QString(plie.constData(), plie.size());
    });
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

int32_t IndexRecherche::numero(const QString& mot)
{
    const size_t empreinte = qHash(QStringView(mot), QHashSeed::globalSeed());
    // Looked up over the buffer's characters, without a copy.
    const auto connu = m_numeros.constFind({empreinte, QString::fromRawData(mot.constData(), mot.size())});
    if (connu != m_numeros.constEnd())
        return *connu;
    const QString copie(mot.constData(), mot.size());
    int32_t numero = 0;
    if (!estMotVide(copie)) {
        m_mots << copie;
        m_dernieres.push_back({-1, -1});
        numero = int32_t(m_mots.size());
    }
    m_numeros.insert({empreinte, copie}, numero);
    return numero;
}

void IndexRecherche::compter(int32_t numMot, int32_t type, int32_t ici)
{
    Derniere& derniere = m_dernieres[size_t(numMot - 1)];
    if (derniere.source == ici) {
        // Sources only grow, so the rows of this source are the last ones of the word's chain:
        // one per kind at most.
        for (int32_t i = derniere.ligne; i >= 0 && occurrence(i).source == ici; i = occurrence(i).precedente) {
            if (occurrence(i).type == type) {
                ++occurrence(i).cpte;
                return;
            }
        }
    }
    if ((m_nombreOccurrences >> BitsBloc) == qsizetype(m_blocs.size()))
        m_blocs.push_back(std::make_unique_for_overwrite<Occurrence[]>(size_t(1) << BitsBloc));
    occurrence(m_nombreOccurrences) = {numMot, type, ici, 1, derniere.ligne};
    derniere = {ici, int32_t(m_nombreOccurrences++)};
}

void IndexRecherche::AjouterTexte(const QString& texte, int32_t type, int32_t numPage, int32_t numLigne,
                                  const QString& nomPage, const QString& nomLigne)
{
    const int32_t ici = source(numPage, numLigne, nomPage, nomLigne);
    decouper(texte, m_mot, [&](const QString& mot) {
        if (const int32_t numMot = numero(mot))
            compter(numMot, type, ici);
    });
}

namespace {

// Rows go in groups of this many per statement: one statement prepared for many rows.
constexpr int Groupe = 100;

// "insert into T (colonnes) values (?, ...), (?, ...)" for n rows of k values.
QString insertion(const QString& debut, int k, int n)
{
    QString valeurs = QStringLiteral("(?") + QStringLiteral(", ?").repeated(k - 1) + QLatin1Char(')');
    QStringList lignes;
    for (int i = 0; i < n; ++i)
        lignes << valeurs;
    return debut + lignes.join(QStringLiteral(", "));
}

// Inserts n rows of k values: Groupe rows per run of a statement prepared once, the rows left
// over one by one (a statement of their own size would cost more to translate than it saves);
// lier(instruction, first parameter, row) binds one row.
template <typename Lier>
void inserer(Connexion& con, const QString& debut, int k, qsizetype n, Lier&& lier)
{
    qsizetype i = 0;
    for (const int taille : {Groupe, 1}) {
        if (n - i < taille)
            continue;
        std::unique_ptr<InstructionSqlite> instruction = con.Prendre(con.Traduire(insertion(debut, k, taille)));
        for (; n - i >= taille; i += taille) {
            for (int j = 0; j < taille; ++j)
                lier(*instruction, j * k + 1, i + j);
            instruction->Avancer();
            instruction->Reinitialiser();
        }
        con.Rendre(std::move(instruction));
    }
}

} // namespace

void IndexRecherche::Ecrire(Connexion& con) const
{
    con.BeginTrans();
    try {
        con.Execute(QStringLiteral("delete * from MotCle"));
        con.Execute(QStringLiteral("delete * from MotCleCorrespondance"));
        inserer(con, QStringLiteral("insert into MotCle (NumMotCle, NomMotCle) values "), 2, m_mots.size(),
                [&](InstructionSqlite& instruction, int p, qsizetype i) {
                    instruction.LierEntier(p, i + 1);
                    instruction.LierUtf8(p + 1, m_mots.at(i).toUtf8());
                });
        // The names of a source, encoded once for all its rows.
        std::vector<std::pair<QByteArray, QByteArray>> noms;
        noms.reserve(size_t(m_sources.size()));
        for (const Source& s : m_sources)
            noms.emplace_back(s.nomPage.toUtf8(), s.nomLigne.toUtf8());
        inserer(con,
                QStringLiteral("insert into MotCleCorrespondance (NumMotCle,Type,NumPage,NumLigne,NomPage,NomLigne,cpte) "
                               "values "),
                7, m_nombreOccurrences, [&](InstructionSqlite& instruction, int p, qsizetype i) {
                    const Occurrence& o = occurrence(i);
                    const Source& s = m_sources.at(o.source);
                    instruction.LierEntier(p, o.numMot);
                    instruction.LierEntier(p + 1, o.type);
                    instruction.LierEntier(p + 2, s.numPage);
                    instruction.LierEntier(p + 3, s.numLigne);
                    instruction.LierUtf8(p + 4, noms[size_t(o.source)].first);
                    instruction.LierUtf8(p + 5, noms[size_t(o.source)].second);
                    instruction.LierEntier(p + 6, o.cpte);
                });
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
