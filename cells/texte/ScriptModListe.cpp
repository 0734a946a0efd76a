/*
 * Writes the PHP that edits or deletes the records of the detail lists attached to a master table.
 * Two moments are mixed: the Recordset queries run now and read the design, while the PHP
 * variables and the MariaDB statements in the text run when the page is served. Script opens a
 * switch on the table number and definition adds one case per list, joining the form of formulaire
 * to the saving code of entrees. Form and saving code meet only through the input names, so
 * ligneChamp and entrees must agree on names and on which fields are shown. m_upload carries one
 * fact from entrees back to Script.
 */
#include "cells/texte/ScriptModListe.h"

#include "cells/TablesDonnees.h"
#include "cells/texte/ChampsTableTexte.h"
#include "cells/texte/FragmentsChampsPhp.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"
#include "webutils/CodePhp.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QStringList>

namespace {

QString litteral(const QString& texte)
{
    return WebUtils::LitteralPhp(texte);
}

QString valeurEnregistrement(const QString& colonne)
{
    return CodePhp::Bloc(QStringLiteral("echo ovx_html($rs[") + litteral(colonne) + QStringLiteral("] ?? '');"));
}

// The generated SQL runs on MariaDB, so names are quoted through IdentifiantMariaDb rather than
// put in the brackets used for queries on the design.
QString tablePhp(int32_t table)
{
    return WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(table));
}

} // namespace

// The text's number is kept as a string because it is only pasted into the page name: 5 gives
// "ModListe5.php". The connection serves every later query, so it must stay open while Script
// runs.
ScriptModListe::ScriptModListe(Connexion* con, int32_t numTexte) : m_con(con), m_texte(QString::number(numTexte)) {}

// Builds the whole switch, one case per list of the master table. A master table without lists
// gives an empty switch.
QString ScriptModListe::Script(int32_t tableMaitre)
{
    // Reset first, so that a picture field met in an earlier call does not make this script's
    // forms multipart.
    m_upload = false;
    // Nothing may stand between a switch and its first case: the line break that follows a
    // closing tag is not sent.
    QString script = Crlf + CodePhp::Bloc(QStringLiteral("switch ($NumTableSel):"));
    Recordset definitions;
    definitions.Open(QStringLiteral("Select * from Champs, listede where champs.numchamp = listede.numchamplistedeDep "
                                    "and numtypedata = 7 and numtable = ?"),
                     m_con, Recordset::LectureSeule, {tableMaitre});
    for (; !definitions.Eof(); definitions.MoveNext())
        script += Crlf + definition(definitions.Entier("numlistede", -1));
    script += Crlf + CodePhp::Bloc(QStringLiteral("endswitch;"));
    // Both placeholders are resolved on the finished text, because m_upload is known only once
    // every list has been through entrees, which runs after its form is written. One picture field
    // in any list therefore makes all the forms multipart. PHP fills $_POST for both encodings, so
    // the first placeholder needs no such choice.
    script.replace(QStringLiteral("<UPLOAD>"), QStringLiteral("$_POST"));
    script.replace(QStringLiteral("<ENCTYPE>"),
                   m_upload ? QStringLiteral("ENCtype=\"multipart/form-data\"") : QString());
    return script;
}

