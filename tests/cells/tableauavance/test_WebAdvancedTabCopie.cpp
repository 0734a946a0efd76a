// Copies of an advanced table three tables deep, in the same project and from another project:
// the copies' rows, layout files, working copies and contents lists, and the objects each cell
// names.
#include "tests/cells/tableauavance/ProjetTableauAvance.h"

namespace {

// A layout file gives the number of columns, the number of rows, the widths, the heights and then
// the cells. This 3 x 2 table has six cells but five cell lines: the span ";2;1;" of the sub-table
// covers one cell, and a covered cell has no line.
const QStringList SourcePrincipale{"3",
                                   "2",
                                   "<colonnes>30;30;40;",
                                   "<lignes>50;50;",
                                   "<type>Image<num>5,middle,center,#######",
                                   "<type>Image<num>57,top,left,#123456",
                                   "<tableau>2,middle,center,#######;2;1;",
                                   "<type>Texte<num>8,middle,center,#######",
                                   "<type>Texte<num>8,bottom,right,#######"};
// The second cell names table 3, which adds the third level that the copy has to follow.
const QStringList SourceMilieu{"2", "1", "<colonnes>50;50;", "<lignes>100;",
                               "<type>Compteur<num>5,middle,center,#######", "<tableau>3,middle,center,#######"};
// The deepest table holds an object and no further table, so the descent ends here.
const QStringList SourceFond{"1", "1", "<colonnes>100;", "<lignes>100;", "<type>News<num>57,middle,center,#######"};

// Expected copies: the source's lines with their first fields re-pointed.
const QStringList CopiePrincipale{"3",
                                  "2",
                                  "<colonnes>30;30;40;",
                                  "<lignes>50;50;",
                                  "<type>Image<num>58,middle,center,#######",
                                  "<type>Image<num>59,top,left,#123456",
                                  "<tableau>5,middle,center,#######;2;1;",
                                  "<type>Texte<num>9,middle,center,#######",
                                  "<type>Texte<num>10,bottom,right,#######"};
// Tables and objects are numbered independently, kind by kind: table 3 becomes 6, after the copies
// 4 and 5, while Compteur 5 becomes 6 because 5 was the highest Compteur.
const QStringList CopieMilieu{"2", "1", "<colonnes>50;50;", "<lignes>100;",
                              "<type>Compteur<num>6,middle,center,#######", "<tableau>6,middle,center,#######"};
const QStringList CopieFond{"1", "1", "<colonnes>100;", "<lignes>100;", "<type>News<num>58,middle,center,#######"};

// Both tests share the same source tree and the same checks. The expected numbers hold only if the
// open project contains tables 1 to 3 and the objects of arbre before copying, which is why the
// second test fills both projects.
class WebAdvancedTabCopie : public ProjetTableauAvance
{
protected:
    // The three tables and their objects in a project: `base` its database, `donnees` its folder.
    static void arbre(Connexion& base, const QString& donnees)
    {
        // Adds the row and its layout file together. The settings are non-zero, so a field lost in
        // copying shows up when the rows are compared.
        const auto ajouter = [&](int32_t numero, const QString& nom, const QStringList& lignesFichier) {
            base.Execute(QStringLiteral("INSERT INTO AdvancedTab (num, nom, Border, bgcolor, cellpadding, cellspacing, "
                                        "bordercolor) VALUES (?, ?, 2, '#EEEEEE', 3, 4, '#000000')"),
                         {numero, nom});
            ecrireFichier(donnees + QStringLiteral("/%1.tav").arg(numero),
                          QString::fromLatin1(texte(lignesFichier)));
        };
        ajouter(1, QStringLiteral("Accueil"), SourcePrincipale);
        ajouter(2, QStringLiteral("Milieu"), SourceMilieu);
        ajouter(3, QStringLiteral("Fond"), SourceFond);
        // Images 5 and 57 leave a gap on purpose of numbering: the copies take 58 and 59,
        // following the highest number instead of filling from 6.
        base.Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage) VALUES (5, 'Logo'), (57, 'Photo')"));
        base.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte) VALUES (8, 'Bienvenue')"));
        base.Execute(QStringLiteral("INSERT INTO Compteur (NumCompteur, NomCompteur) VALUES (5, 'Visites')"));
        base.Execute(QStringLiteral("INSERT INTO News (NumNews, NomNews) VALUES (57, 'Brèves')"));
        // Text 8 is the one object given a content file, which lets verifierCopies look for the
        // same words in 10.html.
        ecrireFichier(donnees + QStringLiteral("/8.html"), QStringLiteral("Bonjour"));
    }

    // Checks everything the two ways of copying have in common. Only the prefix of the copied
    // texts' names differs, so the caller passes it.
    void verifierCopies(WebAdvancedTab& copie, const QString& prefixeTexte)
    {
        EXPECT_EQ(copie.num, 4);
        EXPECT_EQ(copie.nom, "Copie_de_Accueil");
        // MustBeExported is not set by arbre, so the True expected here has to come from the
        // copying.
        EXPECT_EQ(lignes("SELECT num, nom, Border, bgcolor, cellpadding, cellspacing, bordercolor, MustBeExported "
                         "FROM AdvancedTab WHERE num > 3 ORDER BY num"),
                  (QStringList{"4|Copie_de_Accueil|2|#EEEEEE|3|4|#000000|True",
                               "5|Copie_de_Milieu|2|#EEEEEE|3|4|#000000|True",
                               "6|Copie_de_Fond|2|#EEEEEE|3|4|#000000|True"}));
        // Every copied table is written twice with the same bytes, as its layout file in the
        // project folder and as new_<number>.tav in temp.
        for (const auto& [numero, attendu] : {std::pair(4, CopiePrincipale), std::pair(5, CopieMilieu), std::pair(6, CopieFond)}) {
            EXPECT_EQ(octets(fichier(numero)), texte(attendu)) << numero;
            EXPECT_EQ(octets(temp(QStringLiteral("new_%1.tav").arg(numero))), texte(attendu)) << numero;
        }
        // Each cell names a copy of its own; the copies' objects count as referenced at once.
        EXPECT_EQ(lignes("SELECT NumTabAv, TypeObjet, NumObjet FROM ListObjetsTabAv WHERE NumTabAv > 3 "
                         "ORDER BY NumTabAv, TypeObjet, NumObjet"),
                  (QStringList{"4|Image|58", "4|Image|59", "4|Texte|9", "4|Texte|10", "5|Compteur|6", "6|News|58"}));
        // Text 8 sits in two cells and so yields two rows, 9 and 10, each name ending in its own
        // new number.
        EXPECT_EQ(lignes("SELECT NumTexte, NomTexte FROM Texte WHERE NumTexte > 8 ORDER BY NumTexte"),
                  (QStringList{QStringLiteral("9|%1Bienvenue_9").arg(prefixeTexte),
                               QStringLiteral("10|%1Bienvenue_10").arg(prefixeTexte)}));
        EXPECT_EQ(lireFichier(projet.Fichier(QStringLiteral("10.html"))), "Bonjour");
        // The sizes are asserted before indexing, since [0] on an empty list is invalid. A failed
        // ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(copie.colsoustab.size(), 1);
        EXPECT_EQ(copie.colsoustab[0]->num, 5);
        ASSERT_EQ(copie.colsoustab[0]->colsoustab.size(), 1);
        EXPECT_EQ(copie.colsoustab[0]->colsoustab[0]->num, 6);
    }
};

} // namespace

