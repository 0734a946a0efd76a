// The forms of the data-table object: the frame of one block per chosen table, the rows of the
// search and input forms per data type and presentation, in the studio's preview and in the
// site's page, and the modification list; every page text is PHP that PHP itself accepts.
#include "cells/WebLigne.h"
#include "tests/cells/donnees/FormulairesChampsDeTest.h"

#include <QList>
#include <tuple>

namespace {

using FormulairesChampsTest = FormulairesChampsDeTest;

// The expected texts join their lines with this because whole rows are compared character for
// character, and the generated page ends its lines with CR LF. A bare "\n" in an expected text
// would fail the comparison.
const QString Crlf = QStringLiteral("\r\n");

// The frame is a single cell holding one div per chosen table. The first div is displayed and the
// others are hidden, whichever way round the options name the tables.
TEST_F(FormulairesChampsTest, OneBlockPerChosenTableTheFirstInNumberOrderShown)
{
    const int32_t maisons = table(QStringLiteral("Maisons"));
    const int32_t terrains = table(QStringLiteral("Terrains"));
    // This table exists but no option text names it, so a block for it would show that the frame
    // lists the design's tables instead of the chosen ones.
    table(QStringLiteral("Bureaux"));
    // Each call of arg replaces every occurrence of the lowest marker left, so the first fills
    // both the div's and the inner table's id for maisons, and the second does the same for
    // terrains.
    const QString attendu =
        QStringLiteral("<tr><td width=\"100%\" colspan=\"2\" align=\"center\">"
                       "<div id=\"Table%1\" style=\"display:block\"><table id=\"%1\" width=\"100%\">"
                       "</table></div><div id=\"Table%2\" style=\"display:none\">"
                       "<table id=\"%2\" width=\"100%\"></table></div></td></tr>")
            .arg(maisons)
            .arg(terrains);
    // Three forms by two option texts give six runs. The first text adds 99, a number no table
    // has, and the second names the tables in reverse; neither may change the frame.
    for (const QString& type : {webConfigObjet::Recherche, webConfigObjet::Saisie, webConfigObjet::Modification})
        for (const QString& options : {QStringLiteral("10;-1;%1;%2;99;"), QStringLiteral("10;-1;%2;%1;")}) {
            SCOPED_TRACE(qPrintable(type + " " + options));
            // If the tables have the numbers 1 and 2, the second text becomes "10;-1;2;1;", yet
            // block 1 must still come first and be the one displayed. Only the search form runs
            // here as the site's page.
            webConfigObjet o = objet(type, options.arg(maisons).arg(terrains));
            // The input form's blocks hold the rights on the site: the preview here.
            EXPECT_EQ(o.GenereFormulaireChamps(type != webConfigObjet::Saisie && type != webConfigObjet::Modification),
                      attendu);
        }

    // The catalogue has no form: the blocks stay empty.
    EXPECT_EQ(objet(webConfigObjet::Catalogue, QStringLiteral("10;-1;%1;").arg(maisons)).GenereFormulaireChamps(true),
              QStringLiteral("<tr><td width=\"100%\" colspan=\"2\" align=\"center\"><div id=\"Table%1\" "
                             "style=\"display:block\"><table id=\"%1\" width=\"100%\"></table></div></td></tr>")
                  .arg(maisons));
    // With nothing to show, the row and its cell are still written, only empty, so the page around
    // them keeps its structure.
    const QString vide = QStringLiteral("<tr><td width=\"100%\" colspan=\"2\" align=\"center\"></td></tr>");
    // Three ways to have no block: a head without table numbers, no options at all, and a table
    // number that does not exist.
    for (const QString& options : {QStringLiteral("10;-1;"), QString(), QStringLiteral("10;-1;99;")})
        EXPECT_EQ(objet(webConfigObjet::Recherche, options).GenereFormulaireChamps(true), vide);

    // The options read are left on the object for the page's markers.
    webConfigObjet modification = objet(webConfigObjet::Modification, QStringLiteral("15;4;pa7;%1;").arg(maisons));
    // The returned form is ignored: the call is made for what it leaves on the object, so it has
    // to come before the fields are read. "15;4;pa7" gives 15, 4 and 7, the last without its "pa"
    // prefix.
    modification.GenereFormulaireChamps(false);
    EXPECT_EQ(
        std::make_tuple(modification.NbLignesPages, modification.StyleLienPagesSuite, modification.NumPageRedirection),
        std::make_tuple(15, 4, 7));
}

// The design of every case: the field "Désignation" of a table of its own, with two values and a
// relation to the towns Paris (1) and Lyon (2).
class RangeesTest : public FormulairesChampsDeTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first because the helpers called below work on the design it
        // prepares.
        FormulairesChampsDeTest::SetUp();
        villes = table(QStringLiteral("Villes"));
        nomVille = champ(villes, QStringLiteral("Nom"), 2, 0);
        // The insert that follows writes to Table%1 and its column Nom, so the field is declared
        // and physique called before it.
        physique(villes);
        // Paris has the lower number but Lyon comes first by name, so a list sorted by number
        // would be told apart from one sorted by name.
        sql(QStringLiteral("insert into Table%1 (num, Nom) values (1, 'Paris'), (2, 'Lyon')").arg(villes));
    }

    // The rows of the field's table in the form of `type`.
    QString rangees(const QString& type, int typeDonnee, const QVariant& presentation, bool pourExport,
                    int32_t* numtable = nullptr, webConfigObjet* sortie = nullptr)
    {
        // Each call adds another table, so its number changes from one call to the next. A caller
        // that expects input names such as "3Designation" needs the number handed back through
        // numtable.
        const int32_t t = table(QStringLiteral("Biens"));
        const int32_t c = champ(t, QStringLiteral("Désignation"), typeDonnee, 0);
        forme(c, presentation);
        valeurs(c, {QStringLiteral("Maison"), QStringLiteral("Gîte")});
        // Values and relation are recorded for every data type, including those that have no use
        // for them. A type that wrongly picked up the values or the towns would show them in its
        // row.
        relation(t, c, villes, nomVille);
        if (numtable)
            *numtable = t;
        // The two forms have different heads: "pa0;" puts the table's number in second place,
        // "10;-1;" in third.
        webConfigObjet o = objet(
            type, (type == webConfigObjet::Saisie ? QStringLiteral("pa0;%1;") : QStringLiteral("10;-1;%1;")).arg(t));
        const QString formulaire = o.GenereFormulaireChamps(pourExport);
        // The copy is taken after the form has been generated, so that the caller sees what the
        // generation left on the object, such as UploadFichier.
        if (sortie)
            *sortie = o;
        return bloc(formulaire, t);
    }

    int32_t villes = 0;
    int32_t nomVille = 0;
};

