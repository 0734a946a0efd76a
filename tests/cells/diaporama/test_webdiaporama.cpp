// The slideshow's rows on a new project: creation, loading with Null columns and slide order,
// saving new slides as image objects of their own with real pictures (a BMP, an unreadable
// file, a picture too large for the image row), removals, slides whose image row is gone, the
// change check, copies with their pictures, and deletion with its cells.
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "tests/cells/diaporama/ProjetDiaporamaDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Rows are compared as text, with columns joined by "|", Null columns as "Null" and flags as
// "True" or "False". The sort keeps the expected lists stable.
const QString Lignes = QStringLiteral("select numdiaporama, NomDiaporama, labelprec, labelsuiv, TempsAffichage, "
                                      "MustBeExported from Diaporama order by numdiaporama");
const QString Diapos = QStringLiteral("select num, numdiaporama, numimage from Imagesdiapo order by num");

// Slide numbers as the object holds them in memory, in list order, to compare with what the tables
// hold.
QList<int32_t> nums(const webdiaporama& d)
{
    QList<int32_t> liste;
    for (const ImageDiapo& diapo : d.Images)
        liste << diapo.num;
    return liste;
}

// The recorder is declared before the project, so it is already in place while the project is
// created and still there while it is destroyed.
class Diaporama : public ::testing::Test
{
protected:
    ScopedMessageRecorder messages;
    ProjetDiaporamaDeTest projet;
};

// With no row the first number is 1. Once 7 is stored the next is 8: the gap from 2 to 6 is not
// filled.
TEST_F(Diaporama, InitialiserNumbersAfterTheLargestAndWritesTheDefaults)
{
    webdiaporama d;
    EXPECT_EQ(d.Initialiser(&projet.Con()), 1);
    // Only the number and name are given, so the captions and time stay Null in the table, unlike
    // those of the rows Initialiser writes.
    projet.Con().Execute(QStringLiteral("INSERT INTO Diaporama (numdiaporama, NomDiaporama) VALUES (7, 'Sept')"));
    webdiaporama e;
    EXPECT_EQ(e.Initialiser(&projet.Con()), 8);
    EXPECT_EQ(projet.Lignes(Lignes), (QStringList{"1|Nouveau|Image précédente|Image suivante|0|True",
                                                  "7|Sept|Null|Null|Null|True",
                                                  "8|Nouveau|Image précédente|Image suivante|0|True"}));
    // The object carries the same defaults as its new row, with no need to open it again.
    EXPECT_EQ(e.labelprec, "Image précédente");
    EXPECT_EQ(e.labelsuiv, "Image suivante");
    EXPECT_EQ(e.Images.Count(), 0);
    EXPECT_FALSE(e.Modif);

    // Goes through the registry, as code that knows only the kind's name does, and reads the row
    // through the base class.
    EnregistrerObjetsTessera();
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(QStringLiteral("Diaporama"));
    ASSERT_TRUE(objet);
    ASSERT_TRUE(objet->Ouvrir(7, &projet.Con()));
    EXPECT_EQ(objet->Nom(), "Sept");
}

