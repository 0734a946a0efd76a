// The generated site as a whole: the outbox over the copy kept as sent, the kept copy of one mode
// only, and the files that leave the site with a change of mode, until a later run writes them.
#include "studio/project/SiteGenere.h"

#include "platform/files/FichierTexte.h"
#include "webutils/IndexVide.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SiteGenereTest : public ::testing::Test
{
protected:
    QString boite() const { return racine.filePath(QStringLiteral("_OrvaneTrans")); }
    QString envoye() const { return SiteGenere::DossierEnvoye(boite()); }

    static void ecrire(const QString& dossier, const QString& relatif, const QByteArray& octets)
    {
        const QString chemin = QDir(dossier).filePath(relatif);
        QDir().mkpath(QFileInfo(chemin).path());
        FichierTexte::EcrireOctets(chemin, octets);
    }
    // A transfer: what the outbox held is kept as sent.
    void envoyer()
    {
        QDir(envoye()).removeRecursively();
        QDir().rename(boite(), envoye());
        QDir().mkpath(boite());
    }

    QTemporaryDir racine;
};

TEST_F(SiteGenereTest, TheOutboxOverTheKeptCopy)
{
    ecrire(envoye(), QStringLiteral("index.html"), "accueil envoyé");
    ecrire(envoye(), QStringLiteral("pages/0.html"), "page envoyée");
    ecrire(boite(), QStringLiteral("pages/0.html"), "page générée");
    // Before any note: the kept copy is the site's, whatever the mode.
    const SiteGenere site(boite(), QStringLiteral("Dynamique"));
    EXPECT_TRUE(site.CopieDuMode());
    EXPECT_EQ(site.Fichier(QStringLiteral("pages/0.html")), QDir(boite()).filePath(QStringLiteral("pages/0.html")));
    EXPECT_EQ(site.Fichier(QStringLiteral("index.html")), QDir(envoye()).filePath(QStringLiteral("index.html")));
    EXPECT_EQ(site.Fichier(QStringLiteral("pages/1.html")), QString());
}

TEST_F(SiteGenereTest, AChangeOfModeLeavesTheFormerModesFilesButGuardsAndRecordsFiles)
{
    ecrire(boite(), QStringLiteral("index.html"), "accueil statique");
    ecrire(boite(), QStringLiteral("pages/index.html"), IndexVide::Octets);
    ecrire(boite(), QStringLiteral("pages/non_dispo.html"), "non disponible");
    ecrire(boite(), QStringLiteral("img/photo.png"), "png");
    SiteGenere::Noter(boite(), QStringLiteral("Statique"));
    envoyer();
    ecrire(envoye(), QStringLiteral("fichiers/tomme.png"), "fiche");
    ecrire(envoye(), QStringLiteral("mysql/.htaccess"), "Require all denied");

    // A run in the dynamic mode reads nothing of the static site.
    const SiteGenere pendant(boite(), QStringLiteral("Dynamique"));
    EXPECT_FALSE(pendant.CopieDuMode());
    EXPECT_EQ(pendant.Fichier(QStringLiteral("index.html")), QString());
    ecrire(boite(), QStringLiteral("index.php"), "accueil dynamique");
    ecrire(boite(), QStringLiteral("img/photo.png"), "png");
    SiteGenere::Noter(boite(), QStringLiteral("Dynamique"));
    EXPECT_EQ(SiteGenere::Partis(boite()), (QStringList{"index.html", "pages/non_dispo.html"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(envoye()).filePath(QStringLiteral("index.html"))));
    for (const char* reste : {"pages/index.html", "fichiers/tomme.png", "mysql/.htaccess", "img/photo.png"})
        EXPECT_TRUE(QFileInfo::exists(QDir(envoye()).filePath(QLatin1String(reste)))) << reste;
    EXPECT_TRUE(SiteGenere(boite(), QStringLiteral("Dynamique")).CopieDuMode());

    // Back to the static mode: what the run writes again is part of the site again, and what the
    // dynamic mode had leaves in turn.
    envoyer();
    ecrire(boite(), QStringLiteral("index.html"), "accueil statique");
    ecrire(boite(), QStringLiteral("img/photo.png"), "png");
    SiteGenere::Noter(boite(), QStringLiteral("Statique"));
    EXPECT_EQ(SiteGenere::Partis(boite()), (QStringList{"index.php", "pages/non_dispo.html"}));
    EXPECT_EQ(SiteGenere(boite(), QStringLiteral("Statique")).Fichier(QStringLiteral("index.html")),
              QDir(boite()).filePath(QStringLiteral("index.html")));
}

} // namespace
