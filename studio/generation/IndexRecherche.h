#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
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

    // The words of a text: separators (; : . , blanks, line ends) cut it, each word folded
    // (accents removed, capitals as small letters), stop words dropped.
    QStringList Mots(const QString& texte) const;
    static QString Plier(const QString& mot);

    void AjouterTexte(const QString& texte, int32_t type, int32_t numPage, int32_t numLigne, const QString& nomPage,
                      const QString& nomLigne);

    // Replaces the index tables' rows with this index, in one transaction.
    void Ecrire(Connexion& conVezuzIde) const;

    int32_t NombreMots() const { return int32_t(m_mots.size()); }
    int32_t NombreOccurrences() const { return int32_t(m_occurrences.size()); }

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
    struct Cle
    {
        int32_t numMot;
        int32_t type;
        int32_t source;
        bool operator==(const Cle&) const = default;
        friend size_t qHash(const Cle& c, size_t graine = 0) { return qHashMulti(graine, c.numMot, c.type, c.source); }
    };
    struct Occurrence
    {
        Cle cle;
        int32_t cpte;
    };

    int32_t source(int32_t numPage, int32_t numLigne, const QString& nomPage, const QString& nomLigne);

    MotsVides m_motsVides;
    QHash<QString, int32_t> m_numeros;
    QStringList m_mots;
    QList<Source> m_sources;
    QHash<Cle, int32_t> m_cles; // index in m_occurrences
    std::vector<Occurrence> m_occurrences;
};
