// The page pictures without a window, on real picture files in a project folder: what a BMP
// becomes, and what donnees/temp records of the files the choosers and the image editor touch.
#include "studio/pages/ImagesPage.h"

#include "platform/base/Erreur.h"
#include "tests/support/Fichiers.h"
#include "tests/support/NumeroErreur.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString image(const QString& chemin, const char* format, QSize taille = {30, 20})
{
    QImage i(taille, QImage::Format_RGB32);
    i.fill(QColor(200, 40, 10));
    EXPECT_TRUE(i.save(chemin, format)) << chemin.toStdString();
    return chemin;
}

QStringList temp(const ProjetStudioDeTest& projet)
{
    return QDir(projet.Donnees(QStringLiteral("temp"))).entryList(QDir::Files, QDir::Name);
}

TEST(ImagesPageTest, OnlyAFileWhoseNameEndsInBmpIsOne)
{
    const struct {
        const char* chemin;
        bool bmp;
    } cas[] = {{"/a/fond.bmp", true},   {"/a/fond.BMP", true},   {"/a/fond.Bmp", true}, {"/a/fond.jpeg", false},
               {"/a.bmp/fond", false},  {"/a/fond", false},      {"bmp", false},        {"/a/fond.bmp.png", false}};
    for (const auto& c : cas)
        EXPECT_EQ(ImagesPage::EstBmp(QString::fromLatin1(c.chemin)), c.bmp) << c.chemin;
}

TEST(ImagesPageTest, ABmpOfAnyCaseBecomesAPngOfItsSizeMarkedNew)
{
    ProjetStudioDeTest projet;
    QTemporaryDir ailleurs;
    for (const char* nom : {"fond.bmp", "fond.BMP"}) {
        SCOPED_TRACE(nom);
        const QString source = image(ailleurs.filePath(QString::fromLatin1(nom)), "BMP");
        const QString valeur = ImagesPage::Preparer(source, ImagesPage::Fond, 7);
        EXPECT_EQ(valeur, projet.Donnees(QStringLiteral("temp_imgfond_7.png")));
        QImageReader lecteur(valeur);
        EXPECT_EQ(lecteur.format(), QByteArray("png"));
        EXPECT_EQ(lecteur.size(), QSize(30, 20));
        // Made since the last save: only its new_ marker, however often it is made again.
        EXPECT_EQ(temp(projet), QStringList{"new_temp_imgfond_7.png"});
    }
    // Other pictures are taken as chosen, and nothing is written.
    const QString jpeg = image(ailleurs.filePath(QStringLiteral("a.jpeg")), "JPEG");
    EXPECT_EQ(ImagesPage::Preparer(jpeg, ImagesPage::Precedente, 7), jpeg);
    EXPECT_EQ(QDir(projet.Donnees()).entryList(QDir::Files), QStringList{"temp_imgfond_7.png"});
}

TEST(ImagesPageTest, AConversionOverASavedFileKeepsItsContentOnceAndAFailureMakesNoFile)
{
    ProjetStudioDeTest projet;
    QTemporaryDir ailleurs;
    const QString stocke = projet.Donnees(QStringLiteral("temp_imgsuiv_3.png"));
    EcrireOctets(stocke, "enregistrée");
    ImagesPage::Preparer(image(ailleurs.filePath(QStringLiteral("a.bmp")), "BMP"), ImagesPage::Suivante, 3);
    ImagesPage::Preparer(image(ailleurs.filePath(QStringLiteral("b.bmp")), "BMP", {8, 8}), ImagesPage::Suivante, 3);
    EXPECT_EQ(temp(projet), QStringList{"copie_temp_imgsuiv_3.png"});
    EXPECT_EQ(OctetsDe(projet.Donnees(QStringLiteral("temp/copie_temp_imgsuiv_3.png"))), QByteArray("enregistrée"));
    EXPECT_EQ(QImageReader(stocke).size(), QSize(8, 8));

    // A file that is no picture: the error reaches the caller and no file is made; the mark made
    // before the conversion, empty, would only take away a file made since the save.
    const QString faux = ailleurs.filePath(QStringLiteral("faux.bmp"));
    EcrireOctets(faux, "pas une image");
    EXPECT_EQ(NumeroErreur([&] { ImagesPage::Preparer(faux, ImagesPage::Precedente, 3); }), 481);
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("temp_imgprec_3.png"))));
    EXPECT_EQ(temp(projet), (QStringList{"copie_temp_imgsuiv_3.png", "new_temp_imgprec_3.png"}));
    EXPECT_EQ(OctetsDe(projet.Donnees(QStringLiteral("temp/new_temp_imgprec_3.png"))), QByteArray());
}

TEST(ImagesPageTest, RetouchingAFileOfDonneesKeepsItsSavedContentOnce)
{
    ProjetStudioDeTest projet;
    QTemporaryDir ailleurs;
    EXPECT_EQ(ImagesPage::Fichier(QStringLiteral("imgsuiv_7.gif")), projet.Donnees(QStringLiteral("imgsuiv_7.gif")));
    EXPECT_EQ(ImagesPage::Fichier(QStringLiteral("C:\\images\\a.gif")), QStringLiteral("C:/images/a.gif"));

    const QString fichier = projet.Donnees(QStringLiteral("imgsuiv_7.gif"));
    EcrireOctets(fichier, "enregistrée");
    ImagesPage::ProtegerAvantRetouche(fichier);
    EcrireOctets(fichier, "retouchée");
    ImagesPage::ProtegerAvantRetouche(fichier);
    EXPECT_EQ(OctetsDe(projet.Donnees(QStringLiteral("temp/copie_imgsuiv_7.gif"))), QByteArray("enregistrée"));

    // A file made since the save, and a file outside the project, get nothing.
    const QString nouveau = projet.Donnees(QStringLiteral("imgprec_7.png"));
    EcrireOctets(nouveau, "nouvelle");
    EcrireOctets(projet.Donnees(QStringLiteral("temp/new_imgprec_7.png")), "");
    ImagesPage::ProtegerAvantRetouche(nouveau);
    const QString dehors = ailleurs.filePath(QStringLiteral("c.png"));
    EcrireOctets(dehors, "c");
    ImagesPage::ProtegerAvantRetouche(dehors);
    EXPECT_EQ(temp(projet), (QStringList{"copie_imgsuiv_7.gif", "new_imgprec_7.png"}));
}

} // namespace
