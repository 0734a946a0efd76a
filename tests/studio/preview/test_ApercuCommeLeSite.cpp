// The preview of a page shows the body the generated site shows. A page cut into three
// sub-pages, with a title, a link style, a previous picture of its own, a missing next picture
// and one object of every kind, is previewed and generated sub-page by sub-page; once the
// preview's own frame (style block, page table) is taken off, its sub-page links and picture
// addresses are mapped to the site's and each line is reduced to its anchor (a line's objects
// draw their own preview), the two bodies are the same text, load scripts included.
#include "cells/ObjetPage.h"
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "platform/db/Recordset.h"
#include "studio/generation/CorpsPage.h"
#include "studio/pages/webpage.h"
#include "studio/preview/CorpsApercu.h"
#include "studio/project/InfoProjet.h"
#include "tests/studio/generation/ProjetGeneration.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int32_t PageComparee = 12;
// Where the rows of a body end and its load script begins.
const QString DebutScript = QStringLiteral("\r\n<script language=\"JavaScript1.2\">function startanim() {");

class ApercuCommeLeSite : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        EnregistrerObjetsTessera();
        projet.CreerVezuzIde();
        vezuzide.Open(projet.filePath(QStringLiteral("Database/VezuzIde.mdb")));
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie) "
                                   "VALUES (7, 'Rubrique', 1)"));
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle) VALUES "
                                   "(4, 'Lien page', 'Arial', 10), (5, 'Titre page', 'Verdana', 14)"));
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, TitrePage, aligntitrepage, "
                                   "StyleTitrePage, StyleLien, CouleurTitreUse, CouleurFondTitrePage, PagePopup, "
                                   "PageWidth, PageHeight, CoordVisiblePage, DateVisiblePage, AccesPage, CouleurPageUse, "
                                   "imgprec, imgsuiv) VALUES (?, 'Page', 'Rubrique', 'Nos prix', 'center', 5, 4, True, "
                                   "255, False, 400, 300, False, False, 0, False, 'Prec.GIF', '')"),
                    {PageComparee});
        image(donnees(QStringLiteral("Prec.GIF")), 10, 10);
        site.imgprec.clear();
        site.imgsuiv = QStringLiteral("absent.gif");
        site.Enregistrer();

        // One line for each kind, the kinds shared out over three sub-pages; a height in per
        // cent on the first line of each sub-page.
        const QStringList types = RegistreObjets::Types();
        for (int i = 0; i < types.size(); ++i) {
            std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(types[i]);
            ASSERT_NE(objet, nullptr) << types[i].toStdString();
            const int32_t numero = objet->Initialiser(&con, &vezuzide);
            // A news box with an item has a load script.
            if (types[i] == QLatin1String("News"))
                con.Execute(QStringLiteral("INSERT INTO News_Champ (NumChamp, NumNews, PositionNews, LibelléChamp) "
                                           "VALUES (1, ?, 1, 'Soldes')"),
                            {numero});
            const bool coupe = i == 5 || i == 10;
            ligne(i + 1, types[i], numero, coupe, i % 5 == 0 ? 20 : -1);
        }
    }

    void ligne(int position, const QString& type, int32_t numero, bool pageNext, int hauteur)
    {
        con.Execute(QStringLiteral(
                        "INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, "
                        "LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, "
                        "TypeHauteur) VALUES ('Ligne', ?, ?, -1, 'LEFT', 'LEFT', 50, 16777215, 0, 0, ?, ?, ?)"),
                    {PageComparee, position, pageNext, hauteur, hauteur > 0 ? QStringLiteral("%") : QStringLiteral("pixels")});
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(numligne) AS n FROM Ligne"), &con);
        con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, "
                                   "NumObjetCase, LargeurCase, AlignCase, AlignObjCase, AlignVertCase, "
                                   "CouleurFondCase) VALUES (?, 'Objet', 1, ?, ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)"),
                    {rs.Entier("n", 0), type, numero});
    }

    webpage page()
    {
        webpage p;
        EXPECT_TRUE(p.Ouvrir(PageComparee, &con));
        p.ConVezuzIde = &vezuzide;
        return p;
    }

    // The lines of a body (the rows between the title row and the closing row) reduced to their
    // anchors, in order.
    static QString lignesReduites(const QString& corps)
    {
        const qsizetype finRangees = corps.lastIndexOf(DebutScript);
        const qsizetype fermeture = corps.lastIndexOf(QStringLiteral("<tr><td height=\""), finRangees);
        const QString finTitre = QStringLiteral("</font></td></tr>");
        const qsizetype debut = corps.startsWith(QStringLiteral("<tr><td align=")) ? corps.indexOf(finTitre) + finTitre.size() : 0;
        if (finRangees < 0 || fermeture < debut)
            return QStringLiteral("<illisible>") + corps;
        QString ancres;
        const QRegularExpression ancre(QStringLiteral("<a name=\"[0-9]+\"></a>"));
        for (const QRegularExpressionMatch& m : ancre.globalMatch(corps.mid(debut, fermeture - debut)))
            ancres += m.captured(0);
        return corps.left(debut) + ancres + corps.mid(fermeture);
    }

    // The preview's body without its own frame, its addresses written as the site writes them.
    QString commeLeSite(QString apercu) const
    {
        const QRegularExpression cadre(QStringLiteral("^<STYLE>.*?</style><table [^>]*>"),
                                       QRegularExpression::DotMatchesEverythingOption);
        apercu.remove(cadre);
        const qsizetype script = apercu.lastIndexOf(DebutScript);
        if (script >= 0 && apercu.left(script).endsWith(QStringLiteral("</table>")))
            apercu.remove(script - 8, 8);
        const QRegularExpression lien(QStringLiteral("href=\"page=12&amp;nomcateg=7&amp;spage=([0-9]+)\""));
        for (QRegularExpressionMatch m = lien.match(apercu); m.hasMatch(); m = lien.match(apercu)) {
            const QString k = m.captured(1);
            apercu.replace(m.capturedStart(), m.capturedLength(),
                           QStringLiteral("href=\"12") + (k == QLatin1String("0") ? QString() : QLatin1Char('_') + k)
                               + QStringLiteral(".html\""));
        }
        apercu.replace(QUrl::fromLocalFile(donnees(QStringLiteral("Prec.GIF"))).toString(QUrl::FullyEncoded),
                       QStringLiteral("../img/prec.gif"));
        return apercu;
    }

    Connexion vezuzide;
    InfoProjet infos;
};

