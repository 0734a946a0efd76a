// A Flash object on a page of a site made by the "Générer" command, static and dynamic: the
// animation is copied into the site's autres folder under its lower-case name, the page holds
// the mark-up pointing at it, and the page (the dynamic site's line file, a table's rows) parses.
#include "cells/flash/webFlash.h"
#include "tests/studio/generation/SiteDeTest.h"

namespace {

class FlashGenere : public SiteDeTest
{
protected:
    // A line of page 2 showing an animation stored in donnees under a name with capitals.
    int32_t flash()
    {
        const int32_t numero = ligne(2, 3, false, webFlash::Type);
        con.Execute(QStringLiteral("INSERT INTO Flash (NumFlash, NomFlash, ChemFichierFlash, HauteurFlash, LargeurFlash, "
                                   "QualiteFlash, BoucleFlash, CouleurFondFlash, IdentifFlash, ClassIdFlash, "
                                   "MustBeExported) VALUES (?, 'Intro', '', 200, 300, 'Haute', True, 0, ?, "
                                   "'D27CDB6E-AE6D-11cf-96B8-444553540000', True)"),
                    {numero, QStringLiteral("fla%1.SWF").arg(numero)});
        QDir().mkpath(donnees());
        FichierTexte::Ecrire(donnees(QStringLiteral("fla%1.SWF").arg(numero)), QStringLiteral("FWS animation"));
        return numero;
    }

    EnregistrementTemporaire genreFlash{webFlash::Type, [] { return std::make_unique<webFlash>(); }};
};

TEST_F(FlashGenere, TheAnimationIsCopiedIntoTheSiteAndThePageParses)
{
    const int32_t n = flash();
    const QString balise = QStringLiteral("<embed src=\"../autres/fla%1.swf\"").arg(n);
    for (const QString& mode : {QStringLiteral("Statique"), QStringLiteral("Dynamique")}) {
        SCOPED_TRACE(mode.toStdString());
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(mode);
        EXPECT_EQ(lire(QStringLiteral("autres/fla%1.swf").arg(n)), "FWS animation");
        QString page;
        for (const QString& f : fichiers())
            if (f.endsWith(QLatin1String("html")) && lire(f).contains(balise))
                page = f;
        ASSERT_FALSE(page.isEmpty()) << fichiers().join(QLatin1Char(' ')).toStdString();
        // The address the page gives, read from the page's folder.
        EXPECT_TRUE(QFileInfo(Chemin::Joindre(dossier, QStringLiteral("pages/../autres/fla%1.swf").arg(n))).isFile());
        const QString contexte = mode == QLatin1String("Statique") ? QString() : QStringLiteral("table");
        EXPECT_EQ(Validateurs::ErreursHtml(Chemin::Joindre(dossier, page), contexte), QStringList()) << page.toStdString();
    }
}

} // namespace
