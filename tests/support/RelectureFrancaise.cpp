#include "tests/support/RelectureFrancaise.h"

#include <QRegularExpression>

namespace {

QRegularExpression expression(const char* motif)
{
    return QRegularExpression(QString::fromUtf8(motif), QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

QStringList RelectureFrancaise::Typographie(const QString& texte)
{
    QStringList fautes;
    // Between words only: the indentation of a text laid out in columns is not a double space.
    static const QRegularExpression doubleEspace = expression("\\S {2,}\\S");
    if (doubleEspace.match(texte).hasMatch())
        fautes << QStringLiteral("two spaces in a row in \"%1\"").arg(texte);
    // "!" and "?" end a word; in an address ("page.php?id=2") they do not.
    static const QRegularExpression colle = expression("[\\p{L}\\p{N})»]([!?])(?=\\s|$)");
    if (const QRegularExpressionMatch trouve = colle.match(texte); trouve.hasMatch())
        fautes << QStringLiteral("\"%1\" without the space before it in \"%2\"").arg(trouve.captured(1), texte);
    // A wrapped line breaks at an ordinary space: inside guillemets and between a figure and its
    // unit the space is a non-breaking one (U+00A0 or U+202F).
    static const QRegularExpression guillemet = expression("«[ \\t]|[ \\t]»");
    if (guillemet.match(texte).hasMatch())
        fautes << QStringLiteral("an ordinary space inside « » in \"%1\"").arg(texte);
    static const QRegularExpression unite = expression("\\d[ \\t](?:Ko|Mo|Go|To)(?!\\w)");
    if (const QRegularExpressionMatch trouve = unite.match(texte); trouve.hasMatch())
        fautes << QStringLiteral("an ordinary space before the unit in \"%1\"").arg(texte);
    return fautes;
}

QStringList RelectureFrancaise::Orthographe(const QString& texte)
{
    QStringList fautes;
    static const QRegularExpression coquille = expression("(?<!\\w)(Conctact\\w*|conctact\\w*)");
    if (const QRegularExpressionMatch trouve = coquille.match(texte); trouve.hasMatch())
        fautes << QStringLiteral("the misspelt \"%1\" in \"%2\"").arg(trouve.captured(1), texte);
    // One spelling of the word in every text: "E-mail", as the forms and options write it. An
    // address or a name of the code ("email@...", "Email_1") is not the word.
    static const QRegularExpression email = expression("(?<![\\w@.\\-/])([Ee]mails?)(?![\\w@.\\-/])");
    if (const QRegularExpressionMatch trouve = email.match(texte); trouve.hasMatch())
        fautes << QStringLiteral("\"%1\" for \"E-mail\" in \"%2\"").arg(trouve.captured(1), texte);
    static const QRegularExpression fois = expression("\\d\\s+[xX]\\s+\\d");
    if (fois.match(texte).hasMatch())
        fautes << QStringLiteral("a letter \"X\" for the sign \"×\" in \"%1\"").arg(texte);
    if (const QString mot = MajusculeEnPhrase(texte); !mot.isEmpty())
        fautes << QStringLiteral("\"%1\" capitalised in the middle of \"%2\"").arg(mot, texte);
    return fautes;
}

QString RelectureFrancaise::MajusculeEnPhrase(const QString& texte)
{
    // After an article or "aucun", a common noun keeps its lowercase: "(Aucune ligne modèle ...)".
    static const QRegularExpression phrase = expression(
        "(?<![\\w'])(?i:aucune|aucun|une|un|la|le|les|cette|ce|cet)\\s+(\\p{Lu}\\p{Ll}+)(?=\\s+\\p{Ll})");
    const QRegularExpressionMatch trouve = phrase.match(texte);
    return trouve.hasMatch() ? trouve.captured(1) : QString();
}

QString RelectureFrancaise::MotSansAccent(const QString& texte)
{
    // "A" opening a sentence is the preposition "À"; the other words take their accent, unless
    // they name a folder or a file of a path.
    static const QRegularExpression mots = expression(
        "(?:^|[.!?]\\s+|\\n)(A)\\s+\\p{Ll}|(?<![\\w'/\\\\])(Etes|Etat|Etats|Etape|Etapes|Element|Elements|Eléments?|Elément|"
        "Edition|Editer|Epaisseur|Ecran|Echec|Ecole|Ecrivez|Ecrire|Etre|Evenement|Evénement|Electronique|Equipe|Apercu|"
        "apercu|Repertoire|repertoire|Selectionn\\w*|selectionn\\w*|déja|deja|A propos)(?![\\w/\\\\])");
    const QRegularExpressionMatch trouve = mots.match(texte);
    if (!trouve.hasMatch())
        return QString();
    return trouve.captured(1).isEmpty() ? trouve.captured(2) : trouve.captured(1);
}

QStringList RelectureFrancaise::Fautes(const QString& texte)
{
    QStringList fautes = Typographie(texte) + Orthographe(texte);
    if (const QString mot = MotSansAccent(texte); !mot.isEmpty())
        fautes << QStringLiteral("\"%1\" without its accent in \"%2\"").arg(mot, texte);
    return fautes;
}

QString RelectureFrancaise::MajusculeDeTitre(const QString& texte)
{
    static const QRegularExpression titre = expression("(?<!\\S)(?:de|à|du|des|en)\\s+(\\p{Lu}\\p{Ll}+)");
    const QRegularExpressionMatch trouve = titre.match(texte);
    return trouve.hasMatch() ? trouve.captured(1) : QString();
}

QString RelectureFrancaise::FinEnSuspens(const QString& titre)
{
    static const QRegularExpression fin = expression("\\s(pour|de|du|des|à|sur|avec|d'un|d'une)\\s*:?\\s*$");
    const QRegularExpressionMatch trouve = fin.match(titre);
    return trouve.hasMatch() ? trouve.captured(1) : QString();
}
