/*
 * Completes a font name or list with a generic CSS family. The last name of the comma list decides
 * whether anything is added, the first one decides which family, by lookup in fixed lists; an
 * unlisted font counts as sans-serif. Names are compared without their quotes and without regard
 * to case, but the text returned keeps the caller's spelling.
 */
#include "style/PoliceCss.h"

#include <QStringList>

namespace {

const QStringList Generiques{QStringLiteral("serif"),      QStringLiteral("sans-serif"),    QStringLiteral("monospace"),
                             QStringLiteral("cursive"),    QStringLiteral("fantasy"),       QStringLiteral("system-ui"),
                             QStringLiteral("ui-serif"),   QStringLiteral("ui-sans-serif"), QStringLiteral("ui-monospace")};

// The fonts of the studio's list, and their usual companions, whose letters are not sans-serif.
const QStringList AEmpattements{QStringLiteral("Times New Roman"),   QStringLiteral("Times"),
                                QStringLiteral("Georgia"),           QStringLiteral("Garamond"),
                                QStringLiteral("Palatino Linotype"), QStringLiteral("Book Antiqua"),
                                QStringLiteral("DejaVu Serif"),      QStringLiteral("Liberation Serif"),
                                QStringLiteral("Noto Serif")};
const QStringList Chasse{QStringLiteral("Courier New"),      QStringLiteral("Courier"),
                         QStringLiteral("Lucida Console"),   QStringLiteral("Consolas"),
                         QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")};
const QStringList Manuscrites{QStringLiteral("Comic Sans MS")};

// Takes off one pair of matching quotes; a name quoted on one side only is just trimmed. The size
// test keeps a lone quote from counting as its own pair.
QString sansGuillemets(QString nom)
{
    nom = nom.trimmed();
    if (nom.size() >= 2 && (nom.front() == QLatin1Char('"') || nom.front() == QLatin1Char('\''))
        && nom.back() == nom.front())
        nom = nom.mid(1, nom.size() - 2).trimmed();
    return nom;
}

} // namespace

QString PoliceCss::Famille(const QString& police)
{
    const QStringList noms = police.split(QLatin1Char(','));
    // split gives at least one element, even for an empty text, so first and last are valid.
    const QString dernier = sansGuillemets(noms.last());
    if (dernier.isEmpty() || Generiques.contains(dernier, Qt::CaseInsensitive))
        return police;
    // "Georgia, Verdana" has no generic name at its end, and Georgia picks the family: "Georgia,
    // Verdana, serif".
    const QString premier = sansGuillemets(noms.first());
    const QString generique = AEmpattements.contains(premier, Qt::CaseInsensitive) ? QStringLiteral("serif")
        : Chasse.contains(premier, Qt::CaseInsensitive)                            ? QStringLiteral("monospace")
        : Manuscrites.contains(premier, Qt::CaseInsensitive)                       ? QStringLiteral("cursive")
                                                                                   : QStringLiteral("sans-serif");
    return police + QStringLiteral(", ") + generique;
}
