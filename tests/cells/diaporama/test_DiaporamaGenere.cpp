// A slideshow on a page of a site made by the "Générer" command, static and dynamic: the page
// holds its block with the pictures' site addresses, the pictures are copied into the site's
// img folder, the page parses, and in the browser the buttons show the copied pictures.
#include "cells/diaporama/webdiaporama.h"
#include "cells/image/WebImage.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/NavigateurDeTest.h"

namespace {

class DiaporamaGenere : public SiteDeTest
{
protected:
    // A line of page 2 showing a slideshow of two pictures stored in donnees; its number.
    int32_t diaporama()
    {
        const int32_t numero = ligne(2, 3, false, webdiaporama::Type);
        con.Execute(QStringLiteral("INSERT INTO Diaporama (numdiaporama, NomDiaporama, labelprec, labelsuiv, "
                                   "TempsAffichage) VALUES (?, 'Vacances', 'Avant', 'Après', 0)"),
                    {numero});
        QDir().mkpath(donnees());
        for (int i = 0; i < 2; ++i) {
            image(donnees(QStringLiteral("IMG%1.PNG").arg(80 + i)), 20 + i, 10);
            con.Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, fichierimage, largeurimage, hauteurimage, "
                                       "MustBeExported) VALUES (?, 'Image diapo', ?, 10, 10, True)"),
                        {80 + i, QStringLiteral("IMG%1.PNG").arg(80 + i)});
            con.Execute(QStringLiteral("INSERT INTO Imagesdiapo (numdiaporama, numimage) VALUES (?, ?)"),
                        {numero, 80 + i});
        }
        return numero;
    }

    EnregistrementTemporaire genreDiaporama{webdiaporama::Type, [] { return std::make_unique<webdiaporama>(); }};
    // The slideshow makes its pictures' objects by kind.
    EnregistrementTemporaire genreImage{WebImage::Type, [] { return std::make_unique<WebImage>(); }};
};

TEST_F(DiaporamaGenere, ThePageShowsTheSlideshowWithItsCopiedPictures)
{
    const int32_t n = diaporama();
    for (const QString mode : {QStringLiteral("Statique"), QStringLiteral("Dynamique")}) {
        SCOPED_TRACE(mode.toStdString());
        generer(mode);
        QString page;
        for (const QString& f : fichiers())
            if (lire(f).contains(QStringLiteral("tabImg%1[0]=").arg(n)))
                page = f;
        ASSERT_FALSE(page.isEmpty()) << fichiers().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(lire(page).contains(QStringLiteral("tabImg%1[0]=\"../img/img80.png\";tabImg%1[1]=\"../img/img81.png\";")
                                            .arg(n)));
        EXPECT_EQ(contenu(Chemin::Joindre(dossier, QStringLiteral("img/img80.png"))),
                  contenu(donnees(QStringLiteral("IMG80.PNG"))));
        EXPECT_EQ(contenu(Chemin::Joindre(dossier, QStringLiteral("img/img81.png"))),
                  contenu(donnees(QStringLiteral("IMG81.PNG"))));
        if (mode == QLatin1String("Statique")) {
            EXPECT_EQ(page, "pages/2_1.html"); // the page's second part, after its page break
            EXPECT_EQ(Validateurs::ErreursHtml(Chemin::Joindre(dossier, page)), QStringList());
            const QString script =
                QStringLiteral("(function() { var img = document.getElementById('diapo_%1'); var w = img.naturalWidth;"
                               "document.getElementsByName('suivant')[0].click();"
                               "return w + '|' + img.getAttribute('src'); })()")
                    .arg(n);
            EXPECT_EQ(DansLeFichier(Chemin::Joindre(dossier, page), script), "20|../img/img81.png");
        }
    }
}

} // namespace
