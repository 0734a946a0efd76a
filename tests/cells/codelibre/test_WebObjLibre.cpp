// The free code's rows, code file, attached files and folders through creation, loading,
// saving, a close without saving, deletion, copies and the change check.
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/codelibre/WebObjLibre.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/ViderDossierTemp.h"
#include "tests/cells/codelibre/ProjetLibreDeTest.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs free-code objects against a temporary project and checks what reaches its database, its
// data folder and its temp folder. A typical test creates an object with Initialiser, loads it
// with Ouvrir, changes the lists or the code in memory, calls Enregistrer, then compares rows and
// file bytes and often reopens the object in a second instance. The googletest runner builds a new
// fixture for each test, so no object or file passes from one test to the next. Comparisons rely
// on sorted queries and sorted file names, so expected lists must follow that order.
class WebObjLibreTest : public ::testing::Test
{
protected:
    // One string per row, its columns joined by "|". Ordering by number puts the rows in the order
    // in which the files were added, so row 1 matches ListFichiers().Item(1) in these tests.
    QStringList fichiers(int32_t n)
    {
        return projet.Lignes(QStringLiteral("select numfichier, NomFichier, CheminFichier, RepDest, MustbeExported from "
                                            "Fichiers where NumObjLibre = ? order by numfichier"),
                             {n});
    }
    // NumRep is text such as "1_2", so the order is alphabetical: "1_10" would come before "1_2".
    // The expected lists hold because no test here goes as far as ten folders.
    QStringList dossiers(int32_t n)
    {
        return projet.Lignes(
            QStringLiteral("select NumRep, Nomrep, parent from RepFichiers where NumObjLibre = ? order by NumRep"), {n});
    }
    // Noms sorts by name, so expected lists put "copie_" names first, then "new_", then "sup_".
    // Sub-folders are not listed.
    QStringList temp() { return ProjetLibreDeTest::Noms(projet.Donnees(QStringLiteral("temp"))); }
    // Octets answers "<absent>" for a file that it can't open, so a missing file can't pass for an
    // empty one in a comparison.
    QByteArray donnee(const QString& nom) { return ProjetLibreDeTest::Octets(projet.Donnees(nom)); }

    // An opened object with a sub-folder "Images" (N_2) holding logo.png and a root file
    // style.css, saved.
    void objetAvecFichiers(WebObjLibre& objet)
    {
        objet.Initialiser(&projet.Con());
        // Initialiser writes the root folder's row but leaves ListRep empty. Opening loads that
        // row into the list, so the first folder added below is numbered N_2, after the root's
        // N_1.
        objet.Ouvrir(objet.NumObjLibre, &projet.Con());
        const QString racine = objet.NumRacine();
        const QString images = objet.ListRep().NouveauNumero(objet.NumObjLibre);
        objet.ListRep().Add(images, QStringLiteral("Images"), racine, objet.NumObjLibre);
        objet.ListFichiers().Add(QStringLiteral("Logo"), projet.Source(QStringLiteral("a/logo.png"), "logo a"),
                                 images, objet.NumeroNouveauFichier());
        // The number is asked for only after the logo has been added, because NumeroNouveauFichier
        // also counts files not yet saved. Asked for twice in advance, it would have nothing new
        // to count.
        objet.ListFichiers().Add(QStringLiteral("Style"), projet.Source(QStringLiteral("a/style.css"), "body{}"),
                                 racine, objet.NumeroNouveauFichier());
        // The markers are written into the code before the files have rows. With file numbers 1
        // and 2 the code becomes <img src="<fi1>"><link href="<fi2>">, so the save must give the
        // rows exactly these numbers.
        objet.codesrc = QStringLiteral("<img src=\"%1\"><link href=\"%2\">")
                            .arg(objet.ListFichiers().Item(1).Marqueur(), objet.ListFichiers().Item(2).Marqueur());
        objet.Enregistrer();
    }

    ProjetLibreDeTest projet;
};

