// The browser's checks of a data-table object's forms: one "case" arm per chosen table, which the
// page's validation function runs on the table chosen in the form. An arm stops the form at the
// first field it finds wrong, with an alert; the page's function supplies `form` and the mask
// test `CheckChamp`.
#include "cells/donnees/webConfigObjet.h"

#include "cells/TablesDonnees.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

#include <QStringList>

namespace {

// Stands for the object's type text, so that the checks can be chosen by a switch. Autre takes any
// other type and leads to no check.
enum class Formulaire { Recherche, Saisie, Modification, Autre };

// What a section checks; its fields come in their form order.
enum class Section { Obligatoires, Masques, Images, AutresFichiers };

// Which fields of the table a section takes: those of the search form, of the input form, or all.
enum class Usage { Recherche, Saisie, Tous };

// One pass over a table's fields: what is checked, and on which of them.
struct Etape
{
    Section section;
    Usage usage;
};

// The modification page checks every field it has for requirement and mask, but files only on
// the fields that the input form shows.
QList<Etape> etapes(Formulaire formulaire)
{
    // The order of a list is the order of the checks in the browser, so on the input and
    // modification forms an empty required field is reported before a wrong mask. The search
    // requires nothing, since its PHP reads a blank field as no condition.
    switch (formulaire) {
    case Formulaire::Recherche:
        return {{Section::Masques, Usage::Recherche}};
    case Formulaire::Saisie:
        return {{Section::Obligatoires, Usage::Saisie},
                {Section::Masques, Usage::Saisie},
                {Section::Images, Usage::Saisie},
                {Section::AutresFichiers, Usage::Saisie}};
    case Formulaire::Modification:
        return {{Section::Obligatoires, Usage::Tous},
                {Section::Masques, Usage::Tous},
                {Section::Images, Usage::Saisie},
                {Section::AutresFichiers, Usage::Saisie}};
    case Formulaire::Autre:
        break;
    }
    return {};
}

// Whatever the section and usage, the query has a single question mark, the table number, which
// the caller binds. The other values are enum constants written in as numbers.
QString requeteSection(Etape etape)
{
    const bool masques = etape.section == Section::Masques;
    QString sql = QStringLiteral("Select Champs.NumChamp, Critere.CodeCritere, Critere.CodeCritereSQL");
    // Only the masks need TypeControle. Joining it for the other sections would drop the fields
    // that have no matching control, and their requirement or file type would go unchecked.
    if (masques)
        sql += QStringLiteral(
            ", TypeControle.MasqueTypeControle from Champs, Critere, TypeControle "
            "where Champs.ControleChamp = TypeControle.NumTypeControle and Champs.ControleChamp <> -1 and ");
    else
        sql += QStringLiteral(" from Champs, Critere where ");
    sql += QStringLiteral("Champs.NumCritere = Critere.NumCritere and Champs.NumTable = ?");
    switch (etape.section) {
    case Section::Obligatoires:
        sql += QStringLiteral(" and Champs.RequisChamp = 1");
        break;
    case Section::Images:
        sql += QStringLiteral(" and Champs.NumTypeData = %1").arg(int(TablesDonnees::FichierImage));
        break;
    case Section::AutresFichiers:
        sql += QStringLiteral(" and Champs.NumTypeData = %1").arg(int(TablesDonnees::FichierAutre));
        break;
    case Section::Masques:
        break;
    }
    // The parentheses keep the Or from undoing the table and section tests before it. Usage::Tous
    // adds no condition, so fields of both forms are taken.
    if (etape.usage == Usage::Recherche)
        sql += QStringLiteral(" and (Champs.CheckChamp = %1 or Champs.CheckChamp = %2)")
                   .arg(int(TablesDonnees::Recherche))
                   .arg(int(TablesDonnees::RechercheEtSaisie));
    else if (etape.usage == Usage::Saisie)
        sql += QStringLiteral(" and (Champs.CheckChamp = %1 or Champs.CheckChamp = %2)")
                   .arg(int(TablesDonnees::Saisie))
                   .arg(int(TablesDonnees::RechercheEtSaisie));
    return sql + QStringLiteral(" order by Champs.Position");
}

// The first line of every block: the field as the form posts it.
QString champCourant(const QString& nom)
{
    // Escapes the name itself, so callers pass it raw. The blocks of an arm each declare fieldCour
    // and may declare StrCour again in the same function, which JavaScript accepts with `var` but
    // would refuse with `let`.
    return QStringLiteral("var fieldCour = form.elements['") + WebUtils::ChaineJs(nom) + QStringLiteral("'];");
}

// The file's extension in small letters, empty without one: the site's pages take an extension
// whatever its case, and so does the browser.
const QString FinDuChemin = QStringLiteral("var StrCour = fieldCour.value.lastIndexOf('.') < 0 ? '' : "
                                           "fieldCour.value.substring(fieldCour.value.lastIndexOf('.') + 1).toLowerCase();");

// `libelle` arrives already escaped for a JavaScript string. The text has no line break at either
// end, so the next block may follow the closing brace directly, as in "}var fieldCour"; this is
// valid because a brace ends the statement.
QString blocObligatoire(const QString& nom, const QString& libelle)
{
    // The doubled backslash leaves \n in the script, where the alert shows it as a line break; a
    // single one would put a real break inside the quoted text and spoil the script.
    return QStringList{champCourant(nom), QStringLiteral("if (fieldCour.value =='') {"),
                       QStringLiteral("alert ('La saisie de \"") + libelle
                           + QStringLiteral("\" est obligatoire! \\n');"),
                       QStringLiteral("return (false);"), QStringLiteral("}")}
        .join(Crlf);
}

// `libelle` and `masque` arrive escaped for a JavaScript string. A blank field passes, because
// whether it may be blank is the business of the required section.
QString blocMasque(const QString& nom, const QString& libelle, const QString& masque, Formulaire formulaire)
{
    // Both texts open a quoted JavaScript string without closing it; the line that adds the mask
    // supplies the end quote and parenthesis.
    const QString message =
        formulaire == Formulaire::Modification
            ? QStringLiteral("alert ('Saisie de \"") + libelle + QStringLiteral("\" ! \\n")
            : QStringLiteral("alert ('Saisie de \"") + libelle + QStringLiteral("\" incorrect! \\n");
    const QString bloc =
        QStringList{champCourant(nom),
                    QStringLiteral("if (fieldCour.value != '') {"),
                    QStringLiteral("var StrCour = CheckChamp(fieldCour.value,'") + masque + QStringLiteral("');"),
                    QStringLiteral("if (!StrCour) {"),
                    message + QStringLiteral(" Veuillez saisir suivant le masque:") + masque + QStringLiteral("');"),
                    QStringLiteral("return (false);"),
                    QStringLiteral("}}")}
            .join(Crlf);
    return formulaire == Formulaire::Modification ? Crlf + bloc : bloc;
}

// Pictures: the four extensions the site's pages store.
QString blocImage(const QString& nom, const QString& libelle, Formulaire formulaire)
{
    // The tests below refuse a value only if it differs from all four extensions. "photo.JPG" is
    // read as jpg and passes, "photo" gives an empty extension and is refused, and an empty field
    // is not tested.
    const QString message = QStringLiteral("alert ('Format de fichier incorrect pour \"") + libelle + QStringLiteral("\" ! \\n");
    const QString bloc =
        QStringList{champCourant(nom),
                    QStringLiteral("if (fieldCour.value != '') {"),
                    FinDuChemin,
                    QStringLiteral("if ((StrCour != 'jpg') && (StrCour != 'jpeg') && (StrCour != 'gif') && "
                                   "(StrCour != 'png'))  {"),
                    message + QStringLiteral(" Seuls les fichiers .jpg, .jpeg, .gif, .png sont autorisés');"),
                    QStringLiteral("return (false);"),
                    QStringLiteral("}}")}
            .join(Crlf);
    return formulaire == Formulaire::Saisie ? Crlf + bloc : bloc;
}

// Other files: the field's own extensions; a field without any is not checked.
QString blocAutreFichier(const QString& nom, const QString& libelle, const QStringList& extensions)
{
    // Without this return the test would be written as "if (){", a syntax error that would stop
    // the whole validation script from loading, not just this field's check.
    if (extensions.isEmpty())
        return QString();
    // The extensions are put in small letters because FinDuChemin lowers the file's own: a
    // configured "PDF" would otherwise match nothing. With pdf and doc, "a.txt" differs from both,
    // so the joined tests are true and the form stops.
    QStringList tests;
    for (const QString& extension : extensions)
        tests << QStringLiteral("(StrCour != '") + WebUtils::ChaineJs(extension.toLower()) + QStringLiteral("')");
    return Crlf
           + QStringList{champCourant(nom),
                         QStringLiteral("if (fieldCour.value != '') {"),
                         FinDuChemin,
                         QStringLiteral("if (") + tests.join(QStringLiteral(" && ")) + QStringLiteral("){"),
                         QStringLiteral("alert ('Format de fichier incorrect pour \"") + libelle
                             + QStringLiteral("\" ! \\n ');"),
                         QStringLiteral("return (false);"),
                         QStringLiteral("}}")}
                 .join(Crlf);
}

// A type that is none of the three is not an error: its arms are generated with nothing but their
// break.
Formulaire formulaireDe(const QString& type)
{
    if (type == webConfigObjet::Recherche)
        return Formulaire::Recherche;
    if (type == webConfigObjet::Saisie)
        return Formulaire::Saisie;
    if (type == webConfigObjet::Modification)
        return Formulaire::Modification;
    return Formulaire::Autre;
}

} // namespace

