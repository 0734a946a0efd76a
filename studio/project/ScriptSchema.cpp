/*
 * Turns the lines of a schema script into a list of statements in script order, in a single
 * forward pass. One cursor is shared by the main loop and the block readers: the loop recognises
 * an opening line, and the reader for that kind consumes lines up to the matching end line, so the
 * loop resumes just after the block. A common block loop splits settings into key and value and
 * hands them to callbacks that fill the statement. Keywords and keys are matched in lower case,
 * while names and values keep the case they were written in.
 */
#include "studio/project/ScriptSchema.h"

#include "platform/base/Basic.h"
#include "platform/files/FichierTexte.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A whole number taken from a setting, as Basic reads a numeric text; false when the text is
// not a number or does not fit 32 bits.
bool lireEntier(const QString& valeur, int32_t& resultat)
{
    // The result is written only on success, so a caller's default survives a refused text.
    bool ok = false;
    const double nombre = valeur.toDouble(&ok);
    if (!ok || nombre < double(std::numeric_limits<int32_t>::min())
        || nombre > double(std::numeric_limits<int32_t>::max()))
        return false;
    // The range is checked first because converting an out-of-range double to an integer is
    // undefined. In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4.
    resultat = static_cast<int32_t>(std::nearbyint(nombre));
    return true;
}

// The cursor over the script's lines. Block readers take it by reference, so a line consumed in a
// nested block is never seen again by the enclosing one.
class Lecteur
{
public:
    explicit Lecteur(const QStringList& lignes) : m_lignes(lignes) {}

    // Moves to the next line; false at the end of the file.
    bool Suivante()
    {
        if (m_position >= m_lignes.size())
            return false;
        Ligne = Basic::Trim(m_lignes.at(m_position));
        Minuscule = Ligne.toLower();
        // Incremented before it is stored, so the first line is number 1 while its index in the
        // list is 0.
        Numero = int(++m_position);
        return true;
    }

    // The keyword must be given in lower case, since it is compared with the lowered line. One
    // ending in a blank needs something after it: the line is trimmed, so a bare "begin table"
    // does not match "begin table ".
    bool CommencePar(const char* motCle) const { return Minuscule.startsWith(QLatin1String(motCle)); }

    // What follows the keyword on the line, trimmed, case kept.
    QString Argument(const char* motCle) const
    {
        // Cuts by length without checking the keyword, so CommencePar must have matched the same
        // one on this line.
        return Basic::Trim(Ligne.mid(qsizetype(qstrlen(motCle))));
    }

    QString Ligne;
    QString Minuscule;
    int Numero = 0;

private:
    // Held by reference: the list must outlive the reader, so a temporary must not be passed to
    // the constructor.
    const QStringList& m_lignes;
    qsizetype m_position = 0;
};

// A nested block of a kind the enclosing block does not know: read to its "end " line, each
// further "begin " line needing an "end " line of its own.
void sauterBloc(Lecteur& lecteur)
{
    // Starts at 1 for the "begin " line already consumed. A block holding one nested block goes 1,
    // 2, 1, 0. Only the depth is counted; the word after "end " is not compared.
    int niveau = 1;
    while (niveau > 0 && lecteur.Suivante()) {
        if (lecteur.CommencePar("end "))
            --niveau;
        else if (lecteur.CommencePar("begin "))
            ++niveau;
    }
}

using SousBloc = std::function<bool()>;
using Parametre = std::function<void(const QString& cle, const QString& valeur)>;

// Reads a block up to the line beginning with its end keyword (or the end of the file).
// sousBloc handles the nested blocks the block knows and says whether it took the line.
void lireBloc(Lecteur& lecteur, const char* fin, const SousBloc& sousBloc, const Parametre& parametre)
{
    while (lecteur.Suivante()) {
        if (lecteur.CommencePar(fin))
            return;
        // A handler that returns true has already consumed its block through the end line, so the
        // loop moves straight on. An empty handler means the block knows no nested ones.
        if (sousBloc && sousBloc())
            continue;
        // Skipped as a whole, otherwise the unknown block's settings would be taken for those of
        // the enclosing block.
        if (lecteur.CommencePar("begin ")) {
            sauterBloc(lecteur);
            continue;
        }
        // Only the first equals sign separates: "ListValues = a=b" gives the key "listvalues" and
        // the value "a=b". A line without one is ignored.
        const qsizetype egal = lecteur.Ligne.indexOf(QLatin1Char('='));
        if (egal >= 0)
            parametre(Basic::Trim(lecteur.Ligne.left(egal)).toLower(), Basic::Trim(lecteur.Ligne.mid(egal + 1)));
    }
}

