/*
 * Writes the PHP of a page that shows a stored record of a data table in a form, then updates it
 * from the posted form. Texte is the entry point: it emits one switch for display, filled by
 * Affichage and Formulaire, and one for update, filled by MiseAJour, then the shared UPDATE
 * statement. C++ runs when the page is generated and PHP when it is visited, so the paired
 * `if`/`else` blocks leave to the visit what depends on the record. Formulaire loads m_valeurs for
 * its table before Fragment and LignesValeurs use it.
 */
#include "cells/donnees/ScriptModificationServeur.h"
#include "webutils/CodePhp.h"

#include "cells/TablesDonnees.h"
#include "cells/donnees/ControlesServeur.h"
#include "cells/donnees/TablesChoisies.h"
#include "cells/donnees/webConfigObjet.h"
#include "platform/db/Recordset.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

namespace {

QString php(const QString& texte)
{
    return WebUtils::LitteralPhp(texte);
}

// The stored value of the record's column, as PHP reads it and as the page prints it.
QString colonneRs(const QString& code)
{
    return QStringLiteral("$rs[") + php(code) + QLatin1Char(']');
}

QString valeurAffichee(const QString& code)
{
    return QStringLiteral("<?php echo ovx_html(") + colonneRs(code) + QStringLiteral("); ?>");
}

} // namespace

// The object is held by reference and is both read and written later, so it must outlive this
// writer; the class name is a copy.
ScriptModificationServeur::ScriptModificationServeur(webConfigObjet& objet, const QString& classe)
    : m_objet(objet), m_classe(classe)
{
}

QString ScriptModificationServeur::Texte()
{
    const QList<int32_t> tables =
        TablesChoisies::DuDesign(m_objet.numobjet, m_objet.LitOptionsTables(true), m_objet.ConnexionConfigObjet);

    // An empty $NumProdCourant asks for the form; another value falls to `default:` and runs the
    // update.
    QString texte = Crlf + QStringLiteral("<?php switch ($NumProdCourant) { ") + Crlf + Crlf
        + QStringLiteral("case \"\": // On affiche le formulaire") + Crlf + QStringLiteral("switch ($nomType) {");
    for (const int32_t numtable : tables)
        texte += Affichage(numtable);
    texte += Crlf + QStringLiteral("}") + Crlf + QStringLiteral("break;") + Crlf + QStringLiteral("default:") + Crlf
        + QStringLiteral("switch ($NumTableSel) {");
    for (const int32_t numtable : tables)
        texte += MiseAJour(numtable);
    texte += Crlf + QStringLiteral("}");
    // The cases above only collect: $debstr takes the assignments, $valeurs their values,
    // $numtablesel the table. A filled $erreurs stops the update, and so does a table without a
    // case, which leaves $numtablesel unset.
    texte += Crlf + QStringLiteral("if ($erreurs) { ovx_erreurs($erreurs); } elseif ($numtablesel !== null) {");
    // EtatProduit comes first in the SET list so that each piece of $debstr can start with a
    // comma, and the statement stays valid when $debstr is empty. The record number is merged in
    // last because its `?` follows those of $debstr.
    texte += Crlf + QStringLiteral("ovx_base()->executer('Update ' . ovx_table($numtablesel) . \" set `EtatProduit`='Modifier'\" . "
                                   "$debstr . ' where num = ?', array_merge($valeurs, [$NumProdCourant]));");
    texte += Crlf + QStringLiteral("echo \"<table align=\\\"center\\\" width=\\\"100%\\\">\";");
    texte += Crlf + QStringLiteral("echo \"</table>\"; ?>");
    texte += Crlf + QStringLiteral("<SCRIPT LANGUAGE=JAVASCRIPT>");
    texte += Crlf + QStringLiteral("self.opener.location.href=\"<REDIRPAGES>.php?NumProdCourant=<?php echo (int)$numprodprec; ?>\";");
    texte += Crlf + QStringLiteral("window.close();");
    texte += Crlf + QStringLiteral("</script>");
    texte += Crlf + QStringLiteral("<?php } }?>");
    return texte;
}