// One case of the row tables below. A null presentation stands for a field that has none stored,
// which is not the same input as 0. An empty apercu or site still means a row,
// "<tr><td></td></tr>", not the absence of one. For type 5 the site text is left empty and not
// compared, as those rows hold PHP.
struct Rangee {
    int type;
    QVariant presentation;
    QString apercu; // the preview's row content; @L the label, @N the input name
    QString site;   // the same in the site's page, when it holds no PHP
};

// Turns a model into the row expected for one table. The label passed in opens the font element
// and the model closes it, so the same model serves the preview and the site. With table 3, "@N"
// becomes "3Designation": the table's number, then the field's name without its accent.
QString rangee(const QString& modele, const QString& etiquette, int32_t table)
{
    // The model is copied first because replace changes the string it is called on, and the same
    // constants are used by many cases.
    return QStringLiteral("<tr><td>")
           + QString(modele)
                 .replace(QStringLiteral("@L"), etiquette)
                 .replace(QStringLiteral("@N"), QString::number(table) + "Designation")
           + QStringLiteral("</td></tr>");
}

// The choice that leaves the criterion open. The search form's lists start with it; the input
// form's lists do not have it.
const QString Tous = QStringLiteral("<OPTION value=\"(Tous)\">(Tous)</OPTION>");
const QString Valeurs = QStringLiteral("<OPTION value=\"Maison\">Maison</OPTION><OPTION value=\"Gîte\">Gîte</OPTION>");
const QString RadiosValeurs =
    QStringLiteral("<tr><td align=\"left\"><input Type=\"RADIO\" name=\"@N\" value=\"Maison\">Maison</IMPUT></td></tr>"
                   "<tr><td align=\"left\"><input Type=\"RADIO\" name=\"@N\" value=\"Gîte\">Gîte</IMPUT></td></tr>");
// The towns in order of name: Lyon, number 2, before Paris, number 1. The option's value is the
// record's number and its text the name, whereas a list of stored values uses the same text for
// both.
const QString Villes = QStringLiteral("<OPTION value=\"2\">Lyon</OPTION><OPTION value=\"1\">Paris</OPTION>");
const QString Texte = QStringLiteral("@L</font></td><td><input type=Text size=\"25\" maxlength=255 name=\"@N\">");
const QString Zone =
    QStringLiteral("@L</font></td><td><textarea size=\"25\" rows=5 cols=\"25\" maxlength=255 name=\"@N\"></textarea>");
const QString Case = QStringLiteral("@L</font></td><td><input type=checkbox value=\"1\" name=\"@N\">");

