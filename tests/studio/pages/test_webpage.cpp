// The page record: creation, reading, saving with its pictures and the renumbering of its
// category, deletion with the repair of the links that pointed at it, and the page copy. Every
// test works on a real project database made from the shipped schema script.
#include "studio/pages/webpage.h"
#include "studio/pages/PlacesStables.h"

#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "cells/WebLigne.h"
#include "tests/support/ProjetStudioDeTest.h"
#include "studio/project/CreateBase.h"
#include "tests/support/Fichiers.h"
#include "tests/support/InstructionsDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Counts the pages whose buttons were asked for.
class DessinEspion : public webpage::DessinBoutons
{
public:
    // The tests never pass this object to a page. This member is what ties it to the drawing
    // requests, so a test declares the spy before the save or copy it watches.
    Portee portee{*this};
    // Only the number is kept, since the page is a reference that may be gone when the test
    // compares the list.
    void Dessiner(webpage& page) override { pages << page.numpage; }
    QList<int32_t> pages;
};

// Stands in for the question asked during a page copy: it opens no window and gives the answer
// chosen at construction on each call.
class QuestionFixe : public webpage::QuestionCopie
{
public:
    explicit QuestionFixe(int32_t choix) : m_choix(choix) {}
    Portee portee{*this};
    int32_t Ouvrir() override { return m_choix; }

private:
    int32_t m_choix;
};

// Each test gets its own project and its own outside folder. The folder stands for places beyond
// the project, such as where a chosen picture comes from or where another project lies.
class PageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test writes to a
        // folder that could not be created.
        ASSERT_TRUE(ailleurs.isValid());
    }

    // A new page of the category, named as given.
    int32_t nouvellePage(const QString& categorie, const QString& nom)
    {
        // The page is created by the class under test, which gives it the next number and the next
        // place in its category. Only the name is then set by SQL, because Initialiser calls new
        // pages "Nouveau".
        webpage page;
        const int32_t num = page.Initialiser(categorie, &con);
        con.Execute(QStringLiteral("UPDATE Page SET NomPage = ? WHERE NumPage = ?"), {nom, num});
        return num;
    }

    // Rows read "name|position" and are sorted by name, so an expected list keeps its order
    // whatever places the pages take.
    QStringList positions(const QString& categorie)
    {
        return projet.Lignes(QStringLiteral("SELECT NomPage, PositionPage FROM Page WHERE TypePage = ? ORDER BY NomPage"),
                             {categorie});
    }

    QString donnees(const QString& nom) const { return projet.filePath(QStringLiteral("donnees/") + nom); }

    // A line of page numpage holding cells showing the objects given, as (kind, number).
    int32_t ligneAvecCases(int32_t numpage, const QString& nom, int32_t position,
                           const QList<QPair<QString, int32_t>>& objets)
    {
        con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne) VALUES (?, ?, ?)"),
                    {nom, numpage, position});
        // The new line's number is read back as the highest one, which holds because numbers grow
        // and nothing else inserts a line in between.
        const int32_t numligne = projet.Lignes(QStringLiteral("SELECT max(numligne) FROM Ligne")).first().toInt();
        int32_t positionCase = 1;
        // Cells are numbered from 1 and share the width by whole division, so two cells get 50
        // each. With an empty list the loop does not run, and the division by the size is never
        // reached.
        for (const auto& [type, num] : objets)
            con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, PositionCase, TypeObjetCase, NumObjetCase, "
                                       "LargeurCase) VALUES (?, ?, ?, ?, ?)"),
                        {numligne, positionCase++, type, num, 100 / int(objets.size())});
        return numligne;
    }

    ProjetStudioDeTest projet;
    QTemporaryDir ailleurs;
    // A reference bound to the project's connection, so projet has to stay declared above it.
    Connexion& con = projet.Con();
};

// ---------------------------------------------------------------- creation and reading

TEST_F(PageTest, InitialiserPlaceLaPageApresLaDerniereDeSaRubrique)
{
    // The access control of this category is what gives its pages AccesPage 1. The category
    // "Autre" used further down has no row at all, and its page gets 0.
    con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, ControleAccesCategorie) "
                               "VALUES (1, 'L''équipe', True)"));
    webpage accueil;
    EXPECT_EQ(accueil.Initialiser(QStringLiteral("L'équipe"), &con), 1);
    webpage page;
    // The last two arguments end up in ReferentPage, 7, and SpecifiquePage, "Produits". The calls
    // without them store -1 and "Standard".
    EXPECT_EQ(page.Initialiser(QStringLiteral("L'équipe"), &con, false, 7, QStringLiteral("Produits")), 2);
    webpage autre;
    EXPECT_EQ(autre.Initialiser(QStringLiteral("Autre"), &con), 3);

    // Page numbers run over the whole table, 1 to 3, while positions start again in each category:
    // 1 and 2 in L'équipe, then 1 in Autre.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumPage, NomPage, TypePage, PositionPage, AccesPage, ReferentPage, "
                                           "SpecifiquePage, ModifPage, ExportBouton, aligntitrepage, LibellePage, imgfond, "
                                           "ImgFondRepeat, CoordVisiblePage FROM Page ORDER BY NumPage")),
              (QStringList{"1|Nouveau|L'équipe|1|1|-1|Standard|True|True|LEFT|||False|False",
                           "2|Nouveau|L'équipe|2|1|7|Produits|True|True|LEFT|||False|False",
                           "3|Nouveau|Autre|1|0|-1|Standard|True|True|LEFT|||False|False"}));
}

