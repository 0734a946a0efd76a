// The table object's costs, one ratio each, against the bare work they cannot avoid:
//  - export: 200 tables of 20 x 25 cells, one cell in ten naming a text, exported for a static
//    site, against reading the same .tab files, the marked texts' rows through the database
//    layer and their body files. Goal: at most 3 times slower.
//  - paste: 5,000 lines of ten tab-separated fields pasted into the table editor's grid, as the
//    paste command does once the separator is chosen, against splitting the same text into its
//    fields in memory. Goal: at most 20 times slower.
// Each ratio is taken in turns (MesureEnTours), prints its measures and whether its goal is met;
// the program exits 0 when every goal is, 1 when one is missed.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "cells/TexteTableau.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableau/ui/WebTableauCtr.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/MemoireReglages.h"
#include "platform/files/Settings.h"
#include "platform/ui/Navigateur.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The editor's embedded browser works in threads of this process at its own moments: each side
// is timed by the processor time of the thread that runs it.
const MesureEnTours::Reglages SurLeFil{9, 0.25, MesureEnTours::Horloge::Fil};

void verifierRatio(Objectifs& objectifs, const char* nom, const MesureEnTours::Resultat& mesure, double but)
{
    MesureEnTours::Afficher(nom, mesure);
    objectifs.AuPlus(nom, mesure.rapport, but);
}

constexpr int Tableaux = 200;
constexpr int Colonnes = 20;
constexpr int Rangees = 25;
constexpr int UnSurMarque = 10;

// The tables and their texts, each text with its body file.
void remplirTableaux(Connexion& con, const QString& donnees)
{
    con.BeginTrans();
    int texte = 0;
    for (int t = 1; t <= Tableaux; ++t) {
        QString contenu = QStringLiteral("%1\r\n%2\r\n<largeurcolonnes>").arg(Colonnes).arg(Rangees);
        for (int c = 0; c < Colonnes; ++c)
            contenu += c % 4 ? QStringLiteral("* ") : QStringLiteral("80 ");
        contenu += QStringLiteral("\r\n");
        for (int i = 0; i < Colonnes * Rangees; ++i) {
            if (i % UnSurMarque == 0) {
                ++texte;
                con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere, TexteBrut, "
                                           "NumLienPage, MustBeExported) VALUES (?, ?, -1, 'un texte', -1, -1)"),
                            {texte, QStringLiteral("Texte %1").arg(texte)});
                FichierTexte::Ecrire(QDir(donnees).filePath(QStringLiteral("%1.html").arg(texte)),
                                     QStringLiteral("<p>Texte numéro %1 du tableau</p>\r\n").arg(texte));
                contenu += QStringLiteral("<type>=Texte <num>=%1 <nom>=Texte %1").arg(texte);
            } else {
                contenu += QStringLiteral("Cellule %1").arg(i);
            }
            contenu += QStringLiteral("\r\n");
        }
        con.Execute(QStringLiteral("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut, StyleContenu, StyleMenuH, "
                                   "StyleMenuV, CouleurContenu, CouleurMenuH, CouleurMenuV, Epaisseur, MenuH, Menuv, "
                                   "PositionContenu, PositionMenuH, PositionMenuV) "
                                   "VALUES (?, ?, ?, -1, -1, -1, 16777215, 13655389, 10794815, 1, -1, -1, 'CENTER', "
                                   "'CENTER', 'CENTER')"),
                    {t, QStringLiteral("Tableau %1").arg(t), contenu.mid(1)});
        FichierTexte::Ecrire(QDir(donnees).filePath(QStringLiteral("%1.tab").arg(t)), contenu);
    }
    con.CommitTrans();
}