TEST_F(RangeesTest, TheSearchFormRowsPerTypeAndPresentation)
{
    // A missing presentation gives the same row as 0. A presentation the type does not have, 2 for
    // type 2 or 3 for type 3, leaves the cell empty, and so do types 1 and 6 to 9 whatever they
    // hold. Type 4 shows its checkbox for 0 and 2 alike. In the drop-down lists the preview writes
    // a space after the opening select and the site does not, hence the two texts.
    const QList<Rangee> cas{
        {2, 0, Texte, Texte},
        {2, QVariant(), Texte, Texte},
        {2, 1, Zone, Zone},
        {2, 2, "", ""},
        {3, 0, "@L</font></td><td><select name=\"@N\" > " + Tous + Valeurs + "</select>",
         "@L</font></td><td><select name=\"@N\" >" + Tous + Valeurs + "</select>"},
        {3, QVariant(), "@L</font></td><td><select name=\"@N\" > " + Tous + Valeurs + "</select>",
         "@L</font></td><td><select name=\"@N\" >" + Tous + Valeurs + "</select>"},
        {3, 1, "@L</font></td><td><select name=\"@N\" size=\"25\">" + Tous + Valeurs + "</select>",
         "@L</font></td><td><select name=\"@N\" size=\"25\">" + Tous + Valeurs + "</select>"},
        {3, 2, "@L</font></td><td><table border=\"0\">" + RadiosValeurs + "</table>",
         "@L</font></td><td><table border=\"0\">" + RadiosValeurs + "</table>"},
        {3, 3, "", ""},
        {4, 0, Case, Case},
        {4, 2, Case, Case},
        {5, 0, "@L</font></td><td><select name=\"@N\" > " + Tous + Villes + "</select>", ""},
        {5, 1, "@L</font></td><td><select name=\"@N\" size=\"25\">" + Tous + Villes + "</select>", ""},
        {5, 2,
         "@L</font></td><td><table border=\"0\"><tr><td align=\"center\"><input Type=\"RADIO\" value=\"(Tous)\">(Tous)"
         "</INPUT></td></tr><tr><td align=\"left\"><input Type=\"RADIO\" value=\"2\">Lyon</INPUT></td></tr>"
         "<tr><td align=\"left\"><input Type=\"RADIO\" value=\"1\">Paris</INPUT></td></tr></table>",
         ""},
        {1, 0, "", ""},
        {6, 0, "", ""},
        {7, 0, "", ""},
        {8, 0, "", ""},
        {9, 0, "", ""},
    };
    // Each case is generated twice, once for the preview and once for the site, and each run has
    // its own table.
    for (const Rangee& c : cas) {
        SCOPED_TRACE(
            QStringLiteral("type %1 presentation %2").arg(c.type).arg(c.presentation.toString()).toStdString());
        int32_t t = 0;
        const QString apercu = rangees(webConfigObjet::Recherche, c.type, c.presentation, false, &t);
        // The preview names the font class after the style's number, here "Obj-1" for an object
        // without a style; the site uses the class "normal" for the same object.
        EXPECT_EQ(apercu, rangee(c.apercu, QStringLiteral("<font class=\"Obj-1\">Désignation"), t));
        webConfigObjet o;
        const QString site = rangees(webConfigObjet::Recherche, c.type, c.presentation, true, &t, &o);
        // The site's row for type 5 lists the towns through PHP and is compared whole in the next
        // test. Here it is only checked for syntax, like the rest.
        if (c.type != 5) {
            EXPECT_EQ(site, rangee(c.site, QStringLiteral("<font class=\"normal\">Désignation"), t));
        }
        EXPECT_EQ(erreurPhp(site), "");
        // A search never sends a file, so the flag stays false even for types 8 and 9, which raise
        // it in the input form.
        EXPECT_FALSE(o.UploadFichier);
    }
}

