// The preview command of the main window: the preview of what the site tree has selected.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/site/CleArbre.h"

#include <QApplication>
#include <QTreeWidgetItem>

namespace {

// The number of the category of that label, or -1 when there is none.
int32_t categorieDuLibelle(Connexion* con, const QString& libelle)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from categorie where libellecategorie = ?"), con, Recordset::LectureSeule,
            {libelle});
    // Category 0 exists (the tree's click handler refuses to delete 0 and 1), so a missing label
    // has to come back as -1.
    return rs.Eof() ? -1 : rs.Entier("Numcategorie", 0);
}

} // namespace

void frmPrincipal::Apercumenu_Click()
{
    ConstruireApercu(true);
}

// The kind of the selected node's key says what the preview shows: a line's sub-page, a page or
// the introduction page, the site, a category.
QString frmPrincipal::ConstruireApercu(bool afficheWindow)
{
    // An empty path also comes back when the preview fails or when no branch below applies to the
    // selected node.
    if (!con)
        return QString();
    con->SetCommandTimeout(15);
    if (!objBrowser)
        objBrowser = std::make_unique<OrvaneBrowser>();
    // The browser is kept from one preview to the next, so its bare pointer is set again at each
    // call.
    objBrowser->ConVezuzIde = ConVezuzIde.get();
    const int32_t ligne = LigneCourante ? LigneCourante->numligne : -1;
    QString chemin;
    // Every branch previews through this lambda, at most once per call. An Erreur leaves chemin
    // empty.
    auto apercu = [&](int32_t page, int32_t categorie, int32_t spage, const QString& code) {
        try {
            chemin = objBrowser->Apercu(page, categorie, *con, spage, code, afficheWindow, ligne);
        } catch (const Erreur&) {
        }
    };

    try {
        if (!NodeSel) {
            apercu(0, 0, 0, QString());
        } else {
            const CleArbre cle(CleNoeud(NodeSel));
            // Page and position come from LigneCourante, not from the key, so a line node without
            // a current line previews nothing.
            if (cle.Est(CleArbre::Ligne) && LigneCourante) {
                const int32_t categorie = categorieDuLibelle(con.get(), PageCourante ? PageCourante->TypePage : QString());
                Recordset rs;
                // Counts the page breaks up to and including the line's own. With breaks at
                // positions 3 and 7, a line at 2 gives sub-page 0, while lines at 3 and 5 give 1.
                rs.Open(QStringLiteral("Select count(*) as nb from Ligne where numpage = ? and PageNext = True and "
                                       "PositionLigne <= ?"),
                        con.get(), Recordset::LectureSeule, {LigneCourante->numpage, LigneCourante->PositionLigne});
                const int32_t spage = rs.Eof() ? 0 : rs.Entier("nb", 0);
                // An unknown category becomes 0 here, so the line is still previewed; the page
                // branch below gives up instead.
                apercu(LigneCourante->numpage, qMax(categorie, 0), spage, QStringLiteral("li"));
            } else if (cle.EstUnePage()) {
                const int32_t page = cle.Numero();
                QTreeWidgetItem* parent = NodeSel->parent();
                if (!parent || CleArbre(CleNoeud(parent)).Est(CleArbre::Racine)) {
                    apercu(page, 0, 0, cle.Prefixe());
                } else {
                    // The page number is the key's but the category is PageCourante's, so
                    // PageCourante must already be the selected node's page.
                    const int32_t categorie =
                        categorieDuLibelle(con.get(), PageCourante ? PageCourante->TypePage : QString());
                    if (categorie >= 0)
                        apercu(page, categorie, 0, cle.Prefixe());
                }
            } else if (cle.Est(CleArbre::Racine)) {
                Recordset rs;
                rs.Open(QStringLiteral("Select NumPage,NomPage from Page where TypePage='Introduction'"), con.get());
                if (!rs.Eof())
                    apercu(rs.Entier("NumPage", 0), 0, 0, QStringLiteral("pi"));
                else
                    apercu(0, 0, 0, QStringLiteral("ra"));
            } else if (cle.Est(CleArbre::Categorie)) {
                Recordset rs;
                rs.Open(QStringLiteral("Select * from page,Categorie where Categorie.libelleCategorie=Page.TypePage "
                                       "and typepage = ?"),
                        con.get(), Recordset::LectureSeule, {cle.Libelle()});
                // The join yields no row for a category without pages; both numbers then fall to
                // 0, as when nothing is selected.
                apercu(rs.Eof() ? 0 : rs.Entier("Numpage", 0), rs.Eof() ? 0 : rs.Entier("numCategorie", 0), 0,
                       QString());
            }
        }
    } catch (const Erreur&) {
    }
    // Reached after a caught Erreur too; it sets 30 whatever the delay was before the call.
    con->SetCommandTimeout(30);
    QApplication::processEvents();
    return chemin;
}
