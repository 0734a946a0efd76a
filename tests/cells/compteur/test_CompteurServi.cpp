// The counter's fragment as the dynamic generation places it: two pages of a site folder, each
// with its own counter, served by PHP's server over a MariaDB server of the suite's own whose
// account's password holds ' " $ \ and :. Each visit counts once, on its own counter's row;
// the pictures come from the site's folder; the page parses in html5lib, and stays whole when
// the database fails.
#include "platform/files/FichierTexte.h"
#include "tests/cells/compteur/ProjetCompteurDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString MotDePasse = QStringLiteral("p'a\"s$s\\w:d");

class CompteurServiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        base = std::make_unique<ServeurMariaDbDeTest>(QStringLiteral("site"), QStringLiteral("web"), MotDePasse);
    }
    static void TearDownTestSuite() { base.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(base->Demarre()) << base->Erreur().toStdString();
        ASSERT_TRUE(SiteServiDeTest::ViderBase(*base, projet.Programme().Livre())) << base->Erreur().toStdString();
        projet.ModeleLivre();
        projet.Jeu(QStringLiteral("Classic"));
        SiteServiDeTest::Installer(projet.Site(), *base, projet.Programme().Livre());
        QDir().mkpath(projet.Site(QStringLiteral("pages")));
    }

    // A page of the site holding a new counter of that many digits, as the generation frames a
    // cell's content; the counter's number.
    int32_t page(const QString& nom, int16_t digits)
    {
        WebCompteur c;
        c.Initialiser(&projet.Con(), &projet.Web());
        c.NbDigits = digits;
        c.Enregistrer();
        // The generation hands no password down: the page reaches the base through class_db.php.
        const QString fragment = c.Exporter(base->Serveur(), QStringLiteral("site"), QStringLiteral("web"), QString());
        FichierTexte::Ecrire(projet.Site(QStringLiteral("pages/") + nom),
                             QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"fr\">\r\n<head>\r\n"
                                            "<meta charset=\"windows-1252\">\r\n<title>Page</title>\r\n</head>\r\n"
                                            "<body>\r\n<p>Avant</p>\r\n")
                                 + fragment + QStringLiteral("\r\n<p>Après</p>\r\n</body>\r\n</html>\r\n"));
        return c.NumCompteur;
    }

    void demarrer()
    {
        php = std::make_unique<ServeurPhpDeTest>(projet.Site());
        ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    }

    // The digits a visit of the page shows, read from its pictures' names (pictures reached
    // from `racine`).
    QString visiter(const QString& nom, QByteArray* corps = nullptr, const QString& racine = QStringLiteral("../"),
                    const QString& dossier = QStringLiteral("pages/"))
    {
        const auto reponse = visiteur.Lire(php->Adresse() + dossier + nom);
        EXPECT_EQ(reponse.statut, 200);
        if (corps)
            *corps = reponse.corps;
        QString chiffres;
        const QRegularExpression image(QStringLiteral("<img src=\"") + QRegularExpression::escape(racine)
                                       + QStringLiteral("img/compteur/classic/(.)\\.gif\""));
        for (auto it = image.globalMatch(QString::fromLatin1(reponse.corps)); it.hasNext();)
            chiffres += it.next().captured(1);
        return chiffres;
    }

    QString valeurServeur(int32_t numero)
    {
        return base->Sql(QStringLiteral("USE site; SELECT ValCompteur FROM compteur WHERE Numcompteur = %1;").arg(numero))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .join(QLatin1Char(','));
    }

    QStringList erreursHtml(const QByteArray& corps)
    {
        const QString fichier = projet.Site(QStringLiteral("reponse.html"));
        FichierTexte::EcrireOctets(fichier, corps);
        return Validateurs::ErreursHtml(fichier);
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> base;
    ScopedMessageRecorder messages;
    ProjetCompteurDeTest projet;
    std::unique_ptr<ServeurPhpDeTest> php;
    ClientHttpDeTest visiteur;
};

TEST_F(CompteurServiTest, EachVisitCountsOnceOnItsOwnCounter)
{
    const int32_t accueil = page(QStringLiteral("1.php"), 5);
    const int32_t contact = page(QStringLiteral("2.php"), 3);
    demarrer();

    EXPECT_EQ(visiter(QStringLiteral("1.php")), "00001");
    QByteArray corps;
    EXPECT_EQ(visiter(QStringLiteral("1.php"), &corps), "00002");
    EXPECT_EQ(valeurServeur(accueil), "2");
    EXPECT_EQ(visiter(QStringLiteral("2.php")), "001");
    EXPECT_EQ(valeurServeur(contact), "1");
    EXPECT_EQ(valeurServeur(accueil), "2");

    EXPECT_TRUE(corps.contains("<p>Avant</p>") && corps.contains("<p>Apr\xe8s</p>")) << corps.toStdString();
    EXPECT_TRUE(corps.contains("<table border=\"0\" bgcolor=\"#000000\" cellpadding=\"2\" cellspacing=\"0\"><tr><td>"
                               "<table border=\"0\" bgcolor=\"#FFFFFF\" cellpadding=\"2\""))
        << corps.toStdString();
    EXPECT_EQ(erreursHtml(corps), QStringList{});

    // The pictures are the set the export put into the site.
    const auto image = visiteur.Lire(php->Adresse() + QStringLiteral("img/compteur/classic/2.gif"));
    EXPECT_EQ(image.statut, 200);
    EXPECT_EQ(image.corps, "Classic 2");

    // No page and no file of the site but the account's own holds the password.
    for (const QString& fichier : {QStringLiteral("pages/1.php"), QStringLiteral("pages/2.php")})
        EXPECT_FALSE(FichierTexte::LireOctets(projet.Site(fichier)).contains("s$s")) << fichier.toStdString();
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(CompteurServiTest, APageWhoseDatabaseFailsStaysWholeWithoutCounter)
{
    const int32_t accueil = page(QStringLiteral("1.php"), 5);
    demarrer();
    EXPECT_EQ(visiter(QStringLiteral("1.php")), "00001");
    base->Sql(QStringLiteral("USE site; DROP TABLE compteur;"));

    QByteArray corps;
    EXPECT_EQ(visiter(QStringLiteral("1.php"), &corps), "");
    EXPECT_FALSE(corps.contains("<table")) << corps.toStdString();
    EXPECT_TRUE(corps.contains("<p>Apr\xe8s</p>\r\n</body>\r\n</html>")) << corps.toStdString();
    EXPECT_EQ(erreursHtml(corps), QStringList{});
    (void)accueil;
}

TEST_F(CompteurServiTest, OnTheHomePageThePicturesAreReachedFromTheRoot)
{
    // The home page at the site's root includes the content of a page of the pages folder.
    page(QStringLiteral("0_inc.php"), 4);
    FichierTexte::Ecrire(projet.Site(QStringLiteral("index.php")),
                         QStringLiteral("<?php include __DIR__ . '/pages/0_inc.php'; ?>"));
    demarrer();
    QByteArray corps;
    EXPECT_EQ(visiter(QStringLiteral("index.php"), &corps, QString(), QString()), "0001") << corps.toStdString();
    EXPECT_EQ(visiter(QStringLiteral("0_inc.php")), "0002");
}

} // namespace
