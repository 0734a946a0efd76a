// The PHP that the data-table object writes for its own page (GenereCase) and the page itself
// (ExporterASP), as texts, on a new project whose tables are laid out by rows.
#include "cells/ObjetsTessera.h"
#include "cells/donnees/webConfigObjet.h"
#include "metabase/WebMetaBase.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "style/WebStyle.h"
#include "webutils/WebUtils.h"
#include "tests/cells/donnees/ModelesServeurDeTest.h"
#include "tests/metabase/ConceptionDeTest.h"
#include "tests/support/NavigateurDeTest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <QRegularExpression>

namespace {

// Expected texts are written below with plain \n, while the generated PHP ends its lines with
// \r\n. Every \n is replaced, so a text that already holds \r\n must not pass through here: it
// would come out as \r\r\n. The parameter is taken by value because replace changes it in place.
QString crlf(QString texte)
{
    return texte.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// Gives each test an empty design database with the server templates in place and one criteria
// group, g, that all its fields share. The helpers objet and champ keep the tests down to the
// options string and the fields that matter to them.
class ScriptsServeurTest : public ConceptionDeTest
{
protected:
    // The base set-up comes first because the two steps after it work with what the fixture
    // inherits from it: the program folder for the templates and the connection for the group.
    void SetUp() override
    {
        ConceptionDeTest::SetUp();
        InstallerModelesServeur(programme);
        g = groupement(QStringLiteral("Catalogue"));
    }

    // The options are a list closed by semicolons, whose layout depends on the kind: a search
    // starts with the lines per page and a link style, an input with an optional "pa" page, a
    // modification has all three, and the chosen table numbers come last. The object is only built
    // in memory; a test that needs its row in the database calls Enregistrer itself.
    webConfigObjet objet(const QString& type, const QString& options)
    {
        webConfigObjet o;
        o.Initialiser(1, &con(), nullptr, type);
        o.OptionsConfigObjet = options;
        return o;
    }

    // Hides the base's champ, hence the qualified call inside. As the tests use it, checkchamp 0
    // puts a field in the search only, 1 in the input only, 2 in both and 3 in neither, while the
    // modification page shows the field whatever the value. The last argument picks the
    // presentation: 1 gives a text area and 2 radio buttons in the modification form.
    int32_t champ(int32_t table, const QString& nom, int type, int checkchamp = 2, int32_t numdatapres = 0)
    {
        const int32_t numero = ConceptionDeTest::champ(table, critere(nom, type, g), type, numdatapres);
        // The base helper takes no CheckChamp, so the value is set by a second statement on the
        // row just made.
        sql(QStringLiteral("update Champs set CheckChamp = ? where NumChamp = ?"), {checkchamp, numero});
        return numero;
    }

    // Stays -1 until SetUp has made the group; champ must not be called before that.
    int32_t g = -1;
};

TEST_F(ScriptsServeurTest, OtherKindsWriteNothingAndKeepTheMembers)
{
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Ville"), 2);
    // None of these three strings is a kind that has a server page of its own, the empty one
    // included.
    for (const QString& type : {webConfigObjet::Catalogue, QString(), QStringLiteral("recherche produits")}) {
        webConfigObjet o = objet(type, QStringLiteral("10;2;pa7;%1;").arg(t));
        // The values differ from the 10, 2 and 7 of the options string, so the check after the
        // calls would show it if the options had been read into the members.
        o.NbLignesPages = 3;
        o.StyleLienPagesSuite = 4;
        o.NumPageRedirection = 5;
        EXPECT_EQ(o.GenereCase(), QString()) << type.toStdString();
        EXPECT_EQ(o.ExporterASP(), QString()) << type.toStdString();
        EXPECT_EQ(QList<int32_t>({o.NbLignesPages, o.StyleLienPagesSuite, o.NumPageRedirection}), QList<int32_t>({3, 4, 5}));
    }
    // An unsupported kind is passed over in silence: an empty text and no message to the user.
    EXPECT_EQ(messages.Textes(), QStringList{});
}

TEST_F(ScriptsServeurTest, SearchTestsEachSearchedFieldOfTheChosenTablesOnly)
{
    // This table has a searchable field but is left out of the options, so no case for it may
    // appear in the expected text.
    const int32_t autre = table(QStringLiteral("Bureaux"), g);
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(autre, QStringLiteral("Surface"), 2);
    champ(t, QStringLiteral("Ville"), 2);
    champ(t, QStringLiteral("Prix"), 2, 1); // input only
    // The accent matters: the form field is named "Facade" after the table number, while the SQL
    // column keeps its name `Façade`.
    champ(t, QStringLiteral("Façade"), 3, 0);
    champ(t, QStringLiteral("Aucun"), 2, 3);
    webConfigObjet o = objet(webConfigObjet::Recherche, QStringLiteral("10;2;%1;").arg(t));
    o.NbLignesPages = 3;
    o.StyleLienPagesSuite = 4;
    o.NumPageRedirection = 5;
    const QString n = QString::number(t);
    // The first field can set $wherestr outright, but the second cannot know whether the first was
    // filled in, so it tests $boolfirst. With both filled the clause is "`Ville` like ? And
    // `Façade` like ?" with two values; with only the second it is "`Façade` like ?" with one.
    // Values go to $wherevaleurs in the order of the question marks.
    EXPECT_EQ(o.GenereCase(), crlf(QStringLiteral(R"x(
 Case "Table%1":
$numtable = %1;

if (ovx_requete('%1Ville') !== "(Tous)" AND ovx_requete('%1Ville') !== "") { 
$wherestr = '`Ville` like ?'; $wherevaleurs[] = ovx_contient(ovx_requete('%1Ville'));
$boolfirst = false;
}

if (ovx_requete('%1Facade') !== "(Tous)" AND ovx_requete('%1Facade') !== "") { 
if ($boolfirst == false) {
$wherestr = $wherestr . ' And `Façade` like ?'; $wherevaleurs[] = ovx_contient(ovx_requete('%1Facade'));
} else {
$wherestr = '`Façade` like ?'; $wherevaleurs[] = ovx_contient(ovx_requete('%1Facade'));
$boolfirst = false;
}
}

break;
)x")
                                  .arg(n)));
    // For a search, GenereCase leaves these members alone even though the options string carries
    // 10 and 2.
    EXPECT_EQ(QList<int32_t>({o.NbLignesPages, o.StyleLienPagesSuite, o.NumPageRedirection}), QList<int32_t>({3, 4, 5}));
    EXPECT_FALSE(o.UploadFichier);
}

TEST_F(ScriptsServeurTest, InputBuildsTheColumnsAndPlaceholdersOfTheNewRecord)
{
    // The order in which the fields are made matters: the studio object takes the first place,
    // which pushes the box into the form used for later fields, the one that tests $boolfirst.
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Objet"), 6);        // writes nothing, counts as the first
    champ(t, QStringLiteral("Garage"), 4);       // a box after it
    champ(t, QStringLiteral("Ville"), 2);
    champ(t, QStringLiteral("Photo"), 8, 1);
    champ(t, QStringLiteral("Prix"), 2, 0);      // search only
    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("pa12;%1;").arg(t));
    o.NbLignesPages = 3;
    o.StyleLienPagesSuite = 4;
    // All checks come before any column is added, so $erreurs is complete when the file is about
    // to be stored. Columns and placeholders then grow side by side. With the box unticked, "Lyon"
    // typed and no file, $debstr ends as "`Garage`,`Ville`", $finstr as "'0',?" and $valeurs holds
    // the city alone. The box always writes a column, since an unticked box sends nothing, whereas
    // an empty text is left out.
    EXPECT_EQ(o.GenereCase(), crlf(QStringLiteral(R"x(
 Case "Table%1":
$numtable = %1;
if (ovx_longueur(ovx_requete('%1Garage')) > 255) { $erreurs[] = 'Saisie de "Garage" trop longue! Veuillez saisir au plus 255 caractères.'; }
if (ovx_longueur(ovx_requete('%1Ville')) > 255) { $erreurs[] = 'Saisie de "Ville" trop longue! Veuillez saisir au plus 255 caractères.'; }
if (ovx_fichier_entier('%1Photo', 'Photo', $erreurs) && !ovx_fichier_accepte('%1Photo', ['jpg', 'jpeg', 'gif', 'png'], true)) { $erreurs[] = 'Format de fichier incorrect pour "Photo" !'; }

if (ovx_requete('%1Garage') !== "") { 
if ($boolfirst == false) {
$debstr = $debstr . ',`Garage`'; 
$finstr = $finstr . ",?"; $valeurs[] = ((string)ovx_requete('%1Garage') === '1' ? '1' : '0');
} else {
$debstr = '`Garage`'; 
$finstr = "?"; $valeurs[] = ((string)ovx_requete('%1Garage') === '1' ? '1' : '0');
$boolfirst = false;
}
} else {
if ($boolfirst == false) {
$debstr = $debstr . ',`Garage`'; 
$finstr = $finstr . ",'0'";
} else {
$debstr = $debstr . '`Garage`'; 
$finstr = $finstr . "'0'";
$boolfirst = false;
}
}

if (ovx_requete('%1Ville') !== "") { 
if ($boolfirst == false) {
$debstr = $debstr . ',`Ville`'; 
$finstr = $finstr . ",?"; $valeurs[] = ovx_requete('%1Ville');
} else {
$debstr = '`Ville`'; 
$finstr = "?"; $valeurs[] = ovx_requete('%1Ville');
$boolfirst = false;
}
}

if (count($_FILES) >= 1) {
$File = $erreurs ? null : ovx_fichier('%1Photo', ['jpg', 'jpeg', 'gif', 'png'], true, $erreurs);
if ($File !== null) {
if ($boolfirst == false) {
$debstr = $debstr .  ',`Photo`'; 
$finstr = $finstr . ",?"; $valeurs[] = $File;
} else {
$debstr =$debstr .  '`Photo`'; 
$finstr = $finstr . "?"; $valeurs[] = $File;
$boolfirst = false;
}
}
$File = null;
}
break;
)x")
                                  .arg(t)));
    // The page number comes from the "pa12" field of the options; the two members checked next
    // have no place in an input's options and keep their values.
    EXPECT_EQ(o.NumPageRedirection, 12);
    EXPECT_EQ(QList<int32_t>({o.NbLignesPages, o.StyleLienPagesSuite}), QList<int32_t>({3, 4}));
    // The image field raises this flag, which tells that the form has to send files.
    EXPECT_TRUE(o.UploadFichier);

    // Without "pa" field: no redirect page, the same tables.
    webConfigObjet sansPage = objet(webConfigObjet::Saisie, QStringLiteral("%1;").arg(t));
    // Starting from 9 shows that GenereCase itself writes the 0 when the options name no page.
    sansPage.NumPageRedirection = 9;
    // The first object is generated a second time here, so this also checks that repeating the
    // call gives the same text.
    EXPECT_EQ(sansPage.GenereCase(), o.GenereCase());
    EXPECT_EQ(sansPage.NumPageRedirection, 0);
}

TEST_F(ScriptsServeurTest, InputFirstFieldsOpenTheLists)
{
    // Each table of this test has a single field, so each field is the first of its table and
    // takes the short form that sets $debstr and $finstr without testing $boolfirst.
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Garage"), 4);
    const int32_t t2 = table(QStringLiteral("Terrains"), g);
    champ(t2, QStringLiteral("Plan"), 9);
    // Must follow the creation of the file field directly: max(NumChamp) finds it only while it is
    // the newest. The value becomes the list of accepted extensions, in lower case: 'PDF' gives
    // ['pdf'].
    sql(QStringLiteral("insert into Valeur (CodeValeur, NumChamp) select 'PDF', max(NumChamp) from Champs"));
    const int32_t t3 = table(QStringLiteral("Bureaux"), g);
    champ(t3, QStringLiteral("Ville"), 2);
    // There is no table 99; it must be skipped without a case of its own and without disturbing
    // the three others.
    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("%1;%2;%3;99;").arg(t).arg(t2).arg(t3));
    // Each arg call fills the lowest marker still left, in all its places, so the calls must
    // follow the order %1, %2, %3 of the tables.
    EXPECT_EQ(o.GenereCase(), crlf(QStringLiteral(R"x(
 Case "Table%1":
$numtable = %1;
if (ovx_longueur(ovx_requete('%1Garage')) > 255) { $erreurs[] = 'Saisie de "Garage" trop longue! Veuillez saisir au plus 255 caractères.'; }

if (ovx_requete('%1Garage') === "") {
$debstr = '`Garage`';
$finstr= "'0'";
$boolfirst = false;
} else {
$debstr = $debstr . '`Garage`';
$finstr = "?"; $valeurs[] = ((string)ovx_requete('%1Garage') === '1' ? '1' : '0');
$boolfirst = false;
}
break;

 Case "Table%2":
$numtable = %2;
if (ovx_fichier_entier('%2Plan', 'Plan', $erreurs) && !ovx_fichier_accepte('%2Plan', ['pdf'], false)) { $erreurs[] = 'Format de fichier incorrect pour "Plan" !'; }

if (count($_FILES) >= 1) {
$File = $erreurs ? null : ovx_fichier('%2Plan', ['pdf'], false, $erreurs);
if ($File !== null) {
$debstr = '`Plan`'; 
$finstr = "?"; $valeurs[] = $File;
$boolfirst = false;
}
$File = null;
}
break;

 Case "Table%3":
$numtable = %3;
if (ovx_longueur(ovx_requete('%3Ville')) > 255) { $erreurs[] = 'Saisie de "Ville" trop longue! Veuillez saisir au plus 255 caractères.'; }

if (ovx_requete('%3Ville') !== "") { 
$debstr = '`Ville`'; 
$finstr = "?"; $valeurs[] = ovx_requete('%3Ville');
$boolfirst = false;
}

break;
)x")
                                  .arg(t)
                                  .arg(t2)
                                  .arg(t3)));
}

