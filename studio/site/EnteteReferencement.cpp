/*
 * Builds the meta lines of a page's head by joining fixed lines with lines filled from Valeurs,
 * whose texts are each escaped on insertion.
 */
#include "studio/site/EnteteReferencement.h"

#include "webutils/TexteHtml.h"

QString EnteteReferencement::Generer(const Valeurs& valeurs)
{
    const QString fin = QStringLiteral("\r\n");
    // The debut text must stop right after the opening quote of content, since only the closing
    // quote and bracket are added here. An empty value still produces its line.
    const auto valeur = [&](const char* debut, const QString& v) -> QString {
        return QString::fromUtf8(debut) + TexteHtml::Echapper(v) + QStringLiteral("\">") + fin;
    };
    // Fixed lines add fin themselves while valeur already includes it, so each line ends with
    // exactly one.
    return valeur(R"(<meta name="KEYWORDS" content=")", valeurs.motsCles)
        + valeur(R"(<meta name="DESCRIPTION" content=")", valeurs.description)
        + QStringLiteral(R"(<meta name="PUBLISHER" content="">)") + fin
        + valeur(R"(<meta name="REPLY-TO" content=")", valeurs.email)
        + QStringLiteral(R"(<meta name="CATEGORY" content="FAMILY, INTERNET">)") + fin
        + QStringLiteral(R"(<meta name="ROBOTS" content="INDEX, FOLLOW">)") + fin
        + QStringLiteral(R"(<meta name="DISTRIBUTION" content="GLOBAL">)") + fin
        + QStringLiteral(R"(<meta name="REVISIT-AFTER" content="15 DAY">)") + fin
        + QStringLiteral(R"(<meta name="AUTHOR" LANG="FR" content="TEST">)") + fin
        + valeur(R"(<meta name="COPYRIGHT" content=")", valeurs.copyright)
        + QStringLiteral(R"(<meta name="GENERATOR" content="ORVANE STUDIO">)") + fin
        + QStringLiteral(R"(<meta name="ABSTRACT" content="">)") + fin
        + valeur(R"(<meta name="IDENTIFIER-URL" content=")", valeurs.adresseSite);
}
