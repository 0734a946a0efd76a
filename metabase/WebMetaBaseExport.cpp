// The export database: the data tables of the design in an SQLite file, and the records of the
// project copied into it.
#include "metabase/WebMetaBase.h"

#include "cells/FichiersTemporairesObjet.h"
#include "metabase/FichiersDonnees.h"
#include "metabase/SchemaConcepteur.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/db/Recordset.h"
#include "platform/db/schema/DefinitionColonne.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/files/Chemin.h"
#include "platform/files/Settings.h"

#include <QDir>

namespace {

// Ordinal is not set here; completerTable numbers the columns when it creates a table.
DefinitionColonne colonne(const QString& nom, TypeChamp type, bool requis = false, const QString& defaut = QString())
{
    DefinitionColonne c;
    c.Nom = nom;
    c.Type = type;
    c.Requis = requis;
    c.ValeurDefaut = defaut;
    return c;
}

// What the site's scripts need besides the designed fields, in the order they come.
QList<DefinitionColonne> colonnesFixes()
{
    // The -1 default of numUtilisateur is needed as well as its required flag: SQLite refuses to
    // add a NOT NULL column to an existing table without a non-null default.
    return {colonne(QStringLiteral("num"), TypeChamp::EntierLong),
            colonne(QStringLiteral("TypeObjet"), TypeChamp::Texte),
            colonne(QStringLiteral("NumPage"), TypeChamp::EntierLong),
            colonne(QStringLiteral("NumLigne"), TypeChamp::EntierLong),
            colonne(QStringLiteral("NomPage"), TypeChamp::Texte),
            colonne(QStringLiteral("EtatProduit"), TypeChamp::Texte),
            colonne(QStringLiteral("numUtilisateur"), TypeChamp::EntierLong, true, QStringLiteral("-1"))};
}

// Structure statements are SQLite's own: the table and column names are quoted as SQLite names.
void executerStructure(Connexion& con, const QString& sql)
{
    // The statement runs on the SQLite handle, beneath the Connexion, which is why the connection
    // is told afterwards that its schema changed.
    InstructionSqlite instruction(con.Handle(), sql);
    while (instruction.Avancer()) {
    }
    con.SchemaModifie();
}

bool contient(const QStringList& noms, const QString& nom)
{
    // SQLite column names ignore case, so a name differing only in case counts as present.
    return noms.contains(nom, Qt::CaseInsensitive);
}

// One designed table in the export database: created with the columns it lacks, or completed.
void completerTable(Connexion& exportation, const QString& table, const QList<DefinitionColonne>& colonnes)
{
    // Both are read before any change: `existe` chooses between one CREATE TABLE and a series of
    // ALTER TABLE.
    const bool existe = exportation.EstTable(table);
    QStringList presentes = exportation.Colonnes(table);
    QList<DefinitionColonne> manquantes;
    for (const DefinitionColonne& c : colonnes) {
        if (contient(presentes, c.Nom))
            continue;
        manquantes.append(c);
        // Recording the name at once also removes duplicates within `colonnes`: criteria "Prix"
        // and "prix" give one column, and a criterion called "NumPage" adds nothing to the fixed
        // one.
        presentes.append(c.Nom);
    }
    if (manquantes.isEmpty())
        return;
    if (!existe) {
        DefinitionTable definition;
        definition.Nom = table;
        for (int i = 0; i < manquantes.size(); ++i) {
            // Ordinals start at 1, so in a new table the seven fixed columns take 1 to 7 and the
            // first criterion gets 8.
            manquantes[i].Ordinal = i + 1;
            definition.Colonnes.append(manquantes[i]);
        }
        executerStructure(exportation, definition.ToSql());
        return;
    }
    // SQLite's ADD COLUMN takes a single column, hence one statement for each.
    for (const DefinitionColonne& c : manquantes)
        executerStructure(exportation,
                          QStringLiteral("ALTER TABLE ") + DefinitionTable::Identifiant(table) + QStringLiteral(" ADD COLUMN ") + c.ToSql());
}

// The file of a field's value, from the project's donnees into the generation's fichiers, under
// the name the pages link to.
void copierFichier(const QString& valeur)
{
    // Without a storage setting the files go under the system's temporary folder, in its
    // "fichiers" subfolder.
    QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    if (stockage.isEmpty())
        stockage = QDir::tempPath();
    FichiersDonnees::Copier(FichiersTemporairesObjet::DossierDonnees(), valeur,
                            Chemin::Joindre(stockage, QStringLiteral("fichiers")));
}

// The data types whose value names a file of donnees: "Fichier image" and "Fichier autre".
bool typeFichier(int32_t numtypedata)
{
    return numtypedata == 8 || numtypedata == 9;
}

} // namespace

