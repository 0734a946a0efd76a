/*
 * Creates catalogue pages and lines, and deletes or detaches the data-table record behind a
 * product entry. The page command saves a page, then a line, and passes the line's number to
 * celluleCatalogue, which makes the cell and the catalogue it shows; the line command joins that
 * path at the line. The numbers made travel back in a Catalogue, which RetirerPageCatalogue uses
 * to undo a page. Product commands work on a Produit, which Lire parses from a key, and
 * SupprimerProduit reaches the data table only through the check in TableDonnees.
 */
#include "studio/commandes/CommandesObjets.h"

#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "metabase/EnregistrementsTable.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/db/schema/DefinitionTable.h"
#include "studio/commandes/CommandesPages.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/pages/webpage.h"
#include "studio/site/ObjetCatalogue.h"

#include <QRegularExpression>

namespace {

const QString TypeCatalogue = QStringLiteral("Catalogue produits");

// The line's one cell, of width 100, showing a new catalogue object named `nom`.
CommandesObjets::Catalogue celluleCatalogue(Connexion& con, Connexion* conVezuzIde, int32_t numLigne,
                                            const QString& nom)
{
    // Both callers make this test before their first write; here it guards the pointer used below.
    ObjetCatalogue* objets = ObjetCatalogue::Courant();
    if (!objets)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    CommandesObjets::Catalogue fait;
    fait.ligne = numLigne;
    Tessera cellule;
    fait.cellule = cellule.Initialiser(numLigne, &con, conVezuzIde, false, -1);
    cellule.LargeurCase = 100;
    // NumeroObjetProduits may give -1 when the project has no "Produits" object, and that value is
    // passed on as it is.
    fait.objet = objets->Creer(CommandesObjets::NumeroObjetProduits(con), &con, conVezuzIde, TypeCatalogue, nom);
    cellule.NumObjetCase = fait.objet;
    // The same type name is given to RegistreObjets in RetirerPageCatalogue to reopen this object,
    // so the two strings must stay equal.
    cellule.TypeObjetCase = QStringLiteral("ConfigObjet");
    cellule.Enregistrer(true, false);
    return fait;
}

} // namespace

int32_t CommandesObjets::NumeroObjetProduits(Connexion& con)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Objet where CodeObjet = 'Produits'"), &con);
    return rs.Eof() ? -1 : rs.Entier("NumObjet", -1);
}

QString CommandesObjets::NomPageCatalogue(Connexion& con, const QString& libelle)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select count(*) as n from Page where left$(NomPage,9) = 'Catalogue' and TypePage = ?"), &con,
            Recordset::LectureSeule, {libelle});
    const int32_t n = rs.Eof() ? 0 : rs.Entier("n", 0);
    // With no such page the number is 1; with 3 it is 4, so the label "Vins" gives "Catalogue 4
    // (Vins)".
    return QStringLiteral("Catalogue ") + QString::number(n < 1 ? 1 : n + 1) + QStringLiteral(" (") + libelle
        + QLatin1Char(')');
}

CommandesObjets::Catalogue CommandesObjets::AjouterPageCatalogue(Connexion& con, Connexion* conVezuzIde, webpage& page,
                                                                 WebLigne& ligne, const QString& libelle)
{
    // Tested before any write, so that a missing catalogue manager does not leave a page and a
    // line with no cell.
    if (!ObjetCatalogue::Courant())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    // Counted before the new page exists, in the category the key names.
    const QString nom = NomPageCatalogue(con, libelle);
    const QString categorie = libelle == QLatin1String("Autre") ? QStringLiteral("Autres pages") : libelle;
    page.Initialiser(categorie, &con, false, -1, QStringLiteral("Standard"));
    page.NomPage = nom;
    // The menus and the page's buttons show the label: without one the entry is blank.
    page.LibellePage = nom;
    bool bouton = true;
    page.Enregistrer(bouton);
    // Each level needs the number of the one above it: the page is saved before its line, and the
    // line before its cell.
    const int32_t numPage = page.numpage;
    const int32_t numLigne = ligne.Initialiser(numPage, &con, conVezuzIde, false, -1, -1, 0xFFFFFF);
    ligne.Enregistrer();
    Catalogue fait = celluleCatalogue(con, conVezuzIde, numLigne, QStringLiteral("Cat ") + libelle);
    fait.page = numPage;
    return fait;
}