TEST_F(PageTest, OuvrirDonneLeurValeurAuxColonnesVides)
{
    con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, ControleAccesCategorie) "
                               "VALUES (1, 'Membres', True)"));
    // The row names three columns only; the next statement also empties flags that the schema may
    // have filled by default, so that reading meets real NULLs.
    con.Execute(QStringLiteral("INSERT INTO Page (NumPage, TypePage, ModifPage) VALUES (4, 'Membres', False)"));
    con.Execute(QStringLiteral("UPDATE Page SET ExportBouton = NULL, VisibleMenuPage = NULL, CouleurPageUse = NULL"));
    webpage page;
    // These two fields are given values before the reading because an empty column must leave them
    // alone: 9 and 3 are still there afterwards, unlike the fields that receive a default.
    page.MaxLignePage = 9;
    page.StyleLien = 3;
    ASSERT_TRUE(page.Ouvrir(4, &con));
    EXPECT_EQ(page.AlignTitre, QStringLiteral("CENTER"));
    EXPECT_EQ(page.SpecifiquePage, QStringLiteral("Standard"));
    EXPECT_EQ(page.PositionPageTexte(), QStringLiteral("1"));
    EXPECT_EQ(page.CouleurFondPage, 16777215);
    EXPECT_EQ(page.ReferentPage, -1);
    EXPECT_TRUE(page.ExportBouton);
    EXPECT_TRUE(page.VisibleMenuPage);
    EXPECT_TRUE(page.CouleurPageUse);
    // The row was stored with ModifPage False, yet the page comes out of the reading marked as
    // modified.
    EXPECT_TRUE(page.ModifPage);
    EXPECT_FALSE(page.PagePopup);
    EXPECT_TRUE(page.imgfond.isEmpty());
    // The row gives no access value: the 1 comes from the category Membres, whose access control
    // is on.
    EXPECT_EQ(page.AccesPage, 1);
    EXPECT_EQ(page.MaxLignePage, 9);
    EXPECT_EQ(page.StyleLien, 3);
    // A number without a row is answered by false, not by an error.
    EXPECT_FALSE(page.Ouvrir(99, &con));
}

// The two display flags are never written by the page: a row may hold them empty.
TEST_F(PageTest, OuvrirLitLesDrapeauxVidesCommeLeurValeurParDefaut)
{
    ScopedMessageRecorder messages;
    struct Cas {
        const char* coord;
        const char* date;
        bool coordLue;
        bool dateLue;
    } const cas[] = {
        {"NULL", "NULL", false, false},
        {"NULL", "True", false, true},
        {"True", "NULL", true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.coord) + " " + c.date);
        con.Execute(QStringLiteral("DELETE FROM Page"));
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, AccesPage, LibellePage, imgfond) "
                                   "VALUES (4, 'Horaires', 'Accueil', 0, 'Nos horaires', 'fond.jpg')"));
        // NULL and True are put into the statement as SQL words. Passed as bound texts, they would
        // be ordinary strings.
        con.Execute(QStringLiteral("UPDATE Page SET CoordVisiblePage = %1, DateVisiblePage = %2")
                        .arg(QString::fromLatin1(c.coord), QString::fromLatin1(c.date)));
        webpage page;
        // Both flags start at the opposite of the expected value, so the checks pass only if
        // Ouvrir really sets them, even from an empty column.
        page.CoordVisible = !c.coordLue;
        page.DateVisible = !c.dateLue;
        ASSERT_TRUE(page.Ouvrir(4, &con));
        EXPECT_EQ(page.CoordVisible, c.coordLue);
        EXPECT_EQ(page.DateVisible, c.dateLue);
        // The columns after them are read too.
        EXPECT_EQ(page.NomPage, QStringLiteral("Horaires"));
        EXPECT_EQ(page.LibellePage, QStringLiteral("Nos horaires"));
        EXPECT_EQ(page.imgfond, QStringLiteral("fond.jpg"));
    }
    EXPECT_EQ(messages.Textes(), QStringList());
}

// ---------------------------------------------------------------- saving