TEST_F(Diaporama, NullColumnsLoadAsTheDefaultsAndSlidesComeInStoredOrder)
{
    projet.Con().Execute(QStringLiteral("INSERT INTO Diaporama (numdiaporama) VALUES (3)"));
    projet.Con().Execute(QStringLiteral("INSERT INTO Diaporama (numdiaporama, NomDiaporama) VALUES (4, 'Quatre')"));
    // Slides of slideshow 3 are inserted as 12, 5, 9 to show that loading sorts them by num. Slide
    // 20 belongs to slideshow 4 and must not appear with them. Each image number is the slide's
    // plus 100, with no image row stored for it.
    for (const auto& [num, diapo] : QList<std::pair<int, int>>{{12, 3}, {5, 3}, {9, 3}, {20, 4}})
        projet.Con().Execute(QStringLiteral("INSERT INTO Imagesdiapo (num, numdiaporama, numimage) VALUES (?, ?, ?)"),
                             {num, diapo, num + 100});
    webdiaporama d;
    // A value other than the default, so that the 0 expected after loading proves that a Null
    // column resets the member instead of leaving it alone.
    d.TempsAffichage = 9;
    d.Ouvrir(3, &projet.Con());
    // The name given for a Null column differs from "Nouveau", the one Initialiser writes.
    EXPECT_EQ(d.NomDiaporama, "Nouveau diaporama");
    EXPECT_EQ(d.labelprec, "Image précédente");
    EXPECT_EQ(d.labelsuiv, "Image suivante");
    EXPECT_EQ(d.TempsAffichage, 0);
    EXPECT_EQ(d.Modifie, -1);
    EXPECT_EQ(nums(d), (QList<int32_t>{5, 9, 12}));
    // Item counts from 1, so this is slide 5 with image 105. As that image has no row, the slide
    // loads with an empty path.
    EXPECT_EQ(d.Images.Item(1).numimage, 105);
    EXPECT_EQ(d.Images.Item(1).cheminimage, QString());

    // The same object opened on another slideshow holds that one's slides only.
    d.Ouvrir(4, &projet.Con());
    EXPECT_EQ(nums(d), QList<int32_t>{20});
    // A number with no row keeps what was loaded.
    d.Ouvrir(99, &projet.Con());
    EXPECT_EQ(d.NomDiaporama, "Quatre");
    EXPECT_EQ(nums(d), QList<int32_t>{20});
}

// Saving a new slide makes its image object from the chosen picture, whatever the picture is.
TEST_F(Diaporama, ANewSlideBecomesAnImageObjectSizedFromItsPicture)
{
    // The expected size is written "width|height", the form in which the query below returns the
    // two columns.
    struct Cas {
        const char* quoi;
        QString chemin;
        QString taille;
    };
    // A picture whose size can't be used still gives a slide and an image object, stored with the
    // size 0|0.
    const QList<Cas> cas{
        {"jpeg", projet.Photo(QStringLiteral("a.jpg"), 40, 30), "40|30"},
        {"bmp", projet.Photo(QStringLiteral("b.bmp"), 17, 9), "17|9"},
        {"unreadable", projet.Fichier(QStringLiteral("c.png"), "pas une image"), "0|0"},
        {"missing", projet.Photos(QStringLiteral("absente.gif")), "0|0"},
        // A PNG header claiming 40000 pixels: more than the image row holds.
        {"too wide", projet.Fichier(QStringLiteral("d.png"),
                                    QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200009c40000000100806000000")),
         "0|0"},
    };
    // The largest slide number is 7, so the first case stores slide 8. The cases add up on the
    // same slideshow, each one opening it again with the slides saved before it.
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {4, 7}, {50, 51}, {"img50.jpg", "img51.jpg"});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        webdiaporama d;
        d.Ouvrir(3, &projet.Con());
        // Must be read before Add lengthens the list. The first case finds two slides and gets
        // position 3, which also ends up in the image's name, "Image diapo 3_3".
        const int position = d.Images.Count() + 1;
        // The expected number is one above the largest in the whole table, whichever slideshow
        // that slide belongs to, and has to be read before the save adds its row.
        const int32_t attendu = projet.Lignes(QStringLiteral("select max(num) + 1 from Imagesdiapo")).value(0).toInt();
        // The two -1 stand for the slide and image numbers, which are given only by the save. Add
        // returns a reference into the list, so the path set next reaches the stored slide.
        ImageDiapo& nouvelle = d.Images.Add(-1, 3, -1);
        nouvelle.cheminimage = c.chemin;
        // VerifModif returns true when the object matches the database and false when there is
        // something to save.
        EXPECT_FALSE(d.VerifModif());
        d.Enregistrer();
        const ImageDiapo& stockee = d.Images.Item(position);
        EXPECT_EQ(stockee.num, attendu);
        EXPECT_EQ(projet.Lignes(QStringLiteral("select numdiaporama, numimage from Imagesdiapo where num = ?"), {attendu}),
                  QStringList{QStringLiteral("3|%1").arg(stockee.numimage)});
        // The object's name goes into both nomimage and fichierimage, while the chosen path is
        // kept in cheminimage. The path and size are passed to a single arg call, so a percent
        // sign in the path can't be taken for a place marker.
        EXPECT_EQ(projet.Lignes(QStringLiteral("select nomimage, fichierimage, cheminimage, largeurimage, hauteurimage, "
                                               "MustBeExported from Image where numimage = ?"),
                                {stockee.numimage}),
                  QStringList{QStringLiteral("Image diapo 3_%1|Image diapo 3_%1|%2|%3|True")
                                  .arg(position)
                                  .arg(c.chemin, c.taille)});
        EXPECT_TRUE(d.VerifModif());
    }
    // The stored slides were left as they were.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select num, numimage from Imagesdiapo where num < 8 order by num")),
              (QStringList{"4|50", "7|51"}));
    // The helper's name "img 50" is still there: saving did not rename the image object of a slide
    // that already had one.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select nomimage from Image where numimage = 50")), QStringList{"img 50"});
}

