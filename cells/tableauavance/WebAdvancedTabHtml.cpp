// The advanced table's HTML: the preview from the grid in memory, the generated page's HTML from
// the layout text read at opening, the size figure and the export flags of the contained objects.
#include "cells/tableauavance/WebAdvancedTab.h"

#include "cells/MemoireDossierDonnees.h"
#include "cells/ObjetsServeurOmis.h"
#include "cells/RegistreObjets.h"
#include "cells/tableauavance/CurseurMiseEnPage.h"
#include "cells/tableauavance/GenresCellule.h"
#include "platform/base/Basic.h"

#include <algorithm>

namespace {

// Sizes go into HTML as whole numbers, halves to the even neighbour.
QString entier(double taille)
{
    // 12.5 gives 12 and 13.5 gives 14.
    return QString::number(Basic::CInt(taille));
}

} // namespace

// Pieces of a cell's start tag from " valign" on, and the span of an anchor; `colonne` passes
// over the other columns of the block.
QString WebAdvancedTab::debutCellule(const EntreeCellule& e, int32_t& colonne) const
{
    // The text opens with the percent sign and quote that close the width attribute, so the caller
    // must append it straight after the width number: 50 followed by this piece reads width="50%".
    QString html = QStringLiteral("%\" valign=\"") + e.valign + QStringLiteral("\" align=\"") + e.align
                   + QStringLiteral("\" ");
    if (e.couleur != EntreeCellule::SansCouleur)
        html += QStringLiteral(" bgcolor=\"") + e.couleur + QLatin1Char('"');
    if (e.EstAncre()) {
        html += QStringLiteral(" rowspan=") + QString::number(e.lignes) + QStringLiteral(" colspan=")
                + QString::number(e.colonnes) + QLatin1Char('>');
        // Stops on the block's last column because the caller's loop still adds one. An anchor in
        // column 2 spanning 3 moves `colonne` to 4, and the loop goes on at 5. A span below 1
        // moves nothing.
        colonne += std::max(e.colonnes, 1) - 1;
    } else {
        html += QLatin1Char('>');
    }
    return html;
}

// Returns the inside of one cell and adds to `taille` what its content weighs. Sub-tables come
// from those held in memory, so the preview shows edits not yet saved.
QString WebAdvancedTab::contenuPrevisu(const EntreeCellule& e, int32_t& taille, ObjetsCellule& objets)
{
    if (e.EstSousTableau()) {
        if (WebAdvancedTab* sous = getsoustab(e.sousTableau))
            return sous->Previsu(taille);
        // A sub-table that is not in the list is shown as a newly constructed table rather than
        // leaving the cell blank.
        return WebAdvancedTab().Previsu(taille);
    }
    if (e.EstObjet()) {
        const GenreCellule* genre = GenresCellule::ParType(e.objet.type);
        ObjetPage* objet = objets.Ouvrir(e.objet.type, e.objet.numero);
        // An unknown kind of object, or one that cannot be opened, leaves the cell empty and adds
        // no size.
        if (!genre || !objet)
            return QString();
        // Only kinds flagged for it add their own size; for the others just the HTML they produce
        // is counted, by TailleObjet.
        if (genre->ajouteTaille)
            taille += objet->TailleObjet();
        return objet->Previsu(ParametresPrevisu{});
    }
    return QStringLiteral("&nbsp;");
}

