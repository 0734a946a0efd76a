/*
 * Turns a CREATE TABLE text into a DefinitionTable and back, and finds tables in sqlite_master.
 * Lire fetches the stored text and hands it to DepuisSql, which cuts it into tokens, reads the
 * header, then gives each definition between the parentheses to lireColonne or lireCleEtrangere
 * through an Analyse limited to that definition's tokens. A clause in there that the readers do
 * not handle raises error 3075. ToSql goes the other way, with the columns by Ordinal and then the
 * relations.
 */
#include "platform/db/schema/DefinitionTable.h"

#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/db/sql/LexiqueSql.h"

#include <algorithm>

namespace {

constexpr long ErreurSyntaxe = 3075;
constexpr long TableIntrouvable = 3078;

// Refusals of a table text are built here, so they share the code 3075 and carry both the reason
// and the whole text.
Erreur illisible(const QString& sql, const QString& raison)
{
    return Erreur(ErreurSyntaxe, QStringLiteral("Définition de table illisible (%1) : %2").arg(raison, sql));
}

std::vector<JetonSql> decouper(const QString& sql)
{
    // An error of the tokenizer is raised again as 3075, so a caller of DepuisSql meets one kind
    // of error for a text that cannot be read.
    try {
        return LexiqueSql::DecouperSansBlancs(sql, LexiqueSql::Dialecte::Sqlite);
    } catch (const Erreur&) {
        throw illisible(sql, QStringLiteral("citation non fermée"));
    }
}

// What a token says: a word as written, the text of a quoted name or string, a symbol.
QString texte(const JetonSql& jeton)
{
    return jeton.genre == JetonSql::Genre::Nom || jeton.genre == JetonSql::Genre::Chaine ? jeton.valeur
                                                                                       : jeton.brut.toString();
}

// Walks the tokens of one CREATE TABLE text.
class Analyse
{
public:
    // The range runs from debut up to but not including fin. The text and the tokens are held by
    // reference, so both must outlive the object; several objects can walk parts of the same token
    // list.
    Analyse(const QString& sql, const std::vector<JetonSql>& jetons, qsizetype debut, qsizetype fin)
        : m_sql(sql), m_jetons(jetons), m_position(debut), m_fin(fin) {}

    bool Fini() const { return m_position >= m_fin; }
    // Call it only when Fini is false: at the end of a definition it would return the comma or
    // parenthesis that follows, since the token list goes on past m_fin.
    const JetonSql& Courant() const { return m_jetons.at(size_t(m_position)); }

    bool EstMot(const char* mot) const
    {
        // Only an unquoted word counts as a keyword, so a column named "check" in quotes is not
        // mistaken for a constraint.
        return !Fini() && Courant().genre == JetonSql::Genre::Mot
            && Courant().brut.compare(QLatin1String(mot), Qt::CaseInsensitive) == 0;
    }
    bool EstSymbole(char symbole) const
    {
        return !Fini() && Courant().genre == JetonSql::Genre::Symbole && Courant().brut == QLatin1Char(symbole);
    }

    bool Prendre(const char* mot)
    {
        // The position moves only on a match, so callers can try one keyword after another from
        // the same place.
        if (!EstMot(mot))
            return false;
        ++m_position;
        return true;
    }
    void Exiger(const char* mot)
    {
        if (!Prendre(mot))
            throw illisible(m_sql, QStringLiteral("«\u00a0%1\u00a0» attendu").arg(QLatin1String(mot)));
    }
    void ExigerSymbole(char symbole)
    {
        if (!EstSymbole(symbole))
            throw illisible(m_sql, QStringLiteral("«\u00a0%1\u00a0» attendu").arg(QLatin1Char(symbole)));
        ++m_position;
    }

    QString Nom()
    {
        // Bare words, quoted names and strings are all accepted, as SQLite does for names, and the
        // result comes without its quotes.
        if (Fini() || (Courant().genre != JetonSql::Genre::Mot && Courant().genre != JetonSql::Genre::Nom
                       && Courant().genre != JetonSql::Genre::Chaine))
            throw illisible(m_sql, QStringLiteral("nom attendu"));
        return texte(m_jetons.at(size_t(m_position++)));
    }

    // ( name, name, ... )
    QStringList ListeNoms()
    {
        QStringList noms;
        ExigerSymbole('(');
        do {
            noms.append(Nom());
        } while (PrendreSymbole(','));
        ExigerSymbole(')');
        return noms;
    }

    bool PrendreSymbole(char symbole)
    {
        if (!EstSymbole(symbole))
            return false;
        ++m_position;
        return true;
    }

