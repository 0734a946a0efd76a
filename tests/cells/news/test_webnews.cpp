// The news box's rows in real projects: numbering, loading with Null columns, item positions,
// the clean-up of link rows, comparison, copies with their link rows and files, deletion, and
// the import of outside files by the project save.
#include "tests/cells/news/ProjetNews.h"

#include "cells/FichiersTemporairesObjet.h"
#include "tests/support/MessageRecorder.h"

namespace {

// The first box in an empty table gets number 1 and a row filled with defaults. Later numbers are
// the highest stored one plus one, so holes in the numbering are not filled.
TEST_F(ProjetNews, NewBoxesAreNumberedAfterTheHighest)
{
    webnews a;
    EXPECT_EQ(a.Initialiser(con()), 1);
    EXPECT_EQ(projet->Lignes("SELECT NumNews, NomNews, bgcolor, ImgBackground, TempsAffichage, Largeur, Hauteur, "
                             "MustBeExported FROM News"),
              QStringList({"1|Nouveau|16777215||5|100|100|True"}));
    // With rows 3 and 9, counting the rows would give 3 and taking the first hole would give 1, so
    // the 10 expected below can come from the maximum alone.
    con()->Execute("UPDATE News SET NumNews = 3");
    con()->Execute("INSERT INTO News (NumNews, NomNews) VALUES (9, 'b')");
    webnews b;
    EXPECT_EQ(b.Initialiser(con()), 10);
    EXPECT_FALSE(b.Modif);
    EXPECT_EQ(b.ListNews().Count(), 0);
}

TEST_F(ProjetNews, NullColumnsLoadTheirDefaults)
{
    // Largeur, Hauteur and TempsAffichage are left out of the insert, and NomNews and
    // MustBeExported are set to NULL outright. The item row likewise has its three numbers and
    // nothing else.
    con()->Execute("INSERT INTO News (NumNews, NomNews, MustBeExported) VALUES (4, NULL, NULL)");
    con()->Execute("INSERT INTO News_Champ (NumChamp, NumNews, PositionNews) VALUES (70, 4, 1)");
    webnews boite;
    // A value set before the load must be overwritten. If Ouvrir skipped a Null column, the width
    // would still be 1 here instead of its default of 100.
    boite.Largeur = 1;
    boite.Ouvrir(4, con());
    EXPECT_EQ(boite.NumNews, 4);
    EXPECT_EQ(boite.NomNews, "");
    EXPECT_EQ(boite.Largeur, 100);
    // The default for a height without a value is 5, which differs from the 100 that Initialiser
    // writes into a new row.
    EXPECT_EQ(boite.Hauteur, 5);
    EXPECT_EQ(boite.TempsAffichage, 5);
    EXPECT_EQ(boite.bgcolor, 16777215);
    EXPECT_TRUE(boite.MustBeExported);
    EXPECT_TRUE(boite.Modifie);
    ASSERT_EQ(boite.ListNews().Count(), 1);
    const ColNews& item = boite.ListNews().Item(1);
    EXPECT_EQ(item.NumColnews, 70);
    EXPECT_EQ(item.Libelle, "");
    EXPECT_EQ(item.Commentaire, "");
    // An item uses -1 for no link and no style, so a Null number has to load as -1 and not as 0.
    EXPECT_EQ(item.numlien, -1);
    EXPECT_EQ(item.StyleTitre, -1);
    EXPECT_EQ(item.StyleTexte, -1);
}

TEST_F(ProjetNews, ItemsLoadInStoredOrderRenumberedFromOne)
{
    const int32_t n = NouvelleBoite();
    // The positions 9, 2 and 5 have gaps and do not follow the row numbers 31 to 33. The load must
    // therefore sort by PositionNews, giving 32, 33, 31, and then number the items 1, 2, 3.
    for (const auto& [champ, position, titre] :
         {std::tuple{31, 9, "neuf"}, std::tuple{32, 2, "deux"}, std::tuple{33, 5, "cinq"}})
        con()->Execute("INSERT INTO News_Champ (NumChamp, NumNews, PositionNews, LibelléChamp) VALUES (?, ?, ?, ?)",
                       {champ, n, position, QString::fromUtf8(titre)});
    webnews boite;
    boite.Ouvrir(n, con());
    // Selects an item so that the second load has a selection to reset.
    boite.ListNews().IdSelected = 2;
    // Opened twice: one copy of each item, none current.
    boite.Ouvrir(n, con());
    QStringList lus;
    // Each entry reads title@position#row number, so a single comparison checks the order, the new
    // position and the unchanged NumColnews.
    for (const auto& item : boite.ListNews())
        lus << item->Libelle + "@" + QString::number(item->PositionNews) + "#" + QString::number(item->NumColnews);
    EXPECT_EQ(lus, QStringList({"deux@1#32", "cinq@2#33", "neuf@3#31"}));
    EXPECT_EQ(boite.ListNews().IdSelected, -1);
}

// A number without a row differs from a row with Null columns: Ouvrir then leaves the fields as
// they were instead of giving them their defaults.
TEST_F(ProjetNews, AMissingRowKeepsTheSettings)
{
    webnews boite;
    boite.NomNews = "garde";
    boite.Hauteur = 77;
    boite.Ouvrir(42, con());
    EXPECT_EQ(boite.NomNews, "garde");
    EXPECT_EQ(boite.Hauteur, 77);
    EXPECT_EQ(boite.ListNews().Count(), 0);
}

TEST_F(ProjetNews, SavingRewritesTheItemRows)
{
    // Row 50 belongs to box 99. New item numbers follow the highest NumChamp of the whole table,
    // not of the box, which is why the items saved below become 51 and 52.
    con()->Execute("INSERT INTO News_Champ (NumChamp, NumNews, PositionNews) VALUES (50, 99, 1)");
    const int32_t n = NouvelleBoite();
    webnews boite;
    boite.Ouvrir(n, con());
    boite.NomNews = "Soldes";
    boite.Largeur = 300;
    boite.Hauteur = 80;
    boite.TempsAffichage = 3;
    // After the title and the comment come the title style, the text style, the link number and
    // the position; the stored row 51|Un|premier|1|-1|4|5 shows where each one goes.
    boite.ListNews().Add(-1, "Un", "premier", 4, 5, -1, 1);
    boite.ListNews().Add(-1, "Deux", "second", -1, -1, -1, 2);
    // The false returned here goes with a completed write, as the rows read next show, so a caller
    // must not take it for a failed save.
    EXPECT_FALSE(boite.Enregistrer());
    EXPECT_EQ(projet->Lignes("SELECT NomNews, Largeur, Hauteur, TempsAffichage FROM News WHERE NumNews = ?", {n}),
              QStringList({"Soldes|300|80|3"}));
    EXPECT_EQ(projet->Lignes("SELECT NumChamp, LibelléChamp, Commentaire, PositionNews, NumLien, StyleTitre, "
                             "StyleTexte FROM News_Champ WHERE NumNews = ? ORDER BY NumChamp",
                             {n}),
              QStringList({"51|Un|premier|1|-1|4|5", "52|Deux|second|2|-1|-1|-1"}));
    // The numbers held in memory stay those of the editor.
    EXPECT_EQ(boite.ListNews().Item(1).NumColnews, -1);

    // A box whose row is gone still replaces its items.
    con()->Execute("DELETE FROM News WHERE NumNews = ?", {n});
    // Deux is now the only item. The save deletes rows 51 and 52 before it numbers the new ones,
    // so the highest number left is 50 and Deux moves from 52 to 51.
    boite.ListNews().Remove(1);
    boite.Enregistrer();
    // Enregistrer does not insert a missing News row; it writes the items all the same.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM News"), QStringList({"0"}));
    EXPECT_EQ(projet->Lignes("SELECT NumChamp, LibelléChamp FROM News_Champ WHERE NumNews = ?", {n}),
              QStringList({"51|Deux"}));
}

// A save removes the link rows of the box that none of its items names, on condition that the box
// has at least one item.
TEST_F(ProjetNews, LinkRowsNoItemNamesAreRemovedWithTheirFiles)
{
    const int32_t n = NouvelleBoite();
    const int32_t autre = NouvelleBoite();
    // Of these five rows, fichier and adresse are the ones to go. An item will name garde, voisin
    // belongs to another box, and texte has the same object number but another object type, so a
    // clean-up matching the number alone would delete it.
    const int32_t fichier = LienNews(n, -1, -1, QString(), "3_tarif.pdf");
    const int32_t garde = LienNews(n, 4);
    const int32_t adresse = LienNews(n, -1, -1, "http://exemple.fr");
    const int32_t voisin = LienNews(autre, 4);
    const int32_t texte = LienNews(n, 4, -1, QString(), QString(), QString(), true, "Texte");
    Ecrire(projet->Donnees("3_tarif.pdf"), "pdf");

    webnews boite;
    boite.Ouvrir(n, con());
    // An emptied box keeps its rows.
    boite.Enregistrer();
    // The three rows are fichier, garde and adresse. LiensDe does not count the row of type Texte,
    // although it has the same object number.
    EXPECT_EQ(LiensDe(n).size(), 3);

    // The link to keep is on the third of four items, so a clean-up that looked at the first or
    // the last item alone would lose it. The items all have position 1, hence the second sort key
    // in the query on News_Champ.
    for (const int32_t lien : {-1, -1, garde, -1})
        boite.ListNews().Add(-1, "t", "", -1, -1, lien, 1);
    boite.Enregistrer();
    QStringList restants = projet->Lignes("SELECT NumLien FROM Liens ORDER BY NumLien");
    EXPECT_EQ(restants, QStringList({QString::number(garde), QString::number(voisin), QString::number(texte)}));
    EXPECT_EQ(projet->Lignes("SELECT NumLien FROM News_Champ WHERE NumNews = ? ORDER BY PositionNews, NumChamp", {n}),
              QStringList({"-1", "-1", QString::number(garde), "-1"}));
    // The file is set aside, not lost: closing without saving puts it back.
    EXPECT_FALSE(QFileInfo::exists(projet->Donnees("3_tarif.pdf")));
    EXPECT_EQ(Lire(projet->Donnees("temp/3_tarif.pdf")), "pdf");
    (void)fichier;
    (void)adresse;
}

// VerifModif returns true when the box in memory agrees with its stored row, and false when they
// differ or cannot be compared, as with a missing row or a closed connection.
TEST_F(ProjetNews, VerifModifComparesNameColourPictureAndTime)
{
    struct Cas {
        const char* quoi;
        std::function<void(webnews&)> changer;
        bool egal;
    };
    // Each entry makes one change to a freshly loaded box. NouvelleBoite names the box Infos, so
    // INFOS differs from it by case alone and must still count as a change.
    const Cas cas[] = {
        {"as stored", [](webnews&) {}, true},
        {"width and height take no part", [](webnews& b) { b.Largeur = 1; b.Hauteur = 2; }, true},
        {"name, with case", [](webnews& b) { b.NomNews = "INFOS"; }, false},
        {"colour", [](webnews& b) { b.bgcolor = 0; }, false},
        {"picture", [](webnews& b) { b.ImgBackground = "fond.gif"; }, false},
        {"display time", [](webnews& b) { b.TempsAffichage = 6; }, false},
        {"an item", [](webnews& b) { b.ListNews().Add(-1, "x", "", -1, -1, -1, 1); }, false},
        {"row gone", [](webnews& b) { b.NumNews = 999; }, false},
        {"connection closed", [](webnews& b) { b.ConnexionNews = nullptr; }, false},
    };
    const int32_t n = NouvelleBoite();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A new box for each case keeps the change of one case out of the next; the row itself is
        // shared and is not altered by the loop.
        webnews boite;
        boite.Ouvrir(n, con());
        c.changer(boite);
        EXPECT_EQ(boite.VerifModif(), c.egal);
    }
    // With a Null picture column, even a box that was just loaded and not touched does not compare
    // equal to its row.
    con()->Execute("UPDATE News SET ImgBackground = NULL WHERE NumNews = ?", {n});
    webnews boite;
    boite.Ouvrir(n, con());
    EXPECT_FALSE(boite.VerifModif());
}

