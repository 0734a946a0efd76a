// The image object's record: creation, loading, storing, copy into another database, size,
// paths and the copy of its files into the generated site.
#include "cells/ObjetsTessera.h"
#include "tests/cells/image/ProjetImage.h"

#include "cells/RegistreObjets.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Runs the image object against a project database and its folders, and checks it from both sides:
// through its fields and through rows read back with plain SQL, whose columns are joined by a bar.
// The fixture gives every test its own project and a recorder of messages, so a test can demand
// one exact text or none at all. An image gets its connection from Initialiser or Ouvrir, or by
// hand, before Enregistrer writes its row. Other tests follow the files: pictures in the data
// folder, working copies in the temporary folder, and lower-case copies in the generated site.
class WebImageTest : public ::testing::Test
{
protected:
    ProjetImage projet;
    ScopedMessageRecorder messages;
};

TEST_F(WebImageTest, InitialiserAddsARowAndTheKindIsRegistered)
{
    WebImage image;
    // The row is inserted at once, before any Enregistrer, and its number is returned; the second
    // image created further down gets 2.
    const int32_t numero = image.Initialiser(&projet.Con());
    EXPECT_EQ(numero, 1);
    EXPECT_EQ(image.identifiantimage, QStringLiteral("Nouveau"));
    EXPECT_TRUE(image.nomimage.isEmpty());
    EXPECT_EQ(image.numlienimage, -1);
    EXPECT_TRUE(image.Modif);
    EXPECT_TRUE(image.AfficheDescriptif);
    // Two names cross between object and table: identifiantimage is stored in the column nomimage,
    // and the property nomimage, the file name, in fichierimage. Hence "Nouveau" in the first
    // column and nothing in the second.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select nomimage, fichierimage, NumLienPage, numLienLigne, descriptifimage, "
                                           "hauteurimage, largeurimage, autrelien, MustBeExported, LinkWindows from Image")),
              QStringList{"Nouveau||-1|-1||0|0||True|False"});
    EXPECT_EQ(WebImage().Initialiser(&projet.Con()), 2);

    // Creer makes an object from the name of its kind, so the kinds have to be registered first.
    EnregistrerObjetsTessera();
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(QStringLiteral("Image"));
    ASSERT_TRUE(objet);
    EXPECT_EQ(objet->TypeObjet(), QStringLiteral("Image"));
    ASSERT_TRUE(objet->Ouvrir(numero, &projet.Con()));
    EXPECT_EQ(objet->Nom(), QStringLiteral("Nouveau"));
    // The registry is reached through static calls and is not part of the fixture, so the kind is
    // taken out again here.
    RegistreObjets::Retirer(QStringLiteral("Image"));
}

