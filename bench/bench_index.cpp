// Rebuilds the search index of 500 pages of 4 texts of 300 words each, then inserts the same
// index rows with plain prepared statements through sqlite3, and prints how many times slower
// the rebuild is, each from empty tables, the two in turns by processor time (MesureEnTours) (goal:
// at most 2; exits 1 when it is missed).
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/generation/IndexSite.h"
#include "studio/project/CreateBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

// Together these make 2,000 texts and 600,000 drawn words, so each of the 8,000 possible words
// comes up 75 times on average. Changing one changes the size of both sides of the comparison, as
// the plain inserts replay the rows of the rebuild.
constexpr int Pages = 500;
constexpr int TextesParPage = 4;
constexpr int MotsParTexte = 300;
constexpr int Vocabulaire = 8000;

// Writes a random number in base 12, one syllable per digit, lowest digit first. A draw of 100
// gives v = 112: 112 % 12 = 4 is "mu", then 9 is "pra", so the word is "mupra". No syllable begins
// another and the last digit is never zero, so two different numbers never give the same word.
QString mot(QRandomGenerator& hasard)
{
    static const char* const syllabes[] = {"ba", "re", "ti", "lo", "mu", "sa", "ve", "ni", "co", "pra", "der", "ul"};
    QString m;
    const quint32 n = hasard.bounded(Vocabulaire);
    // Adding 12 gives even a draw of 0 two syllables ("bare"); the largest, 7,999 + 12 = 8,011,
    // stays below 12^4 and gives four at most.
    for (quint32 v = n + 12; v > 0; v /= 12)
        m += QLatin1String(syllabes[v % 12]);
    return m;
}

// Fills an open project whose tables have no rows under these numbers yet. Each text gets a line
// of its own and a cell that ties the two together by number.
void projet(Connexion& con)
{
    // The fixed seed gives the same texts at each run, so that measures from two runs can be
    // compared.
    QRandomGenerator hasard(42);
    con.BeginTrans();
    con.Execute(QStringLiteral("INSERT INTO Recherche (Numrecherche, nomrecherche, OptDescripttxt, OptContenutxt, "
                               "OptTableau) VALUES (1, 'recherche', 1, 1, 1)"));
    int numLigne = 0;
    int numTexte = 0;
    for (int p = 1; p <= Pages; ++p) {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage) VALUES (?, ?)"),
                    {p, QStringLiteral("Page %1").arg(p)});
        for (int t = 0; t < TextesParPage; ++t) {
            ++numLigne;
            ++numTexte;
            QStringList mots;
            for (int m = 0; m < MotsParTexte; ++m)
                mots << mot(hasard);
            con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut) VALUES (?, 't', ?)"),
                        {numTexte, mots.join(QLatin1Char(' '))});
            // Line numbers run on across pages while the position restarts at 1: the first line of
            // page 2 is number 5 at position 1.
            con.Execute(QStringLiteral("INSERT INTO Ligne (numligne, nomligne, numpage, PositionLigne) VALUES (?, ?, ?, ?)"),
                        {numLigne, QStringLiteral("Ligne %1").arg(numLigne), p, t + 1});
            con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, TypeObjetCase, NumObjetCase) "
                                       "VALUES (?, 'c', 'Texte', ?)"),
                        {numLigne, numTexte});
        }
    }
    con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, TypeObjetCase, NumObjetCase) "
                               "VALUES (1, 'r', 'Recherche', 1)"));
    con.CommitTrans();
}

