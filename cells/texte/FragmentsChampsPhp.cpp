/*
 * Builds, as strings, the PHP and HTML that show a bound text's fields; none of it runs here. The
 * PHP variables carry the text's number, so that several texts in one page keep separate
 * connections and records. The code from Ouverture has to come first in the page, since it sets
 * the connection and the record that the other fragments read. SelonEnregistrement then wraps the
 * finished body, and the field fragments go inside that body. Fragments open and close PHP braces
 * across several blocks, so their pieces must stay together and in order.
 */
#include "cells/texte/FragmentsChampsPhp.h"

#include "cells/TablesDonnees.h"
#include "webutils/CodePhp.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QStringList>

namespace {

// The separator goes between entries and not after the last; an empty first entry therefore makes
// the fragment begin with a line break.
QString lignes(const QStringList& l)
{
    return l.join(Crlf);
}

} // namespace

// The function looks up a block by its id and shows or hides it according to `check`. ListeLiee's
// checkboxes call it with the id of their block and their own checked state, so the ids written
// there must agree on both sides.
QString FragmentsChampsPhp::ScriptShowRelation()
{
    return lignes({QStringLiteral("<script language=\"javascript\">"),
                   QStringLiteral("function ShowRelation(ValeurTable,check){"),
                   QStringLiteral("if (check == true) {"),
                   QStringLiteral("document.all.item(ValeurTable,0).style.display = 'block';"),
                   QStringLiteral("}"),
                   QStringLiteral("else{"),
                   QStringLiteral("document.all.item(ValeurTable,0).style.display = 'none';"),
                   QStringLiteral("}}"),
                   QStringLiteral("</script>")});
}

QString FragmentsChampsPhp::champ(const QString& colonne) const
{
    // For text 12 and column titre this gives $rs_12['titre']. The name goes through LitteralPhp
    // because it stands inside PHP code.
    return QStringLiteral("$rs_") + m_texte + QLatin1Char('[') + WebUtils::LitteralPhp(colonne) + QLatin1Char(']');
}

// Opens a brace that the caller has to close. PHP's isset is false for an absent column, for a
// null value and for a null record, so the guarded part prints nothing in those three cases and
// raises no warning.
QString FragmentsChampsPhp::existe(const QString& colonne) const
{
    return CodePhp::Bloc(QStringLiteral("if (isset(") + champ(colonne) + QStringLiteral(")) {"));
}

QString FragmentsChampsPhp::Ouverture(int32_t numtab) const
{
    const QString n = m_texte;
    // The number is tested with is_numeric before the query and bound as an integer: "12" looks up
    // record 12, while "abc" leaves the record null without a query. COALESCE is needed because
    // comparing a NULL EtatProduit with <> gives NULL, which would drop records whose state was
    // never set. $NumPagePrec is left alone when already set, so an including page can impose its
    // own.
    return lignes({QStringLiteral("<?php"),
                   QStringLiteral("$con_") + n + QStringLiteral(" = ovx_base();"),
                   QStringLiteral("if (!isset($NumPagePrec)) $NumPagePrec = basename($_SERVER['SCRIPT_NAME'], '.php');"),
                   QStringLiteral("$NumProd_") + n
                       + QStringLiteral(" = isset($NumEnreg) ? $NumEnreg : ovx_recu($_GET, 'NumProdCourant');"),
                   QStringLiteral("$rs_") + n + QStringLiteral(" = is_numeric($NumProd_") + n + QStringLiteral(") ? $con_")
                       + n + QStringLiteral("->ligne(")
                       + WebUtils::LitteralPhp(QStringLiteral("SELECT * FROM ")
                                               + WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(numtab))
                                               + QStringLiteral(" WHERE num = ? AND COALESCE(`EtatProduit`, '') <> 'Supprimer'"))
                       + QStringLiteral(", [(int)$NumProd_") + n + QStringLiteral("]) : null;"),
                   QStringLiteral("?>")})
           + Crlf;
}

const QString FragmentsChampsPhp::MessageAbsent = QStringLiteral("Cet enregistrement n'existe pas ou a été supprimé.");