QString webConfigObjet::GenereVerifForm()
{
    // GenereCase saves several members around this call, but here they are left as the call leaves
    // them. ExporterASP reads NumPageRedirection after this method when it fills the modification
    // page, so moving the call can change that number.
    const QList<int32_t> choisies = LitOptionsTables();
    const Formulaire formulaire = formulaireDe(TypeConfigObjet);
    QString script;
    Recordset tables;
    tables.Open(QStringLiteral("Select NumTable from [Table] where NumObjet = ? order by NumTable"),
                ConnexionConfigObjet, Recordset::LectureSeule, {numobjet});
    for (; !tables.Eof(); tables.MoveNext()) {
        const int32_t numtable = Basic::CLng(tables.Field("NumTable"));
        // A table of the object that is not among the chosen ones gets no arm, so the page's
        // switch has no check for it.
        if (!EstDansCollection(numtable, &choisies))
            continue;
        script += QStringLiteral("case '") + TablesDonnees::NomTable(numtable) + QStringLiteral("':") + Crlf;
        // Sections are the outer loop and fields the inner one, so a whole section is checked
        // before the next begins. On the input form, with a wrong mask in the first field and a
        // required third field left empty, the alert is about the third.
        for (const Etape etape : etapes(formulaire)) {
            Recordset champs;
            champs.Open(requeteSection(etape), ConnexionConfigObjet, Recordset::LectureSeule, {numtable});
            for (; !champs.Eof(); champs.MoveNext()) {
                // The name is kept raw because champCourant escapes it; escaping it here too could
                // give a name that matches no form element. The label is escaped here, once, for
                // the blocks that insert it as it stands.
                const QString nom = TablesDonnees::NomChampFormulaire(numtable, champs.Texte("CodeCritereSQL"));
                const QString libelle = WebUtils::ChaineJs(champs.Texte("CodeCritere"));
                switch (etape.section) {
                case Section::Obligatoires:
                    script += blocObligatoire(nom, libelle);
                    break;
                case Section::Masques:
                    script += blocMasque(nom, libelle, WebUtils::ChaineJs(champs.Texte("MasqueTypeControle")), formulaire);
                    break;
                case Section::Images:
                    script += blocImage(nom, libelle, formulaire);
                    break;
                case Section::AutresFichiers:
                    // The extensions are read for this one field by its number, which is why the
                    // query selects NumChamp. An empty list adds nothing to the script.
                    script += blocAutreFichier(
                        nom, libelle, TablesDonnees::ExtensionsChamp(ConnexionConfigObjet, Basic::CLng(champs.Field("NumChamp"))));
                    break;
                }
            }
        }
        // Written even when no field gave a block, so that the arm does not run on into the next
        // table's checks. The leading break separates it from the last block, which ends without
        // one.
        script += Crlf + QStringLiteral("break;") + Crlf;
    }
    return script;
}
