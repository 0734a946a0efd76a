// The image as a whole: the project save of its outside files, the files it uses, deletion,
// the change check and copies in the same project and into another one.
#include "tests/cells/image/ProjetImage.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/image/CollectionMap.h"
#include "webutils/CImageInfo.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with a fresh ProjetImage, since GoogleTest builds a new fixture per test. The
// tests store an image row through projet, reopen it by number, run one operation on it, then look
// at both sides of the result: the database rows, which Lignes returns with columns joined by "|",
// and the files in the project's data and temporary folders. In the rows, column nomimage holds
// the member identifiantimage, and column fichierimage holds the member nomimage.
class WebImageCopieTest : public ::testing::Test
{
protected:
    // Reads the stored row into a new object, so the tests work on what was saved and not on the
    // object that was filled in.
    WebImage ouvrir(int32_t numero)
    {
        WebImage image;
        image.Ouvrir(numero, &projet.Con());
        return image;
    }
    // Puts the image in cell numero of row 1. The position is given the same value as the number,
    // so cells 1, 2, 3 start at positions 1, 2, 3 and any later renumbering shows in PositionCase.
    void cellule(int numero, int image)
    {
        projet.Con().Execute(QStringLiteral("insert into Case (numcase, numligne, TypeObjetCase, NumObjetCase, PositionCase) "
                                            "values (?, 1, 'Image', ?, ?)"),
                             {numero, image, numero});
    }

    ProjetImage projet;
    // Records the message boxes that would be shown and answers them from Reponses, in order.
    ScopedMessageRecorder messages;
};