// Writes one case of the outer switch, with an inner switch on $Action: 'Modif' shows the form or
// saves it, 'Supp' asks for confirmation or marks the record as deleted. The rights are settled in
// two steps: a list that forbids the action gets a plain refusal now, the others a check made when
// the page runs.
QString ScriptModListe::definition(int32_t numlistede)
{
    int32_t table = -1;
    bool modifier = false;
    bool supprimer = false;
    // A list without a form style of its own shows its form in the site's "normal" style.
    QString classe = QStringLiteral("normal");
    {
        Recordset liste;
        liste.Open(QStringLiteral("Select * from ListeDe where numlistede = ?"), m_con, Recordset::LectureSeule,
                   {numlistede});
        if (!liste.Eof()) {
            table = liste.Entier("NumTableListeDe", -1);
            modifier = liste.Entier("Modifpossiblelistede", 0) == 1;
            supprimer = liste.Entier("supppossiblelistede", 0) == 1;
            const int32_t style = liste.Entier("StyleFormListeDe", -1);
            if (style != -1) {
                WebStyle forme;
                forme.Ouvrir(style, m_con);
                // A style number that opens no style, or a style without a name, leaves the
                // "normal" class in place.
                if (forme.numstyle != -1 && !forme.StyleName.isEmpty())
                    classe = forme.StyleName;
            }
        }
    }
    const QString t = QString::number(table);
    // The record to check depends on the step: opening the form names it in $NumProd, while the
    // posted form names it in $NumProdcourant, which its action address fills. Checking $NumProd
    // in both steps would test another value than the one the UPDATE uses.
    const QString enregistrement = QStringLiteral("($NumProdcourant === '' ? $NumProd : (int)$NumProdcourant)");
    const QString jetonPoste = QStringLiteral("ovx_jeton_valide()");

    QStringList l;
    // The inner switch and its first case share one PHP block, so the blank line between them is
    // PHP white space and not output. An empty $NumProdcourant means the form is being opened: the
    // record is read and the form written only if it exists. Otherwise the form has been posted,
    // and the token is checked before anything is saved. The braces opened here are closed across
    // several blocks, so the order of the lines matters.
    l << CodePhp::Bloc(QStringLiteral("case ") + t + QLatin1Char(':'))
      << QStringLiteral("<?php switch ($Action):") << QString()
      << QStringLiteral("case 'Modif': // On affiche le formulaire ?>")
      << CodePhp::Bloc(modifier ? QStringLiteral("if (!ovx_droit_liste(") + t + QStringLiteral(", ") + enregistrement
                                + QStringLiteral(", 1)) ovx_refus();")
                          : QStringLiteral("ovx_refus();"))
      << QString()
      << QStringLiteral("<?php if ($NumProdcourant === '') {")
      << QStringLiteral("$str = ") + litteral(QStringLiteral("SELECT * FROM ") + tablePhp(table) + QStringLiteral(" WHERE num = ?"))
             + QLatin1Char(';')
      << QStringLiteral("$rs = null;")
      << QStringLiteral("$rs = $con->ligne($str, [$NumProd]);")
      << QStringLiteral("if ($rs !== null) { ?>")
      << QString()
      << formulaire(table, classe)
             + QStringLiteral("<tr><td colspan=\"1\" width=\"50%\" align=\"center\"><input Type=\"BUTTON\" value=\"Fermer\" "
                              "onclick=\"javascript:window.close();\"></td><td colspan=\"1\" width=\"50%\" "
                              "align=\"center\"><input Type=\"submit\" value=\"Valider\"></td></tr>")
      << QStringLiteral("</table></FORM>") << QString() << CodePhp::Bloc(QStringLiteral("}")) << QString()
      << QStringLiteral("<?php $rs = null;") << QStringLiteral("unset($rs); ?>")
      << CodePhp::Bloc(QStringLiteral("} else {"))
      << CodePhp::Bloc(QStringLiteral("if (!") + jetonPoste + QStringLiteral(") ovx_refus();"));
    // These lines append to $debstr and $debval, so they must come before the UPDATE that reads
    // both.
    const QString lignesEntrees = entrees(table);
    if (!lignesEntrees.isEmpty())
        l << lignesEntrees;
    // The state comes first in the SET list, which lets every entry begin with a comma and keeps
    // the statement valid when no field was received. With one column "Titre" the list reads
    // `EtatProduit` = 'Modifier', `Titre` = ?. The record number is merged in last because its "?"
    // is the last one. $debval must already be an array here, even an empty one. The page that
    // opened the window is then reloaded and the window closed. Deleting only sets the state to
    // 'Supprimer', which lignesRelation leaves out of its choices; without a valid token the
    // confirmation is shown instead. The final line ends 'Supp', the inner switch and the outer
    // case, in that order.
    l << QString()
      << QStringLiteral("<?php $con->executer(")
             + litteral(QStringLiteral("UPDATE ") + tablePhp(table) + QStringLiteral(" SET `EtatProduit` = 'Modifier'"))
             + QStringLiteral(" . $debstr . ' WHERE num = ?', array_merge($debval, [(int)$NumProdcourant]));")
      << QStringLiteral("echo '<table align=\"center\" width=\"100%\">';")
      << QStringLiteral("echo '</table>'; ?>")
      << QStringLiteral("<SCRIPT LANGUAGE=JAVASCRIPT>")
      << QStringLiteral("self.opener.location.href=\"") + CodePhp::Bloc(QStringLiteral("echo ovx_html($NumPageprec);"))
             + QStringLiteral(".php?NumProdCourant=") + CodePhp::Bloc(QStringLiteral("echo (int)$NumProdPrec;")) + QStringLiteral("\";")
      << QStringLiteral("window.close();") << QStringLiteral("</script>") << CodePhp::Bloc(QStringLiteral("}"))
      << CodePhp::Bloc(QStringLiteral("break; case 'Supp':"))
      << (supprimer ? QStringLiteral("<?php if (!ovx_droit_liste(") + t + QStringLiteral(", $NumProd, 2)) ovx_refus();")
                    : QStringLiteral("<?php ovx_refus();"))
      << QStringLiteral("if (!") + jetonPoste + QStringLiteral(") { ovx_confirmer_suppression(); } else {")
      << QStringLiteral("$str = ") + litteral(QStringLiteral("UPDATE ") + tablePhp(table)
                                               + QStringLiteral(" SET `EtatProduit` = 'Supprimer' WHERE num = ?"))
             + QLatin1Char(';')
      << QStringLiteral("$con->executer($str, [$NumProd]); ?>")
      << QStringLiteral("<?php ovx_retour($NumPagePrec . '.php?NumProdCourant=' . $NumProdPrec); } ?>")
      << CodePhp::Bloc(QStringLiteral("break; endswitch; break;"));
    return l.join(Crlf);
}