QString FragmentsChampsPhp::SelonEnregistrement(const QString& corps) const
{
    // `corps` is inserted as it is, so it must be finished page code with its braces balanced: a
    // brace left open would capture the else that follows. The message is plain text and is
    // escaped here.
    return CodePhp::Bloc(QStringLiteral("if ($rs_") + m_texte + QStringLiteral(" !== null) {")) + corps
           + CodePhp::Bloc(QStringLiteral("} else {")) + QStringLiteral("<p class=\"normal\">")
           + TexteHtml::Echapper(MessageAbsent, TexteHtml::PageGeneree) + QStringLiteral("</p>")
           + CodePhp::Bloc(QStringLiteral("}"));
}

QString FragmentsChampsPhp::Valeur(const QString& colonne) const
{
    // Three blocks: the isset guard, the print, and the brace that closes the guard.
    return lignes({existe(colonne), CodePhp::Bloc(QStringLiteral("echo ovx_html(") + champ(colonne) + QStringLiteral(");")),
                   CodePhp::Bloc(QStringLiteral("}"))});
}

QString FragmentsChampsPhp::OuiNon(const QString& colonne) const
{
    // The cast to string makes the number 1 and the text "1" both print Oui. Other set values,
    // such as 0, print Non, and a null prints neither word because the guard fails. The last block
    // closes two braces, the else and the guard.
    return lignes({existe(colonne),
                   CodePhp::Bloc(QStringLiteral("if ((string)") + champ(colonne) + QStringLiteral(" === '1') {")),
                   QStringLiteral("Oui"), CodePhp::Bloc(QStringLiteral("} else {")), QStringLiteral("Non"),
                   CodePhp::Bloc(QStringLiteral("} }"))});
}

QString FragmentsChampsPhp::Image(const QString& colonne) const
{
    // Two tests are nested: isset stops a null, the inner one stops an empty name, which would
    // otherwise give a picture without a file. The name is put in lower case for the address, so
    // the files in the folder must be named that way on a server that tells case apart.
    return lignes({existe(colonne),
                   QLatin1Char('\t') + CodePhp::Bloc(QStringLiteral("if (") + champ(colonne) + QStringLiteral(" != '') {")),
                   QStringLiteral("\t\t<img src=\"../fichiers/")
                       + CodePhp::Bloc(QStringLiteral("echo ovx_html(strtolower(") + champ(colonne) + QStringLiteral("));"))
                       + QStringLiteral("\" border=\"0\"/>"),
                   QLatin1Char('\t') + CodePhp::Bloc(QStringLiteral("}")), CodePhp::Bloc(QStringLiteral("}"))});
}

QString FragmentsChampsPhp::Fichier(const QString& colonne, const QString& presentation) const
{
    // The opening of the link serves both forms below. The address uses the name in lower case,
    // whereas the label printed later keeps the stored case.
    const QString lien = QStringLiteral("<a href=\"../fichiers/")
                         + CodePhp::Bloc(QStringLiteral("echo ovx_html(strtolower(") + champ(colonne) + QStringLiteral("));"))
                         + QStringLiteral("\">");
    if (presentation.isEmpty())
        return lignes({existe(colonne), lien,
                       CodePhp::Bloc(QStringLiteral("echo ovx_html(") + champ(colonne) + QStringLiteral(");")),
                       QStringLiteral("</a>"), CodePhp::Bloc(QStringLiteral("}"))});
    // The first closing brace ends the test on `presentation` and stands before the end of the
    // anchor. A label that is not set thus leaves a link without words, but the anchor is still
    // closed.
    return lignes({existe(colonne), lien, existe(presentation),
                   CodePhp::Bloc(QStringLiteral("echo ovx_html(") + champ(presentation) + QStringLiteral(");")),
                   CodePhp::Bloc(QStringLiteral("}")) + QStringLiteral("</a>"), CodePhp::Bloc(QStringLiteral("}"))});
}

