/*
 * Checks how a cModele is filled, from the template tables by Ouvrir or from a page of a project
 * by OuvrirPage, and how its line and slot lists are shared and emptied. The fixture writes pages,
 * lines and cells by SQL, the model reads them back through the same connection, and slotsDe
 * flattens the result to text for one comparison. Later tests follow the lists after a failed
 * read, after a reload and after CListeModele::Clear, which reaches through its entries into lists
 * that others still hold. The last test needs no database and covers the errors of a keyed list.
 */
#include "paint/CListeModele.h"
#include "paint/ListeLigne.h"
#include "paint/ListeObjet.h"
#include "paint/cModele.h"
#include "paint/listemodele.h"
#include "platform/base/Erreur.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <gtest/gtest.h>

namespace {

// The slots of a model as "kind|width|align|valign|alignobj|colour", one line a list.
QList<QStringList> slotsDe(cModele& modele)
{
    QList<QStringList> lignes;
    for (const auto& ligne : *modele.ListeLigne()) {
        // A line without slots still adds an empty list, so the comparison also sees the number of
        // lines.
        QStringList objets;
        for (const auto& objet : *ligne->ListeObjet())
            objets << QStringList{objet->TypeObjet, QString::number(objet->largeur), objet->Align, objet->VAlign,
                                  objet->AlignObj, QString::number(objet->CouleurFondCase)}
                          .join(QLatin1Char('|'));
        lignes << objets;
    }
    return lignes;
}

class cModeleTest : public ProjetNeufDeTest
{
protected:
    // A page of the project's home category with its lines and cells, made by SQL.
    int32_t page(const QString& nom)
    {
        // The number also serves as the page's position.
        const int32_t numero = prochain++;
        sql(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage) values (?, ?, 'Accueil', ?)"),
            {numero, nom, numero});
        return numero;
    }
    int32_t lignePage(int32_t numPage, int position)
    {
        const int32_t numero = prochainLigne++;
        sql(QStringLiteral("insert into Ligne (numligne, numpage, PositionLigne) values (?, ?, ?)"),
            {numero, numPage, position});
        return numero;
    }
    // Only type, width, alignment and colour vary; the vertical and object alignments are fixed,
    // which is why the pages' expected slots carry TOP and LEFT.
    void cellule(int32_t numLigne, int position, const QString& type, int largeur, const QString& align,
                 int32_t couleur)
    {
        sql(QStringLiteral("insert into Case (numligne, PositionCase, TypeObjetCase, LargeurCase, AlignCase, "
                           "AlignVertCase, AlignObjCase, CouleurFondCase, NumObjetCase) values (?, ?, ?, ?, ?, "
                           "'TOP', 'LEFT', ?, -1)"),
            {numLigne, position, type, largeur, align, couleur});
    }

    // Each helper call takes the next number, so the pages and lines made in one test never clash
    // with one another.
    int32_t prochain = 9001;
    int32_t prochainLigne = 8001;
};

} // namespace

TEST_F(cModeleTest, ReadsTheBuiltInTemplateModels)
{
    // Each row comes back as one text with its columns joined by "|".
    const QStringList modeles = lignes(QStringLiteral("select NumModele, NomModele from ModelePage order by NumModele"));
    ASSERT_FALSE(modeles.isEmpty());
    for (const QString& rang : modeles) {
        const int32_t numero = rang.section(QLatin1Char('|'), 0, 0).toInt();
        SCOPED_TRACE(rang.toStdString());
        cModele modele;
        // Any value other than 1 will do: it shows that reading puts the current line back to the
        // first.
        modele.PosLigneCourant = 7;
        modele.Ouvrir(con(), numero);
        EXPECT_EQ(modele.NumModele, numero);
        // Taken from the second field to the end, so a name that itself holds "|" stays whole.
        EXPECT_EQ(modele.NomModele, rang.section(QLatin1Char('|'), 1));
        EXPECT_EQ(modele.PosLigneCourant, 1);
        // The model points to the caller's connection and has none of its own, so that connection
        // must outlive its use through the model.
        EXPECT_EQ(modele.ConnexionModele, &con());

        // The lines and slots are the template rows, in position order, each slot centred in its
        // cell and without colour.
        QList<QStringList> attendu;
        const QStringList lignesModele = lignes(QStringLiteral(
            "select NumLigne, Largeur, Hauteur from ModeleLigne where NumModele = %1 order by PositionLigne").arg(numero));
        // Must stop the test on a difference: the loop below would otherwise ask for an item or a
        // row that is not there.
        ASSERT_EQ(modele.ListeLigne()->Count(), lignesModele.size());
        for (int l = 0; l < lignesModele.size(); ++l) {
            const QStringList champs = lignesModele.at(l).split(QLatin1Char('|'));
            // The model's lists count from 1, the text list from 0.
            EXPECT_EQ(modele.ListeLigne()->Item(l + 1)->largeur, champs.at(1).toInt());
            EXPECT_EQ(modele.ListeLigne()->Item(l + 1)->hauteur, champs.at(2).toInt());
            QStringList objets;
            for (const QString& objet : lignes(QStringLiteral("select TypeObjet, Largeur, Align, Valign from ModeleObjet "
                                                              "where NumLigne = %1 order by PositionObjet")
                                                   .arg(champs.at(0))))
                objets << objet + QStringLiteral("|CENTER|-1");
            attendu << objets;
        }
        EXPECT_EQ(slotsDe(modele), attendu);
    }
}

