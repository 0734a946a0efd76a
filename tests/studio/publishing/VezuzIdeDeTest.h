/*
 * Gives a test a scratch database that already holds seven empty tables once the object is
 * constructed. A test fills them through Sql, hands Con to the code under test, then reads the
 * rows back through Lignes, all on one connection.
 */
#pragma once

#include "platform/db/Connexion.h"
#include "tests/support/LignesDe.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The site tables of VezuzIde.mdb with the columns its script declares, in a file of their own.
//   VezuzIdeDeTest vezuzIde;
//   vezuzIde.Con().Execute("insert into Compteur (NumCompteur, valcompteur) values (3, 120)");
class VezuzIdeDeTest
{
public:
    VezuzIdeDeTest()
    {
        m_con.Open(m_dossier.filePath(QStringLiteral("VezuzIde.mdb")), true);
        // Neighbouring literals without a comma join into one statement, as the two of
        // MotCleCorrespondance do.
        for (const char* table :
             {"CREATE TABLE GroupeCateg (numCateg INTEGER, numGroupe INTEGER)",
              "CREATE TABLE MotCle (NumMotCle INTEGER, NomMotCle VARCHAR(255) COLLATE ACCESS)",
              "CREATE TABLE MotCleCorrespondance (NumMotCle INTEGER, Type SMALLINT, NumPage INTEGER, NumLigne INTEGER, "
              "NomPage VARCHAR(255) COLLATE ACCESS, NomLigne VARCHAR(255) COLLATE ACCESS, cpte INTEGER)",
              "CREATE TABLE Groupe (numGroupe INTEGER, NomGroupe VARCHAR(255) COLLATE ACCESS DEFAULT '')",
              "CREATE TABLE Utilisateur (numUtilisateur INTEGER, Nomutilisateur VARCHAR(255) COLLATE ACCESS DEFAULT '', "
              "CodeAcces VARCHAR(255) COLLATE ACCESS DEFAULT '', numGroupe INTEGER)",
              "CREATE TABLE DroitTable (NomTable VARCHAR(255) COLLATE ACCESS, NumGroupe INTEGER, "
              "Droits VARCHAR(255) COLLATE ACCESS)",
              "CREATE TABLE Compteur (NumCompteur INTEGER, valcompteur INTEGER)"})
            m_con.Execute(QString::fromLatin1(table));
    }

    Connexion& Con() { return m_con; }
    void Sql(const QString& sql, const QVariantList& parametres = {}) { m_con.Execute(sql, parametres); }
    // One string a row, its columns joined by a bar: counter 1 at 6 reads "1|6".
    QStringList Lignes(const QString& sql) { return LignesDe(m_con, sql); }

private:
    // Declared before the connection, so destroyed after it: the database is released before its
    // folder is deleted.
    QTemporaryDir m_dossier;
    Connexion m_con;
};
