#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

class Connexion;

// The search index of a dynamic site, built in memory and written once: each distinct word gets
// a number in order of first appearance (table MotCle), and each word, kind of source (0 image
// description, 1 text, 3 table), page and line one row with its count of occurrences
// (MotCleCorrespondance.cpte, 1 for the first).
class IndexRecherche
{
public:
    // Stop words by first letter: row 0 for 'a' ... 27.
    using MotsVides = QVector<QSet<QString>>;

    explicit IndexRecherche(MotsVides motsVides = {});

    // The words of a text: every character that is neither a letter nor a digit cuts it (blanks,
    // line ends, punctuation, apostrophes, brackets), each word folded (accents removed, capitals
    // as small letters), stop words dropped. The site's results page cuts and folds what the
    // visitor types by the same rule.
    QStringList Mots(const QString& texte) const;
    static QString Plier(const QString& mot);
    // Whether a character belongs to a word: a letter or a digit.
    static bool DansMot(char32_t c);

    void AjouterTexte(const QString& texte, int32_t type, int32_t numPage, int32_t numLigne, const QString& nomPage,
                      const QString& nomLigne);

    // Replaces the index tables' rows with this index, in one transaction.
    void Ecrire(Connexion& conVezuzIde) const;

    int32_t NombreMots() const { return int32_t(m_mots.size()); }
    int32_t NombreOccurrences() const { return int32_t(m_nombreOccurrences); }

    // Reads the stop-word file (a line per first letter, each word followed by a blank); false
    // when the file does not exist (no stop word then).
    static bool ChargeMotsVides(const QString& fichier, MotsVides& mots);

private:
    // Where words were met: a page and a line, with their names.
    struct Source
    {
        int32_t numPage;
        int32_t numLigne;
        QString nomPage;
        QString nomLigne;
    };
    // One row of MotCleCorrespondance, linked to the word's row before it.
    struct Occurrence
    {
        int32_t numMot;
        int32_t type;
        int32_t source;
        int32_t cpte;
        int32_t precedente; // the word's row before it, -1 for its first row
    };

    // A word with its hash kept: the table's probes compare hashes before reading characters.
    struct CleMot
    {
        size_t empreinte;
        QString mot;
        bool operator==(const CleMot& autre) const { return empreinte == autre.empreinte && mot == autre.mot; }
        // The kept hash was made with the table's seed.
        friend size_t qHash(const CleMot& cle, size_t = 0) { return cle.empreinte; }
    };

    int32_t source(int32_t numPage, int32_t numLigne, const QString& nomPage, const QString& nomLigne);
    bool estMotVide(const QString& plie) const;
    // The number of a folded word, 0 for a stop word; a new word gets the next number.
    int32_t numero(const QString& mot);
    void compter(int32_t numMot, int32_t type, int32_t source);

    // Rows are kept in blocks allocated once each: never moved as the index grows.
    static constexpr int BitsBloc = 12;
    Occurrence& occurrence(qsizetype i) const { return m_blocs[size_t(i >> BitsBloc)][i & ((1 << BitsBloc) - 1)]; }

    MotsVides m_motsVides;
    QHash<CleMot, int32_t> m_numeros; // stop words too, as 0
    QStringList m_mots;
    QList<Source> m_sources;
    std::vector<std::unique_ptr<Occurrence[]>> m_blocs;
    qsizetype m_nombreOccurrences = 0;
    // By word number - 1: the source and the index of its last row, read without touching the rows.
    struct Derniere
    {
        int32_t source;
        int32_t ligne;
    };
    std::vector<Derniere> m_dernieres;
    QString m_mot; // the word being read, its room kept from one word to the next
};
