#include "platform/db/sql/TraducteurSql.h"

#include "platform/base/Erreur.h"
#include "platform/db/sql/FonctionsAccess.h"
#include "platform/db/sql/LexiqueSql.h"
#include "platform/db/SchemaInfo.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <vector>

// The SQL is cut into tokens by LexiqueSql (strings, [names], #dates#, words, numbers, symbols,
// blanks); each token gets its SQLite text, then a few rules that look at several tokens rewrite
// some of them:
//
// - '...' and "..." become '...'; their text is kept, except in the operand of LIKE where the
//   wildcards * and ? become % and _.
// - [name] becomes "name"; the words Case and Table stand for the tables of those names (Table
//   stays a keyword after CREATE, ALTER and DROP).
// - True / False become -1 / 0, Mod becomes %, a / b becomes a * 1.0 / b (a real division),
//   DISTINCTROW becomes DISTINCT,
//   #date# becomes 'yyyy-MM-dd HH:mm:ss', @@IDENTITY becomes last_insert_rowid().
// - a & b & c becomes acc_concat(a, b, c): & treats Null as an empty text (Null only when every
//   operand is Null) and binds looser than arithmetic, where SQLite's || does neither.
// - SELECT TOP n ... becomes SELECT ... LIMIT n; DELETE * FROM and DELETE T.* FROM become DELETE FROM.
// - The functions of the language (IIf, Mid, Left$ ...) are called under their registered names
//   acc_<name> (see FonctionsAccess). A function result has no collation in SQLite: the results
//   of the text functions, and of &, are given the ACCESS collation, so that they compare, group
//   and sort as text columns do (Left(NomPage, 9) = 'catalogue'). Table definitions are left as
//   written.
// - Yes/no columns hold -1 and 0: compared with True, -1 or 1 they match the true rows
//   (col <> 0) and with False or 0 the false rows (col = 0); given 1 in a SET or a VALUES list
//   they receive -1. Table definitions (CREATE, ALTER) are left as written.

namespace {

using Genre = JetonSql::Genre;

// A token of the lexer with its SQLite text: what replaces it, and what comes before and after.
struct Jeton : JetonSql {
    bool motifLike = false;
    QString prefixe;
    QString sortie;
    QString suffixe;
};

const QSet<QString>& fonctionsAccess()
{
    static const QSet<QString> noms = {
        QStringLiteral("iif"),     QStringLiteral("mid"),     QStringLiteral("left"),
        QStringLiteral("right"),   QStringLiteral("len"),     QStringLiteral("ucase"),
        QStringLiteral("lcase"),   QStringLiteral("trim"),    QStringLiteral("ltrim"),
        QStringLiteral("rtrim"),   QStringLiteral("now"),     QStringLiteral("date"),
        QStringLiteral("time"),    QStringLiteral("year"),    QStringLiteral("month"),
        QStringLiteral("day"),     QStringLiteral("hour"),    QStringLiteral("minute"),
        QStringLiteral("second"),  QStringLiteral("format"),  QStringLiteral("val"),
        QStringLiteral("cstr"),    QStringLiteral("clng"),    QStringLiteral("cint"),
        QStringLiteral("cdbl"),    QStringLiteral("cbool"),   QStringLiteral("instr"),
        QStringLiteral("nz"),      QStringLiteral("str"),     QStringLiteral("int"),
        QStringLiteral("fix"),     QStringLiteral("space"),   QStringLiteral("string"),
        QStringLiteral("isnull"),  QStringLiteral("asc"),     QStringLiteral("chr"),
        QStringLiteral("replace"), QStringLiteral("dateadd"), QStringLiteral("datediff"),
        QStringLiteral("weekday"),
    };
    return noms;
}

// The functions whose result is (or may be) text.
const QSet<QString>& fonctionsTexte()
{
    static const QSet<QString> noms = {
        QStringLiteral("iif"),    QStringLiteral("mid"),     QStringLiteral("left"),   QStringLiteral("right"),
        QStringLiteral("ucase"),  QStringLiteral("lcase"),   QStringLiteral("trim"),   QStringLiteral("ltrim"),
        QStringLiteral("rtrim"),  QStringLiteral("format"),  QStringLiteral("cstr"),   QStringLiteral("nz"),
        QStringLiteral("str"),    QStringLiteral("space"),   QStringLiteral("string"), QStringLiteral("chr"),
        QStringLiteral("replace"),
    };
    return noms;
}

const QString CollationAccess = QStringLiteral(" COLLATE ACCESS");

// ---------------------------------------------------------------------------------------------
// Date literals: #12/31/2006#, #2006-12-31#, with an optional time (#12/31/2006 10:30 PM#).
// The month comes first as in the SQL of the original engine, unless it cannot be a month.

bool entier(QStringView texte, int* valeur)
{
    if (texte.isEmpty() || texte.size() > 4)
        return false;
    bool ok = false;
    *valeur = texte.toInt(&ok);
    return ok && texte.front().isDigit();
}

bool lireJour(QStringView texte, QDate* date)
{
    QList<QStringView> parties;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i == texte.size() || texte[i] == u'/' || texte[i] == u'-' || texte[i] == u'.') {
            parties.append(texte.mid(debut, i - debut));
            debut = i + 1;
        }
    }
    int a, b, c;
    if (parties.size() != 3 || !entier(parties[0], &a) || !entier(parties[1], &b) || !entier(parties[2], &c))
        return false;
    int annee, mois, jour;
    if (parties[0].size() == 4) {
        annee = a;
        mois = b;
        jour = c;
    } else {
        mois = a;
        jour = b;
        annee = c;
        if (mois > 12 && jour <= 12)
            std::swap(mois, jour);
        if (parties[2].size() <= 2)
            annee += annee < 30 ? 2000 : 1900;
    }
    *date = QDate(annee, mois, jour);
    return date->isValid();
}

