// Sub-tables named in several cells: a chain of tables each naming the next one twice is read,
// exported, saved, flagged and copied once per table, and still shows every sub-table in every
// cell that names it. The work is counted in statements and object openings, never timed.
#include "tests/cells/tableauavance/ProjetTableauAvance.h"
#include "tests/support/InstructionsDeTest.h"

#include <QRegularExpression>

namespace {

class WebAdvancedTabPartage : public ProjetTableauAvance
{
protected:
    // Tables 1 to `profondeur`: each of the first ones two cells naming the next table, the last
    // one news box 3. Shown whole, the last table appears 2^(profondeur - 1) times.
    void chaine(int32_t profondeur)
    {
        objet(QStringLiteral("News"), 3);
        for (int32_t n = 1; n < profondeur; ++n) {
            const QString cellule = QStringLiteral("<tableau>%1,middle,center,#######").arg(n + 1);
            tableau(n, {"2", "1", "<colonnes>50;50;", "<lignes>100;", cellule, cellule}, QStringLiteral("T%1").arg(n));
        }
        tableau(profondeur, {"1", "1", "<colonnes>100;", "<lignes>100;", "<type>News<num>3,middle,center,#######"},
                QStringLiteral("T%1").arg(profondeur));
    }
    // The statements read from or written to AdvancedTab.
    static int lectures(const InstructionsDeTest& sql) { return sql.Lisant(QStringLiteral("AdvancedTab")); }
    static int ouvertures(const QString& objet)
    {
        return int(ObjetDeTest::Journal().filter(QStringLiteral("Ouvrir ") + objet + QLatin1Char(' ')).size());
    }
    ParametresExport parametres() { return ParametresExport{QStringLiteral("srv"), QStringLiteral("base")}; }

    static constexpr int32_t Profondeur = 10;
    static constexpr int Apparitions = 512; // 2^(Profondeur - 1)
};

} // namespace

TEST_F(WebAdvancedTabPartage, ASubTableNamedTwiceIsOpenedOnceAndShownTwice)
{
    chaine(3);
    const QString debut = QStringLiteral("<table width=\"100%\" height=\"100%\" border=0 cellspacing=0 cellpadding=0 "
                                         "bordercolor=#C6C6C6><tr border-width:0; height=\"100 %\">");
    const auto moitie = [](const QString& contenu) -> QString {
        return QStringLiteral("<td width=\"50%\" valign=\"middle\" align=\"center\" >") + contenu + QStringLiteral("</td>");
    };
    const QString fin = QStringLiteral("</tr></table>");
    const QString t3 = debut + QStringLiteral("<td width=\"100%\" valign=\"middle\" align=\"center\" >"
                                              "{News 3 L=-1 N=-1 T=-1}</td>") + fin;
    const QString t2 = debut + moitie(t3) + moitie(t3) + fin;

    InstructionsDeTest sql(con());
    WebAdvancedTab t = ouvrir(1);
    EXPECT_EQ(lectures(sql), 3);
    ASSERT_EQ(t.colsoustab.size(), 2);
    EXPECT_EQ(t.colsoustab[0].get(), t.colsoustab[1].get()) << "one table behind both cells";
    EXPECT_EQ(t.Previsu(), debut + moitie(t2) + moitie(t2) + fin);
    EXPECT_EQ(t.Exporter(parametres()).count(QStringLiteral("[News 3 ")), 4);
    EXPECT_EQ(t.OnLoad(), QStringLiteral("objscroll3_start();").repeated(4));
}