ScriptSchema::Colonne lireColonne(Lecteur& lecteur, const QString& table, int position)
{
    ScriptSchema::Colonne colonne;
    colonne.Nom = lecteur.Argument("begin column ");
    colonne.Table = table;
    // The default place, replaced below when "ordinalnumber" holds a usable number.
    colonne.Ordinal = position;
    // Taken before the block is read, because the cursor's number then moves on to the end line.
    colonne.Ligne = lecteur.Numero;
    lireBloc(lecteur, "end column", nullptr, [&](const QString& cle, const QString& valeur) {
        if (cle == QLatin1String("name"))
            colonne.NomParametre = valeur;
        else if (cle == QLatin1String("label"))
            colonne.Libelle = valeur;
        else if (cle == QLatin1String("datatype"))
            colonne.TypeDonnee = valeur;
        else if (cle == QLatin1String("length"))
            lireEntier(valeur, colonne.Longueur);
        else if (cle == QLatin1String("mandatory")) {
            // Nothing sets the flag back: after a "yes", a later "mandatory" line with another
            // value changes nothing.
            if (valeur.toLower() == QLatin1String("yes"))
                colonne.Obligatoire = true;
        } else if (cle == QLatin1String("lowervalue"))
            colonne.ValeurMin = valeur;
        else if (cle == QLatin1String("highervalue"))
            colonne.ValeurMax = valeur;
        else if (cle == QLatin1String("listvalues"))
            colonne.ListeValeurs = valeur;
        else if (cle == QLatin1String("serverrule"))
            colonne.RegleServeur = valeur;
        else if (cle == QLatin1String("defaultvalue"))
            colonne.ValeurDefaut = valeur;
        else if (cle == QLatin1String("format"))
            colonne.Format = valeur;
        else if (cle == QLatin1String("ordinalnumber"))
            lireEntier(valeur, colonne.Ordinal);
    });
    return colonne;
}

void lireTable(Lecteur& lecteur, ScriptSchema::Instruction& instruction)
{
    // Counts the column blocks from 1, whatever number a column gives itself: if the second of
    // three says 10, the third still defaults to 3.
    int position = 0;
    lireBloc(
        lecteur, "end table",
        [&]() {
            if (!lecteur.CommencePar("begin column "))
                return false;
            // The table's name is copied into each column, so the caller must set instruction.Nom
            // before calling lireTable.
            instruction.Colonnes.append(lireColonne(lecteur, instruction.Nom, ++position));
            return true;
        },
        [](const QString&, const QString&) {}); // "name" and "label" have no effect
}

void lireIndex(Lecteur& lecteur, ScriptSchema::Index& index)
{
    lireBloc(lecteur, "end index", nullptr, [&](const QString& cle, const QString& valeur) {
        // Lowered only to compare the option words; table and field names are taken from valeur
        // with their case.
        const QString option = valeur.toLower();
        if (cle == QLatin1String("table"))
            index.Table = valeur;
        else if (cle == QLatin1String("unique"))
            index.Unique = option == QLatin1String("unique");
        else if (cle == QLatin1String("cluster"))
            index.Cluster = option == QLatin1String("cluser"); // the scripts spell it so
        else if (cle == QLatin1String("primary"))
            index.Primaire = option == QLatin1String("primarykey");
        else if (cle == QLatin1String("foreign"))
            index.Etrangere = option == QLatin1String("foreignkey");
        else if (cle == QLatin1String("field")) {
            ScriptSchema::ChampIndex champ;
            champ.Nom = valeur;
            // The sign gives the direction and is not part of the name: "-Titre" becomes Titre,
            // descending, while "+Titre" and "Titre" are both ascending.
            if (valeur.startsWith(QLatin1Char('+')) || valeur.startsWith(QLatin1Char('-'))) {
                champ.Descendant = valeur.startsWith(QLatin1Char('-'));
                champ.Nom = valeur.mid(1);
            }
            // Each "field" line adds one entry, so the index's fields keep the order of the
            // script.
            index.Champs.append(champ);
        }
    });
}

void lireRelation(Lecteur& lecteur, ScriptSchema::Relation& relation)
{
    lireBloc(
        lecteur, "end reference",
        [&]() {
            // No trailing blank in this keyword, unlike the other opening ones, so a join line
            // without a name is recognised too.
            if (!lecteur.CommencePar("begin join"))
                return false;
            ScriptSchema::Jointure jointure;
            lireBloc(lecteur, "end join", nullptr, [&](const QString& cle, const QString& valeur) {
                if (cle == QLatin1String("primarycolumn"))
                    jointure.ColonnePrimaire = valeur;
                else if (cle == QLatin1String("foreigncolumn"))
                    jointure.ColonneEtrangere = valeur;
            });
            // Appended even when a column is not given; the missing name is then left empty.
            relation.Jointures.append(jointure);
            return true;
        },
        [&](const QString& cle, const QString& valeur) {
            if (cle == QLatin1String("primarytable"))
                relation.TablePrimaire = valeur;
            else if (cle == QLatin1String("foreigntable"))
                relation.TableEtrangere = valeur;
            else if (cle == QLatin1String("updaterule"))
                relation.CascadeMiseAJour = valeur.toLower() == QLatin1String("cascade");
            else if (cle == QLatin1String("deleterule"))
                relation.CascadeSuppression = valeur.toLower() == QLatin1String("cascade");
        });
}

