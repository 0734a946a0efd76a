// Opens the object picker on a project of 500 pages, 2,000 tables holding 10,000 object markers
// and 5,000 objects that no cell shows, expands "Non référencé" and every page, then runs the same
// queries and file reads through the database layer alone and prints how many times slower the
// picker is, the two in turns by processor time (MesureEnTours). Exits 0 when it is at most 3
// times slower, 1 when it is not.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/Tessera.h"
#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/ObjetsNonReferences.h"
#include "cells/ui/frmChoixObj.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Builds a project in a temporary folder, part in the database and part in .tab files, then times
// a picker window against bare reads of the same data. projet writes both parts, and cellule
// describes one cell that projet created, on which choix opens the window. requetesSeules follows
// with the files, the objects without a cell and the pages' objects. The cell's line number, 2, is
// given to both sides and has to stay the same in cellule and in main.
constexpr int Categories = 10;
constexpr int Pages = 500;
constexpr int LignesParPage = 5;
constexpr int CasesParLigne = 2;
// Must be at least 1,667, the number of table cells projet creates, or some cells would point to
// missing tables. The 333 tables beyond that number are those no cell holds.
constexpr int Tableaux = 2000;
constexpr int MarqueursParTableau = 5;
// Objects that no cell shows, by kind: texts and images after those of the cells, the tables
// that no cell holds, and 250 of each of four other kinds.
constexpr int TextesLibres = 2000;
// Added to the 1,667 images the cells show, so images 1668 to 3667 have no cell.
constexpr int ImagesLibres = 2000;
constexpr int AutresLibres = 250;

// Each row gives a table, its number column and its name column, in the order projet's last insert
// uses them.
const char* const AutresGenres[][3] = {{"Recherche", "Numrecherche", "nomrecherche"},
                                       {"Compteur", "NumCompteur", "NomCompteur"},
                                       {"Flash", "NumFlash", "NomFlash"},
                                       {"EMAIL", "NumEmail", "NomEmail"}};

void projet(Connexion& con, const QString& donnees)
{
    // Groups all the inserts below into one commit; the .tab files written along the way are not
    // part of the transaction.
    con.BeginTrans();
    for (int c = 1; c <= Categories; ++c)
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie) "
                                   "VALUES (?, ?, ?)"),
                    {c, QStringLiteral("Rubrique %1").arg(c), c});
    int numLigne = 0;
    int numCase = 0;
    int textes = 0;
    int images = 0;
    int tableaux = 0;
    for (int p = 1; p <= Pages; ++p) {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage) VALUES (?, ?, ?, ?)"),
                    {p, QStringLiteral("Page %1").arg(p), QStringLiteral("Rubrique %1").arg(1 + p % Categories), p});
        for (int l = 0; l < LignesParPage; ++l) {
            ++numLigne;
            con.Execute(QStringLiteral("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (?, ?, ?)"),
                        {numLigne, p, l + 1});
            for (int c = 0; c < CasesParLigne; ++c) {
                ++numCase;
                const int genre = numCase % 3;
                const char* type = genre == 0 ? "Texte" : genre == 1 ? "Image" : "Tableau";
                // Each kind has its own counter, and the conditional advances just the one chosen.
                // Objects are thus numbered without gaps within a kind: cells 3 and 6 show texts 1
                // and 2, cells 2 and 5 tables 1 and 2. The final counters size the inserts that
                // follow.
                const int numero = genre == 0 ? ++textes : genre == 1 ? ++images : ++tableaux;
                con.Execute(QStringLiteral("INSERT INTO [Case] (numcase, numligne, PositionCase, TypeObjetCase, "
                                           "NumObjetCase) VALUES (?, ?, ?, ?, ?)"),
                            {numCase, numLigne, c + 1, QString::fromLatin1(type), numero});
            }
        }
    }
    // The loop above leaves textes at 1,666, so this creates every text a cell refers to, then
    // 2,000 more that no cell shows.
    for (int t = 1; t <= textes + TextesLibres; ++t)
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere, TexteBrut) "
                                   "VALUES (?, ?, -1, 'un texte')"),
                    {t, QStringLiteral("Texte %1").arg(t)});
    for (int i = 1; i <= images + ImagesLibres; ++i)
        con.Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, descriptifimage) VALUES (?, ?, '')"),
                    {i, QStringLiteral("Image %1").arg(i)});
    // Each table names five texts and images spread over all of them.
    const int totalTextes = textes + TextesLibres;
    const int totalImages = images + ImagesLibres;
    // The tables come after the texts and images because the markers are spread using their
    // totals.
    for (int t = 1; t <= Tableaux; ++t) {
        QString contenu = QStringLiteral("2\r\n3\r\n");
        QString brut;
        for (int k = 0; k < MarqueursParTableau; ++k) {
            // n differs for every marker, and the modulo plus one keeps the object number between
            // 1 and the total. Table 1 has n from 5 to 9 and names text 56, image 43, text 78,
            // image 57 and text 100. A marker may also name an object without a cell: the first
            // one of table 40, with n = 200, names text 2201.
            const int n = t * MarqueursParTableau + k;
            const QString marqueur = k % 2 ? QStringLiteral("<type>=Image <num>=%1").arg(n * 7 % totalImages + 1)
                                           : QStringLiteral("<type>=Texte <num>=%1").arg(n * 11 % totalTextes + 1);
            contenu += marqueur + QStringLiteral(" <nom>=objet\r\n");
            brut += QLatin1Char(' ') + marqueur;
        }
        con.Execute(QStringLiteral("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (?, ?, ?)"),
                    {t, QStringLiteral("Tableau %1").arg(t), brut});
        // The file and the TexteBrut column carry the same five markers, one to a line here and
        // separated by spaces there. The file is named after the table's number, which is how
        // requetesSeules finds it again.
        FichierTexte::Ecrire(QDir(donnees).filePath(QStringLiteral("%1.tab").arg(t)), contenu);
    }
    // Table and column names cannot be bound as parameters, so they are put into the SQL text from
    // the constant array; the values are still bound.
    for (const auto& genre : AutresGenres)
        for (int n = 1; n <= AutresLibres; ++n)
            con.Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                            .arg(QString::fromLatin1(genre[0]), QString::fromLatin1(genre[1]),
                                 QString::fromLatin1(genre[2])),
                        {n, QStringLiteral("%1 %2").arg(QString::fromLatin1(genre[0])).arg(n)});
    con.CommitTrans();
}