void ratioExport(Objectifs& objectifs, Connexion& con, const QString& donnees)
{
    remplirTableaux(con, donnees);
    // The studio keeps its project's transaction open while a project is open: so do the measures.
    con.BeginTrans();
    qsizetype octets = 0;
    const auto exporter = [&] {
        octets = 0;
        for (int t = 1; t <= Tableaux; ++t) {
            WebTableau tableau;
            tableau.Ouvrir(t, &con);
            octets += tableau.Exporter(QString(), QString(), QString(), QString(), true, 1, 1).size();
        }
    };
    const auto lire = [&] {
        Recordset tableaux;
        tableaux.Open(QStringLiteral("SELECT * FROM Tableau ORDER BY NumTableau"), &con);
        for (; !tableaux.Eof(); tableaux.MoveNext()) {
            const int32_t t = tableaux.Entier("NumTableau", 0);
            (void)FichierTexte::Lire(QDir(donnees).filePath(QStringLiteral("%1.tab").arg(t)));
            const int32_t premier = (t - 1) * (Colonnes * Rangees / UnSurMarque) + 1;
            for (int32_t n = premier; n < premier + Colonnes * Rangees / UnSurMarque; ++n) {
                Recordset texte;
                texte.Open(QStringLiteral("Select * From Texte where NumTexte = ?"), &con, Recordset::LectureSeule, {n});
                (void)texte.Texte("NomTexte");
                // A text's HTML is its body file: the export cannot do without it either.
                (void)FichierTexte::Lire(QDir(donnees).filePath(QStringLiteral("%1.html").arg(n)));
            }
        }
    };
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer({exporter}, {lire}, SurLeFil);
    // What the marked texts cost of their own: each opened and exported as the table does it.
    const double debut = MesureEnTours::Maintenant(MesureEnTours::Horloge::Fil);
    {
        ParametresExport parametres;
        parametres.Statique = true;
        parametres.numligne = 1;
        for (int32_t n = 1; n <= Tableaux * Colonnes * Rangees / UnSurMarque; ++n) {
            std::unique_ptr<ObjetPage> texte = RegistreObjets::Creer(QStringLiteral("Texte"));
            texte->Ouvrir(n, &con);
            (void)texte->Exporter(parametres);
        }
    }
    const double textes = MesureEnTours::Maintenant(MesureEnTours::Horloge::Fil) - debut;
    con.RollbackTrans();
    std::printf("export: %d tables of %d x %d cells, %d text cells, %lld characters\n", Tableaux, Colonnes, Rangees,
                Tableaux * Colonnes * Rangees / UnSurMarque, static_cast<long long>(octets));
    std::printf("of which the texts' own Ouvrir and Exporter: %.1f ms of processor\n", textes * 1e3);
    verifierRatio(objectifs, "export of the tables", mesure, 3);
}

constexpr int LignesCollees = 5000;
constexpr int ChampsColles = 10;

// A block of cells as a spreadsheet puts it on the clipboard: tabs between fields, CR LF after
// each line.
QString bloc()
{
    QString texte;
    for (int l = 0; l < LignesCollees; ++l) {
        for (int c = 0; c < ChampsColles; ++c) {
            if (c > 0)
                texte += QLatin1Char('\t');
            texte += QStringLiteral("cellule %1-%2").arg(l).arg(c);
        }
        texte += QStringLiteral("\r\n");
    }
    return texte;
}

// The grid of a new table, its editor ready to paste from its first cell.
struct Grille {
    WebTableau tableau;
    WebTableauCtr editeur;

    Grille()
    {
        tableau.SetTabHtml(TexteTableau::ContenuParDefaut());
        editeur.webtab = &tableau;
        editeur.ChargerGrille(tableau.TabHtml());
        editeur.ligneclic = 0;
        editeur.colclic = 0;
    }
};

// The same text cut into lines and fields in memory; gives the count of fields.
int decouper(const QString& texte)
{
    int champs = 0;
    const QStringList lignes = texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QList<QStringList> tableau;
    tableau.reserve(lignes.size());
    for (const QString& ligne : lignes) {
        tableau << ligne.split(QLatin1Char('\t'));
        champs += int(tableau.last().size());
    }
    return champs;
}

void ratioCollage(Objectifs& objectifs)
{
    const QString texte = bloc();
    // The paste into the grid, with the table text rebuilt; the grid made and dropped outside the time.
    std::unique_ptr<Grille> grille;
    int cellules = 0;
    bool entier = true;
    const MesureEnTours::Travail collage{[&] { grille->editeur.CollerTexte(texte, QStringLiteral("\t")); },
                                         [&] { grille = std::make_unique<Grille>(); },
                                         [&] {
                                             cellules = grille->editeur.MSFlexGrid1->rowCount()
                                                 * grille->editeur.MSFlexGrid1->columnCount();
                                             entier = entier
                                                 && grille->tableau.TabHtml().endsWith(
                                                     QStringLiteral("cellule %1-%2")
                                                         .arg(LignesCollees - 1)
                                                         .arg(ChampsColles - 1));
                                             grille.reset();
                                         }};
    int champs = 0;
    const MesureEnTours::Resultat mesure =
        MesureEnTours::Comparer(collage, {[&] { champs = decouper(texte); }}, SurLeFil);
    if (!entier)
        std::fprintf(stderr, "the table text does not end with the last field\n");
    std::printf("paste: %d lines of %d fields, %d cells in the grid, %d fields split\n", LignesCollees, ChampsColles,
                cellules, champs);
    verifierRatio(objectifs, "paste into the editor's grid", mesure, 20);
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", dossier.path().toUtf8());
    // The editor holds the embedded browser of its sample page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier.path());
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    EnregistrerObjetsTessera();
    // A generation reads the settings once for its run: so do the measures.
    MemoireReglages reglages;

    Objectifs objectifs;
    ratioExport(objectifs, con, donnees);
    ratioCollage(objectifs);
    return objectifs.CodeDeSortie();
}