TEST_F(WebImageCopieTest, ProjectSaveBringsChosenFilesIn)
{
    struct Cas {
        const char* source;
        const char* nom;
        int type; // CImageInfo's reading of the file brought in
    };
    // The extension test is case-sensitive: "photo.bmp" is converted and becomes a real JPEG named
    // jpg, while "photo.BMP" keeps both its extension and its BMP content. A GIF is brought in as
    // it is.
    for (const Cas& c : {Cas{"photo.bmp", "jpg", CImageInfo::Jpeg}, Cas{"photo.BMP", "BMP", CImageInfo::Bmp},
                         Cas{"logo.gif", "gif", CImageInfo::Gif}}) {
        const QString source = projet.Site(QStringLiteral("choix/") + QLatin1String(c.source));
        ProjetImage::Image(source, 32, 16);
        // The lambda fills the image before it is stored. Only the outside path is set, so the
        // picture is still pending when the project save starts.
        const int32_t numero = projet.NouvelleImage([&](WebImage& i) { i.cheminimage = source; });
        WebImage image = ouvrir(numero);
        image.Sauvegarder();
        const QString nom = QStringLiteral("img%1.%2").arg(numero).arg(QLatin1String(c.nom));
        // The save swaps the two columns: the file name inside the project is filled in and the
        // outside path is emptied. For image 1 and photo.bmp the row reads "img1.jpg|".
        EXPECT_EQ(projet.Lignes(QStringLiteral("select fichierimage, cheminimage from Image where numimage = ?"), {numero}),
                  QStringList{nom + QStringLiteral("|")})
            << c.source;
        // The type is read from the file's content, which tells a real conversion from a mere
        // renaming. The width of 32 shows that the picture kept its size.
        CImageInfo info;
        info.ReadImageInfo(projet.Donnees(nom));
        EXPECT_EQ(info.ImageType(), c.type) << c.source;
        EXPECT_EQ(info.Width(), 32) << c.source;
        EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("new_") + nom))) << c.source;
    }

    // An enlarged picture is brought in unconverted, only without a page link.
    ProjetImage::Image(projet.Site(QStringLiteral("zoom.bmp")), 8, 8);
    const int32_t zoom = projet.NouvelleImage([&](WebImage& i) {
        i.autrelien = QStringLiteral("agrandie");
        i.CheminGrandeImage = projet.Site(QStringLiteral("zoom.bmp"));
    });
    // The enlarged picture takes the image's number followed by "a", which keeps it apart from the
    // main picture of the same image. Its lower-case bmp extension stays, unlike that of a main
    // picture.
    ouvrir(zoom).Sauvegarder();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select GrandeImage, CheminGrandeImage from Image where numimage = ?"), {zoom}),
              QStringList{QStringLiteral("img%1a.bmp|").arg(zoom)});
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("img%1a.bmp").arg(zoom))));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebImageCopieTest, ProjectSaveKeepsAnImageWhosePictureIsGone)
{
    const int32_t numero = projet.NouvelleImage([](WebImage& i) {
        i.identifiantimage = QStringLiteral("Bandeau");
        i.cheminimage = QStringLiteral("/media/cle/bandeau.png");
    });
    cellule(3, numero);
    // Retry makes the save look for the file again. It is still missing, so a second box appears,
    // and Cancel ends the attempt: two answers, two recorded messages.
    messages.Reponses << vbRetry << vbCancel;
    WebImage image = ouvrir(numero);
    image.Sauvegarder();
    // Must stop the test on failure, because the checks below index into the list.
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[0].texte,
              QStringLiteral("Chemin d'accès introuvable :\r\n/media/cle/bandeau.png\r\n pour l'objet Bandeau"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Enregistrement"));
    EXPECT_EQ(messages.Messages[0].boutons, vbRetryCancel);
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // Nothing is deleted: the image stays pending for the next save.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select cheminimage from Image")), QStringList{"/media/cle/bandeau.png"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Case")), QStringList{"1"});

    // A picture the image layer cannot read writes no file: the image stays pending too.
    const QString faux = projet.Site(QStringLiteral("faux.bmp"));
    ProjetImage::Fichier(faux, "pas une image");
    // The same object is given a path that exists but holds plain text. Enregistrer has to store
    // it first, as the check below reads the row. The path stays there and fichierimage stays
    // empty, which gives the trailing "|".
    image.cheminimage = faux;
    image.Enregistrer();
    image.Sauvegarder();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select cheminimage, fichierimage from Image")), QStringList{faux + QStringLiteral("|")});
}

TEST_F(WebImageCopieTest, UsedFilesAndChangeCheck)
{
    // ObjUsed needs no database here. It returns lower-case names, each ended by a line break,
    // with the enlarged picture or document before the main picture.
    WebImage image;
    image.nomimage = QStringLiteral("Img12.JPG");
    EXPECT_EQ(image.ObjUsed(), QStringLiteral("img12.jpg\r\n"));
    image.autrelien = QStringLiteral("adresse");
    // GrandeImage holds an address or a file name depending on autrelien. With "adresse" it is no
    // file of the project, so it must not be listed.
    image.GrandeImage = QStringLiteral("http://a.fr");
    EXPECT_EQ(image.ObjUsed(), QStringLiteral("img12.jpg\r\n"));
    image.autrelien = QStringLiteral("agrandie");
    image.GrandeImage = QStringLiteral("Zoom.PNG");
    EXPECT_EQ(image.ObjUsed(), QStringLiteral("zoom.png\r\nimg12.jpg\r\n"));
    EXPECT_EQ(WebImage().ObjUsed(), QString());

    const int32_t numero = projet.NouvelleImage([](WebImage& i) {
        i.identifiantimage = QStringLiteral("Logo");
        i.descriptifimage = QStringLiteral("Le logo");
    });
    WebImage lue = ouvrir(numero);
    // True means that the object still matches its stored row. Each change below is put back
    // before the next check, so that every false has a single cause.
    EXPECT_TRUE(lue.VerifModif());
    // Only the case of one letter differs, and that already counts as a change.
    lue.identifiantimage = QStringLiteral("logo");
    EXPECT_FALSE(lue.VerifModif());
    lue.identifiantimage = QStringLiteral("Logo");
    lue.StyleDescriptif = 8; // not compared
    EXPECT_TRUE(lue.VerifModif());
    lue.LinkWindows = true;
    EXPECT_FALSE(lue.VerifModif());
    lue.LinkWindows = false;
    // A Null in the row differs from the empty path held by the object, so it is reported as a
    // change.
    projet.Con().Execute(QStringLiteral("update Image set cheminimage = Null"));
    EXPECT_FALSE(lue.VerifModif());
    // With no row left to compare with, the answer is false too.
    projet.Con().Execute(QStringLiteral("delete from Image"));
    EXPECT_FALSE(lue.VerifModif());
}

TEST_F(WebImageCopieTest, DeletionSetsFilesAsideUnlessShared)
{
    for (const char* nom : {"img1.png", "img1a.png", "commun.png"})
        ProjetImage::Image(projet.Donnees(QString::fromLatin1(nom)), 4, 4);
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("doc.pdf")), "pdf");
    // Three images cover the sharing rules: zoom owns both of its files, while document and carte
    // show the same commun.png. Cells 1 to 3 show zoom and cell 4 shows document.
    const int32_t zoom = projet.NouvelleImage([](WebImage& i) {
        i.nomimage = QStringLiteral("img1.png");
        i.autrelien = QStringLiteral("agrandie");
        i.GrandeImage = QStringLiteral("img1a.png");
    });
    const int32_t document = projet.NouvelleImage([](WebImage& i) {
        i.nomimage = QStringLiteral("commun.png");
        i.autrelien = QStringLiteral("file");
        i.GrandeImage = QStringLiteral("doc.pdf");
    });
    const int32_t carte = projet.NouvelleImage([](WebImage& i) {
        i.nomimage = QStringLiteral("commun.png");
        i.autrelien = QStringLiteral("map");
    });
    projet.Con().Execute(QStringLiteral("insert into MapImg (numimage, TypeMap) values (?, 'cercle')"), {carte});
    for (int c = 1; c <= 3; ++c)
        cellule(c, zoom);
    cellule(4, document);

    // The argument is the cell to spare. Cells 1 and 3 go, cell 2 stays although the image row is
    // deleted, and the positions close up: cell 2 moves from 2 to 1 and cell 4 from 4 to 2. Both
    // pictures move from the data folder to the temporary one.
    ouvrir(zoom).supprimer(2);
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("img1.png"))));
    EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("img1.png"))));
    EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("img1a.png"))));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numcase, PositionCase from Case order by numcase")),
              (QStringList{"2|1", "4|2"}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Image where numimage = ?"), {zoom}), QStringList{"0"});

    // The map's picture is shown by another image: it stays. Its areas go.
    ouvrir(carte).supprimer();
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("commun.png"))));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from MapImg")), QStringList{"0"});
    // A linked document stays in donnees.
    ouvrir(document).supprimer(-1);
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("doc.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("commun.png"))));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Case")), QStringList{"1"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Image")), QStringList{"0"});

    // A stored name that reaches out of donnees names no file of the project: nothing is moved.
    ProjetImage::Fichier(projet.Projet() + QStringLiteral("/secret.png"), "secret");
    const int32_t intrus = projet.NouvelleImage([](WebImage& i) {
        i.nomimage = QStringLiteral("../secret.png");
        i.autrelien = QStringLiteral("agrandie");
        i.GrandeImage = QStringLiteral("../secret.png");
    });
    WebImage lue = ouvrir(intrus);
    // The file exists and has content, so a size of 0 shows that the name was not followed out of
    // the data folder.
    EXPECT_EQ(lue.TailleObjet(), 0);
    lue.supprimer();
    EXPECT_EQ(ProjetImage::Lire(projet.Projet() + QStringLiteral("/secret.png")), QStringLiteral("secret"));
    EXPECT_FALSE(QFileInfo::exists(projet.Temp(QStringLiteral("secret.png"))));
}

