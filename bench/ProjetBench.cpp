/*
 * Builds a synthetic project database and reads it back with bare queries, so that a bench has
 * known data and a baseline to compare with. The settings folder is prepared first, then the
 * database is created and opened; filling it needs that open connection. Pages are tied to
 * categories by label text rather than by number, so the writing and reading halves depend on the
 * same spelling of the labels.
 */
#include "bench/ProjetBench.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "studio/project/CreateBase.h"
#include "studio/site/WebSite.h"

#include <QDir>

void ProjetBench::CreerEtOuvrir(Connexion& con, const QString& dossier)
{
    CreerBase(QStringLiteral("Projet"), dossier, QStringLiteral("\\cfg\\OrvaneBase.dat"));
    // The file name repeats the base name given to CreerBase; change both together.
    con.Open(QDir(dossier).filePath(QStringLiteral("Projet.mdb")));
}

void ProjetBench::SiteEtRubriques(Connexion& con, int nombre)
{
    WebSite site;
    site.Initialiser(con, false);
    con.BeginTrans();
    // The counter serves as number, label suffix and position, so menu order equals numeric order.
    for (int c = 1; c <= nombre; ++c)
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, "
                                   "MenuSiteCategorie, ControleAccesCategorie, SystemCategorie) VALUES (?, ?, ?, True, False, False)"),
                    {c, QStringLiteral("Rubrique %1").arg(c), c});
    con.CommitTrans();
}

// The text must match the label SiteEtRubriques inserts, since it is stored in TypePage and joined
// on later. With 20 categories, page 23 gives 23 % 20 + 1 = 4, "Rubrique 4". `rubriques` must not
// be zero.
QString ProjetBench::RubriquePage(int p, int rubriques)
{
    return QStringLiteral("Rubrique %1").arg(p % rubriques + 1);
}

QString ProjetBench::NomPage(int p, int rubriques)
{
    // The first `rubriques` pages each open a different category: of 20, page 3 is "$Rubrique 4"
    // and page 23 is "Page 23".
    return p < rubriques ? QLatin1Char('$') + RubriquePage(p, rubriques) : QStringLiteral("Page %1").arg(p);
}

void ProjetBench::Remplir(Connexion& con, const Plan& plan)
{
    // Called before BeginTrans because it opens and commits its own transaction.
    SiteEtRubriques(con, plan.rubriques);
    con.BeginTrans();
    // Never reset between pages: with 30 lines a page, the first line of page 1 is number 31.
    int numLigne = 0;
    for (int p = 0; p < plan.pages; ++p) {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, ModifPage, "
                                   "VisibleMenuPage, AlignTitrePage, TitrePage, StyleLien, StyleTitrePage, AccesPage) "
                                   "VALUES (?, ?, ?, ?, ?, ?, True, 'LEFT', ?, -1, -1, 0)"),
                    {p, NomPage(p, plan.rubriques), QStringLiteral("Page %1").arg(p), RubriquePage(p, plan.rubriques),
                     p / plan.rubriques + 1, plan.modifiee(p), QStringLiteral("Titre %1").arg(p)});
        // The callback runs inside the open transaction, once its page's row is inserted.
        for (int l = 1; l <= plan.lignesParPage; ++l)
            plan.ligne(++numLigne, p, l);
    }
    con.CommitTrans();
}

void ProjetBench::Ligne(Connexion& con, int numLigne, int page, int position, const QString& nom, bool pageNext)
{
    // The values follow the column order, name before page and position, unlike the parameters.
    con.Execute(QStringLiteral("INSERT INTO Ligne (numligne, nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, "
                               "AlignTexteTitre, LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, "
                               "PageNext, HauteurLigne, TypeHauteur) VALUES (?, ?, ?, ?, -1, 'LEFT', 'LEFT', 50, "
                               "16777215, 0, 0, ?, -1, 'pixels')"),
                {numLigne, nom, page, position, pageNext});
}

void ProjetBench::LireObjetsDesPages(Connexion& con, const std::vector<int>& pages)
{
    const QString tables[] = {QStringLiteral("SELECT * FROM Texte WHERE NumTexte = ?"),
                              QStringLiteral("SELECT * FROM Image WHERE numimage = ?"),
                              QStringLiteral("SELECT * FROM Tableau WHERE NumTableau = ?")};
    for (int numpage : pages) {
        Recordset page;
        page.Open(QStringLiteral("SELECT NumPage FROM Page WHERE NumPage = ?"), &con, Recordset::LectureSeule, {numpage});
        Recordset cellules;
        cellules.Open(QStringLiteral("SELECT Case.NumCase, Case.NumObjetCase, Case.TypeObjetCase FROM Ligne INNER JOIN "
                                     "Case ON Ligne.NumLigne = Case.NumLigne WHERE Ligne.NumPage = ? ORDER BY "
                                     "Case.NumCase"),
                      &con, Recordset::LectureSeule, {numpage});
        for (; !cellules.Eof(); cellules.MoveNext()) {
            const QString type = cellules.Texte("TypeObjetCase");
            const int numero = cellules.Entier("NumObjetCase", -1);
            (void)cellules.Entier("NumCase", 0);
            // Any type other than Texte or Image is read as a table; the index picks both the
            // query and the name column.
            const int index = type == QLatin1String("Texte") ? 0 : type == QLatin1String("Image") ? 1 : 2;
            Recordset objet;
            objet.Open(tables[index], &con, Recordset::LectureSeule, {numero});
            if (!objet.Eof())
                (void)objet.Texte(index == 0 ? "NomTexte" : index == 1 ? "nomimage" : "NomTableau");
        }
    }
}

std::vector<int> ProjetBench::LirePagesDuPremierNiveau(Connexion& con, int numligne)
{
    std::vector<int> pages;
    {
        Recordset ligne;
        ligne.Open(QStringLiteral("SELECT NumPage FROM Ligne WHERE NumLigne = ?"), &con, Recordset::LectureSeule,
                   {numligne});
        Recordset rs;
        // Category position sorts first: 4 pages over 2 categories come out as 0, 2, 1, 3. The
        // inner join drops a page whose TypePage matches no label.
        rs.Open(QStringLiteral("SELECT Page.NumPage, Page.NomPage FROM Categorie INNER JOIN Page ON "
                               "Categorie.LibelleCategorie = Page.TypePage ORDER BY Categorie.PositionCategorie, "
                               "Page.PositionPage"),
                &con, Recordset::LectureSeule);
        for (; !rs.Eof(); rs.MoveNext()) {
            pages.push_back(rs.Entier("NumPage", -1));
            (void)rs.Texte("NomPage");
        }
    }
    return pages;
}

void ProjetBench::DossierProjet(const QString& dossier)
{
    // Set before the setting is saved, so that it lands in this folder; the variable stays changed
    // for the whole process.
    qputenv("XDG_CONFIG_HOME", QDir(dossier).filePath(QStringLiteral("config")).toUtf8());
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier);
    QDir(dossier).mkpath(QStringLiteral("donnees"));
}
