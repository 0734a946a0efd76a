// The site's search as a new user makes and visits it on the real display. The first page gets a
// search box that looks into the texts ("Inclure le contenu des objets textes"); the site, in
// the dynamic mode, is generated and sent with Ctrl+I to the FTP server (pyftpdlib) that PHP's
// server serves over a MariaDB of the test's own. A text about cheeses is then written on another
// page and Ctrl+I generates what the studio marked and sends it: the index in the project and on
// the server holds its words without the punctuation around them, and a visitor finds each word
// as typed (in brackets, before "!", after an apostrophe) and sees it as typed.
#include "cells/recherche/ui/ControleRechercheEditeur.h"
#include "cells/recherche/ui/WebRechercheCtr.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ServeursPublicationDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QCheckBox>
#include <QRegularExpression>
#include <QTreeWidgetItemIterator>

namespace
{
constexpr int GenreRecherche = 3;
const QString TexteFromages = QStringLiteral("Nos fromages (AOP) : le Morbier, l'affiné du mois… et, sur le Comté ! "
                                             "(-10 % sur le Comté).");

class RechercheReelleTest : public StudioReelTest
{
protected:
    // The results page's rows, each as "word found|link of the page's name".
    static QStringList Resultats(const QString& page)
    {
        static const QRegularExpression ligne(QStringLiteral(
            "<tr><td><a class=\"Rech-?\\d+\" href=\"\\d+\\.php\"><b>\\d+</b></a></td><td><a class=\"Rech-?\\d+\" "
            "href=\"\\d+\\.php\">([^<]*)</a></td><td><a class=\"Rech-?\\d+\" href=\"([^\"]*)\">"));
        QStringList lignes;
        for (const QRegularExpressionMatch& m : ligne.globalMatch(page))
            lignes << m.captured(1) + QLatin1Char('|') + m.captured(2);
        return lignes;
    }

    // The page of the first cell of that kind.
    int32_t PageDe(const QString& genre)
    {
        return LignesDe(*Fenetre().con,
                        QStringLiteral("select Ligne.numpage from Ligne, [Case] where [Case].numligne = Ligne.numligne "
                                       "and [Case].TypeObjetCase = ?"),
                        {genre})
            .value(0, QStringLiteral("-1"))
            .toInt();
    }
};

TEST_F(RechercheReelleTest, ANewTextOnAnotherPageIsFoundAsTypedAfterAnOrdinaryGeneration)
{
    ServeursPublicationDeTest serveurs(QStringLiteral("fromagerie"), QStringLiteral("cremier"),
                                       QStringLiteral("f0urme'd\"Ambert"));
    ASSERT_TRUE(serveurs.Demarrent()) << qPrintable(serveurs.Erreur());
    Ouvrir(CreerProjet(QStringLiteral("Fromagerie du Jura")));
    frmPrincipal& f = Fenetre();
    QStringList problemes;

    // The search box on the first page, looking into the texts.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreRecherche, [&](frmTessera& t) {
        WebRechercheCtr* r = Editeur<ControleRechercheEditeur>(t, problemes);
        if (!r)
            return;
        // A new box searches the texts of the pages out of the box.
        if (!r->optrech[1]->isChecked())
            problemes << QStringLiteral("text option not ticked");
        Etape(QStringLiteral("recherche"));
        ValiderGestionnaire(t, problemes);
    });
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    ASSERT_EQ(problemes, QStringList());

    serveurs.Renseigner(f.InfosProjet);
    ModeDynamique();
    ASSERT_FALSE(HasFatalFailure());
    Publier();
    ASSERT_FALSE(HasFatalFailure());

    const QString resultats = serveurs.hebergement.AdresseSite()
        + QStringLiteral("pages/rech%1.php").arg(PageDe(QStringLiteral("Recherche")));
    ClientHttpDeTest visiteur;
    const auto chercher = [&](const QString& mots) {
        const ClientHttpDeTest::Reponse r = visiteur.Poster(resultats, {{QStringLiteral("MotsCles"), mots}});
        EXPECT_EQ(r.statut, 200) << qPrintable(mots);
        return Resultats(r.Texte());
    };
    EXPECT_EQ(chercher(QStringLiteral("Morbier")), QStringList());

    // The text on the second page of the tree, then Ctrl+I again.
    QTreeWidgetItem* autre = nullptr;
    int pages = 0;
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i && !autre; ++i)
        if (frmPrincipal::CleNoeud(*i).startsWith(QLatin1String("pa")) && ++pages == 2)
            autre = *i;
    ASSERT_NE(autre, nullptr);
    LigneAvecTexte(TexteFromages, autre);
    ASSERT_FALSE(HasFatalFailure());
    const int32_t pageTexte = PageDe(QStringLiteral("Texte"));
    ASSERT_NE(pageTexte, PageDe(QStringLiteral("Recherche")));
    Publier();
    ASSERT_FALSE(HasFatalFailure());

    // The words, without their punctuation, in the project's index and on the server.
    const QStringList locaux = LignesDe(*f.ConVezuzIde, QStringLiteral("select NomMotCle from MotCle order by NomMotCle"));
    for (const QString mot : {"10", "affine", "aop", "comte", "morbier"})
        EXPECT_TRUE(locaux.contains(mot)) << qPrintable(mot) << ": " << qPrintable(locaux.join(u' '));
    const QString serveur = serveurs.mariadb.Sql(
        QStringLiteral("SET NAMES utf8mb4; SELECT NomMotCle FROM fromagerie.motcle ORDER BY NomMotCle;"));
    EXPECT_EQ(serveur.split(QLatin1Char('\n'), Qt::SkipEmptyParts), locaux);

    const QString lien = QString::number(pageTexte) + QStringLiteral(".php");
    const struct {
        QString tape, trouve;
    } cas[] = {
        {QStringLiteral("Comté"), QStringLiteral("Comté")},     {QStringLiteral("Morbier"), QStringLiteral("Morbier")},
        {QStringLiteral("affiné"), QStringLiteral("affiné")},   {QStringLiteral("AOP"), QStringLiteral("AOP")},
        {QStringLiteral("(Morbier)!"), QStringLiteral("Morbier")}, {QStringLiteral("l'affiné"), QStringLiteral("affiné")},
    };
    for (const auto& c : cas) {
        const QStringList lignes = chercher(c.tape);
        ASSERT_EQ(lignes.size(), 1) << qPrintable(c.tape) << ": " << qPrintable(lignes.join(u' '));
        EXPECT_EQ(lignes.first().section(QLatin1Char('|'), 0, 0), c.trouve);
        EXPECT_TRUE(lignes.first().section(QLatin1Char('|'), 1).startsWith(lien)) << qPrintable(lignes.first());
    }
}
} // namespace
