// Builds the preview of one page of a 20-category, 200-page project (its frame, the category
// and page menus and a body of 30 lines of 3 text cells) as the preview scheme serves it: the
// page named by its link, built in memory and encoded. The same page exported for generation
// is timed beside it: the generated frame (made once per generation, so outside the timing)
// filled with the category menu, the page menu and the page body. The two are taken in turns by
// processor time (MesureEnTours). Prints the median preview time (goal: under 100 ms) and its
// ratio to the export (goal: at most 1.5x); exits 1 when one is missed.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "cells/ObjetsTessera.h"
#include "cells/texte/WebTexte.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/generation/CadreSite.h"
#include "studio/generation/CorpsPage.h"
#include "studio/generation/MenuPages.h"
#include "studio/pages/WebMenu.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/project/CreateBase.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "webutils/TexteHtml.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int Categories = 20;
constexpr int PagesParCategorie = 10;
constexpr int Lignes = 30;
constexpr int CasesParLigne = 3;
constexpr int PageMesuree = 2; // the second page of the first category

struct Projet
{
    QTemporaryDir dossier;
    Connexion con;
    Connexion vezuzide;
    InfoProjet infos;
    WebSite site;
    OrvaneBrowser builder;
    QString cadreGenere;
    QString lien;

    Projet()
    {
        qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
        QDir(dossier.path()).mkpath(QStringLiteral("donnees"));
        QDir(dossier.path()).mkpath(QStringLiteral("site"));
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier.path());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), dossier.filePath(QStringLiteral("site")));
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
        CreerBase(QStringLiteral("Projet"), dossier.path(), QStringLiteral("\\cfg\\OrvaneBase.dat"));
        CreerBase(QStringLiteral("VezuzIde"), dossier.path(), QStringLiteral("\\VezuzIde\\VezuzIde.dat"));
        con.Open(dossier.filePath(QStringLiteral("Projet.mdb")));
        vezuzide.Open(dossier.filePath(QStringLiteral("VezuzIde.mdb")));
        remplir();
        builder.ConnexionWebBrowser = &con;
        builder.ConVezuzIde = &vezuzide;
        builder.Projet = infos;
        cadreGenere = CadreSite::Exporter(site, infos);
        lien = QStringLiteral("page=%1&nomcateg=1").arg(PageMesuree);
    }

    void remplir()
    {
        con.BeginTrans();
        con.Execute(QStringLiteral("DELETE FROM Page"));
        con.Execute(QStringLiteral("DELETE FROM Categorie"));
        int numPage = 0;
        for (int c = 1; c <= Categories; ++c) {
            const QString libelle = c == 1 ? QStringLiteral("Accueil") : QStringLiteral("Rubrique %1").arg(c);
            con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                       "MenuSiteCategorie) VALUES (?, ?, ?, True)"),
                        {c, libelle, c});
            for (int p = 1; p <= PagesParCategorie; ++p) {
                ++numPage;
                const QString nom = p == 1 ? QStringLiteral("$") + libelle : QStringLiteral("Page %1").arg(numPage);
                con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, "
                                           "VisibleMenuPage, PagePopup, TitrePage, StyleTitrePage, StyleLien, CouleurPageUse) "
                                           "VALUES (?, ?, ?, ?, ?, True, False, ?, -1, -1, False)"),
                            {numPage, nom, nom, libelle, p, QString(QStringLiteral("Titre de ") + nom)});
            }
        }
        for (int l = 1; l <= Lignes; ++l) {
            con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, SpacePrec, "
                                       "PageNext, HauteurLigne, TypeHauteur) VALUES (?, ?, ?, -1, 0, False, -1, 'pixels')"),
                        {QStringLiteral("Ligne %1").arg(l), PageMesuree, l});
            Recordset derniere;
            derniere.Open(QStringLiteral("SELECT max(NumLigne) AS n FROM Ligne"), &con);
            const int numLigne = derniere.Entier("n", 0);
            for (int k = 1; k <= CasesParLigne; ++k) {
                WebTexte texte;
                texte.Initialiser(&con);
                texte.NomTexte = QStringLiteral("Texte %1.%2").arg(l).arg(k);
                texte.ContenuRTF = QStringLiteral("<p>Le texte de la case %1 de la ligne %2, avec quelques mots de plus "
                                                  "pour faire un paragraphe.</p>")
                                       .arg(k)
                                       .arg(l);
                texte.Enregistrer();
                con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, "
                                           "NumObjetCase, LargeurCase, AlignCase, AlignObjCase, AlignVertCase, "
                                           "CouleurFondCase) VALUES (?, 'Objet', ?, 'Texte', ?, 33, 'LEFT', 'CENTER', "
                                           "'MIDDLE', -1)"),
                            {numLigne, k, texte.NumTexte});
            }
        }
        con.CommitTrans();
        site.Initialiser(con, false);
        site.Ouvrir(con, false);
        site.PositionMenuCategories = 1;
        site.PositionMenuPages = 0;
        site.TypBouton.clear();
        site.TypBoutonDetail.clear();
        site.Enregistrer();
    }
};