TEST_F(ProjetNews, CopiesAreNamedAfterTheirSource)
{
    struct Cas {
        const char* nom;
        const char* copie;
    };
    // A copy is named with the prefix, the source's name, an underscore and its own number. A name
    // that already begins with the prefix does not get it twice: a copy numbered 9 of Copie de
    // Infos_8 is Copie de Infos_8_9. The test for the prefix minds the case, so copie de x gets it
    // again.
    const Cas cas[] = {
        {"Infos", "Copie de Infos_"},
        {"Copie de Infos_8", "Copie de Infos_8_"},
        {"copie de x", "Copie de copie de x_"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        webnews boite;
        boite.Ouvrir(NouvelleBoite({}, QString::fromUtf8(c.nom)), con());
        const std::unique_ptr<webnews> copie = boite.Copier();
        // The expected name ends in the number the copy was given, and the row is read as well,
        // because the name in memory and the stored one must be the same.
        EXPECT_EQ(copie->NomNews, QString::fromUtf8(c.copie) + QString::number(copie->NumNews));
        EXPECT_TRUE(copie->MustBeExported);
        EXPECT_EQ(projet->Lignes("SELECT NomNews FROM News WHERE NumNews = ?", {copie->NumNews}),
                  QStringList({copie->NomNews}));
    }
}

// A copy in the same project must share no link row and no file with its source, since a save of
// either box removes the rows that its items no longer name.
TEST_F(ProjetNews, ACopyHasLinkRowsAndFilesOfItsOwn)
{
    const int32_t n = NouvelleBoite();
    const int32_t page = LienNews(n, 4, 9, QString(), QString(), QString(), false);
    // The leading 7_ is replaced by the number of the new link row: copied under link 12, the file
    // becomes 12_tarif 2009.pdf. The space in the name is kept.
    const int32_t fichier = LienNews(n, -1, -1, QString(), "7_tarif 2009.pdf");
    Ecrire(projet->Donnees("7_tarif 2009.pdf"), "tarifs");
    webnews source;
    source.Ouvrir(n, con());
    source.NomNews = "Infos";
    source.Largeur = 250;
    source.ListNews().Add(-1, "A", "a", 3, 4, page, 1);
    source.ListNews().Add(-1, "B", "b", -1, -1, -1, 2);
    source.ListNews().Add(-1, "C", "c", -1, -1, fichier, 3);
    source.Enregistrer();

    // Copie returns the general type, so the cast checks that a news box comes back. The object
    // stays owned by objet, and the plain pointer is valid as long as objet lives.
    const std::unique_ptr<ObjetPage> objet = source.Copie();
    auto* copie = dynamic_cast<webnews*>(objet.get());
    ASSERT_NE(copie, nullptr);
    const QStringList liens = LiensDe(copie->NumNews);
    ASSERT_EQ(liens.size(), 2);
    // The numbers of the new rows are not known beforehand. They are cut from the front of each
    // line and used to build the expected file name and item links.
    const QString lienPage = liens[0].section('|', 0, 0);
    const QString lienFichier = liens[1].section('|', 0, 0);
    EXPECT_EQ(liens[0].section('|', 1), "4|9||||0|False");
    EXPECT_EQ(liens[1].section('|', 1), "-1|-1||" + lienFichier + "_tarif 2009.pdf||0|True");
    EXPECT_EQ(Lire(projet->Donnees(lienFichier + "_tarif 2009.pdf")), "tarifs");
    // Items A and C must name the new rows and not those of the source, while B, which has no
    // link, keeps -1.
    EXPECT_EQ(projet->Lignes("SELECT LibelléChamp, PositionNews, NumLien, StyleTitre, StyleTexte FROM News_Champ "
                             "WHERE NumNews = ? ORDER BY PositionNews",
                             {copie->NumNews}),
              QStringList({"A|1|" + lienPage + "|3|4", "B|2|-1|-1|-1", "C|3|" + lienFichier + "|-1|-1"}));
    EXPECT_EQ(projet->Lignes("SELECT Largeur FROM News WHERE NumNews = ?", {copie->NumNews}), QStringList({"250"}));

    // The source dropping its links leaves the copy's rows and files alone.
    source.ListNews().Clear();
    source.ListNews().Add(-1, "B", "b", -1, -1, -1, 1);
    source.Enregistrer();
    EXPECT_TRUE(LiensDe(n).isEmpty());
    EXPECT_EQ(LiensDe(copie->NumNews), liens);
    EXPECT_EQ(Lire(projet->Donnees(lienFichier + "_tarif 2009.pdf")), "tarifs");
}

// Copying to another project brings along the linked file, the web address and the title style.
// The link to a page is dropped, because its page number belongs to the source project, and its
// item gets -1.
TEST_F(ProjetNews, ACopyIntoAnotherProjectCarriesFilesStylesAndNoPageLinks)
{
    const int32_t n = NouvelleBoite();
    Style(6, "Titre rouge");
    const int32_t page = LienNews(n, 4);
    const int32_t fichier = LienNews(n, -1, -1, QString(), "2_plan.pdf");
    const int32_t adresse = LienNews(n, -1, -1, "http://exemple.fr", QString(), QString(), false);
    Ecrire(projet->Donnees("2_plan.pdf"), "plan");
    webnews source;
    source.Ouvrir(n, con());
    source.ListNews().Add(-1, "A", "", 6, -1, page, 1);
    source.ListNews().Add(-1, "B", "", -1, -1, fichier, 2);
    source.ListNews().Add(-1, "C", "", -1, -1, adresse, 3);
    source.Enregistrer();

    // The other project becomes the open one; the source's files are read from its folder.
    const QString cheminSource = projet->Chemin();
    Projet autre;
    // Number 2 is taken in the other project, so the copy becomes 3 there, whatever number the box
    // has in the source.
    autre.Con().Execute("INSERT INTO News (NumNews, NomNews) VALUES (2, 'x')");
    // This setting holds the folder of the open project, which is where the copied file goes. Once
    // it points to the other project it no longer leads to the source, so CopierVers is given the
    // source's folder as an argument.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), autre.Chemin());
    const std::unique_ptr<webnews> copie = source.CopierVers(&autre.Con(), cheminSource);
    EXPECT_EQ(copie->NumNews, 3);
    // Between projects the name gets no prefix: Infos becomes Infos_3, with the number of the new
    // box.
    EXPECT_EQ(copie->NomNews, "Infos_3");
    const QStringList liens = autre.Lignes("SELECT NumLien, NumLienPage, autrelien, FileAutreLien, LinkWindows FROM "
                                           "Liens WHERE ObjetLien = 'News' AND numobjet = 3 ORDER BY NumLien");
    ASSERT_EQ(liens.size(), 2);
    const QString lienFichier = liens[0].section('|', 0, 0);
    const QString lienAdresse = liens[1].section('|', 0, 0);
    EXPECT_EQ(liens[0].section('|', 1), "-1||" + lienFichier + "_plan.pdf|True");
    EXPECT_EQ(liens[1].section('|', 1), "-1|http://exemple.fr||False");
    EXPECT_EQ(Lire(autre.Donnees(lienFichier + "_plan.pdf")), "plan");
    const QStringList items = autre.Lignes("SELECT LibelléChamp, NumLien, StyleTitre FROM News_Champ WHERE NumNews = 3 "
                                           "ORDER BY PositionNews");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].section('|', 0, 1), "A|-1");
    // The style may have another number in the other project, so it is found through the number
    // stored in the item and recognised by its label.
    EXPECT_EQ(autre.Lignes("SELECT StyleLabel FROM Style WHERE NumStyle = ?", {items[0].section('|', 2).toInt()}),
              QStringList({"Titre rouge"}));
    EXPECT_EQ(items[1], "B|" + lienFichier + "|-1");
    EXPECT_EQ(items[2], "C|" + lienAdresse + "|-1");
    // Nothing is written into the source project.
    EXPECT_EQ(LiensDe(n).size(), 3);
}