TEST_F(WebAdvancedTabCopie, CopieDuplicatesTheTreeWithItsObjects)
{
    arbre(con(), projet.Donnees());
    // With temp removed beforehand, the working copies checked later require the folder to be
    // created again along the way.
    QDir(projet.Fichier(QStringLiteral("temp"))).removeRecursively();
    WebAdvancedTab source = ouvrir(1);
    const std::unique_ptr<ObjetPage> objet = source.Copie();
    // The cast pointer is only borrowed: objet keeps ownership and must outlive every use of
    // copie.
    auto* copie = dynamic_cast<WebAdvancedTab*>(objet.get());
    ASSERT_NE(copie, nullptr);
    verifierCopies(*copie, QStringLiteral("Copie de "));
    EXPECT_EQ(lignes("SELECT numimage, nomimage FROM Image WHERE numimage > 57 ORDER BY numimage"),
              (QStringList{"58|Copie de Logo_58", "59|Copie de Photo_59"}));
    EXPECT_EQ(octets(fichier(1)), texte(SourcePrincipale)) << "the source is unchanged";
    EXPECT_EQ(lignes("SELECT count(*) FROM ListObjetsTabAv WHERE NumTabAv <= 3"), QStringList{"0"});

    // A copy of the copy.
    WebAdvancedTab premiere = ouvrir(4);
    // The prefix is added again to a name that already carries it, with no attempt to recognise a
    // copy.
    EXPECT_EQ(premiere.Copier()->nom, "Copie_de_Copie_de_Accueil");
}

TEST_F(WebAdvancedTabCopie, CopieToBringsTheTreeFromAnotherProject)
{
    // Ouvrir is called on the fixture's project alone; this second project is reached through its
    // own connection and folder.
    ProjetDeTest autre{tablesCellules() << QStringLiteral("ListObjetsTabAv")};
    arbre(autre.Con(), autre.Donnees());
    // The open project already holds tables 1 to 3 and objects up to the same numbers.
    arbre(con(), projet.Donnees());
    // Without this file in the open project, the "Bonjour" expected in 10.html can only come from
    // the other project's folder.
    QFile::remove(projet.Fichier(QStringLiteral("8.html")));
    QDir(projet.Fichier(QStringLiteral("temp"))).removeRecursively();

    WebAdvancedTab source;
    source.Ouvrir(1, &autre.Con(), 0, 0, false, false, autre.Dossier());
    // The journal is shared and opening the source may have written to it, so it is emptied to
    // leave only the entries made by CopieTo.
    ObjetDeTest::Journal().clear();
    const std::unique_ptr<ObjetPage> objet = source.CopieTo(&con(), autre.Dossier());
    auto* copie = dynamic_cast<WebAdvancedTab*>(objet.get());
    ASSERT_NE(copie, nullptr);
    // Texts brought from another project keep their name without "Copie de " and only gain the
    // number, as in Bienvenue_9, whereas the tables are still named Copie_de_.
    verifierCopies(*copie, QString());
    // The text is read from the other project's folder; the image from the open project's name.
    EXPECT_TRUE(ObjetDeTest::Journal().contains(QStringLiteral("Ouvrir Texte 8 dossier=") + autre.Dossier()));
    EXPECT_TRUE(ObjetDeTest::Journal().contains(QStringLiteral("Ouvrir Image 5 web=non dossier=")));
    EXPECT_EQ(autre.Lignes("SELECT count(*) FROM AdvancedTab"), QStringList{"3"}) << "nothing written in the source";
}