TEST_F(RangeesTest, TheSiteListsTheRelatedRecordsWhenThePageIsServed)
{
    int32_t t = 0;
    const QString entete = QStringLiteral("<tr><td><font class=\"normal\">Désignation</font></td><td>");
    // The part shared by the lists and the radio buttons: open the database, query, loop, skip
    // records without a name. COALESCE keeps a record whose EtatProduit is NULL, since NULL <>
    // 'Supprimer' is not true in SQL and would drop it. The record -1 is left out. The query sits
    // in a PHP string between single quotes, so its own quotes are written with a backslash.
    const QString lecture =
        Crlf + "<?php $con = ovx_base(); ?>" + Crlf
        + QStringLiteral(
              "<?php $sql = 'SELECT `num`, `Nom` FROM `Table%1` WHERE `num` <> -1 AND COALESCE(`EtatProduit`, "
              "\\'\\') <> \\'Supprimer\\' ORDER BY `Nom`'; ?>")
              .arg(villes)
        + Crlf + "<?php foreach ($con->lignes($sql) as $rs_rel): ?>" + Crlf + "<?php if ($rs_rel['Nom'] !== null): ?>"
        + Crlf;
    // Closes what the reading opened, in reverse order: the test on the name, then the loop.
    const QString fin = Crlf + "<?php endif; ?>" + Crlf + "<?php endforeach; ?>";
    // The number is cast to int and the name goes through ovx_html, because both come from the
    // served database and are written into markup.
    const QString option = QStringLiteral("<OPTION value=\"<?= (int)$rs_rel['num'] ?>\"><?= ovx_html($rs_rel['Nom']) ?>"
                                          "</OPTION>");

    // "(Tous)" stands before the loop, so it is written once and is there even if the related
    // table has no record.
    const QString liste = rangees(webConfigObjet::Recherche, 5, 0, true, &t);
    EXPECT_EQ(liste, entete + QStringLiteral("<select name=\"%1Designation\" >").arg(t) + Tous + lecture + option + fin
                         + "</select></td></tr>");
    // Radio buttons: "(Tous)" belongs to the field's buttons on the site.
    const QString radios = rangees(webConfigObjet::Recherche, 5, 2, true, &t);
    // All the buttons carry the same name, "(Tous)" included. A browser treats radio buttons of
    // one name as a group, so choosing a town releases "(Tous)".
    EXPECT_EQ(radios,
              entete
                  + QStringLiteral(
                        "<table border=\"0\"><tr><td align=\"center\"><input Type=\"RADIO\" name=\"%1Designation\" "
                        "value=\"(Tous)\">(Tous)</INPUT></td></tr>")
                        .arg(t)
                  + lecture
                  + QStringLiteral("<tr><td align=\"left\"><input Type=\"RADIO\" name=\"%1Designation\" value=\"<?= "
                                   "(int)$rs_rel['num'] ?>\"><?= ovx_html($rs_rel['Nom']) ?></IMPUT></td></tr>")
                        .arg(t)
                  + fin + "</table></td></tr>");
    // The input form's drop-down list selects the record its table holds in the session.
    const QString saisie = rangees(webConfigObjet::Saisie, 5, 0, true, &t);
    // Only a part of the form is looked for, because the input form surrounds its rows with the
    // rights. Inside the loop, isset covers a session that holds nothing for the towns, and both
    // sides are cast to int because a session may hold the number as text. The inner endif closes
    // this choice before the loop's own closing.
    EXPECT_TRUE(saisie.contains(
        QStringLiteral("<select name=\"%1Designation\" >").arg(t) + lecture
        + QStringLiteral(
              "<?php if (isset($_SESSION['Table%1']) && (int)$rs_rel['num'] === (int)$_SESSION['Table%1']): ?>")
              .arg(villes)
        + Crlf + "<OPTION value=\"<?= (int)$rs_rel['num'] ?>\" SELECTED><?= ovx_html($rs_rel['Nom']) ?></OPTION>" + Crlf
        + "<?php else: ?>" + Crlf + option + Crlf + "<?php endif; ?>" + fin + "</select></td></tr>"))
        << saisie.toStdString();

    // A relation field whose relation is gone: the list keeps its opening and closing.
    sql(QStringLiteral("delete from Relation"));
    // This table is made after the relations are deleted and gets none of its own, so its field of
    // type 5 has nothing to read. The expected row holds no PHP at all, only "(Tous)" between the
    // select's tags.
    const int32_t seul = table(QStringLiteral("Seul"));
    forme(champ(seul, QStringLiteral("Ville"), 5, 0), 0);
    EXPECT_EQ(bloc(objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(seul)).GenereFormulaireChamps(true),
                   seul),
              QStringLiteral("<tr><td><font class=\"normal\">Ville</font></td><td><select name=\"%1Ville\" >").arg(seul)
                  + Tous + "</select></td></tr>");
}