TEST_F(WebImageCopieTest, CopiesInTheProjectAndIntoAnother)
{
    ProjetImage::Image(projet.Donnees(QStringLiteral("img1.png")), 4, 4);
    const int32_t source = projet.NouvelleImage([](WebImage& i) {
        i.identifiantimage = QStringLiteral("Logo");
        i.nomimage = QStringLiteral("img1.png");
        i.descriptifimage = QStringLiteral("Le logo");
        i.autrelien = QStringLiteral("map");
        i.numLienLigne = -1;
    });
    projet.Con().Execute(QStringLiteral("insert into MapImg (numimage, TypeMap, Ox, Oy, Largeur, Hauteur, Rayon, libelle, "
                                        "Couleur, Fige, LinkWindows, typelien, LienHREF, numpage, numLienLigne, ListePoints) "
                                        "values (?, 'rectangle', 1, 2, 3, 4, 0, 'Zone', 255, 0, 0, 'FICH', 'doc.pdf', -1, -1, ' ')"),
                         {source});

    // The copy is stored under a new number n, which is used both in its label and in its file
    // name: with n = 2, "Copie de Logo_2" and img2.png.
    std::unique_ptr<WebImage> copie = ouvrir(source).Copier();
    const int32_t n = copie->numimage;
    EXPECT_EQ(copie->identifiantimage, QStringLiteral("Copie de Logo_%1").arg(n));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select nomimage, fichierimage, descriptifimage, autrelien, MustBeExported "
                                           "from Image where numimage = ?"),
                            {n}),
              QStringList{QStringLiteral("Copie de Logo_%1|img%1.png|Le logo|map|True").arg(n)});
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("img%1.png").arg(n))));
    EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("new_img%1.png").arg(n))));
    // The copy has its own areas, naming the same files.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numimage, libelle, LienHREF from MapImg order by NumMap")),
              (QStringList{QStringLiteral("%1|Zone|doc.pdf").arg(source), QStringLiteral("%1|Zone|doc.pdf").arg(n)}));
    // A label passed by the caller is used as it stands, with no prefix or number.
    std::unique_ptr<WebImage> nommee = copie->Copier(QStringLiteral("Bandeau"));
    EXPECT_EQ(nommee->identifiantimage, QStringLiteral("Bandeau"));
    // Copying a copy does not repeat "Copie de", it only adds a number. The named copy took n + 1,
    // so this one is n + 2: with n = 2 the label is "Copie de Logo_2_4".
    EXPECT_EQ(copie->Copier()->identifiantimage, QStringLiteral("Copie de Logo_%1_%2").arg(n).arg(n + 2));

    // Into another project open in the studio: the picture comes from the source's donnees.
    const QString dossierSource = projet.Projet();
    ProjetImage ouvert;
    ProjetImage::Image(dossierSource + QStringLiteral("/donnees/img1.png"), 4, 4);
    // Style 6 and page 3 mean something only in the source project. The checks below show what
    // becomes of each: the style is recreated by label under the target's own number 1 and the
    // image follows it, while the page link is reset to -1 and the map link is emptied.
    projet.Con().Execute(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle) values (6, 'Titre', 'Arial')"));
    projet.Con().Execute(QStringLiteral("update Image set StyleDescriptif = 6, NumLienPage = 3 where numimage = ?"), {source});
    // The last argument has no effect on the label: the result is "Logo_1", the source's label and
    // the new number, without "Copie de".
    std::unique_ptr<ObjetPage> transfert = ouvrir(source).CopieTo(&ouvert.Con(), dossierSource, QStringLiteral("ignoré"));
    auto* image = dynamic_cast<WebImage*>(transfert.get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->identifiantimage, QStringLiteral("Logo_1"));
    EXPECT_EQ(ouvert.Lignes(QStringLiteral("select nomimage, fichierimage, NumLienPage, autrelien, StyleDescriptif from Image")),
              QStringList{"Logo_1|img1.png|-1||1"});
    EXPECT_EQ(ouvert.Lignes(QStringLiteral("select NumStyle, StyleLabel from Style where StyleLabel = 'Titre'")),
              QStringList{"1|Titre"});
    EXPECT_TRUE(QFileInfo::exists(ouvert.Donnees(QStringLiteral("img1.png"))));
    EXPECT_TRUE(QFileInfo::exists(ouvert.Temp(QStringLiteral("new_img1.png"))));
}

TEST_F(WebImageCopieTest, WorkingCopiesAreUndoneWhenTheProjectIsNotSaved)
{
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("img1.png")), "version du dernier enregistrement");
    const int32_t numero = projet.NouvelleImage([](WebImage& i) { i.nomimage = QStringLiteral("img1.png"); });
    // The editor replaces the picture: the save keeps its content first.
    WebImage image = ouvrir(numero);
    // Passing true sets the current content of img1.png aside, so this call has to come before the
    // file is overwritten. Otherwise "retouche" would be the content kept.
    image.Enregistrer(true);
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("img1.png")), "retouche");
    std::unique_ptr<WebImage> copie = image.Copier();
    const QString nomCopie = copie->nomimage;
    // Makes sure that the copy's file was really written. Without this, its absence after
    // Restaurer would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(projet.Donnees(nomCopie)));

    // Undoes both kinds of work: the replaced file gets its kept content back, and the file
    // created for the copy is removed.
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(ProjetImage::Lire(projet.Donnees(QStringLiteral("img1.png"))), QStringLiteral("version du dernier enregistrement"));
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(nomCopie)));
}

} // namespace