QString FragmentsChampsPhp::Relation(const QString& colonne, int32_t tableLiee, const QString& colonneLiee) const
{
    const QString n = m_texte;
    const QString rel = QStringLiteral("$rs_rel_") + n;
    // The column to print, read from the linked record instead of the current one.
    const QString lie = rel + QLatin1Char('[') + WebUtils::LitteralPhp(colonneLiee) + QLatin1Char(']');
    // The value stored in `colonne` is the num of a record of the linked table: a stored 7 fetches
    // the record whose num is 7 and prints its `colonneLiee`. An empty value, an absent record or
    // an unset column prints nothing. The variable is cleared before the query and unset at the
    // end, so that another relation of the same text can use the same name without finding the
    // earlier record.
    return lignes({QString(),
                   CodePhp::Bloc(QStringLiteral("if (isset(") + champ(colonne) + QStringLiteral(") && ") + champ(colonne)
                       + QStringLiteral(" != '') {")),
                   CodePhp::Bloc(rel + QStringLiteral(" = null;")),
                   CodePhp::Bloc(QStringLiteral("$sql = ")
                       + WebUtils::LitteralPhp(QStringLiteral("SELECT * FROM ")
                                               + WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(tableLiee))
                                               + QStringLiteral(" WHERE num = ?"))
                       + QLatin1Char(';')),
                   CodePhp::Bloc(rel + QStringLiteral(" = $con_") + n + QStringLiteral("->ligne($sql, [(int)") + champ(colonne)
                       + QStringLiteral("]);")),
                   CodePhp::Bloc(QStringLiteral("if (") + rel + QStringLiteral(" !== null) {")),
                   CodePhp::Bloc(QStringLiteral("if (isset(") + lie + QStringLiteral(")) {")),
                   CodePhp::Bloc(QStringLiteral("echo ovx_html(") + lie + QStringLiteral(");")),
                   CodePhp::Bloc(QStringLiteral("}")),
                   CodePhp::Bloc(QStringLiteral("}")),
                   CodePhp::Bloc(rel + QStringLiteral(" = null;")),
                   CodePhp::Bloc(QStringLiteral("unset(") + rel + QStringLiteral(");")),
                   CodePhp::Bloc(QStringLiteral("}"))});
}

// Uses PHP's colon form of switch, closed by endswitch, because HTML stands between the cases. A
// column that is not set is read as null without a warning. There is no default case, so a value
// that matches no branch prints nothing. PHP compares switch values loosely: 1 and "1" reach the
// same case.
QString FragmentsChampsPhp::ObjetPage(const QString& colonne, const QList<Branche>& branches) const
{
    // Nothing may stand between a switch and its first case: each line ends in a tag that eats
    // its line break, and every branch stops at its own break.
    QString s = CodePhp::Bloc(QStringLiteral("switch (") + champ(colonne) + QStringLiteral(" ?? null):"));
    for (const Branche& b : branches) {
        s += Crlf + CodePhp::Bloc(QStringLiteral("case ") + WebUtils::LitteralPhp(b.valeur) + QLatin1Char(':'));
        // A branch without content still gets its case and its break, so its value is recognised
        // and shows nothing. With branches 3 (content) and 4 (none), the result is case 3, its
        // HTML, break, then case 4 and break directly.
        if (b.avecContenu)
            s += Crlf + b.html + Crlf;
        s += CodePhp::Bloc(QStringLiteral("break;"));
    }
    return s + Crlf + CodePhp::Bloc(QStringLiteral("endswitch;"));
}

