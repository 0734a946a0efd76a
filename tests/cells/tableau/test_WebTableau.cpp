// The table object's record and contents file in a real project: creation, loading with the Null
// rules, saving and its working copies, change check, copies, size and deletion.
#include "tests/cells/tableau/ProjetTableau.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/TexteTableau.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <QFile>
#include <functional>

namespace {

// Checks the table object against a real project by comparing its fields, its database row and the
// bytes of its .tab file after each operation. Contents are a text whose first line is the number
// of columns and the second the number of rows, then an optional line of widths, then one line per
// cell. Saving writes both row and file, while working copies in the temp folder let a close
// without saving bring the files back. Tests usually reopen a table in a second object, so that
// what they read comes from storage and not from memory.
const QString Defaut = QStringLiteral("3\r\n3\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

TEST_F(ProjetTableau, InitialiserCreeLaLigneEtLeContenuParDefaut)
{
    // A project without donnees: the folder is made for the file.
    QDir(projet->Donnees()).removeRecursively();
    WebTableau tableau;
    const int32_t n = tableau.Initialiser(con());
    EXPECT_EQ(n, 1);
    EXPECT_EQ(tableau.NumTableau, 1);
    EXPECT_EQ(tableau.NomTableau, "Nouveau");
    // Creating the table leaves the flag down; opening it below raises it.
    EXPECT_FALSE(tableau.Modif);
    EXPECT_EQ(tableau.TabHtml(), Defaut);
    EXPECT_EQ(Octets(FichierTableau(n)), QByteArray("3\r\n3\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    // Two lines of one digit take 3 bytes each and the nine empty cells of a 3 x 3 table 2 bytes
    // each: 6 + 18 = 24.
    EXPECT_EQ(tableau.TailleObjet(), 24);
    EXPECT_EQ(projet->Lignes("SELECT NomTableau, NumLienPage, PositionMenuH, PositionMenuV, PositionContenu, "
                             "MustBeExported, StyleMenuH, StyleMenuV, StyleContenu, Epaisseur, MenuH, Menuv, "
                             "CouleurMenuH, CouleurMenuV, CouleurContenu, TexteBrut FROM Tableau"),
              QStringList{"Nouveau|-1|CENTER|CENTER|CENTER|True|-1|-1|-1|0|True|True|13655389|10794815|16777215| "});

    // Opened, it takes the look of the new row.
    WebTableau ouvert;
    EXPECT_TRUE(ouvert.Ouvrir(n, con()));
    EXPECT_TRUE(ouvert.Modif);
    EXPECT_EQ(ouvert.TabHtml(), Defaut);
    // Loading puts one blank in front of the stored search text, so the single blank of the new
    // row reads as two.
    EXPECT_EQ(ouvert.TexteBrut, "  ");
    EXPECT_EQ(ouvert.CouleurMenuH, 13655389);
    EXPECT_EQ(ouvert.CouleurContenu, 16777215);
    EXPECT_EQ(ouvert.PositionContenu, "CENTER");
    EXPECT_TRUE(ouvert.MenuH && ouvert.Menuv && ouvert.MustBeExported);
}

TEST_F(ProjetTableau, UneLigneToutNullSeLitSelonSesRegles)
{
    // Yes/no columns take No in a new row: they are made Null as in a row of an older project.
    con()->Execute("INSERT INTO Tableau (NumTableau, MenuH, Menuv, MustBeExported) VALUES (5, NULL, NULL, NULL)");
    // The fields get values unlike those expected from the Null columns, so that a field filled by
    // the load can be told from one left alone.
    WebTableau tableau;
    tableau.CouleurMenuH = 11;
    tableau.CouleurMenuV = 22;
    tableau.MenuH = true;
    tableau.Menuv = false;
    tableau.MustBeExported = false;
    tableau.NomTableau = "Avant";
    ASSERT_TRUE(tableau.Ouvrir(5, con()));
    EXPECT_EQ(tableau.NumTableau, 5);
    EXPECT_EQ(tableau.NomTableau, "");
    // The Null rules differ by column: the header row's style becomes 0 and its alignment an empty
    // text, while the header column and the body get -1, as a number or as text.
    EXPECT_EQ(tableau.StyleMenuH, 0);
    EXPECT_EQ(tableau.StyleMenuV, -1);
    EXPECT_EQ(tableau.StyleContenu, -1);
    EXPECT_EQ(tableau.CouleurContenu, -1);
    EXPECT_EQ(tableau.Epaisseur, -1);
    EXPECT_EQ(tableau.PositionMenuH, "");
    EXPECT_EQ(tableau.PositionMenuV, "-1");
    EXPECT_EQ(tableau.PositionContenu, "-1");
    // Null reads as yes here, although the field was set to false before the load.
    EXPECT_TRUE(tableau.MustBeExported);
    EXPECT_EQ(tableau.TexteBrut, " ");
    // Left as they were.
    EXPECT_EQ(tableau.CouleurMenuH, 11);
    // For these columns Null does not overwrite, so an object used for a second table would keep
    // the first one's values.
    EXPECT_EQ(tableau.CouleurMenuV, 22);
    EXPECT_TRUE(tableau.MenuH);
    EXPECT_FALSE(tableau.Menuv);
    // The missing file is created with the default contents.
    EXPECT_EQ(tableau.TabHtml(), Defaut);
    EXPECT_EQ(Octets(FichierTableau(5)).size(), 24);
    // A Null column counts as a change.
    EXPECT_FALSE(tableau.VerifModif());
}

TEST_F(ProjetTableau, UnNumeroSansLigneLaisseLObjetEtUneErreurSAffiche)
{
    WebTableau tableau;
    tableau.NomTableau = "Garde";
    tableau.SetTabHtml("x");
    ScopedMessageRecorder messages;
    // A missing row is not a failure for the caller: the result is true and the flag is raised,
    // though the name and contents stay as they were. A caller cannot learn from the result that
    // the row exists.
    EXPECT_TRUE(tableau.Ouvrir(99, con()));
    EXPECT_EQ(tableau.NomTableau, "Garde");
    EXPECT_EQ(tableau.TabHtml(), "x");
    EXPECT_TRUE(tableau.Modif);
    EXPECT_TRUE(messages.Messages.isEmpty());

    // A project whose table has no row of the format: the loader's message, nothing loaded.
    con()->Execute("DROP TABLE Tableau");
    // Lowered again because the call above raised it; only then does the last check show that a
    // failed load leaves it alone.
    tableau.Modif = false;
    EXPECT_FALSE(tableau.Ouvrir(1, con()));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.at(0).titre, "Erreur");
    EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
    // Only the error number and its separator are compared, not the wording that follows.
    EXPECT_TRUE(messages.Messages.at(0).texte.startsWith("3078: ")) << messages.Messages.at(0).texte.toStdString();
    EXPECT_FALSE(tableau.Modif);
}

TEST_F(ProjetTableau, EnregistrerEcritLeFichierEtLeTexteDeRecherche)
{
    struct Cas {
        const char* nom;
        QString contenu;
    } cas[] = {
        {"2 x 2, widths automatic", "2\r\n2\r\n<largeurcolonnes>* * \r\na\r\nb\r\nc\r\nd"},
        {"empty last cell", "2\r\n2\r\n<largeurcolonnes>* * \r\na\r\nb\r\nc\r\n"},
        {"last cell of one character", "2\r\n1\r\n<largeurcolonnes>* 80 \r\nab\r\nZ"},
        {"marker in capitals, name with blanks",
         "1\r\n2\r\n<largeurcolonnes>* \r\n<TYPE>=Texte <NUM>=4 <NOM>=mon  beau texte\r\nÉté"},
        {"fewer widths than columns", "3\r\n1\r\n<largeurcolonnes>120 \r\nx\r\ny\r\nz"},
        // Two blanks early in the text: every cell stays in the search text.
        {"double blank in the first cell", "1\r\n2\r\nprix  bas\r\n<type>=Image <num>=2 <nom>=logo"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t n = NouveauTableau(c.contenu);
        // Saving ends the file with one line break more than the contents given, also when the
        // last cell is empty.
        EXPECT_EQ(Octets(FichierTableau(n)), FichierTexte::Encoder(c.contenu + "\r\n"));
        // The search text is the contents without their first character and without the added line
        // break: "2\r\n1\r\n..." is stored as "\r\n1\r\n...".
        EXPECT_EQ(projet->Lignes("SELECT TexteBrut, MustBeExported FROM Tableau WHERE NumTableau = ?", {n}),
                  QStringList{c.contenu.mid(1) + "|True"});

        WebTableau relu;
        relu.Ouvrir(n, con());
        EXPECT_EQ(relu.TabHtml(), c.contenu + "\r\n");
        // The extra line break must not turn into a cell, so the parsed cells are compared as well
        // as the raw text.
        EXPECT_EQ(TexteTableau::Lire(relu.TabHtml()).cellules, TexteTableau::Lire(c.contenu).cellules);
        // The result is true when the object matches what is stored, and false when something
        // changed.
        EXPECT_TRUE(relu.VerifModif());
        // Saved again without an edit: one more empty line, the same cells.
        relu.Enregistrer();
        // The text read back already ends with the first added break, and saving adds another. The
        // file therefore grows by two bytes with each load and save, while its cells stay the
        // same.
        EXPECT_EQ(Octets(FichierTableau(n)), FichierTexte::Encoder(c.contenu + "\r\n\r\n"));
        WebTableau encore;
        encore.Ouvrir(n, con());
        EXPECT_EQ(TexteTableau::Lire(encore.TabHtml()).cellules, TexteTableau::Lire(c.contenu).cellules);
    }
}

TEST_F(ProjetTableau, EnregistrerEcritChaqueChampDeLaLigne)
{
    const int32_t n = NouveauTableau(Defaut);
    WebTableau tableau;
    tableau.Ouvrir(n, con());
    tableau.NomTableau = "Tarifs";
    // Neighbouring fields get different values, so that two columns swapped in the save would show
    // up.
    tableau.CouleurMenuH = 1;
    tableau.CouleurMenuV = 2;
    tableau.CouleurContenu = -1;
    tableau.MenuH = false;
    tableau.Menuv = true;
    tableau.StyleMenuH = 4;
    tableau.StyleMenuV = 5;
    tableau.StyleContenu = 6;
    tableau.PositionMenuH = "LEFT";
    tableau.PositionMenuV = "RIGHT";
    tableau.PositionContenu = "CENTER";
    tableau.Epaisseur = 3;
    tableau.NumLienPage = 77; // neither saved nor loaded
    // Done after the load, so the yes found in the row afterwards can only have been written by
    // the save.
    con()->Execute("UPDATE Tableau SET MustBeExported = 0");
    tableau.Enregistrer();
    EXPECT_EQ(projet->Lignes("SELECT NomTableau, CouleurMenuH, CouleurMenuV, CouleurContenu, MenuH, Menuv, StyleMenuH, "
                             "StyleMenuV, StyleContenu, PositionMenuH, PositionMenuV, PositionContenu, Epaisseur, "
                             "NumLienPage, MustBeExported FROM Tableau"),
              QStringList{"Tarifs|1|2|-1|False|True|4|5|6|LEFT|RIGHT|CENTER|3|-1|True"});
    EXPECT_TRUE(tableau.VerifModif());

    // A row that is gone: nothing saved, and the check says changed.
    con()->Execute("DELETE FROM Tableau");
    tableau.NomTableau = "Ailleurs";
    // Saving updates an existing row and does not insert one: with the row gone, the table stays
    // empty.
    tableau.Enregistrer();
    EXPECT_TRUE(projet->Lignes("SELECT NomTableau FROM Tableau").isEmpty());
    EXPECT_FALSE(tableau.VerifModif());
}

TEST_F(ProjetTableau, VerifModifVoitChaqueChampCompare)
{
    // The helper names the table T, so the change to a small t below proves that names are
    // compared with their case.
    const int32_t n = NouveauTableau("1\r\n1\r\nA");
    // Each entry alters a single compared field, and its label names the failing one in the trace.
    // A field added to the comparison needs an entry here.
    const std::pair<const char*, std::function<void(WebTableau&)>> changements[] = {
        {"name", [](WebTableau& t) { t.NomTableau = "Autre"; }},
        {"name in capitals", [](WebTableau& t) { t.NomTableau = "t"; }},
        {"header row", [](WebTableau& t) { t.MenuH = !t.MenuH; }},
        {"header column", [](WebTableau& t) { t.Menuv = !t.Menuv; }},
        {"header row colour", [](WebTableau& t) { t.CouleurMenuH = 5; }},
        {"header row style", [](WebTableau& t) { t.StyleMenuH = 2; }},
        {"header row alignment", [](WebTableau& t) { t.PositionMenuH = "LEFT"; }},
        {"header column colour", [](WebTableau& t) { t.CouleurMenuV = 5; }},
        {"header column style", [](WebTableau& t) { t.StyleMenuV = 2; }},
        {"header column alignment", [](WebTableau& t) { t.PositionMenuV = "LEFT"; }},
        {"background", [](WebTableau& t) { t.CouleurContenu = -1; }},
        {"body style", [](WebTableau& t) { t.StyleContenu = 2; }},
        {"border", [](WebTableau& t) { t.Epaisseur = 1; }},
        {"body alignment", [](WebTableau& t) { t.PositionContenu = "RIGHT"; }},
        {"contents", [](WebTableau& t) { t.SetTabHtml(t.TabHtml() + "x"); }},
    };
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        // A new object per entry keeps one change from hiding the next, and the assertion before
        // the change proves that the object started out equal to its row.
        WebTableau tableau;
        tableau.Ouvrir(n, con());
        ASSERT_TRUE(tableau.VerifModif());
        changer(tableau);
        EXPECT_FALSE(tableau.VerifModif());
    }
    // What the check leaves out.
    WebTableau tableau;
    tableau.Ouvrir(n, con());
    // These three may differ from the row without counting as an edit.
    tableau.TexteBrut = "autre";
    tableau.MustBeExported = false;
    tableau.NumLienPage = 9;
    EXPECT_TRUE(tableau.VerifModif());
}

TEST_F(ProjetTableau, DeuxEnregistrementsPuisUneFermetureSansEnregistrerRendentLePremierEtat)
{
    const int32_t n = NouveauTableau("1\r\n1\r\npremier");
    // Forgets the working copies of the creation. Otherwise the file would still count as made
    // since the last save, and the restore would remove it as it does the new tables below.
    FichiersTemporairesObjet::Vider(); // the project is saved
    const QByteArray premier = Octets(FichierTableau(n));

    WebTableau tableau;
    tableau.Ouvrir(n, con());
    tableau.SetTabHtml("1\r\n1\r\ndeuxième");
    tableau.Enregistrer(true, false);
    tableau.SetTabHtml("1\r\n1\r\ntroisième");
    tableau.Enregistrer(true, false);
    // The second save must not replace the copy taken by the first: it still holds the state of
    // the last project save, not the text of the edit in between.
    EXPECT_EQ(Octets(projet->Donnees("temp/copie_" + QString::number(n) + ".tab")), premier);
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(Octets(FichierTableau(n)), premier);

    // A table made since the save goes away, as does a page template's.
    WebTableau nouveau;
    const int32_t m = nouveau.Initialiser(con());
    nouveau.Enregistrer(false, true);
    WebTableau modele;
    const int32_t k = modele.InitialiserModele(con());
    // The template's name is given to the object only; its row still has the name of a new table
    // until something saves it.
    EXPECT_EQ(modele.NomTableau, "ModObjet_" + QString::number(k));
    EXPECT_EQ(projet->Lignes("SELECT NomTableau FROM Tableau WHERE NumTableau = ?", {k}), QStringList{"Nouveau"});
    // This marker records a file that had no earlier state, so restoring means deleting it.
    EXPECT_TRUE(QFileInfo::exists(projet->Donnees("temp/new_" + QString::number(k) + ".tab")));
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_FALSE(QFileInfo::exists(FichierTableau(m)));
    EXPECT_FALSE(QFileInfo::exists(FichierTableau(k)));
}

TEST_F(ProjetTableau, SupprimerRetireLaLigneLesCasesEtMetLeFichierDeCote)
{
    con()->Execute("INSERT INTO Page (NumPage, NomPage) VALUES (1, 'P')");
    con()->Execute("INSERT INTO Ligne (NumLigne, NumPage) VALUES (3, 1)");
    struct Cas {
        const char* nom;
        // Number of the one cell that keeps its place when the table goes; -1 matches none, so all
        // the table's cells are removed.
        int32_t epargnee;
        QStringList restantes;
    } cas[] = {
        {"every cell", -1, {"13|Tableau", "14|Texte"}},
        {"cell 12 kept", 12, {"12|Tableau", "13|Tableau", "14|Texte"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        con()->Execute("DELETE FROM [Case]");
        const int32_t n = NouveauTableau("1\r\n1\r\nx");
        const int32_t autre = NouveauTableau("1\r\n1\r\ny");
        const QByteArray octets = Octets(FichierTableau(n));
        Case(11, 3, "Tableau", n);
        Case(12, 3, "Tableau", n);
        Case(13, 3, "Tableau", autre);
        // It has the table's number but another kind, so a deletion that matched on the number
        // alone would take it too.
        Case(14, 3, "Texte", n);
        // From here the file counts as saved, which is why the deletion sets it aside and the
        // restore can return it.
        FichiersTemporairesObjet::Vider();

        WebTableau tableau;
        tableau.Ouvrir(n, con());
        tableau.supprimer(c.epargnee);
        EXPECT_TRUE(projet->Lignes("SELECT NumTableau FROM Tableau WHERE NumTableau = ?", {n}).isEmpty());
        EXPECT_EQ(projet->Lignes("SELECT NumCase, TypeObjetCase FROM [Case] ORDER BY NumCase"), c.restantes);
        EXPECT_FALSE(QFileInfo::exists(FichierTableau(n)));
        // The size is that of the file, so it drops to 0 once the file has left its folder.
        EXPECT_EQ(tableau.TailleObjet(), 0);
        EXPECT_EQ(Octets(projet->Donnees("temp/" + QString::number(n) + ".tab")), octets);
        // Closing without saving brings the file back.
        EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
        EXPECT_EQ(Octets(FichierTableau(n)), octets);
    }
}

TEST_F(ProjetTableau, CopieEtCopieToNommentEtRecopientLeTableau)
{
    // SQLite keeps the last number given out in this table, but has a row for it only after a
    // first insert. The update serves one case and the insert the other; either way the source
    // gets 7, its copy 8 and the copy's copy 9.
    con()->Execute("UPDATE sqlite_sequence SET seq = 6 WHERE name = 'Tableau'");
    con()->Execute("INSERT INTO sqlite_sequence (name, seq) SELECT 'Tableau', 6 "
                   "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'Tableau')");
    const QString contenu = "2\r\n1\r\n<largeurcolonnes>* 40 \r\na\r\nb";
    WebTableau source;
    source.Ouvrir(source.Initialiser(con()), con());
    source.NomTableau = "Menu";
    source.SetTabHtml(contenu);
    source.CouleurMenuH = 123;
    source.PositionMenuV = "LEFT";
    source.Epaisseur = 2;
    source.Enregistrer();
    // Read again so that its contents carry the line break added by the save. The copy's own save
    // adds a second, hence the two at the end of its file.
    source.Ouvrir(source.NumTableau, con());
    // Set in memory only, so finding it in the copy shows that it was taken from the object and
    // not from the row.
    source.NumLienPage = 44;

    std::unique_ptr<ObjetPage> copie = source.Copie();
    auto* tableau = dynamic_cast<WebTableau*>(copie.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->NomTableau, "Copie de Menu_8");
    EXPECT_EQ(tableau->NumLienPage, 44);
    EXPECT_TRUE(tableau->Modif);
    EXPECT_EQ(Octets(FichierTableau(8)), FichierTexte::Encoder(contenu + "\r\n\r\n"));
    EXPECT_EQ(projet->Lignes("SELECT NomTableau, CouleurMenuH, PositionMenuV, Epaisseur FROM Tableau WHERE NumTableau = 8"),
              QStringList{"Copie de Menu_8|123|LEFT|2"});
    WebTableau deCopie;
    deCopie.Ouvrir(8, con());
    // Copying a copy adds the new number but does not repeat the prefix.
    EXPECT_EQ(deCopie.Copie()->Nom(), "Copie de Menu_8_9");

    // Into another project, open in the studio, where the copy gets number 3.
    Projet autre;
    autre.Con().Execute("INSERT INTO Tableau (NumTableau, NomTableau) VALUES (2, 'Occupé')");
    // The setting tells which project is open. It has to point to the other one before the
    // transfer, since the copy's file is written there.
    Settings::SaveSetting("Parametres", "sauvegarde", autre.Chemin());
    WebTableau lu;
    // The source's folder is passed explicitly, because the open project is now the other one.
    lu.Ouvrir(source.NumTableau, con(), nullptr, projet->Chemin());
    std::unique_ptr<ObjetPage> transfere = lu.CopieTo(&autre.Con(), projet->Chemin());
    ASSERT_NE(transfere, nullptr);
    // A transfer adds the new number without the prefix used for a copy inside the same project.
    EXPECT_EQ(transfere->Nom(), "Menu_3");
    EXPECT_EQ(transfere->Numero(), 3);
    EXPECT_EQ(Octets(autre.Donnees("3.tab")), FichierTexte::Encoder(contenu + "\r\n\r\n"));
    EXPECT_TRUE(QFileInfo::exists(autre.Donnees("temp/new_3.tab")));
    EXPECT_EQ(autre.Lignes("SELECT NomTableau, CouleurMenuH, MustBeExported FROM Tableau WHERE NumTableau = 3"),
              QStringList{"Menu_3|123|True"});
}

TEST_F(ProjetTableau, OuvrirTableauCreeUnFichierManquant)
{
    const int32_t n = NouveauTableau("1\r\n1\r\nx");
    QFile::remove(FichierTableau(n));
    WebTableau tableau;
    // The number alone is enough to find the file; no row is loaded first.
    tableau.NumTableau = n;
    EXPECT_EQ(tableau.OuvrirTableau(), Defaut);
    EXPECT_EQ(Octets(FichierTableau(n)).size(), 24);
    // An empty file is an empty text.
    Ecrire(FichierTableau(n), QByteArray());
    // An existing file of no length is kept as it is; the default contents are only for a file
    // that is missing.
    EXPECT_EQ(tableau.OuvrirTableau(), QString());
    // Another project's file is read from that project.
    Projet autre;
    Ecrire(autre.Donnees(QString::number(n) + ".tab"), "1\r\n1\r\nailleurs\r\n");
    EXPECT_EQ(tableau.OuvrirTableau(autre.Chemin()), "1\r\n1\r\nailleurs\r\n");
}

TEST_F(ProjetTableau, CopieToApporteLesObjetsMarquesEtLesStyles)
{
    // The source project: a style, a text, a data-table object, and tables A and B each holding
    // the other.
    Projet source;
    source.Con().Execute("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle) VALUES (3, 'Corps', 'Arial', 9)");
    source.Con().Execute("INSERT INTO Texte (NumTexte, NomTexte) VALUES (6, 'Accueil')");
    source.Con().Execute("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet) VALUES (4, 'Liste')");
    source.Con().Execute("INSERT INTO Tableau (NumTableau, NomTableau, StyleContenu, StyleMenuH, StyleMenuV) "
                       "VALUES (1, 'A', 3, -1, 0), (2, 'B', -1, -1, -1)");
    // Two columns and two rows without a line of widths: the cells are a text, a data-table
    // object, table B and a plain word.
    Ecrire(source.Donnees("1.tab"), "2\r\n2\r\n<type>=Texte <num>=6 <nom>=Accueil\r\n<type>=ConfigObjet <num>=4 <nom>=c\r\n"
                                    "<type>=Tableau <num>=2 <nom>=B\r\nmot\r\n");
    // The marks are in capitals and the text's name is outdated, so the copy must recognise either
    // case and write the name of the copied text.
    Ecrire(source.Donnees("2.tab"), "1\r\n2\r\n<TYPE>=Tableau <NUM>=1 <NOM>=A\r\n<type>=Texte <num>=6 <nom>=ancien nom\r\n");
    // The open project already has tables 1 to 4, texts 1 and 2, and a style 3 of its own.
    for (int i = 1; i <= 4; ++i)
        con()->Execute("INSERT INTO Tableau (NumTableau, NomTableau) VALUES (?, 'ici')", {i});
    con()->Execute("INSERT INTO Texte (NumTexte, NomTexte) VALUES (1, 'ici'), (2, 'ici')");
    // Style number 3 is already taken here by another look, so keeping the source's number would
    // give the copied table the wrong style.
    Style(3, "Autre", "Georgia", 12, 0);

    // The kinds named in the cells have to be known before the transfer, which creates the linked
    // objects from them. The registrations last as long as these variables.
    EnregistrementTemporaire tableaux("Tableau", [] { return std::make_unique<WebTableau>(); });
    EnregistrementTemporaire textes("Texte", [] { return std::make_unique<ObjetDeTest>("Texte"); });
    EnregistrementTemporaire donnees("ConfigObjet", [] { return std::make_unique<ObjetDeTest>("ConfigObjet"); });
    WebTableau lu;
    lu.Ouvrir(1, &source.Con(), nullptr, source.Chemin());
    // Table A takes number 5 and leads to B, which takes 6 and leads back to A. An object already
    // copied is reused, which ends the loop and leaves just two new tables.
    const std::unique_ptr<ObjetPage> copie = lu.CopieTo(con(), source.Chemin());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Nom(), "A_5");

    // One copy of the text for both tables; the data-table object offers no transfer: its cell goes
    // empty; each table names the other's copy.
    EXPECT_EQ(projet->Lignes("SELECT NumTexte, NomTexte FROM Texte ORDER BY NumTexte"),
              (QStringList{"1|ici", "2|ici", "3|Accueil_3"}));
    // A line of widths now stands before the cells, with one star for each of the two columns, and
    // the marks are rewritten in small letters with the new numbers and names.
    EXPECT_EQ(Octets(FichierTableau(5)), QByteArray("2\r\n2\r\n<largeurcolonnes>* * \r\n<type>=Texte <num>=3 <nom>=Accueil_3\r\n"
                                                    "\r\n<type>=Tableau <num>=6 <nom>=B_6\r\nmot\r\n"));
    EXPECT_EQ(Octets(FichierTableau(6)), QByteArray("1\r\n2\r\n<largeurcolonnes>* \r\n<type>=Tableau <num>=5 <nom>=A_5\r\n"
                                                    "<type>=Texte <num>=3 <nom>=Accueil_3\r\n"));
    // The values -1 and 0 do not point to a style and pass through unchanged; only the 3 is
    // replaced by a new number.
    EXPECT_EQ(projet->Lignes("SELECT NumTableau, NomTableau, StyleMenuH, StyleMenuV FROM Tableau WHERE NumTableau > 4"),
              (QStringList{"5|A_5|-1|0", "6|B_6|-1|-1"}));
    // The style comes under a number free here, the row as it was there.
    const QStringList style = projet->Lignes("SELECT StyleContenu FROM Tableau WHERE NumTableau = 5");
    // Asserted because the next lines read the first element.
    ASSERT_EQ(style.size(), 1);
    EXPECT_NE(style.at(0), "3");
    EXPECT_EQ(projet->Lignes("SELECT StyleLabel, FontNameStyle FROM Style WHERE NumStyle = ?", {style.at(0).toInt()}),
              QStringList{"Corps|Arial"});
    // The files are marked as made since the last save.
    EXPECT_TRUE(QFileInfo::exists(projet->Donnees("temp/new_6.tab")));
}

} // namespace