bool lireHeure(QStringView texte, QTime* heure)
{
    const QList<QStringView> parties = texte.split(u':');
    int h = 0, m = 0, s = 0;
    if (parties.size() < 2 || parties.size() > 3 || !entier(parties[0], &h) || !entier(parties[1], &m)
        || (parties.size() == 3 && !entier(parties[2], &s)))
        return false;
    *heure = QTime(h, m, s);
    return heure->isValid();
}

bool lireDate(QStringView contenu, QString* resultat)
{
    QDate date(1899, 12, 30); // a time alone is a time of day 0, as the engine holds it
    QTime heure(0, 0);
    bool jourLu = false;
    bool heureLue = false;
    int meridien = 0; // 1 AM, 2 PM
    for (QStringView partie : contenu.trimmed().split(u' ', Qt::SkipEmptyParts)) {
        if (partie.compare(QLatin1String("am"), Qt::CaseInsensitive) == 0) {
            meridien = 1;
        } else if (partie.compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0) {
            meridien = 2;
        } else if (partie.contains(u':')) {
            if (heureLue || !lireHeure(partie, &heure))
                return false;
            heureLue = true;
        } else {
            if (jourLu || !lireJour(partie, &date))
                return false;
            jourLu = true;
        }
    }
    if (!jourLu && !heureLue)
        return false;
    if (meridien != 0) {
        if (!heureLue || heure.hour() > 12)
            return false;
        int h = heure.hour() % 12 + (meridien == 2 ? 12 : 0);
        heure = QTime(h, heure.minute(), heure.second());
    }
    *resultat = FonctionsAccess::TexteDate(QDateTime(date, heure, Qt::UTC));
    return true;
}

QString chaineSqlite(const QString& texte)
{
    QString resultat = texte;
    resultat.replace(u'\'', QLatin1String("''"));
    return u'\'' + resultat + u'\'';
}

QString motifSqlite(QString texte)
{
    for (QChar& c : texte) {
        if (c == u'*')
            c = u'%';
        else if (c == u'?')
            c = u'_';
    }
    return texte;
}

// ---------------------------------------------------------------------------------------------
// One translation

class Traduction
{
public:
    Traduction(QStringView sql, const SchemaInfo* schema);
    QString Resultat();

private:
    // Navigation
    // The next / previous token that is not a blank; from -1 the first, from the end the last.
    int suivant(int i) const
    {
        return i < 0 ? m_premier : (i >= taille() ? taille() : m_suivant[size_t(i)]);
    }
    int precedent(int i) const
    {
        return i <= 0 ? -1 : (i >= taille() ? m_dernier : m_precedent[size_t(i)]);
    }
    int taille() const { return int(m_jetons.size()); }
    bool existe(int i) const { return i >= 0 && i < taille(); }
    const Jeton& jeton(int i) const { return m_jetons[size_t(i)]; }
    Jeton& jeton(int i) { return m_jetons[size_t(i)]; }
    bool estSymbole(int i, QStringView symbole) const;
    bool estMot(int i, QStringView mot) const;
    bool estMotParmi(int i, std::initializer_list<QStringView> mots) const;
    bool estQualifie(int i) const { return estSymbole(precedent(i), u"."); }
    bool estNom(int i) const;
    QString nom(int i) const;
    void effacer(int debut, int fin);

