// The image gallery's work on a real project and real pictures: lines, cells and image objects
// for 4, 3 and 0 pictures a line, the BMP to PNG conversion, thumbnails, and the files of donnees
// that are never replaced.
#include "studio/site/CreationGalerie.h"

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CreationGalerieTest : public ::testing::Test
{
protected:
    CreationGalerieTest()
    {
        projet.Con().Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage) values (7, 'Photos', 'Accueil')"));
        projet.Con().Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values (1, 'Haut', 7, 1)"));
    }

    // A picture of that size in the pictures folder, in the format its extension names.
    QString image(const QString& nom, int largeur = 40, int hauteur = 30, const char* format = nullptr)
    {
        QImage img(largeur, hauteur, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString chemin = images.filePath(nom);
        EXPECT_TRUE(img.save(chemin, format)) << nom.toStdString();
        return chemin;
    }
    void creer(int parLigne, bool vignette = false, int largeur = 0, int hauteur = 0)
    {
        CreationGalerie::Options options;
        options.dossier = images.path();
        options.parLigne = parLigne;
        options.vignette = vignette;
        options.largeur = largeur;
        options.hauteur = hauteur;
        galerie.Creer(projet.Con(), 7, options);
    }
    // Per gallery line (after "Haut"): the count of its cells and their widths.
    QStringList lignes()
    {
        return projet.Lignes(QStringLiteral(
            "select Ligne.PositionLigne, Ligne.SpacePrec, (select count(*) from [Case] where [Case].NumLigne = Ligne.NumLigne), "
            "(select group_concat(LargeurCase) from [Case] where [Case].NumLigne = Ligne.NumLigne) "
            "from Ligne where NumPage = 7 and NumLigne <> 1 order by PositionLigne"));
    }
    QSize taille(const QString& chemin) { return QImage(chemin).size(); }

    ProjetStudioDeTest projet;
    QTemporaryDir images;
    ScopedMessageRecorder messages;
    CreationGalerie galerie;
};