TEST_F(WebObjLibreTest, ANewObjectHasItsRowRootFolderAndALineEndAsCode)
{
    WebObjLibre objet;
    const int32_t n = objet.Initialiser(&projet.Con());
    ASSERT_GT(n, 0);
    // There is no WHERE clause: the single expected row also proves that creation adds one object
    // and no more. The middle column, codebody, is empty.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NomLibre, codebody, MustBeExported from ObjetLibre")),
              QStringList{"Nouveau||True"});
    // The root folder names itself as its parent: for object 1 the row is "1_1|/objets/obj1/|1_1".
    // A walk up the parents must therefore stop at the root's own number, since it would never
    // meet an empty parent.
    EXPECT_EQ(dossiers(n), QStringList{QStringLiteral("%1_1|/objets/obj%1/|%1_1").arg(n)});
    EXPECT_EQ(donnee(QStringLiteral("%1.obj").arg(n)), QByteArray("\r\n"));
    EXPECT_EQ(objet.ListRep().Count(), 0);
    EXPECT_FALSE(objet.Modif);

    WebObjLibre ouvert;
    ouvert.Ouvrir(n, &projet.Con());
    EXPECT_EQ(ouvert.codesrc, QStringLiteral("\r\n"));
    ASSERT_EQ(ouvert.ListRep().Count(), 1);
    EXPECT_EQ(ouvert.ListRep().Item(1).numrep, QStringLiteral("%1_1").arg(n));
    // Modif is false after Initialiser and true after Ouvrir, although nothing has been edited in
    // either case. To learn whether the object differs from what is stored, use VerifModif.
    EXPECT_TRUE(ouvert.Modif);
    // Saving what was opened leaves the code file as it was.
    ouvert.Enregistrer();
    // A save puts a line end after code that has none, as the next tests show. Code that already
    // ends with one must not gain another, or the file would grow at each opening and saving.
    EXPECT_EQ(donnee(QStringLiteral("%1.obj").arg(n)), QByteArray("\r\n"));
    // VerifModif answers true when the object agrees with what is stored and false when it
    // differs, which is easy to read the wrong way round.
    EXPECT_TRUE(ouvert.VerifModif());
}

