#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class Erreur;

// One token of an SQL text, with its place in the text.
struct JetonSql {
    enum class Genre { Espace, Commentaire, Mot, Nombre, Chaine, Nom, Date, Symbole, Identite };
    Genre genre;
    qsizetype debut;   // position in the text
    QStringView brut;  // the token as written
    QString valeur;    // a string's text, a quoted name, a date's content, a word in lower case
    bool dollar = false; // an Access word written with the trailing $ of the text functions

    qsizetype Fin() const { return debut + brut.size(); }
    bool EstSymbole(QStringView symbole) const { return genre == Genre::Symbole && brut == symbole; }
    // A word (without $) of that lower-case spelling.
    bool EstMot(QStringView mot) const { return genre == Genre::Mot && !dollar && valeur == mot; }
    // A name as it stands: a word as written, a quoted name unquoted.
    QString Nom() const { return genre == Genre::Mot ? brut.toString() : valeur; }
};

// The one lexer of SQL texts: Access SQL as the program writes it, and SQLite SQL as the
// translator and the schema give it.
// - Access: '...' and "..." are strings, [...] a name, #...# a date, @@IDENTITY, a word may end
//   with the $ of the text functions;
// - SQLite: '...' is a string, "...", `...` and [...] are names, -- and /* */ comments.
// Both: words (letters, digits, _ and characters beyond ASCII), numbers (1, 2.5, .5, 1e-3),
// symbols (<> <= >= != || == as one), runs of blanks. Every character of the text belongs to one
// token, in order.
class LexiqueSql
{
public:
    enum class Dialecte { Access, Sqlite };

    // Raises Erreur 3075 for an unterminated string, name, date or comment.
    static std::vector<JetonSql> Decouper(QStringView sql, Dialecte dialecte);

    // The same without blanks and comments.
    static std::vector<JetonSql> DecouperSansBlancs(QStringView sql, Dialecte dialecte);

    // Erreur 3075 "Erreur de syntaxe dans l'expression : <probleme> dans « <texte from debut> »."
    static Erreur ErreurSyntaxe(const QString& probleme, QStringView sql, qsizetype debut);
};