TEST_F(cModeleTest, ReadsAPageAsFullLinesWithItsCellsValues)
{
    const int32_t numero = page(QStringLiteral("$Accueil"));
    // Position 2 is inserted first and so has the smaller line number. Reading by number instead
    // of by position would swap the two lines; the cells below are inserted out of order for the
    // same reason.
    const int32_t deuxieme = lignePage(numero, 2);
    const int32_t premiere = lignePage(numero, 1);
    lignePage(numero, 3); // no cell
    cellule(premiere, 2, QStringLiteral("Image"), 40, QStringLiteral("RIGHT"), 255);
    cellule(premiere, 1, QStringLiteral("Texte"), 60, QStringLiteral("LEFT"), -1);
    cellule(deuxieme, 1, QStringLiteral("ObjetLibre"), 30, QStringLiteral("NOJUSTIFY"), 0);
    // The stored height must not come through: a page's lines are read as 100 by 100 whatever the
    // row holds.
    sql(QStringLiteral("update Ligne set HauteurLigne = 40 where numpage = ?"), {numero});

    cModele modele;
    modele.OuvrirPage(con(), numero);
    EXPECT_EQ(modele.NumModele, numero);
    EXPECT_EQ(modele.numpage, numero);
    EXPECT_EQ(modele.NomModele, QStringLiteral("Accueil"));
    EXPECT_EQ(modele.PosLigneCourant, 1);
    // Colour -1 is read as 16777215, which is 0xFFFFFF, while 255 and 0 pass unchanged. The line
    // without cells stays in the list, empty.
    EXPECT_EQ(slotsDe(modele), (QList<QStringList>{
                                   {"Texte|60|LEFT|TOP|LEFT|16777215", "Image|40|RIGHT|TOP|LEFT|255"},
                                   {"ObjetLibre|30|NOJUSTIFY|TOP|LEFT|0"},
                                   {},
                               }));
    for (const auto& ligne : *modele.ListeLigne()) {
        EXPECT_EQ(ligne->largeur, 100);
        EXPECT_EQ(ligne->hauteur, 100);
    }
}

TEST_F(cModeleTest, DropsOnlyALeadingDollarOfThePageName)
{
    const std::pair<const char*, const char*> cas[] = {
        {"$Accueil", "Accueil"}, {"$", ""}, {"Prix en $", "Prix en $"}, {"$$Double", "$Double"}};
    // The pages have no lines, which gives an empty list to count, not a missing one.
    for (const auto& [stocke, lu] : cas) {
        cModele modele;
        modele.OuvrirPage(con(), page(QString::fromUtf8(stocke)));
        EXPECT_EQ(modele.NomModele, QString::fromUtf8(lu)) << stocke;
        EXPECT_EQ(modele.ListeLigne()->Count(), 0);
    }
}

// After a number that is not found, NumModele is -1 and the current line is 1, but name, page
// number and lines are still those of the previous read. A caller therefore has to look at
// NumModele to know whether the rest is current.
TEST_F(cModeleTest, AMissingNumberKeepsWhatAnEarlierReadGave)
{
    const int32_t numero = page(QStringLiteral("Produits"));
    cellule(lignePage(numero, 1), 1, QStringLiteral("Texte"), 100, QStringLiteral("CENTER"), -1);

    cModele modele;
    modele.OuvrirPage(con(), numero);
    const auto lignesLues = modele.ListeLigne();
    modele.PosLigneCourant = 4;
    modele.OuvrirPage(con(), 424242);
    EXPECT_EQ(modele.NumModele, -1);
    EXPECT_EQ(modele.numpage, numero);
    EXPECT_EQ(modele.NomModele, QStringLiteral("Produits"));
    // The very same list object, not just one with equal content.
    EXPECT_EQ(modele.ListeLigne(), lignesLues);
    EXPECT_EQ(modele.PosLigneCourant, 1);

    modele.Ouvrir(con(), 424242);
    EXPECT_EQ(modele.NumModele, -1);
    EXPECT_EQ(modele.NomModele, QStringLiteral("Produits"));
    EXPECT_EQ(modele.ListeLigne()->Count(), 1);
}