// Writes the form's opening, its title and one row per field. The table and the form stay open:
// definition adds the buttons and both closing tags.
QString ScriptModListe::formulaire(int32_t table, const QString& classe)
{
    const QString t = QString::number(table);
    // The address repeats $Action and fills NumProdcourant, so the posted form comes back to the
    // same 'Modif' case and takes its saving branch. The hidden token is what that branch checks.
    // <ENCTYPE> stays a placeholder because the fields have not been through entrees yet.
    QString s = QStringLiteral("<Form <ENCTYPE> action=\"ModListe") + m_texte + QStringLiteral(".php?NumTableSel=") + t
                + QStringLiteral("&amp;NumProdcourant=") + CodePhp::Bloc(QStringLiteral("echo (int)$rs['num'];"))
                + QStringLiteral("&amp;NumProdprec=") + CodePhp::Bloc(QStringLiteral("echo (int)$NumProdPrec;"))
                + QStringLiteral("&amp;NumPageprec=") + CodePhp::Bloc(QStringLiteral("echo rawurlencode($NumPageprec);"))
                + QStringLiteral("&amp;Action=") + CodePhp::Bloc(QStringLiteral("echo rawurlencode($Action);"))
                + QStringLiteral("\" Method=\"post\">")
                + QStringLiteral("<input type=\"hidden\" name=\"ovx_jeton\" value=\"") + CodePhp::Bloc(QStringLiteral("echo ovx_jeton();"))
                + QStringLiteral("\">") + QStringLiteral("<table id=\"") + t + QStringLiteral("\">")
                + QStringLiteral("<tr><td colspan=\"2\" width=\"100%\" align=\"center\"><font class=\"") + classe
                + QStringLiteral("\" size=\"+2\">Formulaire de Modification</Font></td></tr>");
    Recordset champs;
    // The rows follow the designed position. A field for which ligneChamp has no input still takes
    // a row, an empty one.
    champs.Open(QStringLiteral("Select * from Champs, Critere where Champs.numcritere = Critere.numcritere AND "
                               "Champs.numTable = ? order by position"),
                m_con, Recordset::LectureSeule, {table});
    for (; !champs.Eof(); champs.MoveNext())
        s += QStringLiteral("<tr><td>") + ligneChamp(champs, table, classe) + QStringLiteral("</td></tr>");
    return s;
}

