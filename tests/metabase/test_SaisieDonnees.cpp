/*
 * Checks data entry from the single character up to the stored record: input masks, the copying of
 * chosen files, the layout of a form built from a table's fields, and the saving and reloading of
 * records. The form tests first design a table with its fields, values and relations, then call
 * physique(), and only then lay out a form and load a record into it. The table description held
 * by that form is what the mask check and the save work from, with values given in field order.
 * Messages to the user are collected in a shared list, which the tests read and sometimes empty
 * between steps.
 */
#include "metabase/EnregistrementSaisie.h"
#include "metabase/FichiersSaisie.h"
#include "metabase/FormulaireSaisie.h"
#include "metabase/MasqueSaisie.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "tests/metabase/TableConcueDeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MasqueSaisie, ChaqueCaractereDuMasqueParSaClasse)
{
    // As the cases show, # takes a digit, ? an unaccented letter, ! an unaccented letter or a
    // digit, and * any character; others stand for themselves, case included, so "a1" fails "A#".
    // Value and mask must have the same length: "abc" fails "**", and "1" fails an empty mask.
    const struct {
        const char* valeur;
        const char* masque;
        bool passe;
    } cas[] = {
        {"12-34", "##-##", true},  {"12/34", "##-##", false}, {"1a-34", "##-##", false}, {"1234", "##-##", false},
        {"Ab", "??", true},        {"éa", "??", false},       {"ç1", "!!", false},       {"a1Z", "!!!", true},
        {"a-1", "!!!", false},     {"x é", "***", true},      {"abc", "**", false},      {"A1", "A#", true},
        {"a1", "A#", false},       {"", "#", false},          {"1", "", false},          {"01 23 45 67 89", "## ## ## ## ##", true},
        {"31/12/2008", "##/##/####", true}, {"31-12-2008", "##/##/####", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(MasqueSaisie::VerifieMasque(QString::fromUtf8(c.valeur), QString::fromUtf8(c.masque)), c.passe)
            << c.valeur << " / " << c.masque;
}

TEST(MasqueSaisie, LesTestsDeCaractereLaissentLeCaractereEnMinuscule)
{
    // The character is passed by reference and comes back in lower case, so a caller that still
    // needs the original must keep a copy.
    QString c = QStringLiteral("Q");
    EXPECT_TRUE(MasqueSaisie::EstLettre(c));
    EXPECT_EQ(c, "q");
    c = QStringLiteral("7");
    EXPECT_FALSE(MasqueSaisie::EstLettre(c));
    EXPECT_TRUE(MasqueSaisie::EstChiffre(c));
    // Lowering and testing are separate: É comes back as é although the answer is false, since
    // accented letters do not count as letters.
    c = QStringLiteral("É");
    EXPECT_FALSE(MasqueSaisie::EstLettreOuChiffre(c));
    EXPECT_EQ(c, "é");
    // Anything but a single character is refused, and then left as it was instead of being
    // lowered.
    c = QStringLiteral("AB");
    EXPECT_FALSE(MasqueSaisie::EstLettreOuChiffre(c));
    EXPECT_EQ(c, "AB");
}

TEST(FichiersSaisie, UnFichierChoisiNeRemplaceJamaisUnAutre)
{
    QTemporaryDir racine;
    const QString donnees = racine.filePath("donnees");
    const QString ailleurs = racine.filePath("ailleurs");
    QDir().mkpath(donnees);
    QDir().mkpath(ailleurs);
    FichierTexte::EcrireOctets(ailleurs + "/plan.pdf", "premier");
    bool copie = false;
    // copie is an output: it tells whether a file was really written, which the returned name
    // alone cannot, as "plan.pdf" comes back both here and on the second call.
    EXPECT_EQ(FichiersSaisie::Copier(ailleurs + "/plan.pdf", donnees, &copie), "plan.pdf");
    EXPECT_TRUE(copie);
    // The same bytes again: the same name, nothing copied.
    EXPECT_EQ(FichiersSaisie::Copier(ailleurs + "/plan.pdf", donnees, &copie), "plan.pdf");
    EXPECT_FALSE(copie);
    // Another file of that name: the next free name; the first file is kept as it was.
    FichierTexte::EcrireOctets(ailleurs + "/plan.pdf", "second");
    EXPECT_EQ(FichiersSaisie::Copier(ailleurs + "/plan.pdf", donnees, &copie), "plan_2.pdf");
    EXPECT_TRUE(copie);
    // A third content under the same source name. plan.pdf and plan_2.pdf are both taken by other
    // bytes, so the number goes on to 3.
    FichierTexte::EcrireOctets(ailleurs + "/plan.pdf", "troisième");
    EXPECT_EQ(FichiersSaisie::Copier(ailleurs + "/plan.pdf", donnees, &copie), "plan_3.pdf");
    EXPECT_EQ(FichierTexte::LireOctets(donnees + "/plan.pdf"), "premier");
    EXPECT_EQ(FichierTexte::LireOctets(donnees + "/plan_2.pdf"), "second");
    // A file of the folder itself is taken as it is.
    EXPECT_EQ(FichiersSaisie::Copier(donnees + "/plan_2.pdf", donnees, &copie), "plan_2.pdf");
    // The source already lies in the data folder, so it keeps its name and gets no second copy;
    // the count of three below confirms it.
    EXPECT_FALSE(copie);
    EXPECT_EQ(QDir(donnees).entryList(QDir::Files).size(), 3);

    try {
        // The destination folder must exist beforehand: a missing one raises an error.
        FichiersSaisie::Copier(ailleurs + "/plan.pdf", racine.filePath("absent"));
        ADD_FAILURE() << "no error";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), Erreur::CheminIntrouvable);
    }
    // The caption keeps the pattern as typed, with its semicolon, while the last parentheses hold
    // it separated by spaces, the form Qt's file dialogs read.
    EXPECT_EQ(FichiersSaisie::FiltreAutre("*.pdf;*.doc"), "Fichier autres (*.pdf;*.doc) (*.pdf *.doc)");
}