TEST_F(WebObjLibreTest, OpeningReadsWhatTheRowsHoldAndEmptiesTheListsFirst)
{
    // Each case creates an object, alters its rows by SQL and states what Ouvrir must then load.
    // {N} stands for the object's number, known only at run time, in both the statements and the
    // expected name: for object 1, an empty stored name is read as "Objet_1".
    struct Cas {
        const char* nom;
        const char* lignes; // extra statements run before the object is opened
        const char* attenduNom;
        int fichiers;
        int dossiers;
    };
    // Rows written directly: an empty name, file rows missing a column or naming a path, no
    // folder row.
    const Cas cas[] = {
        {"nom vide", "update ObjetLibre set NomLibre = '' where NumObjLibre = {N}", "Objet_{N}", 0, 1},
        {"fichiers incomplets",
         "insert into Fichiers (NomFichier, CheminFichier, RepDest, NumObjLibre) values ('', 'obj{N}_a.png', '{N}_1', {N});"
         "insert into Fichiers (NomFichier, CheminFichier, RepDest, NumObjLibre) values ('B', '', '{N}_1', {N});"
         "insert into Fichiers (NomFichier, CheminFichier, RepDest, NumObjLibre) values ('C', 'obj{N}_c.png', Null, {N});"
         "insert into Fichiers (NomFichier, CheminFichier, RepDest, NumObjLibre) values ('E', '../../secret.txt', '{N}_1', {N});"
         "insert into Fichiers (NomFichier, CheminFichier, RepDest, NumObjLibre) values ('F', '..', '{N}_1', {N});"
         "insert into Fichiers (NomFichier, CheminFichier, RepDest, NumObjLibre) values ('D', 'obj{N}_d.png', '{N}_1', {N})",
         "Nouveau", 1, 1},
        {"sans dossier", "delete from RepFichiers where NumObjLibre = {N}", "Nouveau", 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebObjLibre cree;
        const int32_t n = cree.Initialiser(&projet.Con());
        const QString N = QString::number(n);
        // The statements are cut at each semicolon and run one by one, so no value inside them may
        // contain a semicolon.
        for (const QString& sql : QString::fromUtf8(c.lignes).replace(QStringLiteral("{N}"), N).split(QLatin1Char(';')))
            projet.Con().Execute(sql);

        WebObjLibre objet;
        // These two entries are leftovers placed in the lists before opening. If Ouvrir added to
        // the lists without emptying them, both counts below would be one too high.
        objet.ListFichiers().Add(QStringLiteral("reste"), QStringLiteral("x"), QStringLiteral("1_1"), 1);
        objet.ListRep().Add(QStringLiteral("1_2"), QStringLiteral("reste"), QStringLiteral("1_1"), 1);
        objet.Ouvrir(n, &projet.Con());
        EXPECT_EQ(objet.NomLibre, QString::fromUtf8(c.attenduNom).replace(QStringLiteral("{N}"), N));
        // Of the six file rows in "fichiers incomplets" only D is loaded. The others lack a name,
        // a path or a folder, or have a path that leads out of the data folder ("../../secret.txt"
        // and "..").
        EXPECT_EQ(objet.ListFichiers().Count(), c.fichiers);
        EXPECT_EQ(objet.ListRep().Count(), c.dossiers);
        // In "sans dossier" the root row was deleted beforehand, so finding it here proves that
        // Ouvrir writes it back to the database and does not merely add it to the list.
        EXPECT_EQ(dossiers(n), QStringList{QStringLiteral("%1_1|/objets/obj%1/|%1_1").arg(n)});
        // Incomplete rows were not loaded: the counts differ.
        EXPECT_EQ(objet.VerifFichiers(), c.fichiers == 0 || QString::fromUtf8(c.nom) != QStringLiteral("fichiers incomplets"));
    }

    // A number without a row writes nothing.
    WebObjLibre absent;
    // Opening restores a missing root folder, so this checks that the repair depends on the
    // object's own row: an unknown number must not leave an orphan folder behind.
    absent.Ouvrir(999, &projet.Con());
    EXPECT_EQ(dossiers(999), QStringList());
    EXPECT_EQ(absent.ListRep().Count(), 0);
}

TEST_F(WebObjLibreTest, SavingStoresNewFilesOnceUnderTheNumbersTheirMarkersCarry)
{
    WebObjLibre objet;
    objetAvecFichiers(objet);
    const int32_t n = objet.NumObjLibre;
    const int32_t logo = objet.ListFichiers().Item(1).Numfichier;
    const int32_t style = objet.ListFichiers().Item(2).Numfichier;
    EXPECT_EQ(style, logo + 1);
    const QStringList attendus{QStringLiteral("%1|Logo|obj%2_logo.png|%2_2|True").arg(logo).arg(n),
                               QStringLiteral("%1|Style|obj%2_style.css|%2_1|True").arg(style).arg(n)};
    // For object 1 with files 1 and 2 the rows are "1|Logo|obj1_logo.png|1_2|True" and
    // "2|Style|obj1_style.css|1_1|True". The stored name is the source's name behind the object's
    // prefix, and the source folder "a/" is dropped.
    EXPECT_EQ(fichiers(n), attendus);
    EXPECT_EQ(dossiers(n), (QStringList{QStringLiteral("%1_1|/objets/obj%1/|%1_1").arg(n),
                                        QStringLiteral("%1_2|Images|%1_1").arg(n)}));
    EXPECT_EQ(donnee(QStringLiteral("obj%1_logo.png").arg(n)), QByteArray("logo a"));
    EXPECT_EQ(donnee(QStringLiteral("%1.obj").arg(n)),
              QStringLiteral("<img src=\"<fi%1>\"><link href=\"<fi%2>\">\r\n").arg(logo).arg(style).toLatin1());
    // The stored files are new since the last project save: closing without saving removes them.
    EXPECT_EQ(temp(), (QStringList{QStringLiteral("new_obj%1_logo.png").arg(n), QStringLiteral("new_obj%1_style.css").arg(n)}));

    // The object in memory now names the stored files: a second save inserts nothing.
    EXPECT_EQ(objet.ListFichiers().Item(1).chemin, QStringLiteral("obj%1_logo.png").arg(n));
    objet.Enregistrer();
    EXPECT_EQ(fichiers(n), attendus);

    WebObjLibre relu;
    relu.Ouvrir(n, &projet.Con());
    EXPECT_TRUE(relu.VerifModif());
    EXPECT_EQ(relu.ListFichiers().Count(), 2);
    EXPECT_EQ(relu.ListFichiers().Item(1).Marqueur(), QStringLiteral("<fi%1>").arg(logo));
    // A file added now takes a number above every stored one, even another object's.
    const int32_t autre = projet.Nouveau(QStringLiteral("x"));
    projet.Con().Execute(QStringLiteral("insert into Fichiers (numfichier, NomFichier, CheminFichier, RepDest, NumObjLibre) "
                                        "values (500, 'A', 'obj%1_a.png', '%1_1', %1)")
                             .arg(autre));
    EXPECT_EQ(relu.NumeroNouveauFichier(), 501);
}

TEST_F(WebObjLibreTest, TwoSourcesOfOneNameKeepTwoStoredFiles)
{
    WebObjLibre objet;
    objetAvecFichiers(objet);
    const int32_t n = objet.NumObjLibre;
    const int32_t numero = objet.NumeroNouveauFichier();
    // LOGO.png differs from the stored logo.png only in case, and that already counts as a clash.
    // The file's number then goes into the name: for object 1 and file 3, obj1_3_LOGO.png. The
    // capitals of the source are kept.
    objet.ListFichiers().Add(QStringLiteral("Autre logo"), projet.Source(QStringLiteral("b/LOGO.png"), "logo b"),
                             objet.NumRacine(), numero);
    objet.Enregistrer();
    EXPECT_EQ(objet.ListFichiers().Item(3).chemin, QStringLiteral("obj%1_%2_LOGO.png").arg(n).arg(numero));
    EXPECT_EQ(donnee(QStringLiteral("obj%1_logo.png").arg(n)), QByteArray("logo a"));
    EXPECT_EQ(donnee(QStringLiteral("obj%1_%2_LOGO.png").arg(n).arg(numero)), QByteArray("logo b"));
}

TEST_F(WebObjLibreTest, ReplacedAndRemovedFilesLeaveWorkingCopiesThatAnUnsavedCloseUses)
{
    WebObjLibre objet;
    objetAvecFichiers(objet);
    const int32_t n = objet.NumObjLibre;
    // Without this call the temp folder would still hold the "new_" names, and closing without
    // saving would remove the stored files instead of restoring them.
    ViderDossierTemp(true); // the project is saved
    // The studio keeps the unsaved work in a transaction of the project database.
    projet.Con().BeginTrans();

    WebObjLibre edite;
    edite.Ouvrir(n, &projet.Con());
    edite.codesrc = QStringLiteral("changé");
    // A path outside the project in chemin means a new source for the same entry. The save copies
    // its content over the stored name, so the row and the marker stay valid.
    edite.ListFichiers().Item(1).chemin = projet.Source(QStringLiteral("c/logo.png"), "logo c");
    edite.ListFichiers().Remove(2);
    edite.Enregistrer(true, false);
    // Validated once more before the save: the code of the last save stays the one kept.
    edite.codesrc = QStringLiteral("changé encore");
    edite.Enregistrer(true, false);

    EXPECT_EQ(donnee(QStringLiteral("obj%1_logo.png").arg(n)), QByteArray("logo c"));
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("obj%1_style.css").arg(n))));
    EXPECT_EQ(fichiers(n).size(), 1);
    // "copie_" names keep the former content of something overwritten, "sup_" names a file that
    // was removed. The second validation must not refresh copie_N.obj: it would then hold "changé"
    // and the code of the last project save would be lost.
    EXPECT_EQ(temp(), (QStringList{QStringLiteral("copie_%1.obj").arg(n), QStringLiteral("copie_obj%1_logo.png").arg(n),
                                   QStringLiteral("sup_obj%1_style.css").arg(n)}));

    // Closing without saving puts the rows, the code and both files back as they were.
    projet.Con().RollbackTrans();
    // The rollback brings back rows only. The code and the attached files lie on disk outside the
    // transaction, so the temp folder's copies are needed to restore them.
    ViderDossierTemp(false);
    EXPECT_EQ(fichiers(n).size(), 2);
    EXPECT_EQ(donnee(QStringLiteral("%1.obj").arg(n)), objet.codesrc.toLatin1() + "\r\n");
    EXPECT_EQ(donnee(QStringLiteral("obj%1_logo.png").arg(n)), QByteArray("logo a"));
    EXPECT_EQ(donnee(QStringLiteral("obj%1_style.css").arg(n)), QByteArray("body{}"));

    // Every file removed: every row goes.
    WebObjLibre vide;
    vide.Ouvrir(n, &projet.Con());
    vide.ListFichiers().Clear();
    vide.Enregistrer();
    EXPECT_EQ(fichiers(n), QStringList());
    // No "copie_" name appears, since the code was not changed before this save. The earlier names
    // are gone too, so the unsaved close had emptied the folder.
    EXPECT_EQ(temp(), (QStringList{QStringLiteral("sup_obj%1_logo.png").arg(n), QStringLiteral("sup_obj%1_style.css").arg(n)}));
}

