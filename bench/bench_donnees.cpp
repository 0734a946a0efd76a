// The cost of the data-table object's page code: Exporter and ExporterASP of 100 objects (25 of
// each interface, each over 3 of 20 designed tables of 30 fields), against reading the design
// rows those objects stand on raw through the database layer in the same run: each chosen
// table's row, its fields with their criteria, the values of its list fields and the masks.
// Goal: at most 3 times slower, the two in turns by processor time (MesureEnTours). Prints the
// measures and whether the goal is met; exits 0 when it is, 1 when it is missed, 2 when no page
// code came out.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/donnees/webConfigObjet.h"
#include "platform/base/TasConserve.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int Tables = 20;
constexpr int Champs = 30;
constexpr int Objets = 100;
constexpr int TablesParObjet = 3;
constexpr int ValeursParListe = 5;

// Field c of a table: mostly texts, with lists of values, yes/no boxes and pictures among them.
int typeDuChamp(int c)
{
    switch (c % 6) {
    case 1:
        return 3; // drop-down list
    case 2:
        return 4; // yes/no
    case 3:
        return 8; // picture
    default:
        return 2; // text
    }
}

void lireToutes(Connexion& con, const QString& sql, const QVariantList& valeurs = {})
{
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule, valeurs);
    for (; !rs.Eof(); rs.MoveNext())
        for (int i = 0; i < rs.FieldCount(); ++i)
            (void)rs.Field(i);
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
    con.Execute(QStringLiteral("insert into Objet (NumObjet, CodeObjet) values (1, 'Produits')"));
    con.Execute(QStringLiteral("insert into Groupement (NumGroupement, NumObjet, CodeGroupement) values (1, 1, 'Catalogue')"));
    for (int c = 1; c <= Champs; ++c)
        con.Execute(QStringLiteral("insert into Critere (numcritere, NumObjet, NumGroupement, codecritere, codecritereSQL, "
                                   "TypeCritere) values (?, 1, 1, ?, ?, ?)"),
                    {c, QStringLiteral("Critère %1").arg(c), QStringLiteral("Critere_%1").arg(c), typeDuChamp(c)});
    int numChamp = 0;
    for (int t = 1; t <= Tables; ++t) {
        con.Execute(QStringLiteral("insert into [Table] (NumTable, NumObjet, NumGroupement, CodeTable, CodeTableSQL, "
                                   "NumLigneModele) values (?, 1, 1, ?, ?, -1)"),
                    {t, QStringLiteral("Table %1").arg(t), QStringLiteral("Table_%1").arg(t)});
        con.Execute(QStringLiteral("insert into Champs (NumChamp, numtable, numcritere, Position, NumTypeData, VisibleChamp) "
                                   "values (?, ?, -1, -1, 1, 0)"),
                    {++numChamp, t});
        for (int c = 1; c <= Champs; ++c) {
            con.Execute(QStringLiteral("insert into Champs (NumChamp, numtable, numcritere, Position, NumTypeData, taillechamp, "
                                       "CheckChamp, ControleChamp, RequisChamp) values (?, ?, ?, ?, ?, 25, 2, -1, ?)"),
                        {++numChamp, t, c, c - 1, typeDuChamp(c), c % 4 == 0 ? 1 : 0});
            if (typeDuChamp(c) == 3)
                for (int v = 1; v <= ValeursParListe; ++v)
                    con.Execute(QStringLiteral("insert into Valeur (NumChamp, CodeValeur) values (?, ?)"),
                                {numChamp, QStringLiteral("Valeur %1").arg(v)});
        }
    }
    const QStringList types{webConfigObjet::Recherche, webConfigObjet::Saisie, webConfigObjet::Modification,
                            webConfigObjet::Catalogue};
    QList<int32_t> numeros;
    QList<QList<int32_t>> tablesDe;
    for (int o = 0; o < Objets; ++o) {
        const QString type = types.at(o % types.size());
        QList<int32_t> choisies;
        for (int k = 0; k < TablesParObjet; ++k)
            choisies << (o * TablesParObjet + k) % Tables + 1;
        QString options;
        if (type == webConfigObjet::Catalogue) {
            options = QStringLiteral("10;-1;rien;%1;3;").arg(choisies.first());
            choisies = {choisies.first()};
        } else {
            options = type == webConfigObjet::Saisie          ? QStringLiteral("pa0;")
                      : type == webConfigObjet::Modification ? QStringLiteral("10;-1;pa0;")
                                                              : QStringLiteral("10;-1;");
            for (int32_t t : choisies)
                options += QString::number(t) + QLatin1Char(';');
        }
        webConfigObjet objet;
        objet.Initialiser(1, &con, &con, type);
        objet.OptionsConfigObjet = options;
        objet.Enregistrer();
        numeros << objet.NumConfigObjet;
        tablesDe << choisies;
    }
    con.CommitTrans();
    con.BeginTrans();

    // Page code is made during a generation, which keeps the heap it frees: both are timed so.
    TasConserve tas;
    qint64 taille = 0;
    const auto generation = [&] {
        taille = 0;
        for (int32_t numero : numeros) {
            webConfigObjet page;
            page.Ouvrir(numero, &con, &con);
            taille += page.Exporter().size();
            webConfigObjet serveur;
            serveur.Ouvrir(numero, &con, &con);
            taille += serveur.ExporterASP().size();
        }
    };
    // The same design rows, read twice per object as the two operations each read them.
    const auto brut = [&] {
        for (int o = 0; o < Objets; ++o)
            for (int fois = 0; fois < 2; ++fois) {
                lireToutes(con, QStringLiteral("select * from ConfigObjet where NumConfigObjet = ?"), {numeros.at(o)});
                lireToutes(con, QStringLiteral("select * from [Table] where numobjet = 1 order by numtable"));
                lireToutes(con, QStringLiteral("select * from TypeControle"));
                for (int32_t t : tablesDe.at(o)) {
                    lireToutes(con, QStringLiteral("select * from Critere, Champs where Critere.NumCritere = Champs.NumCritere "
                                                   "and Champs.NumTable = ? order by Position"),
                               {t});
                    lireToutes(con, QStringLiteral("select * from Valeur where NumChamp in (select NumChamp from Champs "
                                                   "where NumTable = ?)"),
                               {t});
                }
            }
    };
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer({generation}, {brut});
    con.RollbackTrans();

    std::printf("%d objects over %d tables of %d fields: %lld characters of page code and server pages\n", Objets,
                Tables, Champs, static_cast<long long>(taille));
    MesureEnTours::Afficher("Exporter + ExporterASP against the raw design reads", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("Exporter + ExporterASP / raw design reads", mesure.rapport, 3);
    return taille > 0 ? objectifs.CodeDeSortie() : Objectifs::EchecDeLaMesure;
}