TEST_F(Diaporama, RemovedSlidesLeaveTheDatabaseAndTheList)
{
    // Only this picture exists on disk, so its absence at the end shows that the deletion removed
    // it.
    projet.Donnee(QStringLiteral("img50.jpg"), "50");
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {4, 5, 6}, {50, 51, 52}, {"img50.jpg", "img51.jpg", "img52.jpg"});
    webdiaporama d;
    d.Ouvrir(3, &projet.Con());
    EXPECT_TRUE(d.VerifModif());
    // Sets a mark and nothing more: the row, the image object and the file stay until Enregistrer.
    d.Images.Item(1).supprimer = true;
    // Only marked: still a change to save.
    EXPECT_FALSE(d.VerifModif());
    // Added and removed before any save: nothing stored for it.
    ImageDiapo& passagere = d.Images.Add(-1, 3, -1);
    passagere.cheminimage = projet.Photo(QStringLiteral("a.png"), 4, 4);
    passagere.supprimer = true;
    d.Enregistrer();
    // Slide 4 and image 50 are gone together. Had the passing slide been stored, a further row
    // would show here.
    EXPECT_EQ(projet.Lignes(Diapos), (QStringList{"5|3|51", "6|3|52"}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numimage from Image order by numimage")), (QStringList{"51", "52"}));
    // The save also drops both marked slides from the list in memory, which is why the change
    // check passes next without reopening.
    EXPECT_EQ(nums(d), (QList<int32_t>{5, 6}));
    EXPECT_TRUE(d.VerifModif());
    // The picture of the deleted image left donnees.
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("img50.jpg"))));
}

// A slide whose image row was deleted (its picture vanished at a project save) goes at the next
// save, and is neither copied nor exported.
TEST_F(Diaporama, ASlideWhoseImageRowIsGoneIsDroppedAtTheNextSave)
{
    projet.Donnee(QStringLiteral("img50.jpg"), "50");
    projet.Donnee(QStringLiteral("img52.jpg"), "52");
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {4, 5, 6}, {50, 51, 52}, {"img50.jpg", "img51.jpg", "img52.jpg"});
    // Deletes the image row alone, so slide 5 stays in Imagesdiapo pointing at an image that no
    // longer exists.
    projet.Con().Execute(QStringLiteral("delete from Image where numimage = 51"));
    webdiaporama d;
    d.Ouvrir(3, &projet.Con());

    // Copied before the save, while slide 5 is still stored, so it is the copy itself that leaves
    // it out.
    auto copie = d.Copier();
    EXPECT_EQ(copie->Images.Count(), 2);

    // The save removes slide 5 although nobody marked it, and slides 4 and 6 keep their numbers.
    d.Enregistrer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select num, numimage from Imagesdiapo where numdiaporama = 3 order by num")),
              (QStringList{"4|50", "6|52"}));
    EXPECT_EQ(nums(d), (QList<int32_t>{4, 6}));
}