TEST_F(WebImageTest, StoredImageOpensWithEveryField)
{
    // The page has to exist before the image is opened, because the link's name and category are
    // looked up from it.
    projet.Page(4, QStringLiteral("Produits"), QStringLiteral("Catalogue"));
    ProjetImage::Image(projet.Donnees(QStringLiteral("grande.png")), 30, 20);
    const int32_t numero = projet.NouvelleImage([](WebImage& image) {
        image.identifiantimage = QStringLiteral("Logo");
        image.nomimage = QStringLiteral("img1.png");
        image.descriptifimage = QStringLiteral("Le logo");
        image.largeurimage = 120;
        image.hauteurimage = 80;
        image.numlienimage = 4;
        image.numLienLigne = 17;
        image.LinkWindows = true;
        image.AfficheDescriptif = false;
        image.StyleDescriptif = 3;
        // Set to false on purpose, to show that the value stored does not come from the property.
        image.MustBeExported = false;
    });
    // Enregistrer stores MustBeExported True whatever the property holds.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select MustBeExported from Image")), QStringList{"True"});

    WebImage image;
    ASSERT_TRUE(image.Ouvrir(numero, &projet.Con()));
    EXPECT_EQ(image.numimage, numero);
    EXPECT_EQ(image.identifiantimage, QStringLiteral("Logo"));
    EXPECT_EQ(image.nomimage, QStringLiteral("img1.png"));
    EXPECT_EQ(image.descriptifimage, QStringLiteral("Le logo"));
    EXPECT_EQ(image.largeurimage, 120);
    EXPECT_EQ(image.hauteurimage, 80);
    EXPECT_EQ(image.numlienimage, 4);
    EXPECT_EQ(image.numLienLigne, 17);
    EXPECT_TRUE(image.LinkWindows);
    EXPECT_FALSE(image.AfficheDescriptif);
    EXPECT_EQ(image.StyleDescriptif, 3);
    EXPECT_TRUE(image.MustBeExported);
    // Both come from page 4 and not from the image's row: the third argument given to Page is the
    // link's name, the second its category.
    EXPECT_EQ(image.IdentifiantLien, QStringLiteral("Catalogue"));
    EXPECT_EQ(image.TypeLienimage, QStringLiteral("Produits"));
    EXPECT_EQ(image.Modifie, -1);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebImageTest, OuvrirTreatsNullsGoneFilesAndGonePages)
{
    // A row whose added columns are Null.
    projet.Con().Execute(QStringLiteral("insert into Image (numimage, nomimage, fichierimage, autrelien, GrandeImage, "
                                        "CheminGrandeImage, numLienLigne, LinkWindows, AfficheDescriptif, "
                                        "StyleDescriptif) values (5, 'Ancienne', 'a.gif', 'agrandie', 'absente.jpg', "
                                        "'/nulle/part.jpg', Null, Null, Null, Null)"));
    WebImage image;
    ASSERT_TRUE(image.Ouvrir(5, &projet.Con()));
    // The insert leaves NumLienPage out, and the image reads that as no link.
    EXPECT_EQ(image.numlienimage, -1);
    EXPECT_EQ(image.numLienLigne, -1);
    // Neither the stored name nor the pending path leads to an existing file, so both are emptied
    // on loading.
    EXPECT_TRUE(image.GrandeImage.isEmpty());
    EXPECT_TRUE(image.CheminGrandeImage.isEmpty());
    // Null reads as true here, although a new image is stored with False: an older row and a new
    // one differ on this field.
    EXPECT_TRUE(image.LinkWindows);
    EXPECT_TRUE(image.AfficheDescriptif);
    EXPECT_EQ(image.StyleDescriptif, -1);
    EXPECT_TRUE(image.IdentifiantLien.isEmpty());

    // An address keeps its text unchecked; a pending second file that exists brings back the
    // stored name even when that file is not in donnees.
    ProjetImage::Image(projet.Site(QStringLiteral("choisie.jpg")), 8, 8);
    // Two cases at once: row 6 holds an address and a link to a page that does not exist, row 7 an
    // enlarged picture whose pending file exists on disk.
    projet.Con().Execute(QStringLiteral("insert into Image (numimage, nomimage, fichierimage, NumLienPage, autrelien, "
                                        "GrandeImage, CheminGrandeImage) values (6, 'Web', 'b.gif', 9, 'adresse', "
                                        "'www.exemple.fr', 'x'), (7, 'Zoom', 'c.gif', -1, 'agrandie', 'img7a.jpg', ?)"),
                         {projet.Site(QStringLiteral("choisie.jpg"))});
    WebImage web;
    web.Ouvrir(6, &projet.Con());
    EXPECT_EQ(web.GrandeImage, QStringLiteral("www.exemple.fr"));
    // With an address there is no second file to bring in, so the stored path 'x' is dropped.
    EXPECT_TRUE(web.CheminGrandeImage.isEmpty());
    // Page 9 does not exist: the link stays, its name and category are empty.
    EXPECT_EQ(web.numlienimage, 9);
    EXPECT_TRUE(web.TypeLienimage.isEmpty());
    WebImage zoom;
    zoom.Ouvrir(7, &projet.Con());
    EXPECT_EQ(zoom.GrandeImage, QStringLiteral("img7a.jpg"));
    EXPECT_EQ(zoom.CheminGrandeImage, projet.Site(QStringLiteral("choisie.jpg")));

    // A number without a row keeps what the object held.
    zoom.Ouvrir(99, &projet.Con());
    EXPECT_EQ(zoom.identifiantimage, QStringLiteral("Zoom"));
    EXPECT_EQ(zoom.Modifie, -1);
    // Missing files, a missing page and a missing row all pass without a message; a missing
    // column, tested next, does not.
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebImageTest, MissingColumnShowsTheDatabaseFormatMessage)
{
    const int32_t numero = projet.NouvelleImage([](WebImage& image) { image.identifiantimage = QStringLiteral("Logo"); });
    projet.Con().Execute(QStringLiteral("alter table Image drop column StyleDescriptif"));
    projet.Con().SchemaModifie();
    WebImage image;
    // The failure is reported by one message and a false result, not by an exception. The object
    // is left partly filled, so a caller must not take it as unchanged after a failed Ouvrir.
    EXPECT_FALSE(image.Ouvrir(numero, &projet.Con()));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Format de base de données incorrecte\r\nContactez Orvane-Atelier !"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // The columns before the missing one are loaded.
    EXPECT_EQ(image.identifiantimage, QStringLiteral("Logo"));
}