TEST_F(WebObjLibreTest, RemovingAFolderTakesItsSubFoldersAndMovesTheirFilesToTheRoot)
{
    WebObjLibre objet;
    objetAvecFichiers(objet);
    const int32_t n = objet.NumObjLibre;
    const QString images = QStringLiteral("%1_2").arg(n);
    const QString petites = objet.ListRep().NouveauNumero(n);
    objet.ListRep().Add(petites, QStringLiteral("petites"), images, n);
    const QString autre = objet.ListRep().NouveauNumero(n);
    objet.ListRep().Add(autre, QStringLiteral("css"), objet.NumRacine(), n);
    // style.css now sits two levels down. The folders are N_1 root, N_2 Images, N_3 petites inside
    // Images and N_4 css beside Images, so removing N_2 must reach N_3 and spare N_4.
    objet.ListFichiers().Item(2).numrepdest = petites;
    objet.Enregistrer();
    EXPECT_EQ(petites, QStringLiteral("%1_3").arg(n));

    // The root can't be removed: the call answers false, and files from removed folders still have
    // somewhere to go.
    EXPECT_FALSE(objet.SupprimerRepertoire(objet.NumRacine()));
    EXPECT_TRUE(objet.SupprimerRepertoire(images));
    EXPECT_EQ(objet.ListFichiers().Item(1).numrepdest, objet.NumRacine());
    EXPECT_EQ(objet.ListFichiers().Item(2).numrepdest, objet.NumRacine());
    // A folder number is never given again: the next one follows the largest in use.
    EXPECT_EQ(objet.ListRep().NouveauNumero(n), QStringLiteral("%1_5").arg(n));
    objet.Enregistrer();
    EXPECT_EQ(dossiers(n), (QStringList{QStringLiteral("%1_1|/objets/obj%1/|%1_1").arg(n),
                                        QStringLiteral("%1_4|css|%1_1").arg(n)}));
    // The path is built from the root's "/objets/objN/" followed by the folder's name and a slash.
    EXPECT_EQ(objet.getFullPath(autre), QStringLiteral("/objets/obj%1/css/").arg(n));
}