TEST_F(RangeesTest, TheInputFormRowsPerTypeAndPresentation)
{
    // Compared with the search form, "(Tous)" is gone and types 8 and 9 become file inputs,
    // whatever their presentation. The drop-down list of type 3 closes its tag without the space
    // that type 5 keeps before it.
    const QList<Rangee> cas{
        {2, 0, Texte, Texte},
        {2, 1, Zone, Zone},
        {2, 3, "", ""},
        {3, 0, "@L</font></td><td><select name=\"@N\"> " + Valeurs + "</select>",
         "@L</font></td><td><select name=\"@N\">" + Valeurs + "</select>"},
        {3, 1, "@L</font></td><td><select name=\"@N\" size=\"25\">" + Valeurs + "</select>",
         "@L</font></td><td><select name=\"@N\" size=\"25\">" + Valeurs + "</select>"},
        {3, 2, "@L</font></td><td><table border=\"0\">" + RadiosValeurs + "</table>",
         "@L</font></td><td><table border=\"0\">" + RadiosValeurs + "</table>"},
        {4, 1, Case, Case},
        {5, 0, "@L</font></td><td><select name=\"@N\" > " + Villes + "</select>", ""},
        {5, QVariant(), "@L</font></td><td><select name=\"@N\" > " + Villes + "</select>", ""},
        {5, 1, "@L</font></td><td><select name=\"@N\" size=\"25\">" + Villes + "</select>", ""},
        {5, 2,
         "@L</font></td><td><table border=\"0\"><tr><td align=\"left\"><input Type=\"RADIO\" value=\"2\">Lyon</INPUT>"
         "</td></tr><tr><td align=\"left\"><input Type=\"RADIO\" value=\"1\">Paris</INPUT></td></tr></table>",
         ""},
        {5, 4, "", ""},
        {8, 0, "@L</font></td><td><input type=FILE id=INPUTFORM name=\"@N\" SIZE=\"25\">",
         "@L</font></td><td><input type=FILE id=INPUTFORM name=\"@N\" SIZE=\"25\">"},
        {9, 2, "@L</font></td><td><input type=FILE id=INPUTFORM name=\"@N\" SIZE=\"25\">",
         "@L</font></td><td><input type=FILE id=INPUTFORM name=\"@N\" SIZE=\"25\">"},
        {1, 0, "", ""},
        {6, 0, "", ""},
        {7, 0, "", ""},
    };
    for (const Rangee& c : cas) {
        SCOPED_TRACE(
            QStringLiteral("type %1 presentation %2").arg(c.type).arg(c.presentation.toString()).toStdString());
        int32_t t = 0;
        webConfigObjet o;
        const QString apercu = rangees(webConfigObjet::Saisie, c.type, c.presentation, false, &t, &o);
        EXPECT_EQ(apercu, rangee(c.apercu, QStringLiteral("<font class=\"Obj-1\">Désignation"), t));
        // Only the site's page announces an upload. The preview shows the file input but leaves
        // the flag false, for types 8 and 9 too.
        EXPECT_FALSE(o.UploadFichier);

        const QString site = rangees(webConfigObjet::Saisie, c.type, c.presentation, true, &t, &o);
        // The rows stand between the rights and the refusal.
        const QString debut = Crlf + "<?php if ($BoolAffDiv == true): ?>";
        // indexOf gives -1 when the text is missing, which would make de one less than the size of
        // debut. The assertion that de is greater than that size therefore covers a missing
        // opening and also requires the rights to stand before it.
        const qsizetype de = site.indexOf(debut) + debut.size();
        // The search text runs on into the refusal's row because a list of type 5 has an "else" of
        // its own, followed by an option. Without that ending the cut could fall in the middle of
        // the list.
        const qsizetype a = site.indexOf(Crlf + "<?php else: ?>" + Crlf + "<tr><td colspan=\"2\"");
        // These are assertions that stop the test, since the cut below means nothing without both
        // bounds.
        ASSERT_GT(de, debut.size());
        ASSERT_GT(a, de);
        if (c.type != 5) {
            EXPECT_EQ(site.mid(de, a - de), rangee(c.site, QStringLiteral("<font class=\"normal\">Désignation"), t));
        }
        EXPECT_EQ(erreurPhp(site), "");
        // The flag must follow the type in both directions: raised for the two file types, left
        // down for the others.
        EXPECT_EQ(o.UploadFichier, c.type == 8 || c.type == 9);
    }
}

TEST_F(FormulairesChampsTest, EachFormShowsTheFieldsMarkedForItInTheirOrder)
{
    // The fields C3, C2, C1 and C0 take the positions 0, 1, 2 and 3, and the digit in each name is
    // its usage. Usage 0 is for the search, 1 for the input, 2 for both and 3 for neither.
    const int32_t t = table(QStringLiteral("Biens"));
    // Placed in reverse order of their usage: recherche, saisie, les deux, aucun.
    for (int usage = 3; usage >= 0; --usage)
        forme(champ(t, QStringLiteral("C%1").arg(usage), 4, 3 - usage), 0, usage);
    // Reads the labels back from a generated form in the order they appear, so one comparison
    // checks both the choice of fields and their order.
    const auto etiquettes = [&](const QString& type) {
        QStringList trouvees;
        const QString formulaire =
            bloc(objet(type, QStringLiteral("10;-1;%1;").arg(t)).GenereFormulaireChamps(false), t);
        // A label follows the end of its font tag, as in "\">C2". Skipping two characters and
        // taking two gives "C2", which works because the names have a single digit.
        for (qsizetype de = formulaire.indexOf("\">C"); de >= 0; de = formulaire.indexOf("\">C", de + 1))
            trouvees << formulaire.mid(de + 2, 2);
        return trouvees;
    };
    // C2 comes first because its position, 1, precedes that of C0, 3. An order by usage or by name
    // would put C0 first.
    EXPECT_EQ(etiquettes(webConfigObjet::Recherche), (QStringList{"C2", "C0"}));
    EXPECT_EQ(etiquettes(webConfigObjet::Saisie), (QStringList{"C2", "C1"}));
}