// Chooses the input by type, then by presentation number, and returns an empty text for a pair it
// does not know. A pair added or removed here must be changed in entrees too, or the form would
// show a field that is never saved.
QString ScriptModListe::ligneChamp(const Recordset& champ, int32_t table, const QString& classe)
{
    const int type = champ.Entier("NumTypeData", 0);
    const int presentation = champ.Entier("numdatapres", 0);
    const QString colonne = champ.Texte("codecritereSQL");
    // The table number prefixes the accent-free column name: column "Titre" of table 12 is posted
    // as "12Titre". entrees builds the same name to read it back.
    const QString nom = QString::number(table) + WebUtils::SupprimeAccents(colonne);
    const QString taille = champ.Texte("taillechamp");
    // The font tag is left open here and closed by `cellule`, so the two must be used together and
    // in this order.
    const QString libelle = QStringLiteral("<font class=\"") + classe + QStringLiteral("\">") + champ.Texte("codecritere");
    const QString cellule = QStringLiteral("</font></td><td>");
    switch (type) {
    case TablesDonnees::Texte:
        if (presentation == 0)
            return libelle + cellule + QStringLiteral("<input type=Text size=\"") + taille
                   + QStringLiteral("\" maxlength=255 name=\"") + nom + QStringLiteral("\" value=\"")
                   + valeurEnregistrement(colonne) + QStringLiteral("\">");
        if (presentation == 1)
            return libelle + cellule + QStringLiteral("<textarea size=\"") + taille
                   + QStringLiteral("\" rows=5 cols=25 maxlength=255 name=\"") + nom + QStringLiteral("\">")
                   + valeurEnregistrement(colonne) + QStringLiteral("</textarea>");
        return QString();
    // Presentations 0 and 1 are a select, the second with a visible size, and 2 is a table of
    // radio buttons. lignesValeurs receives the same number so that its rows fit the element
    // around them.
    case TablesDonnees::ListeDeroulante:
        if (presentation == 0)
            return libelle + cellule + QStringLiteral("<select name=\"") + nom + QStringLiteral("\">")
                   + lignesValeurs(champ, colonne, nom, 0) + Crlf + QStringLiteral("</select>");
        if (presentation == 1)
            return libelle + cellule + QStringLiteral("<select name=\"") + nom + QStringLiteral("\" size=\"") + taille
                   + QStringLiteral("\">") + lignesValeurs(champ, colonne, nom, 1) + Crlf + QStringLiteral("</select>");
        if (presentation == 2)
            return libelle + cellule + QStringLiteral("<table border=\"0\">") + lignesValeurs(champ, colonne, nom, 2)
                   + Crlf + QStringLiteral("</table>");
        return QString();
    // Both forms of the box are written and PHP keeps one. A null column counts as unchecked,
    // since '' == 1 is false in PHP.
    case TablesDonnees::OuiNon:
        return libelle + cellule + Crlf
               + CodePhp::Bloc(QStringLiteral("if (($rs[") + litteral(colonne) + QStringLiteral("] ?? '') == 1) {")) + Crlf
               + QStringLiteral("<input type=checkbox CHECKED value=\"1\" name=\"") + nom + QStringLiteral("\" >") + Crlf
               + CodePhp::Bloc(QStringLiteral("} else {")) + QStringLiteral("<input type=checkbox value=\"1\" name=\"") + nom
               + QStringLiteral("\" >") + Crlf + CodePhp::Bloc(QStringLiteral("}"));
    case TablesDonnees::Relation:
        if (presentation == 0)
            return libelle + cellule + QStringLiteral("<select name=\"") + nom + QStringLiteral("\" >")
                   + lignesRelation(champ, colonne, nom, 0) + Crlf + QStringLiteral("</select>");
        if (presentation == 1)
            return libelle + cellule + QStringLiteral("<select name=\"") + nom + QStringLiteral("\" size=\"") + taille
                   + QStringLiteral("\">") + lignesRelation(champ, colonne, nom, 1) + Crlf + QStringLiteral("</select>");
        if (presentation == 2)
            return libelle + cellule + QStringLiteral("<table border=\"0\">") + lignesRelation(champ, colonne, nom, 2)
                   + Crlf + QStringLiteral("</table>");
        return QString();
    // Browsers ignore the value of a file input, so the name of the current file is shown as text
    // beside it.
    case TablesDonnees::FichierImage:
        return libelle + cellule + QStringLiteral("<font class=\"") + classe + QStringLiteral("\">fichier en cours: ")
               + valeurEnregistrement(colonne) + QStringLiteral("</font><BR><input type=FILE id=INPUTFORM name=\"") + nom
               + QStringLiteral("\" SIZE=\"") + taille + QStringLiteral("\" value=\"") + valeurEnregistrement(colonne)
               + QStringLiteral("\">");
    default:
        return QString();
    }
}