    // Rules
    QString traduireMot(int i) const;
    bool estDefinition() const { return estMotParmi(suivant(-1), {u"create", u"alter"}); }
    void collationDesFonctionsTexte();
    void marquerMotifsLike();
    void traduireJetons();
    void supprimerEtoileDelete();
    void remplacerTop();
    void traduireConcatenations();
    void traduireOuiNon();
    void traduireInsert();

    // Operands of &
    bool finOperande(int i) const;
    int debutOperandeGauche(int esperluette) const;
    int finOperandeDroite(int esperluette) const;

    // Yes/no columns
    struct Colonne {
        int debut = -1;
        int fin = -1;
        QString table;
        QString nom;
    };
    struct Litteral {
        int debut = -1;
        int fin = -1;
        bool vrai = false;
    };
    bool colonneApres(int i, Colonne* colonne) const;
    bool colonneAvant(int i, Colonne* colonne) const;
    bool litteralApres(int i, Litteral* litteral) const;
    bool litteralAvant(int i, Litteral* litteral) const;
    bool debutDeCondition(int i) const;
    bool finDeCondition(int i) const;
    bool estOuiNon(const Colonne& colonne) const;
    QString texte(int debut, int fin) const;
    void comparaison(int egal);
    void affectation(int egal);

    QStringView m_sql;
    const SchemaInfo* m_schema;
    std::vector<Jeton> m_jetons;
    std::vector<int> m_suivant;
    std::vector<int> m_precedent;
    int m_premier = 0;
    int m_dernier = -1;
    std::vector<int> m_ouvrante;  // the '(' a token stands in, or -1
    std::vector<int> m_fermante;  // for a '(', its ')' or -1
    std::vector<int> m_correspondante; // for a ')', its '(' or -1
    QStringList m_tables;
};

std::vector<Jeton> decouper(QStringView sql)
{
    std::vector<Jeton> jetons;
    for (JetonSql& lu : LexiqueSql::Decouper(sql, LexiqueSql::Dialecte::Access)) {
        Jeton jeton;
        static_cast<JetonSql&>(jeton) = std::move(lu);
        if (jeton.genre == Genre::Date) {
            QString date;
            if (!lireDate(jeton.valeur, &date))
                throw LexiqueSql::ErreurSyntaxe(QStringLiteral("date non valide"), sql, jeton.debut);
            jeton.valeur = date;
        }
        jetons.push_back(std::move(jeton));
    }
    return jetons;
}

Traduction::Traduction(QStringView sql, const SchemaInfo* schema)
    : m_sql(sql), m_schema(schema), m_jetons(decouper(sql))
{
    const int n = taille();
    m_suivant.assign(size_t(n), n);
    m_precedent.assign(size_t(n), -1);
    m_ouvrante.assign(size_t(n), -1);
    m_fermante.assign(size_t(n), -1);
    m_correspondante.assign(size_t(n), -1);
    int dernier = -1;
    for (int i = 0; i < n; ++i) {
        m_precedent[size_t(i)] = dernier;
        if (jeton(i).genre != Genre::Espace)
            dernier = i;
    }
    m_dernier = dernier;
    int prochain = n;
    for (int i = n - 1; i >= 0; --i) {
        m_suivant[size_t(i)] = prochain;
        if (jeton(i).genre != Genre::Espace)
            prochain = i;
    }
    m_premier = prochain;
    std::vector<int> pile;
    for (int i = 0; i < n; ++i) {
        m_ouvrante[size_t(i)] = pile.empty() ? -1 : pile.back();
        if (estSymbole(i, u"(")) {
            pile.push_back(i);
        } else if (estSymbole(i, u")") && !pile.empty()) {
            m_fermante[size_t(pile.back())] = i;
            m_correspondante[size_t(i)] = pile.back();
            pile.pop_back();
            m_ouvrante[size_t(i)] = pile.empty() ? -1 : pile.back();
        }
    }
    if (m_schema != nullptr) {
        // The tables of the statement: the names in it that are tables.
        QSet<QString> vues;
        for (int i = 0; i < n; ++i) {
            if (!estNom(i) || estQualifie(i))
                continue;
            const QString t = nom(i);
            if (!vues.contains(t.toLower()) && m_schema->EstTable(t)) {
                vues.insert(t.toLower());
                m_tables.append(t);
            }
        }
    }
}