void lireVue(Lecteur& lecteur, QString& texte)
{
    lireBloc(lecteur, "end view", nullptr, [&](const QString& cle, const QString& valeur) {
        if (cle != QLatin1String("text"))
            return;
        // Long statements are written over several "text" lines, joined by a blank. Appended in
        // place: a view of many lines is read in time proportional to its length.
        if (!texte.isEmpty())
            texte += QLatin1Char(' ');
        // The value was trimmed, so the blank added above is all that separates two pieces:
        // "Select a" then "from b" gives "Select a from b".
        texte += valeur;
    });
}

} // namespace

bool ScriptSchema::Colonne::AUneRegle() const
{
    // Works on the texts as written, so a lower value of "0" counts as a rule. Being mandatory
    // does not count as one.
    return !ValeurMin.isEmpty() || !ValeurMax.isEmpty() || !ListeValeurs.isEmpty() || !RegleServeur.isEmpty();
}

ScriptSchema ScriptSchema::Lire(const QString& chemin)
{
    return Analyser(FichierTexte::LireLignes(chemin));
}

ScriptSchema ScriptSchema::Analyser(const QStringList& lignes)
{
    ScriptSchema script;
    // value(0) gives an empty string for an empty list, where at(0) would not be allowed. The
    // cursor starts on this same line, which keeps the numbering true to the file.
    script.Version = lignes.value(0);
    Lecteur lecteur(lignes);
    while (lecteur.Suivante()) {
        if (lecteur.CommencePar("'"))
            continue;
        Instruction instruction;
        // Noted before a block reader moves the cursor, so it is the opening line's number.
        instruction.Ligne = lecteur.Numero;
        if (lecteur.CommencePar("drop table ")) {
            instruction.Type = Genre::SupprimerTable;
            instruction.Nom = lecteur.Argument("drop table ");
        } else if (lecteur.CommencePar("begin table ")) {
            instruction.Type = Genre::Table;
            instruction.Nom = lecteur.Argument("begin table ");
            lireTable(lecteur, instruction);
        } else if (lecteur.CommencePar("drop index ")) {
            // "drop index IdxPage, Page"; without the comma the line does nothing.
            const QString argument = lecteur.Argument("drop index ");
            // Split at the first comma, with both parts trimmed. Skipping the line when there is
            // none keeps a removal without its table out of the list.
            const qsizetype virgule = argument.indexOf(QLatin1Char(','));
            if (virgule < 0)
                continue;
            instruction.Type = Genre::SupprimerIndex;
            instruction.Nom = Basic::Trim(argument.left(virgule));
            instruction.Table = Basic::Trim(argument.mid(virgule + 1));
        } else if (lecteur.CommencePar("begin index ")) {
            instruction.Type = Genre::Index;
            instruction.Nom = lecteur.Argument("begin index ");
            // The block carries its own copy of the name, so it can be used apart from the
            // statement.
            instruction.BlocIndex.Nom = instruction.Nom;
            lireIndex(lecteur, instruction.BlocIndex);
        } else if (lecteur.CommencePar("begin reference ")) {
            instruction.Type = Genre::Relation;
            instruction.Nom = lecteur.Argument("begin reference ");
            instruction.BlocRelation.Nom = instruction.Nom;
            lireRelation(lecteur, instruction.BlocRelation);
        } else if (lecteur.CommencePar("drop view ")) {
            instruction.Type = Genre::SupprimerVue;
            instruction.Nom = lecteur.Argument("drop view ");
        } else if (lecteur.CommencePar("begin view ")) {
            instruction.Type = Genre::Vue;
            instruction.Nom = lecteur.Argument("begin view ");
            lireVue(lecteur, instruction.TexteVue);
        } else {
            // Must skip the append below: a new Instruction has the type Table by default, so an
            // unrecognised line would otherwise be listed as a nameless table.
            continue;
        }
        // Reached after the whole block is read, or after the end of the script cut it short, so a
        // block without its end line is still listed.
        script.Instructions.append(instruction);
    }
    return script;
}