    // The index of the ')' that closes the '(' at the current position.
    qsizetype Fermante() const
    {
        // Expects the current token to be the opening parenthesis. In ( a ( b ) c ) the level goes
        // 1, 2, 1, 0 and the last token is returned. The search stops at m_fin, so a parenthesis
        // left open in the range is an error.
        int niveau = 0;
        for (qsizetype i = m_position; i < m_fin; ++i) {
            const JetonSql& jeton = m_jetons.at(size_t(i));
            if (jeton.EstSymbole(u"("))
                ++niveau;
            else if (jeton.EstSymbole(u")") && --niveau == 0)
                return i;
        }
        throw illisible(m_sql, QStringLiteral("parenthèse non fermée"));
    }

    // The text between the parentheses that open here, as written; moves past them.
    QString TexteEntreParentheses()
    {
        // The text is cut from the source between the two parentheses, not rebuilt from tokens, so
        // inner blanks and quotes stay as written.
        const qsizetype fermante = Fermante();
        const qsizetype debut = Courant().Fin();
        const qsizetype fin = m_jetons.at(size_t(fermante)).debut;
        m_position = fermante + 1;
        return m_sql.mid(debut, fin - debut).trimmed();
    }

    // The text of the tokens from here up to (not including) the first for which arret is true,
    // parentheses kept together.
    template<typename Arret>
    QString TexteJusqua(Arret arret)
    {
        // A jump over each parenthesised group keeps a word inside it from ending the text. From
        // VARCHAR (50) NOT NULL a column reader gets VARCHAR (50), with the position left on NOT.
        const qsizetype premier = m_position;
        while (!Fini() && !arret()) {
            if (EstSymbole('('))
                m_position = Fermante() + 1;
            else
                ++m_position;
        }
        if (m_position == premier)
            return QString();
        const qsizetype debut = m_jetons.at(size_t(premier)).debut;
        const qsizetype fin = m_jetons.at(size_t(m_position - 1)).Fin();
        return m_sql.mid(debut, fin - debut);
    }

    qsizetype Position() const { return m_position; }

private:
    const QString& m_sql;
    const std::vector<JetonSql>& m_jetons;
    qsizetype m_position;
    qsizetype m_fin;
};

// These words end a column's type, and also a default written without parentheses. A column
// without a type meets one of them, or its end, at once; its declaration is then empty and its
// type Inconnu.
bool estContrainteColonne(const Analyse& analyse)
{
    for (const char* mot : {"CONSTRAINT", "PRIMARY", "NOT", "NULL", "UNIQUE", "CHECK", "DEFAULT", "COLLATE",
                            "REFERENCES", "GENERATED", "AS"})
        if (analyse.EstMot(mot))
            return true;
    return false;
}

DefinitionRelation lireCleEtrangere(Analyse& analyse, const QString& sql)
{
    DefinitionRelation relation;
    analyse.Exiger("FOREIGN");
    analyse.Exiger("KEY");
    relation.Colonnes = analyse.ListeNoms();
    analyse.Exiger("REFERENCES");
    relation.TableReferencee = analyse.Nom();
    // The referenced columns must be listed: a REFERENCES with only a table name is refused here.
    relation.ColonnesReferencees = analyse.ListeNoms();
    // The ON clauses may come in either order, and both may be absent. NO ACTION and RESTRICT both
    // leave the flag false; SET NULL and SET DEFAULT are refused, because the two flags cannot
    // express them.
    while (analyse.Prendre("ON")) {
        const bool miseAJour = analyse.Prendre("UPDATE");
        if (!miseAJour)
            analyse.Exiger("DELETE");
        bool cascade = false;
        if (analyse.Prendre("CASCADE"))
            cascade = true;
        else if (analyse.Prendre("NO"))
            analyse.Exiger("ACTION");
        else if (!analyse.Prendre("RESTRICT"))
            throw illisible(sql, QStringLiteral("action de relation non prise en charge"));
        (miseAJour ? relation.CascadeMiseAJour : relation.CascadeSuppression) = cascade;
    }
    if (!analyse.Fini())
        throw illisible(sql, QStringLiteral("clause de relation non prise en charge"));
    return relation;
}

// Reads the name, the type up to the first constraint word, then the constraints in whatever order
// they come. For "Nom" VARCHAR(50) NOT NULL DEFAULT ('x') the result is type Texte, Taille 50,
// Requis true and ValeurDefaut 'x' with its quotes, since a default is kept as SQL.
DefinitionColonne lireColonne(Analyse& analyse, const QString& sql)
{
    DefinitionColonne colonne;
    colonne.Nom = analyse.Nom();
    const QString declaration = analyse.TexteJusqua([&] { return estContrainteColonne(analyse); });
    colonne.Type = TypesChamp::DepuisDeclaration(declaration, &colonne.Taille);
    while (!analyse.Fini()) {
        // The name is read and dropped; the constraint it belongs to is taken by the next turn of
        // the loop.
        if (analyse.Prendre("CONSTRAINT")) {
            analyse.Nom();
        } else if (analyse.Prendre("PRIMARY")) {
            analyse.Exiger("KEY");
            if (!analyse.Prendre("ASC"))
                analyse.Prendre("DESC");
            // The only column key accepted is the counter that DefinitionColonne::ToSql writes, so
            // Compteur alone is enough to describe it.
            if (!analyse.Prendre("AUTOINCREMENT") || colonne.Type != TypeChamp::EntierLong)
                throw illisible(sql, QStringLiteral("clé primaire non prise en charge"));
            colonne.Compteur = true;
        } else if (analyse.Prendre("NOT")) {
            analyse.Exiger("NULL");
            colonne.Requis = true;
        } else if (analyse.Prendre("NULL")) {
        } else if (analyse.Prendre("COLLATE")) {
            // The collation is not kept, because ToSql derives it from the type.
            analyse.Nom();
        } else if (analyse.Prendre("DEFAULT")) {
            // ValeurDefaut never holds the outer parentheses, which ToSql adds again: DEFAULT -1
            // and DEFAULT (-1) both give -1. DEFAULT NULL stops at once on NULL and leaves the
            // value empty, meaning no default; the loop then takes NULL as a constraint.
            if (analyse.EstSymbole('('))
                colonne.ValeurDefaut = analyse.TexteEntreParentheses();
            else
                colonne.ValeurDefaut = analyse.TexteJusqua([&] { return estContrainteColonne(analyse); });
        } else if (analyse.Prendre("CHECK")) {
            // Regle holds a single condition, so a second CHECK is refused and does not replace
            // the first.
            if (!colonne.Regle.isEmpty())
                throw illisible(sql, QStringLiteral("deux règles sur une colonne"));
            if (!analyse.EstSymbole('('))
                throw illisible(sql, QStringLiteral("«\u00a0(\u00a0» attendu"));
            colonne.Regle = analyse.TexteEntreParentheses();
        } else {
            throw illisible(sql, QStringLiteral("contrainte de colonne non prise en charge"));
        }
    }
    return colonne;
}

} // namespace