// For table 12 the case reads "[Table12]" and the query selects from Table12. The form is HTML
// between `{ ?>` and `<?php }`, so a record that is not found prints nothing. The two end tags
// close what Formulaire leaves open.
QString ScriptModificationServeur::Affichage(int32_t numtable)
{
    const QString n = QString::number(numtable);
    return Crlf + QStringLiteral("case \"[Table") + n + QStringLiteral("]\":") + Crlf + QStringLiteral("$str = ")
        + php(QStringLiteral("Select * from ") + WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(numtable))
              + QStringLiteral(" where num = ?"))
        + QLatin1Char(';') + Crlf + QStringLiteral("$rs =null;") + Crlf
        + QStringLiteral("$rs = ovx_base()->ligne($str, [$NumProd]);") + Crlf
        + QStringLiteral("if ($rs !== null) { ?>") + Crlf + Crlf + Formulaire(numtable) + Crlf
        + QStringLiteral("</table></FORM>") + Crlf + Crlf + QStringLiteral("<?php }") + Crlf + Crlf
        + QStringLiteral("$rs = null;") + Crlf + QStringLiteral("break;");
}

// Returns the form with its `<Form>` and `<table>` still open; Affichage closes them. With
// NumConfigObjet at 7 it posts to ProdMod7.php and calls ValidForm7 on submit, so both must exist
// under that same number.
QString ScriptModificationServeur::Formulaire(int32_t numtable)
{
    const QString N = QString::number(m_objet.NumConfigObjet);
    const QString n = QString::number(numtable);
    QString form = QStringLiteral("<Form <ENCTYPE> action=\"ProdMod") + N
        + QStringLiteral(".php?Action=<?php echo (int)$Action; ?>&amp;NumTable=<?php echo (int)$NumTable; ?>\" Method=\"post\" "
                         "onSubmit=\"return ValidForm")
        + N + QStringLiteral("(this)\">");
    // The field holds the bare number, 12, while the update switch compares with "[Table12]":
    // $NumTableSel has to be in the bracketed form before that switch runs.
    form += QStringLiteral("<input name=\"NumTableSel\" type=\"hidden\" value=\"") + n + QStringLiteral("\">");
    form += QStringLiteral("<input name=\"NumProdcourant\" type=\"hidden\" value=\"<?php echo (int)$rs['num']; ?>\">");
    form += QStringLiteral("<input name=\"NumProdprec\" type=\"hidden\" value=\"<?php echo (int)$rs['num']; ?>\">");
    // The session token has to come back with the form, since the page checks it before it runs
    // the text.
    form += QStringLiteral("<input name=\"ovx_jeton\" type=\"hidden\" value=\"<?php echo ovx_html(ovx_jeton()); ?>\">");
    form += QStringLiteral("<table id=\"") + n
        + QStringLiteral("\" bgcolor=\"<COULEURFONDFORM>\" border=\"<BORDUREBORM>\" bordercolor=\"<BORDURECOULEUR>\">");
    form += QStringLiteral("<tr><td colspan=\"2\" width=\"100%\" align=\"center\"><font class=\"")
        + TexteHtml::Echapper(m_classe)
        + QStringLiteral("\" size=\"+2\">Modification</Font></td></tr>");
    const QList<ChampServeur> champs =
        ChampServeur::Lire(QStringLiteral("Champs.NumTable = ? order by Champs.Position"), m_objet.ConnexionConfigObjet, {numtable});
    // Replaces the values of the previous table, and must come before the loop: LignesValeurs
    // looks its field up in m_valeurs and writes no choice when it finds no entry.
    m_valeurs = TablesDonnees::ValeursTable(m_objet.ConnexionConfigObjet, numtable);
    // Fragment closes the first cell and opens the second itself, so this wrapper makes a two-cell
    // row: label, then control. A field without a control gives an empty row.
    for (const ChampServeur& champ : champs)
        form += QStringLiteral("<tr><td>") + Fragment(champ) + QStringLiteral("</td></tr>");
    form += Crlf + QStringLiteral("<tr><td colspan=\"2\" width=\"100%\" align=\"center\"><input Type=\"submit\" "
                                  "value=\"Valider\"></td></tr>");
    return form;
}