Tessera cellule(Connexion& con)
{
    Tessera c;
    c.ConnexionCase = &con;
    c.numcase = 3;
    c.numligne = 2;
    c.TypeObjetCase = QStringLiteral("Texte");
    c.NumObjetCase = 1;
    c.TypePage = -1;
    return c;
}

// The picker's queries and file reads, through the database layer and QFile only.
void requetesSeules(Connexion& con, const QString& donnees, int numligne)
{
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT NumTableau FROM Tableau"), &con, Recordset::LectureSeule);
        // The decoded text is dropped: opening, reading and decoding are the cost wanted here. A
        // table whose file does not open is passed over.
        for (; !rs.Eof(); rs.MoveNext()) {
            QFile fichier(QDir(donnees).filePath(QString::number(rs.Entier("NumTableau", 0)) + QStringLiteral(".tab")));
            if (fichier.open(QIODevice::ReadOnly))
                (void)FichierTexte::Decoder(fichier.readAll());
        }
    }
    std::vector<int> pages = ProjetBench::LirePagesDuPremierNiveau(con, numligne);
    // projet adds no ConfigObjet rows, but the query for that kind is still run and timed.
    for (const char* type : {"Tableau", "Image", "Texte", "Recherche", "Compteur", "Flash", "Email", "ConfigObjet"}) {
        // The result is used without a null test, so each name in the list must be one that
        // GenresArbre knows.
        const GenreArbre* genre = GenresArbre::ParType(QString::fromLatin1(type));
        Recordset rs;
        rs.Open(ObjetsNonReferences::RequeteSansCellule(genre->type), &con, Recordset::LectureSeule, {genre->type});
        // The two columns are read and discarded so that fetching their values counts in the
        // baseline.
        for (; !rs.Eof(); rs.MoveNext()) {
            (void)rs.Entier(genre->colonneNumero, 0);
            (void)rs.Texte(genre->colonneNom);
        }
    }
    // The cell's page first, then every page.
    pages.insert(pages.begin(), pages.front());
    // The first page is now in the list twice and its objects are read twice. The list must hold
    // at least one page, since front() on an empty vector is undefined.
    ProjetBench::LireObjetsDesPages(con, pages);
}

// The picker opened on the cell, "Non référencé" and every page expanded; the window is left to
// the caller, its closing no part of the measure.
std::unique_ptr<frmChoixObj> choix(Connexion& con)
{
    Tessera c = cellule(con);
    auto fenetre = std::make_unique<frmChoixObj>();
    fenetre->Preparer(c);
    // This branch is expanded by its key; the loop below picks the page roots by their prefix.
    fenetre->ArbreObjet_Expand(QStringLiteral("autres"));
    for (const QString& racine : fenetre->Arbre.Racines())
        if (racine.startsWith(QLatin1String("page_")))
            fenetre->ArbreObjet_Expand(racine);
    return fenetre;
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    // Qt reads this variable when QApplication is constructed, so it must be set before. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    QApplication application(argc, argv);
    // Saved after XDG_CONFIG_HOME is redirected, so the setting goes to the temporary
    // configuration and not to the user's own.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier.path());
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    // The folder must exist before projet writes the .tab files into it.
    QDir().mkpath(donnees);
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    projet(con, donnees);

    int noeuds = 0;
    // Declared after the application and the connection, so a window still held at exit is
    // destroyed before either of them.
    std::unique_ptr<frmChoixObj> ouverte;
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer({[&] { ouverte = choix(con); }, {}, [&] {
                                                                       // Runs after the opening: the nodes are counted
                                                                       // while the window still exists, then the window is
                                                                       // closed, so each turn opens a new one.
                                                                       noeuds = ouverte->Arbre.Taille();
                                                                       ouverte.reset();
                                                                   }},
                                                                   {[&] { requetesSeules(con, donnees, 2); }});
    std::printf("object picker: %d pages, %d tables, %d markers, %d nodes\n", Pages, Tableaux,
                Tableaux * MarqueursParTableau, noeuds);
    MesureEnTours::Afficher("object picker against the same queries and file reads through the database layer", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("object picker / its queries", mesure.rapport, 3);
    return objectifs.CodeDeSortie();
}