bool Traduction::estSymbole(int i, QStringView symbole) const
{
    return existe(i) && jeton(i).genre == Genre::Symbole && jeton(i).brut == symbole;
}

bool Traduction::estMot(int i, QStringView mot) const
{
    return existe(i) && jeton(i).genre == Genre::Mot && !jeton(i).dollar && jeton(i).valeur == mot
           && !estQualifie(i);
}

bool Traduction::estMotParmi(int i, std::initializer_list<QStringView> mots) const
{
    for (QStringView mot : mots)
        if (estMot(i, mot))
            return true;
    return false;
}

bool Traduction::estNom(int i) const
{
    return existe(i)
           && ((jeton(i).genre == Genre::Mot && !jeton(i).dollar) || jeton(i).genre == Genre::Nom);
}

QString Traduction::nom(int i) const
{
    return jeton(i).genre == Genre::Nom ? jeton(i).valeur : jeton(i).brut.toString();
}

void Traduction::effacer(int debut, int fin)
{
    for (int i = debut; i <= fin && i < taille(); ++i)
        jeton(i).sortie.clear();
}

QString Traduction::texte(int debut, int fin) const
{
    QString resultat;
    for (int i = debut; i <= fin; ++i)
        resultat += jeton(i).sortie;
    return resultat;
}

QString Traduction::traduireMot(int i) const
{
    const Jeton& j = jeton(i);
    const QString& mot = j.valeur;
    if (!j.dollar && mot == QLatin1String("case"))
        return QStringLiteral("\"Case\"");
    if (!j.dollar && mot == QLatin1String("table")) {
        if (estMotParmi(precedent(i), {u"create", u"alter", u"drop", u"temp", u"temporary"}))
            return j.brut.toString();
        return QStringLiteral("\"Table\"");
    }
    if (estQualifie(i))
        return j.brut.toString();
    if (fonctionsAccess().contains(mot) && estSymbole(suivant(i), u"(")
        && !estMotParmi(precedent(i), {u"into", u"table", u"references"}))
        return QStringLiteral("acc_") + mot;
    if (j.dollar)
        return j.brut.toString();
    if (mot == QLatin1String("true"))
        return QStringLiteral("-1");
    if (mot == QLatin1String("false"))
        return QStringLiteral("0");
    if (mot == QLatin1String("mod"))
        return QStringLiteral("%");
    if (mot == QLatin1String("distinctrow"))
        return QStringLiteral("DISTINCT");
    return j.brut.toString();
}

void Traduction::collationDesFonctionsTexte()
{
    if (estDefinition())
        return;
    for (int i = 0; i < taille(); ++i) {
        if (jeton(i).genre != Genre::Mot || !fonctionsTexte().contains(jeton(i).valeur)
            || !jeton(i).sortie.startsWith(QLatin1String("acc_")))
            continue;
        const int fermante = m_fermante[size_t(suivant(i))];
        if (fermante >= 0)
            jeton(fermante).suffixe += CollationAccess;
    }
}

// The operand of LIKE runs to the next word or sign that ends an expression at its depth.
void Traduction::marquerMotifsLike()
{
    for (int i = 0; i < taille(); ++i) {
        if (!estMot(i, u"like"))
            continue;
        int profondeur = 0;
        for (int j = i + 1; j < taille(); ++j) {
            if (estSymbole(j, u"(")) {
                ++profondeur;
            } else if (estSymbole(j, u")")) {
                if (profondeur-- == 0)
                    break;
            } else if (profondeur == 0
                       && (estSymbole(j, u",") || estSymbole(j, u";")
                           || estMotParmi(j, {u"and", u"or", u"order", u"group", u"having", u"union", u"limit",
                                              u"escape", u"where", u"join", u"inner", u"from", u"on", u"like"}))) {
                break;
            }
            if (jeton(j).genre == Genre::Chaine)
                jeton(j).motifLike = true;
        }
    }
}

