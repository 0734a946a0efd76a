/*
 * Turns rows of Champs joined to Critere into field descriptions, and gives the spellings of a
 * field that the PHP pages need. Lire runs the query and hands the current row to DeLigne, which
 * takes the columns by number. The spellings build on one another: Nom gives the posted name,
 * NomPhp makes it a literal, and RequetePhp puts that literal in a call.
 */
#include "cells/donnees/ChampServeur.h"

#include "cells/donnees/TablesDonnees.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "webutils/WebUtils.h"

QString ChampServeur::Nom() const
{
    return TablesDonnees::NomChampFormulaire(numtable, code);
}

QString ChampServeur::Colonne() const
{
    return WebUtils::IdentifiantMariaDb(code);
}

QString ChampServeur::NomPhp() const
{
    return WebUtils::LitteralPhp(Nom());
}

QString ChampServeur::RequetePhp() const
{
    return QStringLiteral("ovx_requete(") + NomPhp() + QLatin1Char(')');
}

bool ChampServeur::EstFichier() const
{
    return type == TablesDonnees::FichierImage || type == TablesDonnees::FichierAutre;
}

namespace {

// The columns of Lire's query, in its order: a row is read by place, so that no name is looked
// up for each field of each page.
enum class ColonneChamp { NumChamp, NumTable, Code, Libelle, Type, Presentation, Taille, Usage, Requis, Controle };

// A Null takes the caller's default instead of being converted, so a size left empty can read as
// 25 and a missing mask as -1.
int32_t entierDuChamp(const Recordset& rs, ColonneChamp colonne, int32_t defaut)
{
    const QVariant valeur = rs.Field(int(colonne));
    return Basic::IsNull(valeur) ? defaut : Basic::CLng(valeur);
}

QString texteDuChamp(const Recordset& rs, ColonneChamp colonne)
{
    return Basic::CStr(rs.Field(int(colonne)));
}

} // namespace

ChampServeur ChampServeur::DeLigne(const Recordset& rs)
{
    using enum ColonneChamp;
    // The row must have the ten columns of Lire's query in the same order, since a shifted column
    // would fill the wrong member without an error.
    ChampServeur champ;
    champ.numchamp = entierDuChamp(rs, NumChamp, -1);
    champ.numtable = entierDuChamp(rs, NumTable, -1);
    champ.code = texteDuChamp(rs, Code);
    champ.libelle = texteDuChamp(rs, Libelle);
    champ.type = int16_t(entierDuChamp(rs, Type, 0));
    champ.presentation = int16_t(entierDuChamp(rs, Presentation, 0));
    champ.taille = entierDuChamp(rs, Taille, 25);
    champ.usage = int16_t(entierDuChamp(rs, Usage, 2));
    // Exactly 1 makes the field required; Null and other numbers do not.
    champ.requis = entierDuChamp(rs, Requis, 0) == 1;
    champ.controle = entierDuChamp(rs, Controle, -1);
    return champ;
}

QList<ChampServeur> ChampServeur::Lire(const QString& condition, Connexion* con, const QVariantList& valeurs)
{
    // Only the columns DeLigne reads, in the order of ColonneChamp: the pages are written from many
    // such reads.
    QList<ChampServeur> champs;
    Recordset rs;
    // The condition is joined to the SQL as it stands, so values belong in `valeurs`, bound to its
    // question marks in order.
    rs.Open(QStringLiteral("Select Champs.NumChamp, Champs.NumTable, CodeCritereSQL, CodeCritere, NumTypeData, NumDataPres, "
                           "TailleChamp, CheckChamp, RequisChamp, ControleChamp from Champs, Critere "
                           "where Critere.NumCritere = Champs.NumCritere and ")
                + condition,
            con, Recordset::LectureSeule, valeurs);
    for (; !rs.Eof(); rs.MoveNext())
        champs << DeLigne(rs);
    return champs;
}