// Fixture for tables designed in the test, adding a helper that yields a loaded form and one that
// turns a layout into comparable text.
class SaisieDonneesTest : public TableConcueDeTest
{
protected:
    // Affiche comes before ChargeEnregistrement because it builds the controls that the loading
    // then fills. The default record number, -1, stands for a new record.
    FormulaireSaisie formulaire(int32_t numTable, int32_t numob = -1)
    {
        FormulaireSaisie f;
        f.Table.NumTable = numTable;
        f.Affiche(con());
        EnregistrementSaisie::ChargeEnregistrement(con(), creation.ConVezuzIde(), f, QString::number(numTable), numob);
        return f;
    }
    // The fields as the layout placed them: type, element, caption element, caption, top.
    static QStringList placement(const FormulaireSaisie& f)
    {
        QStringList lignes;
        // One string per control, in field order: "3 1/1 Genre 575" is a type 3 field with element
        // 1, caption element 1, and its top at 575.
        for (const ControleSaisie& c : f.Controles)
            lignes << QStringLiteral("%1 %2/%3 %4 %5").arg(c.TypeChamp).arg(c.IndexControle).arg(c.IndexLegende).arg(c.Legende).arg(c.Haut);
        return lignes;
    }
};

TEST_F(SaisieDonneesTest, DispositionDuFormulaireEnTwips)
{
    const int32_t livres = table("Livres");
    const int32_t titre = champ(livres, "Titre", 2, 0, 1);
    const int32_t genre = champ(livres, "Genre", 3, 1);
    const int32_t avis = champ(livres, "Avis", 7, 2);
    champ(livres, "Disponible", 4, 3);
    valeurs(genre, {"Roman", "Essai"});
    // Called once the fields and values are in place, so that the form is read from a finished
    // table.
    physique(livres);

    FormulaireSaisie f = formulaire(livres);
    EXPECT_TRUE(f.ChampsDefinis);
    // A field takes a band of 375, so tops run 200, 575, 950; the relation list, type 7, takes
    // 900, which puts the next field at 1850. Type 4 has no caption element of its own, hence the
    // 0.
    EXPECT_EQ(placement(f), (QStringList{"2 1/1 Titre 200", "3 1/1 Genre 575", "7 1/2 Avis 950", "4 1/0 Disponible 1850"}));
    // The frame ends 60 below the last band: 1850 + 375 + 60 = 2285. The buttons come 200 further
    // down, at 2485, and the window adds 1000 to that, giving 3485.
    EXPECT_EQ(QList<int32_t>({f.HauteurCadre, f.LargeurCadre, f.HautBoutons, f.HauteurFenetre}),
              (QList<int32_t>{2285, 5795, 2485, 3485}));
    // The frame is centred in the given width: (7530 - 5795) / 2 = 867.5.
    EXPECT_DOUBLE_EQ(f.GaucheCadre(7530), 867.5);
    ASSERT_EQ(f.Table.NbChamps, 4);
    // The descriptions hold one entry more than there are fields. That last one, index 4 here, has
    // type 0, so loops over the fields must stop at NbChamps.
    ASSERT_EQ(f.Table.DescChamps.size(), 5);
    EXPECT_EQ(f.Desc(0).CodeSQL, "Titre");
    EXPECT_EQ(f.Desc(0).Masque, "#####");
    EXPECT_EQ(f.Desc(1).NumChamp, genre);
    EXPECT_EQ(f.Desc(2).NumChamp, avis);
    EXPECT_EQ(f.Desc(4).TypeChamp, 0);
    EXPECT_EQ(f.Controles.at(1).Tag, QString::number(genre) + "c");
    EXPECT_EQ(f.Controles.at(1).Elements, (QStringList{"Roman", "Essai"}));
    // -1 means that nothing is selected, as expected of a new record even though the list has its
    // items.
    EXPECT_EQ(f.Controles.at(1).Selection, -1);
    (void)titre;
}

