// Exports and sizes 50 advanced tables of 10 x 10 cells, each holding ten 3 x 3 sub-tables of
// texts (90 texts of its own, 90 in its sub-tables), then reads the same rows and files through
// the database and file layers alone, as many times as the tables read them (the sub-tables
// and texts once for the opening and once for the export, the texts again for the size), and
// prints how many times slower the tables are, the two in turns by processor time
// (MesureEnTours). Exits 0 when they are at most 3 times slower, 1 when they are not.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/ObjetsTessera.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/MemoireReglages.h"
#include "platform/files/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int Tableaux = 50;
constexpr int Taille = 10;
// Must divide Taille * Taille for the count to hold: 100 / 10 puts a sub-table in every tenth
// cell.
constexpr int SousTableaux = 10;
constexpr int TailleSous = 3;
const QString FinLigne = QStringLiteral("\r\n");

// The numbers of the rows made by projet(), which also name their files. Main tables and
// sub-tables share one numbering, as both are rows of AdvancedTab, and texts have their own. With
// the constants above the lists hold 50, 500 and 9,000 numbers.
struct Contenu {
    std::vector<int> tableaux; // the main tables
    std::vector<int> sous;     // every sub-table
    std::vector<int> textes;   // every text
};

// Builds the text of a .tav file: the size twice, the column shares, the line shares, then one
// cell per line. A size of 3 starts with 3, 3, <colonnes>33;33;33; and <lignes>33;33;33; on four
// lines. The caller must pass taille * taille cells, as their number is not checked here.
QString miseEnPage(int taille, const QStringList& cellules)
{
    QString texte = QString::number(taille) + FinLigne + QString::number(taille) + FinLigne + QStringLiteral("<colonnes>");
    // The division is whole: ten columns get 10 each and make 100, three get 33 each and make 99.
    for (int i = 0; i < taille; ++i)
        texte += QString::number(100 / taille) + QLatin1Char(';');
    texte += FinLigne + QStringLiteral("<lignes>");
    for (int i = 0; i < taille; ++i)
        texte += QString::number(100 / taille) + QLatin1Char(';');
    texte += FinLigne;
    for (const QString& cellule : cellules)
        texte += cellule + FinLigne;
    return texte;
}

// Fills the database and the data folder, and returns the numbers that both timed sides go
// through. Each sub-table is made before the table that holds it, since the cell has to quote its
// number: the first table's sub-tables are 1 to 10 and the table itself is 11, then come 12 to 21
// and 22.
Contenu projet(Connexion& con, const QString& donnees)
{
    Contenu contenu;
    int numTable = 0;
    int numTexte = 0;
    // Makes one text, its row and its body file under the same number, and returns the cell that
    // refers to it, such as <type>Texte<num>1,middle,center,#######.
    const auto texte = [&] {
        ++numTexte;
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, NumLienPage, numLienLigne, "
                                   "NumTableCritere, MustBeExported) VALUES (?, ?, 'Texte', -1, -1, -1, True)"),
                    {numTexte, QStringLiteral("Texte %1").arg(numTexte)});
        FichierTexte::Ecrire(donnees + QStringLiteral("/%1.html").arg(numTexte),
                             QStringLiteral("<div align=left><p>Texte numéro %1 de la grille</p></div>\r\n").arg(numTexte));
        contenu.textes.push_back(numTexte);
        return QStringLiteral("<type>Texte<num>%1,middle,center,#######").arg(numTexte);
    };
    // Makes the row and the .tav file of a table of either size. It returns the number without
    // listing it, so that the caller can put it with the main tables or with the sub-tables.
    const auto table = [&](int taille, const QStringList& cellules) {
        ++numTable;
        con.Execute(QStringLiteral("INSERT INTO AdvancedTab (num, nom, Border, bgcolor, cellpadding, cellspacing, "
                                   "bordercolor, styletable, MustBeExported) VALUES (?, ?, 1, '', 2, 2, '#C6C6C6', -1, True)"),
                    {numTable, QStringLiteral("Grille %1").arg(numTable)});
        FichierTexte::Ecrire(donnees + QStringLiteral("/%1.tav").arg(numTable), miseEnPage(taille, cellules));
        return numTable;
    };
    // One transaction for the 9,550 inserts, which spares a commit for each of them.
    con.BeginTrans();
    for (int t = 0; t < Tableaux; ++t) {
        QStringList cellules;
        for (int c = 0; c < Taille * Taille; ++c) {
            // True for c = 0, 10, 20 up to 90: ten cells take a sub-table of nine texts each, and
            // the other 90 take a text of their own.
            if (c % (Taille * Taille / SousTableaux) == 0) {
                QStringList sous;
                for (int s = 0; s < TailleSous * TailleSous; ++s)
                    sous << texte();
                const int numero = table(TailleSous, sous);
                contenu.sous.push_back(numero);
                cellules << QStringLiteral("<tableau>%1,middle,center,#######").arg(numero);
            } else {
                cellules << texte();
            }
        }
        contenu.tableaux.push_back(table(Taille, cellules));
    }
    con.CommitTrans();
    return contenu;
}

