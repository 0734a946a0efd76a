// A Flash object on a page of a site made by the "Générer" command, static and dynamic: the
// animation is copied into the site's autres folder under its lower-case name, the page holds
// the mark-up pointing at it, the page parses (the dynamic site's line file inside the table
// that includes it), and PHP's server answers for the page and the animation.
#include "tests/cells/flash/SiteAvecFlash.h"

#include "cells/GardePiece.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

namespace {

class FlashGenere : public SiteAvecFlash
{
};

TEST_F(FlashGenere, TheAnimationIsCopiedIntoTheSiteAndThePageParses)
{
    const int32_t n = flash(2, 3);
    const QString balise = QStringLiteral("<embed src=\"../autres/fla%1.swf\"").arg(n);
    for (const QString& mode : {QStringLiteral("Statique"), QStringLiteral("Dynamique")}) {
        SCOPED_TRACE(mode.toStdString());
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(mode);
        EXPECT_EQ(lire(QStringLiteral("autres/fla%1.swf").arg(n)), "FWS animation");
        QString page;
        // A static page, or the dynamic site's line file (a PHP piece).
        for (const QString& f : fichiers())
            if ((f.endsWith(QLatin1String("html")) || f.startsWith(QLatin1String("pages/lignes/")))
                && lire(f).contains(balise))
                page = f;
        ASSERT_FALSE(page.isEmpty()) << fichiers().join(QLatin1Char(' ')).toStdString();
        // The address the page gives, read from the page's folder.
        EXPECT_TRUE(QFileInfo(Chemin::Joindre(dossier, QStringLiteral("pages/../autres/fla%1.swf").arg(n))).isFile());
        if (mode == QLatin1String("Statique")) {
            EXPECT_EQ(Validateurs::ErreursHtml(Chemin::Joindre(dossier, page)), QStringList()) << page.toStdString();
        } else {
            // The line file holds rows that the PHP page includes inside its table.
            const QString entoure = Chemin::Joindre(racine.path(), QStringLiteral("entoure.html"));
            FichierTexte::Ecrire(entoure, QStringLiteral("<!DOCTYPE html><html><head><title>t</title></head><body><table>")
                                              + QString(lire(page)).remove(GardePiece::Code())
                                              + QStringLiteral("</table></body></html>"));
            EXPECT_EQ(Validateurs::ErreursHtml(entoure), QStringList()) << page.toStdString();
            // Served by PHP, the page and the animation answer.
            ServeurPhpDeTest php(dossier);
            ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
            ClientHttpDeTest visiteur;
            EXPECT_EQ(visiteur.Lire(php.Adresse() + QStringLiteral("pages/2.php")).statut, 200);
            const auto animation = visiteur.Lire(php.Adresse() + QStringLiteral("autres/fla%1.swf").arg(n));
            EXPECT_EQ(animation.statut, 200);
            EXPECT_EQ(animation.corps, QByteArray("FWS animation"));
        }
    }
}

} // namespace
