#pragma once

#include "tests/support/ProjetNeufDeTest.h"

#include <QString>
#include <cstdint>

// A new project holding two designed tables with their physical tables, as an applied design
// leaves them: 1 "Articles" (Designation, a price, a picture of type 8) and 2 "Marques"
// (Designation). The price's name and identifier are the test's.
class ArticlesDeTest : public ProjetNeufDeTest
{
protected:
    void CreerArticles(const char* prix)
    {
        sql("INSERT INTO [Table] (NumTable, NumObjet, NumGroupement, CodeTable, CodeTableSQL) VALUES (1, 1, 1, 'Articles', 'Articles')");
        sql("INSERT INTO [Table] (NumTable, NumObjet, NumGroupement, CodeTable, CodeTableSQL) VALUES (2, 1, 1, 'Marques', 'Marques')");
        critere(1, "Désignation", "Designation");
        critere(2, prix, prix);
        critere(3, "Photo", "Photo");
        champ(1, -1, 1, -1); // the hidden field row
        champ(1, 1, 2, 0);
        champ(1, 2, 2, 1);
        champ(1, 3, 8, 2);
        champ(2, 1, 2, 0);
        sql(QStringLiteral("CREATE TABLE Table1 (num INTEGER PRIMARY KEY AUTOINCREMENT, numUtilisateur INTEGER DEFAULT -1, "
                           "Designation VARCHAR(255), [%1] VARCHAR(255), Photo VARCHAR(255))")
                .arg(QString::fromUtf8(prix)));
        sql("CREATE TABLE Table2 (num INTEGER PRIMARY KEY AUTOINCREMENT, numUtilisateur INTEGER DEFAULT -1, "
            "Designation VARCHAR(255))");
    }

    void critere(int32_t num, const char* nom, const char* code)
    {
        sql("INSERT INTO Critere (NumCritere, NumObjet, NumGroupement, CodeCritere, CodeCritereSQL) VALUES (?, 1, 1, ?, ?)",
            {num, QString::fromUtf8(nom), QString::fromUtf8(code)});
    }
    void champ(int32_t table, int32_t critere, int32_t type, int32_t position)
    {
        sql("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position) VALUES (?, ?, ?, ?)",
            {table, critere, type, position});
    }
};
