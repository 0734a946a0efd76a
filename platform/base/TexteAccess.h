#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <vector>

// Text comparison as the database the program was written for does it in its General sort
// order: without regard to case but with regard to accents ("ÉTÉ" equals "été", "Ete" does not
// equal "Été"); in ordering, accents come second ("eau", "Escalier", "étage", "Façade"). Used by
// the ACCESS collation, by LIKE, by the text functions of SQL and by the record set's Find.
namespace TexteAccess {

// The text reduced to what equality looks at: case folded, accents kept, composed (a letter
// followed by a combining accent equals the accented letter). Two texts are equal for the
// comparisons here exactly when their folded forms are equal.
QString Replier(QStringView texte);

// Negative, zero or positive as a sorts before, equal to or after b: the letters without case
// and accents first, then the accents, letter by letter (a letter without accent first).
int Comparer(QStringView a, QStringView b);

// The same on UTF-8 texts as SQLite stores them; plain ASCII is compared without conversion.
int ComparerUtf8(const char* a, int longueurA, const char* b, int longueurB);

// SQL LIKE on folded texts: '%' any run of characters, '_' any one character; the character
// after the escape character (when given) stands for itself.
bool Semblable(QStringView texte, QStringView motif, QChar echappement = {});

// A LIKE pattern read once, for matching many texts against it.
class Motif
{
public:
    explicit Motif(QStringView motif, QChar echappement = {});
    bool Correspond(QStringView texte) const;

private:
    enum class Genre : char { Lettre, UnCaractere, Suite };
    struct Element {
        Genre genre;
        QChar lettre;
    };
    std::vector<Element> m_elements;
};

} // namespace TexteAccess
