// A news box on a page of a site made by the "Générer" command: the page holds its block and
// starts it once loaded, its links name the mode's page files, a picture link's popup page and
// picture are in the site, and the page parses.
#include "tests/studio/generation/SiteDeTest.h"

#include "cells/news/webnews.h"
#include "platform/files/Chemin.h"

#include <QRegularExpression>

namespace {

class NewsGeneree : public SiteDeTest
{
protected:
    // The box of the first line of page 2, with a page link and a picture link.
    void SetUp() override
    {
        SiteDeTest::SetUp();
        Recordset rs;
        rs.Open(QStringLiteral("SELECT min(numligne) AS n FROM Ligne WHERE numpage = 2"), &con);
        numero = rs.Entier("n", 0);
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(donnees("vue.png"), "PNG"));
        webnews boite;
        boite.Ouvrir(numero, &con);
        const std::unique_ptr<PorteurLien> lien = boite.PorteurLien();
        lien->numlien = 4;
        lien->LinkWindows = true;
        lienPage = -1;
        lien->AjouterLien(lienPage, webnews::Type);
        lien->numlien = -1;
        lien->FileAutreLien = QStringLiteral("vue.png");
        lien->LinkWindows = false;
        lienImage = -1;
        lien->AjouterLien(lienImage, webnews::Type);
        boite.ListNews().Add(-1, QStringLiteral("Plan"), QStringLiteral("La page vide"), -1, -1, lienPage, 1);
        boite.ListNews().Add(-1, QStringLiteral("Photo"), QStringLiteral("L'image"), -1, -1, lienImage, 2);
        boite.Enregistrer();
    }

    // The text of a generated file, empty when there is none.
    QString page(const QString& nom) const
    {
        const QString chemin = Chemin::Joindre(dossier, nom);
        return QFileInfo(chemin).isFile() ? FichierTexte::Lire(chemin) : QString();
    }

    int32_t numero = 0;
    int32_t lienPage = -1;
    int32_t lienImage = -1;
    EnregistrementTemporaire genreNews{webnews::Type, [] { return std::make_unique<webnews>(); }};
};

TEST_F(NewsGeneree, ThePageHoldsAndStartsTheTicker)
{
    const QString o = QStringLiteral("objscroll") + QString::number(numero);
    for (const auto& [option, extension] : {std::pair{"Statique", ".html"}, std::pair{"Dynamique", ".php"}}) {
        SCOPED_TRACE(option);
        generer(QString::fromLatin1(option));
        // The dynamic page takes its body from an included script, and each line from a file.
        const QString texte = page(QStringLiteral("pages/2") + QString::fromLatin1(extension))
                              + page(QStringLiteral("pages/2_inc.php"))
                              + page(QStringLiteral("pages/lignes/") + QString::number(numero)
                                     + QString::fromLatin1(extension));
        EXPECT_TRUE(texte.contains(o + QStringLiteral("_message[0]='<span><a class=\"liendefaut\"href=\"4")
                                   + QString::fromLatin1(extension) + QStringLiteral("\" target=\"_blank\">Plan<")));
        const qsizetype depart = texte.indexOf(QStringLiteral("function startanim() {"));
        ASSERT_GE(depart, 0);
        EXPECT_GT(texte.indexOf(o + QStringLiteral("_start();"), depart), depart);
        const QString popup = QStringLiteral("pages/spreview_news") + QString::number(numero) + QLatin1Char('_')
                              + QString::number(lienImage) + QStringLiteral(".html");
        EXPECT_TRUE(page(popup).contains(QStringLiteral("src= \"../autres/vue.png\"")));
        EXPECT_TRUE(QFileInfo(Chemin::Joindre(dossier, QStringLiteral("autres/vue.png"))).isFile());
        if (QLatin1String(option) == QLatin1String("Statique"))
            EXPECT_EQ(Validateurs::ErreursHtml(Chemin::Joindre(dossier, QStringLiteral("pages/2.html"))), QStringList());
    }
}

// A page cut into sub-pages: each sub-page starts the boxes it shows and no other, whose start
// function it would not define.
TEST_F(NewsGeneree, EachSubPageStartsOnlyTheBoxesItShows)
{
    // Every box of the page holds an item: an empty one has nothing to start.
    QList<int32_t> boites;
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT NumNews FROM News WHERE NumNews IN (SELECT numligne FROM Ligne WHERE numpage = 2)"),
                &con);
        for (; !rs.Eof(); rs.MoveNext())
            boites << rs.Entier("NumNews", -1);
    }
    for (const int32_t n : boites) {
        webnews boite;
        boite.Ouvrir(n, &con);
        if (boite.ListNews().Count() == 0) {
            boite.ListNews().Add(-1, QStringLiteral("Info"), QString(), -1, -1, -1, 1);
            boite.Enregistrer();
        }
    }
    generer(QStringLiteral("Statique"));
    static const QRegularExpression demarre(QStringLiteral("(objscroll\\d+)_start\\(\\);"));
    static const QRegularExpression definie(QStringLiteral("function (objscroll\\d+)_start\\(\\)"));
    int sousPages = 0;
    for (const QString& nom : fichiers()) {
        if (!QRegularExpression(QStringLiteral("^pages/2(_\\d+)?\\.html$")).match(nom).hasMatch())
            continue;
        ++sousPages;
        const QString texte = page(nom);
        const QString appels = texte.mid(texte.indexOf(QStringLiteral("function startanim() {")));
        QStringList demarrees, definies;
        for (auto it = demarre.globalMatch(appels); it.hasNext();)
            demarrees << it.next().captured(1);
        for (auto it = definie.globalMatch(texte); it.hasNext();)
            definies << it.next().captured(1);
        EXPECT_EQ(demarrees, definies) << qPrintable(nom);
        EXPECT_FALSE(definies.isEmpty()) << qPrintable(nom);
    }
    EXPECT_GE(sousPages, 2);
}

} // namespace