TEST_F(SaisieDonneesTest, UnChampSansControleGardeSaBandeEtSonRang)
{
    const int32_t t = table("Fiches");
    const int32_t a = champ(t, "A", 3, 0);
    // Type 1 here and the missing type on the next line both end up without a control, which is
    // the case this test is about.
    champ(t, "Numéro", 1, 1);
    champ(t, "Sans type", QVariant(), 2);
    champ(t, "B", 2, 3);
    const int32_t c = champ(t, "C", 5, 4);
    champ(t, "D", 6, 5);
    champ(t, "E", 8, 6);
    champ(t, "F", 9, 7);
    // A default of "oui" leaves the box unticked and "Oui" on the next line ticks it: the
    // comparison minds the case.
    valeurs(champ(t, "G", 4, 8), {"oui"});
    valeurs(champ(t, "H", 4, 9), {"Oui"});
    physique(t);
    (void)a;
    (void)c;

    FormulaireSaisie f = formulaire(t);
    // The two fields without a control keep their band at 575 and 950, with zeros and an empty
    // caption, hence the double space. Types 3 and 5 number their elements together (A is 1, C is
    // 2), while types 2, 6, 8 and 9 share one run of captions, from 1 for B to 4 for F.
    EXPECT_EQ(placement(f), (QStringList{"3 1/1 A 200", "0 0/0  575", "0 0/0  950", "2 1/1 B 1325", "5 2/2 C 1700",
                                         "6 1/2 D 2075", "8 1/3 E 2450", "9 1/4 F 2825", "4 1/0 G 3200", "4 2/0 H 3575"}));
    EXPECT_EQ(f.HauteurCadre, 200 + 375 * 10 + 60);
    EXPECT_EQ(f.Desc(1).CodeSQL, "");
    // Field C is still at index 4: the fields without a control are not skipped, so a field's
    // index is its rank in the table.
    EXPECT_EQ(f.Desc(4).CodeSQL, "C");
    EXPECT_EQ(QStringList({f.Controles.at(5).Texte, f.Controles.at(6).Texte, f.Controles.at(7).Texte}),
              (QStringList{"Pas d'objet sélectionné", "Pas de fichier sélectionné", "Pas de fichier sélectionné"}));
    EXPECT_EQ(f.Desc(7).Masque, "");
    EXPECT_FALSE(f.Controles.at(8).Coche);
    EXPECT_TRUE(f.Controles.at(9).Coche);
}

TEST_F(SaisieDonneesTest, TableInconnueOuSansChamp)
{
    QVector<TableSaisie> tables;
    EXPECT_FALSE(FormulaireSaisie::OuvrirFrame(con(), "99", tables));
    // A key that is not a plain number is answered like an unknown table, with the same message
    // and no entry added.
    EXPECT_FALSE(FormulaireSaisie::OuvrirFrame(con(), "1 or 1=1", tables));
    EXPECT_TRUE(tables.isEmpty());
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages.at(0).texte, "Vous n'avez pas défini de découpage pour vos pages !");
    EXPECT_EQ(messages.Messages.at(0).titre, "Impossible d'afficher la selection");
    EXPECT_EQ(messages.Messages.at(0).icone, vbInformation);
    // Emptied so that the check on Textes() below sees only what the form itself reports.
    messages.Effacer();

    const int32_t vide = table("Vide");
    physique(vide);
    ASSERT_TRUE(FormulaireSaisie::OuvrirFrame(con(), QString::number(vide), tables));
    EXPECT_EQ(tables.size(), 3);
    EXPECT_EQ(tables.first().CodeTable, "Vide");
    FormulaireSaisie f = formulaire(vide, 1);
    EXPECT_FALSE(f.ChampsDefinis);
    // Without fields there are no bands, leaving the top margin and the bottom one: 200 + 60 =
    // 260.
    EXPECT_EQ(f.HauteurCadre, 260);
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de champs définis pour ce type de produit !"});
    EXPECT_EQ(messages.Messages.at(0).titre, "Erreur");
}