// `taille` is added to and never reset here, so nested tables can share one total. The outermost
// caller must give it a starting value.
QString WebAdvancedTab::Previsu(int32_t& taille)
{
    // The objects of the cells and sub-tables all read their files from the project's data folder.
    const MemoireDossierDonnees dossierDonnees;
    QString html = QStringLiteral("<table width=\"100%\" height=\"100%\" border=") + QString::number(Border)
                   + QStringLiteral(" cellspacing=") + QString::number(cellspacing) + QStringLiteral(" cellpadding=")
                   + QString::number(cellpadding);
    if (!bgcolor.isEmpty())
        html += QStringLiteral(" bgcolor=\"") + bgcolor + QLatin1Char('"');
    html += QStringLiteral(" bordercolor=") + bordercolor + QLatin1Char('>');
    if (m_grille) {
        ObjetsCellule objets(ConnexionAdvancedTab, ConnexionAdvancedTabWeb);
        for (int32_t i = 1; i <= nbli; ++i) {
            html += QStringLiteral("<tr border-width:") + QString::number(cellspacing) + QStringLiteral("; height=\"")
                    + entier(m_lignes[i]) + QStringLiteral(" %\">");
            for (int32_t j = 1; j <= nbcol; ++j) {
                const EntreeCellule e = Entree(i, j);
                if (e.EstCouverte())
                    continue;
                // debutCellule moves j within the expression below, and C++ does not fix which
                // operand is evaluated first. The copy makes sure the width is that of the cell's
                // first column.
                const int32_t colonne = j;
                html += QStringLiteral("<td width=\"") + entier(m_colonnes[colonne]) + debutCellule(e, j);
                html += contenuPrevisu(e, taille, objets) + QStringLiteral("</td>");
            }
            html += QStringLiteral("</tr>");
        }
    }
    return html + QStringLiteral("</table>");
}

QString WebAdvancedTab::Previsu()
{
    int32_t taille = 0;
    return Previsu(taille);
}

// The size passed in is only a starting value; the updated total stays local and is not handed
// back.
QString WebAdvancedTab::Previsu(const ParametresPrevisu& parametres)
{
    int32_t taille = parametres.taille;
    return Previsu(taille);
}

// Adds the length of the preview in characters to the sizes gathered from the cells: 1,200
// characters and objects totalling 3,000 give 4,200. The HTML of sub-tables is already part of
// that length.
int32_t WebAdvancedTab::TailleObjet()
{
    int32_t taille = 0;
    const QString html = Previsu(taille);
    return int32_t(html.size()) + taille;
}

QString WebAdvancedTab::Exporter(const ParametresExport& parametres)
{
    return Exporter(parametres.mysql_serveur, parametres.mysql_base, parametres.mysql_login, parametres.mysql_password,
                    parametres.Statique, parametres.numligne, parametres.numpage);
}

QString WebAdvancedTab::Exporter(const QString& mysql_serveur, const QString& mysql_base, const QString& mysql_login,
                                 const QString& mysql_password, bool Statique, int32_t numligne, int32_t numpage)
{
    // Declared before the export starts so that it lasts through the whole recursion, sub-tables
    // included.
    const MemoireDossierDonnees dossierDonnees;
    // A single map is passed down through the tree, so a sub-table met again at another level can
    // reuse the one already read.
    SousTableauxLus lus;
    return exporter(ParametresExport::Site(mysql_serveur, mysql_base, mysql_login, mysql_password, Statique, numligne,
                                           numpage),
                    lus);
}