TEST_F(PageTest, EnregistrerNumeroteLesAutresPagesAutourDeLaPage)
{
    struct Cas
    {
        const char* page;
        int32_t position;
        QStringList attendu;
    };
    // The saved page takes the place asked for and the others fill the remaining places in their
    // former order. With D at 2, A, B and C get 1, 3 and 4. With B at 0, no place from 1 on is
    // taken, so A, C and D get 1, 2 and 3.
    const QList<Cas> cas{
        {"D", 2, {"A|1", "B|3", "C|4", "D|2"}},
        {"C", 1, {"A|2", "B|3", "C|1", "D|4"}},
        {"B", 0, {"A|1", "B|0", "C|2", "D|3"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.page);
        con.Execute(QStringLiteral("DELETE FROM Page"));
        QHash<QString, int32_t> numeros;
        for (const char* nom : {"A", "B", "C", "D"})
            numeros[QLatin1String(nom)] = nouvellePage(QStringLiteral("Rubrique"), QLatin1String(nom));
        // The neighbour's label starts with the label being renumbered, so a comparison by prefix
        // would disturb its position.
        const int32_t ailleursNum = nouvellePage(QStringLiteral("Rubrique 2"), QStringLiteral("X"));

        webpage page;
        ASSERT_TRUE(page.Ouvrir(numeros[QLatin1String(c.page)], &con));
        // The position goes in as text, as typed by a user. The end of the test checks that a text
        // which is no number raises an Erreur.
        page.DefinirPositionPage(QString::number(c.position));
        bool bouton = false;
        page.Enregistrer(bouton);
        EXPECT_EQ(positions(QStringLiteral("Rubrique")), c.attendu);
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT PositionPage FROM Page WHERE NumPage = ?"), {ailleursNum}),
                  QStringList{"1"});
    }
    webpage page;
    EXPECT_THROW(page.DefinirPositionPage(QStringLiteral("trois")), Erreur);
}

TEST_F(PageTest, EnregistrerEcritLesReglagesEtCopieLesImagesChoisies)
{
    const int32_t num = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("Nouveau"));
    const QString ciel = ailleurs.filePath(QStringLiteral("ciel.JPG"));
    // The length is given because these are raw bytes: two for the JPEG mark, one space and four
    // letters make 7.
    EcrireOctets(ciel, QByteArray("\xFF\xD8 ciel", 7));
    // This picture already lies in the project's data folder, so it is given by its bare name and
    // is stored under that name. The one chosen outside is copied as imgfond_ plus the page
    // number, its extension kept in capitals.
    EcrireOctets(donnees(QStringLiteral("suiv.png")), "suivante");

    webpage page;
    ASSERT_TRUE(page.Ouvrir(num, &con));
    page.NomPage = QStringLiteral("Tarifs");
    // The stored label is cut to 50 characters while the field in memory keeps its 60, as checked
    // below.
    page.LibellePage = QString(60, QLatin1Char('x'));
    page.AlignTitre.clear();
    page.PagePopup = true;
    page.PageWidth = 300;
    // A height of 0 is not stored as such: the row receives 50, while the width of 300 goes
    // through unchanged.
    page.PageHeight = 0;
    page.imgfond = ciel;
    page.imgsuiv = QStringLiteral("suiv.png");
    page.ImgFondRepeat = true;
    bool bouton = false;
    EXPECT_FALSE(page.Enregistrer(bouton));

    const QString fond = QStringLiteral("imgfond_%1.JPG").arg(num);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, LibellePage, aligntitrepage, PageWidth, PageHeight, imgfond, "
                                           "imgsuiv, imgprec, ImgFondRepeat FROM Page WHERE NumPage = ?"),
                            {num}),
              QStringList{QStringLiteral("Tarifs|%1|LEFT|300|50|%2|suiv.png||True").arg(QString(50, 'x'), fond)});
    // Saving writes back only part of what it corrected: the empty alignment becomes LEFT in the
    // page too, but the label stays uncut and imgfond still holds the outside path.
    EXPECT_EQ(page.LibellePage.size(), 60);
    EXPECT_EQ(page.AlignTitre, QStringLiteral("LEFT"));
    EXPECT_EQ(page.imgfond, ciel);
    EXPECT_EQ(OctetsDe(donnees(fond)), QByteArray("\xFF\xD8 ciel", 7));
    // A picture new to the project goes if the project is closed without saving.
    EXPECT_TRUE(QFileInfo::exists(donnees(QStringLiteral("temp/new_") + fond)));
}

