/*
 * Creates, deletes, moves and copies pages and lines, attaches pages to a model page and sets
 * generation marks. Page and line contents go through webpage and WebLigne objects, while
 * positions, links and marks are mostly written straight to the tables. A move reads the old place
 * first, since it needs it to close the gap left behind, and puts the item at the end of its
 * destination. DeplacerPage and DeplacerLigne set no generation mark themselves; MarquerPage and
 * MarquerCategories are separate calls for that.
 */
#include "studio/commandes/CommandesPages.h"

#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "platform/db/schema/DefinitionTable.h"
#include "studio/pages/webpage.h"

int32_t CommandesPages::AjouterPage(Connexion& con, webpage& page, const QString& categorie)
{
    return page.Initialiser(categorie, &con, true, -1, QStringLiteral("Standard"));
}

bool CommandesPages::IntroExiste(Connexion& con)
{
    Recordset rs;
    // The search goes by category, not by page name, so a renamed intro page still counts.
    rs.Open(QStringLiteral("Select NumPage,NomPage from Page where TypePage='Introduction'"), &con);
    return !rs.Eof();
}

// Does not look for an existing intro page; a caller that wants only one asks IntroExiste first.
int32_t CommandesPages::AjouterPageIntro(Connexion& con, webpage& page)
{
    const int32_t numero = page.Initialiser(QStringLiteral("Introduction"), &con, false, -1, QStringLiteral("Standard"));
    page.NomPage = QStringLiteral("Page d'introduction");
    page.VisibleMenuPage = false;
    bool bouton = false;
    page.Enregistrer(bouton);

    Recordset categorie;
    categorie.Open(QStringLiteral("select NumCategorie from Categorie where LibelleCategorie = 'Introduction'"), &con);
    // The category row is added only once, so a later intro page reuses it. Its position of -1
    // keeps it out of CategoriesDestination, which lists positions above 0.
    if (categorie.Eof()) {
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "StyleTexteAccesCategorie, CouleurFondAccesCategorie, StyleInputBoutonCategorie, "
                                   "NumObjet, SystemCategorie, urltarget) values (-1, 'Introduction', -1, -1, "
                                   "'16777215', -1, -1, True, False)"));
    }
    return numero;
}

void CommandesPages::SupprimerPage(Connexion& con, webpage& page, int32_t numero, bool lie, bool intro)
{
    if (lie && intro)
        con.Execute(QStringLiteral("Update Page set modifpage = true where numpage = 0"));

    // The specific table names a table of the project only; any other name is left alone.
    if (page.SpecifiquePage != QLatin1String("Standard")) {
        const QString table = DefinitionTable::NomExact(con, page.SpecifiquePage);
        // A table name cannot be a bound parameter, so it is written into the SQL between
        // brackets. A "]" inside the name would end the bracket early, so such a name is skipped.
        if (!table.isEmpty() && !table.contains(QLatin1Char(']'))) {
            const QString nom = QLatin1Char('[') + table + QLatin1Char(']');
            Recordset rs;
            rs.Open(QStringLiteral("Select * from %1 where numpage = ?").arg(nom), &con, Recordset::LectureSeule, {numero});
            if (!rs.Eof()) {
                const int32_t ligne = rs.Entier("numligne", 0);
                // Closed first, so that this recordset is no longer open on the table changed
                // next.
                rs.Close();
                // A line number of -1 means that the record is shown by the page alone, so its row
                // goes with the page. Otherwise the row is kept and only its link to the page is
                // cut.
                if (ligne == -1)
                    con.Execute(QStringLiteral("Delete from %1 where numpage = ?").arg(nom), {numero});
                else
                    con.Execute(QStringLiteral("Update %1 set numpage = -1 where numligne = ?").arg(nom), {ligne});
            }
        }
    }
    page.Supprimer();
    // The caller's object outlives the deleted row; -1 stops it from naming that page.
    page.numpage = -1;
}

QString CommandesPages::NomDepuisTexte(const QString& texte)
{
    static const QString marque = QStringLiteral(" *");
    // Removes one mark at most: "Contact *" gives "Contact", and "Contact*" without the space
    // stays whole.
    return texte.endsWith(marque) ? texte.left(texte.size() - marque.size()) : texte;
}

QStringList CommandesPages::CategoriesDestination(Connexion& con, const QString& actuelle)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select LibelleCategorie from Categorie WHERE PositionCategorie > 0 And LibelleCategorie <> ? "
                           "Order By PositionCategorie"),
            &con, Recordset::LectureSeule, {actuelle});
    QStringList libelles;
    for (; !rs.Eof(); rs.MoveNext())
        libelles << rs.Texte("LibelleCategorie");
    return libelles;
}