TEST_F(FormulairesChampsTest, LabelsTakeTheObjectsStyleAndNamesFoldTheSmallAccents)
{
    // The style's label has a space on purpose: the class on the site must read "Texte_vert", as a
    // space would make two classes of it.
    sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, IsLink) "
                       "values (6, 'Texte vert', 'Arial', 10, 0)"));
    const int32_t t = table(QStringLiteral("Biens"));
    champ(t, QStringLiteral("Prix"), 4, 0);
    champ(t, QStringLiteral("Été"), 4, 1);
    // The code is changed apart from the label, so the test can tell their uses: the page shows
    // "Prix" but names the input after "Désignation". The small é becomes e there, while the
    // capitals of "ÉTÉ" stay as they are.
    sql(QStringLiteral("update Critere set CodeCritereSQL = 'Désignation' where CodeCritere = 'Prix'"));
    sql(QStringLiteral("update Critere set CodeCritereSQL = 'ÉTÉ' where CodeCritere = 'Été'"));
    const QString options = QStringLiteral("10;-1;%1;").arg(t);
    // The first arg fills both "%1" and leaves "%2" and "%3", which the loop below replaces with
    // the two labels and their font tags.
    const QString cases = QStringLiteral("%2</font></td><td><input type=checkbox value=\"1\" name=\"%1Designation\">"
                                         "</td></tr><tr><td>%3</font></td><td><input type=checkbox value=\"1\" "
                                         "name=\"%1ÉTÉ\"></td></tr>")
                              .arg(t);
    struct Cas {
        int32_t style;
        bool pourExport;
        QString police;
    };
    // The site takes the class from the style's name and the preview from its number, so style 6
    // gives "Texte_vert" in one and "Obj6" in the other.
    const QList<Cas> cas{
        {6, true, "<font class=\"Texte_vert\">"},
        {6, false, "<font class=\"Obj6\">"},
        {-1, true, "<font class=\"normal\">"},
        {-1, false, "<font class=\"Obj-1\">"},
        // A style that names no row leaves the class empty on the site.
        {42, true, "<font class=\"\">"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.police.toStdString());
        EXPECT_EQ(bloc(objet(webConfigObjet::Recherche, options, k.style).GenereFormulaireChamps(k.pourExport), t),
                  "<tr><td>" + QString(cases).arg(k.police + "Prix", k.police + "Été"));
    }
}

TEST_F(FormulairesChampsTest, TheSitesPageHoldsTheDesignsTextsAsTextNotAsCode)
{
    const int32_t t = table(QStringLiteral("Biens"));
    // The label holds the four characters that HTML escaping replaces, and the value below holds a
    // PHP opening tag. Once its "<" is written as "&lt;", PHP no longer sees a tag and prints it
    // as text.
    const int32_t c = champ(t, QStringLiteral("Prix <b>\"&"), 3, 0);
    valeurs(c, {QStringLiteral("<?php echo 'x'; ?>")});
    // The field's code is read back from Critere, which has a single row here, instead of being
    // written out. The single quotes around x stay as they are, since toHtmlEscaped does not touch
    // them.
    EXPECT_EQ(
        bloc(objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(t)).GenereFormulaireChamps(true), t),
        QStringLiteral("<tr><td><font class=\"normal\">Prix &lt;b&gt;&quot;&amp;</font></td><td><select name=\"%1")
                .arg(t)
            + lignes(QStringLiteral("select CodeCritereSQL from Critere")).value(0).toHtmlEscaped() + "\" >" + Tous
            + "<OPTION value=\"&lt;?php echo 'x'; ?&gt;\">&lt;?php echo 'x'; ?&gt;</OPTION></select></td></tr>");
    // The preview shows them as stored.
    EXPECT_TRUE(objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(t))
                    .GenereFormulaireChamps(false)
                    .contains("<font class=\"Obj-1\">Prix <b>\"&</font>"));
}