TEST_F(PageTest, EnregistrerAvecUneImageAbsenteNeChangeRien)
{
    const int32_t num = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("Stockée"));
    const int32_t autre = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("Autre"));
    // Place 5 leaves a gap that a renumbering would close, since the other page would get 2.
    // Finding 5 again after the failure proves that none took place.
    con.Execute(QStringLiteral("UPDATE Page SET PositionPage = 5 WHERE NumPage = ?"), {autre});
    const QString prec = ailleurs.filePath(QStringLiteral("prec.gif"));
    EcrireOctets(prec, "GIF89a");
    DessinEspion dessin;

    webpage page;
    ASSERT_TRUE(page.Ouvrir(num, &con));
    page.NomPage = QStringLiteral("Changée");
    // This picture exists and could be copied. With the background missing it must not reach the
    // data folder, so the check of the files has to come before the first copy.
    page.imgprec = prec;
    page.imgfond = ailleurs.filePath(QStringLiteral("absente.jpg"));
    bool bouton = true;
    // The exception is caught by hand because its number is checked as well. ADD_FAILURE covers
    // the case where the save goes through, and the test continues to the checks on the rows.
    try {
        page.Enregistrer(bouton);
        ADD_FAILURE() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), Erreur::FichierIntrouvable);
    }
    // Name and pictures are those from before the save. The buttons were asked for with bouton set
    // to true, and the spy below still has to be empty.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, imgprec, imgfond FROM Page WHERE NumPage = ?"), {num}),
              QStringList{"Stockée||"});
    EXPECT_FALSE(QFileInfo::exists(donnees(QStringLiteral("imgprec_%1.gif").arg(num))));
    EXPECT_EQ(positions(QStringLiteral("Rubrique")), (QStringList{"Autre|5", "Stockée|1"}));
    EXPECT_TRUE(dessin.pages.isEmpty());
}

TEST_F(PageTest, EnregistrerGardeExportBoutonDeLaPage)
{
    struct Cas
    {
        const char* nom;
        bool visibleStocke;
        bool exportBouton;
        bool boutonDemande;
        const char* exportStocke;
        bool boutonApres;
    };
    // The stored flag is True if the page had it, if the buttons are asked for, or if a hidden
    // page is shown again. The buttons are drawn in the last two situations only, so the first
    // case keeps True without any drawing. In the last case bouton goes in false and comes out
    // true.
    const QList<Cas> cas{
        {"page publiée, boutons non demandés", true, true, false, "True", false},
        {"page non publiée", true, false, false, "False", false},
        {"boutons demandés", true, false, true, "True", true},
        {"page remise dans le menu", false, false, false, "True", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t num = nouvellePage(QStringLiteral("Rubrique"), QLatin1String(c.nom));
        // The stored visibility is set before the reading and the field is set to true after it,
        // so the fourth case saves a real change from hidden to shown.
        con.Execute(QStringLiteral("UPDATE Page SET VisibleMenuPage = ? WHERE NumPage = ?"), {c.visibleStocke, num});
        DessinEspion dessin;
        webpage page;
        ASSERT_TRUE(page.Ouvrir(num, &con));
        page.ExportBouton = c.exportBouton;
        page.VisibleMenuPage = true;
        bool bouton = c.boutonDemande;
        page.Enregistrer(bouton);
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT ExportBouton FROM Page WHERE NumPage = ?"), {num}),
                  QStringList{QLatin1String(c.exportStocke)});
        EXPECT_EQ(bouton, c.boutonApres);
        // The spy must have received this page exactly once, or nothing at all.
        EXPECT_EQ(dessin.pages, c.boutonApres ? QList<int32_t>{num} : QList<int32_t>{});
    }
}

// ---------------------------------------------------------------- deletion and link repair