TEST_F(ApercuCommeLeSite, EachSubPageShowsTheSiteBody)
{
    QStringList site;
    {
        webpage p = page();
        for (int k = 0; k < 5; ++k) {
            const QString corps = CorpsPage::Exporter(p, k, true, infos);
            if (corps.isEmpty())
                break;
            site << corps;
        }
    }
    ASSERT_EQ(site.size(), 3);
    // What the comparison stands on: the site's links, captions and pictures.
    EXPECT_TRUE(site[0].contains("<font class=\"Titre_page\">Nos&nbsp;prix</font>")) << site[0].toStdString();
    EXPECT_TRUE(site[1].contains("<a class=\"Lien_page\" href=\"12.html\" target=\"_self\"><img border=\"0\" "
                                 "src=\"../img/prec.gif\"/></a>"))
        << site[1].toStdString();
    EXPECT_TRUE(site[1].contains("href=\"12_2.html\" target=\"_self\">Page suivante</a>")) << site[1].toStdString();
    // Only the sub-page that shows the news box starts it.
    EXPECT_TRUE(site[1].contains("function startanim() {objscroll")) << site[1].toStdString();
    EXPECT_FALSE(site[0].contains("objscroll1_start();") || site[2].contains("objscroll1_start();"));

    for (int k = 0; k < site.size(); ++k) {
        SCOPED_TRACE(k);
        webpage p = page();
        const QString apercu = CorpsApercu::Generer(p, k, 0);
        EXPECT_EQ(lignesReduites(commeLeSite(apercu)).toStdString(), lignesReduites(site[k]).toStdString());
    }
}

} // namespace