void CommandesObjets::RetirerPageCatalogue(Connexion& con, Connexion* conVezuzIde, webpage& page, const Catalogue& fait)
{
    // The object manager's cancel may have taken the cell and left the catalogue, which no other
    // cell shows.
    if (std::unique_ptr<ObjetPage> catalogue = RegistreObjets::Creer(QStringLiteral("ConfigObjet"));
        catalogue && catalogue->Ouvrir(fait.objet, &con, conVezuzIde))
        catalogue->supprimer();
    // The page is deleted even when the catalogue could not be opened. Both flags are false
    // because this is no intro page, so page 0 is not marked.
    CommandesPages::SupprimerPage(con, page, fait.page, false, false);
}

CommandesObjets::Catalogue CommandesObjets::AjouterLigneCatalogue(Connexion& con, Connexion* conVezuzIde, WebLigne& ligne,
                                                                  int32_t numPage)
{
    if (!ObjetCatalogue::Courant())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    const int32_t numLigne = ligne.Initialiser(numPage, &con, conVezuzIde, false, -1, -1, 0xFFFFFF);
    ligne.Enregistrer();
    Catalogue fait = celluleCatalogue(con, conVezuzIde, numLigne, QStringLiteral("Cat ") + ligne.nomligne);
    fait.page = numPage;
    return fait;
}

// "Table12_5_30" gives table "Table12", record 5, page 30 and line -1. A missing or unreadable
// page or line becomes -1, while an unreadable record number becomes 0.
CommandesObjets::Produit CommandesObjets::Produit::Lire(const QString& cle)
{
    const QStringList champs = cle.split(QLatin1Char('_'));
    Produit produit;
    produit.table = champs.value(0);
    produit.numero = champs.value(1).toInt();
    bool ok = false;
    produit.page = champs.value(2).toInt(&ok);
    // toInt returns 0 on failure, which would read as a page number, hence the explicit -1.
    if (!ok)
        produit.page = -1;
    produit.ligne = champs.value(3).toInt(&ok);
    if (!ok)
        produit.ligne = -1;
    return produit;
}

QString CommandesObjets::TableDonnees(Connexion& con, const QString& nom)
{
    // Anchored at both ends, so that extra text around the name is refused; "table12" passes and
    // captures 12.
    static const QRegularExpression forme(QStringLiteral("^Table([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forme.match(nom);
    if (!m.hasMatch())
        return QString();
    Recordset rs;
    // The form alone is not enough: the number must also be listed in [Table].
    rs.Open(QStringLiteral("Select NumTable from [Table] where NumTable = ?"), &con, Recordset::LectureSeule,
            {m.captured(1).toInt()});
    if (rs.Eof())
        return QString();
    return DefinitionTable::NomExact(con, nom);
}

bool CommandesObjets::SupprimerProduit(Connexion& con, const Produit& produit)
{
    const QString table = TableDonnees(con, produit.table);
    if (table.isEmpty())
        return false;
    // Dropping the five letters of "Table" leaves the number: "Table12" gives 12. This relies on
    // the form that TableDonnees has checked.
    EnregistrementsTable::Supprimer(con, table.mid(5).toInt(), produit.numero);
    if (produit.page != -1)
        con.Execute(QStringLiteral("update Page set SpecifiquePage = 'Standard' where NumPage = ?"), {produit.page});
    if (produit.ligne != -1)
        con.Execute(QStringLiteral("delete * from Ligne where NumLigne = ?"), {produit.ligne});
    PagesAGenerer::DonneesDesTables(con);
    return true;
}

void CommandesObjets::DetacherPage(Connexion& con, const Produit& produit)
{
    // Without a line, the page's Produits rows are deleted. With one, the rows are kept, found by
    // line number, and only lose their page.
    if (produit.ligne == -1)
        con.Execute(QStringLiteral("Delete * from Produits where NumPage = ?"), {produit.page});
    else
        con.Execute(QStringLiteral("update Produits set NumPage = -1 where NumLigne = ?"), {produit.ligne});
    con.Execute(QStringLiteral("Update Page set SpecifiquePage = 'Standard' where NumPage = ?"), {produit.page});
}