TEST_F(PageTest, SupprimerRepareLesLiensVersLaPage)
{
    // A, B and F take places 1, 2 and 3 in the category, B being the page to delete.
    const int32_t a = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("A"));
    const int32_t cible = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("B"));
    nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("F"));
    // Pages of other categories, marked only for the links they show.
    const int32_t c = nouvellePage(QStringLiteral("Images"), QStringLiteral("C"));
    const int32_t d = nouvellePage(QStringLiteral("Textes"), QStringLiteral("D"));
    const int32_t e = nouvellePage(QStringLiteral("Autre"), QStringLiteral("E"));
    nouvellePage(QStringLiteral("Autre"), QStringLiteral("G"));

    // Objects linked to the page as a whole, and texts whose bodies link to it.
    con.Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, NumLienPage) VALUES (20, 'Bandeau', ?), "
                               "(21, 'Logo', ?)"),
                {cible, a});
    con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, NumLienPage) VALUES (10, 'Lié', ?), "
                               "(11, 'Corps', -1), (12, 'Autre corps', -1)"),
                {cible});
    // Links 1 and 2 lead to the deleted page from the two texts. Link 3 starts from the same text
    // as link 1 but leads to page A, and link 4 has the number of text 11 under another kind,
    // News.
    con.Execute(QStringLiteral("INSERT INTO Liens (NumLien, ObjetLien, numobjet, NumLienPage) VALUES "
                               "(1, 'Texte', 11, ?), (2, 'Texte', 12, ?), (3, 'Texte', 11, ?), (4, 'News', 11, ?)"),
                {cible, cible, a, cible});
    // The first anchor mixes capitals, single quotes and a space inside its closing tag. The two
    // others must survive: ovxlink3 leads to another page, and ovxlink12 merely begins with the
    // number searched for.
    const QByteArray corps11 = "<p>Voir <A class=\"lien\" HREF='ovxlink1' target=_self>la page</a > et "
                               "<a href=\"ovxlink3\">l'autre</a>, <a href=ovxlink12>x</a></p>\r\n";
    // Here the link name also stands in another attribute ahead of href, a line break splits the
    // tag and spaces surround the equals sign. The \xE9 bytes are not valid UTF-8, so a rewrite
    // through a UTF-8 text would damage them.
    const QByteArray corps12 = "<a _fcksavedurl=\"ovxlink2\"\r\n   href = \"ovxlink2\" >ici</A>\xE9t\xE9\r\n";
    EcrireOctets(donnees(QStringLiteral("11.html")), corps11);
    EcrireOctets(donnees(QStringLiteral("12.html")), corps12);
    // Where the objects show: Image 20 on page C, Texte 11 on page D, Texte 12 on page E; page A
    // shows a text whose number is that of no linked text.
    ligneAvecCases(c, QStringLiteral("Ligne C"), 1, {{"Image", 20}});
    ligneAvecCases(d, QStringLiteral("Ligne D"), 1, {{"Texte", 11}});
    ligneAvecCases(e, QStringLiteral("Ligne E"), 1, {{"Texte", 12}});
    ligneAvecCases(a, QStringLiteral("Ligne A"), 1, {{"Texte", 13}});
    // The deleted page has a line with two cells of its own, which must disappear with it. Image
    // 21 shown there is linked to page A and keeps that link.
    const int32_t ligneCible = ligneAvecCases(cible, QStringLiteral("Ligne B"), 1, {{"Texte", 13}, {"Image", 21}});
    con.Execute(QStringLiteral("INSERT INTO MapImg (numpage) VALUES (?), (?)"), {cible, a});
    // All marks are cleared here so that each True found after the deletion was set by the
    // deletion itself.
    con.Execute(QStringLiteral("UPDATE Page SET ModifPage = False"));

    webpage page;
    ASSERT_TRUE(page.Ouvrir(cible, &con));
    EXPECT_TRUE(page.VerifLien());
    page.Supprimer();

    // The pages of its category lose it from their menu.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, PositionPage, ModifPage FROM Page ORDER BY NomPage")),
              (QStringList{"A|1|True", "C|1|True", "D|1|True", "E|1|True", "F|2|True", "G|2|False"}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numimage, NumLienPage FROM Image ORDER BY numimage")),
              (QStringList{"20|-1", "21|" + QString::number(a)}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumTexte, NumLienPage FROM Texte ORDER BY NumTexte")),
              (QStringList{"10|-1", "11|-1", "12|-1"}));
    // Link 3 stays because its page still exists, and link 4 because its kind is News and not
    // Texte.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumLien FROM Liens ORDER BY NumLien")), (QStringList{"3", "4"}));
    // Only the tags of the matching anchor go; its words stay, and the rest of the body is
    // unchanged down to the line end.
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("11.html"))),
              QByteArray("<p>Voir la page et <a href=\"ovxlink3\">l'autre</a>, <a href=ovxlink12>x</a></p>\r\n"));
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("12.html"))), QByteArray("ici\xE9t\xE9\r\n"));
    // The former bodies are kept for a close without saving.
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("temp/copie_11.html"))), corps11);
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("temp/copie_12.html"))), corps12);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numpage FROM MapImg")), QStringList{QString::number(a)});
    EXPECT_TRUE(projet.Lignes(QStringLiteral("SELECT * FROM Ligne WHERE numligne = ?"), {ligneCible}).isEmpty());
    EXPECT_TRUE(projet.Lignes(QStringLiteral("SELECT * FROM [Case] WHERE numligne = ?"), {ligneCible}).isEmpty());

    // Only the object tables count as links to a page.
    webpage lieeParTexte;
    ASSERT_TRUE(lieeParTexte.Ouvrir(a, &con));
    // Image 21 was the one object linked to page A. Link 3 in Liens still leads there from the
    // body of a text, and VerifLien must answer false all the same.
    con.Execute(QStringLiteral("UPDATE Image SET NumLienPage = -1"));
    EXPECT_FALSE(lieeParTexte.VerifLien());
}

TEST_F(PageTest, SupprimerNeRenumeroteQueLaRubriqueDeLaPage)
{
    // Labels that LIKE would take for patterns matching the other label.
    const QList<QPair<QString, QString>> cas{
        {QStringLiteral("A_c"), QStringLiteral("Abc")},
        {QStringLiteral("100%"), QStringLiteral("100% bio")},
        {QStringLiteral("[Promo]"), QStringLiteral("P")},
        {QStringLiteral("Promo*"), QStringLiteral("Promo 2")},
        {QStringLiteral("Qui?"), QStringLiteral("Quid")},
        {QStringLiteral("L'équipe"), QStringLiteral("L'équipe 2")},
    };
    for (const auto& [rubrique, voisine] : cas) {
        SCOPED_TRACE(rubrique.toStdString());
        con.Execute(QStringLiteral("DELETE FROM Page"));
        // Deleting the first page makes the renumbering visible: page 2 of the category must move
        // up to place 1, while the neighbour's two pages keep 1 and 2.
        const int32_t supprimee = nouvellePage(rubrique, QStringLiteral("1"));
        nouvellePage(rubrique, QStringLiteral("2"));
        nouvellePage(voisine, QStringLiteral("1"));
        nouvellePage(voisine, QStringLiteral("2"));
        webpage page;
        ASSERT_TRUE(page.Ouvrir(supprimee, &con));
        page.Supprimer();
        EXPECT_EQ(positions(rubrique), QStringList{"2|1"});
        EXPECT_EQ(positions(voisine), (QStringList{"1|1", "2|2"}));
    }
}

