/*
 * Cuts an SQL text into tokens in one left-to-right pass. At each position Decouper chooses a kind
 * from the current character and the next, finds where the token ends and resumes there, so the
 * tokens cover the text without gap or overlap. The order of its tests matters, since several
 * kinds accept the same first character and the dialect changes what a quote opens. Tokens keep
 * views into the text they were cut from, which must outlive them.
 */
#include "platform/db/sql/LexiqueSql.h"

#include "platform/base/Erreur.h"

namespace {

constexpr long NumeroErreurSyntaxe = 3075;

// Digits count as letters here, so Decouper must test for a number first: 12 is a number, while
// a12 is one word.
bool lettreDeMot(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || (c.unicode() > 0x7F && !c.isSpace());
}

// The end of a quoted part opened at i, closed by `fermant`; a doubled `fermant` stands for
// itself, except in [...]. -1 when it is not closed.
qsizetype finCitation(QStringView sql, qsizetype i, QChar fermant, QString* contenu)
{
    const bool doublable = fermant != u']';
    for (qsizetype j = i + 1; j < sql.size(); ++j) {
        if (sql[j] != fermant) {
            contenu->append(sql[j]);
            continue;
        }
        // 'it''s' opened at 0: the quote at 3 is followed by another, so one quote is kept and
        // both are passed; the quote at 6 closes and 7 is returned.
        if (doublable && j + 1 < sql.size() && sql[j + 1] == fermant) {
            contenu->append(fermant);
            ++j;
            continue;
        }
        return j + 1;
    }
    return -1;
}

qsizetype finNombre(QStringView sql, qsizetype i)
{
    const qsizetype n = sql.size();
    qsizetype j = i;
    while (j < n && sql[j].isDigit())
        ++j;
    if (j < n && sql[j] == u'.') {
        ++j;
        while (j < n && sql[j].isDigit())
            ++j;
    }
    // The exponent is taken only if a digit follows: 1e-3 is one number, but 1e+ ends after the 1
    // and leaves e to start a word.
    if (j < n && (sql[j] == u'e' || sql[j] == u'E')) {
        qsizetype k = j + 1;
        if (k < n && (sql[k] == u'+' || sql[k] == u'-'))
            ++k;
        if (k < n && sql[k].isDigit()) {
            while (k < n && sql[k].isDigit())
                ++k;
            j = k;
        }
    }
    return j;
}

} // namespace

Erreur LexiqueSql::ErreurSyntaxe(const QString& probleme, QStringView sql, qsizetype debut)
{
    const qsizetype longueurMax = 60;
    const QStringView reste = sql.mid(debut);
    const QString extrait = reste.size() <= longueurMax ? reste.toString()
                                                        : reste.left(longueurMax).toString() + QStringLiteral("…");
    // Both values go in through a single arg call, so a %1 or %2 inside the SQL extract is not
    // itself replaced.
    return Erreur(NumeroErreurSyntaxe,
                  QStringLiteral("Erreur de syntaxe dans l'expression : %1 dans «\u00a0%2\u00a0».").arg(probleme, extrait));
}

std::vector<JetonSql> LexiqueSql::Decouper(QStringView sql, Dialecte dialecte)
{
    const bool access = dialecte == Dialecte::Access;
    std::vector<JetonSql> jetons;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Reads i as the token's start, then moves it to fin; fin must lie beyond i or the main loop
    // would not advance.
    auto ajouter = [&](JetonSql::Genre genre, qsizetype fin, QString valeur = {}) {
        jetons.push_back({genre, i, sql.mid(i, fin - i), std::move(valeur)});
        i = fin;
    };
    auto citation = [&](JetonSql::Genre genre, QChar fermant, const char* probleme) {
        QString contenu;
        const qsizetype fin = finCitation(sql, i, fermant, &contenu);
        if (fin < 0)
            throw ErreurSyntaxe(QString::fromUtf8(probleme), sql, i);
        ajouter(genre, fin, contenu);
    };
    while (i < n) {
        const QChar c = sql[i];
        const QChar suivant = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            qsizetype j = i + 1;
            while (j < n && sql[j].isSpace())
                ++j;
            ajouter(JetonSql::Genre::Espace, j);
        } else if (!access && c == u'-' && suivant == u'-') {
            // The line break stays out of the comment and becomes part of the next blank token.
            const qsizetype fin = sql.indexOf(u'\n', i);
            ajouter(JetonSql::Genre::Commentaire, fin < 0 ? n : fin);
        } else if (!access && c == u'/' && suivant == u'*') {
            const qsizetype fin = sql.indexOf(QStringView(u"*/"), i + 2);
            if (fin < 0)
                throw ErreurSyntaxe(QStringLiteral("commentaire non terminé"), sql, i);
            ajouter(JetonSql::Genre::Commentaire, fin + 2);
        } else if (c == u'\'' || (access && c == u'"')) {
            citation(JetonSql::Genre::Chaine, c, "chaîne non terminée");
        } else if (c == u'"' || c == u'`') {
            // A double quote gets here only in SQLite, the branch above having taken it for
            // Access.
            citation(JetonSql::Genre::Nom, c, "nom non terminé");
        } else if (c == u'[') {
            citation(JetonSql::Genre::Nom, u']', "crochet non fermé");
        } else if (access && c == u'#') {
            const qsizetype fin = sql.indexOf(u'#', i + 1);
            if (fin < 0)
                throw ErreurSyntaxe(QStringLiteral("date non terminée"), sql, i);
            ajouter(JetonSql::Genre::Date, fin + 1, sql.mid(i + 1, fin - i - 1).toString());
        } else if (c.isDigit() || (c == u'.' && suivant.isDigit())) {
            ajouter(JetonSql::Genre::Nombre, finNombre(sql, i));
        } else if (lettreDeMot(c)) {
            qsizetype j = i + 1;
            while (j < n && (lettreDeMot(sql[j]) || (!access && sql[j] == u'$')))
                ++j;
            QString mot = sql.mid(i, j - i).toString().toLower();
            // The $ belongs to the token's raw text but not to its value: Left$ gives left with
            // dollar set.
            const bool dollar = access && j < n && sql[j] == u'$';
            ajouter(JetonSql::Genre::Mot, j + (dollar ? 1 : 0), std::move(mot));
            jetons.back().dollar = dollar;
        } else if (access && c == u'@' && suivant == u'@') {
            qsizetype j = i + 2;
            while (j < n && lettreDeMot(sql[j]))
                ++j;
            ajouter(JetonSql::Genre::Identite, j, sql.mid(i, j - i).toString().toLower());
        } else {
            static const QStringView doubles[] = {u"<>", u"<=", u">=", u"!=", u"||", u"=="};
            qsizetype fin = i + 1;
            for (QStringView d : doubles)
                if (sql.mid(i, 2) == d)
                    fin = i + 2;
            ajouter(JetonSql::Genre::Symbole, fin);
        }
    }
    return jetons;
}

std::vector<JetonSql> LexiqueSql::DecouperSansBlancs(QStringView sql, Dialecte dialecte)
{
    std::vector<JetonSql> jetons = Decouper(sql, dialecte);
    // Remaining tokens keep their positions in the full text, so errors can still quote from it.
    std::erase_if(jetons, [](const JetonSql& j) {
        return j.genre == JetonSql::Genre::Espace || j.genre == JetonSql::Genre::Commentaire;
    });
    return jetons;
}
