// Every address of the generated site leads to a file, from the home page and its copies at the
// site's root as from the pages folder: a new user puts a slideshow of a folder's pictures and a
// picture on the home page, beside its menus and styles, and generates the site in each of the
// three modes. Each page is read as a file from its folder and served by a host from a folder
// under its root ("/site/"); every href, src, background, url() and script address (the
// slideshow's pictures) names a file that is there.
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "tests/support/LignesDe.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{
// The pages a visitor asks for, from the site's root: the home pages and those of the pages
// folder, without the fragments that they include.
QStringList PagesDuSite(const QString& site, const QStringList& extensions)
{
    QStringList filtres;
    for (const QString& extension : extensions)
        filtres << QStringLiteral("*.") + extension;
    QStringList pages;
    for (const QString& dossier : {QString(), QStringLiteral("pages/")})
        for (const QString& nom : QDir(site + QLatin1Char('/') + dossier).entryList(filtres, QDir::Files, QDir::Name))
            if (!nom.contains(QLatin1String("_inc")))
                pages << dossier + nom;
    return pages;
}

class AdressesAccueilTest : public StudioReelTest
{
protected:
    // The slideshow's place in the insert dialog.
    static constexpr int GenreDiaporama = 11;
};

TEST_F(AdressesAccueilTest, EveryAddressOfTheSiteLeadsToAFileReadFromDiskOrServedUnderAFolder)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    QStringList problemes;

    // Pictures from outside the project: the shop window's for the slideshow, the shop's front.
    const QString vitrine = DossierDePhotos(QStringLiteral("vitrine"));
    const QString devanture = maison.filePath(QStringLiteral("devanture.jpg"));
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    ASSERT_TRUE(image.save(devanture, "JPEG"));

    // The slideshow on a new line of the home page: named, the folder's pictures added.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreDiaporama, [&](frmTessera& t) {
        if (!DiaporamaDuDossier(t, QStringLiteral("Vitrine"), vitrine, problemes))
            return;
        Etape(QStringLiteral("diaporama"));
        ValiderGestionnaire(t, problemes);
    });

    // The shop's front on another line, its file chosen from the picture's editor.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreImage, [&](frmTessera& t) {
        WebImageCtr* i = Editeur<ControleImageEditeur>(t, problemes);
        if (!i)
            return;
        messages.Chemins << devanture;
        EcranReel::CliquerSouris(i->ChercherFichier);
        Etape(QStringLiteral("image"));
        ValiderGestionnaire(t, problemes);
    });
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select TypeObjetCase from [Case] where TypeObjetCase in "
                                              "('Diaporama', 'Image') order by TypeObjetCase")),
              (QStringList{"Diaporama", "Image"}));

    ServirDansChaqueMode(
        [&](const QString& adresse, const QString& accueil) {
            const QString extension = QFileInfo(accueil).suffix();
            QStringList extensions{extension};
            if (extension == QLatin1String("shtml"))
                extensions << QStringLiteral("html");
            EXPECT_EQ(VerifierSite(QStringList{QStringLiteral("adresses"), Export()} + extensions), QStringList());
            const QStringList pages = PagesDuSite(Export(), extensions);
            EXPECT_TRUE(pages.contains(accueil)) << qPrintable(pages.join(u' '));
            EXPECT_EQ(VerifierSite(QStringList{QStringLiteral("adresses-http"), adresse} + pages), QStringList());
            // The slideshow stands on the home page as the visitor gets it.
            EXPECT_EQ(VerifierSite({QStringLiteral("textes"), adresse + accueil, QStringLiteral("tabImg")}),
                      QStringList());
        },
        QStringLiteral("site"));
}
} // namespace