// Deleting a box removes its row, its items and the cells that show it, but not its link rows.
TEST_F(ProjetNews, DeletionKeepsLinksAndTheCellItIsMadeFrom)
{
    // The argument of supprimer is the cell to spare: with -1 both cells of the box go, with 12
    // cell 12 stays although it points to the deleted box.
    for (const int32_t garde : {-1, 12}) {
        SCOPED_TRACE(garde);
        const int32_t n = NouvelleBoite({"a", "b"});
        const int32_t lien = LienNews(n, 4);
        // Both rounds use cell numbers 11 to 13, so the cells of the first round must go before
        // the second inserts its own.
        con()->Execute("DELETE FROM [Case]");
        Case(11, 1, "News", n);
        Case(12, 1, "News", n);
        // This cell has the number of the box but shows another type of object. A deletion that
        // matched the number alone would take it too.
        Case(13, 1, "Texte", n);
        webnews boite;
        boite.Ouvrir(n, con());
        boite.supprimer(garde);
        EXPECT_TRUE(projet->Lignes("SELECT * FROM News WHERE NumNews = ?", {n}).isEmpty());
        EXPECT_TRUE(projet->Lignes("SELECT * FROM News_Champ WHERE NumNews = ?", {n}).isEmpty());
        EXPECT_EQ(projet->Lignes("SELECT NumCase FROM [Case] ORDER BY NumCase"),
                  garde == -1 ? QStringList({"13"}) : QStringList({"12", "13"}));
        EXPECT_EQ(LiensDe(n).size(), 1);
        (void)lien;
    }
}