// Gives the label and control of one field, picked by type and then by presentation; an unlisted
// presentation gives an empty text. The label leaves its `<font>` open, and each branch that uses
// it starts by closing the font and the cell.
QString ScriptModificationServeur::Fragment(const ChampServeur& champ)
{
    const QString nom = TexteHtml::Echapper(champ.Nom());
    const QString taille = QString::number(champ.taille);
    const QString etiquette = QStringLiteral("<font class=\"") + TexteHtml::Echapper(m_classe)
        + QStringLiteral("\">") + TexteHtml::Echapper(champ.libelle);
    switch (champ.type) {
    case TablesDonnees::Texte:
        if (champ.presentation == 0)
            return etiquette + QStringLiteral("</font></td><td><input type=Text size=\"") + taille
                + QStringLiteral("\" maxlength=255 name=\"") + nom + QStringLiteral("\" value=\"") + valeurAffichee(champ.code)
                + QStringLiteral("\">");
        if (champ.presentation == 1)
            return etiquette + QStringLiteral("</font></td><td><textarea size=\"") + taille + QStringLiteral("\" rows=5 cols=\"")
                + taille + QStringLiteral("\" maxlength=255 name=\"") + nom + QStringLiteral("\">")
                + valeurAffichee(champ.code) + QStringLiteral("</textarea>");
        return QString();
    case TablesDonnees::ListeDeroulante:
        if (champ.presentation == 0)
            return etiquette + QStringLiteral("</font></td><td><select name=\"") + nom + QStringLiteral("\">")
                + LignesValeurs(champ, false, false) + QStringLiteral("</select>");
        if (champ.presentation == 1)
            return etiquette + QStringLiteral("</font></td><td><select name=\"") + nom + QStringLiteral("\" size=\"") + taille
                + QStringLiteral("\">") + LignesValeurs(champ, false, true) + QStringLiteral("</select>");
        if (champ.presentation == 2)
            return etiquette + QStringLiteral("</font></td><td><table border=\"0\">") + LignesValeurs(champ, true, true)
                + QStringLiteral("</table>");
        return QString();
    case TablesDonnees::OuiNon:
        // The test runs at the visit, so both forms of the box are written. A browser does not
        // post an unchecked box; MiseAJour turns the empty value into '0'.
        return etiquette + QStringLiteral("</font></td><td>") + Crlf + QStringLiteral("<?php if ((string)")
            + colonneRs(champ.code) + QStringLiteral(" === \"1\") { ?> ") + Crlf
            + QStringLiteral("<input type=checkbox CHECKED value=\"1\" name=\"") + nom + QStringLiteral("\" >") + Crlf
            + QStringLiteral("<?php } else { ?>") + QStringLiteral("<input type=checkbox value=\"1\" name=\"") + nom
            + QStringLiteral("\" >") + Crlf + QStringLiteral("<?php } ?>");
    case TablesDonnees::Relation:
        if (champ.presentation == 0)
            return etiquette + QStringLiteral("</font></td><td><select name=\"") + nom + QStringLiteral("\" >")
                + BlocRelation(champ) + QStringLiteral("</select>");
        if (champ.presentation == 1)
            return etiquette + QStringLiteral("</font></td><td><select name=\"") + nom + QStringLiteral("\" size=\"") + taille
                + QStringLiteral("\">") + BlocRelation(champ) + QStringLiteral("</select>");
        if (champ.presentation == 2)
            return etiquette + QStringLiteral("</font></td><td><table border=\"0\">") + BlocRelation(champ)
                + QStringLiteral("</table>");
        return QString();
    case TablesDonnees::FichierImage:
    case TablesDonnees::FichierAutre:
        // Browsers do not prefill a file input from its value, hence the current name printed
        // beside it.
        return etiquette + QStringLiteral("</font></td><td><font class=\"") + TexteHtml::Echapper(m_classe)
            + QStringLiteral("\">fichier en cours: ") + valeurAffichee(champ.code)
            + QStringLiteral("</font><BR><input type=FILE id=INPUTFORM name=\"") + nom + QStringLiteral("\" SIZE=\"") + taille
            + QStringLiteral("\" value=\"") + valeurAffichee(champ.code) + QStringLiteral("\">");
    default:
        return QString();
    }
}