QString DefinitionTable::Identifiant(const QString& nom)
{
    // A quote inside the name is doubled, as SQL requires: a"b becomes "a""b". The replacement
    // works on a copy because replace changes its string.
    return QLatin1Char('"') + QString(nom).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QList<DefinitionColonne> DefinitionTable::ColonnesDansLOrdre() const
{
    // The sort works on a copy, so Colonnes keeps its own order.
    QList<DefinitionColonne> colonnes = Colonnes;
    std::stable_sort(colonnes.begin(), colonnes.end(),
                     [](const DefinitionColonne& a, const DefinitionColonne& b) { return a.Ordinal < b.Ordinal; });
    return colonnes;
}

QString DefinitionTable::ToSql() const
{
    return ToSql(Nom);
}

// Only the name after CREATE TABLE is replaced; a relation that refers to the table itself still
// names it as TableReferencee says.
QString DefinitionTable::ToSql(const QString& nomCreation) const
{
    QStringList elements;
    for (const DefinitionColonne& colonne : ColonnesDansLOrdre())
        elements.append(colonne.ToSql());
    // SQLite's grammar wants table constraints after all the columns, so the relations must come
    // last.
    for (const DefinitionRelation& relation : Relations)
        elements.append(relation.ToSql());
    return QStringLiteral("CREATE TABLE ") + Identifiant(nomCreation) + QStringLiteral(" (\n    ")
        + elements.join(QStringLiteral(",\n    ")) + QStringLiteral("\n)");
}

// The pointer leads into Colonnes, so adding or removing columns can make it invalid. An unknown
// name gives null.
DefinitionColonne* DefinitionTable::Colonne(const QString& nom)
{
    for (DefinitionColonne& colonne : Colonnes)
        if (colonne.Nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &colonne;
    return nullptr;
}

const DefinitionColonne* DefinitionTable::Colonne(const QString& nom) const
{
    return const_cast<DefinitionTable*>(this)->Colonne(nom);
}

const DefinitionColonne* DefinitionTable::ColonneCompteur() const
{
    // SQLite allows one primary key for a table, so the first counter found is the only one a
    // valid table can have.
    for (const DefinitionColonne& colonne : Colonnes)
        if (colonne.Compteur)
            return &colonne;
    return nullptr;
}

// Gives -1 when no name matches. An empty name finds the first unnamed relation.
int DefinitionTable::IndiceRelation(const QString& nom) const
{
    for (int i = 0; i < Relations.size(); ++i)
        if (Relations.at(i).Nom.compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

DefinitionTable DefinitionTable::DepuisSql(const QString& createTable)
{
    const std::vector<JetonSql> jetons = decouper(createTable);
    const qsizetype total = qsizetype(jetons.size());
    Analyse entete(createTable, jetons, 0, total);
    entete.Exiger("CREATE");
    if (!entete.Prendre("TEMP"))
        entete.Prendre("TEMPORARY");
    entete.Exiger("TABLE");
    if (entete.Prendre("IF")) {
        entete.Exiger("NOT");
        entete.Exiger("EXISTS");
    }
    DefinitionTable table;
    table.Nom = entete.Nom();
    // In main.Pages the first name is the schema, so the name after the dot replaces it.
    if (entete.PrendreSymbole('.'))
        table.Nom = entete.Nom();
    if (!entete.EstSymbole('('))
        throw illisible(createTable, QStringLiteral("«\u00a0(\u00a0» attendu"));
    const qsizetype fermante = entete.Fermante();

    // The definitions between the parentheses, cut at the commas of the first level.
    qsizetype debut = entete.Position() + 1;
    // The level counts from inside the table's own parentheses. In a VARCHAR(5), b DECIMAL(10, 2)
    // the first comma is at level 0 and cuts, while the one between 10 and 2 is at level 1 and
    // does not.
    int niveau = 0;
    for (qsizetype i = debut; i <= fermante; ++i) {
        const JetonSql& jeton = jetons.at(size_t(i));
        if (jeton.EstSymbole(u"("))
            ++niveau;
        else if (jeton.EstSymbole(u")") && i != fermante)
            --niveau;
        // The closing parenthesis ends the last definition as a comma ends the others, which is
        // why the loop includes it and leaves it out of the level count.
        if (i != fermante && !(niveau == 0 && jeton.EstSymbole(u",")))
            continue;
        Analyse element(createTable, jetons, debut, i);
        // Catches empty parentheses, two commas in a row and a comma before the closing
        // parenthesis.
        if (element.Fini())
            throw illisible(createTable, QStringLiteral("définition vide"));
        if (element.EstMot("CONSTRAINT") || element.EstMot("FOREIGN")) {
            QString nom;
            if (element.Prendre("CONSTRAINT"))
                nom = element.Nom();
            // After a constraint's name only FOREIGN KEY is accepted; a named CHECK or UNIQUE
            // fails on the missing FOREIGN.
            DefinitionRelation relation = lireCleEtrangere(element, createTable);
            relation.Nom = nom;
            table.Relations.append(relation);
        } else if (element.EstMot("PRIMARY") || element.EstMot("UNIQUE") || element.EstMot("CHECK")) {
            throw illisible(createTable, QStringLiteral("contrainte de table non prise en charge"));
        } else {
            DefinitionColonne colonne = lireColonne(element, createTable);
            // Places start at 1 and count columns only, so ColonnesDansLOrdre gives back the order
            // of the text.
            colonne.Ordinal = int(table.Colonnes.size()) + 1;
            table.Colonnes.append(colonne);
        }
        debut = i + 1;
    }
    return table;
}

QString DefinitionTable::NomExact(Connexion& connexion, const QString& table)
{
    // Returns the name with the case it was created with, or an empty text when there is no such
    // table. NOCASE folds only the ASCII letters, so É and é stay different.
    InstructionSqlite recherche(connexion.Handle(), QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    recherche.Lier({table});
    return recherche.Avancer() ? recherche.Texte(0) : QString();
}

QStringList DefinitionTable::Tables(Connexion& connexion)
{
    QStringList tables;
    // Names starting with sqlite_ are reserved for SQLite's own tables, such as the
    // sqlite_sequence that AUTOINCREMENT creates. Comparing the first 7 characters takes the
    // underscore literally, where LIKE would let it match any character.
    InstructionSqlite liste(connexion.Handle(), QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid"));
    while (liste.Avancer())
        tables.append(liste.Texte(0));
    return tables;
}

DefinitionTable DefinitionTable::Lire(Connexion& connexion, const QString& table)
{
    InstructionSqlite recherche(connexion.Handle(), QStringLiteral(
        "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    recherche.Lier({table});
    // Unlike NomExact, a missing table is an error here, since there is no definition to return.
    if (!recherche.Avancer())
        throw Erreur(TableIntrouvable, QStringLiteral("La table «\u00a0%1\u00a0» n'existe pas.").arg(table));
    return DepuisSql(recherche.Texte(0));
}