TEST_F(CreationGalerieTest, PicturesFillLinesByTheCountPerLine)
{
    for (int i = 0; i < 10; ++i)
        image(QStringLiteral("photo%1.png").arg(i));
    // Files that are not pictures, and a folder, make nothing.
    QFile notes(images.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    QDir(images.path()).mkdir(QStringLiteral("sous.png"));
    int maximum = -1;
    int pas = 0;
    galerie.Debut = [&maximum](int m) { maximum = m; };
    galerie.Pas = [&pas] { ++pas; };

    creer(4);
    EXPECT_EQ(lignes(), (QStringList{"2|40|4|25,25,25,25", "3|40|4|25,25,25,25", "4|40|2|25,25"}));
    EXPECT_EQ(maximum, 11);
    EXPECT_EQ(pas, 10);
    // Each cell shows its image object, named by its number, pointing at the picture where it lies.
    const QStringList objets = projet.Lignes(QStringLiteral(
        "select Image.nomimage = 'Image_' || Image.numimage, Image.cheminimage, [Case].TypeObjetCase "
        "from [Case] inner join Image on Image.numimage = [Case].NumObjetCase order by Image.numimage"));
    ASSERT_EQ(objets.size(), 10);
    EXPECT_EQ(objets.first(), QStringLiteral("1|%1|Image").arg(images.filePath(QStringLiteral("photo0.png"))));
    EXPECT_EQ(objets.last().section(u'|', 1, 1), images.filePath(QStringLiteral("photo9.png")));
    // Nothing was written into donnees.
    EXPECT_EQ(QDir(projet.Donnees()).entryList(QDir::Files), QStringList{});

    // Three a line leave 10 % of each line; none a line gives each picture a line of its own
    // after an empty first line.
    projet.Con().Execute(QStringLiteral("delete from Ligne where NumLigne <> 1"));
    projet.Con().Execute(QStringLiteral("delete from [Case]"));
    creer(3);
    EXPECT_EQ(lignes(), (QStringList{"2|40|3|30,30,30", "3|40|3|30,30,30", "4|40|3|30,30,30", "5|40|1|30"}));
    projet.Con().Execute(QStringLiteral("delete from Ligne where NumLigne <> 1"));
    projet.Con().Execute(QStringLiteral("delete from [Case]"));
    creer(0);
    QStringList attendues{"2|40|0|Null"};
    for (int i = 3; i <= 12; ++i)
        attendues << QStringLiteral("%1|40|1|100").arg(i);
    EXPECT_EQ(lignes(), attendues);
}

TEST_F(CreationGalerieTest, AnEmptyOrMissingFolderAddsOneEmptyLine)
{
    creer(4);
    EXPECT_EQ(lignes(), QStringList{"2|40|0|Null"});
    CreationGalerie::Options options;
    options.dossier = images.filePath(QStringLiteral("absent"));
    galerie.Creer(projet.Con(), 7, options);
    EXPECT_EQ(lignes(), (QStringList{"2|40|0|Null", "3|40|0|Null"}));
    EXPECT_EQ(CreationGalerie::CompterImages(options.dossier), 0);
}

TEST_F(CreationGalerieTest, BmpPicturesAreShownFromTheirPngInDonnees)
{
    image(QStringLiteral("carte.BMP"), 40, 30, "BMP");
    // A file already holding the conversion's name is kept: the conversion takes another name.
    const int32_t prochain = projet.Lignes(QStringLiteral("select count(*) from Image")).value(0).toInt() + 1;
    const QString occupe = projet.Donnees(QStringLiteral("img%1.png").arg(prochain));
    FichierTexte::EcrireOctets(occupe, "autre");
    creer(4);
    const QStringList objet = projet.Lignes(QStringLiteral("select numimage, fichierimage, cheminimage from Image"));
    ASSERT_EQ(objet.size(), 1);
    const QString k = objet.first().section(u'|', 0, 0);
    EXPECT_EQ(k.toInt(), prochain);
    const QString png = QStringLiteral("img%1_2.png").arg(k);
    EXPECT_EQ(objet.first(), k + u'|' + png + QStringLiteral("|"));
    QImage conversion;
    ASSERT_TRUE(conversion.load(projet.Donnees(png), "PNG"));
    EXPECT_EQ(conversion.size(), QSize(40, 30));
    EXPECT_EQ(FichierTexte::LireOctets(occupe), QByteArray("autre"));
    // Only the file the gallery made is marked new.
    EXPECT_EQ(QDir(projet.Donnees(QStringLiteral("temp"))).entryList(QDir::Files), QStringList{QStringLiteral("new_") + png});
}

TEST_F(CreationGalerieTest, ThumbnailsFitTheBoxUnderFreeNames)
{
    const QString grande = image(QStringLiteral("PHOTO.JPG"), 200, 100, "JPEG");
    const QString petite = image(QStringLiteral("a.b.png"), 20, 20);
    image(QStringLiteral("plan.bmp"), 120, 120, "BMP");
    // A thumbnail name already taken in donnees, whatever its case, is left as it is.
    FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("photo_vi.jpg")), "garder");

    creer(2, true, 50, 50);
    const QStringList objets = projet.Lignes(QStringLiteral(
        "select nomimage = 'Image_' || numimage, fichierimage, cheminimage, autrelien, NumLienPage, CheminGrandeImage "
        "from Image order by numimage"));
    // Folder order: PHOTO.JPG, a.b.png, plan.bmp (by name, capitals first).
    ASSERT_EQ(objets.size(), 3);
    EXPECT_EQ(objets.at(0), QStringLiteral("1|PHOTO_vi_2.jpg|%1|agrandie|-1|%2").arg(projet.Donnees(QStringLiteral("PHOTO_vi_2.jpg")), grande));
    EXPECT_EQ(objets.at(1), QStringLiteral("1|a.b_vi.png|%1|agrandie|-1|%2").arg(projet.Donnees(QStringLiteral("a.b_vi.png")), petite));
    // A BMP's thumbnail stays a BMP; its PNG conversion is made but not shown.
    EXPECT_EQ(objets.at(2).section(u'|', 1, 1), QStringLiteral("plan_vi.bmp"));
    EXPECT_EQ(taille(projet.Donnees(QStringLiteral("PHOTO_vi_2.jpg"))), QSize(50, 25));
    EXPECT_EQ(taille(projet.Donnees(QStringLiteral("a.b_vi.png"))), QSize(20, 20)); // smaller than the box: kept
    EXPECT_EQ(taille(projet.Donnees(QStringLiteral("plan_vi.bmp"))), QSize(50, 50));
    EXPECT_EQ(FichierTexte::LireOctets(projet.Donnees(QStringLiteral("photo_vi.jpg"))), QByteArray("garder"));
    EXPECT_EQ(lignes(), (QStringList{"2|40|2|50,50", "3|40|1|50"}));

    QStringList marques = QDir(projet.Donnees(QStringLiteral("temp"))).entryList(QDir::Files);
    marques.sort();
    EXPECT_EQ(marques, (QStringList{"new_PHOTO_vi_2.jpg", "new_a.b_vi.png",
                                    QStringLiteral("new_img%1.png").arg(projet.Lignes(QStringLiteral("select max(numimage) from Image")).value(0)),
                                    "new_plan_vi.bmp"}));
}

TEST_F(CreationGalerieTest, PictureNamesAndCellWidths)
{
    for (const char* nom : {"a.jpg", "b.JPEG", "c.Gif", "d.png", "e.bmp"})
        EXPECT_TRUE(CreationGalerie::EstImage(QString::fromLatin1(nom))) << nom;
    for (const char* nom : {"a.tif", "jpg", "a.jpg.txt", "a."})
        EXPECT_FALSE(CreationGalerie::EstImage(QString::fromLatin1(nom))) << nom;
    const int16_t largeurs[] = {100, 100, 50, 30, 25};
    for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(CreationGalerie::LargeurCellule(n), largeurs[n]) << n;
}

} // namespace