TEST_F(WebObjLibreTest, AFolderNumberIsNeverGivenAgainWhileTheObjectIsEdited)
{
    // Folders a (N_2) and b (N_3), both under the root, are stored.
    WebObjLibre stocke;
    const int32_t n = stocke.Initialiser(&projet.Con());
    stocke.Ouvrir(n, &projet.Con());
    for (const char* nom : {"a", "b"})
        stocke.ListRep().Add(stocke.ListRep().NouveauNumero(n), QString::fromLatin1(nom), stocke.NumRacine(), n);
    stocke.Enregistrer();
    const auto numero = [n](int k) { return QStringLiteral("%1_%2").arg(n).arg(k); };

    const struct {
        const char* nom;
        QList<int> retires;
    } cas[] = {{"none removed", {}}, {"the last", {3}}, {"a middle one", {2}}, {"both", {2, 3}}};
    // Nothing is saved inside the loop, so each case starts again from the stored folders a and b.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        WebObjLibre objet;
        objet.Ouvrir(n, &projet.Con());
        for (int k : c.retires)
            ASSERT_TRUE(objet.SupprimerRepertoire(numero(k)));
        const QString nouveau = objet.ListRep().NouveauNumero(n);
        // The answer is N_4 in all four cases, so the instance remembers the highest number it has
        // known. Counting from the remaining list alone would give N_3 again in "the last" and N_2
        // in "both".
        EXPECT_EQ(nouveau, numero(4));
        objet.ListRep().Add(nouveau, QStringLiteral("c"), objet.NumRacine(), n);
        EXPECT_EQ(objet.ListRep().NouveauNumero(n), numero(5));
    }

    // One instance opened on another object starts again from that object's folders.
    WebObjLibre instance;
    instance.Ouvrir(n, &projet.Con());
    const int32_t autre = projet.Nouveau(QStringLiteral("x"));
    instance.Ouvrir(autre, &projet.Con());
    // The other object has only its root, so the answer is its own _2. A highest number carried
    // over from the first object would give _4.
    EXPECT_EQ(instance.ListRep().NouveauNumero(autre), QStringLiteral("%1_2").arg(autre));
}