TEST_F(WebImageTest, EnregistrerChecksTheSecondFileAndKeepsWorkingCopies)
{
    // Both pictures really exist in the data folder: the second file is kept in the row only if it
    // is found, and the working copies are made from these files.
    ProjetImage::Image(projet.Donnees(QStringLiteral("img1.png")), 10, 10);
    ProjetImage::Image(projet.Donnees(QStringLiteral("img1a.png")), 20, 20);
    WebImage image;
    image.Initialiser(&projet.Con());
    image.nomimage = QStringLiteral("img1.png");
    image.autrelien = QStringLiteral("agrandie");
    // No such file exists, so the save goes through but leaves the column empty.
    image.GrandeImage = QStringLiteral("absente.png");
    image.Enregistrer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select fichierimage, GrandeImage, CheminGrandeImage from Image")),
              QStringList{"img1.png||"});

    image.GrandeImage = QStringLiteral("img1a.png");
    // True asks for working copies, named "copie_" plus the file name, in the temporary folder.
    // Which second file to copy is decided by the row as it was before this save, not by the
    // property just set.
    image.Enregistrer(true);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select GrandeImage from Image")), QStringList{"img1a.png"});
    EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("copie_img1.png"))));
    // The old second file was empty in the row: no copy of it.
    EXPECT_FALSE(QFileInfo::exists(projet.Temp(QStringLiteral("copie_img1a.png"))));

    // The copy holds the content of the last save: a second save does not replace it.
    ProjetImage::Fichier(projet.Temp(QStringLiteral("copie_img1.png")), "sauvegarde");
    // The row now holds img1a.png from the save before, so this time the second file gets its copy
    // too.
    image.Enregistrer(true);
    EXPECT_EQ(ProjetImage::Lire(projet.Temp(QStringLiteral("copie_img1.png"))), QStringLiteral("sauvegarde"));
    EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("copie_img1a.png"))));

    // An address is stored unchecked; a number without row writes nothing.
    image.autrelien = QStringLiteral("adresse");
    image.GrandeImage = QStringLiteral("www.exemple.fr");
    image.Enregistrer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select GrandeImage from Image")), QStringList{"www.exemple.fr"});
    WebImage orpheline;
    // Connection and number are set by hand, without Initialiser, so no row 42 exists. The count
    // below stays at 1: saving updates a row and never inserts a missing one.
    orpheline.ConnexionImage = &projet.Con();
    orpheline.numimage = 42;
    EXPECT_FALSE(orpheline.Enregistrer(true));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Image")), QStringList{"1"});
}

TEST_F(WebImageTest, EnregistrerSousCopiesTheRowIntoAnotherDatabase)
{
    // A second project whose Image table starts empty, so the single row found later can only be
    // the copy.
    ProjetImage autre(false);
    WebImage image;
    image.Initialiser(&projet.Con());
    image.identifiantimage = QStringLiteral("Bandeau");
    image.nomimage = QStringLiteral("img1.gif");
    image.autrelien = QStringLiteral("file");
    image.numLienLigne = 8;
    image.Enregistrer();
    // Added after Enregistrer, so that only EnregistrerSous can be what removes it.
    projet.Con().Execute(QStringLiteral("insert into MapImg (numimage, TypeMap) values (?, 'cercle')"), {image.numimage});
    // False does not mean failure here, as the row is in the other database afterwards. The second
    // argument, 12, becomes the copy's page link, while the line link 8 is not carried over and
    // becomes -1.
    EXPECT_FALSE(image.EnregistrerSous(&autre.Con(), 12));
    EXPECT_EQ(autre.Lignes(QStringLiteral("select nomimage, fichierimage, NumLienPage, numLienLigne, autrelien, "
                                          "MustBeExported from Image")),
              QStringList{"Bandeau|img1.gif|12|-1|file|True"});
    // Areas of an image that is no map are left-overs: they go.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from MapImg")), QStringList{"0"});
}