TEST_F(ProjetNews, TheProjectSaveBringsOutsideFilesIn)
{
    QTemporaryDir dehors;
    const QString chemin = dehors.filePath("tarif 2009.pdf");
    Ecrire(chemin, "prix");
    const int32_t n = NouvelleBoite();
    // The three rows cover the possible outcomes. For present, the file is copied in, replaces the
    // name ancien.pdf and the outside path is emptied. For absent, whose outside file does not
    // exist, garde.pdf is kept and the path is emptied. For adresse, the web address takes
    // precedence and the row stays as it is, path included.
    const int32_t present = LienNews(n, -1, -1, QString(), "ancien.pdf", chemin, true);
    const int32_t absent = LienNews(n, -1, -1, QString(), "garde.pdf", dehors.filePath("parti.pdf"), false);
    const int32_t adresse = LienNews(n, -1, -1, "http://exemple.fr", QString(), chemin, true);
    webnews boite;
    boite.Ouvrir(n, con());
    boite.Sauvegarder();

    // The file's new name is the link number, an underscore and the outside name with its space
    // turned into an underscore: link 1 would give 1_tarif_2009.pdf.
    const QString nom = QString::number(present) + "_tarif_2009.pdf";
    EXPECT_EQ(LiensDe(n), QStringList({QString::number(present) + "|-1|-1||" + nom + "||0|True",
                                       QString::number(absent) + "|-1|-1||garde.pdf||0|False",
                                       QString::number(adresse) + "|-1|-1|http://exemple.fr||" + chemin + "|0|True"}));
    EXPECT_EQ(Lire(projet->Donnees(nom)), "prix");
    // Marked new, so that closing without saving takes it away again.
    EXPECT_TRUE(QFileInfo::exists(projet->Donnees("temp/new_" + nom)));

    // A second run leaves the rows alone.
    Ecrire(chemin, "autre prix");
    // The first run emptied the outside path of the row, so the project's copy keeps its text
    // although the outside file has changed.
    boite.Sauvegarder();
    EXPECT_EQ(LiensDe(n)[0], QString::number(present) + "|-1|-1||" + nom + "||0|True");
    EXPECT_EQ(Lire(projet->Donnees(nom)), "prix");
}