TEST(RetirerAncres, GardeLeTexteDesAncresVersLaCibleSeulement)
{
    // In order: a simple anchor; a ">" inside a quoted title, which must not end the tag;
    // ovxlink55, which only begins like the target; an abbr tag, which begins with the same
    // letter; two anchors in a row; and an anchor never closed, whose opening tag alone is
    // removed.
    const QList<QPair<QString, QString>> cas{
        {"<a href=\"ovxlink5\">a</a>", "a"},
        {"<A TITLE=\"x>y\" Href='ovxlink5'>a</A>b", "ab"},
        {"<a href=\"ovxlink55\">a</a>", "<a href=\"ovxlink55\">a</a>"},
        {"<abbr href=\"ovxlink5\">a</abbr>", "<abbr href=\"ovxlink5\">a</abbr>"},
        {"<a href=\"ovxlink5\">a</a><a href=\"ovxlink5\">b</a>", "ab"},
        {"<a href=\"ovxlink5\">sans fin", "sans fin"},
    };
    for (const auto& [corps, attendu] : cas)
        EXPECT_EQ(webpage::RetirerAncres(corps, QStringLiteral("ovxlink5")), attendu) << corps.toStdString();
}

// ---------------------------------------------------------------- lines and page text

TEST_F(PageTest, ReordonnerNumeroteLesLignesSansTrou)
{
    const int32_t num = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("Page"));
    // The lines are inserted out of order and with gaps, at 7, 1 and 3. Their order by position is
    // a, b, c, so they must end at 1, 2 and 3.
    ligneAvecCases(num, QStringLiteral("c"), 7, {});
    ligneAvecCases(num, QStringLiteral("a"), 1, {});
    ligneAvecCases(num, QStringLiteral("b"), 3, {});
    webpage page;
    ASSERT_TRUE(page.Ouvrir(num, &con));
    page.Reordonner();
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT nomligne, PositionLigne FROM Ligne ORDER BY nomligne")),
              (QStringList{"a|1", "b|2", "c|3"}));
}

TEST_F(PageTest, ExporterPageEcritLEnteteEtLesLignes)
{
    const int32_t num = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("Tarifs"));
    webpage page;
    ASSERT_TRUE(page.Ouvrir(num, &con));
    // A page without lines gives its heading alone: "$page$", then one row of values separated by
    // tabs, with a tab after the last one too.
    EXPECT_EQ(page.ExporterPage(),
              QStringLiteral("$page$\r\nTarifs\tRubrique\t\tTrue\t5\t16777215\t16777215\t-1\t-1\t"));

    // The lower line is inserted first and so has the smaller number. The export must follow the
    // positions, not the numbers.
    const int32_t deuxieme = ligneAvecCases(num, QStringLiteral("Bas"), 2, {});
    const int32_t premiere = ligneAvecCases(num, QStringLiteral("Haut"), 1, {});
    // With a name starting with "&", the page is exported without its heading and only the lines
    // remain.
    page.NomPage = QStringLiteral("&Pied");
    QString attendu;
    for (const int32_t numligne : {premiere, deuxieme}) {
        // The expected text comes from WebLigne itself, so this test settles the order of the
        // lines and the "$Ligne$" separators, not the content of a line.
        WebLigne ligne;
        ligne.Ouvrir(numligne, &con, nullptr);
        attendu += QStringLiteral("\r\n$Ligne$\r\n") + ligne.ExportLigne();
    }
    EXPECT_EQ(page.ExporterPage(), attendu);
}

