#include "metabase/ScriptTablesSite.h"

#include "cells/TablesDonnees.h"
#include "metabase/ColonnesSite.h"
#include "metabase/FichiersDonnees.h"
#include "metabase/SchemaConcepteur.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "webutils/WebUtils.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace {

const QString Fin = QStringLiteral(";\r\n");

// Far above the project's own numbers, so that a record the studio adds later never takes the
// number of a visitor's row and overwrites it when the tables are published again; still within
// the nine digits the site's scripts read as a record number.
constexpr int PremierNumeroSite = 100000000;

// The columns the site's scripts need besides the designed fields. `num` keeps the numbers the
// project gives; the rows visitors enter on the site are numbered from PremierNumeroSite.
const char* const ColonnesFixes = "  `num` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,\r\n"
                                  "  `TypeObjet` VARCHAR(255) NULL,\r\n"
                                  "  `NumPage` INT NOT NULL DEFAULT -1,\r\n"
                                  "  `NumLigne` INT NOT NULL DEFAULT -1,\r\n"
                                  "  `NomPage` VARCHAR(255) NULL,\r\n"
                                  "  `EtatProduit` VARCHAR(255) NOT NULL DEFAULT '',\r\n"
                                  "  `numUtilisateur` INT NOT NULL DEFAULT -1\r\n";

struct Colonne {
    QString nom;
    bool fichier; // a picture or file field, whose value names a file of "fichiers"
};

// The columns of a designed table's fields, in the table's order. A criterion stored under a
// name the site's tables cannot hold (one of their own columns, or too long for the server) is
// left out, so that the script still runs.
QList<Colonne> champs(Connexion& con, int32_t table)
{
    QList<Colonne> colonnes;
    QStringList noms;
    // A design table without data types has no file fields to tell.
    const bool types = con.Colonnes(QStringLiteral("Champs")).contains(QStringLiteral("NumTypeData"), Qt::CaseInsensitive);
    Recordset criteres;
    criteres.Open(QStringLiteral("Select Critere.CodeCritereSQL, %1 as NumTypeData from Critere, Champs "
                                 "where Champs.NumCritere = Critere.NumCritere and Champs.NumTable = ? "
                                 "order by Champs.Position, Champs.NumChamp")
                      .arg(types ? QStringLiteral("Champs.NumTypeData") : QStringLiteral("0")),
                  &con, Recordset::LectureSeule, {table});
    for (; !criteres.Eof(); criteres.MoveNext()) {
        const QString nom = criteres.Texte("CodeCritereSQL");
        if (ColonnesSite::Acceptable(nom) && !noms.contains(nom, Qt::CaseInsensitive)) {
            noms.append(nom);
            const int type = criteres.Entier("NumTypeData", 0);
            colonnes.append({nom, type == TablesDonnees::FichierImage || type == TablesDonnees::FichierAutre});
        }
    }
    return colonnes;
}

// A file field's value as the site spells its file: the name it was given there, or its name
// on the site. A value that names no file goes as it is.
QVariant valeurFichier(const QVariant& valeur, const QHash<QString, QString>& nomsFichiers)
{
    if (Basic::IsNull(valeur))
        return valeur;
    const QString nom = FichiersDonnees::NomSurLeSite(Basic::CStr(valeur));
    if (nom.isEmpty())
        return valeur;
    return nomsFichiers.value(nom, nom);
}

QString structure(const QString& table, const QList<Colonne>& colonnes)
{
    const QString nom = WebUtils::IdentifiantMariaDb(table);
    QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + nom + QStringLiteral(" (\r\n")
        + QLatin1String(ColonnesFixes) + QStringLiteral(") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4") + Fin
        // Never lowers the counter of a table that already numbered past it.
        + QStringLiteral("ALTER TABLE ") + nom + QStringLiteral(" AUTO_INCREMENT = %1").arg(PremierNumeroSite) + Fin;
    for (const Colonne& colonne : colonnes)
        sql += QStringLiteral("ALTER TABLE ") + nom + QStringLiteral(" ADD COLUMN IF NOT EXISTS ")
            + WebUtils::IdentifiantMariaDb(colonne.nom) + QStringLiteral(" TEXT NULL") + Fin;
    return sql;
}

