// The main window's image gallery command: the gallery dialog on the page the command acts on.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/site/frmGalerie.h"

#include <QApplication>
#include <QTreeWidget>

// Opens the gallery dialog on one page and records the outcome. The page number comes from the
// selected tree node or the current page, a query reads that page's category, and DroitCategorie
// must accept the category before the dialog opens. A non-zero result from the dialog clears
// sauve, and a result of 1 also sets ModifPage on the page.
void frmPrincipal::cmd_galerie_Click()
{
    if (!con)
        return;
    // The right-clicked page, else the page the panels show.
    const CleArbre cle(CleNoeud(NodeSel));
    // -1 means no page: it stays when the node is not a page and PageCourante is null.
    int32_t numPage = -1;
    if (cle.EstUnePage())
        numPage = cle.Numero();
    else if (PageCourante)
        numPage = PageCourante->numpage;
    if (numPage < 0)
        return;
    QString categorie;
    // Stays false both when no row matches and when the query throws, so the rights check never
    // runs on a category that was not read.
    bool trouvee = false;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("Select TypePage from Page where NumPage = ?"), con.get(), Recordset::LectureSeule,
                {numPage});
        trouvee = !rs.Eof();
        if (trouvee)
            categorie = rs.Texte("TypePage");
    } catch (const Erreur&) {
    }
    if (!trouvee)
        return;
    if (!DroitCategorie(categorie)) {
        MsgBox(QStringLiteral("Pas de droits pour ajouter des lignes dans cette catégorie !"), vbInformation | vbOKOnly,
               QStringLiteral("Attention"));
        return;
    }
    con->SetCommandTimeout(15);
    const int32_t resultat = frmGalerie::Instance().Ouvrir(con.get(), numPage);
    con->SetCommandTimeout(30);
    if (resultat != 0) {
        sauve = false;
        if (resultat == 1) {
            // New lines on the page: it is generated again.
            try {
                con->Execute(QStringLiteral("Update Page set ModifPage = True where NumPage = ?"), {numPage});
            } catch (const Erreur&) {
            }
        }
        QApplication::processEvents();
    }
}