Projet& projet()
{
    static Projet p;
    return p;
}

// What the preview scheme does for a link: the page built in memory, then encoded; false when
// there is no page.
bool construireApercu(Projet& p)
{
    bool ok = false;
    const QByteArray octets = FichierTexte::Encoder(TexteHtml::ReferencesHorsPage(p.builder.PageDuLien(p.lien, &ok)));
    return ok && !octets.isEmpty();
}

// The generated page: the frame filled with its menus and body.
QString exporter(Projet& p)
{
    QString x = p.cadreGenere;
    WebMenu menu;
    menu.ConnectionMenu = &p.con;
    x.replace(QStringLiteral("<MENUCATEGSITE>"),
              menu.ExporterStatique(QStringLiteral("Vertical"), QStringLiteral("Texte"), 1, p.site.CenterMenuRubrique,
                                    p.site.DecalHauteurRubrique, p.site.HauteurRubrique, p.site.CompCateg, 0,
                                    p.site.menugroupe, p.site.imghautmenu, p.site.imgbasmenu, p.site.allvisible));
    x.replace(QStringLiteral("MENUDETAILHOR"),
              GenererMenuPagesStatique(PageMesuree, QStringLiteral("Accueil"), QStringLiteral("HOR"), p.con,
                                                   QString(), false, 0, 0, 0, false));
    webpage page;
    page.Ouvrir(PageMesuree, &p.con);
    page.ConVezuzIde = &p.vezuzide;
    x.replace(QStringLiteral("<PAGES>"), CorpsPage::Exporter(page, 0, true, p.infos));
    return x;
}

} // namespace

int main(int argc, char** argv)
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    EnregistrerObjetsTessera();
    // Built before the timings; both pages are checked to hold the whole body.
    Projet& p = projet();
    bool ok = false;
    const QString apercu = p.builder.PageDuLien(p.lien, &ok);
    const QString texte = QStringLiteral("case 3 de la ligne %1,").arg(Lignes);
    const QString genere = exporter(p);
    std::printf("Preview page: %lld characters, last cell %s; exported page: %lld characters, last cell %s\n",
                static_cast<long long>(apercu.size()), ok && apercu.contains(texte) ? "present" : "MISSING",
                static_cast<long long>(genere.size()), genere.contains(texte) ? "present" : "MISSING");
    bool trouvee = true;
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer(
        {[&] { trouvee = construireApercu(p) && trouvee; }}, {[&] { (void)FichierTexte::Encoder(exporter(p)); }});
    if (!trouvee) {
        std::printf("the preview found no page\n");
        return Objectifs::EchecDeLaMesure;
    }
    MesureEnTours::Afficher("preview against the export of the same page", mesure);
    Objectifs objectifs;
    objectifs.Sous("preview of a 90-cell page, median", mesure.notre, 100, " ms", 1);
    objectifs.AuPlus("preview / export of the same page", mesure.rapport, 1.5);
    return objectifs.CodeDeSortie();
}
