/*
 * Writes and rewrites the rows that define a field of a designed table. EnregistreChamp drives the
 * others inside one transaction: it finds the field's position, deletes the former rows, adds the
 * Champs row, moves the references other rows hold to the new number, then writes the rows its
 * type needs. The order matters, because each step relies on what the one before has read, removed
 * or numbered. AjouteChamp and SupprimeChampComplet open no transaction themselves, so a caller
 * using them alone must provide its own.
 */
#include "metabase/ChampsTable.h"

#include "metabase/RelationsChamp.h"
#include "metabase/ValeursChamp.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

int32_t ChampsTable::AjouteChamp(int32_t NumCritere, int32_t NumTable, int16_t NumTypeData, int32_t numdatapres,
                                 int16_t taillechamp, int16_t CheckChamp, int16_t Position, int32_t ControleChamp,
                                 int32_t RequisChamp, Connexion& con)
{
    Recordset rs;
    // The number -1 stands for no field, so this opens the table to receive a row, not to find
    // one.
    rs.Open(QStringLiteral("Select * from Champs where numchamp = -1"), &con, Recordset::MiseAJour);
    rs.AddNew();
    rs["NumCritere"] = NumCritere;
    rs["NumTable"] = NumTable;
    rs["NumTypeData"] = NumTypeData;
    rs["Position"] = Position;
    rs["numdatapres"] = numdatapres;
    rs["taillechamp"] = taillechamp;
    rs["CheckChamp"] = CheckChamp;
    rs["ControleChamp"] = ControleChamp;
    rs["RequisChamp"] = RequisChamp;
    rs.Update();
    // Read after Update, once the row is stored and the database has numbered it.
    return Basic::CLng(rs["numchamp"]);
}

void ChampsTable::SupprimeChampComplet(int32_t NumChamp, Connexion& con)
{
    // Only rows that start from this field go. Relation and ListeDe rows of other fields that
    // point at it stay, and would name a missing field unless deplacerReferences moves them.
    con.Execute(QStringLiteral("Delete * from Champs where numchamp = ?"), {NumChamp});
    con.Execute(QStringLiteral("Delete * from valeur where numchamp = ?"), {NumChamp});
    con.Execute(QStringLiteral("Delete * from relation where champdeprelation = ?"), {NumChamp});
    con.Execute(QStringLiteral("Delete * from ListeDe where NumchampListeDeDep = ?"), {NumChamp});
}

bool ChampsTable::LireTaille(const QString& texte, int16_t& taille)
{
    // The text "12 cm" reads as 12, and "abc" reads as 0 and leaves `taille` untouched. The test
    // comes before the rounding, so "0.4" is accepted and gives 0.
    const double valeur = Basic::Val(texte);
    if (valeur == 0)
        return false;
    taille = Basic::CInt(valeur);
    return true;
}

namespace {

int16_t positionDuChamp(int32_t ancienNumChamp, int32_t NumTable, Connexion& con)
{
    Recordset rs;
    if (ancienNumChamp != -1) {
        // A field deleted meanwhile comes back first.
        rs.Open(QStringLiteral("Select Position from Champs where numchamp = ?"), &con, Recordset::LectureSeule,
                {ancienNumChamp});
        return rs.Eof() ? int16_t(0) : Basic::CInt(double(rs.Entier("Position", 0)));
    }
    // Positions count from 0, so the number of placed fields is the next free place: with fields
    // at 0, 1 and 2 the new one gets 3. Fields with a negative position are left out of the count.
    rs.Open(QStringLiteral("Select count(*) as cpte from Champs where numtable = ? and Position >= 0"), &con,
            Recordset::LectureSeule, {NumTable});
    return Basic::CInt(double(rs.Entier("cpte", 0)));
}

// What other rows hold of a field's number follows it to its new one.
void deplacerReferences(int32_t ancien, int32_t nouveau, Connexion& con)
{
    static const char* const deplacements[] = {
        "Update Relation set ChampDepRelation = ? where ChampDepRelation = ?",
        "Update Relation set ChampArrRelation = ? where ChampArrRelation = ?",
        "Update ListeDe set NumChampListeDeArr = ? where NumChampListeDeArr = ?",
        "Update ListeDe set NumChampListeDeArrPres = ? where NumChampListeDeArrPres = ?",
        "Update ListeDe set NumChampListeDeDep = ? where NumChampListeDeDep = ?",
    };
    // The placeholders are filled in order, so the new number comes first and the former one
    // second in every statement.
    for (const char* deplacement : deplacements)
        con.Execute(QString::fromLatin1(deplacement), {nouveau, ancien});
    // A "Fichier autre" field names its label field in numdatapres.
    con.Execute(QStringLiteral("Update Champs set numdatapres = ? where NumTypeData = ? and numdatapres = ?"),
                {nouveau, int(ChampsTable::FichierAutre), ancien});
}

void ecrireLignesDuType(int32_t NumChamp, const DefinitionChamp& champ, Connexion& con)
{
    // Each type keeps its details in a different table: values in one, a relation or a relation
    // list in another. A relation or list not yet chosen (-1) writes no row, and the field is
    // still saved.
    switch (champ.NumTypeData) {
    case ChampsTable::Texte:
    case ChampsTable::ListeDeroulante:
    case ChampsTable::OuiNon:
    case ChampsTable::FichierAutre:
        for (const QString& valeur : champ.Valeurs)
            ValeursChamp::AjouteValeur(valeur, NumChamp, con);
        break;
    case ChampsTable::Relation:
        if (champ.TableArrRelation != -1 && champ.ChampArrRelation != -1)
            RelationsChamp::AjouteRelation(NumChamp, champ.TableArrRelation, champ.ChampArrRelation,
                                           champ.AffichageRelation, con);
        break;
    case ChampsTable::ListeDeRelation:
        if (champ.NumRelationListeDe != -1)
            RelationsChamp::AjouteListeDe(NumChamp, champ.NumRelationListeDe, champ.NumTexteAvance,
                                          champ.NumChampListeDeArr, champ.NumChampListeDeArrPres,
                                          champ.Modifpossiblelistede, champ.supppossiblelistede,
                                          champ.StyleFormListeDe, champ.StylelienListeDe, con);
        break;
    default:
        break;
    }
}

} // namespace

int32_t ChampsTable::EnregistreChamp(int32_t ancienNumChamp, const DefinitionChamp& champ, Connexion& con)
{
    con.BeginTrans();
    try {
        // Must come before the deletion: afterwards the row would be gone and the field would fall
        // back to position 0.
        const int16_t position = positionDuChamp(ancienNumChamp, champ.NumTable, con);
        if (ancienNumChamp != -1)
            SupprimeChampComplet(ancienNumChamp, con);
        const int32_t nouveau =
            AjouteChamp(champ.NumCritere, champ.NumTable, champ.NumTypeData, champ.numdatapres, champ.taillechamp,
                        champ.CheckChamp, position, champ.ControleChamp, champ.RequisChamp, con);
        if (ancienNumChamp != -1)
            deplacerReferences(ancienNumChamp, nouveau, con);
        // These rows carry the new number, so they can only be written once AjouteChamp has
        // returned it.
        ecrireLignesDuType(nouveau, champ, con);
        con.CommitTrans();
        return nouveau;
    } catch (const Erreur&) {
        // Undoes the deletion as well as the insertions, so a failed save keeps the field under
        // its former number.
        con.RollbackTrans();
        throw;
    }
}
