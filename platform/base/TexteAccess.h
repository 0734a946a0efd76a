#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <vector>

// Text comparison as the database the program was written for does it: without regard to case
// and accents ("ÉTÉ" equals "été", "école" sorts before "Zèbre"). Used by the ACCESS collation,
// by LIKE and by the text functions of SQL.
namespace TexteAccess {

// The text reduced to what comparisons look at: canonical decomposition, combining marks
// dropped, case folded. Ligatures such as "œ" stay as they are.
QString Replier(QStringView texte);

// Negative, zero or positive as a sorts before, equal to or after b once both are folded.
int Comparer(QStringView a, QStringView b);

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
