// The PHP that the data-table object's own page runs on the posted form: one case per chosen
// table, labelled as the form's table chooser names it. The search builds the condition
// $wherestr, the input the column list $debstr and the placeholder list $finstr of a new record;
// the posted values go to $wherevaleurs or $valeurs, bound by the page, never into the SQL
// text. The page around (the templates of VezuzIde) starts $boolfirst true and the lists empty,
// runs the cases, then the query.
#include "cells/donnees/webConfigObjet.h"

#include "cells/TablesDonnees.h"
#include "cells/donnees/ChampServeur.h"
#include "cells/donnees/ControlesServeur.h"
#include "cells/donnees/ScriptModificationServeur.h"
#include "cells/donnees/TablesChoisies.h"
#include "style/WebStyle.h"
#include "webutils/CodePhp.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

#include <QStringList>

namespace {

// Puts the line break before each text rather than after it, so a block can follow whatever was
// written last, and an empty list adds nothing. Texts a and b give break, a, break, b; a caller
// that wants a closing break adds it itself.
QString lignes(const QStringList& liste)
{
    QString texte;
    for (const QString& ligne : liste)
        texte += Crlf + ligne;
    return texte;
}

QString php(const QString& texte)
{
    return WebUtils::LitteralPhp(texte);
}

// The fields that a form shows: in `usage` or in both.
QList<ChampServeur> champsMontres(int32_t numtable, int16_t usage, Connexion* con)
{
    // The bound values follow the order of the question marks: the usage, the shared usage, then
    // the table. The parentheses are needed because And binds tighter than Or: without them the
    // first usage would match in every table.
    return ChampServeur::Lire(QStringLiteral("(Champs.CheckChamp = ? OR Champs.CheckChamp = ?) and Champs.NumTable = ?"),
                              con, {usage, int16_t(TablesDonnees::RechercheEtSaisie), numtable});
}

// `k` is the field's rank in its table, counted from 1. A condition and its value are added in the
// same branch, so the question marks of $wherestr and the entries of $wherevaleurs keep the same
// number and order.
QString brasRecherche(const ChampServeur& champ, int k)
{
    const QString valeur = champ.RequetePhp();
    const QString condition = QStringLiteral("$wherestr = ") + php(champ.Colonne() + QStringLiteral(" like ?"))
        + QStringLiteral("; $wherevaleurs[] = ovx_contient(") + valeur + QStringLiteral(");");
    // A blank field or the choice "(Tous)" sets no condition: the arm is passed over and
    // $boolfirst keeps its value.
    const QString debut = QStringLiteral("if (") + valeur + QStringLiteral(" !== \"(Tous)\" AND ") + valeur
        + QStringLiteral(" !== \"\") { ");
    // No other field of the table comes before this one, so it assigns $wherestr without testing
    // $boolfirst.
    if (k == 1)
        return lignes({debut, condition, QStringLiteral("$boolfirst = false;"), QStringLiteral("}")}) + Crlf;
    // A later field has to test $boolfirst, because those ahead of it may all be blank. With A
    // blank and B filled, B takes the else branch and $wherestr is "B like ?"; with both filled it
    // is "A like ? And B like ?".
    return lignes({debut, QStringLiteral("if ($boolfirst == false) {"),
                   QStringLiteral("$wherestr = $wherestr . ") + php(QStringLiteral(" And ") + champ.Colonne()
                                                                    + QStringLiteral(" like ?"))
                       + QStringLiteral("; $wherevaleurs[] = ovx_contient(") + valeur + QStringLiteral(");"),
                   QStringLiteral("} else {"), condition, QStringLiteral("$boolfirst = false;"), QStringLiteral("}"),
                   QStringLiteral("}")})
        + Crlf;
}

// The saving of an upload, under the checks already made: nothing is saved once a check failed.
QString enregistrementFichier(const ChampServeur& champ, const QStringList& extensions)
{
    QStringList litteraux;
    for (const QString& extension : extensions)
        litteraux << php(extension);
    // When $erreurs already holds something, $File is null and the arm built by brasSaisie leaves
    // the column out of the record. The third argument is true for a picture field and false for
    // another file.
    return QStringLiteral("$File = $erreurs ? null : ovx_fichier(") + champ.NomPhp() + QStringLiteral(", [")
        + litteraux.join(QStringLiteral(", ")) + QStringLiteral("], ")
        + (champ.type == TablesDonnees::FichierImage ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral(", $erreurs);");
}

// Keeps three lists in step: a column in $debstr has one entry in $finstr, and a question mark
// there has one value in $valeurs. For A = x, a yes/no field B left blank and C = z, they end as
// "A,B,C", "?,'0',?" and [x, z].
QString brasSaisie(const ChampServeur& champ, int k, Connexion* con)
{
    const QString valeur = champ.RequetePhp();
    const QString colonne = php(champ.Colonne());
    const QString suite = php(QLatin1Char(',') + champ.Colonne());
    const QString lie = QStringLiteral("$valeurs[] = ")
        + (champ.type == TablesDonnees::OuiNon ? CodePhp::OuiNon(valeur) : valeur) + QLatin1Char(';');
    // These two types give no arm, yet the caller has already counted them in `k`. If one is the
    // table's first field, the next has k = 2, finds $boolfirst still true and starts the lists
    // through its else branch.
    if (champ.type == TablesDonnees::ObjetStudio || champ.type == TablesDonnees::ListeDeRelation)
        return QString();
    if (champ.EstFichier()) {
        // Opens two blocks, the test on $_FILES and the test on $File. `fin` closes the first one
        // only, so the lines put between them must close the second.
        const QStringList debut{QStringLiteral("if (count($_FILES) >= 1) {"),
                                enregistrementFichier(champ, ControlesServeur::Extensions(champ, con)),
                                QStringLiteral("if ($File !== null) {")};
        const QStringList fin{QStringLiteral("$File = null;"), QStringLiteral("}")};
        if (k == 1)
            return lignes(debut + QStringList{QStringLiteral("$debstr = ") + colonne + QStringLiteral("; "),
                                              QStringLiteral("$finstr = \"?\"; $valeurs[] = $File;"),
                                              QStringLiteral("$boolfirst = false;"), QStringLiteral("}")}
                          + fin);
        return lignes(debut
                      + QStringList{QStringLiteral("if ($boolfirst == false) {"),
                                    QStringLiteral("$debstr = $debstr .  ") + suite + QStringLiteral("; "),
                                    QStringLiteral("$finstr = $finstr . \",?\"; $valeurs[] = $File;"),
                                    QStringLiteral("} else {"),
                                    QStringLiteral("$debstr =$debstr .  ") + colonne + QStringLiteral("; "),
                                    QStringLiteral("$finstr = $finstr . \"?\"; $valeurs[] = $File;"),
                                    QStringLiteral("$boolfirst = false;"), QStringLiteral("}"), QStringLiteral("}")}
                      + fin);
    }
    // An unanswered yes/no field is stored as '0', where the other types leave their column out.
    // The '0' is a literal in $finstr, so nothing goes to $valeurs: a value added there would
    // shift the following ones against their question marks.
    if (champ.type == TablesDonnees::OuiNon && k == 1)
        return lignes({QStringLiteral("if (") + valeur + QStringLiteral(" === \"\") {"),
                       QStringLiteral("$debstr = ") + colonne + QLatin1Char(';'), QStringLiteral("$finstr= \"'0'\";"),
                       QStringLiteral("$boolfirst = false;"), QStringLiteral("} else {"),
                       QStringLiteral("$debstr = $debstr . ") + colonne + QLatin1Char(';'),
                       QStringLiteral("$finstr = \"?\"; ") + lie, QStringLiteral("$boolfirst = false;"),
                       QStringLiteral("}")});
    const QString siRempli = QStringLiteral("if (") + valeur + QStringLiteral(" !== \"\") { ");
    if (k == 1)
        return lignes({siRempli, QStringLiteral("$debstr = ") + colonne + QStringLiteral("; "),
                       QStringLiteral("$finstr = \"?\"; ") + lie, QStringLiteral("$boolfirst = false;"),
                       QStringLiteral("}")})
            + Crlf;
    QStringList arm{siRempli,
                    QStringLiteral("if ($boolfirst == false) {"),
                    QStringLiteral("$debstr = $debstr . ") + suite + QStringLiteral("; "),
                    QStringLiteral("$finstr = $finstr . \",?\"; ") + lie,
                    QStringLiteral("} else {"),
                    QStringLiteral("$debstr = ") + colonne + QStringLiteral("; "),
                    QStringLiteral("$finstr = \"?\"; ") + lie,
                    QStringLiteral("$boolfirst = false;"),
                    QStringLiteral("}")};
    // The last brace of `arm` so far ends the inner test on $boolfirst, so the outer test on the
    // value is still open and can take this else.
    if (champ.type == TablesDonnees::OuiNon)
        arm << QStringLiteral("} else {") << QStringLiteral("if ($boolfirst == false) {")
            << QStringLiteral("$debstr = $debstr . ") + suite + QStringLiteral("; ")
            << QStringLiteral("$finstr = $finstr . \",'0'\";") << QStringLiteral("} else {")
            << QStringLiteral("$debstr = $debstr . ") + colonne + QStringLiteral("; ")
            << QStringLiteral("$finstr = $finstr . \"'0'\";") << QStringLiteral("$boolfirst = false;")
            << QStringLiteral("}");
    // Closes the else just added for a yes/no field, or the test on the value for the other types.
    arm << QStringLiteral("}");
    return lignes(arm) + Crlf;
}

} // namespace

QString webConfigObjet::GenereCase()
{
    // The labels' class, which only the modification form shows.
    WebStyle style;
    if (StyleTexte == -1)
        style.StyleName = QStringLiteral("normal");
    else
        style.Ouvrir(StyleTexte, ConnexionConfigObjet);

    const bool recherche = TypeConfigObjet == Recherche;
    // Returns before the options are read, so the members saved below are not touched here for a
    // modification.
    if (TypeConfigObjet == Modification)
        return ScriptModificationServeur(*this, style.StyleName).Texte();
    if (!recherche && TypeConfigObjet != Saisie)
        return QString();

    // The search passes the lines per page and link style without keeping them; the input has
    // neither, only its redirect page.
    const int32_t lignesGardees = NbLignesPages;
    const int32_t styleGarde = StyleLienPagesSuite;
    const int32_t redirectionGardee = NumPageRedirection;
    const QList<int32_t> choisies = LitOptionsTables(recherche);
    NbLignesPages = lignesGardees;
    StyleLienPagesSuite = styleGarde;
    // For the input, NumPageRedirection keeps what LitOptionsTables left in it. ExporterASP writes
    // that number for its <REDIRPAGES> marker, so it has to call this method first.
    if (recherche)
        NumPageRedirection = redirectionGardee;

    QString texte;
    for (const int32_t numtable : TablesChoisies::DuDesign(numobjet, choisies, ConnexionConfigObjet)) {
        texte += Crlf + QStringLiteral(" Case \"") + TablesDonnees::NomTable(numtable) + QStringLiteral("\":");
        const QList<ChampServeur> champs =
            champsMontres(numtable, recherche ? TablesDonnees::Recherche : TablesDonnees::Saisie, ConnexionConfigObjet);
        // The checks go ahead of the fields' arms because a file arm reads $erreurs to decide
        // whether to save the upload.
        texte += Crlf + QStringLiteral("$numtable = ") + QString::number(numtable) + QLatin1Char(';') + Crlf
            + ControlesServeur::Lignes(champs, ConnexionConfigObjet, !recherche);
        // Starts again for each table: a case runs alone, and its own first field opens the lists.
        int k = 0;
        for (const ChampServeur& champ : champs) {
            ++k;
            if (recherche)
                texte += brasRecherche(champ, k);
            else {
                // The flag is only raised here; ExporterASP clears it before the generation and
                // again once the input page is filled.
                if (champ.EstFichier())
                    UploadFichier = true;
                texte += brasSaisie(champ, k, ConnexionConfigObjet);
            }
        }
        texte += Crlf + QStringLiteral("break;") + Crlf;
    }
    return texte;
}