// Writes a checkbox that opens a hidden block, and in it a table with one row per record of the
// list. The current record's num selects those records, and the template is repeated by a PHP loop
// on the site, not by a loop here.
QString FragmentsChampsPhp::ListeLiee(const QString& colonne, const Liste& liste) const
{
    const QString n = m_texte;
    const QString li = QStringLiteral("$rs_li_") + n;
    const QString rs = QStringLiteral("$rs_") + n;
    const QString id = TexteHtml::Echapper(colonne);
    // The order matters: backslashes are doubled first, then apostrophes get one. The other way
    // round, the backslash just added before an apostrophe would itself be doubled and the
    // apostrophe would end the JavaScript string.
    const QString idJs = QString(id).replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    // For text 12 listing table 8: ModListe12.php?NumTableSel=8. Further parameters are appended
    // to it below.
    const QString page = QStringLiteral("ModListe") + n + QStringLiteral(".php?NumTableSel=")
                         + QString::number(liste.tableListe);
    // The addresses stand in HTML attributes: their ampersands are written as references.
    const QString suite = QStringLiteral("&amp;NumProd=") + CodePhp::Bloc(QStringLiteral("echo (int)$NumEnreg;"))
                          + QStringLiteral("&amp;NumPagePrec=") + CodePhp::Bloc(QStringLiteral("echo rawurlencode($NumPagePrec);"))
                          + QStringLiteral("&amp;NumProdPrec=") + CodePhp::Bloc(QStringLiteral("echo (int)(") + rs + QStringLiteral("['num'] ?? 0);"));
    // With a current record, the block's id ends in its num, so the same list shown for several
    // records keeps distinct blocks: column liste and record 7 give liste_7 in both the checkbox
    // and the block. Either branch opens one block, closed once at the end. The loop points
    // $NumEnreg at the listed row, because the template and the links read it; the old value is
    // kept in $NumEnregSauve. The template comes last and leaves its table cell open for what
    // follows.
    QStringList l{QString(),
                  ScriptShowRelation() + CodePhp::Bloc(li + QStringLiteral(" = null;")),
                  CodePhp::Bloc(QStringLiteral("$sql = ")
                      + WebUtils::LitteralPhp(QStringLiteral("SELECT * FROM ")
                                              + WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(liste.tableListe))
                                              + QStringLiteral(" WHERE (`EtatProduit` IS NULL OR `EtatProduit` <> "
                                                               "'Supprimer') AND ")
                                              + WebUtils::IdentifiantMariaDb(liste.colonneRetour) + QStringLiteral(" = ?"))
                      + QLatin1Char(';')),
                  CodePhp::Bloc(li + QStringLiteral(" = $con_") + n + QStringLiteral("->lignes($sql, [(string)(") + rs
                      + QStringLiteral("['num'] ?? '')]);")),
                  CodePhp::Bloc(QStringLiteral("if (") + rs + QStringLiteral(" !== null) {")),
                  QStringLiteral("<input type=\"checkbox\" onclick=\"Javascript:ShowRelation('") + idJs
                      + QStringLiteral("' + '_' + '") + CodePhp::Bloc(QStringLiteral("echo (int)") + rs + QStringLiteral("['num'];"))
                      + QStringLiteral("',this.checked)\">"),
                  QStringLiteral("<div id=\"") + id + CodePhp::Bloc(QStringLiteral("echo '_' . (int)") + rs + QStringLiteral("['num'];"))
                      + QStringLiteral("\" style=\"display:none\">"),
                  CodePhp::Bloc(QStringLiteral("} else {")),
                  QStringLiteral("<input type=\"checkbox\" onclick=\"Javascript:ShowRelation('") + idJs
                      + QStringLiteral("',this.checked)\">"),
                  QStringLiteral("<div id=\"") + id + QStringLiteral("\" style=\"display:none\">"),
                  CodePhp::Bloc(QStringLiteral("}")),
                  QStringLiteral("<table border=\"0\">"),
                  CodePhp::Bloc(QStringLiteral("$NumEnregSauve = $NumEnreg ?? null;")),
                  CodePhp::Bloc(QStringLiteral("foreach (") + li + QStringLiteral(" as $ligne_li_") + n + QStringLiteral(") {")),
                  CodePhp::Bloc(QStringLiteral("$NumEnreg = (int)$ligne_li_") + n + QStringLiteral("['num'];")),
                  QStringLiteral("<tr><td>"),
                  liste.modele};
    // Starts by closing the cell left open and opens another, which stays open in turn. The link
    // is written inside the loop, so its NumProd is the listed row's number, while NumProdPrec is
    // the master's.
    if (liste.modifier)
        l << QStringLiteral("</td><td><a class=\"") + liste.classe + QStringLiteral("\" href=\"javascript:openwinform('")
                 + page + QStringLiteral("&amp;Action=Modif") + suite + QStringLiteral("',400,380)\">(Modifier)</a>");
    // Same cell handling as above, so the two links can appear together or singly. This one is an
    // ordinary address that leaves the page instead of going through openwinform.
    if (liste.supprimer)
        l << QStringLiteral("</td><td><a class=\"") + liste.classe + QStringLiteral("\" href=\"") + page
                 + QStringLiteral("&amp;Action=Supp") + suite + QStringLiteral("\">(Supprimer)</a>");
    // Closes the last cell and row inside the loop, then the loop itself. $NumEnreg is restored
    // after the loop; otherwise the rest of the page would go on with the last listed row as its
    // record.
    l << QStringLiteral("</td></tr>") << CodePhp::Bloc(QStringLiteral("}")) << CodePhp::Bloc(li + QStringLiteral(" = null;"))
      << CodePhp::Bloc(QStringLiteral("$NumEnreg = $NumEnregSauve;")) << QStringLiteral("</table></div>")
      << CodePhp::Bloc(QStringLiteral("unset(") + li + QStringLiteral(");"));
    return lignes(l);
}
