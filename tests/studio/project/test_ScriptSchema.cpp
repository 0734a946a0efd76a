/*
 * Checks the reader of schema scripts, a line-based language whose first line is a version and
 * whose blocks describe tables, indexes, references and views. Most tests pass a literal script
 * through analyser and inspect the resulting statements, either field by field or flattened to one
 * line of text by resume. The others check that reading time stays in proportion to the length of
 * the text, and that a file on disk is decoded before it is parsed. The expected line numbers
 * count from 1 and include the version line, so adding a line to a script shifts every number
 * after it.
 */
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/ScriptSchema.h"
#include "tests/support/Croissance.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/NumeroErreur.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Genre = ScriptSchema::Genre;

// The split keeps empty lines, so the position of a line in the list matches its number in the
// script.
ScriptSchema analyser(const QString& texte)
{
    return ScriptSchema::Analyser(texte.split(QLatin1Char('\n')));
}

TEST(ScriptSchema, VersionLineAloneGivesNoStatement)
{
    const ScriptSchema script = analyser(QStringLiteral(" 3.16 "));
    EXPECT_EQ(script.Version, QStringLiteral(" 3.16 ")); // as stored, blanks kept
    EXPECT_TRUE(script.Instructions.isEmpty());
}

TEST(ScriptSchema, ColumnSettingsAndLineNumbers)
{
    const ScriptSchema script = analyser(QStringLiteral(
        "3.20\n"
        "begin table Page\n"
        "  name = Page\n"
        "  begin column NumPage\n"
        "    DataType = Counter\n"
        "  end column\n"
        "  begin column NomPage\n"
        "    datatype = text\n"
        "    length = 80\n"
        "    mandatory = YES\n"
        "    lowervalue = 'A'\n"
        "    highervalue = 'Z'\n"
        "    listvalues = ('a','b')\n"
        "    serverrule = Like 'A*'\n"
        "    defaultvalue = \"x=y\"\n"
        "    format = @\n"
        "    label = Nom de la page\n"
        "  end column\n"
        "  begin column Position\n"
        "    datatype = integer\n"
        "    length = douze\n"
        "    ordinalnumber = dix\n"
        "    mandatory = no\n"
        "  end column\n"
        "  begin column Ordre\n"
        "    datatype = integer\n"
        "    ordinalnumber = 7\n"
        "    length = 12\n"
        "  end column\n"
        "end table"));
    ASSERT_EQ(script.Instructions.size(), 1);
    const ScriptSchema::Instruction& table = script.Instructions.at(0);
    EXPECT_EQ(table.Type, Genre::Table);
    EXPECT_EQ(table.Nom, QStringLiteral("Page"));
    EXPECT_EQ(table.Ligne, 2);
    ASSERT_EQ(table.Colonnes.size(), 4);

    const ScriptSchema::Colonne& numero = table.Colonnes.at(0);
    EXPECT_EQ(numero.Nom, QStringLiteral("NumPage"));
    // Each column repeats the name of its table, so it can be handled apart from the statement
    // that holds it.
    EXPECT_EQ(numero.Table, QStringLiteral("Page"));
    // Setting names match in any case, but their values are kept as written: DataType is
    // recognised and Counter keeps its capital.
    EXPECT_EQ(numero.TypeDonnee, QStringLiteral("Counter"));
    // Without an ordinalnumber the ordinal is the column's place in the block, counted from 1.
    EXPECT_EQ(numero.Ordinal, 1);
    EXPECT_EQ(numero.Ligne, 4);
    // A type alone is not a rule; the next column, with its bounds, list and server rule, has one.
    EXPECT_FALSE(numero.AUneRegle());

    const ScriptSchema::Colonne& nom = table.Colonnes.at(1);
    EXPECT_EQ(nom.Longueur, 80);
    EXPECT_TRUE(nom.Obligatoire);
    // Bounds, lists and rules stay as raw text, quotes and parentheses included. The reader does
    // not interpret them, so whoever uses them receives the script's own syntax.
    EXPECT_EQ(nom.ValeurMin, QStringLiteral("'A'"));
    EXPECT_EQ(nom.ValeurMax, QStringLiteral("'Z'"));
    EXPECT_EQ(nom.ListeValeurs, QStringLiteral("('a','b')"));
    EXPECT_EQ(nom.RegleServeur, QStringLiteral("Like 'A*'"));
    EXPECT_EQ(nom.ValeurDefaut, QStringLiteral("\"x=y\"")); // the value runs past a further '='
    EXPECT_EQ(nom.Format, QStringLiteral("@"));
    EXPECT_EQ(nom.Libelle, QStringLiteral("Nom de la page"));
    EXPECT_EQ(nom.Ordinal, 2);
    EXPECT_TRUE(nom.AUneRegle());

    const ScriptSchema::Colonne& position = table.Colonnes.at(2);
    EXPECT_EQ(position.Longueur, 0);  // not a number: not taken
    EXPECT_EQ(position.Ordinal, 3);   // not a number: the place in the block
    EXPECT_FALSE(position.Obligatoire);

    // An explicit number wins over the place: this is the fourth column, yet its ordinal is 7. Its
    // length comes after the ordinal, so the settings of a block need not follow a fixed order.
    EXPECT_EQ(table.Colonnes.at(3).Ordinal, 7);
    EXPECT_EQ(table.Colonnes.at(3).Longueur, 12);
}