void Traduction::traduireJetons()
{
    for (int i = 0; i < taille(); ++i) {
        Jeton& j = jeton(i);
        switch (j.genre) {
        case Genre::Chaine:
            j.sortie = chaineSqlite(j.motifLike ? motifSqlite(j.valeur) : j.valeur);
            break;
        case Genre::Nom:
            j.sortie = u'"' + QString(j.valeur).replace(u'"', QLatin1String("\"\"")) + u'"';
            break;
        case Genre::Date:
            j.sortie = chaineSqlite(j.valeur);
            break;
        case Genre::Identite:
            j.sortie = j.valeur == QLatin1String("@@identity") ? QStringLiteral("last_insert_rowid()")
                                                               : j.brut.toString();
            break;
        case Genre::Symbole:
            // Division of whole numbers gives a real, as in the language the SQL comes from
            // (SQLite would truncate): multiplying the left operand keeps the same parse, since
            // * and / bind alike from the left.
            j.sortie = j.brut == u"/" ? QStringLiteral("* 1.0 /") : j.brut.toString();
            break;
        case Genre::Mot:
            j.sortie = traduireMot(i);
            break;
        case Genre::Espace:
        case Genre::Commentaire: // not in Access SQL
        case Genre::Nombre:
            j.sortie = j.brut.toString();
            break;
        }
    }
}

// Where an operand of & ends: a sign or word that binds looser than &, or a separator.
bool Traduction::finOperande(int i) const
{
    if (!existe(i) || estSymbole(i, u"(") || estSymbole(i, u")") || estSymbole(i, u",") || estSymbole(i, u";")
        || estSymbole(i, u"&"))
        return true;
    for (QStringView comparateur : {u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"=="})
        if (estSymbole(i, comparateur))
            return true;
    // The number of TOP n is no operand.
    if (jeton(i).genre == Genre::Nombre && estMot(precedent(i), u"top"))
        return true;
    if (jeton(i).genre != Genre::Mot || estSymbole(suivant(i), u"("))
        return false;
    static const QSet<QString> motsCles = {
        QStringLiteral("and"),    QStringLiteral("or"),       QStringLiteral("not"),
        QStringLiteral("xor"),    QStringLiteral("eqv"),      QStringLiteral("imp"),
        QStringLiteral("select"), QStringLiteral("distinct"), QStringLiteral("distinctrow"),
        QStringLiteral("all"),    QStringLiteral("top"),      QStringLiteral("percent"),
        QStringLiteral("where"),  QStringLiteral("from"),     QStringLiteral("on"),
        QStringLiteral("having"), QStringLiteral("set"),      QStringLiteral("by"),
        QStringLiteral("as"),     QStringLiteral("like"),     QStringLiteral("between"),
        QStringLiteral("in"),     QStringLiteral("is"),       QStringLiteral("asc"),
        QStringLiteral("desc"),   QStringLiteral("values"),   QStringLiteral("into"),
        QStringLiteral("group"),  QStringLiteral("order"),    QStringLiteral("union"),
        QStringLiteral("limit"),  QStringLiteral("join"),     QStringLiteral("inner"),
        QStringLiteral("left"),   QStringLiteral("right"),    QStringLiteral("outer"),
        QStringLiteral("cross"),  QStringLiteral("escape"),   QStringLiteral("exists"),
        QStringLiteral("update"), QStringLiteral("delete"),   QStringLiteral("insert"),
    };
    return !estQualifie(i) && !jeton(i).dollar && motsCles.contains(jeton(i).valeur);
}

int Traduction::debutOperandeGauche(int esperluette) const
{
    int debut = -1;
    for (int j = precedent(esperluette); existe(j);) {
        if (estSymbole(j, u")") && m_correspondante[size_t(j)] >= 0) {
            debut = m_correspondante[size_t(j)];
            j = precedent(debut);
            continue;
        }
        if (finOperande(j))
            break;
        debut = j;
        j = precedent(j);
    }
    return debut;
}

int Traduction::finOperandeDroite(int esperluette) const
{
    int fin = -1;
    for (int j = suivant(esperluette); existe(j);) {
        if (estSymbole(j, u"(")) {
            if (m_fermante[size_t(j)] < 0)
                return -1;
            fin = m_fermante[size_t(j)];
            j = suivant(fin);
            continue;
        }
        if (finOperande(j))
            break;
        fin = j;
        j = suivant(j);
    }
    return fin;
}

