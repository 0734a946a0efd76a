// The cost of applying the data-table design to the project database, against the structure
// statements it cannot avoid: 50 designed tables of 20 fields and 1,000 records each, applied once,
// then 10 criteria renamed and 5 fields removed; MiseAJourBase brings the physical tables in step
// again, against the same renames and drops run raw through SQLite. Both run inside the project's
// open transaction, as in the studio, and are undone after each run; the two are taken in turns by
// processor time (MesureEnTours). Goal: at most 3 times slower.
// Prints the measures and whether the goal is met; exits 0 when it is, 1 when it is missed, 2 when
// the tables do not hold the expected columns.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "metabase/MiseAJourBase.h"
#include "metabase/NomSQL.h"
#include "platform/db/Connexion.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int Groupements = 5;
constexpr int CriteresParGroupement = 20;
constexpr int TablesParGroupement = 10;
constexpr int Enregistrements = 1000;
constexpr int CriteresRenommes = 10;
constexpr int ChampsRetires = 5;

void executerSqlite(Connexion& con, const QString& sql)
{
    InstructionSqlite instruction(con.Handle(), sql);
    while (instruction.Avancer()) {
    }
}

QString nomCritere(int groupement, int c)
{
    return QStringLiteral("Critère %1 %2").arg(groupement).arg(c);
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication programme(argc, argv);
    QTemporaryDir dossier;
    ProjetBench::DossierProjet(dossier.path());
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    ProjetBench::SiteEtRubriques(con, 1);

    con.BeginTrans();
    con.Execute(QStringLiteral("insert into Objet (CodeObjet) values ('Produits')"));
    Recordset objet;
    objet.Open(QStringLiteral("select max(NumObjet) as n from Objet"), &con);
    const int32_t numObjet = objet.Entier("n", 1);
    objet.Close();

    // Criteria numbered from 1 in grouping order, tables from 1 likewise; table t of grouping g
    // uses the 20 criteria of g at positions 0 to 19.
    for (int g = 1; g <= Groupements; ++g) {
        con.Execute(QStringLiteral("insert into Groupement (NumGroupement, NumObjet, CodeGroupement) values (?, ?, ?)"),
                    {g, numObjet, QStringLiteral("Groupement %1").arg(g)});
        for (int c = 1; c <= CriteresParGroupement; ++c)
            con.Execute(QStringLiteral("insert into Critere (numcritere, NumObjet, NumGroupement, codecritere, TypeCritere) "
                                       "values (?, ?, ?, ?, 2)"),
                        {(g - 1) * CriteresParGroupement + c, numObjet, g, nomCritere(g, c)});
        for (int t = 1; t <= TablesParGroupement; ++t) {
            const int numTable = (g - 1) * TablesParGroupement + t;
            con.Execute(QStringLiteral("insert into [Table] (NumTable, NumObjet, NumGroupement, CodeTable, CodeTableSQL, "
                                       "NumLigneModele) values (?, ?, ?, ?, ?, -1)"),
                        {numTable, numObjet, g, QStringLiteral("Table %1").arg(numTable),
                         QStringLiteral("Table_%1").arg(numTable)});
            con.Execute(QStringLiteral("insert into Champs (numtable, numcritere, Position, NumTypeData, VisibleChamp) "
                                       "values (?, -1, -1, 1, 0)"),
                        {numTable});
            for (int c = 1; c <= CriteresParGroupement; ++c)
                con.Execute(QStringLiteral("insert into Champs (numtable, numcritere, Position, NumTypeData, taillechamp, "
                                           "CheckChamp) values (?, ?, ?, 2, 25, 2)"),
                            {numTable, (g - 1) * CriteresParGroupement + c, c - 1});
        }
    }
    MiseAJourBase(con, nullptr, QString());

    const int tables = Groupements * TablesParGroupement;
    for (int n = 1; n <= tables; ++n) {
        const int g = (n - 1) / TablesParGroupement + 1;
        QStringList colonnes;
        QStringList valeurs;
        for (int c = 1; c <= CriteresParGroupement; ++c) {
            colonnes << QLatin1Char('"') + NomSQL(nomCritere(g, c)) + QLatin1Char('"');
            valeurs << QStringLiteral("'valeur ' || ?1 || ' %1'").arg(c);
        }
        InstructionSqlite ajout(con.Handle(), QStringLiteral("INSERT INTO Table%1 (%2) VALUES (%3)")
                                                  .arg(n)
                                                  .arg(colonnes.join(QStringLiteral(", ")), valeurs.join(QStringLiteral(", "))));
        for (int e = 1; e <= Enregistrements; ++e) {
            ajout.LierEntier(1, e);
            ajout.Avancer();
            ajout.Reinitialiser();
        }
    }

    // Two criteria renamed in each grouping (their former identifier kept until the next
    // application), and one field removed from the first table of each grouping.
    QStringList instructions;
    for (int r = 0; r < CriteresRenommes; ++r) {
        const int g = r % Groupements + 1;
        const int c = r / Groupements + 1;
        const QString nouveau = nomCritere(g, c) + QStringLiteral(" renommé");
        con.Execute(QStringLiteral("update Critere set codecritere = ?, codecritereSQL = ? where numcritere = ?"),
                    {nouveau, NomSQL(nouveau), (g - 1) * CriteresParGroupement + c});
        for (int t = 1; t <= TablesParGroupement; ++t)
            instructions << QStringLiteral("ALTER TABLE \"Table%1\" RENAME COLUMN \"%2\" TO \"%3\"")
                                .arg((g - 1) * TablesParGroupement + t)
                                .arg(NomSQL(nomCritere(g, c)), NomSQL(nouveau));
    }
    for (int r = 0; r < ChampsRetires; ++r) {
        const int g = r % Groupements + 1;
        const int numTable = (g - 1) * TablesParGroupement + 1;
        const int c = CriteresParGroupement;
        con.Execute(QStringLiteral("delete from Champs where numtable = ? and numcritere = ?"),
                    {numTable, (g - 1) * CriteresParGroupement + c});
        instructions << QStringLiteral("ALTER TABLE \"Table%1\" DROP COLUMN \"%2\"").arg(numTable).arg(NomSQL(nomCritere(g, c)));
    }
    con.CommitTrans();
    // The studio keeps its project's transaction open while a project is open: so do the measures.
    con.BeginTrans();

    // Each run is undone: it runs in a transaction of its own, rolled back after the measure.
    const std::function<void()> debut = [&] { con.BeginTrans(); };
    const std::function<void()> annule = [&] { con.RollbackTrans(); };
    // What the application leaves, counted once outside the measures.
    con.BeginTrans();
    MiseAJourBase(con, nullptr, QString());
    int colonnesApres = 0;
    for (int n = 1; n <= tables; ++n)
        colonnesApres += int(con.Colonnes(QStringLiteral("Table%1").arg(n)).size());
    con.RollbackTrans();
    const auto brut = [&] {
        for (const QString& instruction : instructions)
            executerSqlite(con, instruction);
    };
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer(
        {[&] { MiseAJourBase(con, nullptr, QString()); }, debut, annule}, {brut, debut, annule}, {.tours = 5});
    con.RollbackTrans();

    std::printf("%d tables of %d fields, %d records each; %d criteria renamed (%d columns), %d fields removed\n", tables,
                CriteresParGroupement, Enregistrements, CriteresRenommes, CriteresRenommes * TablesParGroupement,
                ChampsRetires);
    const int attendues = tables * (CriteresParGroupement + 2) - ChampsRetires;
    if (colonnesApres != attendues)
        std::fprintf(stderr, "the physical tables hold %d columns, %d expected\n", colonnesApres, attendues);
    MesureEnTours::Afficher("MiseAJourBase against the raw structure statements", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("MiseAJourBase / raw structure statements", mesure.rapport, 3);
    return colonnesApres == attendues ? objectifs.CodeDeSortie() : Objectifs::EchecDeLaMesure;
}