TEST(ScriptSchema, IndexOptionsAndKeyColumns)
{
    const ScriptSchema script = analyser(QStringLiteral(
        "3.20\n"
        "begin index IdxA\n table = Page\n unique = UNIQUE\n cluster = cluster\n primary = PrimaryKey\n"
        " foreign = foreignkey\n field = -DateModif\n field = Nom\n field = +Prenom\nend index\n"
        "begin index IdxB\n table = Page\n cluster = Cluser\n unique = oui\n primary = primary\nend index"));
    ASSERT_EQ(script.Instructions.size(), 2);
    const ScriptSchema::Index& a = script.Instructions.at(0).BlocIndex;
    EXPECT_EQ(script.Instructions.at(0).Type, Genre::Index);
    EXPECT_EQ(a.Nom, QStringLiteral("IdxA"));
    EXPECT_EQ(a.Table, QStringLiteral("Page"));
    EXPECT_TRUE(a.Unique);
    EXPECT_FALSE(a.Cluster); // "cluster" is not the value that sets it
    // Each option is set by one particular word, whatever its case. PrimaryKey sets this one,
    // while the second index says only primary and is not a primary key.
    EXPECT_TRUE(a.Primaire);
    EXPECT_TRUE(a.Etrangere);
    ASSERT_EQ(a.Champs.size(), 3);
    // A leading sign gives the direction and is removed from the name: -DateModif becomes
    // DateModif, descending, while +Prenom and a bare Nom are both ascending.
    EXPECT_EQ(a.Champs.at(0).Nom, QStringLiteral("DateModif"));
    EXPECT_TRUE(a.Champs.at(0).Descendant);
    EXPECT_EQ(a.Champs.at(1).Nom, QStringLiteral("Nom"));
    EXPECT_FALSE(a.Champs.at(1).Descendant);
    EXPECT_EQ(a.Champs.at(2).Nom, QStringLiteral("Prenom"));
    EXPECT_FALSE(a.Champs.at(2).Descendant);

    const ScriptSchema::Index& b = script.Instructions.at(1).BlocIndex;
    EXPECT_TRUE(b.Cluster);
    // Here oui is not read as a yes: unlike mandatory in a column, this option wants its own name
    // as its value.
    EXPECT_FALSE(b.Unique);
    EXPECT_FALSE(b.Primaire);
    // An index without any field still gives a statement, so the code that uses it must expect an
    // empty list.
    EXPECT_TRUE(b.Champs.isEmpty());
}

TEST(ScriptSchema, ReferenceWithJoins)
{
    const ScriptSchema script = analyser(QStringLiteral(
        "3.20\n"
        "begin reference RelPageLigne\n"
        "  primarytable = Page\n  foreigntable = Ligne\n  updaterule = CASCADE\n  deleterule = restrict\n"
        "  begin join\n    primarycolumn = NumPage\n    foreigncolumn = NumPageLigne\n  end join\n"
        "  begin join\n    primarycolumn = Langue\n  end join\n"
        "end reference"));
    ASSERT_EQ(script.Instructions.size(), 1);
    const ScriptSchema::Relation& relation = script.Instructions.at(0).BlocRelation;
    EXPECT_EQ(relation.Nom, QStringLiteral("RelPageLigne"));
    EXPECT_EQ(relation.TablePrimaire, QStringLiteral("Page"));
    EXPECT_EQ(relation.TableEtrangere, QStringLiteral("Ligne"));
    // CASCADE in capitals sets the flag, while restrict on the next rule leaves its own flag
    // false.
    EXPECT_TRUE(relation.CascadeMiseAJour);
    EXPECT_FALSE(relation.CascadeSuppression);
    // Each join block adds one pair, in the order of the script, and an incomplete pair is kept,
    // not dropped.
    ASSERT_EQ(relation.Jointures.size(), 2);
    EXPECT_EQ(relation.Jointures.at(0).ColonnePrimaire, QStringLiteral("NumPage"));
    EXPECT_EQ(relation.Jointures.at(0).ColonneEtrangere, QStringLiteral("NumPageLigne"));
    EXPECT_EQ(relation.Jointures.at(1).ColonneEtrangere, QString()); // missing: empty
}