// The sub-tables are read again from storage, each once for the whole tree.
QString WebAdvancedTab::exporter(const ParametresExport& parametres, SousTableauxLus& lus)
{
    // Both are needed: the text supplies the content of the cells, the grid their sizes and which
    // of them are covered. A table with no stored layout exports as nothing, not as an empty
    // table.
    if (TabHtml.isEmpty() || !m_grille)
        return QString();

    QString html = QStringLiteral("<table width=\"100%\" height=\"100%\" border=") + QString::number(Border)
                   + QStringLiteral(" cellspacing=") + QString::number(cellspacing) + QStringLiteral(" cellpadding=")
                   + QString::number(cellpadding) + QStringLiteral(" bordercolor=") + bordercolor;
    html += bgcolor.isEmpty() ? QStringLiteral(">") : QStringLiteral(" bgcolor=\"") + bgcolor + QStringLiteral("\">");

    ObjetsCellule objets(ConnexionAdvancedTab, ConnexionAdvancedTabWeb);
    // The cursor moves once per uncovered cell, so the grid must have the same covered cells as
    // the text in TabHtml. If they differ, cells from that point on receive the content of others.
    CurseurMiseEnPage curseur(TabHtml);
    for (int32_t i = 1; i <= nbli; ++i) {
        html += QStringLiteral("<tr>");
        for (int32_t j = 1; j <= nbcol; ++j) {
            if (m_matrice[i][j].contains(EntreeCellule::MarqueJoin))
                continue;
            // What was stored when the table was opened, not the grid in memory.
            const EntreeCellule e = EntreeCellule::Lire(curseur.Suivante().texte);
            // The width is added in a statement of its own, before debutCellule moves j.
            html += QStringLiteral("<td height=\"") + entier(m_lignes[i]) + QStringLiteral("%\" width=\"")
                    + entier(m_colonnes[j]);
            // Keeps the cell's own position for sousTableauLu, since j may stand on the block's
            // last column by then.
            const int32_t ligne = i;
            const int32_t colonne = j;
            html += debutCellule(e, j);
            if (e.EstSousTableau()) {
                // If the sub-table cannot be read, the cell is still closed but stays empty, which
                // keeps the row's column count right.
                if (std::shared_ptr<WebAdvancedTab> sous = sousTableauLu(e.sousTableau, ligne, colonne, QString(), lus))
                    html += sous->exporter(parametres, lus);
            } else if (e.EstObjet()) {
                html += exporterObjet(e.objet.type, e.objet.numero, objets, parametres);
            } else {
                html += QStringLiteral("&nbsp;");
            }
            html += QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Gives the object's HTML, or an empty text if its kind is unknown, if it is left out of this sort
// of site or if it cannot be opened. The omission is tested before opening, so such an object is
// not loaded.
QString WebAdvancedTab::exporterObjet(const QString& typeobjet, int32_t numobjet, ObjetsCellule& objets,
                                      const ParametresExport& parametres)
{
    const GenreCellule* genre = GenresCellule::ParType(typeobjet);
    if (!genre)
        return QString();
    // A search box or a counter needs the dynamic site's server; a static page would show the
    // counter's MySQL login as text and post to a script it lacks.
    if (ObjetsServeurOmis::Omettre(RegistreObjets::Description(typeobjet), parametres.Statique))
        return QString();
    ObjetPage* objet = objets.Ouvrir(typeobjet, numobjet);
    // The parameters are derived from the object's kind, so it does not simply receive the table's
    // own.
    return objet ? objet->Exporter(GenresCellule::Parametres(*genre, parametres)) : QString();
}

void WebAdvancedTab::ExportFile(const QString& Valeur)
{
    TableauxVus vus;
    exportFile(Valeur, vus);
}

// Goes through the grid in memory, flags each object and follows the sub-tables. A table enters
// `vus` before its cells are visited, so tables that refer to each other do not recurse forever.
void WebAdvancedTab::exportFile(const QString& Valeur, TableauxVus& vus)
{
    vus.insert(this);
    if (!m_grille)
        return;
    const bool valeur = Basic::CBool(QVariant(Valeur));
    ObjetsCellule objets(ConnexionAdvancedTab, ConnexionAdvancedTabWeb);
    for (int32_t i = 1; i <= nbli; ++i) {
        for (int32_t j = 1; j <= nbcol; ++j) {
            const EntreeCellule e = Entree(i, j);
            if (e.EstCouverte())
                continue;
            // Passes over the rest of the block in this row; its lower rows are passed over by the
            // test for covered cells.
            if (e.EstAncre())
                j += std::max(e.colonnes, 1) - 1;
            if (e.EstSousTableau()) {
                // A sub-table named in several cells, or under several tables, is flagged once.
                WebAdvancedTab* sous = getsoustab(e.sousTableau);
                if (sous && !vus.contains(sous))
                    sous->exportFile(Valeur, vus);
            } else if (e.EstObjet()) {
                if (ObjetPage* objet = objets.Ouvrir(e.objet.type, e.objet.numero)) {
                    objet->MustBeExported = valeur;
                    objet->MarquerFichiersExport(valeur);
                    // Saving comes last so that the flag set above is part of what is stored.
                    objet->Enregistrer();
                }
            }
        }
    }
}

void WebAdvancedTab::MarquerFichiersExport(bool Valeur)
{
    // The flag goes through text because ExportFile takes a string, which exportFile turns back
    // into a boolean with CBool.
    ExportFile(Valeur ? QStringLiteral("True") : QStringLiteral("False"));
}
