// Counters in a site made by the "Générer" command in the dynamic mode, one on a page and one on
// the home page, served by PHP's server over a MariaDB server whose password breaks raw quotes:
// the generation puts the pictures and the VezuzIde rows in place, each visit counts on its own
// counter, the home page at the root shows its pictures, and the pages parse with every local
// link, the pictures included, answering.
#include "platform/files/ProgramFolder.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/SiteServiDeTest.h"

#include "cells/compteur/WebCompteur.h"

#include <QRegularExpression>

namespace {

class CompteurGenereTest : public SiteDeTest
{
protected:
    // A last line of page `numPage` showing a counter of `digits` digits; the counter's number.
    int32_t compteur(int32_t numPage, int16_t digits)
    {
        const int32_t numero = ligne(numPage, 9, false, WebCompteur::Type);
        con.Execute(QStringLiteral("INSERT INTO Compteur (NumCompteur, NomCompteur, TypeCompteur, CouleurCases, "
                                   "CouleurCadre, CouleurMarge, EspacementCases, LargeurCadre, LargeurMarge, NbDigits, "
                                   "MustBeExported) VALUES (?, 'Visites', 'Classic', 16777215, 0, 16777215, 2, 2, 2, ?, "
                                   "True)"),
                    {numero, digits});
        return numero;
    }

    // The digits a visit shows, read from the names of its pictures reached from `racine`.
    QString visiter(const QString& adresse, const QString& racine)
    {
        const auto reponse = visiteur.Lire(adresse);
        EXPECT_EQ(reponse.statut, 200) << adresse.toStdString();
        const QRegularExpression image(QStringLiteral("<img src=\"") + QRegularExpression::escape(racine)
                                       + QStringLiteral("img/compteur/classic/(.)\\.gif\""));
        QString chiffres;
        for (auto it = image.globalMatch(QString::fromLatin1(reponse.corps)); it.hasNext();)
            chiffres += it.next().captured(1);
        return chiffres;
    }

    ClientHttpDeTest visiteur;
    EnregistrementTemporaire genreCompteur{WebCompteur::Type, [] { return std::make_unique<WebCompteur>(); }};
};

TEST_F(CompteurGenereTest, TheGeneratedSiteCountsEachPagesVisits)
{
    const QString motDePasse = QStringLiteral("mot'de\"pa$s\\e");
    ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), motDePasse);
    ASSERT_TRUE(base.Demarre()) << base.Erreur().toStdString();
    hote.projet.MysqlServeur = base.Serveur();
    hote.projet.MysqlPassword = motDePasse;
    ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << base.Erreur().toStdString();
    // Without an intro page the home page at the root shows page 0.
    con.Execute(QStringLiteral("DELETE FROM [Case] WHERE numligne IN (SELECT numligne FROM Ligne WHERE numpage = 7)"));
    con.Execute(QStringLiteral("DELETE FROM Ligne WHERE numpage = 7"));
    con.Execute(QStringLiteral("DELETE FROM Page WHERE NumPage = 7"));
    const int32_t articles = compteur(4, 5);
    const int32_t accueil = compteur(0, 3);

    generer(QStringLiteral("Dynamique"));
    for (int chiffre = 0; chiffre <= 9; ++chiffre)
        EXPECT_TRUE(QFileInfo(Chemin::Joindre(dossier, QStringLiteral("img/compteur/classic/%1.gif").arg(chiffre))).isFile());
    EXPECT_EQ(LignesDe(vezuzide, QStringLiteral("SELECT NumCompteur, valcompteur FROM Compteur ORDER BY NumCompteur")),
              (QStringList{QString::number(qMin(articles, accueil)) + "|0", QString::number(qMax(articles, accueil)) + "|0"}));
    // No generated page holds the account.
    for (const QString& fichier : fichiers())
        if (fichier != QLatin1String("include/config_db.php"))
            EXPECT_FALSE(FichierTexte::LireOctets(Chemin::Joindre(dossier, fichier)).contains("pa$s")) << fichier.toStdString();

    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    EXPECT_EQ(visiter(php.Adresse() + QStringLiteral("pages/4.php"), QStringLiteral("../")), "00001");
    EXPECT_EQ(visiter(php.Adresse() + QStringLiteral("pages/4.php"), QStringLiteral("../")), "00002");
    EXPECT_EQ(visiter(php.Adresse() + QStringLiteral("index.php"), QString()), "001");
    EXPECT_EQ(visiter(php.Adresse() + QStringLiteral("pages/0.php"), QStringLiteral("../")), "002");
    EXPECT_EQ(base.Sql(QStringLiteral("USE site; SELECT Numcompteur, ValCompteur FROM compteur ORDER BY Numcompteur;"))
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                  .replaceInStrings(QStringLiteral("\t"), QStringLiteral("|")),
              (QStringList{QString::number(qMin(articles, accueil)) + "|2",
                           QString::number(qMax(articles, accueil)) + "|2"}));
    EXPECT_EQ(verifier(QStringList{"http", php.Adresse(), "index.php", "pages/0.php", "pages/4.php"}), QStringList());
}

} // namespace