bool CommandesPages::DeplacerPage(Connexion& con, int32_t numero, const QString& categorie)
{
    // The old category and position are read before the update overwrites them, as closing the gap
    // needs both.
    QString ancienne;
    int32_t position = 0;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select TypePage, PositionPage from Page where NumPage = ?"), &con,
                Recordset::LectureSeule, {numero});
        if (rs.Eof())
            return false;
        ancienne = rs.Texte("TypePage");
        position = rs.Entier("PositionPage", 0);
    }
    int32_t nombre = 0;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select Count(NumPage) as cpte from Page where typePage = ?"), &con,
                Recordset::LectureSeule, {categorie});
        if (!rs.Eof())
            nombre = rs.Entier("cpte", 0);
    }
    // Stays false when the category has no row, which gives the page open access (0).
    bool membres = false;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select ControleAccesCategorie from Categorie where LibelleCategorie = ?"), &con,
                Recordset::LectureSeule, {categorie});
        if (!rs.Eof())
            membres = rs.OuiNon("ControleAccesCategorie", false);
    }
    // The count serves as the last position, which supposes that positions run from 1 without
    // gaps: a category of 4 pages gives position 5.
    con.Execute(QStringLiteral("UPDATE Page set typePage = ?, PositionPage = ?, AccesPage = ? WHERE NumPage = ?"),
                {categorie, nombre + 1, membres ? 1 : 0, numero});
    // Runs after the move. With the page gone from position 2 of 4, positions 3 and 4 become 2 and
    // 3. If the category is unchanged, the moved page went to 5 and drops back to 4 here. A
    // position of 0 or less leaves no gap to close.
    if (position > 0)
        con.Execute(QStringLiteral("update Page set PositionPage = PositionPage - 1 where TypePage = ? and PositionPage > ?"),
                    {ancienne, position});
    return true;
}

QString CommandesPages::DeplacerLigne(Connexion& con, int32_t numero, int32_t pageDestination)
{
    int32_t pageSource = 0;
    int32_t position = 0;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select NumPage, PositionLigne from Ligne where NumLigne = ?"), &con,
                Recordset::LectureSeule, {numero});
        if (rs.Eof())
            return QString();
        pageSource = rs.Entier("NumPage", 0);
        position = rs.Entier("PositionLigne", 0);
    }
    // The moved line is still on its old page here, but its own position is not above itself, so
    // only the lines after it shift.
    con.Execute(QStringLiteral("update ligne set Positionligne = PositionLigne-1 where NumPage = ? AND PositionLigne > ?"),
                {pageSource, position});
    // Leaves the moved line out of the search. This matters when source and destination are the
    // same page, where its old position would otherwise count.
    const int32_t arrivee = ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("PositionLigne"),
                                           QStringLiteral("NumPage = ? and NumLigne <> ?"), {pageDestination, numero});
    con.Execute(QStringLiteral("Update Ligne set NumPage = ?, PositionLigne = ? where NumLigne = ?"),
                {pageDestination, arrivee, numero});
    return ReponseDestination(con, pageDestination);
}

QString CommandesPages::CopierLigneVers(Connexion& con, Connexion* conVezuzIde, int32_t numero, int32_t mode,
                                        int32_t pageDestination)
{
    WebLigne ligne;
    ligne.Ouvrir(numero, &con, conVezuzIde, false, 0);
    // A number below 1 after Ouvrir is taken to mean that no line was loaded, and nothing is
    // copied.
    if (ligne.numligne < 1)
        return QString();
    ligne.Copier(mode, pageDestination);
    return ReponseDestination(con, pageDestination);
}

bool CommandesPages::RattacherPage(Connexion& con, int32_t numero, int32_t modele)
{
    webpage source;
    // The model is opened before any write, so a missing model leaves the page as it was.
    if (!source.Ouvrir(modele, &con, false))
        return false;
    // Written before the page is loaded, so that the object saved below is read with the new
    // referent already in its row. For an unknown page the update matches no row and the Ouvrir
    // below ends the call.
    con.Execute(QStringLiteral("Update Page Set referentpage = ? Where numpage = ?"), {modele, numero});
    webpage page;
    if (!page.Ouvrir(numero, &con, false))
        return false;
    page.AlignTitre = source.AlignTitre;
    page.CouleurFondPage = source.CouleurFondPage;
    page.CouleurFondTitrePage = source.CouleurFondTitrePage;
    page.StyleTitrePage = source.StyleTitrePage;
    page.StyleLien = source.StyleLien;
    page.MaxLignePage = source.MaxLignePage;
    page.ModifPage = true;
    bool bouton = true;
    page.Enregistrer(bouton);
    return true;
}

void CommandesPages::MarquerPage(Connexion& con, int32_t page)
{
    con.Execute(QStringLiteral("Update Page set modifpage = true where numpage = ?"), {page});
}

void CommandesPages::MarquerCategories(Connexion& con, const QString& premiere, const QString& seconde)
{
    con.Execute(QStringLiteral("Update Page set modifpage = true where typepage = ? or typepage = ?"), {premiere, seconde});
}

QString CommandesPages::ReponseDestination(Connexion& con, int32_t page)
{
    Recordset rs;
    rs.Open(QStringLiteral("select NomPage from Page where NumPage = ?"), &con, Recordset::LectureSeule, {page});
    // The leading "$" is the one CreerPageAccueil puts in home page names: page 12 named
    // "$Services" answers "12$", any other name "12". A page that is not found answers its bare
    // number.
    const bool accueil = !rs.Eof() && rs.Texte("NomPage").startsWith(QLatin1Char('$'));
    return QString::number(page) + (accueil ? QStringLiteral("$") : QString());
}
