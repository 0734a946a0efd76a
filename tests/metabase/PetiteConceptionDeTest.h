#pragma once

#include "metabase/ListesConcepteur.h"
#include "platform/db/Connexion.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QStringList>
#include <ostream>

namespace ListesConcepteur {
inline void PrintTo(const Entree& entree, std::ostream* flux)
{
    *flux << entree.Texte.toStdString() << '#' << entree.Numero;
}
} // namespace ListesConcepteur

// A new project holding a small design, and its VezuzIde database open beside it:
//   groupings 1 "Livres" and 2 "Disques";
//   tables 10 "Romans" and 11 "BD" of Livres, 12 "Vinyles" of Disques, each with its hidden field;
//   criteria 20 "Titre", 21 "Auteur", 22 "Prix" and 23 (no name) of Livres, 24 "Format" of Disques;
//   fields of Romans: 30 Titre, 31 Prix, 32 Auteur (places 0, 1, 2); of BD: 33 Prix (place 0);
//   field 31 with a value, a relation and a relation list; field 33 with a value;
//   rights of a group on Table10 and Table11, and the catalogue rows of the three tables.
class PetiteConceptionDeTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        vezuzIde.Open(programme.Projets(QStringLiteral("Mon site/Database/VezuzIde.mdb")));
        for (const char* ligne : {
                 "insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (1, 'Livres', 1), "
                 "(2, 'Disques', 1)",
                 "insert into [Table] (NumTable, CodeTable, NumGroupement, NumObjet) values (10, 'Romans', 1, 1), "
                 "(11, 'BD', 1, 1), (12, 'Vinyles', 2, 1)",
                 "insert into Critere (NumCritere, CodeCritere, CodeCritereSQL, NumGroupement, NumObjet) values "
                 "(20, 'Titre', 'Titre', 1, 1), (21, 'Auteur', 'Auteur', 1, 1), (22, 'Prix', 'Prix', 1, 1), "
                 "(23, Null, Null, 1, 1), (24, 'Format', 'Format', 2, 1)",
                 "insert into Champs (NumChamp, NumTable, NumCritere, Position, NumTypeData) values "
                 "(1, 10, -1, -1, 1), (2, 11, -1, -1, 1), (3, 12, -1, -1, 1), (30, 10, 20, 0, 2), "
                 "(31, 10, 22, 1, 2), (32, 10, 21, 2, 2), (33, 11, 22, 0, 2)",
                 "insert into Valeur (CodeValeur, NumChamp) values ('12,50', 31), ('3', 33)",
                 "insert into Relation (TableDepRelation, ChampDepRelation, TableArrRelation, ChampArrRelation, "
                 "AffichageRelation) values (10, 31, 11, 33, 0)",
                 "insert into ListeDe (NumChampListeDeDep, NumTableListeDe, NumChampListeDeArr) values (31, 11, 33)",
                 "insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (-1, 'Table10', -1, -1), "
                 "(-1, 'Table11', -1, -1), (-1, 'Table12', -1, -1)"})
            sql(QString::fromUtf8(ligne));
        vezuzIde.Execute(QStringLiteral("insert into DroitTable (NomTable, NumGroupe, Droits) values "
                                        "('Table10', 1, '111'), ('Table11', 1, '100'), ('Table12', 1, '000')"));
    }

    // The fields of a table as "criterion|place", in their order.
    QStringList champs(int numTable)
    {
        return LignesDe(con(),
                        QStringLiteral("select Critere.CodeCritere, Champs.Position from Champs, Critere where "
                                       "Critere.NumCritere = Champs.NumCritere and Champs.NumTable = ? order by "
                                       "Champs.Position"),
                        {numTable});
    }
    // The fields that the values, relations and relation lists hang on.
    QStringList dependances()
    {
        return lignes(QStringLiteral("select 'V' & NumChamp from Valeur union all select 'R' & ChampDepRelation "
                                     "from Relation union all select 'L' & NumChampListeDeDep from ListeDe"));
    }
    QStringList droits() { return LignesDe(vezuzIde, QStringLiteral("select NomTable from DroitTable order by NomTable")); }

    Connexion vezuzIde;
};