// Builds for each designed table the full list of wanted columns, fixed ones first and then one
// text column per criterion, and leaves it to completerTable to add what is absent. Running it on
// an existing file therefore only completes it.
void WebMetaBase::CreerBaseExportObjet(Connexion* con, const QString& chem)
{
    Connexion exportation;
    exportation.Open(chem, true);

    Recordset objets;
    objets.Open(QStringLiteral("Select * from Objet"), con);
    // Nothing is read from the Objet rows themselves: without one, no table is made, and each row
    // after the first repeats the pass and finds nothing missing.
    for (; !objets.Eof(); objets.MoveNext()) {
        Recordset tables;
        tables.Open(QStringLiteral("Select NumTable from [Table] order by NumTable"), con);
        for (; !tables.Eof(); tables.MoveNext()) {
            const int32_t n = tables.Entier("NumTable", 0);
            QList<DefinitionColonne> colonnes = colonnesFixes();
            Recordset criteres;
            // Position sets the column order, and NumChamp settles fields that share a place, so a
            // new table always gets the same order.
            criteres.Open(QStringLiteral("Select Critere.CodeCritereSQL from Critere, Champs "
                                         "where Champs.NumCritere = Critere.NumCritere and Champs.NumTable = ? "
                                         "order by Champs.Position, Champs.NumChamp"),
                          con, Recordset::LectureSeule, {n});
            for (; !criteres.Eof(); criteres.MoveNext()) {
                const QString nom = criteres.Texte("CodeCritereSQL");
                // A criterion without an SQL name cannot become a column.
                if (!nom.isEmpty())
                    colonnes.append(colonne(nom, TypeChamp::Texte));
            }
            completerTable(exportation, SchemaConcepteur::NomTable(n), colonnes);
        }
    }
    exportation.Close();
}

// Works table by table: empties the target, lists the fields with a flag for those that name a
// file, then stores each project record as a new row. The tables must have been made in the export
// database beforehand, since none is created here.
void WebMetaBase::TransfertDonneesProduits(Connexion* conDep, Connexion* conObjet)
{
    Recordset tables;
    tables.Open(QStringLiteral("Select NumTable from [Table] order by NumTable"), conDep);
    for (; !tables.Eof(); tables.MoveNext()) {
        const int32_t n = tables.Entier("NumTable", 0);
        const QString table = SchemaConcepteur::NomTable(n);
        const QString crochets = QLatin1Char('[') + table + QLatin1Char(']');
        // A table the export database lacks: nothing to empty, the first row stored fails.
        Essayer([&] { conObjet->Execute(QStringLiteral("Delete from ") + crochets); });

        // The flag is worked out once per table, so the record loop need not look at data types
        // again.
        struct Champ {
            QString nom;
            bool fichier;
        };
        QList<Champ> champs;
        Recordset criteres;
        criteres.Open(QStringLiteral("Select Critere.CodeCritereSQL, Champs.NumTypeData from Critere, Champs "
                                     "where Champs.NumCritere = Critere.NumCritere and Champs.NumTable = ? "
                                     "order by Champs.Position, Champs.NumChamp"),
                      conDep, Recordset::LectureSeule, {n});
        for (; !criteres.Eof(); criteres.MoveNext()) {
            const QString nom = criteres.Texte("CodeCritereSQL");
            if (!nom.isEmpty())
                champs.append({nom, typeFichier(criteres.Entier("NumTypeData", 0))});
        }

        Recordset source;
        source.Open(QStringLiteral("Select * from ") + crochets, conDep);
        for (; !source.Eof(); source.MoveNext()) {
            const int32_t num = source.Entier("num", 0);
            Recordset produit;
            // Here Produits.NumTable is matched with the record's number and NomTable with its
            // table: record 12 is looked up as 12 plus the table's name, not by the design number
            // `n`.
            produit.Open(QStringLiteral("Select NumLigne, NumPage from Produits where NumTable = ? and NomTable = ?"),
                         conDep, Recordset::LectureSeule, {num, table});
            Recordset cible;
            // The condition is never true, so no existing row is read; the record set only serves
            // to add one.
            cible.Open(QStringLiteral("Select * from ") + crochets + QStringLiteral(" where 1 = 0"), conObjet,
                       Recordset::MiseAJour);
            cible.AddNew();
            // The project's number is kept, so a record has the same `num` in both databases.
            cible[QStringLiteral("num")] = num;
            cible[QStringLiteral("NumLigne")] = produit.Eof() ? -1 : produit.Entier("NumLigne", -1);
            cible[QStringLiteral("NumPage")] = produit.Eof() ? -1 : produit.Entier("NumPage", -1);
            cible[QStringLiteral("EtatProduit")] = QStringLiteral("Ancien");
            cible[QStringLiteral("numUtilisateur")] = -1;
            for (const Champ& champ : champs) {
                const QVariant valeur = source.Field(champ.nom);
                // The value is stored as the project holds it, even for a file field; only the
                // copied file's name is left to copierFichier.
                cible[champ.nom] = valeur;
                // The file is copied before Update stores the row, so an error raised by the copy
                // leaves this record unstored. A null value arrives as empty text.
                if (champ.fichier)
                    copierFichier(valeur.toString());
            }
            cible.Update();
        }
    }
}