// A radio button's row ends with its cell: no end tag of its own, which an input has none of.
QString ScriptModificationServeur::LignesValeurs(const ChampServeur& champ, bool radio, bool blancFinal)
{
    const QString nom = TexteHtml::Echapper(champ.Nom());
    QString lignes;
    // Each value is written twice, chosen and plain, and PHP keeps one. With Rouge and Bleu in the
    // list and Bleu stored, the page prints Rouge plain and Bleu selected; a stored value outside
    // the list selects nothing.
    for (const QString& v : m_valeurs.value(champ.numchamp)) {
        // The cast turns a null column into an empty string and a number into text, which the
        // strict comparison needs. blancFinal only adds a space after the tag.
        lignes += Crlf + QStringLiteral("<?php if ((string)") + colonneRs(champ.code) + QStringLiteral(" === ") + php(v)
            + (blancFinal ? QStringLiteral(") { ?> ") : QStringLiteral(") { ?>")) + Crlf;
        if (radio) {
            const QString debut = QStringLiteral("<tr><td align=\"left\"><input ");
            const QString fin = QStringLiteral("Type=\"RADIO\" name=\"") + nom + QStringLiteral("\" value=\"")
                + TexteHtml::Echapper(v)
                + QStringLiteral("\">") + TexteHtml::Echapper(v) + QStringLiteral("</td></tr>");
            lignes += debut + QStringLiteral("CHECKED ") + fin + Crlf + QStringLiteral("<?php } else { ?>") + debut + fin + Crlf
                + QStringLiteral("<?php } ?>");
        } else {
            lignes += QStringLiteral("<OPTION value=\"") + TexteHtml::Echapper(v) + QStringLiteral("\" SELECTED>")
                + TexteHtml::Echapper(v)
                + QStringLiteral("</OPTION>") + Crlf + QStringLiteral("<?php } else { ?>") + Crlf
                + QStringLiteral("<OPTION value=\"") + TexteHtml::Echapper(v) + QStringLiteral("\">")
                + TexteHtml::Echapper(v) + QStringLiteral("</OPTION>")
                + Crlf + QStringLiteral("<?php } ?>");
        }
    }
    return lignes;
}

// Writes a PHP loop over the linked table with one choice per record: the posted value is the
// linked record's num, the text shown is the column named by CodeCritereSQL. Presentation 2 gives
// radio rows, the others options.
QString ScriptModificationServeur::BlocRelation(const ChampServeur& champ)
{
    Recordset relation;
    relation.Open(QStringLiteral("Select * from Relation, Critere, Champs where Critere.NumCritere = Champs.NumCritere and "
                                 "Champs.NumChamp = Relation.ChampArrRelation and Relation.ChampDepRelation = ?"),
                  m_objet.ConnexionConfigObjet, Recordset::LectureSeule, {champ.numchamp});
    // Without a Relation row there is no linked table to read, so the list around stays empty.
    if (relation.Eof())
        return QString();
    const int32_t table = relation.Entier("TableArrRelation", -1);
    const QString tcode = relation.Texte("CodeCritereSQL");
    const QString montre = QStringLiteral("<?php echo ovx_html($rs_rel[") + php(tcode) + QStringLiteral("]); ?>");
    const QString numero = QStringLiteral("<?php echo (int)$rs_rel['num']; ?>");
    QString choisie, simple;
    if (champ.presentation == 2) {
        const QString debut = QStringLiteral("<tr><td align=\"left\"><input ");
        const QString fin = QStringLiteral("Type=\"RADIO\" name=\"") + TexteHtml::Echapper(champ.Nom())
            + QStringLiteral("\" value=\"") + numero
            + QStringLiteral("\">") + montre + QStringLiteral("</td></tr>");
        choisie = debut + QStringLiteral("CHECKED ") + fin;
        simple = debut + fin;
    } else {
        choisie = QStringLiteral("<OPTION value=\"") + numero + QStringLiteral("\" SELECTED>") + montre + QStringLiteral("</OPTION>");
        simple = QStringLiteral("<OPTION value=\"") + numero + QStringLiteral("\">") + montre + QStringLiteral("</OPTION>");
    }
    const QString code = colonneRs(champ.code);
    // The order of these lines is their nesting: foreach, label not null, stored value present,
    // number equal. With 12 stored, record 11 gets `simple` and record 12 `choisie`. The test for
    // a stored value guards the cast, since (int) turns null or an empty string into 0 and would
    // pick a record numbered 0. The query asks for EtatProduit IS NULL because NULL <> 'Supprimer'
    // is not true in SQL, and those records would drop out.
    const QStringList lignes{
        QStringLiteral("<?php $con_rel = ovx_base(); ?>"),
        QStringLiteral("<?php $rs_rel = null; ?>"),
        QStringLiteral("<?php $sql = ")
            + php(QStringLiteral("Select * from ") + WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(table))
                  + QStringLiteral(" where num <> -1 and (EtatProduit IS NULL OR EtatProduit <> 'Supprimer') order by ")
                  + WebUtils::IdentifiantMariaDb(tcode))
            + QStringLiteral("; ?>"),
        QStringLiteral("<?php foreach ($con_rel->lignes($sql) as $rs_rel) { ?>"),
        QStringLiteral("<?php if (!is_null($rs_rel[") + php(tcode) + QStringLiteral("])) { ?>"),
        QStringLiteral("<?php if (!is_null(") + code + QStringLiteral(") and  (") + code + QStringLiteral(" !== \"\" )) { ?>"),
        QStringLiteral("<?php if ((int)$rs_rel['num'] === (int)") + code + QStringLiteral(") { ?>"),
        choisie,
        QStringLiteral("<?php } else { ?>"),
        simple,
        QStringLiteral("<?php } ?>"),
        QStringLiteral("<?php } else { ?>"),
        simple,
        QStringLiteral("<?php } ?>"),
        QStringLiteral("<?php } ?>"),
        QStringLiteral("<?php } ?>"),
        QStringLiteral("<?php $rs_rel = null; ?>"),
        QStringLiteral("<?php $con_rel = null; ?>"),
    };
    QString bloc;
    for (const QString& ligne : lignes)
        bloc += Crlf + ligne;
    return bloc;
}