TEST_F(FormulairesChampsTest, AVisitorWithoutTheRightToAddReadsWhyAndLosesTheButton)
{
    sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, IsLink) "
                       "values (6, 'Texte vert', 'Arial', 10, 0)"));
    const int32_t t = table(QStringLiteral("Biens"));
    // The table has no field, so an accepted visitor would get nothing and the whole text is the
    // rights and the refusal. Style 6 is given to check that the refusal and its link follow the
    // object's style.
    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("pa3;%1;").arg(t), 6);
    const QString site = bloc(o.GenereFormulaireChamps(true), t);
    // No field for the input: the rights, then the refusal at once.
    EXPECT_TRUE(site.startsWith(Crlf + "<?php $conVerifDroit = ovx_base(); ?>" + Crlf
                                + "<?php if (isset($_SESSION['ovx_membre'])): ?>"));
    // The table's name is handed to the query as a parameter, not joined into its text.
    EXPECT_TRUE(
        site.contains(QStringLiteral("<?php $lignes_droit = $conVerifDroit->lignes($sql, ['Table%1']); ?>").arg(t)));
    // The accepted branch is empty, so "else" follows at once. A member is sent to the webmaster
    // and a visitor to the anchor carrying this object's number. The refusal also sets
    // $boolboutonvalid, which an accepted visitor's page never defines.
    EXPECT_TRUE(site.endsWith(Crlf + "<?php if ($BoolAffDiv == true): ?>" + Crlf + "<?php else: ?>" + Crlf
                              + "<tr><td colspan=\"2\" width=\"100%\" align=\"center\"><font class=\"Texte_vert\" "
                                "size=\"+2\">Vous ne disposez pas des droits pour ajouter!<BR><?php if "
                                "(isset($_SESSION['ovx_membre'])): ?>Contactez le Webmaster<?php else: ?><a "
                                "class=\"Texte_vert\" href=\"#ovx_connexion"
                              + QString::number(o.NumConfigObjet)
                              + "\">Identifiez-vous pour ajouter un enregistrement</a><?php endif; ?></Font></td></tr>"
                              + Crlf + "<?php $boolboutonvalid = false; ?>" + Crlf + "<?php endif; ?>"))
        << site.toStdString();
    EXPECT_EQ(erreurPhp(site), "");
    // The preview holds no server code.
    EXPECT_EQ(bloc(objet(webConfigObjet::Saisie, QStringLiteral("pa3;%1;").arg(t)).GenereFormulaireChamps(false), t),
              "");
}

// A table with a record on a line of its own (5), its model line, and six records shown through
// the model line.
class ListeModificationsTest : public FormulairesChampsDeTest
{
protected:
    void SetUp() override
    {
        FormulairesChampsDeTest::SetUp();
        t = table(QStringLiteral("Biens"));
        // One WebLigne object creates both lines, each call of Initialiser giving the number of a
        // new one.
        WebLigne ligne;
        propre = ligne.Initialiser(-1, &con(), nullptr);
        modele = ligne.Initialiser(-1, &con(), nullptr);
        produit(5, propre);
        produit(-1, modele);
        // These six have -1 as their line, which sends them to the line of record -1. Six is one
        // more than the preview shows, so its limit can be seen.
        for (int n = 11; n <= 16; ++n)
            produit(n, -1);
    }

    // Adds a record to the design's Produits. A numligne of -1 means that the record has no line
    // of its own.
    void produit(int32_t numero, int32_t numligne)
    {
        sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumLigne, NumPage) values (?, ?, ?, -1)"),
            {QStringLiteral("Table%1").arg(t), numero, numligne});
    }

    // The expected content comes from the line's own preview, so the test fixes the order of the
    // records and their links without depending on how a line is drawn.
    QString previsu(int32_t numligne, int32_t numero)
    {
        WebLigne ligne;
        ligne.Ouvrir(numligne, &con(), nullptr);
        return ligne.Previsu(numero, 0);
    }

    int32_t t = 0;
    int32_t propre = 0;
    int32_t modele = 0;
};

TEST_F(ListeModificationsTest, ThePreviewShowsFiveRecordsOfEachKindFollowedByTheirLinks)
{
    webConfigObjet o = objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa0;%1;").arg(t));
    const QString adresse = QStringLiteral("ProdMod%1.php?Numtable=%2&NumProd=").arg(o.NumConfigObjet).arg(t);
    const QString cellule = QStringLiteral("<tr><td colspan=\"0\" width=\"50%\" align=\"center\">");
    const auto modifier = [&](int numero) -> QString {
        return QStringLiteral("<a class=\"Obj-1\" href=javascript:openwinform('") + adresse + QString::number(numero)
               + QStringLiteral("&Action=0',400,380)>Modifier</a> - ");
    };
    // Built in the order of the list: first the records with a line of their own, then those shown
    // through the model line.
    QString attendu;
    // Through their own lines (the model line among them, as record -1), both links open a window.
    for (const auto& [numligne, numero] : {std::pair{propre, 5}, std::pair{modele, -1}})
        attendu += previsu(numligne, numero) + cellule + modifier(numero)
                   + QStringLiteral("<a class=\"Obj-1\" href=javascript:openwinform('") + adresse
                   + QString::number(numero) + QStringLiteral("&Action=1',400,380)>Supprimer</a></td></tr>");
    // Stops at 15, so record 16 must be absent. For these records "Supprimer" is a plain link,
    // while "Modifier" still opens a window.
    for (int numero = 11; numero <= 15; ++numero)
        attendu += previsu(modele, numero) + cellule + modifier(numero) + QStringLiteral("<a class=\"Obj-1\" href=\"")
                   + adresse + QString::number(numero) + QStringLiteral("&Action=1\">Supprimer</a></td></tr>");
    EXPECT_EQ(bloc(o.GenereFormulaireChamps(false), t), attendu);
}

