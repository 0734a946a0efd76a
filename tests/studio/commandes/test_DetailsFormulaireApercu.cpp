// The details page made by the data-forms wizard, previewed alone: its field list shows a
// record of the table, the first one, and the column names only while the table is empty.
#include "cells/ObjetsTessera.h"
#include "cells/texte/RemplissageCriteresDonnees.h"
#include "studio/commandes/CreationFormulaires.h"
#include "studio/pages/WebCategorie.h"
#include "studio/pages/webpage.h"
#include "studio/preview/CorpsApercu.h"
#include "tests/support/ProjetNeufDeTest.h"

namespace {

// Fills a new project with one data table of two fields, has the wizard build the details page for
// it, and turns that page into preview text. SetUp leaves the number of the generated page in
// details, and apercu opens that page afresh on each call. The test can therefore insert rows
// between two calls and compare the text before and after.
class DetailsFormulaireApercuTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        EnregistrerObjetsTessera();
        sql(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Boutique', 0)"));
        sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement, NumObjet, NumLigneModele) "
                           "values (3, 'Articles', 4, 0, -1)"));
        sql(QStringLiteral("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (-1, 'Table3', -1, -1)"));
        // Only the second field has a label that differs from its column, "En stock" against
        // En_stock, so it is the one that can show whether a value or a column name was printed.
        const struct {
            int32_t numero;
            const char* code;
            const char* colonne;
        } champs[] = {{1, "Nom", "Nom"}, {2, "En stock", "En_stock"}};
        for (const auto& c : champs) {
            sql(QStringLiteral("insert into Critere (numcritere, codecritere, CodeCritereSQL, NumGroupement) "
                               "values (?, ?, ?, 4)"),
                {c.numero, QString::fromUtf8(c.code), QString::fromUtf8(c.colonne)});
            sql(QStringLiteral("insert into Champs (numchamp, numtable, numcritere, Position, NumTypeData) "
                               "values (?, 3, ?, ?, 1)"),
                {c.numero, c.numero, c.numero - 1});
        }
        sql(QStringLiteral("create table Table3 (num integer primary key, numUtilisateur integer, Nom text, En_stock text)"));
        WebCategorie rubrique;
        rubrique.Initialiser(&con(), false);
        rubrique.Libellecategorie = QStringLiteral("Boutique");
        rubrique.Enregistrer();
        CreationFormulaires creation(con(), this->creation.ConVezuzIde());
        // An empty result from Creer gives -1 here, which stops the test at its first assertion.
        details = creation.Creer(QStringLiteral("Boutique"), {QStringLiteral("Articles"), 3}, CreationFormulaires::Details)
                      .value(0, -1);
    }

    QString apercu()
    {
        webpage page;
        page.Ouvrir(details, &con(), false);
        return CorpsApercu::Generer(page, 0, 0);
    }

    RemplissageCriteresDonnees remplissage;
    // Declared after remplissage, which it refers to, so that it is destroyed first.
    RemplissageCriteres::Portee porteeRemplissage{remplissage};
    int32_t details = -1;
};

TEST_F(DetailsFormulaireApercuTest, TheFirstRecordFillsTheFields)
{
    ASSERT_GE(details, 0);
    EXPECT_TRUE(apercu().contains(QStringLiteral("En stock: En_stock"))) << "no record yet: the column names";

    // Two rows, so that the choice between them can be seen: the one numbered 7 is expected in the
    // preview, with Tabouret and 12, not Banc and 0.
    sql(QStringLiteral("insert into Table3 (num, numUtilisateur, Nom, En_stock) values (7, -1, 'Tabouret', '12'), "
                       "(9, -1, 'Banc', '0')"));
    const QString texte = apercu();
    EXPECT_TRUE(texte.contains(QStringLiteral("Nom: Tabouret"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("En stock: 12"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("En_stock"))) << texte.toStdString();
}

} // namespace