// Writes the case that gathers one table's posted values. A field adds its `= ?` to $debstr and
// its value to $valeurs in the same step, which keeps placeholders and values in the same order
// and number.
QString ScriptModificationServeur::MiseAJour(int32_t numtable)
{
    QString texte = Crlf + QStringLiteral(" case \"[Table") + QString::number(numtable) + QStringLiteral("]\":") + Crlf
        + QStringLiteral("$numtablesel = ") + QString::number(numtable) + QLatin1Char(';');
    const QList<ChampServeur> champs =
        ChampServeur::Lire(QStringLiteral("Champs.NumTable = ?"), m_objet.ConnexionConfigObjet, {numtable});
    // The checks go first: the file block below takes no file once $erreurs is filled, and the end
    // of Texte then shows the errors instead of updating.
    texte += Crlf + ControlesServeur::Lignes(champs, m_objet.ConnexionConfigObjet, true);
    for (const ChampServeur& champ : champs) {
        const QString valeur = champ.RequetePhp();
        const QString affecte = php(QLatin1Char(',') + champ.Colonne() + QStringLiteral(" = ?"));
        switch (champ.type) {
        case TablesDonnees::ObjetStudio:
        case TablesDonnees::ListeDeRelation:
            break;
        case TablesDonnees::OuiNon:
            // An empty value means an unchecked box. Its '0' is written straight into the SQL with
            // no placeholder, so nothing may be added to $valeurs on that side.
            texte += Crlf + QStringLiteral("if (") + valeur + QStringLiteral(" === \"\") {") + Crlf
                + QStringLiteral("$debstr = $debstr . ") + php(QLatin1Char(',') + champ.Colonne() + QStringLiteral(" = '0'"))
                + QLatin1Char(';') + Crlf + QStringLiteral("} else {") + Crlf + QStringLiteral("$debstr = $debstr . ")
                + affecte + QStringLiteral("; $valeurs[] = ") + CodePhp::OuiNon(valeur) + QLatin1Char(';') + Crlf
                + QStringLiteral("}");
            break;
        case TablesDonnees::FichierImage:
        case TablesDonnees::FichierAutre: {
            // Raised while the text is being written and not lowered here, so the flag can be
            // relied on only after Texte has run.
            m_objet.UploadFichier = true;
            QStringList litteraux;
            for (const QString& extension : ControlesServeur::Extensions(champ, m_objet.ConnexionConfigObjet))
                litteraux << php(extension);
            // A null $File, from an earlier error or from ovx_fichier, adds neither column nor
            // value, so the stored name is kept.
            texte += Crlf + QStringLiteral("if (count($_FILES) >= 1) {") + Crlf
                + QStringLiteral("$File = $erreurs ? null : ovx_fichier(") + champ.NomPhp() + QStringLiteral(", [")
                + litteraux.join(QStringLiteral(", ")) + QStringLiteral("], ")
                + (champ.type == TablesDonnees::FichierImage ? QStringLiteral("true") : QStringLiteral("false"))
                + QStringLiteral(", $erreurs);") + Crlf + QStringLiteral("if ($File !== null) {") + Crlf
                + QStringLiteral("$debstr = $debstr . ") + affecte + QStringLiteral("; $valeurs[] = $File;") + Crlf
                + QStringLiteral("}") + Crlf + QStringLiteral("$File = null;") + Crlf + QStringLiteral("}");
            break;
        }
        default:
            texte += Crlf + QStringLiteral("$debstr = $debstr . ") + affecte + QStringLiteral("; $valeurs[] = ") + valeur
                + QLatin1Char(';');
        }
    }
    return texte + Crlf + QStringLiteral("break;");
}