// Adding a model to the list does not copy its lines, so Clear also empties them for a cModele
// that uses the same ones.
TEST_F(cModeleTest, ClearEmptiesTheListsThatALoadedModelStillShares)
{
    const int32_t numero = page(QStringLiteral("Contact"));
    cellule(lignePage(numero, 1), 1, QStringLiteral("Email"), 50, QStringLiteral("CENTER"), -1);
    cellule(lignePage(numero, 2), 1, QStringLiteral("Texte"), 50, QStringLiteral("CENTER"), -1);

    CListeModele liste;
    liste.Clear(); // an empty list: nothing to do
    EXPECT_EQ(liste.listemodele()->Count(), 0);

    cModele travail;
    travail.OuvrirPage(con(), numero);
    // Taken now because the first line can no longer be reached once its list has been emptied.
    const auto objets = travail.ListeLigne()->Item(1)->ListeObjet();
    auto entree = liste.listemodele()->Add(travail.NumModele, travail.NomModele, QStringLiteral("vignette.png"),
                                           travail.ConnexionModele, travail.ListeLigne());
    EXPECT_EQ(entree->PosLigneCourant, 1);
    // Add is given no page number, so the entry's stays at 0 although the model came from a page.
    EXPECT_EQ(entree->numpage, 0);
    EXPECT_EQ(entree->FichierImage, QStringLiteral("vignette.png"));
    EXPECT_EQ(entree->ListeLigne(), travail.ListeLigne());

    // A new load gives the working model new lines; the entry keeps the old ones.
    travail.OuvrirPage(con(), numero);
    // Loading replaces the list instead of refilling it, otherwise the first entry would change
    // with every new page.
    EXPECT_NE(entree->ListeLigne(), travail.ListeLigne());
    // This second entry shares the lines of the latest load; through it Clear reaches the list
    // that travail still uses.
    liste.listemodele()->Add(travail.NumModele, travail.NomModele, QString(), travail.ConnexionModele,
                             travail.ListeLigne());

    liste.Clear();
    EXPECT_EQ(liste.listemodele()->Count(), 0);
    EXPECT_EQ(travail.ListeLigne()->Count(), 0);
    EXPECT_EQ(entree->ListeLigne()->Count(), 0);
    // Clear goes down to the slots: the first line's own list is emptied, not merely dropped.
    EXPECT_EQ(objets->Count(), 0);
}

TEST(ListesModele, RefuseOutOfRangeAndDuplicateKeysWithoutChange)
{
    ListeObjet objets;
    objets.Add(QStringLiteral("Texte"), 50, QStringLiteral("LEFT"), QString(), QString(), -1, QStringLiteral("a"));
    // Added without a key, so it can be reached by position only.
    objets.Add(QStringLiteral("Image"), 50, QStringLiteral("LEFT"), QString(), QString(), -1);
    // An index outside 1 to Count gives 9, an unknown key 5 and a key already in use 457. "A"
    // clashes with "a" because keys are compared without regard to case.
    const std::pair<std::function<void()>, long> refus[] = {
        {[&] { objets.Item(0); }, 9},
        {[&] { objets.Item(3); }, 9},
        {[&] { objets.Remove(3); }, 9},
        {[&] { objets.Item(QStringLiteral("b")); }, 5},
        {[&] { objets.Add(QStringLiteral("News"), 1, QString(), QString(), QString(), -1, QStringLiteral("A")); }, 457},
    };
    for (const auto& [action, numero] : refus) {
        try {
            action();
            ADD_FAILURE() << "no error " << numero;
        } catch (const Erreur& erreur) {
            EXPECT_EQ(erreur.Number(), numero);
        }
        // Checked after each refusal: a refused Add or Remove must leave the list as it was.
        EXPECT_EQ(objets.Count(), 2);
    }
    EXPECT_EQ(objets.Item(QStringLiteral("A"))->TypeObjet, QStringLiteral("Texte"));
    objets.Remove(1);
    // Removing the first item moves the next one down, so Image now answers to position 1.
    EXPECT_EQ(objets.Item(1)->TypeObjet, QStringLiteral("Image"));
}
