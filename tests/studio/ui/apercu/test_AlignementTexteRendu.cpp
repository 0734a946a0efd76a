// A text whose paragraph has no alignment of its own, drawn by the browser where the studio and
// the site show it: the page preview as the main window's pane loads it (a standards-mode page),
// the object manager's preview of the cell (a quirks-mode page) and the page of the generated
// static site. In all three the paragraph takes its cell's object alignment, the default centre
// as the two others, and its words stand where the cell puts them.
#include "cells/Tessera.h"
#include "cells/texte/WebTexte.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "platform/files/FichierTexte.h"
#include "studio/preview/OrvaneBrowser.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"

#include <QFile>
#include <QTest>

namespace {

constexpr int32_t PageTexte = 4;
constexpr int32_t RubriqueTexte = 2;

// The paragraph that holds "Bonjour": its computed alignment, and where its words stand in the
// cell that holds the object (the nearest cell with an alignment of its own).
const QString Lecture = QStringLiteral(
    "(function() {"
    "  var p = Array.from(document.querySelectorAll('p')).find(function(e) {"
    "    return e.textContent.indexOf('Bonjour') >= 0; });"
    "  if (!p) return 'sans paragraphe';"
    "  var td = p.parentElement;"
    "  while (td && !(td.tagName === 'TD' && td.hasAttribute('align'))) td = td.parentElement;"
    "  if (!td) return 'sans case';"
    "  var r = document.createRange(); r.selectNodeContents(p);"
    "  var t = r.getBoundingClientRect(), c = td.getBoundingClientRect();"
    "  var ecart = (t.left + t.right) / 2 - (c.left + c.right) / 2;"
    "  return getComputedStyle(p).textAlign + '|' + td.getAttribute('align').toUpperCase() + '|'"
    "    + (Math.abs(ecart) < 2 ? 'milieu' : ecart < 0 ? 'gauche' : 'droite');"
    "})()");

class AlignementTexteRendu : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        RegistreControles::EnregistrerControlesLivres();
        WebTexte texte;
        texte.Initialiser(&con);
        texte.NomTexte = QStringLiteral("Accueil");
        texte.ContenuRTF = QStringLiteral("<p>Bonjour</p>");
        texte.Enregistrer();
        const int32_t numligne = ligne(PageTexte, 1, false, QStringLiteral("Texte"));
        con.Execute(QStringLiteral("UPDATE [Case] SET NumObjetCase = ? WHERE numligne = ?"), {texte.NumTexte, numligne});
        Recordset c;
        c.Open(QStringLiteral("SELECT NumCase FROM [Case] WHERE numligne = ?"), &con, Recordset::LectureSeule, {numligne});
        numcase = c.Entier("NumCase", 0);
    }

    // The reading of the paragraph in the page preview, the object manager's preview and the
    // static site, in this order.
    QStringList rendus()
    {
        QStringList lus;
        // The page preview, written and loaded as the main window's preview pane does.
        OrvaneBrowser apercu;
        apercu.ConnexionWebBrowser = &con;
        apercu.ConVezuzIde = &vezuzide;
        int32_t numpage = PageTexte;
        const QString fichierApercu = apercu.Apercu(numpage, RubriqueTexte, con, 0, QString(), false, 0);
        lus << DansLeFichier(fichierApercu, Lecture);
        QFile::remove(fichierApercu);

        // The object manager opened on the cell, its preview tab chosen, read in the window's own
        // browser at the width it shows the cell.
        GestionnaireFrmTessera gestionnaire;
        GestionnaireObjets::Portee seam(gestionnaire);
        QString cellule = QStringLiteral("<pas d'aperçu>");
        QuandFenetreModale<frmTessera>([&](frmTessera& f) {
            // The preview is made once the editor has handed its words back.
            auto* editeur = f.ControleAffiche() ? dynamic_cast<OrvaneWebTexte*>(f.ControleAffiche()->Widget()) : nullptr;
            if (editeur && EditeurTextePret(editeur->Vue())) {
                f.SelectionnerOnglet(1);
                (void)QTest::qWaitFor(
                    [&] {
                        cellule = ResultatScript(f.brwWebBrowser,
                                                 QStringLiteral("document.readyState === 'complete' && ") + Lecture)
                                      .toString();
                        return cellule.contains(u'|');
                    },
                    60000);
            }
            f.CommandAnnuler_Click();
        });
        Tessera c;
        c.Ouvrir(numcase, &con, &vezuzide, true, 4, PageTexte);
        lus << cellule;

        // The page of the static site.
        generer(QStringLiteral("Statique"));
        lus << DansLeFichier(Chemin::Joindre(dossier, QStringLiteral("pages/4.html")), Lecture);
        return lus;
    }

    int32_t numcase = 0;
    EnregistrementTemporaire genreTexte{QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); }};
};

TEST_F(AlignementTexteRendu, AParagraphWithoutAlignmentFollowsItsCellInThePreviewsAsOnTheSite)
{
    // The cell's default first, then the two others.
    const struct {
        const char* alignement;
        QString lu;
    } cas[] = {{"CENTER", "-webkit-center|CENTER|milieu"},
               {"LEFT", "-webkit-left|LEFT|gauche"},
               {"RIGHT", "-webkit-right|RIGHT|droite"}};
    for (const auto& [alignement, lu] : cas) {
        SCOPED_TRACE(alignement);
        con.Execute(QStringLiteral("UPDATE [Case] SET AlignObjCase = ? WHERE NumCase = ?"),
                    {QString::fromLatin1(alignement), numcase});
        EXPECT_EQ(rendus(), QStringList(3, lu));
    }
}

} // namespace