void Traduction::traduireConcatenations()
{
    for (int i = 0; i < taille(); ++i) {
        if (!estSymbole(i, u"&"))
            continue;
        // i is the first & of a chain a & b & c.
        const int debut = debutOperandeGauche(i);
        std::vector<int> esperluettes = {i};
        int fin = finOperandeDroite(i);
        while (fin >= 0 && estSymbole(suivant(fin), u"&")) {
            esperluettes.push_back(suivant(fin));
            fin = finOperandeDroite(esperluettes.back());
        }
        if (debut < 0 || fin < 0) {
            // Not an expression that can be read: SQLite's operator, and its message.
            for (int e : esperluettes)
                jeton(e).sortie = QStringLiteral("||");
        } else {
            jeton(debut).prefixe.prepend(QStringLiteral("acc_concat("));
            jeton(fin).suffixe += estDefinition() ? QStringLiteral(")") : u')' + CollationAccess;
            for (int e : esperluettes) {
                jeton(e).sortie = QStringLiteral(",");
                if (e > 0 && jeton(e - 1).genre == Genre::Espace)
                    jeton(e - 1).sortie.clear();
            }
        }
        i = esperluettes.back();
    }
}

// DELETE * FROM T and DELETE T.* FROM T become DELETE FROM T.
void Traduction::supprimerEtoileDelete()
{
    for (int i = 0; i < taille(); ++i) {
        if (!estMot(i, u"delete"))
            continue;
        int debut = suivant(i);
        int etoile = debut;
        if (estNom(debut) && estSymbole(suivant(debut), u".") && estSymbole(suivant(suivant(debut)), u"*"))
            etoile = suivant(suivant(debut));
        if (!estSymbole(etoile, u"*") || !estMot(suivant(etoile), u"from"))
            continue;
        effacer(debut, suivant(etoile) - 1);
    }
}

// SELECT [DISTINCT] TOP n ... becomes SELECT [DISTINCT] ... LIMIT n, the LIMIT closing the
// SELECT that TOP belongs to: at the end of the statement or of its sub-query.
void Traduction::remplacerTop()
{
    for (int i = 0; i < taille(); ++i) {
        if (!estMot(i, u"top"))
            continue;
        const int avant = precedent(i);
        const bool apresSelect = estMot(avant, u"select")
                                 || (estMotParmi(avant, {u"distinct", u"distinctrow", u"all"})
                                     && estMot(precedent(avant), u"select"));
        const int nombre = suivant(i);
        if (!apresSelect || !existe(nombre) || jeton(nombre).genre != Genre::Nombre
            || estMot(suivant(nombre), u"percent"))
            continue;
        int fin; // the token after the last one of the SELECT
        const int ouvrante = m_ouvrante[size_t(i)];
        if (ouvrante >= 0 && m_fermante[size_t(ouvrante)] >= 0) {
            fin = m_fermante[size_t(ouvrante)];
        } else {
            fin = taille();
            for (int j = nombre + 1; j < taille(); ++j) {
                if (estSymbole(j, u";") && m_ouvrante[size_t(j)] == ouvrante) {
                    fin = j;
                    break;
                }
            }
        }
        const int dernier = precedent(fin);
        effacer(i, suivant(nombre) - 1);
        if (dernier > nombre)
            jeton(dernier).suffixe += QStringLiteral(" LIMIT ") + jeton(nombre).brut.toString();
    }
}

bool Traduction::colonneApres(int i, Colonne* colonne) const
{
    if (!estNom(i))
        return false;
    const int point = suivant(i);
    if (estSymbole(point, u".")) {
        const int nomColonne = suivant(point);
        if (!estNom(nomColonne))
            return false;
        *colonne = {i, nomColonne, nom(i), nom(nomColonne)};
        return true;
    }
    *colonne = {i, i, QString(), nom(i)};
    return true;
}

bool Traduction::colonneAvant(int i, Colonne* colonne) const
{
    if (!estNom(i))
        return false;
    const int point = precedent(i);
    if (estSymbole(point, u".")) {
        const int table = precedent(point);
        if (!estNom(table) || estSymbole(precedent(table), u"."))
            return false;
        *colonne = {table, i, nom(table), nom(i)};
        return true;
    }
    *colonne = {i, i, QString(), nom(i)};
    return true;
}