// The edge cases of the language, each as a script and the statements it must give,
// written as "kind name (columns)" per statement.
struct Cas {
    // Shown when the case fails, as the only means of telling which row of the table it was.
    const char* nom;
    const char* script;
    // Statements are joined by a semicolon and a blank, and each ends with @ and its line number;
    // a script without statements gives an empty text.
    const char* attendu;
};

QString resume(const ScriptSchema& script)
{
    QStringList parties;
    for (const ScriptSchema::Instruction& instruction : script.Instructions) {
        QString texte;
        // There is no default branch, so a kind added to the enumeration without a case here would
        // show up as a bare @ and a line number.
        switch (instruction.Type) {
        case Genre::SupprimerTable: texte = QStringLiteral("drop table %1").arg(instruction.Nom); break;
        case Genre::Table: {
            QStringList colonnes;
            // A column without a datatype still shows its colon, as in B: with nothing after it.
            for (const ScriptSchema::Colonne& colonne : instruction.Colonnes)
                colonnes.append(colonne.Nom + QLatin1Char(':') + colonne.TypeDonnee);
            texte = QStringLiteral("table %1 (%2)").arg(instruction.Nom, colonnes.join(QLatin1Char(' ')));
            break;
        }
        case Genre::SupprimerIndex: texte = QStringLiteral("drop index %1 of %2").arg(instruction.Nom, instruction.Table); break;
        case Genre::Index: texte = QStringLiteral("index %1").arg(instruction.Nom); break;
        case Genre::Relation: texte = QStringLiteral("reference %1").arg(instruction.Nom); break;
        case Genre::SupprimerVue: texte = QStringLiteral("drop view %1").arg(instruction.Nom); break;
        case Genre::Vue: texte = QStringLiteral("view %1 [%2]").arg(instruction.Nom, instruction.TexteVue); break;
        }
        // The two values are inserted one after the other, so a %1 inside the statement's own text
        // would swallow the line number. None of the scripts below contains a percent sign, and a
        // new case should not either.
        parties.append(QStringLiteral("%1@%2").arg(texte).arg(instruction.Ligne));
    }
    return parties.join(QStringLiteral("; "));
}

TEST(ScriptSchema, EdgeCases)
{
    const Cas cas[] = {
        {"nested unknown block skipped whole",
         "3\nbegin table T\nbegin column A\ndatatype=text\nend column\nbegin trigger x\nbegin inner\nend inner\n"
         "begin column B\ndatatype=memo\nend column\nend trigger\nbegin column C\ndatatype=byte\nend column\nend table",
         "table T (A:text C:byte)@2"},
        {"begin column without a name is skipped like a nested block",
         "3\nbegin table T\nbegin column\ndatatype=memo\nend column\nbegin column A\ndatatype=byte\nend column\nend table",
         "table T (A:byte)@2"},
        {"three text lines joined by single blanks",
         "3\nbegin view V\ntext = SELECT *\ntext = FROM T\ntext = WHERE a = 1\nend view", "view V [SELECT * FROM T WHERE a = 1]@2"},
        {"indented comment is a comment", "3\n   ' begin table T\n   'drop table U", ""},
        {"tab-indented keyword is not recognised", "3\n\tbegin table T\n\tdrop table U\ndrop table V", "drop table V@4"},
        {"begin table without a name is no table block", "3\nbegin table\nbegin table   \ndrop table X", "drop table X@4"},
        {"lines that match nothing are skipped", "3\ncreate table T\nbegin tables X\ndrop view V", "drop view V@4"},
        {"drop index needs its comma", "3\ndrop index IdxA Page\ndrop index IdxB , Page ", "drop index IdxB of Page@3"},
        {"keywords in any case, names as written", "3\nDROP TABLE MaTable\nBegin View MaVue\nTEXT=x\nEnd View",
         "drop table MaTable@2; view MaVue [x]@3"},
        {"end of file closes an open block", "3\nbegin table T\nbegin column A\ndatatype=byte", "table T (A:byte)@2"},
        {"table defined twice gives two statements", "3\nbegin table T\nend table\nbegin table T\nbegin column B\nend column\nend table",
         "table T ()@2; table T (B:)@4"},
        {"end keyword is a prefix", "3\nbegin table T\nend tablette\ndrop table U", "table T ()@2; drop table U@4"},
        {"version line is read like any other", "begin table T\nend table", "table T ()@1"},
    };
    // The result is turned into a standard string so that it compares by content with the literal
    // and prints readably on failure.
    for (const Cas& c : cas)
        EXPECT_EQ(resume(analyser(QString::fromUtf8(c.script))).toStdString(), c.attendu) << c.nom;
}