// A new file chosen for a link whose file was saved: the save brings it in under the saved file's
// name, and a save that is not committed (the studio killed before it ends) gives the saved file
// back under that name, as the row of the last save names it.
TEST_F(ProjetNews, ASaveNotCommittedGivesBackTheFileItReplaced)
{
    QTemporaryDir dehors;
    const QString chemin = dehors.filePath("tarifs.pdf");
    Ecrire(chemin, "nouveaux prix");
    const int32_t n = NouvelleBoite();
    const int32_t lien = LienNews(n, -1, -1, QString(), QString(), chemin);
    const QString nom = QString::number(lien) + "_tarifs.pdf";
    // The number is known only after the insert, so the saved name is filled in afterwards. It
    // must equal the name the save will build, or the new file would land beside the old one
    // instead of replacing it.
    con()->Execute(QStringLiteral("UPDATE Liens SET FileAutreLien = ? WHERE NumLien = ?"), {nom, lien});
    Ecrire(projet->Donnees(nom), "anciens prix");
    webnews boite;
    boite.Ouvrir(n, con());
    boite.Sauvegarder();
    EXPECT_EQ(Lire(projet->Donnees(nom)), "nouveaux prix");

    // No commit has followed Sauvegarder, so Restaurer must put the replaced file back over the
    // new one.
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(Lire(projet->Donnees(nom)), "anciens prix");
}