bool Traduction::litteralApres(int i, Litteral* litteral) const
{
    if (estMot(i, u"true") || estMot(i, u"false")) {
        *litteral = {i, i, jeton(i).valeur == QLatin1String("true")};
        return true;
    }
    int chiffre = i;
    if (estSymbole(i, u"-"))
        chiffre = suivant(i);
    if (!existe(chiffre) || jeton(chiffre).genre != Genre::Nombre
        || (jeton(chiffre).brut != u"1" && jeton(chiffre).brut != u"0"))
        return false;
    *litteral = {i, chiffre, jeton(chiffre).brut == u"1"};
    return true;
}

bool Traduction::litteralAvant(int i, Litteral* litteral) const
{
    if (estMot(i, u"true") || estMot(i, u"false")) {
        *litteral = {i, i, jeton(i).valeur == QLatin1String("true")};
        return true;
    }
    if (!existe(i) || jeton(i).genre != Genre::Nombre || (jeton(i).brut != u"1" && jeton(i).brut != u"0"))
        return false;
    const int signe = precedent(i);
    *litteral = {estSymbole(signe, u"-") ? signe : i, i, jeton(i).brut == u"1"};
    return true;
}

// What may stand before the left operand of a comparison that is a whole condition: the
// comparison is not part of a longer operand (1 + col = 1).
bool Traduction::debutDeCondition(int i) const
{
    return i < 0 || estSymbole(i, u"(") || estSymbole(i, u",")
           || estMotParmi(i, {u"where", u"on", u"having", u"and", u"or", u"not", u"select"});
}

// What may follow its right operand.
bool Traduction::finDeCondition(int i) const
{
    return i >= taille() || estSymbole(i, u")") || estSymbole(i, u";") || estSymbole(i, u",")
           || estMotParmi(i, {u"and", u"or", u"order", u"group", u"having", u"union", u"limit", u"inner",
                              u"left", u"right", u"outer", u"join", u"where", u"from", u"as"});
}

bool Traduction::estOuiNon(const Colonne& colonne) const
{
    if (m_schema == nullptr)
        return false;
    if (!colonne.table.isEmpty() && m_schema->EstTable(colonne.table))
        return m_schema->EstOuiNon(colonne.table, colonne.nom);
    // An alias, or no table named: the column of any table of the statement.
    for (const QString& table : m_tables)
        if (m_schema->EstOuiNon(table, colonne.nom))
            return true;
    return false;
}

// col = X, X = col, col <> X, X <> col with X one of True, -1, 1, False, 0.
void Traduction::comparaison(int egal)
{
    const bool different = !estSymbole(egal, u"=");
    Colonne colonne;
    Litteral litteral;
    if (colonneAvant(precedent(egal), &colonne) && litteralApres(suivant(egal), &litteral)) {
        if (!debutDeCondition(precedent(colonne.debut)) || !finDeCondition(suivant(litteral.fin)))
            return;
    } else if (litteralAvant(precedent(egal), &litteral) && colonneApres(suivant(egal), &colonne)) {
        if (!debutDeCondition(precedent(litteral.debut)) || !finDeCondition(suivant(colonne.fin)))
            return;
    } else {
        return;
    }
    if (!estOuiNon(colonne))
        return;
    const bool vrai = litteral.vrai != different;
    const QString nouveau = texte(colonne.debut, colonne.fin) + (vrai ? QStringLiteral(" <> 0") : QStringLiteral(" = 0"));
    const int debut = qMin(colonne.debut, litteral.debut);
    const int fin = qMax(colonne.fin, litteral.fin);
    effacer(debut, fin);
    jeton(debut).sortie = nouveau;
}

// UPDATE ... SET col = X: a yes/no column receives -1 or 0.
void Traduction::affectation(int egal)
{
    Colonne colonne;
    Litteral litteral;
    if (!colonneAvant(precedent(egal), &colonne) || !litteralApres(suivant(egal), &litteral))
        return;
    const int avant = precedent(colonne.debut);
    const int apres = suivant(litteral.fin);
    if (!(estMot(avant, u"set") || estSymbole(avant, u","))
        || !(apres >= taille() || estSymbole(apres, u",") || estSymbole(apres, u";") || estMot(apres, u"where")))
        return;
    if (!estOuiNon(colonne))
        return;
    effacer(litteral.debut, litteral.fin);
    jeton(litteral.debut).sortie = litteral.vrai ? QStringLiteral("-1") : QStringLiteral("0");
}