TEST_F(Diaporama, VerifModifSeesEachSavedColumnAndNewSlides)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 5, {4}, {50}, {"img50.jpg"});
    // Each case makes one change on a freshly opened object and never saves it, so the stored row
    // is the same for all of them.
    const QList<std::pair<const char*, std::function<void(webdiaporama&)>>> cas{
        {"nothing", [](webdiaporama&) {}},
        {"name", [](webdiaporama& d) { d.NomDiaporama = QStringLiteral("Autre"); }},
        {"previous caption", [](webdiaporama& d) { d.labelprec = QStringLiteral("<"); }},
        {"next caption", [](webdiaporama& d) { d.labelsuiv = QStringLiteral(">"); }},
        {"time", [](webdiaporama& d) { d.TempsAffichage = 0; }},
        {"new slide", [](webdiaporama& d) { d.Images.Add(-1, 3, -1); }},
        {"slide removed", [](webdiaporama& d) { d.Images.Item(1).supprimer = true; }},
        {"export flag only", [](webdiaporama& d) { d.MustBeExported = !d.MustBeExported; }},
    };
    for (const auto& [quoi, changer] : cas) {
        SCOPED_TRACE(quoi);
        webdiaporama d;
        d.Ouvrir(3, &projet.Con());
        changer(d);
        // The export flag is not part of the comparison: flipping it alone does not count as a
        // change to save.
        const bool inchange = QString::fromLatin1(quoi) == "nothing" || QString::fromLatin1(quoi) == "export flag only";
        EXPECT_EQ(d.VerifModif(), inchange);
    }
    webdiaporama d;
    d.Ouvrir(3, &projet.Con());
    // Here the row changes and the object does not. The check still sees it, because it compares
    // with the database as it is now and not with values remembered from loading.
    projet.Con().Execute(QStringLiteral("update Diaporama set labelprec = Null"));
    EXPECT_FALSE(d.VerifModif());
    // With no row left to compare with, the object counts as changed.
    projet.Con().Execute(QStringLiteral("delete from Diaporama"));
    EXPECT_FALSE(d.VerifModif());
}

// The copy takes the next number, 12, and its name is "Copie de " followed by the original name,
// "_" and that number.
TEST_F(Diaporama, ACopyHasTheSettingsAndItsOwnPictures)
{
    projet.Donnee(QStringLiteral("img50.jpg"), "cinquante");
    projet.Donnee(QStringLiteral("img51.png"), "cinquante et un");
    projet.Diaporama(11, QStringLiteral("Vacances"), 4, {4, 5}, {50, 51}, {"img50.jpg", "img51.png"});
    webdiaporama d;
    d.Ouvrir(11, &projet.Con());
    auto copie = d.Copier();
    EXPECT_EQ(copie->numdiaporama, 12);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NomDiaporama, labelprec, labelsuiv, TempsAffichage, MustBeExported "
                                           "from Diaporama where numdiaporama = 12")),
              QStringList{"Copie de Vacances_12|Avant|Après|4|True"});
    // The inner join returns only slides whose image row exists, so two results mean that both
    // copied slides have their image.
    const QStringList images =
        projet.Lignes(QStringLiteral("select Imagesdiapo.numimage, fichierimage from Imagesdiapo inner join Image on "
                                     "Imagesdiapo.numimage = Image.numimage where numdiaporama = 12 order by num"));
    ASSERT_EQ(images.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QStringList champs = images[i].split(QLatin1Char('|'));
        // Image numbers above 51 and new file names with the same bytes show that the pictures
        // were duplicated, not shared. Deleting one slideshow's pictures therefore leaves the
        // other's in place.
        EXPECT_GT(champs[0].toInt(), 51);
        EXPECT_NE(champs[1], i == 0 ? "img50.jpg" : "img51.png");
        EXPECT_EQ(ProjetDiaporamaDeTest::Octets(projet.Donnees(champs[1])), i == 0 ? "cinquante" : "cinquante et un");
    }
    webdiaporama c;
    c.Ouvrir(12, &projet.Con());
    auto copieDeCopie = c.Copier();
    // A name that already starts with "Copie de " does not get the prefix again: only the new
    // number, 13, is added.
    EXPECT_EQ(copieDeCopie->NomDiaporama, "Copie de Vacances_12_13");
}

