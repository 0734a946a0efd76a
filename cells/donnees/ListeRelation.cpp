/*
 * Produces the entries of a list that lets a visitor choose a record of a related table. The
 * constructor looks up the relation once and keeps the target table and the column to show;
 * Entrees then writes either PHP that queries the table when the page is served or the entries
 * themselves, read from the project. A field without a relation leaves m_existe false, and both
 * paths are then skipped.
 */
#include "cells/donnees/ListeRelation.h"

#include "cells/TablesDonnees.h"
#include "cells/donnees/ChampFormulaire.h"
#include "cells/donnees/webConfigObjet.h"
#include "platform/db/Recordset.h"
#include "webutils/CodePhp.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

using CodePhp::Bloc;

ListeRelation::ListeRelation(const ContexteFormulaire& contexte, const ChampFormulaire& champ)
    : m_contexte(contexte), m_nom(contexte.Nom(champ))
{
    Recordset rs;
    // The relation leads from the starting field to its arrival field in champs, and from there to
    // the row of Critere that holds the SQL name of the column to show.
    rs.Open(QStringLiteral("Select * from Relation,Critere,champs where critere.numcritere=champs.numcritere and "
                           "champs.numchamp = relation.champArrRelation and ChampDepRelation = ?"),
            contexte.objet.ConnexionConfigObjet, Recordset::LectureSeule, {champ.numchamp});
    if (rs.Eof())
        return;
    m_existe = true;
    m_table = rs.Entier("TableArrRelation", 0);
    m_colonne = rs.Texte("CodeCritereSQL");
}

QString ListeRelation::Entrees(Entree entree) const
{
    if (!m_existe)
        return QString();
    return m_contexte.PourExport ? entreesPhp(entree) : entreesApercu(entree);
}

QString ListeRelation::entreesPhp(Entree entree) const
{
    const QString colonne = WebUtils::IdentifiantMariaDb(m_colonne);
    // The record numbered -1 is left out, and COALESCE keeps those whose state is null, which a
    // plain comparison would lose.
    const QString sql = QStringLiteral("SELECT `num`, ") + colonne + QStringLiteral(" FROM ")
                        + WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(m_table))
                        + QStringLiteral(" WHERE `num` <> -1 AND COALESCE(`EtatProduit`, '') <> 'Supprimer' ORDER BY ")
                        + colonne;
    // The key must be the very column name selected above, so both are built from m_colonne, one
    // quoted as an SQL identifier and the other as a PHP string.
    const QString valeur = QStringLiteral("$rs_rel[") + CodePhp::Chaine(m_colonne) + QLatin1Char(']');
    const QString numero = QStringLiteral("<?= (int)$rs_rel['num'] ?>");
    const QString affichage = QStringLiteral("<?= ovx_html(") + valeur + QStringLiteral(") ?>");
    const QString option =
        QStringLiteral("<OPTION value=\"") + numero + QStringLiteral("\">") + affichage + QStringLiteral("</OPTION>");

    QString ligne;
    switch (entree) {
    case Option:
        ligne = option;
        break;
    case OptionPreselection: {
        // The session entry is keyed by the related table's name, so two fields that point to the
        // same table preselect the same record.
        const QString session =
            QStringLiteral("$_SESSION[") + CodePhp::Chaine(TablesDonnees::NomTable(m_table)) + QLatin1Char(']');
        ligne = Bloc(QStringLiteral("if (isset(") + session + QStringLiteral(") && (int)$rs_rel['num'] === (int)")
                     + session + QStringLiteral("):"))
                + Crlf + QStringLiteral("<OPTION value=\"") + numero + QStringLiteral("\" SELECTED>") + affichage
                + QStringLiteral("</OPTION>") + Crlf + Bloc(QStringLiteral("else:")) + Crlf + option + Crlf
                + Bloc(QStringLiteral("endif;"));
        break;
    }
    case Radio:
        ligne = QStringLiteral("<tr><td align=\"left\"><input Type=\"RADIO\" name=\"") + m_nom
                + QStringLiteral("\" value=\"") + numero + QStringLiteral("\">") + affichage
                + QStringLiteral("</IMPUT></td></tr>");
        break;
    }

    // Each list reuses $con, $sql and $rs_rel, so its loop has to be complete before the next one
    // starts. The null test is inside the loop, around the whole entry, so a record without a
    // value leaves no blank choice.
    return Crlf + Bloc(QStringLiteral("$con = ovx_base();")) + Crlf
           + Bloc(QStringLiteral("$sql = ") + CodePhp::Chaine(sql) + QLatin1Char(';')) + Crlf
           + Bloc(QStringLiteral("foreach ($con->lignes($sql) as $rs_rel):")) + Crlf
           + Bloc(QStringLiteral("if (") + valeur + QStringLiteral(" !== null):")) + Crlf + ligne + Crlf
           + Bloc(QStringLiteral("endif;")) + Crlf + Bloc(QStringLiteral("endforeach;"));
}

QString ListeRelation::entreesApercu(Entree entree) const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from [") + TablesDonnees::NomTable(m_table) + QStringLiteral("] order by [")
                + m_colonne + QLatin1Char(']'),
            m_contexte.objet.ConnexionConfigObjet, Recordset::LectureSeule);
    QString entrees;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString num = rs.Texte("num");
        const QString valeur = rs.Texte(m_colonne);
        // OptionPreselection gives the same plain option as Option here, since the preview has no
        // session to read.
        if (entree == Radio)
            entrees += QStringLiteral("<tr><td align=\"left\"><input Type=\"RADIO\" value=\"") + num
                       + QStringLiteral("\">") + valeur + QStringLiteral("</INPUT></td></tr>");
        else
            entrees +=
                QStringLiteral("<OPTION value=\"") + num + QStringLiteral("\">") + valeur + QStringLiteral("</OPTION>");
    }
    return entrees;
}