TEST_F(WebObjLibreTest, DeletingKeepsTheGivenCellAndSetsTheCodeFileAside)
{
    for (const int32_t numcase : {-1, 12}) {
        SCOPED_TRACE(numcase);
        WebObjLibre objet;
        const int32_t n = objet.Initialiser(&projet.Con());
        // Adding n * 100 keeps cell numbers distinct between the two passes: object 1 gets cells
        // 112 and 113, object 2 gets 212 and 213.
        for (const int c : {12, 13})
            projet.Con().Execute(QStringLiteral("insert into [Case] (NumCase, NumLigne, TypeObjetCase, NumObjetCase) "
                                                "values (?, 1, 'ObjetLibre', ?)"),
                                 {c + n * 100, n});
        // With -1 both cells showing the object are deleted with it. With a cell's number, that
        // cell's row stays and the other goes.
        objet.supprimer(numcase == -1 ? -1 : 12 + n * 100);
        EXPECT_EQ(projet.Lignes(QStringLiteral("select NumObjLibre from ObjetLibre where NumObjLibre = ?"), {n}),
                  QStringList());
        EXPECT_EQ(projet.Lignes(QStringLiteral("select NumCase from [Case] where NumObjetCase = ?"), {n}),
                  numcase == -1 ? QStringList() : QStringList{QString::number(12 + n * 100)});
        EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("%1.obj").arg(n))));
        // The code file is set aside under its plain name, without the "sup_" prefix that removed
        // attached files get.
        EXPECT_TRUE(temp().contains(QStringLiteral("%1.obj").arg(n)));
    }
}