// Writes one choice per designed value of the field, the code serving as both value and label.
// Each choice appears twice in the script, marked and unmarked, and the page sends only one of
// them.
QString ScriptModListe::lignesValeurs(const Recordset& champ, const QString& colonne, const QString& nom,
                                      int presentation)
{
    QString s;
    Recordset valeurs;
    valeurs.Open(QStringLiteral("Select * from Valeur where numchamp = ?"), m_con, Recordset::LectureSeule,
                 {champ.Field("numchamp")});
    for (; !valeurs.Eof(); valeurs.MoveNext()) {
        const QString code = valeurs.Texte("CodeValeur");
        // Opens the test that the two versions of the choice share. The code is a PHP literal here
        // but HTML-escaped in the tags below, because the same text lands in two languages. In PHP
        // a null column equals only an empty code.
        const QString test = CodePhp::Bloc(QStringLiteral("if (($rs[") + litteral(colonne) + QStringLiteral("] ?? null) == ")
                                 + litteral(code) + QStringLiteral(") {"));
        // Radio buttons are table rows sharing one name, so the browser lets a single one be
        // chosen.
        if (presentation == 2) {
            const QString radio = QStringLiteral("Type=\"RADIO\" name=\"") + nom + QStringLiteral("\" value=\"")
                                  + TexteHtml::Echapper(code) + QStringLiteral("\">") + TexteHtml::Echapper(code)
                                  + QStringLiteral("</IMPUT></td></tr>");
            s += Crlf + test + Crlf + QStringLiteral("<tr><td align=\"left\"><input CHECKED ") + radio + Crlf
                 + CodePhp::Bloc(QStringLiteral("} else {")) + QStringLiteral("<tr><td align=\"left\"><input ") + radio + Crlf
                 + CodePhp::Bloc(QStringLiteral("}"));
            continue;
        }
        s += Crlf + test + Crlf + QStringLiteral("<OPTION value=\"") + TexteHtml::Echapper(code)
            + QStringLiteral("\" SELECTED>")
             + TexteHtml::Echapper(code) + QStringLiteral("</OPTION>") + Crlf + CodePhp::Bloc(QStringLiteral("} else {")) + Crlf
             + QStringLiteral("<OPTION value=\"") + TexteHtml::Echapper(code) + QStringLiteral("\">")
             + TexteHtml::Echapper(code)
             + QStringLiteral("</OPTION>") + Crlf + CodePhp::Bloc(QStringLiteral("}"));
    }
    return s;
}