// A row of MotCleCorrespondance held in memory. The names are already UTF-8, so that the timed
// inserts pay for no conversion.
struct Ligne
{
    int mot, type, page, ligne, cpte;
    QByteArray nomPage, nomLigne;
};

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    // Set before the databases are made, so that a configuration folder looked up from here on is
    // the temporary one.
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    CreerBase(QStringLiteral("VezuzIde"), dossier.path(), QStringLiteral("\\VezuzIde\\VezuzIde.dat"));
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    Connexion vezuzide;
    vezuzide.Open(dossier.filePath(QStringLiteral("VezuzIde.mdb")));
    projet(con);

    // Each rebuild starts from an empty index, as the plain inserts start from empty tables.
    const auto viderIndex = [&] {
        vezuzide.Execute(QStringLiteral("DELETE FROM MotCle"));
        vezuzide.Execute(QStringLiteral("DELETE FROM MotCleCorrespondance"));
    };
    viderIndex();
    // This untimed rebuild supplies the rows read back below, so it must come before the reading.
    IndexerSite(con, vezuzide);

    // The same rows, read back, inserted with plain prepared statements.
    std::vector<std::pair<int, QByteArray>> mots;
    std::vector<Ligne> lignes;
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT NumMotCle, NomMotCle FROM MotCle"), &vezuzide);
        for (; !rs.Eof(); rs.MoveNext())
            mots.emplace_back(rs.Entier("NumMotCle", 0), rs.Texte("NomMotCle").toUtf8());
        Recordset rc;
        rc.Open(QStringLiteral("SELECT * FROM MotCleCorrespondance"), &vezuzide);
        // The values follow the order of the fields in Ligne, where cpte comes before the two
        // names; the table and the inserts below have it last.
        for (; !rc.Eof(); rc.MoveNext())
            lignes.push_back({rc.Entier("NumMotCle", 0), rc.Entier("Type", 0), rc.Entier("NumPage", 0),
                              rc.Entier("NumLigne", 0), rc.Entier("cpte", 0), rc.Texte("NomPage").toUtf8(),
                              rc.Texte("NomLigne").toUtf8()});
    }
    sqlite3* db = nullptr;
    sqlite3_open(dossier.filePath(QStringLiteral("brut.db")).toUtf8().constData(), &db);
    sqlite3_exec(db, "CREATE TABLE MotCle (NumMotCle INTEGER, NomMotCle TEXT);"
                     "CREATE TABLE MotCleCorrespondance (NumMotCle INTEGER, Type INTEGER, NumPage INTEGER, "
                     "NumLigne INTEGER, NomPage TEXT, NomLigne TEXT, cpte INTEGER);",
                 nullptr, nullptr, nullptr);
    // One transaction holds all the inserts: without it SQLite would commit each row separately,
    // and the commits would weigh on the time.
    const auto insertionsBrutes = [&] {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insertionMot = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO MotCle VALUES (?, ?)", -1, &insertionMot, nullptr);
        for (const auto& [num, nom] : mots) {
            sqlite3_bind_int(insertionMot, 1, num);
            sqlite3_bind_text(insertionMot, 2, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
            sqlite3_step(insertionMot);
            // A statement must be reset before it can be bound and stepped again for the next row.
            sqlite3_reset(insertionMot);
        }
        sqlite3_finalize(insertionMot);
        sqlite3_stmt* insertion = nullptr;
        // No columns are named, so the seven bindings must keep the order of the CREATE TABLE
        // above.
        sqlite3_prepare_v2(db, "INSERT INTO MotCleCorrespondance VALUES (?, ?, ?, ?, ?, ?, ?)", -1, &insertion, nullptr);
        for (const Ligne& l : lignes) {
            sqlite3_bind_int(insertion, 1, l.mot);
            sqlite3_bind_int(insertion, 2, l.type);
            sqlite3_bind_int(insertion, 3, l.page);
            sqlite3_bind_int(insertion, 4, l.ligne);
            sqlite3_bind_text(insertion, 5, l.nomPage.constData(), int(l.nomPage.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insertion, 6, l.nomLigne.constData(), int(l.nomLigne.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insertion, 7, l.cpte);
            sqlite3_step(insertion);
            sqlite3_reset(insertion);
        }
        sqlite3_finalize(insertion);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    const auto viderBrut = [&] {
        sqlite3_exec(db, "DELETE FROM MotCle; DELETE FROM MotCleCorrespondance;", nullptr, nullptr, nullptr);
    };
    // Each emptying is handed over apart from its work, so that the deletes do not count as
    // inserting.
    const MesureEnTours::Resultat mesure =
        MesureEnTours::Comparer({[&] { IndexerSite(con, vezuzide); }, viderIndex}, {insertionsBrutes, viderBrut});
    // Both statements are finalized within each run, as sqlite3_close refuses a connection that
    // still has some.
    sqlite3_close(db);

    // The counts are those of the rows read back after the first rebuild, which are also what each
    // plain run inserts.
    std::printf("index rebuild: %zu words, %zu rows\n", mots.size(), lignes.size());
    MesureEnTours::Afficher("index rebuild against plain prepared inserts", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("index rebuild / plain prepared inserts", mesure.rapport, 2);
    return objectifs.CodeDeSortie();
}