TEST_F(WebObjLibreTest, ACopyHasItsOwnFoldersFilesAndMarkers)
{
    WebObjLibre objet;
    objetAvecFichiers(objet);
    objet.NomLibre = QStringLiteral("Plan");
    objet.Enregistrer();
    const int32_t n = objet.NumObjLibre;
    WebObjLibre source;
    source.Ouvrir(n, &projet.Con());

    const auto copie = source.Copier();
    const int32_t c = copie->NumObjLibre;
    // The new object's number is added at the end of the name. If Plan is copied as object 2 it
    // becomes "Copie de Plan_2", and a copy of that as object 3 becomes "Copie de Plan_2_3".
    EXPECT_EQ(copie->NomLibre, QStringLiteral("Copie de Plan_%1").arg(c));
    EXPECT_EQ(dossiers(c), (QStringList{QStringLiteral("%1_1|/objets/obj%1/|%1_1").arg(c),
                                        QStringLiteral("%1_2|Images|%1_1").arg(c)}));
    const QStringList lignes = fichiers(c);
    ASSERT_EQ(lignes.size(), 2);
    // The copy's prefix goes in front of the stored name, prefix included: obj1_logo.png copied to
    // object 2 becomes obj2_obj1_logo.png. The file number at the start of the row is left out of
    // the comparison.
    EXPECT_TRUE(lignes[0].endsWith(QStringLiteral("|Logo|obj%1_obj%2_logo.png|%1_2|True").arg(c).arg(n)));
    EXPECT_EQ(donnee(QStringLiteral("obj%1_obj%2_logo.png").arg(c).arg(n)), QByteArray("logo a"));
    // The copy's code names the copy's files; the source is untouched.
    WebObjLibre relue;
    relue.Ouvrir(c, &projet.Con());
    EXPECT_EQ(relue.codesrc, QStringLiteral("<img src=\"%1\"><link href=\"%2\">\r\n")
                                 .arg(relue.ListFichiers().Item(1).Marqueur(), relue.ListFichiers().Item(2).Marqueur()));
    EXPECT_NE(relue.ListFichiers().Item(1).Numfichier, source.ListFichiers().Item(1).Numfichier);
    EXPECT_EQ(fichiers(n).size(), 2);

    // A copy of a copy does not put "Copie de " in front again.
    EXPECT_EQ(relue.Copier()->NomLibre, QStringLiteral("Copie de Plan_%1_%2").arg(c).arg(c + 1));
}

TEST_F(WebObjLibreTest, ACopyIntoAnotherProjectTakesCodeAndFilesFromTheSourceProject)
{
    WebObjLibre objet;
    objetAvecFichiers(objet);
    const int32_t n = objet.NumObjLibre;
    const QString code = QString::fromLatin1(donnee(QStringLiteral("%1.obj").arg(n)));

    ProjetLibreDeTest destination; // now the open project
    WebObjLibre source;
    // The connection gives the rows, but the code file is read from disk. The source folder is
    // passed because the open project is now the destination.
    source.Ouvrir(n, &projet.Con(), nullptr, projet.Dossier());
    EXPECT_EQ(source.codesrc, code);
    const auto copie = source.CopierVers(&destination.Con(), projet.Dossier());
    const int32_t c = copie->NumObjLibre;
    EXPECT_EQ(copie->NomLibre, QStringLiteral("Nouveau_%1").arg(c));
    EXPECT_EQ(ProjetLibreDeTest::Octets(destination.Donnees(QStringLiteral("obj%1_obj%2_logo.png").arg(c).arg(n))),
              QByteArray("logo a"));
    EXPECT_EQ(ProjetLibreDeTest::Noms(destination.Donnees()).size(), 3); // code and two files
    EXPECT_EQ(destination.Lignes(QStringLiteral("select NumRep, Nomrep from RepFichiers where NumObjLibre = ? order by NumRep"), {c}),
              (QStringList{QStringLiteral("%1_1|/objets/obj%1/").arg(c), QStringLiteral("%1_2|Images").arg(c)}));
    WebObjLibre relue;
    relue.Ouvrir(c, &destination.Con());
    EXPECT_EQ(relue.ListFichiers().Count(), 2);
    EXPECT_TRUE(relue.codesrc.startsWith(QStringLiteral("<img src=\"%1\"").arg(relue.ListFichiers().Item(1).Marqueur())));
    // Nothing was written into the source project.
    EXPECT_EQ(ProjetLibreDeTest::Noms(projet.Donnees()).size(), 3);
}