TEST_F(PageTest, VerifObjetComparePresentationEtMarqueLaRubrique)
{
    const int32_t num = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("A"));
    const int32_t voisine = nouvellePage(QStringLiteral("Rubrique"), QStringLiteral("B"));
    nouvellePage(QStringLiteral("Autre"), QStringLiteral("C"));
    con.Execute(QStringLiteral("UPDATE Page SET ModifPage = False"));
    webpage page;
    ASSERT_TRUE(page.Ouvrir(num, &con));
    // Nothing has changed since the reading, so the answer is false and no page may be marked.
    EXPECT_FALSE(page.VerifObjet());
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Page WHERE ModifPage = True")), QStringList{"0"});

    // A new position does not count as a change of presentation, hence false, but it alters the
    // menu: both pages of the category are marked and the one in Autre is not.
    page.PositionPage = 2;
    EXPECT_FALSE(page.VerifObjet());
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumPage FROM Page WHERE ModifPage = True ORDER BY NumPage")),
              (QStringList{QString::number(num), QString::number(voisine)}));

    page.StyleLien = 8;
    EXPECT_TRUE(page.VerifObjet());
    Collection<QString> styles;
    EXPECT_FALSE(webpage::VerifCollection(styles, QStringLiteral("Titre")));
    // The two entries differ only by case. "Titre" is found and "TITRE" is not, so the comparison
    // has to be case-sensitive.
    styles.Add(QStringLiteral("titre"));
    styles.Add(QStringLiteral("Titre"));
    EXPECT_TRUE(webpage::VerifCollection(styles, QStringLiteral("Titre")));
    EXPECT_FALSE(webpage::VerifCollection(styles, QStringLiteral("TITRE")));
}

// ---------------------------------------------------------------- copy

TEST_F(PageTest, CopierDupliqueLaPageEtSesLignes)
{
    struct Cas
    {
        int32_t choix;
        QStringList cases;
    };
    // With answer 0 the cells are copied and show the same object numbers as the source. With
    // answer 2 the lines are still copied but stay without cells.
    const QList<Cas> cas{
        {0, {"Copie de Haut|1|Texte|5", "Copie de Haut|2|Image|6", "Copie de Bas|1|Texte|7"}},
        {2, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choix);
        // The three tables are emptied so that the second answer starts from the same state as the
        // first.
        for (const char* table : {"Page", "Ligne", "[Case]"})
            con.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        const int32_t source = nouvellePage(QStringLiteral("Accueil"), QStringLiteral("$Accueil"));
        // This second page holds place 2, so the copy must land at 3, after the last page and not
        // right after its source.
        nouvellePage(QStringLiteral("Accueil"), QStringLiteral("Suite"));
        con.Execute(QStringLiteral("UPDATE Page SET LibellePage = 'Bienvenue', imgfond = 'imgfond_1.jpg', "
                                   "StyleLien = 4, aligntitrepage = 'RIGHT', PagePopup = True, PageWidth = 200, "
                                   "PageHeight = 100, ExportBouton = False WHERE NumPage = ?"),
                    {source});
        ligneAvecCases(source, QStringLiteral("Bas"), 2, {{"Texte", 7}});
        ligneAvecCases(source, QStringLiteral("Haut"), 1, {{"Texte", 5}, {"Image", 6}});

        // Question and spy have to exist before Copier is called, since the page reaches them
        // without receiving them as arguments.
        QuestionFixe question(c.choix);
        DessinEspion dessin;
        webpage page;
        ASSERT_TRUE(page.Ouvrir(source, &con));
        const int32_t copie = page.Copier(nullptr);
        ASSERT_GT(copie, source);

        // The copy loses the "$" of the home page's name, and its label and background picture are
        // left empty. Style, alignment and the popup settings are taken over, while ExportBouton
        // is True although the source had False.
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, TitrePage, TypePage, PositionPage, ModifPage, ExportBouton, "
                                               "LibellePage, imgfond, StyleLien, aligntitrepage, PagePopup, PageWidth, "
                                               "PageHeight FROM Page WHERE NumPage = ?"),
                                {copie}),
                  QStringList{"Copie de Accueil|Copie de Accueil|Accueil|3|True|True|||4|RIGHT|True|200|100"});
        EXPECT_EQ(dessin.pages, QList<int32_t>{copie});
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT nomligne, PositionLigne FROM Ligne WHERE numpage = ? "
                                               "ORDER BY PositionLigne"),
                                {copie}),
                  (QStringList{"Copie de Haut|1", "Copie de Bas|2"}));
        // The join lists nothing for a line without cells, so the lines are checked separately
        // just above. With answer 2 this result is empty while two lines exist.
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT l.nomligne, c.PositionCase, c.TypeObjetCase, c.NumObjetCase "
                                               "FROM Ligne AS l INNER JOIN [Case] AS c ON c.numligne = l.numligne "
                                               "WHERE l.numpage = ? ORDER BY l.PositionLigne, c.PositionCase"),
                                {copie}),
                  c.cases);
        // The source page is untouched.
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Ligne WHERE numpage = ?"), {source}), QStringList{"2"});
        webpage nouvelle;
        ASSERT_TRUE(nouvelle.Ouvrir(copie, &con));
        EXPECT_EQ(nouvelle.getNbLigne(), 2);
    }
}

