// The one reader of a table's contents text and of the object markers its cells hold: counts,
// widths line, cells, texts the editor never writes, and the text the editor writes back.
#include "cells/MarqueurCellule.h"
#include "cells/TexteTableau.h"
#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

namespace {

// The text has one item a line, broken by CR LF: the column count, the row count, an optional
// widths line, then the cells row by row.
TEST(TexteTableau, LitLesComptesLesLargeursEtLesCellules)
{
    struct Cas {
        const char* nom;
        QString texte;
        // An unreadable count makes the whole text invalid: both counts go to 0 and the lists stay
        // empty, even when the other count was good, as in "trois" with 3 rows.
        bool valide;
        int colonnes;
        int rangees;
        // True when a * was read or there is no widths line. A * filled in for a column the line
        // does not reach does not count: "120" for 3 columns gives 120, *, * and false.
        bool pleineLargeur;
        QStringList largeurs;
        QStringList cellules;
    } cas[] = {
        {"default contents", TexteTableau::ContenuParDefaut(), true, 3, 3, true, {"*", "*", "*"}, QStringList(9)},
        {"widths all numbers", "2\r\n1\r\n<largeurcolonnes>120 80 \r\na\r\nb", true, 2, 1, false, {"120", "80"}, {"a", "b"}},
        {"a star among the widths", "2\r\n1\r\n<largeurcolonnes>* 80 \r\na\r\nb\r\n", true, 2, 1, true, {"*", "80"},
         {"a", "b"}},
        // The columns the line does not reach are automatic, but only a "*" read spans the width.
        {"fewer widths than columns", "3\r\n1\r\n<largeurcolonnes>120 \r\na\r\nb\r\nc", true, 3, 1, false,
         {"120", "*", "*"}, {"a", "b", "c"}},
        {"fewer widths than columns, one a star", "3\r\n1\r\n<largeurcolonnes>* 120 \r\na\r\nb\r\nc", true, 3,
         1, true, {"*", "120", "*"}, {"a", "b", "c"}},
        {"an empty widths line", "2\r\n1\r\n<largeurcolonnes>\r\na\r\nb", true, 2, 1, false, {"*", "*"}, {"a", "b"}},
        {"surplus widths ignored", "1\r\n1\r\n<largeurcolonnes>10 20 30 \r\na", true, 1, 1, false, {"10"}, {"a"}},
        {"empty tokens skipped, last without its blank", "2\r\n1\r\n<largeurcolonnes>10  20\r\na\r\nb", true, 2, 1, false,
         {"10", "20"}, {"a", "b"}},
        {"the tag must be written as such", "1\r\n2\r\n<LARGEURCOLONNES>10 \r\nb", true, 1, 2, true, {"*"},
         {"<LARGEURCOLONNES>10 ", "b"}},
        {"missing cell lines are empty", "2\r\n2\r\na\r\nb\r\nc", true, 2, 2, true, {"*", "*"}, {"a", "b", "c", ""}},
        {"lines past the cells ignored", "1\r\n1\r\na\r\nb\r\nc", true, 1, 1, true, {"*"}, {"a"}},
        {"cells keep blanks and HTML", "1\r\n2\r\n <b>gras</b> \r\n\r\n", true, 1, 2, true, {"*"}, {" <b>gras</b> ", ""}},
        {"no columns", "0\r\n4\r\n", true, 0, 4, true, {}, {}},
        {"a count that is no number", "trois\r\n3\r\n", false, 0, 0, true, {}, {}},
        {"a row count missing", "3", false, 0, 0, true, {}, {}},
        {"a negative count", "-1\r\n3\r\n", false, 0, 0, true, {}, {}},
        {"a count past a whole number", "99999999999\r\n1\r\n", false, 0, 0, true, {}, {}},
        {"a table too large to be one", "100000\r\n100000\r\n", false, 0, 0, true, {}, {}},
        {"an empty text", "", false, 0, 0, true, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TexteTableau t = TexteTableau::Lire(c.texte);
        EXPECT_EQ(t.valide, c.valide);
        EXPECT_EQ(t.colonnes, c.colonnes);
        EXPECT_EQ(t.rangees, c.rangees);
        EXPECT_EQ(t.pleineLargeur, c.pleineLargeur);
        EXPECT_EQ(t.largeurs, c.largeurs);
        EXPECT_EQ(t.cellules, c.cellules);
    }
}

// Cells are held in one flat list at row x columns + column, so Cellule(1, 0) in a table 2 wide is
// entry 2, "c".
TEST(TexteTableau, CelluleHorsDuTableauEstVide)
{
    TexteTableau t = TexteTableau::Lire("2\r\n2\r\na\r\nb\r\nc\r\nd");
    EXPECT_EQ(t.Cellule(1, 0), "c");
    // Row and column are each checked by themselves. If only the flat position were tested, (0, 2)
    // would land on entry 2 and give "c" instead of an empty text.
    const std::pair<int, int> hors[] = {{-1, 0}, {0, -1}, {0, 2}, {2, 0}};
    for (const auto& [r, c] : hors)
        EXPECT_EQ(t.Cellule(r, c), QString()) << r << "," << c;
    // Outside the table the write is dropped; without the column check it would overwrite "c".
    t.SetCellule(0, 2, "hors");
    t.SetCellule(1, 1, "D");
    EXPECT_EQ(t.cellules, (QStringList{"a", "b", "c", "D"}));
}

// Writing gives one fixed form: the widths line is there even when the text read had none, each
// width is followed by a blank, and no line break follows the last cell.
TEST(TexteTableau, EcrireDonneLeTexteDeLEditeur)
{
    struct Cas {
        const char* nom;
        QString lu;
        QString ecrit;
    } cas[] = {
        {"2 x 2", "2\r\n2\r\na\r\nb\r\nc\r\nd\r\n", "2\r\n2\r\n<largeurcolonnes>* * \r\na\r\nb\r\nc\r\nd"},
        {"empty last cell", "2\r\n2\r\na\r\nb\r\nc\r\n", "2\r\n2\r\n<largeurcolonnes>* * \r\na\r\nb\r\nc\r\n"},
        {"widths kept", "3\r\n1\r\n<largeurcolonnes>* 120 \r\nx\r\ny\r\nz",
         "3\r\n1\r\n<largeurcolonnes>* 120 * \r\nx\r\ny\r\nz"},
        {"no cells", "0\r\n0\r\n", "0\r\n0\r\n<largeurcolonnes>\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(TexteTableau::Lire(c.lu).Ecrire(), c.ecrit);
        // What is written reads back the same.
        EXPECT_EQ(TexteTableau::Lire(c.ecrit).cellules, TexteTableau::Lire(c.lu).cellules);
    }
    // Fits two count lines of 3 characters and nine empty cell lines of 2 each: 6 + 18 = 24. That
    // leaves no room for a widths line.
    EXPECT_EQ(TexteTableau::ContenuParDefaut().size(), 24);
}

// A cell is an object only when both the type and the num tag are there. Tags are read in either
// case, text before them is skipped, and the name runs from the first nom tag to the end of the
// cell.
TEST(MarqueurCellule, UneSeuleRegleDeLecture)
{
    struct Cas {
        const char* nom;
        QString cellule;
        bool objet;
        QString type;
        int32_t numero;
        // Keeps a number that was really read apart from the 0 put in for one that was not:
        // "douze" still makes an object, with numero 0 and this false.
        bool numeroValide;
        QString nomObjet;
    } cas[] = {
        {"as the editor writes it", "<type>=Image <num>=12 <nom>=logo du site", true, "Image", 12, true, "logo du site"},
        {"in capitals", "<TYPE>=Texte <Num>=3 <NOM>=Accueil", true, "Texte", 3, true, "Accueil"},
        {"without a name", "<type>=Tableau <num>=2", true, "Tableau", 2, true, ""},
        {"words before it", "Prix <type>=Image <num>=12 <nom>=logo 10 euros", true, "Image", 12, true,
         "logo 10 euros"},
        {"a name holding the tag again", "<type>=Email <num>=1 <nom>=a <nom>=b", true, "Email", 1, true, "a <nom>=b"},
        {"a number that is not one", "<type>=Image <num>=douze <nom>=x", true, "Image", 0, false, "x"},
        {"a kind only", "<type>=Image", false, "", 0, false, ""},
        {"a number only", "<num>=4", false, "", 0, false, ""},
        {"text", "Bonjour <b>à</b> tous", false, "", 0, false, ""},
        {"empty", "", false, "", 0, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<MarqueurCellule> m = MarqueurCellule::Lire(c.cellule);
        EXPECT_EQ(MarqueurCellule::EstObjet(c.cellule), c.objet);
        ASSERT_EQ(m.has_value(), c.objet);
        if (!m)
            continue;
        EXPECT_EQ(m->type, c.type);
        EXPECT_EQ(m->numero, c.numero);
        EXPECT_EQ(m->numeroValide, c.numeroValide);
        EXPECT_EQ(m->nom, c.nomObjet);
    }
    EXPECT_EQ(MarqueurCellule::Ecrire("Image", 12, "logo du site"), "<type>=Image <num>=12 <nom>=logo du site");
}

// Only cells that are markers count. The line with Tableau and 4 has no type tag, and Tableau with
// 7 lies inside an image's name, so neither is found.
TEST(MarqueurCellule, NommeChercheUneCelluleParGenreEtNumero)
{
    // A table's search text: its contents less the first character.
    const QString brut = "\r\n3\r\n<largeurcolonnes>* \r\nTableau <num>=4\r\n<TYPE>=Tableau <NUM>=12 <nom>=Sous-table\r\n"
                         "<type>=Image <num>=1 <nom>=Tableau <num>=7";
    struct Cas {
        QString type;
        // Without a number, one cell of the kind is enough, whatever its number. The kind is
        // compared with its case, so "image" finds nothing, although the tags themselves may be in
        // capitals.
        std::optional<int32_t> numero;
        bool nomme;
    } cas[] = {
        {"Tableau", std::nullopt, true}, {"Tableau", 12, true}, {"Tableau", 1, false}, {"Tableau", 4, false},
        {"Tableau", 7, false},           {"Image", 1, true},    {"image", 1, false},   {"Texte", std::nullopt, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MarqueurCellule::Nomme(brut, c.type, c.numero), c.nomme)
            << c.type.toStdString() << " " << c.numero.value_or(-1);
}

} // namespace