TEST_F(WebObjLibreTest, ACellCopiedIntoAnotherProjectBringsTheFreeCodeFromTheSourceFolder)
{
    // A cell knows its content only by type name and number, so the type needs a registered
    // factory before the cell can copy its object.
    EnregistrementTemporaire genre{WebObjLibre::Type, [] { return std::make_unique<WebObjLibre>(); }};
    WebObjLibre objet;
    objetAvecFichiers(objet);
    Tessera cell;
    cell.Initialiser(55, &projet.Con(), nullptr, false);
    cell.TypeObjetCase = WebObjLibre::Type;
    cell.NumObjetCase = objet.NumObjLibre;
    cell.PositionCase = 1;
    cell.Enregistrer();

    ProjetLibreDeTest destination; // now the open project
    const std::unique_ptr<Tessera> copie = cell.CopierTo(projet.Dossier(), &destination.Con());
    ASSERT_TRUE(copie);
    const int32_t c = copie->NumObjetCase;
    WebObjLibre relue;
    relue.Ouvrir(c, &destination.Con());
    ASSERT_EQ(relue.ListFichiers().Count(), 2);
    EXPECT_TRUE(relue.codesrc.startsWith(QStringLiteral("<img src=\"%1\"").arg(relue.ListFichiers().Item(1).Marqueur())));
    EXPECT_EQ(ProjetLibreDeTest::Octets(destination.Donnees(relue.ListFichiers().Item(1).chemin)), QByteArray("logo a"));
}

TEST_F(WebObjLibreTest, TheChangeCheckSeesNameCodeFolderAndSourceButNotARemovedFolderAlone)
{
    WebObjLibre objet;
    objetAvecFichiers(objet);
    const int32_t n = objet.NumObjLibre;
    struct Cas {
        const char* nom;
        std::function<void(WebObjLibre&)> changer;
        bool attendu;
    };
    // The cases share one stored object and run in order. "dossier vide retiré" saves file 1 into
    // the root, so "dossier du fichier", which makes that same move, must stay before it or it
    // would no longer change anything.
    const Cas cas[] = {
        {"rien", [](WebObjLibre&) {}, true},
        {"nom", [](WebObjLibre& o) { o.NomLibre += QLatin1Char(' '); }, false},
        {"code", [](WebObjLibre& o) { o.codesrc += QLatin1Char('x'); }, false},
        {"corps", [](WebObjLibre& o) { o.codebody = QStringLiteral("b"); }, false},
        {"dossier du fichier", [](WebObjLibre& o) { o.ListFichiers().Item(1).numrepdest = o.NumRacine(); }, false},
        {"nom du fichier", [](WebObjLibre& o) { o.ListFichiers().Item(1).nomfichier = QStringLiteral("logo"); }, false},
        {"source", [this](WebObjLibre& o) { o.ListFichiers().Item(1).chemin = projet.Source(QStringLiteral("d/logo.png"), "d"); }, false},
        {"fichier retiré", [](WebObjLibre& o) { o.ListFichiers().Remove(2); }, false},
        {"dossier vide retiré", [](WebObjLibre& o) {
             o.ListFichiers().Item(1).numrepdest = o.NumRacine();
             o.Enregistrer();
             // After the save above, this removal exists in memory only and no file uses the
             // folder. The check still answers true, so removing an empty folder does not count as
             // a change by itself. The row stays stored, and the later cases still find Images as
             // Item(2).
             o.SupprimerRepertoire(QStringLiteral("%1_2").arg(o.NumObjLibre));
         }, true},
        {"dossier renommé", [](WebObjLibre& o) { o.ListRep().Item(2).nomrep = QStringLiteral("img"); }, false},
        // Names are values compared as they are, never patterns: "_" and "%" match nothing else.
        {"dossier renommé Imag_s", [](WebObjLibre& o) { o.ListRep().Item(2).nomrep = QStringLiteral("Imag_s"); }, false},
        {"dossier renommé Im%", [](WebObjLibre& o) { o.ListRep().Item(2).nomrep = QStringLiteral("Im%"); }, false},
        {"fichier renommé L%", [](WebObjLibre& o) { o.ListFichiers().Item(1).nomfichier = QStringLiteral("L%"); }, false},
        {"fichier renommé L_go", [](WebObjLibre& o) { o.ListFichiers().Item(1).nomfichier = QStringLiteral("L_go"); }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebObjLibre o;
        o.Ouvrir(n, &projet.Con());
        c.changer(o);
        EXPECT_EQ(o.VerifModif(), c.attendu);
    }
    WebObjLibre gone;
    gone.Ouvrir(n, &projet.Con());
    gone.supprimer();
    // With its row deleted, the object has nothing stored to agree with, so the check answers
    // false.
    EXPECT_FALSE(gone.VerifModif());
}

} // namespace