// Every comparison of a yes/no column with a truth value is rewritten (in WHERE, ON, HAVING and
// in the conditions of IIf alike), except the assignments of a SET list. A table definition
// keeps its CHECK constraints as written.
void Traduction::traduireOuiNon()
{
    if (estDefinition())
        return;
    enum class Clause { Expression, Affectation };
    std::vector<Clause> pile;
    Clause courante = Clause::Expression;
    for (int i = 0; i < taille(); ++i) {
        if (estSymbole(i, u"(")) {
            pile.push_back(courante);
            courante = Clause::Expression;
        } else if (estSymbole(i, u")")) {
            if (!pile.empty()) {
                courante = pile.back();
                pile.pop_back();
            }
        } else if (estMot(i, u"set")) {
            courante = Clause::Affectation;
        } else if (estMot(i, u"where")) {
            courante = Clause::Expression;
        } else if (estSymbole(i, u"=") || estSymbole(i, u"<>") || estSymbole(i, u"!=")) {
            if (courante == Clause::Affectation && estSymbole(i, u"="))
                affectation(i);
            else
                comparaison(i);
        }
    }
}

// INSERT INTO T [(c1, c2 ...)] VALUES (v1, v2 ...): 1, True and -1 given to a yes/no column
// become -1, False and 0 become 0.
void Traduction::traduireInsert()
{
    const int debut = suivant(-1);
    if (!estMot(debut, u"insert") || !estMot(suivant(debut), u"into"))
        return;
    const int table = suivant(suivant(debut));
    if (!estNom(table))
        return;
    const QString nomTable = nom(table);
    if (!m_schema->EstTable(nomTable))
        return;
    QStringList colonnes;
    int valeurs = suivant(table);
    if (estSymbole(valeurs, u"(")) {
        const int fermante = m_fermante[size_t(valeurs)];
        if (fermante < 0)
            return;
        for (int i = suivant(valeurs); i < fermante; i = suivant(suivant(i))) {
            if (!estNom(i) || !(estSymbole(suivant(i), u",") || suivant(i) == fermante))
                return;
            colonnes.append(nom(i));
        }
        valeurs = suivant(fermante);
    } else {
        colonnes = m_schema->Colonnes(nomTable);
    }
    if (!estMot(valeurs, u"values"))
        return;
    for (int ouvrante = suivant(valeurs); estSymbole(ouvrante, u"(");) {
        const int fermante = m_fermante[size_t(ouvrante)];
        if (fermante < 0)
            return;
        int rang = 0;
        int debutValeur = suivant(ouvrante);
        for (int i = debutValeur; i <= fermante; i = suivant(i)) {
            if (i != fermante && !(estSymbole(i, u",") && m_ouvrante[size_t(i)] == ouvrante))
                continue;
            Litteral litteral;
            if (rang < colonnes.size() && litteralApres(debutValeur, &litteral) && suivant(litteral.fin) == i
                && m_schema->EstOuiNon(nomTable, colonnes.at(rang))) {
                effacer(litteral.debut, litteral.fin);
                jeton(litteral.debut).sortie = litteral.vrai ? QStringLiteral("-1") : QStringLiteral("0");
            }
            ++rang;
            debutValeur = suivant(i);
        }
        const int virgule = suivant(fermante);
        if (!estSymbole(virgule, u","))
            break;
        ouvrante = suivant(virgule);
    }
}

QString Traduction::Resultat()
{
    marquerMotifsLike();
    traduireJetons();
    collationDesFonctionsTexte();
    supprimerEtoileDelete();
    if (m_schema != nullptr) {
        traduireOuiNon();
        traduireInsert();
    }
    traduireConcatenations();
    remplacerTop();

    QString resultat;
    resultat.reserve(m_sql.size() + 16);
    auto ajouter = [&resultat](const QString& morceau) {
        if (morceau.isEmpty())
            return;
        // Never let two tokens join into a comment ("- -1" must not become "--1").
        if (!resultat.isEmpty()
            && ((resultat.back() == u'-' && morceau.front() == u'-')
                || (resultat.back() == u'/' && morceau.front() == u'*')))
            resultat += u' ';
        resultat += morceau;
    };
    for (const Jeton& j : m_jetons) {
        ajouter(j.prefixe);
        ajouter(j.sortie);
        ajouter(j.suffixe);
    }
    return resultat;
}

} // namespace

TraducteurSql::TraducteurSql(const SchemaInfo* schema)
    : m_schema(schema)
{
}

QString TraducteurSql::Traduire(const QString& accessSql) const
{
    return Traduction(accessSql, m_schema).Resultat();
}