// Unlike the designed values, the related records are read when the page runs: what is returned is
// a PHP loop around a single choice. The record's number is the value sent and the related column
// is the label.
QString ScriptModListe::lignesRelation(const Recordset& champ, const QString& colonne, const QString& nom,
                                       int presentation)
{
    const RelationChamp relation = ChampsTableTexte::Relation(m_con, champ.Entier("numchamp", -1));
    // The caller still writes the element around the choices, so an unknown relation gives an
    // empty select or table.
    if (!relation.trouvee)
        return QString();
    const QString& liee = relation.colonne;
    // PHP expressions for the record of the current turn of the loop, shared by all the
    // presentations below.
    const QString valeurLiee = QStringLiteral("$rs_rel[") + litteral(liee) + QLatin1Char(']');
    const QString option = CodePhp::Bloc(QStringLiteral("echo (int)$rs_rel['num'];"));
    const QString texte = CodePhp::Bloc(QStringLiteral("echo ovx_html(") + valeurLiee + QStringLiteral(");"));
    // Every presentation reads the related records on a connection of its own, so that the
    // page's stays open.
    QStringList l{QString(),
                  CodePhp::Bloc(QStringLiteral("$con_rel = ovx_base();")),
                  CodePhp::Bloc(QStringLiteral("$rs_rel = null;")),
                  CodePhp::Bloc(QStringLiteral("$sql = ")
                      + litteral(QStringLiteral("SELECT * FROM ") + tablePhp(relation.table)
                                 + QStringLiteral(" WHERE num <> -1 AND (`EtatProduit` IS NULL OR `EtatProduit` <> "
                                                  "'Supprimer') ORDER BY ")
                                 + WebUtils::IdentifiantMariaDb(liee))
                      + QLatin1Char(';')),
                  CodePhp::Bloc(QStringLiteral("foreach ($con_rel->lignes($sql) as $rs_rel) {")),
                  CodePhp::Bloc(QStringLiteral("if (isset(") + valeurLiee + QStringLiteral(")) {"))};
    // Presentation 0 marks the current record. The column is tested with isset first because
    // (int)null is 0 and would match a record numbered 0. Both numbers are cast since === also
    // compares types, and a driver may return numbers as strings.
    if (presentation == 0) {
        const QString choisie = QStringLiteral("<OPTION value=\"") + option + QStringLiteral("\" SELECTED>") + texte
                                + QStringLiteral("</OPTION>");
        const QString autre = QStringLiteral("<OPTION value=\"") + option + QStringLiteral("\">") + texte
                              + QStringLiteral("</OPTION>");
        l << CodePhp::Bloc(QStringLiteral("if (isset($rs[") + litteral(colonne) + QStringLiteral("])) {"))
          << CodePhp::Bloc(QStringLiteral("if ((int)$rs_rel['num'] === (int)$rs[") + litteral(colonne) + QStringLiteral("]) {"))
          << choisie << CodePhp::Bloc(QStringLiteral("} else {")) << autre << CodePhp::Bloc(QStringLiteral("}"))
          << CodePhp::Bloc(QStringLiteral("} else {")) << autre << CodePhp::Bloc(QStringLiteral("}"));
    } else if (presentation == 1) {
        l << QStringLiteral("<OPTION value=\"") + option + QStringLiteral("\">") + texte + QStringLiteral("</OPTION>");
    } else {
        l << QStringLiteral("<tr><td align=\"left\"><input Type=\"RADIO\" name=\"") + nom + QStringLiteral("\" value=\"")
                 + option + QStringLiteral("\">") + texte + QStringLiteral("</IMPUT></td></tr>");
    }
    // Closes the isset test, which skips related records without a label, and then the loop. The
    // query's own test on IS NULL is needed because in SQL a null state compared with <> is not
    // true, and records without a state would vanish from the list.
    l << CodePhp::Bloc(QStringLiteral("}")) << CodePhp::Bloc(QStringLiteral("}")) << CodePhp::Bloc(QStringLiteral("$rs_rel = null;"))
      << CodePhp::Bloc(QStringLiteral("$con_rel = null;"));
    return l.join(Crlf);
}