TEST_F(WebImageTest, SizePathsAndFilesOfTheSite)
{
    // The files have different lengths, 1234 and 77, so a size tells which one was read. Their
    // content need not be a real picture.
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("Photo.JPG")), QByteArray(1234, 'x'));
    ProjetImage::Fichier(projet.Site(QStringLiteral("choisie.png")), QByteArray(77, 'y'));
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("Notice.PDF")), "pdf");
    // This image is neither created nor opened, so it has no row: size, paths and export work from
    // its file names alone.
    WebImage image;
    image.nomimage = QStringLiteral("Photo.JPG");
    EXPECT_EQ(image.TailleObjet(), 1234);
    // With true the result is the link used inside the site, relative and in lower case; without
    // it, the path on disk with its case kept.
    EXPECT_EQ(image.GetCheminImage(true), QStringLiteral("../img/photo.jpg"));
    EXPECT_EQ(image.GetCheminImage(), projet.Donnees(QStringLiteral("Photo.JPG")));
    // A path chosen on disk takes precedence over the file named in nomimage, for the size as well
    // as the path.
    image.cheminimage = projet.Site(QStringLiteral("choisie.png"));
    EXPECT_EQ(image.TailleObjet(), 77);
    EXPECT_EQ(image.GetCheminImage(), projet.Site(QStringLiteral("choisie.png")));
    image.cheminimage = QStringLiteral("/nulle/part.png");
    // A chosen file that is gone counts as 0; there is no falling back to Photo.JPG and its 1234
    // bytes.
    EXPECT_EQ(image.TailleObjet(), 0);

    // Picture into img, document into autres, both in lower case.
    image.cheminimage.clear();
    image.autrelien = QStringLiteral("file");
    image.GrandeImage = QStringLiteral("Notice.PDF");
    image.MustBeExported = true;
    image.ExporterFichier();
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("img/photo.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("autres/notice.pdf"))));
    // A picture chosen on disk and not yet brought in goes from where it is, under its link's name.
    image.cheminimage = projet.Site(QStringLiteral("choisie.png"));
    image.nomimage = QStringLiteral("Choisie.PNG");
    EXPECT_EQ(image.GetCheminImage(true), QStringLiteral("../img/choisie.png"));
    image.ExporterFichier();
    // The 77 bytes show that the content came from the chosen path, since the data folder has no
    // file of that name.
    EXPECT_EQ(FichierTexte::LireOctets(projet.Site(QStringLiteral("img/choisie.png"))), QByteArray(77, 'y'));
    // One whose file is gone is left out, without a failure.
    image.cheminimage = QStringLiteral("/nulle/part.png");
    image.nomimage = QStringLiteral("part.png");
    EXPECT_NO_THROW(image.ExporterFichier());
    EXPECT_FALSE(QFileInfo::exists(projet.Site(QStringLiteral("img/part.png"))));

    // Not to be exported: the folders exist, nothing is copied.
    ProjetImage vide;
    WebImage rien;
    rien.nomimage = QStringLiteral("x.gif");
    rien.ExporterFichier();
    EXPECT_TRUE(QFileInfo(vide.Site(QStringLiteral("img"))).isDir());
    EXPECT_TRUE(QFileInfo(vide.Site(QStringLiteral("autres"))).isDir());
    EXPECT_TRUE(QDir(vide.Site(QStringLiteral("img"))).isEmpty());
}

TEST_F(WebImageTest, TemplateImageTakesTheProgramPicture)
{
    // The picture is supplied with the program and not by the fixture; without it the checks below
    // would fail for a reason unrelated to the image.
    ASSERT_TRUE(QFileInfo(ProgramFolder::Fichier(QStringLiteral("\\bmp\\new_img.gif"))).isFile());
    WebImage image;
    const int32_t numero = image.InitialiserModele(&projet.Con());
    // The file name is built from the row's number, so number 3 would give ModObjet_3.gif and two
    // templates do not share a file.
    EXPECT_EQ(image.nomimage, QStringLiteral("ModObjet_%1.gif").arg(numero));
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(image.nomimage)));
    // The picture is there twice: under its own name in the data folder, and with "new_" in front
    // in the temporary folder.
    EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("new_") + image.nomimage)));
}

} // namespace