TEST_F(Diaporama, CopieToCarriesTheSlidesIntoTheOtherProject)
{
    projet.Donnee(QStringLiteral("img50.jpg"), "cinquante");
    projet.Diaporama(11, QStringLiteral("Vacances"), 0, {4}, {50}, {"img50.jpg"});
    ProjetStudioDeTest autre;
    // Gives the other project a largest number of 3, so the copy must become 4 there, whatever its
    // number was in the source project.
    autre.Con().Execute(QStringLiteral("INSERT INTO Diaporama (numdiaporama, NomDiaporama) VALUES (3, 'x')"));
    webdiaporama d;
    d.Ouvrir(11, &projet.Con());
    // The open project is the other one: its donnees receives the picture.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), autre.path());
    // The second argument is the source project's folder, where the pictures are read. The name
    // gets the new number but no "Copie de ", unlike a copy within the project.
    auto copie = d.CopierVers(&autre.Con(), projet.path());
    EXPECT_EQ(copie->NomDiaporama, "Vacances_4");
    const QStringList images = autre.Lignes(
        QStringLiteral("select fichierimage from Imagesdiapo inner join Image on Imagesdiapo.numimage = Image.numimage "
                       "where numdiaporama = 4"));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(ProjetDiaporamaDeTest::Octets(autre.Donnees(images[0])), "cinquante");
}

// With -1 every cell showing the slideshow is deleted. With 25 that cell is kept and only the
// other one, 24, goes.
TEST_F(Diaporama, SupprimerTakesTheSlidesImagesAndCells)
{
    for (int32_t numcase : {-1, 25}) {
        SCOPED_TRACE(numcase);
        // Starts each turn without cells, so the list read at the end holds only what this turn
        // left.
        projet.Con().Execute(QStringLiteral("delete from [Case]"));
        projet.Diaporama(3, QStringLiteral("Trois"), 0, {4, 5}, {50, 51}, {"img50.jpg", "img51.jpg"});
        // Both cells show slideshow 3, at positions 1 and 2 of the same line.
        for (int c : {24, 25})
            projet.Con().Execute(QStringLiteral("INSERT INTO [Case] (numcase, numligne, PositionCase, TypeObjetCase, "
                                                "NumObjetCase) VALUES (?, 1, ?, 'Diaporama', 3)"),
                                 {c, c - 23});
        // These two must survive the deletion. They also leave 2 as the largest number, so that
        // Initialiser hands out 3 again below.
        projet.Con().Execute(QStringLiteral("INSERT INTO Diaporama (numdiaporama) VALUES (1), (2)"));
        webdiaporama d;
        d.Ouvrir(3, &projet.Con());
        d.supprimer(numcase);
        EXPECT_EQ(projet.Lignes(QStringLiteral("select numdiaporama from Diaporama")), (QStringList{"1", "2"}));
        EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Imagesdiapo")), QStringList{"0"});
        EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Image")), QStringList{"0"});
        EXPECT_EQ(projet.Lignes(QStringLiteral("select numcase from [Case]")),
                  numcase == -1 ? QStringList() : QStringList{"25"});
        // The number handed out again starts with no slide.
        webdiaporama n;
        // Initialiser runs first, as the argument, and its number is then opened. Any slide row
        // left behind under number 3 would be loaded here as a slide of the new slideshow.
        n.Ouvrir(n.Initialiser(&projet.Con()), &projet.Con());
        EXPECT_EQ(n.numdiaporama, 3);
        EXPECT_EQ(n.Images.Count(), 0);
        // Removes 1, 2 and the new 3, which the next turn inserts again.
        projet.Con().Execute(QStringLiteral("delete from Diaporama"));
    }
}

} // namespace