TEST_F(ScriptsServeurTest, TheServerChecksWhatTheFormsCheck)
{
    const int32_t t = table(QStringLiteral("Maisons"), g);
    // The doubled quote is SQL's way to write one, so the stored mask is ##?' with a quote at its
    // end. The expected PHP shows it again as \' inside a single-quoted literal.
    sql(QStringLiteral("insert into TypeControle (NomTypeControle, MasqueTypeControle) values ('Code', '##?''')"));
    const int32_t masque = nombre(QStringLiteral("select max(NumTypeControle) from TypeControle"));
    const int32_t code = champ(t, QStringLiteral("Code"), 2);
    sql(QStringLiteral("update Champs set ControleChamp = ?, RequisChamp = 1 where NumChamp = ?"), {masque, code});
    // Changes the label after the field was made, so that label and field name differ: the
    // messages must say "L'été" while the request is still read under the name "Code". The
    // apostrophe also has to be escaped in the PHP strings.
    sql(QStringLiteral("update Critere set CodeCritere = 'L''été' where NumCritere = (select NumCritere from Champs where NumChamp = ?)"),
        {code});
    // No value is attached to this file field, hence the empty list [] of extensions in the
    // expected check.
    const int32_t plan = champ(t, QStringLiteral("Plan"), 9);
    sql(QStringLiteral("update Champs set RequisChamp = 1 where NumChamp = ?"), {plan});
    champ(t, QStringLiteral("Lien"), 5);
    champ(t, QStringLiteral("Liste"), 7);
    const QString n = QString::number(t);
    // The checks run field by field, and within a field in the order required, length, mask. The
    // mask is tested only on a value that is not empty, so an empty optional field passes; a
    // required one is caught by its own line. The link must also read as a whole number when
    // filled in.
    const QString controles = crlf(QStringLiteral(R"x(if (ovx_requete('%1Code') === '') { $erreurs[] = 'La saisie de "L\'été" est obligatoire!'; }
if (ovx_longueur(ovx_requete('%1Code')) > 255) { $erreurs[] = 'Saisie de "L\'été" trop longue! Veuillez saisir au plus 255 caractères.'; }
if (ovx_requete('%1Code') !== '' && !ovx_masque(ovx_requete('%1Code'), '##?\'')) { $erreurs[] = 'Saisie de "L\'été" incorrect! Veuillez saisir suivant le masque:##?\''; }
if (!ovx_fichier_envoye('%1Plan')) { $erreurs[] = 'La saisie de "Plan" est obligatoire!'; }
if (ovx_fichier_entier('%1Plan', 'Plan', $erreurs) && !ovx_fichier_accepte('%1Plan', [], false)) { $erreurs[] = 'Format de fichier incorrect pour "Plan" !'; }
if (ovx_longueur(ovx_requete('%1Lien')) > 255) { $erreurs[] = 'Saisie de "Lien" trop longue! Veuillez saisir au plus 255 caractères.'; }
if (ovx_requete('%1Lien') !== '' && ovx_entier(ovx_requete('%1Lien')) === null) { $erreurs[] = 'Saisie de "Lien" incorrect!'; }
)x")
                                         .arg(n));
    webConfigObjet saisie = objet(webConfigObjet::Saisie, QStringLiteral("pa1;%1;").arg(t));
    // The input runs the checks straight after the case header; the modification below has the
    // same block under its own header, with $numtablesel in place of $numtable.
    EXPECT_TRUE(saisie.GenereCase().startsWith(crlf(QStringLiteral("\n Case \"Table%1\":\n$numtable = %1;\n").arg(n)) + controles));
    webConfigObjet modification = objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa1;%1;").arg(t));
    EXPECT_TRUE(modification.GenereCase().contains(
        crlf(QStringLiteral("\n case \"[Table%1]\":\n$numtablesel = %1;\n").arg(n)) + controles));
    // The search checks the masks alone: it stores nothing.
    webConfigObjet recherche = objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(t));
    // Sections count from 0, so 2 is the third line, the mask check. The section comes without its
    // line end, which is put back to make sure that the whole line matches.
    EXPECT_TRUE(recherche.GenereCase().contains(controles.section(QStringLiteral("\r\n"), 2, 2) + QStringLiteral("\r\n")));
    EXPECT_FALSE(recherche.GenereCase().contains(QStringLiteral("obligatoire")));
    EXPECT_FALSE(recherche.GenereCase().contains(QStringLiteral("trop longue")));
}