// Writes the PHP that collects the posted fields, each adding one ", column = ?" to $debstr and
// one value to $debval. The two must always grow together, as the placeholders are matched by
// position. The order of the fields themselves does not matter, so the query does not sort them.
QString ScriptModListe::entrees(int32_t table)
{
    QStringList l;
    Recordset champs;
    champs.Open(QStringLiteral("Select * from Champs, Critere where critere.numcritere = champs.numcritere and "
                               "champs.numtable = ?"),
                m_con, Recordset::LectureSeule, {table});
    for (; !champs.Eof(); champs.MoveNext()) {
        const int type = champs.Entier("NumTypeData", 0);
        const int presentation = champs.Entier("numdatapres", 0);
        const QString colonne = champs.Texte("codecritereSQL");
        // Reads the input under the name given by ligneChamp. <UPLOAD> is replaced by $_POST at
        // the end of Script.
        const QString poste = QStringLiteral("ovx_recu(<UPLOAD>, ")
                              + litteral(QString::number(table) + WebUtils::SupprimeAccents(colonne)) + QLatin1Char(')');
        // The assignment holds only the quoted column and a "?"; the value travels separately in
        // $debval.
        const QString affectation =
            QStringLiteral("$debstr .= ") + litteral(QStringLiteral(", ") + WebUtils::IdentifiantMariaDb(colonne)
                                                     + QStringLiteral(" = ?"))
            + QLatin1Char(';');
        // Only what the form shows is written: a field it has no input for keeps its value.
        const bool montre = (type == TablesDonnees::Texte && presentation >= 0 && presentation <= 1)
                            || ((type == TablesDonnees::ListeDeroulante || type == TablesDonnees::Relation)
                                && presentation >= 0 && presentation <= 2);
        // A browser sends nothing for an unchecked box, so an absent value must be written as '0'.
        // Treated like the other fields, a box could be ticked but never cleared.
        if (type == TablesDonnees::OuiNon) {
            l << QStringLiteral("<?php if ((") + poste + QStringLiteral(" ?? '') === '') {")
              << affectation + QStringLiteral(" $debval[] = '0';") << QStringLiteral("} else {")
              << affectation + QStringLiteral(" $debval[] = ") + CodePhp::OuiNon(poste) + QLatin1Char(';')
              << QStringLiteral("} ?>");
        } else if (type == TablesDonnees::FichierImage) {
            const QString nom = litteral(QString::number(table) + WebUtils::SupprimeAccents(colonne));
            // A browser sends a file's content only from a multipart form; this flag makes Script
            // write that encoding.
            m_upload = true;
            // A null $File leaves the column out of the UPDATE, so a form sent without a new
            // picture keeps the stored name.
            l << QStringLiteral("<?php $File = ovx_fichier_envoye(") + nom + QStringLiteral(", ")
                     + litteral(champs.Texte("codecritere")) + QStringLiteral(", true);")
              << QStringLiteral("if ($File !== null) {") << affectation + QStringLiteral(" $debval[] = $File;")
              << QStringLiteral("}") << QStringLiteral("unset($File); ?>");
        } else if (montre) {
            // Null leaves the column out of the UPDATE, while an empty text is written and so
            // clears the field.
            l << QStringLiteral("<?php if (") + poste + QStringLiteral(" !== null) { ") + affectation
                     + QStringLiteral(" $debval[] = (string)") + poste + QStringLiteral("; } ?>");
        }
    }
    return l.join(Crlf);
}