// The project's records of the table, each inserted or, under a number the server has, updated.
// Fields whose column the project's table lacks (a design not applied yet) are left out.
QString lignes(Connexion& con, const QString& table, const QList<Colonne>& colonnes,
               const QHash<QString, QString>& nomsFichiers)
{
    if (!con.EstTable(table))
        return QString();
    const QStringList presentes = con.Colonnes(table);
    QList<Colonne> champsLus;
    for (const Colonne& colonne : colonnes)
        if (presentes.contains(colonne.nom, Qt::CaseInsensitive))
            champsLus.append(colonne);

    QStringList noms{QStringLiteral("`NumLigne`"), QStringLiteral("`NumPage`"), QStringLiteral("`EtatProduit`"),
                     QStringLiteral("`numUtilisateur`")};
    for (const Colonne& colonne : champsLus)
        noms.append(WebUtils::IdentifiantMariaDb(colonne.nom));
    QStringList misesAJour;
    for (const QString& nom : noms)
        misesAJour.append(nom + QStringLiteral("=VALUES(") + nom + QLatin1Char(')'));
    const QString debut = QStringLiteral("INSERT INTO ") + WebUtils::IdentifiantMariaDb(table) + QStringLiteral(" (`num`,")
        + noms.join(QLatin1Char(',')) + QStringLiteral(") VALUES (");
    const QString suite = QStringLiteral(") ON DUPLICATE KEY UPDATE ") + misesAJour.join(QLatin1Char(',')) + Fin;

    QString sql;
    Recordset source;
    source.Open(QStringLiteral("Select * from [") + table + QStringLiteral("] order by num"), &con);
    for (; !source.Eof(); source.MoveNext()) {
        const int32_t num = source.Entier("num", 0);
        Recordset produit;
        produit.Open(QStringLiteral("Select NumLigne, NumPage from Produits where NumTable = ? and NomTable = ?"), &con,
                     Recordset::LectureSeule, {num, table});
        QStringList valeurs{QString::number(num),
                            QString::number(produit.Eof() ? -1 : produit.Entier("NumLigne", -1)),
                            QString::number(produit.Eof() ? -1 : produit.Entier("NumPage", -1)),
                            QStringLiteral("'Ancien'"), QStringLiteral("-1")};
        for (const Colonne& colonne : champsLus) {
            const QVariant valeur = source.Field(colonne.nom);
            valeurs.append(ScriptTablesSite::Valeur(colonne.fichier ? valeurFichier(valeur, nomsFichiers) : valeur));
        }
        sql += debut + valeurs.join(QLatin1Char(',')) + suite;
    }
    return sql;
}

} // namespace

QString ScriptTablesSite::Valeur(const QVariant& valeur)
{
    if (Basic::IsNull(valeur))
        return QStringLiteral("NULL");
    QString texte = Basic::CStr(valeur);
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texte.replace(QLatin1Char('\''), QStringLiteral("''"));
    texte.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return QLatin1Char('\'') + texte + QLatin1Char('\'');
}

QString ScriptTablesSite::Script(Connexion& con, const QHash<QString, QString>& nomsFichiers)
{
    QString structures;
    QString donnees;
    Recordset tables;
    tables.Open(QStringLiteral("Select NumTable from [Table] order by NumTable"), &con);
    for (; !tables.Eof(); tables.MoveNext()) {
        const int32_t n = tables.Entier("NumTable", 0);
        const QString table = SchemaConcepteur::NomTable(n);
        const QList<Colonne> colonnes = champs(con, n);
        structures += structure(table, colonnes);
        donnees += lignes(con, table, colonnes, nomsFichiers);
    }
    return QStringLiteral("SET NAMES latin1") + Fin + structures + donnees;
}

void ScriptTablesSite::Ecrire(Connexion& con, const QString& chemin)
{
    FichierTexte::Ecrire(chemin, Script(con));
}