// The timed work of the tables: a new object for each one, opened, exported, then asked for its
// size while still open. Only the main tables are opened here; the sub-tables and texts are
// reached through their cells.
qint64 tableaux(Connexion& con, const Contenu& contenu)
{
    qint64 caracteres = 0;
    for (int numero : contenu.tableaux) {
        WebAdvancedTab t;
        t.Ouvrir(numero, &con, 0, 0);
        caracteres += t.Exporter(QStringLiteral("serveur"), QStringLiteral("base"), QStringLiteral("login"),
                                 QStringLiteral("mdp"), true, 1, 1)
                          .size();
        caracteres += t.TailleObjet();
    }
    return caracteres;
}

qint64 lecturesSeules(Connexion& con, const QString& donnees, const Contenu& contenu)
{
    qint64 lus = 0;
    const auto lireTableau = [&](int numero) {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From AdvancedTab where num = ?"), &con, Recordset::LectureSeule, {numero});
        lus += rs.Texte("nom").size() + rs.Entier("Border", 0) + rs.Texte("bgcolor").size()
               + rs.Entier("cellpadding", 0) + rs.Entier("cellspacing", 0) + rs.Texte("bordercolor").size();
        lus += FichierTexte::Lire(donnees + QStringLiteral("/%1.tav").arg(numero)).size();
    };
    const auto lireTexte = [&](int numero) {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Texte where NumTexte = ?"), &con, Recordset::LectureSeule, {numero});
        lus += rs.Texte("NomTexte").size() + rs.Texte("TexteBrut").size();
        lus += FichierTexte::Lire(donnees + QStringLiteral("/%1.html").arg(numero)).size();
    };
    // Main tables are read once, sub-tables and texts in two passes each: 50 + 1,000 + 18,000
    // rows, with one file for each. Changing these passes changes the ratio that the goal is set
    // on.
    for (int numero : contenu.tableaux)
        lireTableau(numero);
    for (int fois = 0; fois < 2; ++fois)
        for (int numero : contenu.sous)
            lireTableau(numero);
    for (int fois = 0; fois < 2; ++fois)
        for (int numero : contenu.textes)
            lireTexte(numero);
    return lus;
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QTemporaryDir dossier;
    // Set before the first setting is saved, so that code that finds the configuration folder
    // through this variable gets the temporary one.
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication application(argc, argv);
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier.path());
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    // Made before projet() runs, which writes its .tav and .html files there.
    QDir().mkpath(donnees);
    EnregistrerObjetsTessera();
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    // Commits its own transaction before returning, so the rollback after the measure does not
    // undo the project's rows.
    const Contenu contenu = projet(con, donnees);

    // The studio keeps its project's transaction open while a project is open, and a generation
    // reads the settings once for its run: so do the measures.
    con.BeginTrans();
    // Lives to the end of main, and so covers every run of both sides.
    MemoireReglages reglages;
    qint64 caracteres = 0;
    qint64 lus = 0;
    // The tables come first and the bare reads second, the order in which the ratio tells how many
    // times slower the tables are. Each run overwrites its total, so the last ones are printed.
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer(
        {[&] { caracteres = tableaux(con, contenu); }}, {[&] { lus = lecturesSeules(con, donnees, contenu); }});
    // Ends the transaction opened for the measure, with nothing to keep: the database goes away
    // with the temporary folder.
    con.RollbackTrans();
    std::printf("advanced tables: %d tables of %dx%d, %zu sub-tables, %zu texts, %lld characters (%lld read alone)\n",
                Tableaux, Taille, Taille, contenu.sous.size(), contenu.textes.size(), caracteres, lus);
    MesureEnTours::Afficher("advanced tables against the same rows and files through the database and file layers",
                            mesure);
    Objectifs objectifs;
    objectifs.AuPlus("advanced tables / their reads", mesure.rapport, 3);
    return objectifs.CodeDeSortie();
}