TEST_F(ListeModificationsTest, TheSitesListIncludesTheLinesOfTheRecordsBehindTheRights)
{
    webConfigObjet o = objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa0;%1;").arg(t));
    const QString n = QString::number(o.NumConfigObjet);
    const QString site = bloc(o.GenereFormulaireChamps(true), t);
    EXPECT_TRUE(site.startsWith(Crlf + "<?php $conVerifDroit = ovx_base(); ?>"));
    // The listing starts on the rights' last line.
    EXPECT_TRUE(site.contains("<?php endif; ?><?php $concfg_" + n + " = ovx_base();" + Crlf));
    EXPECT_TRUE(site.contains(QStringLiteral("$str = 'SELECT * FROM `Table%1` WHERE COALESCE(`EtatProduit`, \\'\\') <> "
                                             "\\'Supprimer\\' ORDER BY `num`';")
                                  .arg(t)));
    // The record's number is written by PHP for each record served, and the ampersands are "&amp;"
    // here where the preview has them bare.
    const QString liensModifier =
        Crlf + "<?php if ($BoolAffMod == true): ?><a class=\"normal\" href=\"javascript:openwinform('ProdMod" + n
        + QStringLiteral(".php?Numtable=%1&amp;NumProd=<?= (int)$rscfg_").arg(t) + n
        + "['num'] ?>&amp;Action=0',400,380)\">Modifier</a>&nbsp;-&nbsp;";
    // A record whose line is -1 includes the model line's file, whose number is fixed when the
    // page is generated.
    EXPECT_TRUE(site.contains(QStringLiteral("<?php if ((int)$rscfg_") + n
                              + QStringLiteral("['NumLigne'] === -1): ?><?php include './lignes/%1.php'; ?>"
                                               "<tr><td colspan=\"0\" width=\"50%\" align=\"center\">")
                                    .arg(modele)
                              + liensModifier));
    // A line of its own is reached through a case with its number, so the page can only include
    // the lines known when it was generated.
    EXPECT_TRUE(site.contains(QStringLiteral("<?php case %1: ?>").arg(propre) + Crlf
                              + QStringLiteral("<?php include './lignes/%1.php'; ?>").arg(propre) + Crlf
                              + "<tr><td colspan=\"0\" width=\"50%\" align=\"center\">" + liensModifier));
    EXPECT_TRUE(site.contains(QStringLiteral("<a class=\"normal\" href=\"ProdMod") + n
                              + QStringLiteral(".php?Numtable=%1&amp;NumProd=<?= (int)$rscfg_").arg(t) + n
                              + "['num'] ?>&amp;Action=1\">Supprimer</a>"));
    EXPECT_TRUE(site.endsWith("<?php endif; ?>" + Crlf));
    EXPECT_EQ(erreurPhp(site), "");
    // The two markers are filled in after the form is generated, so PHP must accept the text both
    // with them and with values in their place.
    EXPECT_EQ(erreurPhp(QString(site).replace("<NBLIGNEPAGES>", "10").replace("<STYLELIENLPAGES>", "lien")), "");

    // A record naming a line that is gone has no case.
    produit(6, 9998);
    // The same object is generated again after the change; the case disappears only if the lines
    // are read anew on each call.
    EXPECT_FALSE(bloc(o.GenereFormulaireChamps(true), t).contains("case 9998"));

    // Without a model line, or with one that is gone, the site shows no record: the rights alone.
    sql(QStringLiteral("update Produits set NumLigne = 9999 where NumTable = -1"));
    EXPECT_FALSE(bloc(o.GenereFormulaireChamps(true), t).contains("$concfg_"));
    sql(QStringLiteral("delete from Produits where NumTable = -1"));
    const QString sansModele = bloc(o.GenereFormulaireChamps(true), t);
    EXPECT_FALSE(sansModele.contains("$concfg_"));
    // Without a list the text ends on the rights' own endif, with no line break after it, unlike
    // the full list above.
    EXPECT_TRUE(sansModele.endsWith("<?php endif; ?>"));
    EXPECT_EQ(erreurPhp(sansModele), "");
}

} // namespace