TEST(ScriptSchema, ALargeViewReadsInTimeProportionalToItsLength)
{
    // About 700 KB of view over 20,000 "text" lines, and the same text on a single line.
    QStringList lignes{QStringLiteral("3.20"), QStringLiteral("begin view Grande")};
    QString attendu;
    // The number is padded to five digits, enough for 20,000 lines, so every piece has 33
    // characters. With the blanks between them the whole text comes to 20,000 x 33 + 19,999 =
    // 679,999 characters, which is why the check further down can ask for more than 600,000.
    for (int i = 0; i < 20000; ++i) {
        const QString morceau = QStringLiteral("SELECT Colonne%1, Autre FROM T").arg(i, 5, 10, QLatin1Char('0'));
        lignes << QStringLiteral("  text = ") + morceau;
        // Builds the expected text by the rule the reader follows: one blank between pieces and
        // none before the first.
        attendu += (i ? QStringLiteral(" ") : QString()) + morceau;
    }
    lignes << QStringLiteral("end view");
    // The yardstick: the same text on one line, so the time compared depends on how the lines are
    // joined and not on the amount of text.
    const QStringList uneLigne{QStringLiteral("3.20"), QStringLiteral("begin view Grande"), QStringLiteral("  text = ") + attendu,
                               QStringLiteral("end view")};
    // Filled from inside the timed call, so the content checked afterwards is that of the long
    // script that was measured.
    ScriptSchema script;
    // A few times the cost of the single line; a text copied anew at each line costs a thousand
    // times more.
    EXPECT_LT(RapportDurees([&] { ScriptSchema::Analyser(uneLigne); }, [&] { script = ScriptSchema::Analyser(lignes); }), 50.0);
    ASSERT_EQ(script.Instructions.size(), 1);
    EXPECT_GT(script.Instructions.at(0).TexteVue.size(), 600000);
    // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print both texts in full on a
    // failure.
    EXPECT_TRUE(script.Instructions.at(0).TexteVue == attendu);
}

TEST(ScriptSchema, ReadsWindows1252FileAndReportsMissingFile)
{
    // The folder and the file written in it are removed when the test ends, also when an assertion
    // stops it early.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("base.dat"));
    // The accented letters are written as the single byte e9, which is not valid UTF-8 in these
    // places, so reading the file in that encoding would lose them. The escape ends where it
    // should because the letter g after it is not a hexadecimal digit.
    FichierTexte::EcrireOctets(chemin, QByteArray("3.20\r\nbegin table Cat\xe9gorie\r\nbegin column Libell\xe9\r\n"
                                                  "datatype=text\r\nend column\r\nend table\r\n"));
    const ScriptSchema script = ScriptSchema::Lire(chemin);
    // The lines end in CR LF, and no carriage return may stay on the version, even though its
    // blanks are otherwise kept.
    EXPECT_EQ(script.Version, QStringLiteral("3.20"));
    ASSERT_EQ(script.Instructions.size(), 1);
    EXPECT_EQ(script.Instructions.at(0).Nom, QStringLiteral("Catégorie"));
    EXPECT_EQ(script.Instructions.at(0).Colonnes.at(0).Nom, QStringLiteral("Libellé"));

    // A missing file must raise an error with this number and not pass for an empty script.
    EXPECT_EQ(NumeroErreur([&] { ScriptSchema::Lire(dossier.filePath(QStringLiteral("absent.dat"))); }), 53);
}

} // namespace