// Each type stored as validation writes it and loaded back into the form.
TEST_F(SaisieDonneesTest, ChaqueTypeEnregistreEtRelu)
{
    const int32_t auteurs = table("Auteurs");
    const int32_t nom = champ(auteurs, "Nom", 2, 0);
    physique(auteurs);
    // Sand and Hugo can be chosen in the relation list below; record 6, whose name is Null, is
    // left out of it.
    sql("insert into Table" + QString::number(auteurs) + " (num, Nom) values (3, 'Hugo'), (5, 'Sand'), (6, Null)");
    sql("insert into Texte (NomTexte) values ('Présentation générale')");
    const QString texte = lignes("select max(NumTexte) from Texte").value(0);

    const int32_t livres = table("Livres");
    champ(livres, "Titre", 2, 0);
    // "Roman" is given twice on purpose, to show which of two equal items is selected on
    // reloading.
    valeurs(champ(livres, "Genre", 3, 1), {"Roman", "Essai", "Roman"});
    champ(livres, "Disponible", 4, 2);
    const int32_t auteur = champ(livres, "Auteur", 5, 3);
    champ(livres, "Présentation", 6, 4);
    champ(livres, "Couverture", 8, 5);
    champ(livres, "Notice", 9, 6);
    // Links the Auteur field to the table Auteurs and shows its Nom there, which is why Auteurs
    // was designed and filled first.
    relation(livres, auteur, auteurs, nom);
    physique(livres);

    FormulaireSaisie nouveau = formulaire(livres);
    EXPECT_EQ(nouveau.Controles.at(3).Elements, (QStringList{"Hugo", "Sand"}));
    // Runs parallel to Elements: the item at an index has its record number at the same index, so
    // Hugo is 3 and Sand is 5.
    EXPECT_EQ(nouveau.Controles.at(3).Donnees, (QList<int32_t>{3, 5}));
    // One value per field, in field order. A relation is stored as the number of the linked
    // record, an object as its kind and number joined by an underscore, a tick as "1". The
    // apostrophe in the title has to survive the trip to the database.
    const QVector<QVariant> saisie{QStringLiteral("L'homme qui rit"), QStringLiteral("Roman"), QStringLiteral("1"), 5,
                                   QString("Texte_" + texte), QStringLiteral("vacances-ete-2008-plage.jpg"),
                                   QStringLiteral("plan.pdf")};
    // -1 asks for a new record, and the number it was given is returned.
    const int32_t num = EnregistrementSaisie::Enregistrer(con(), nouveau.Table, -1, saisie);
    EXPECT_EQ(lignes("select num, Titre, Genre, Disponible, Auteur, Presentation, Couverture, Notice from Table"
                     + QString::number(livres)),
              QStringList{QString::number(num) + "|L'homme qui rit|Roman|1|5|Texte_" + texte
                          + "|vacances-ete-2008-plage.jpg|plan.pdf"});

    FormulaireSaisie relu = formulaire(livres, num);
    EXPECT_EQ(relu.Controles.at(0).Texte, "L'homme qui rit");
    EXPECT_EQ(relu.Controles.at(1).Selection, 2); // the last equal item
    EXPECT_TRUE(relu.Controles.at(2).Coche);
    // The stored number 5 is turned back into the index of Sand in the list, not used as an index
    // itself.
    EXPECT_EQ(relu.Controles.at(3).Selection, 1);
    EXPECT_EQ(relu.Controles.at(4).Tag, "Texte_" + texte);
    // Caption and kind together, "Présentation générale (Texte)", make 29 characters, so the first
    // 22 are kept and followed by three dots. The Tag holds the full reference, which is what gets
    // stored.
    EXPECT_EQ(relu.Controles.at(4).Texte, "Présentation générale ...");
    EXPECT_EQ(relu.Controles.at(5).Tag, "vacances-ete-2008-plage.jpg");
    EXPECT_EQ(relu.Controles.at(5).Texte, "vacances-ete-2008-plage...");
    EXPECT_EQ(relu.Controles.at(6).Texte, "plan.pdf");

    // Unticked, no relation chosen (the column keeps its value), no object, files emptied.
    const int32_t encore = EnregistrementSaisie::Enregistrer(
        con(), relu.Table, num, {QStringLiteral(""), QStringLiteral(""), QStringLiteral("0"), QVariant(), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")});
    // Saving under an existing number changes that record and returns the same number; the count
    // of 1 in the next query shows that no second row was added.
    EXPECT_EQ(encore, num);
    // Auteur is still 5 because its value was an invalid QVariant, which leaves the column alone,
    // whereas empty strings overwrite the other columns.
    EXPECT_EQ(lignes("select count(*), Titre, Genre, Disponible, Auteur, Presentation, Couverture from Table"
                     + QString::number(livres)),
              QStringList{"1|||0|5||"});
    relu = formulaire(livres, num);
    EXPECT_FALSE(relu.Controles.at(2).Coche);
    EXPECT_EQ(QStringList({relu.Controles.at(5).Tag, relu.Controles.at(5).Texte}), (QStringList{"", "Pas de fichier sélectionné"}));

    // Null values: the captions say nothing is chosen; the object's reads as the loader spells it.
    sql("update Table" + QString::number(livres) + " set Presentation = Null, Couverture = Null, Disponible = 'Oui'");
    relu = formulaire(livres, num);
    EXPECT_EQ(relu.Controles.at(4).Texte, "Pas d'objet selectioné");
    EXPECT_EQ(relu.Controles.at(5).Texte, "Pas de fichier sélectionné");
    // In a stored record "Oui" does not tick the box, unlike a field's default value; the records
    // above were ticked by "1".
    EXPECT_FALSE(relu.Controles.at(2).Coche);
}

TEST_F(SaisieDonneesTest, LibellesDesObjets)
{
    sql("insert into Texte (NomTexte) values ('Dix-sept lettres!')");
    sql("insert into Texte (NomTexte) values ('Dix-huit lettres!!')");
    sql("insert into Image (nomimage) values ('Façade')");
    // Newest first, so at(0) is the text inserted second and at(1) the one inserted first.
    const QStringList textes = lignes("select NumTexte from Texte order by NumTexte desc limit 2");
    const QString image = lignes("select max(numImage) from Image").value(0);
    // The limit is 25 characters, kind included. 17 letters plus " (Texte)" make exactly 25 and
    // stay whole; 18 make 26 and are cut to 22 plus three dots. "Compteur_3" and the lower-case
    // "texte_3" give an empty label.
    const struct {
        QString valeur;
        QString libelle;
    } cas[] = {
        {"Texte_" + textes.at(1), "Dix-sept lettres! (Texte)"},
        {"Texte_" + textes.at(0), "Dix-huit lettres!! (Te..."},
        {"Image_" + image, "Façade (Image)"},
        {"Compteur_3", QString()},
        {"texte_3", QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EnregistrementSaisie::LibelleObjet(con(), creation.ConVezuzIde(), c.valeur), c.libelle) << c.valeur.toStdString();
    // File names are cut differently from object labels: this one of 27 characters keeps its first
    // 23 before the dots, while the one of 25 on the next line stays whole.
    EXPECT_EQ(EnregistrementSaisie::LegendeFichier("abcdefghijklmnopqrstuvwxy.z"), "abcdefghijklmnopqrstuvw...");
    EXPECT_EQ(EnregistrementSaisie::LegendeFichier("abcdefghijklmnopqrstu.jpg"), "abcdefghijklmnopqrstu.jpg");
}

// The relation list of a record: the detail records whose link points at it, by the type of
// the detail field shown.
TEST_F(SaisieDonneesTest, ListeDeRelationParTypeMontre)
{
    const int32_t auteurs = table("Auteurs");
    const int32_t nom = champ(auteurs, "Nom", 2, 0);
    const int32_t liste = champ(auteurs, "Livres", 7, 1);
    physique(auteurs);
    const int32_t editeurs = table("Editeurs");
    const int32_t raison = champ(editeurs, "Raison", 2, 0);
    physique(editeurs);
    const int32_t livres = table("Livres");
    const int32_t titre = champ(livres, "Titre", 2, 0);
    const int32_t ecrit = champ(livres, "Ecrit par", 5, 1);
    const int32_t poche = champ(livres, "Poche", 4, 2);
    const int32_t editeur = champ(livres, "Editeur", 5, 3);
    relation(livres, ecrit, auteurs, nom);
    relation(livres, editeur, editeurs, raison);
    physique(livres);
    const QString tl = "Table" + QString::number(livres);
    sql("insert into Table" + QString::number(auteurs) + " (num, Nom) values (12, 'Hugo')");
    sql("insert into Table" + QString::number(editeurs) + " (num, Raison) values (4, 'Hetzel')");
    // Records 1 and 2 point at author 12 and record 3 at author 13. Record 2 has Nulls in the
    // columns shown, to see what becomes of a line with nothing to display.
    sql("insert into " + tl + " (num, Titre, Ecrit_par, Poche, Editeur) values (1, 'Les Misérables', '12', '1', '4'), "
        "(2, Null, '12', Null, Null), (3, 'Autre', '13', '1', '4')");

    // Both records of author 12 give a line each time. A Null shows as an empty line, or as "Non"
    // for a type 4 field, and a linked field is followed to its own table, so the stored 4 reads
    // "Hetzel".
    const struct {
        int32_t montre;
        QStringList lignes;
    } cas[] = {
        {titre, {"Les Misérables", ""}},
        {poche, {"Oui", "Non"}},
        {editeur, {"Hetzel", ""}},
    };
    for (const auto& c : cas) {
        // One definition at a time: the previous one is removed so that only the field shown in
        // this case applies.
        sql("delete from ListeDe");
        listeDe(liste, livres, ecrit, c.montre);
        EXPECT_EQ(EnregistrementSaisie::ListeRelation(con(), creation.ConVezuzIde(), liste, 12), c.lignes) << c.montre;
    }
    // The definition is still there, but no book points at author 7.
    EXPECT_TRUE(EnregistrementSaisie::ListeRelation(con(), creation.ConVezuzIde(), liste, 7).isEmpty());
    // Without its definition the list is empty too, even for an author who has books.
    sql("delete from ListeDe");
    EXPECT_TRUE(EnregistrementSaisie::ListeRelation(con(), creation.ConVezuzIde(), liste, 12).isEmpty());
}

TEST_F(SaisieDonneesTest, MasqueRefuseNommeLaColonneEtNEcritRien)
{
    const int32_t t = table("Contacts");
    champ(t, "Code postal", 2, 0, 1);
    champ(t, "Téléphone", 2, 1, 2);
    physique(t);
    FormulaireSaisie f = formulaire(t);
    // An empty value passes here although its field has a mask; VerifieMasque by itself refuses an
    // empty value against "#".
    EXPECT_TRUE(EnregistrementSaisie::VerifierMasques(f.Table, {"", "01 23 45 67 89"}));
    EXPECT_FALSE(EnregistrementSaisie::VerifierMasques(f.Table, {"75001", "01-23-45-67-89"}));
    // A single message for the two calls: the accepted values gave none, and 75001 fits its mask,
    // so only the telephone is reported.
    ASSERT_EQ(messages.Messages.size(), 1);
    // The message names the column, "Telephone" without its accents, not the field's caption, and
    // quotes the mask expected.
    EXPECT_EQ(messages.Messages.at(0).texte,
              "Saisie de \"Telephone\" incorrect !\r\nVeuillez saisir suivant le masque : ## ## ## ## ##");
    EXPECT_EQ(messages.Messages.at(0).titre, "Erreur de saisie");
    EXPECT_EQ(messages.Messages.at(0).icone, vbExclamation);
}

TEST_F(SaisieDonneesTest, UnEnregistrementQuiEchoueNeGardeRien)
{
    const int32_t t = table("Contacts");
    champ(t, "Nom", 2, 0);
    champ(t, "Ville", 2, 1);
    physique(t);
    FormulaireSaisie f = formulaire(t);
    // The form was read while the column existed, so the save still writes to Ville and the
    // database refuses it.
    sql("alter table Table" + QString::number(t) + " drop column Ville");
    // The column was dropped by direct SQL, so the connection has to be told that the schema has
    // changed.
    con().SchemaModifie();
    EXPECT_THROW(EnregistrementSaisie::Enregistrer(con(), f.Table, -1, {QStringLiteral("Dupont"), QStringLiteral("Paris")}),
                 Erreur);
    // Nom alone would have been a valid column, but no partial row may remain.
    EXPECT_EQ(lignes("select count(*) from Table" + QString::number(t)), QStringList{"0"});
    // The project's own transaction is still open.
    EXPECT_EQ(con().NiveauTransaction(), 1);
}

} // namespace