TEST_F(ScriptsServeurTest, ModificationShowsTheRecordThenUpdatesIt)
{
    const int32_t t = table(QStringLiteral("Maisons"), g);
    const int32_t marques = table(QStringLiteral("Marques"), g);
    const int32_t nom = champ(marques, QStringLiteral("Nom"), 2);
    // Search only (0) here, and neither (3) for the box further down: both fields must still be
    // shown and updated, as the modification does not filter on CheckChamp.
    champ(t, QStringLiteral("Ville"), 2, 0, 1);
    const int32_t etat = champ(t, QStringLiteral("état"), 3, 2, 2);
    // The second value holds double quotes: the PHP comparison must keep them as they are, while
    // the HTML attribute and the label must show them as &quot;.
    sql(QStringLiteral("insert into Valeur (CodeValeur, NumChamp) values ('neuf', ?), ('\"vieux\"', ?)"), {etat, etat});
    champ(t, QStringLiteral("Garage"), 4, 3);
    const int32_t marque = champ(t, QStringLiteral("Marque"), 5, 2, 0);
    // Makes the field point to a record of the other table, shown by its name: the form offers a
    // list whose options carry the record numbers and display the names.
    relation(marque, marques, nom);
    champ(t, QStringLiteral("Objet"), 6);
    champ(t, QStringLiteral("Photo"), 9);
    // The table is given twice and 55 does not exist. One arg call fills both places of %1.
    webConfigObjet o = objet(webConfigObjet::Modification, QStringLiteral("10;2;pa7;%1;%1;55;").arg(t));
    // Set by hand because the object is never saved; the number appears in the form's target
    // ProdMod4.php and in the name of its check function ValidForm4.
    o.NumConfigObjet = 4;
    const QString texte = o.GenereCase();
    // Unlike a search, a modification reads all three from its options: 10 lines, style 2 and page
    // 7 out of "pa7".
    EXPECT_EQ(QList<int32_t>({o.NbLignesPages, o.StyleLienPagesSuite, o.NumPageRedirection}), QList<int32_t>({10, 2, 7}));
    EXPECT_TRUE(o.UploadFichier);
    const QString n = QString::number(t);

    // One display case and one update case for the chosen table given twice, none for 55.
    EXPECT_EQ(texte.count(QStringLiteral("case \"[Table")), 2);
    // Markers such as <ENCTYPE> and <COULEURFONDFORM> are still in this text: GenereCase leaves
    // them, and the page written by ExporterASP has them filled. The "100%" in the expected text
    // survives arg because a marker needs a digit after its percent sign.
    EXPECT_TRUE(texte.startsWith(crlf(QStringLiteral(R"x(
<?php switch ($NumProdCourant) { 

case "": // On affiche le formulaire
switch ($nomType) {
case "[Table%1]":
$str = 'Select * from `Table%1` where num = ?';
$rs =null;
$rs = ovx_base()->ligne($str, [$NumProd]);
if ($rs !== null) { ?>

<Form <ENCTYPE> action="ProdMod4.php?Action=<?php echo (int)$Action; ?>&amp;NumTable=<?php echo (int)$NumTable; ?>" Method="post" onSubmit="return ValidForm4(this)"><input name="NumTableSel" type="hidden" value="%1"><input name="NumProdcourant" type="hidden" value="<?php echo (int)$rs['num']; ?>"><input name="NumProdprec" type="hidden" value="<?php echo (int)$rs['num']; ?>"><input name="ovx_jeton" type="hidden" value="<?php echo ovx_html(ovx_jeton()); ?>"><table id="%1" bgcolor="<COULEURFONDFORM>" border="<BORDUREBORM>" bordercolor="<BORDURECOULEUR>"><tr><td colspan="2" width="100%" align="center"><font class="normal" size="+2">Modification</Font></td></tr>)x")
                                              .arg(n))))
        << texte.toStdString();
    // Rows in position order: a text area, radio buttons, a box, a relation list, nothing for the
    // studio object, the file.
    const QStringList fragments{
        QStringLiteral(R"x(<tr><td><font class="normal">Ville</font></td><td><textarea size="25" rows=5 cols="25" maxlength=255 name="%1Ville"><?php echo ovx_html($rs['Ville']); ?></textarea></td></tr>)x"),
        crlf(QStringLiteral(R"x(<tr><td><font class="normal">état</font></td><td><table border="0">
<?php if ((string)$rs['état'] === 'neuf') { ?> 
<tr><td align="left"><input CHECKED Type="RADIO" name="%1etat" value="neuf">neuf</td></tr>
<?php } else { ?><tr><td align="left"><input Type="RADIO" name="%1etat" value="neuf">neuf</td></tr>
<?php } ?>
<?php if ((string)$rs['état'] === '"vieux"') { ?> 
<tr><td align="left"><input CHECKED Type="RADIO" name="%1etat" value="&quot;vieux&quot;">&quot;vieux&quot;</td></tr>
<?php } else { ?><tr><td align="left"><input Type="RADIO" name="%1etat" value="&quot;vieux&quot;">&quot;vieux&quot;</td></tr>
<?php } ?></table></td></tr>)x")),
        crlf(QStringLiteral(R"x(<tr><td><font class="normal">Garage</font></td><td>
<?php if ((string)$rs['Garage'] === "1") { ?> 
<input type=checkbox CHECKED value="1" name="%1Garage" >
<?php } else { ?><input type=checkbox value="1" name="%1Garage" >
<?php } ?></td></tr>)x")),
        crlf(QStringLiteral(R"x(<tr><td><font class="normal">Marque</font></td><td><select name="%1Marque" >
<?php $con_rel = ovx_base(); ?>
<?php $rs_rel = null; ?>
<?php $sql = 'Select * from `Table%2` where num <> -1 and (EtatProduit IS NULL OR EtatProduit <> \'Supprimer\') order by `Nom`'; ?>
<?php foreach ($con_rel->lignes($sql) as $rs_rel) { ?>
<?php if (!is_null($rs_rel['Nom'])) { ?>
<?php if (!is_null($rs['Marque']) and  ($rs['Marque'] !== "" )) { ?>
<?php if ((int)$rs_rel['num'] === (int)$rs['Marque']) { ?>
<OPTION value="<?php echo (int)$rs_rel['num']; ?>" SELECTED><?php echo ovx_html($rs_rel['Nom']); ?></OPTION>
<?php } else { ?>
<OPTION value="<?php echo (int)$rs_rel['num']; ?>"><?php echo ovx_html($rs_rel['Nom']); ?></OPTION>
<?php } ?>
<?php } else { ?>
<OPTION value="<?php echo (int)$rs_rel['num']; ?>"><?php echo ovx_html($rs_rel['Nom']); ?></OPTION>
<?php } ?>
<?php } ?>
<?php } ?>
<?php $rs_rel = null; ?>
<?php $con_rel = null; ?></select></td></tr>)x")),
        QStringLiteral("<tr><td></td></tr>"),
        QStringLiteral(R"x(<tr><td><font class="normal">Photo</font></td><td><font class="normal">fichier en cours: <?php echo ovx_html($rs['Photo']); ?></font><BR><input type=FILE id=INPUTFORM name="%1Photo" SIZE="25" value="<?php echo ovx_html($rs['Photo']); ?>"></td></tr>)x"),
    };
    // The fragments are joined with nothing between them, so the rows must follow each other
    // directly and in this order. Table numbers are filled in only after joining: first %1 for the
    // table shown, then %2 for the one its relation points to.
    EXPECT_TRUE(texte.contains(fragments.join(QString()).arg(n).arg(marques))) << texte.toStdString();

    // The update half: every field but the studio object's, the box '0' when unticked, the file
    // only when one was sent.
    EXPECT_TRUE(texte.contains(crlf(QStringLiteral(R"x(
$debstr = $debstr . ',`Ville` = ?'; $valeurs[] = ovx_requete('%1Ville');
$debstr = $debstr . ',`état` = ?'; $valeurs[] = ovx_requete('%1etat');
if (ovx_requete('%1Garage') === "") {
$debstr = $debstr . ',`Garage` = \'0\'';
} else {
$debstr = $debstr . ',`Garage` = ?'; $valeurs[] = ((string)ovx_requete('%1Garage') === '1' ? '1' : '0');
}
$debstr = $debstr . ',`Marque` = ?'; $valeurs[] = ovx_requete('%1Marque');
if (count($_FILES) >= 1) {
$File = $erreurs ? null : ovx_fichier('%1Photo', [], false, $erreurs);
if ($File !== null) {
$debstr = $debstr . ',`Photo` = ?'; $valeurs[] = $File;
}
$File = null;
}
break;
}
if ($erreurs) { ovx_erreurs($erreurs); } elseif ($numtablesel !== null) {
ovx_base()->executer('Update ' . ovx_table($numtablesel) . " set `EtatProduit`='Modifier'" . $debstr . ' where num = ?', array_merge($valeurs, [$NumProdCourant]));
echo "<table align=\"center\" width=\"100%\">";
echo "</table>"; ?>
<SCRIPT LANGUAGE=JAVASCRIPT>
self.opener.location.href="<REDIRPAGES>.php?NumProdCourant=<?php echo (int)$numprodprec; ?>";
window.close();
</script>
<?php } }?>)x")
                                        .arg(n))))
        << texte.toStdString();
}

TEST_F(ScriptsServeurTest, TheServerPageFillsEveryMarkerOfItsTemplate)
{
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Ville"), 2);
    const int32_t t2 = table(QStringLiteral("Terrains"), g);
    champ(t2, QStringLiteral("Photo"), 8);
    // Matches a single word of plain letters between angle brackets, so tags with attributes and
    // closing tags are left out from the start.
    static const QRegularExpression marqueur(QStringLiteral("<[A-Za-z]+>"));
    // In options and attendus, %1 and %2 stand for the two tables and %3 for the object's number,
    // known only once the object is made.
    const struct {
        QString type;
        QString options;
        QStringList attendus;
    } cas[] = {
        {webConfigObjet::Recherche, QStringLiteral("0;-1;%1;%2;"),
         {"$tablesObjet = [%1, %2];", "$NbLignes = 10;", "<a class=\"Resul-1\"", "'RechCata%3.php?'"}},
        {webConfigObjet::Saisie, QStringLiteral("pa8;%2;"), {"$tablesObjet = [%2];", "header('Location: 8.php', true, 303);"}},
        {webConfigObjet::Modification, QStringLiteral("10;-1;pa8;%2;"),
         {"$tablesObjet = [%2];", "$boolUpload = 'boolUpload=true' !== '';", "<Form ENCtype=\"multipart/form-data\" action=\"ProdMod%3.php",
          "function ValidForm%3(form)", "bgcolor=\"\" border=\"1\" bordercolor=\"#FFFFFF\"", "self.opener.location.href=\"8.php?"}},
    };
    for (const auto& c : cas) {
        // Uses replace and not arg because some of the strings lack %1: arg(t) on "pa8;%2;" would
        // put the first table's number in place of %2.
        webConfigObjet o = objet(c.type, QString(c.options)
                                             .replace(QStringLiteral("%1"), QString::number(t))
                                             .replace(QStringLiteral("%2"), QString::number(t2)));
        // The value -1 means no colour: the modification page is expected to contain bgcolor=""
        // and not a number.
        o.CouleurFondForm = -1;
        const QString page = o.ExporterASP();
        EXPECT_TRUE(page.startsWith(QStringLiteral("<?php\n"))) << c.type.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("<style>\r\n"))) << c.type.toStdString();
        // Every marker filled: what is left between angle brackets is HTML.
        QStringList restes;
        for (auto it = marqueur.globalMatch(page); it.hasNext();) {
            const QString m = it.next().captured(0);
            // A marker left over is recognised by its capitals: <ENCTYPE> would be reported,
            // <table> would not. <BR> and <SCRIPT> are real tags that the generated HTML writes in
            // capitals, so they are excepted; a new tag in capitals without attributes would have
            // to be added here.
            if (m == m.toUpper() && m != QStringLiteral("<BR>") && m != QStringLiteral("<SCRIPT>"))
                restes << m;
        }
        EXPECT_EQ(restes, QStringList{}) << c.type.toStdString();
        // The search case gives 0 lines per page in its options and expects $NbLignes = 10, the
        // value used in its place.
        for (const QString& attendu : c.attendus)
            EXPECT_TRUE(page.contains(QString(attendu)
                                          .replace(QStringLiteral("%1"), QString::number(t))
                                          .replace(QStringLiteral("%2"), QString::number(t2))
                                          .replace(QStringLiteral("%3"), QString::number(o.NumConfigObjet))))
                << c.type.toStdString() << ": " << attendu.toStdString();
        // The flag does not outlast the export, even for the kinds whose table has an image field
        // and for which GenereCase raises it.
        EXPECT_FALSE(o.UploadFichier);
    }
}

TEST_F(ScriptsServeurTest, AMissingTemplateIsSaidAndGivesNoPage)
{
    // One table with an ordinary field is enough for a page to be written, so the missing template
    // is the only reason for the empty result.
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Ville"), 2);
    // The modification appears twice because its page needs two templates, and the loss of either
    // must stop it.
    const struct {
        QString type;
        const char* fichier;
    } cas[] = {
        {webConfigObjet::Recherche, "VezuzIde/ProduitsASP.sps"},
        {webConfigObjet::Saisie, "VezuzIde/ProdSaisASP.sps"},
        {webConfigObjet::Modification, "VezuzIde/ProdModASP.sps"},
        {webConfigObjet::Modification, "VezuzIde/ProdFonctionsASP.sps"},
    };
    for (const auto& c : cas) {
        // Puts all the templates back, since the round before removed one. Without this the later
        // rounds would no longer test the absence of a single file.
        InstallerModelesServeur(programme);
        ASSERT_TRUE(QFile::remove(Chemin::Joindre(ProgramFolder::Path(), QString::fromLatin1(c.fichier))));
        // Empties the list so that the count of one below belongs to this round alone.
        messages.Effacer();
        webConfigObjet o = objet(c.type, QStringLiteral("10;-1;pa2;%1;").arg(t));
        EXPECT_EQ(o.ExporterASP(), QString()) << c.fichier;
        // Asserted, not just expected, because the lines after it read the first message and would
        // go out of range on an empty list.
        ASSERT_EQ(messages.Messages.size(), 1) << c.fichier;
        EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Script de création de l'objet 'produits' absent !"));
        EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Fichier absent"));
        EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    }
}

TEST_F(ScriptsServeurTest, TheLinksRulesNameTheResultsAndThePagesLinks)
{
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Ville"), 2);
    WebStyle lien;
    // Initialiser gives the number of the new style; the second WebStyle reads it back from the
    // database to learn the name it was stored under.
    const int32_t numero = lien.Initialiser(&con(), false, true);
    WebStyle stocke;
    stocke.Ouvrir(numero, &con());
    // With an empty name the expected class of the page links would be empty too, and the
    // comparison would prove little.
    ASSERT_FALSE(stocke.StyleName.isEmpty());
    // With style -1 both rules share the name Resul-1. With a real style the results' rule is
    // named by the number, "Resul" and then the digits, while the pages' rule takes the style's
    // stored name.
    const struct {
        int32_t style;
        QString resultats;
        QString pages;
    } cas[] = {
        {-1, QStringLiteral("Resul-1"), QStringLiteral("Resul-1")},
        {numero, QStringLiteral("Resul") + QString::number(numero), stocke.StyleName},
    };
    // Reads the style element as two pairs of rules, each a link rule and its hover rule. Group 2
    // is the class of the results and group 4 that of the page links; the back references \2 and
    // \4 demand that each hover rule names the same class as the rule before it.
    static const QRegularExpression element(QStringLiteral("<style>\\r\\n(A\\.([^{]+)\\{[^\\r]*\\r\\nA\\.\\2:hover \\{[^\\r]*)\\r\\n"
                                                           "(A\\.([^{]+)\\{[^\\r]*\\r\\nA\\.\\4:hover \\{[^\\r<]*)</style>\\r\\n"));
    for (const auto& c : cas) {
        webConfigObjet o = objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(t));
        // Only this member changes between the rounds; the options string stays the same, so both
        // class names are shown to follow it.
        o.StyleLienResult = c.style;
        const QString page = o.ExporterASP();
        const auto trouve = element.match(page);
        ASSERT_TRUE(trouve.hasMatch()) << page.toStdString();
        EXPECT_EQ(trouve.captured(2), c.resultats);
        EXPECT_EQ(trouve.captured(4), c.pages);
        // The links between pages must carry the class of the second rule, or they would be shown
        // without their style.
        EXPECT_TRUE(page.contains(QStringLiteral("'<a class=\"") + c.pages + QStringLiteral("\" href=\"'"))) << c.style;
    }
}

// The modification page checks masks in the browser before sending, and the server checks them
// again: both must read the designer's mask language alike.
TEST_F(ScriptsServeurTest, MasksAreReadAlikeInTheBrowserAndOnTheServer)
{
    const struct {
        const char* valeur;
        const char* masque;
        bool bon;
    } cas[] = {
        {"12AB", "##??", true}, {"1XAB", "##??", false}, {"12A", "##??", false}, {"12ABC", "##??", false},
        {"é1", "?!", true},     {"_1", "?!", false},      {"a-", "!*", true},     {"-a", "!*", false},
        {"ab", "a?", true},     {"bb", "a?", false},      {"", "", true},
    };
    QStringList appelsJs, appelsPhp, attendus;
    for (const auto& c : cas) {
        const QString valeur = QString::fromUtf8(c.valeur);
        const QString masque = QString::fromUtf8(c.masque);
        // The texts go between the quotes unescaped, so a case with a quote or a backslash would
        // break the script. The form of arg with two texts fills both places in one pass, so a
        // value is not searched for markers in its turn.
        appelsJs << QStringLiteral("CheckChamp('%1', '%2')").arg(valeur, masque);
        // PHP would print true as 1 and false as nothing, so the call spells the words out, to
        // match what JavaScript's join gives.
        appelsPhp << QStringLiteral("(ovx_masque(%1, %2) ? 'true' : 'false')")
                         .arg(WebUtils::LitteralPhp(valeur), WebUtils::LitteralPhp(masque));
        attendus << (c.bon ? QStringLiteral("true") : QStringLiteral("false"));
    }

    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Ville"), 2);
    const QString page = objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa1;%1;").arg(t)).ExporterASP();
    // Takes the first script element of the page, which has to hold CheckChamp; the end is
    // searched from its start so that an earlier closing tag cannot be picked up.
    const qsizetype debut = page.indexOf(QStringLiteral("<script type=\"text/javascript\">"));
    const qsizetype fin = page.indexOf(QStringLiteral("</script>"), debut);
    ASSERT_TRUE(debut >= 0 && fin > debut);
    // The 9 is the length of the closing tag, which mid must include for the element to stay
    // whole.
    const QString script = page.mid(debut, fin + 9 - debut);
    // The browser evaluates one array of all the calls; join without an argument puts commas
    // between the results, the same form as the PHP output below.
    EXPECT_EQ(DansLeNavigateur(QStringLiteral("<html><head>") + script + QStringLiteral("</head><body></body></html>"),
                               QStringLiteral("[") + appelsJs.join(QStringLiteral(", ")) + QStringLiteral("].join()")),
              attendus.join(QLatin1Char(',')));

    // The server's functions as the pages hold them, in their code page.
    QTemporaryDir dossier;
    // The folder and its script are deleted when dossier goes out of scope, so the PHP run has to
    // end within this test.
    const QString fichier = dossier.filePath(QStringLiteral("masques.php"));
    // The template's text is written behind an opening PHP tag added here, then followed by one
    // echo of all the results.
    FichierTexte::Ecrire(fichier, QStringLiteral("<?php\n")
                                      + FichierTexte::Lire(ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\ProdFonctionsASP.sps")))
                                      + QStringLiteral("\necho implode(',', [") + appelsPhp.join(QStringLiteral(", "))
                                      + QStringLiteral("]);\n"));
    QProcess php;
    // With -n PHP reads no php.ini, so the machine's own settings cannot change the result.
    php.start(QStringLiteral("php"), {QStringLiteral("-n"), fichier});
    // Also fails when PHP could not be started at all, not only after the 30 seconds.
    ASSERT_TRUE(php.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(php.readAllStandardOutput()), attendus.join(QLatin1Char(',')))
        << php.readAllStandardError().toStdString();
}

// The dynamic generation asks each cell of a page for its script through the designer: a
// data-table object's cell gets the page of its kind, named by its number, as ExporterASP writes
// it for the object the cell shows.
TEST_F(ScriptsServeurTest, TheGenerationNamesAndWritesEachObjectsOwnPage)
{
    EnregistrerObjetsTessera();
    const int32_t t = table(QStringLiteral("Maisons"), g);
    champ(t, QStringLiteral("Ville"), 2);
    sql("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, 4, 1)");
    const struct {
        QString type, options, prefixe;
    } cas[] = {
        {webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(t), QStringLiteral("RechCata")},
        {webConfigObjet::Saisie, QStringLiteral("pa4;%1;").arg(t), QStringLiteral("SaisCata")},
        {webConfigObjet::Modification, QStringLiteral("10;-1;pa4;%1;").arg(t), QStringLiteral("ProdMod")},
    };
    // Raised before each insert, so the three cells are 201, 202 and 203, each on its own object.
    int32_t numcase = 200;
    for (const auto& c : cas) {
        SCOPED_TRACE(qPrintable(c.type));
        webConfigObjet o = objet(c.type, c.options);
        // Saving has to come first: the cell refers to the object by its number, and both the
        // generation and the comparison below read the object back from the database.
        o.Enregistrer();
        sql("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
            "values (?, 100, 1, 'ConfigObjet', ?)",
            {++numcase, o.NumConfigObjet});
        QString nom;
        WebMetaBase meta;
        // Gives back two things: the script as its result and the page's name through nom.
        const QString script = meta.ObjetDynamique(numcase, nom, 4, &con(), nullptr);
        EXPECT_EQ(nom, c.prefixe + QString::number(o.NumConfigObjet));
        // A fresh object is opened from the database so that the comparison uses the stored state,
        // not what the object in memory still holds.
        webConfigObjet seul;
        seul.Ouvrir(o.NumConfigObjet, &con(), nullptr);
        EXPECT_EQ(script, seul.ExporterASP());
        // Equality alone would also hold for two empty texts, as a missing template gives; this
        // line and the next show that a real page was written for the chosen table.
        EXPECT_TRUE(script.contains(QStringLiteral("ovx_session();")));
        EXPECT_TRUE(script.contains(QStringLiteral("'%1Ville'").arg(t))) << qPrintable(script.left(400));
    }
}

} // namespace