TEST_F(WebAdvancedTabPartage, TablesSharedAcrossTheTreeAreOpenedOncePerOpening)
{
    // 1 names 2 and 3, which both name 4; 4 names 2 again, which is open above it on one road
    // only: it is read once all the same.
    objet(QStringLiteral("Image"), 8);
    tableau(1, {"2", "1", "<colonnes>50;50;", "<lignes>100;", "<tableau>2,middle,center,#######",
                "<tableau>3,middle,center,#######"});
    tableau(2, {"1", "1", "<colonnes>100;", "<lignes>100;", "<tableau>4,middle,center,#######"});
    tableau(3, {"1", "1", "<colonnes>100;", "<lignes>100;", "<tableau>4,middle,center,#######"});
    tableau(4, {"2", "1", "<colonnes>50;50;", "<lignes>100;", "<type>Image<num>8,middle,center,#######",
                "<tableau>2,middle,center,#######"});

    InstructionsDeTest sql(con());
    WebAdvancedTab t = ouvrir(1);
    EXPECT_EQ(lectures(sql), 4);
    ASSERT_EQ(t.colsoustab.size(), 2);
    ASSERT_EQ(t.colsoustab[0]->colsoustab.size(), 1);
    ASSERT_EQ(t.colsoustab[1]->colsoustab.size(), 1);
    EXPECT_EQ(t.colsoustab[0]->colsoustab[0].get(), t.colsoustab[1]->colsoustab[0].get());
    EXPECT_TRUE(t.colsoustab[0]->colsoustab[0]->colsoustab.isEmpty()) << "table 2 is not opened inside itself";
    EXPECT_EQ(t.Previsu().count(QStringLiteral("{Image 8 ")), 2);
}

TEST_F(WebAdvancedTabPartage, EveryUseOfAChainWorksOncePerTable)
{
    chaine(Profondeur);
    InstructionsDeTest ouverture(con());
    WebAdvancedTab t = ouvrir(1);
    EXPECT_EQ(lectures(ouverture), Profondeur);
    EXPECT_EQ(t.Previsu().count(QStringLiteral("{News 3 ")), Apparitions);
    EXPECT_EQ(t.TailleObjet(), t.Previsu().size() + Apparitions * 43);

    // Export and start-up statements read the sub-tables from storage again, each once.
    InstructionsDeTest exportation(con());
    EXPECT_EQ(t.Exporter(parametres()).count(QStringLiteral("[News 3 ")), Apparitions);
    EXPECT_EQ(lectures(exportation), Profondeur - 1);
    InstructionsDeTest demarrage(con());
    EXPECT_EQ(t.OnLoad(), QStringLiteral("objscroll3_start();").repeated(Apparitions));
    EXPECT_EQ(lectures(demarrage), Profondeur - 1);

    // Saving writes each table's row, contents list and layout file once.
    InstructionsDeTest sauvegarde(con());
    t.Enregistrer(true, false);
    EXPECT_EQ(sauvegarde.Comptant(QRegularExpression(QStringLiteral("^DELETE FROM .?ListObjetsTabAv"),
                                                     QRegularExpression::CaseInsensitiveOption)),
              Profondeur);
    EXPECT_EQ(lignes("SELECT NumTabAv, TypeObjet, NumObjet FROM ListObjetsTabAv"),
              QStringList{QStringLiteral("%1|News|3").arg(Profondeur)});

    // The news box is flagged once, whatever the number of cells that show it.
    ObjetDeTest::Journal().clear();
    t.ExportFile(QStringLiteral("True"));
    EXPECT_EQ(ouvertures(QStringLiteral("News")), 1);
    EXPECT_EQ(lignes("SELECT MustBeExported FROM News"), QStringList{"True"});
}

TEST_F(WebAdvancedTabPartage, ACopyCopiesEachSubTableOnceAndNamesItWhereverTheSourceDid)
{
    chaine(Profondeur);
    WebAdvancedTab t = ouvrir(1);
    ObjetDeTest::Journal().clear();
    const std::unique_ptr<WebAdvancedTab> copie = t.Copier();

    ASSERT_EQ(copie->num, Profondeur + 1);
    EXPECT_EQ(lignes("SELECT count(*) FROM AdvancedTab"), QStringList{QString::number(2 * Profondeur)});
    EXPECT_EQ(ouvertures(QStringLiteral("News")), 1);
    EXPECT_EQ(lignes("SELECT count(*) FROM News"), QStringList{"2"});
    for (int32_t n = Profondeur + 1; n < 2 * Profondeur; ++n) {
        const QString cellule = QStringLiteral("<tableau>%1,middle,center,#######").arg(n + 1);
        EXPECT_EQ(octets(fichier(n)), texte({"2", "1", "<colonnes>50;50;", "<lignes>100;", cellule, cellule})) << n;
    }
    EXPECT_EQ(octets(fichier(2 * Profondeur)),
              texte({"1", "1", "<colonnes>100;", "<lignes>100;", "<type>News<num>4,middle,center,#######"}));
    ASSERT_EQ(copie->colsoustab.size(), 2);
    EXPECT_EQ(copie->colsoustab[0].get(), copie->colsoustab[1].get());
}
