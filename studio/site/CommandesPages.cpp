/*
 * Carries out the page commands as direct SQL on the project combined with calls on a webpage
 * object. Some commands only set the modification flag that queues pages for generation; the
 * others create or delete a page and keep the related rows, the introduction category or the
 * page's specific table, in step with it.
 */
#include "studio/site/CommandesPages.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/db/schema/DefinitionTable.h"
#include "studio/pages/webpage.h"

void CommandesPages::MarquerCategorie(Connexion& con, const QString& libelle)
{
    con.Execute(QStringLiteral("Update Page set modifpage = true where typepage = ?"), {libelle});
}

void CommandesPages::MarquerPagesPlanSite(Connexion& con)
{
    con.Execute(QStringLiteral("update page set modifPage=true where numpage in (select distinct numpage from ligne, "
                               "case where case.numligne=ligne.numligne and TypeObjetCase='PlanSite')"));
}

int32_t CommandesPages::AjouterPage(Connexion& con, webpage& page, const QString& categorie)
{
    return page.Initialiser(categorie, &con, true, -1, QStringLiteral("Standard"));
}

bool CommandesPages::IntroExiste(Connexion& con)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select NumPage,NomPage from Page where TypePage='Introduction'"), &con);
    return !rs.Eof();
}

int32_t CommandesPages::AjouterPageIntro(Connexion& con, webpage& page)
{
    const int32_t numero = page.Initialiser(QStringLiteral("Introduction"), &con, false, -1, QStringLiteral("Standard"));
    // These are set after Initialiser and before Enregistrer, so that the save works on the final
    // name and visibility.
    page.NomPage = QStringLiteral("Page d'introduction");
    page.VisibleMenuPage = false;
    bool bouton = false;
    page.Enregistrer(bouton);

    Recordset categorie;
    categorie.Open(QStringLiteral("select NumCategorie from Categorie where LibelleCategorie = 'Introduction'"), &con);
    // Tested separately from the page, because the category may remain from an earlier
    // introduction page; a second row is then not inserted.
    if (categorie.Eof()) {
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "StyleTexteAccesCategorie, CouleurFondAccesCategorie, StyleInputBoutonCategorie, "
                                   "NumObjet, SystemCategorie, urltarget) values (-1, 'Introduction', -1, -1, "
                                   "'16777215', -1, -1, True, False)"));
    }
    return numero;
}

// Expects `page` to be loaded already, since its specific table name is read here. That table is
// dealt with before the page itself is deleted, and the object's number becomes -1 at the end so
// it no longer designates the deleted page.
void CommandesPages::SupprimerPage(Connexion& con, webpage& page, int32_t numero, bool lie, bool intro)
{
    if (lie && intro)
        con.Execute(QStringLiteral("Update Page set modifpage = true where numpage = 0"));

    // The specific table names a table of the project only; any other name is left alone.
    if (page.SpecifiquePage != QLatin1String("Standard")) {
        const QString table = DefinitionTable::NomExact(con, page.SpecifiquePage);
        // A table name cannot be a bound parameter, so it goes into the statement between
        // brackets; a "]" inside it would close them early, and such a table is skipped. The page
        // number stays bound.
        if (!table.isEmpty() && !table.contains(QLatin1Char(']'))) {
            const QString nom = QLatin1Char('[') + table + QLatin1Char(']');
            Recordset rs;
            rs.Open(QStringLiteral("Select * from %1 where numpage = ?").arg(nom), &con, Recordset::LectureSeule, {numero});
            if (!rs.Eof()) {
                const int32_t ligne = rs.Entier("numligne", 0);
                rs.Close();
                // A row tied to no line (-1) goes with the page. A row with a line, say 7, is kept
                // and only its page number is set to -1.
                if (ligne == -1)
                    con.Execute(QStringLiteral("Delete from %1 where numpage = ?").arg(nom), {numero});
                else
                    con.Execute(QStringLiteral("Update %1 set numpage = -1 where numligne = ?").arg(nom), {ligne});
            }
        }
    }
    page.Supprimer();
    page.numpage = -1;
}
