// Sitemaps in a site made by the "Générer" command, one on the home page and one on a page of a
// category, in the three modes: the pages parse in html5lib and every local link answers, read
// from disk in the static mode, served by lighttpd's server-side includes and by PHP's server in
// the two others; the sitemap's links name the page files of the mode.
#include "cells/plansite/webplansite.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QRegularExpression>
#include <memory>

namespace {

class PlanSiteGenereTest : public SiteDeTest
{
protected:
    // A last line of page `numPage` showing a new sitemap, pages listed, no colour; the line's
    // number, which is the sitemap's.
    int32_t plan(int32_t numPage, int position)
    {
        const int32_t numero = ligne(numPage, position, false, webplansite::Type);
        con.Execute(QStringLiteral("INSERT INTO PlanSite (numPlanSite, nomPlansite, optPages, optDecal, DecalPourcent, "
                                   "StyleRubrique, StylePage, couleurRubrique, couleurPage, MustBeExported) "
                                   "VALUES (?, 'Plan', True, True, 10, -1, -1, -1, -1, True)"),
                    {numero});
        return numero;
    }

    // The targets of the sitemap's links in the generated files that hold it, by file.
    QMap<QString, QStringList> liens() const
    {
        static const QRegularExpression lien(
            QStringLiteral("<a class=\"liendefaut\" href=\"([^\"]*)\" target=\"_self\">"));
        QMap<QString, QStringList> parFichier;
        for (const QString& fichier : fichiers()) {
            const QString texte = lire(fichier);
            if (!texte.contains(QLatin1String("<a class=\"liendefaut\">Rubrique</a>")))
                continue;
            QStringList cibles;
            for (auto it = lien.globalMatch(texte); it.hasNext();)
                cibles << it.next().captured(1);
            parFichier[fichier] = cibles;
        }
        return parFichier;
    }

    std::unique_ptr<ServeurPhpDeTest> php;
    std::unique_ptr<ServeurLighttpdDeTest> lighttpd;
    EnregistrementTemporaire genrePlan{webplansite::Type, [] { return std::make_unique<webplansite>(); }};
};

TEST_F(PlanSiteGenereTest, PagesWithASitemapParseAndItsLinksReachThePagesOfEachMode)
{
    plan(0, 3);
    const int32_t ligne4 = plan(4, 1);
    struct Cas {
        const char* option;
        QString extension;
        QString pageAvecPlan; // the file that holds the line of page 4 (%1: the line's number)
    } cas[] = {
        {"Statique", ".html", "pages/4.html"},
        {"Statique_ssl", ".shtml", "pages/lignes/%1.html"},
        {"Dynamique", ".php", "pages/lignes/%1.php"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.option);
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(QString::fromLatin1(c.option));
        const QString x = c.extension;
        // Accueil and Membres link their home pages, Rubrique (none) its label only; the pages
        // of Rubrique follow it, the "$" pages and the categories off the menu are left out.
        const QMap<QString, QStringList> trouves = liens();
        const QString fichier = c.pageAvecPlan.contains(QLatin1String("%1")) ? c.pageAvecPlan.arg(ligne4) : c.pageAvecPlan;
        ASSERT_TRUE(trouves.contains(fichier)) << QStringList(trouves.keys()).join(' ').toStdString();
        EXPECT_EQ(trouves.value(fichier), (QStringList{"0" + x, "2" + x, "3" + x, "4" + x, "5" + x}));
        for (const QString& cible : trouves.value(fichier))
            EXPECT_TRUE(QFileInfo(Chemin::Joindre(dossier, QStringLiteral("pages/") + cible)).isFile())
                << cible.toStdString();

        const QStringList pages{"index" + x, "pages/0" + x, "pages/4" + x};
        if (x == QLatin1String(".html")) {
            EXPECT_EQ(verifier({"fichiers", dossier, x}), QStringList());
            continue;
        }
        QString adresse;
        if (x == QLatin1String(".php")) {
            php = std::make_unique<ServeurPhpDeTest>(dossier);
            ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
            adresse = php->Adresse();
        } else {
            lighttpd = std::make_unique<ServeurLighttpdDeTest>(dossier);
            ASSERT_TRUE(lighttpd->Demarre()) << lighttpd->Erreur().toStdString();
            adresse = lighttpd->Adresse();
        }
        EXPECT_EQ(verifier(QStringList{"http", adresse} + pages), QStringList());
    }
}

} // namespace
