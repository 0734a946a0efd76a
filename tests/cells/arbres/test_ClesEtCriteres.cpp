/*
 * Checks, on literal values and without a project database, the small pieces that the tree loader
 * and the search build on: node keys, the table of kinds, search criteria, the markers in a
 * table's text and the tree model. Node keys tie several of them together: ClesNoeud joins fields
 * with underscores, ChampCleNoeud takes them apart again, and the model finds a child by the kind
 * and number in its key. Each test builds its own objects, so none depends on another having run.
 */
#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/CriteresRecherche.h"
#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/MarqueursTableau.h"
#include "cells/arbres/ModeleArbre.h"
#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

namespace {

// Fields are counted from 1, and a field that is absent reads as empty text, not as an error. A
// key without an underscore has no fields at all: "autres" gives "" even for field 1.
TEST(ChampCleNoeud, LitLeChampDemande)
{
    struct Cas {
        const char* cle;
        int n;
        const char* attendu;
    };
    const Cas cas[] = {
        {"case_12_Image_7", 1, "case"},      {"case_12_Image_7", 2, "12"},
        {"case_12_Image_7", 3, "Image"},     {"case_12_Image_7", 4, "7"},
        {"case_12_Image_7", 5, ""},          {"case_12_Image_7", 0, ""},
        {"3_15_Tableau_7", 1, "3"},          {"3_15_Tableau_7", 3, "Tableau"},
        {"objta_7_15", 2, "7"},              {"page_4", 2, "4"},
        {"autres", 1, ""},                   {"ch12", 1, ""},
        {"case_0_TableauAvance_2", 3, "TableauAvance"},
        // Only fields 1 to 4 are read: a fifth one, or more, is never given.
        {"a_b_c_d_e", 4, "d"},               {"a_b_c_d_e", 5, ""},
        {"a_b_c_d_e_f", 6, ""},              {"a_b", 3, ""},
        {"a_b_", 3, ""},                     {"a_b_", 2, "b"},
        {"", 1, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChampCleNoeud(QString::fromUtf8(c.cle), c.n), QString::fromUtf8(c.attendu)) << c.cle << " " << c.n;
}

// These strings are a contract between the code that adds a node and the code that later reads its
// key, so a changed separator or field order breaks both sides.
TEST(ChampCleNoeud, ClesDesNoeuds)
{
    EXPECT_EQ(ClesNoeud::Page(12), "page_12");
    EXPECT_EQ(ClesNoeud::ChPage(12), "ch12");
    EXPECT_EQ(ClesNoeud::Case(15, "Tableau", 3), "case_15_Tableau_3");
    // The first field is the number of the table that holds the object, the second the cell:
    // object 7 inside table 3 of cell 15. The cell is passed as text, the form in which
    // ChampCleNoeud returns it.
    EXPECT_EQ(ClesNoeud::Contenu(3, "15", "Tableau", 7), "3_15_Tableau_7");
    EXPECT_EQ(ClesNoeud::ChTableau(7, "15"), "objta_7_15");
    EXPECT_EQ(ClesNoeud::ChTableauAvance(2, "0"), "objtav_2_0");
    EXPECT_EQ(ClesNoeud::NumeroPage("page_42"), 42);
    EXPECT_EQ(ClesNoeud::NumeroPage("case_0_Image_1"), -1);
    for (const char* cle : {"chautres", "chcatal", "ch12", "objta_1_0", "objtav_1_0"})
        EXPECT_TRUE(ClesNoeud::EstAttente(QString::fromUtf8(cle))) << cle;
    // Starting with "ch" is not enough to be a placeholder: "ch12" is one, "chose" is not.
    for (const char* cle : {"catal", "chose", "case_0_Image_1", "page_1"})
        EXPECT_FALSE(ClesNoeud::EstAttente(QString::fromUtf8(cle))) << cle;
}

TEST(GenresArbre, TextesDePageEtGenres)
{
    // The leading $ marks a special page and is dropped from the text. $NonDispo reads as the
    // error page, the other two as home pages; "Contacts" without the $ stays as it is.
    EXPECT_EQ(GenresArbre::TextePage("$NonDispo"), "NonDispo (Page d'erreur)");
    EXPECT_EQ(GenresArbre::TextePage("$Contacts"), "Contacts (Page d'accueil)");
    EXPECT_EQ(GenresArbre::TextePage("$Accueil"), "Accueil (Page d'accueil)");
    EXPECT_EQ(GenresArbre::TextePage("Contacts"), "Contacts");
    // "Nouveau" counts as no name, so the number stands in for it.
    EXPECT_EQ(GenresArbre::NomPremierNiveau("Nouveau", 9), "Objet_9");
    EXPECT_EQ(GenresArbre::NomPremierNiveau("Logo", 9), "Logo");

    ASSERT_EQ(GenresArbre::Tous().size(), 13);
    // The type as stored has a space and an accent, while the key's form has neither, hence two
    // separate lookups.
    EXPECT_EQ(GenresArbre::ParType("Tableau avancé")->genreCle, "TableauAvance");
    EXPECT_EQ(GenresArbre::ParGenreCle("TableauAvance")->icone, "tabavance");
    EXPECT_EQ(GenresArbre::ParType("ObjetLibre")->icone, "libre");
    EXPECT_EQ(GenresArbre::ParType("Diaporama")->prefixe, "(Diaporama) ");
    // The accent matters, and an unknown type gives a null pointer that a caller must test before
    // using it.
    EXPECT_EQ(GenresArbre::ParType("Tableau avance"), nullptr);
    EXPECT_EQ(GenresArbre::Icones().size(), 17);
    // Every kind's icon is among the image list's keys.
    for (const GenreArbre& g : GenresArbre::Tous())
        EXPECT_TRUE(GenresArbre::Icones().contains(g.icone)) << g.icone.toStdString();
}

TEST(CriteresRecherche, FiltreTypesRecherche)
{
    CriteresRecherche criteres = CriteresRecherche::AOuverture();
    // Spaces are part of the expected text: one before the parenthesis while Texte leads the list,
    // two once another kind does.
    EXPECT_EQ(criteres.FiltreTypesRecherche(),
              " and ( TypeObjetCase = 'Texte' or TypeObjetCase = 'Image' or TypeObjetCase = 'Tableau' or "
              "TypeObjetCase = 'Compteur' or TypeObjetCase = 'Recherche' or TypeObjetCase = 'Email' or "
              "TypeObjetCase = 'Flash' or TypeObjetCase = 'News' or TypeObjetCase = 'ObjetLibre' or "
              "TypeObjetCase = 'ConfigObjet' or TypeObjetCase = 'PlanSite' or TypeObjetCase = 'Diaporama') ");

    criteres.Cocher("ObjTexte", false);
    EXPECT_EQ(criteres.FiltreTypesRecherche().left(40), " and  ( TypeObjetCase = 'Image' or TypeO");

    for (const CaseGenreRecherche& c : CriteresRecherche::Cases())
        criteres.Cocher(c.nom, false);
    // With no kind left the whole clause disappears, since empty parentheses would not be valid
    // SQL.
    EXPECT_EQ(criteres.FiltreTypesRecherche(), "");
    criteres.Cocher("ObjMail", true);
    EXPECT_EQ(criteres.FiltreTypesRecherche(), " and  ( TypeObjetCase = 'Email') ");
    // The advanced-table box takes no part in the filter.
    criteres.Cocher("tabavance", true);
    EXPECT_EQ(criteres.FiltreTypesRecherche(), " and  ( TypeObjetCase = 'Email') ");
}

TEST(CriteresRecherche, CasesALOuverture)
{
    QStringList actives;
    for (const CaseGenreRecherche& c : CriteresRecherche::Cases())
        if (c.active)
            actives << c.libelle;
    EXPECT_EQ(actives, (QStringList{"Texte", "Image", "Tableau", "Flash"}));
    EXPECT_EQ(CriteresRecherche::Cases().size(), 13);
    // An inactive box can still be ticked: Email is searched at opening although its box is not
    // among the four active ones.
    EXPECT_TRUE(CriteresRecherche::AOuverture().Cherche("Email"));
    EXPECT_FALSE(CriteresRecherche::AOuverture().Cherche("Tableau avancé"));
}

TEST(CriteresRecherche, ReglesDeCorrespondance)
{
    struct Cas {
        const char* nom;
        const char* texte;
        const char* nomObjet;
        const char* texteObjet;
        // Tells whether the object's kind has a text to search; when false, the text criterion
        // cannot match.
        bool avecTexte;
        bool attendu;
    };
    const Cas cas[] = {
        {"", "", "Logo", "", false, true},                 // no criterion: everything
        {"LOGO", "", "grand logo bleu", "", false, true},  // case ignored, anywhere inside
        {"logo", "", "Bannière", "logo", true, false},     // the name alone counts
        {"logo", "chat", "Logo", "rien", true, true},      // the text is then not consulted
        {"", "chat", "Accueil", "Le Chat dort", true, true},
        {"", "chat", "Chat", "", false, false},            // other kinds never match a text
        {"", " chat", "", "lechat", true, false},          // blanks are not trimmed
    };
    for (const Cas& c : cas) {
        CriteresRecherche criteres = CriteresRecherche::AOuverture();
        criteres.ContenuNom = QString::fromUtf8(c.nom);
        criteres.ContenuTexte = QString::fromUtf8(c.texte);
        EXPECT_EQ(criteres.Correspond(QString::fromUtf8(c.nomObjet), QString::fromUtf8(c.texteObjet), c.avecTexte),
                  c.attendu)
            << c.nom << "/" << c.texte << "/" << c.nomObjet;
    }
    CriteresRecherche criteres = CriteresRecherche::AOuverture();
    criteres.ContenuNom = "chat";
    // For a text in no cell, the name criterion also searches the body: "chat" is missing from
    // "Accueil" but found in " Le chat dort".
    EXPECT_TRUE(criteres.CorrespondTexteNonReference("Accueil", " Le chat dort"));
    EXPECT_FALSE(criteres.CorrespondTexteNonReference("Accueil", " Le chien dort"));
}

TEST(CriteresRecherche, TexteResultat)
{
    // Zero takes the singular, as French does; the plural starts at 2.
    EXPECT_EQ(CriteresRecherche::TexteResultat(0), "0 trouvé");
    EXPECT_EQ(CriteresRecherche::TexteResultat(1), "1 trouvé");
    EXPECT_EQ(CriteresRecherche::TexteResultat(2), "2 trouvés");
}

TEST(MarqueursTableau, LitLesObjetsDesCellules)
{
    // Ten lines follow the two counts, and 10 by 1 leaves room for them all, the Flash line being
    // the tenth. A line added above it needs a larger count.
    const QString texte = QStringLiteral(
        "10\r\n1\r\n<largeurcolonnes>50,50\r\n"
        "<type>=Image <num>=4 <nom>=Logo\r\n"
        "\r\n"
        "<TYPE>=Texte <NUM>=12 <nom>=Grand\r\n"
        "<type>=texte <num>=13 <nom>=casse\r\n"
        "<type>=TexteAvance <num>=14 <nom>=x\r\n"
        "<type>=Image <num>=5 <nom>=a <type>=Texte <num>=6\r\n"
        "<type>=Image sans numero\r\n"
        "<type>=Image <num>=abc <nom>=x\r\n"
        "<type>=Flash <num>=8");
    // Tags are read in either case but the kind must match exactly, so "texte" is dropped. Only
    // the first marker of a line counts, which leaves out Texte 6, and a missing or non-numeric
    // number gives nothing.
    const QList<MarqueurObjet> attendus{{"Image", 4}, {"Texte", 12}, {"Image", 5}, {"Flash", 8}};
    EXPECT_EQ(MarqueursTableau(texte), attendus);
}

TEST(MarqueursTableau, BornesEtTextesIllisibles)
{
    // 1 column, 1 row: one cell line is read after the counts, lines past it are no cells.
    EXPECT_EQ(MarqueursTableau("1\r\n1\r\n<type>=Image <num>=1\r\n<type>=Image <num>=2"),
              (QList<MarqueurObjet>{{"Image", 1}}));
    EXPECT_TRUE(MarqueursTableau("1\r\n1\r\na\r\nb\r\nc\r\n<type>=Image <num>=1").isEmpty());
    EXPECT_TRUE(MarqueursTableau("").isEmpty());
    // A count that is not a number, or a missing second count, yields an empty list.
    EXPECT_TRUE(MarqueursTableau("trois\r\n3\r\n<type>=Image <num>=1").isEmpty());
    EXPECT_TRUE(MarqueursTableau("3").isEmpty());
}

TEST(ModeleArbre, ClesUniquesEtIndexParParent)
{
    ModeleArbre modele;
    QStringList journal;
    // Set before the first addition so that the journal sees every one; the last three callbacks
    // stay unset.
    modele.SetObservateur({[&](const NoeudArbre& n) { journal << "+" + n.cle; },
                           [&](const QString& cle) { journal << "-" + cle; }, {}, {}, {}});
    ASSERT_TRUE(modele.Ajouter({}, "page_1", "Accueil", "page_nsel", "page_sel"));
    ASSERT_TRUE(modele.Ajouter("page_1", "case_3_Image_7", "(Image) Logo", "img"));
    ASSERT_TRUE(modele.Ajouter("case_3_Image_7", "x", "", "objet"));
    // A key already taken and an unknown parent are both refused with false, and neither reaches
    // the observer: the journal below has no second "+case_3_Image_7" and no "+y".
    EXPECT_FALSE(modele.Ajouter("page_1", "case_3_Image_7", "encore", "img"));
    EXPECT_FALSE(modele.Ajouter("absent", "y", "", "objet"));

    // The lookup takes kind, number and parent but not the cell, which lets a page list an image
    // once when two of its cells show it.
    EXPECT_TRUE(modele.EnfantExiste("Image", "7", "page_1"));
    EXPECT_FALSE(modele.EnfantExiste("Image", "7", "autres"));
    EXPECT_FALSE(modele.EnfantExiste("Image", "8", "page_1"));
    // A root never matches, nor a key of fewer than four fields.
    ASSERT_TRUE(modele.Ajouter({}, "case_0_Image_7", "racine", "img"));
    EXPECT_FALSE(modele.EnfantExiste("Image", "7", ""));
    // Without a selection icon of its own, a node uses its normal icon for both states.
    EXPECT_EQ(modele.Noeud("case_3_Image_7")->iconeSelection, "img");

    // Removal takes the whole branch, deepest node first: x, then case_3_Image_7, then page_1. The
    // observer therefore never hears of a parent's removal before its children's.
    modele.Retirer("page_1");
    EXPECT_FALSE(modele.EnfantExiste("Image", "7", "page_1"));
    EXPECT_EQ(modele.Racines(), QStringList{"case_0_Image_7"});
    EXPECT_EQ(journal, (QStringList{"+page_1", "+case_3_Image_7", "+x", "+case_0_Image_7", "-x", "-case_3_Image_7",
                                    "-page_1"}));
}

} // namespace