TEST_F(PageTest, CopierFromAjouteLesLignesDUnAutreProjet)
{
    QDir(ailleurs.path()).mkpath(QStringLiteral("Database"));
    // The base is created under the name Autre in the Database folder, which must exist by then,
    // and is opened as Autre.mdb just below.
    CreerBase(QStringLiteral("Autre"), ailleurs.filePath(QStringLiteral("Database")),
              QStringLiteral("\\cfg\\OrvaneBase.dat"));
    Connexion autre;
    autre.Open(ailleurs.filePath(QStringLiteral("Database/Autre.mdb")));
    autre.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage) VALUES (9, 'Modèle', 'R')"));
    // The lines are inserted in reverse of their positions, and both belong to page 9 of the other
    // project.
    autre.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne) VALUES ('Deux', 9, 2), "
                                 "('Une', 9, 1)"));

    const int32_t num = nouvellePage(QStringLiteral("Services"), QStringLiteral("$Services"));
    webpage page;
    ASSERT_TRUE(page.Ouvrir(num, &con));
    EXPECT_EQ(page.getNbLigne(), 0);
    EXPECT_EQ(page.CopierFrom(9, ailleurs.path(), &autre), 0);
    // Named after the home page's label, without its "$".
    const QStringList copiees = projet.Lignes(
        QStringLiteral("SELECT nomligne, PositionLigne FROM Ligne WHERE numpage = ? ORDER BY PositionLigne"), {num});
    // An assertion and not an expectation, because the loop below reads both entries by index.
    ASSERT_EQ(copiees.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(copiees[i].contains(QStringLiteral("Services")) && !copiees[i].contains(QLatin1Char('$')))
            << copiees[i].toStdString();
        EXPECT_TRUE(copiees[i].endsWith(QStringLiteral("|%1").arg(i + 1)));
    }
    // Page 42 does not exist in the other project: the result is 0, the same as for a successful
    // copy, and the page keeps its two lines.
    EXPECT_EQ(page.CopierFrom(42, ailleurs.path(), &autre), 0);
    EXPECT_EQ(page.getNbLigne(), 2);
}

// With stable places (a generation), a page saved where it was read in a category numbered
// without a gap leaves the category unread; a category with a gap or a page that moves is
// numbered as without them, to the same rows.
TEST_F(PageTest, WithStablePlacesOnlyACategoryThatNeedsItIsNumberedAgain)
{
    struct Cas
    {
        const char* nom;
        QList<int> positions; // of pages A, B, C as stored
        int deplacee;         // the page (0-based) saved at another place, -1: none
        int nouvellePlace;
    };
    // A gap at 1, 3, 4 must be closed, and two pages at place 1 must be separated; both end at 1,
    // 2, 3. In the last case C is saved at 1, which moves A to 2 and B to 3.
    const Cas cas[] = {
        {"in order", {1, 2, 3}, -1, 0},
        {"a gap", {1, 3, 4}, -1, 0},
        {"twice the same place", {1, 1, 2}, -1, 0},
        {"a page moved", {1, 2, 3}, 2, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Declared outside the inner loop because the pass without stable places fills it and the
        // pass with them is compared to it. The order false, then true, is therefore needed.
        QStringList attendu;
        // Saved without, then with stable places, from the same stored rows.
        for (const bool stables : {false, true}) {
            con.Execute(QStringLiteral("DELETE FROM Page"));
            QList<int32_t> nums;
            for (int i = 0; i < c.positions.size(); ++i) {
                nums << nouvellePage(QStringLiteral("Rubrique"), QString(QChar(u'A' + i)));
                // Initialiser has given the places 1, 2 and 3; the stored position of the case
                // replaces them.
                con.Execute(QStringLiteral("UPDATE Page SET PositionPage = ? WHERE NumPage = ?"),
                            {c.positions[i], nums.last()});
            }
            // The object exists only during the pass that needs it and is destroyed at the end of
            // that pass, so the next case starts without stable places again.
            std::optional<PlacesStables> places;
            if (stables)
                places.emplace();
            // Created once the rows are ready, just before the saves whose statements are to be
            // counted.
            InstructionsDeTest instructions(con);
            for (int i = 0; i < nums.size(); ++i) {
                webpage page;
                ASSERT_TRUE(page.Ouvrir(nums[i], &con));
                if (i == c.deplacee)
                    page.PositionPage = c.nouvellePlace;
                bool bouton = false;
                page.Enregistrer(bouton);
            }
            // A condition "NumPage <>" marks the statement that reads the other pages of the
            // category. Without stable places each save runs it once, so three pages give 3.
            const int lectures = instructions.Comptant(QRegularExpression(QStringLiteral("NumPage\\s*<>"),
                                                                          QRegularExpression::CaseInsensitiveOption));
            if (!stables) {
                attendu = positions(QStringLiteral("Rubrique"));
                EXPECT_EQ(lectures, nums.size());
            } else {
                EXPECT_EQ(positions(QStringLiteral("Rubrique")), attendu);
                // Only this case has to avoid the reading altogether. For the others the resulting
                // rows are compared, but the number of readings is left open.
                if (QLatin1String(c.nom) == QLatin1String("in order")) {
                    EXPECT_EQ(lectures, 0);
                }
            }
        }
    }
}

} // namespace