TEST_F(ProjetNews, AFileThatCannotBeBroughtInIsTriedAgainAtTheNextSave)
{
    QTemporaryDir dehors;
    const QString chemin = dehors.filePath("plan.pdf");
    Ecrire(chemin, "plan");
    const int32_t n = NouvelleBoite();
    const int32_t lien = LienNews(n, -1, -1, QString(), QString(), chemin);
    // After a failure the row must be unchanged: no file name, and the outside path still in
    // place. That path is what lets the next save try again.
    const QString attendu = QString::number(lien) + "|-1|-1|||" + chemin + "|0|True";
    webnews boite;
    boite.Ouvrir(n, con());

    // A folder stands where the copy must go.
    QDir().mkpath(projet->Donnees(QString::number(lien) + "_plan.pdf"));
    {
        // Each block has its own recorder, so the single message counted belongs to that save
        // alone.
        ScopedMessageRecorder messages;
        boite.Sauvegarder();
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, "Erreur de copie");
        EXPECT_EQ(messages.Messages[0].titre, "Erreur");
        EXPECT_EQ(messages.Messages[0].icone, vbCritical);
        EXPECT_EQ(LiensDe(n), QStringList({attendu}));
    }
    // With the folder gone, the next failure can come only from the missing project folder.
    QDir().rmdir(projet->Donnees(QString::number(lien) + "_plan.pdf"));

    // No project folder to copy into: the user may cancel.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), QString());
    {
        ScopedMessageRecorder messages;
        // The queued answer is given to the message box in place of the user's. Cancelling ends
        // the save and leaves the row ready for another try.
        messages.Reponses.enqueue(vbCancel);
        boite.Sauvegarder();
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, "Lecteur indisponible");
        EXPECT_EQ(messages.Messages[0].titre, "Enregistrement");
        EXPECT_EQ(messages.Messages[0].boutons, vbRetryCancel);
        EXPECT_EQ(LiensDe(n), QStringList({attendu}));
    }
}

TEST_F(ProjetNews, ListItemsAreReachedByIndexOrKey)
{
    ListNews liste;
    // The last argument is an optional key. The second item has none, so b is just its title and
    // asking for it as a key throws.
    liste.Add(1, "a", "", -1, -1, -1, 1, "a");
    liste.Add(2, "b", "", -1, -1, -1, 2);
    // Keys are compared without regard to case: A finds the item stored under a.
    EXPECT_EQ(liste.Item("A").NumColnews, 1);
    EXPECT_EQ(liste.Item(2).Libelle, "b");
    EXPECT_THROW(liste.Item(3), Erreur);
    EXPECT_THROW(liste.Item("b"), Erreur);
    // A key already in use is refused, and the count of 1 after the removal below shows that the
    // refused item was not added.
    EXPECT_THROW(liste.Add(3, "c", "", -1, -1, -1, 3, "a"), Erreur);
    // Removing an item moves the following ones down, so b goes from index 2 to index 1; indexes
    // start at 1.
    liste.Remove(1);
    EXPECT_EQ(liste.Item(1).Libelle, "b");
    EXPECT_EQ(liste.Count(), 1);
}

} // namespace
