// A bound text on a dynamic site: its fields as PHP reading the page's current record, the
// page ModListe<n>.php that changes and deletes the listed records, each parsed by php -l.
#include "metabase/WebMetaBase.h"
#include "platform/files/FichierTexte.h"
#include "tests/cells/donnees/ChampsTexteDeTest.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// php -l's verdict on a text: empty when it parses.
QString erreursPhp(const QString& texte)
{
    // The folder is removed when this object goes out of scope, so it must outlive the php process
    // that reads the page.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("page.php"));
    FichierTexte::Ecrire(fichier, texte);
    QProcess php;
    // The -l option only parses the page and does not run it, so the ovx_ functions it calls need
    // not exist here.
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), fichier});
    // Also false when php cannot be started, so a machine without php gets a message, not the
    // empty string that means the page parses.
    if (!php.waitForFinished(30000))
        return QStringLiteral("php -l did not run");
    return php.exitCode() == 0 ? QString() : QString::fromLocal8Bit(php.readAllStandardOutput() + php.readAllStandardError());
}

// Prepares a project whose products name a text, a Flash object and no object, and opens a text
// bound to them. Tests either convert a body alone through exporter or export the whole text. The
// text's number ends the names of the PHP variables, so expected code is written with a
// placeholder that duTexte fills.
class ChampsTexteScriptTest : public ChampsTexteDeTest
{
protected:
    void SetUp() override
    {
        ChampsTexteDeTest::SetUp();
        // The text is saved while the statement is being built, so its number can go into Objet.
        // The two named objects, here and in record 2, each become a case of the exported switch;
        // record 3 has a null Objet and adds none.
        sql(QStringLiteral("insert into Table%1 (num, Prix, Objet) values (1, '12,50', 'Texte_%2')")
                .arg(produits)
                .arg(texte(-1, QStringLiteral("<p>Bonjour</p>"))));
        sql(QStringLiteral("insert into Table%1 (num, Objet) values (2, 'Flash_3')").arg(produits));
        sql(QStringLiteral("insert into Table%1 (num) values (3)").arg(produits));
        numero = texte(produits, QString());
        principal.Ouvrir(numero, &con());
    }

    QString exporter(const QString& corps)
    {
        // The body is rewritten in place, so the call works on a copy and the caller's text can be
        // exported again, as the test of coded markers does.
        QString rtf = corps;
        int32_t table = produits;
        int32_t num = -1;
        principal.RemplacerValeurCritereExport(table, num, rtf, QStringLiteral("127.0.0.1"), QStringLiteral("site"),
                                               QStringLiteral("web"), QString());
        return rtf;
    }

    // "{n}" in `modele` stands for the text's number.
    QString duTexte(const char* modele) { return QString::fromUtf8(modele).replace(QStringLiteral("{n}"), QString::number(numero)); }

    // Ends the PHP variable names, as in $rs_{n}, and the page name ModListe{n}.php.
    int32_t numero = 0;
    WebTexte principal;
};

TEST_F(ChampsTexteScriptTest, EachKindOfFieldBecomesItsPhp)
{
    // Each value is guarded by isset, so a null column shows nothing; for Actif this differs from
    // the studio's preview, where null reads "Non". File names are lowered before they go into the
    // address. Notice nests the whole block of its label field inside the link. The relation reads
    // its record with a bound number cast to int and uses its own variable, so the page's current
    // record stays untouched. Objet has its text written into the page at export, and a value
    // without a case shows nothing.
    const struct Cas {
        int32_t ChampsTexteDeTest::*champ;
        const char* attendu;
    } cas[] = {
        {&ChampsTexteScriptTest::prix, "<?php if (isset($rs_{n}['Prix'])) { ?>\r\n"
                                       "<?php echo ovx_html($rs_{n}['Prix']); ?>\r\n"
                                       "<?php } ?>"},
        {&ChampsTexteScriptTest::actif, "<?php if (isset($rs_{n}['Actif'])) { ?>\r\n"
                                        "<?php if ((string)$rs_{n}['Actif'] === '1') { ?>\r\n"
                                        "Oui\r\n<?php } else { ?>\r\nNon\r\n<?php } } ?>"},
        {&ChampsTexteScriptTest::photo, "<?php if (isset($rs_{n}['Photo'])) { ?>\r\n"
                                        "\t<?php if ($rs_{n}['Photo'] != '') { ?>\r\n"
                                        "\t\t<img src=\"../fichiers/<?php echo ovx_html(strtolower($rs_{n}['Photo'])); ?>\" border=\"0\"/>\r\n"
                                        "\t<?php } ?>\r\n"
                                        "<?php } ?>"},
        {&ChampsTexteScriptTest::notice, "<?php if (isset($rs_{n}['Notice'])) { ?>\r\n"
                                         "<a href=\"../fichiers/<?php echo ovx_html(strtolower($rs_{n}['Notice'])); ?>\">\r\n"
                                         "<?php if (isset($rs_{n}['Prix'])) { ?>\r\n"
                                         "<?php echo ovx_html($rs_{n}['Prix']); ?>\r\n"
                                         "<?php } ?></a>\r\n"
                                         "<?php } ?>"},
        {&ChampsTexteScriptTest::marque, "\r\n<?php if (isset($rs_{n}['Marque']) && $rs_{n}['Marque'] != '') { ?>\r\n"
                                         "<?php $rs_rel_{n} = null; ?>\r\n"
                                         "<?php $sql = 'SELECT * FROM `Table1` WHERE num = ?'; ?>\r\n"
                                         "<?php $rs_rel_{n} = $con_{n}->ligne($sql, [(int)$rs_{n}['Marque']]); ?>\r\n"
                                         "<?php if ($rs_rel_{n} !== null) { ?>\r\n"
                                         "<?php if (isset($rs_rel_{n}['Nom'])) { ?>\r\n"
                                         "<?php echo ovx_html($rs_rel_{n}['Nom']); ?>\r\n"
                                         "<?php } ?>\r\n<?php } ?>\r\n"
                                         "<?php $rs_rel_{n} = null; ?>\r\n"
                                         "<?php unset($rs_rel_{n}); ?>\r\n"
                                         "<?php } ?>"},
        {&ChampsTexteScriptTest::objet, "<?php switch ($rs_{n}['Objet'] ?? null): ?>\r\n"
                                        "<?php case 'Texte_T': ?>\r\n\r\n<p>Bonjour</p>\r\n\r\n\r\n<?php break; ?>\r\n"
                                        "<?php case 'Flash_3': ?><?php break; ?>\r\n"
                                        "<?php endswitch; ?>"},
    };
    // The saved text's number is not fixed, so the stored value, such as Texte_ followed by the
    // number, is read back to replace Texte_T in the expected code.
    const QString bonjour = lignes(QStringLiteral("select Objet from Table%1 where num = 1").arg(produits)).value(0);
    for (const Cas& c : cas) {
        // Two placeholders are filled in turn: {n} with the number of the bound text, then Texte_T
        // with the object that record 1 names.
        const QString attendu = duTexte(c.attendu).replace(QStringLiteral("Texte_T"), bonjour);
        EXPECT_EQ(exporter(QStringLiteral("[") + marqueur(this->*c.champ) + QStringLiteral("]")),
                  QStringLiteral("[") + attendu + QStringLiteral("]"));
    }
    // The relation's table is the one the design names.
    EXPECT_EQ(marques, 1);
}

TEST_F(ChampsTexteScriptTest, CodedMarkersBecomePhpButPicturesAndFilesOnlyByNumber)
{
    // Of the four markers only Prix changes. The last one is in capitals, while numeric markers
    // are written with a small cri_, so it must come through as plain text.
    const QString corps = QStringLiteral("&lt;Prix&gt;|&lt;Photo&gt;|&lt;Notice&gt;|&lt;CRI_1&gt;");
    const QString attendu = duTexte("<?php if (isset($rs_{n}['Prix'])) { ?>\r\n<?php echo ovx_html($rs_{n}['Prix']); ?>\r\n"
                                    "<?php } ?>|&lt;Photo&gt;|&lt;Notice&gt;|&lt;CRI_1&gt;");
    EXPECT_EQ(exporter(corps), attendu);
    // The site's records are the site's: a table without records in the project still shows them.
    sql(QStringLiteral("delete from Table%1").arg(produits));
    // The PHP of these fields comes from the design alone. Objet is left out of this body because
    // its cases follow the objects that the project's records name.
    EXPECT_EQ(exporter(corps), attendu);
}

TEST_F(ChampsTexteScriptTest, AListShowsItsRecordsWithTheLinksItAllows)
{
    const QString liste = exporter(marqueur(avis));
    // Table3 is Avis, the third table of the design. The test for a null state is needed because
    // in SQL null <> 'Supprimer' is not true, so records that never had a state would vanish from
    // the list. The product's number is bound as text since Produit is a text column.
    EXPECT_TRUE(liste.contains(duTexte(
        "<?php $sql = 'SELECT * FROM `Table3` WHERE (`EtatProduit` IS NULL OR `EtatProduit` <> \\'Supprimer\\') AND "
        "`Produit` = ?'; ?>\r\n<?php $rs_li_{n} = $con_{n}->lignes($sql, [(string)($rs_{n}['num'] ?? '')]); ?>")))
        << liste.toStdString();
    // NumTableSel=3 chooses the case of that number in the ModListe page. The change opens in a
    // window through openwinform, while the deletion goes to the page directly. Numbers are cast
    // to int and the page name is URL-encoded before they enter the address; the ampersands are
    // coded because the address sits in an HTML attribute.
    EXPECT_TRUE(liste.contains(duTexte(
        "</td><td><a class=\"\" href=\"javascript:openwinform('ModListe{n}.php?NumTableSel=3&amp;Action=Modif&amp;NumProd=<?php "
        "echo (int)$NumEnreg; ?>&amp;NumPagePrec=<?php echo rawurlencode($NumPagePrec); ?>&amp;NumProdPrec=<?php echo "
        "(int)($rs_{n}['num'] "
        "?? 0); ?>',400,380)\">(Modifier)</a>\r\n"
        "</td><td><a class=\"\" href=\"ModListe{n}.php?NumTableSel=3&amp;Action=Supp&amp;NumProd=")))
        << liste.toStdString();
    // The permissions are read at each export, so withdrawing one shows at once in the next
    // result.
    sql("update ListeDe set SuppPossibleListeDe = 0");
    EXPECT_FALSE(exporter(marqueur(avis)).contains(QStringLiteral("(Supprimer)")));
    sql("update ListeDe set NumTexteAvance = -1");
    // As in the preview, a list without a template leaves nothing in place of its marker.
    EXPECT_EQ(exporter(QStringLiteral("[") + marqueur(avis) + QStringLiteral("]")), QStringLiteral("[]"));
}

TEST_F(ChampsTexteScriptTest, TheDynamicExportOpensTheRecordBeforeItsFieldsAndParses)
{
    // Photo and Notice are given by number, since their coded markers would stay text. The body
    // also ends with server code typed into the text itself, which must not reach the page as
    // code.
    principal.ContenuRTF = QStringLiteral("<p>&lt;Prix&gt; ") + marqueur(actif) + QStringLiteral(" ") + marqueur(photo)
                           + QStringLiteral(" ") + marqueur(notice) + QStringLiteral(" ") + marqueur(marque)
                           + QStringLiteral(" ") + marqueur(objet) + QStringLiteral(" ") + marqueur(avis)
                           + QStringLiteral(" <?php system('id'); ?></p>");
    const QString page = principal.Exporter(QStringLiteral("127.0.0.1"), QStringLiteral("site"), QStringLiteral("web"),
                                            QString(), false, -1, -1);
    // The order matters: the connection, then the record's number, then the record, because all
    // the fields read $rs_{n}. The number comes from $NumEnreg when the surrounding page has set
    // it, otherwise from the address. A missing or non-numeric number gives null, and so does a
    // deleted record; COALESCE keeps the records whose state is null. The opening brace is closed
    // after the message checked below.
    EXPECT_TRUE(page.startsWith(duTexte(
        "\r\n<?php\r\n$con_{n} = ovx_base();\r\n"
        "if (!isset($NumPagePrec)) $NumPagePrec = basename($_SERVER['SCRIPT_NAME'], '.php');\r\n"
        "$NumProd_{n} = isset($NumEnreg) ? $NumEnreg : ovx_recu($_GET, 'NumProdCourant');\r\n"
        "$rs_{n} = is_numeric($NumProd_{n}) ? $con_{n}->ligne('SELECT * FROM `Table2` WHERE num = ? AND COALESCE(`EtatProduit`, \\'\\') <> \\'Supprimer\\'', "
        "[(int)$NumProd_{n}]) : null;\r\n"
        "?>\r\n<?php if ($rs_{n} !== null) { ?><p><?php if (isset($rs_{n}['Prix'])) { ?>")))
        << page.toStdString();
    // Without its record the text says so in place of its body.
    EXPECT_TRUE(page.endsWith(QStringLiteral("</p><?php } else { ?><p class=\"normal\">Cet enregistrement n&#39;existe pas ou "
                                             "a été supprimé.</p><?php } ?>\r\n")))
        << page.toStdString();
    // The body's own server code stays text.
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;?php system('id'); ?></p>")));
    // Parses the pieces together, which finds a brace left open between two fields that comparing
    // each field alone could miss.
    EXPECT_EQ(erreursPhp(page), QString());

    // A static site keeps the markers and holds no server code.
    const QString statique = principal.Exporter(QString(), QString(), QString(), QString(), true, -1, -1);
    // The same text exported for a static site: no connection, no record, and the coded marker
    // stays as it was typed.
    EXPECT_FALSE(statique.contains(QStringLiteral("<?php")));
    EXPECT_TRUE(statique.contains(QStringLiteral("<p>&lt;Prix&gt; ")));
}

// Generates the page behind the change and delete links of a text's lists. Its template is read
// from the test's private program folder, so installerModele has to run before page for anything
// but an empty result.
class ModListeTest : public ChampsTexteScriptTest
{
protected:
    // Kept out of SetUp because one test needs the template to be absent.
    void installerModele()
    {
        programme.Ecrire(QStringLiteral("VezuzIde/ModListe.sps"),
                         FichierTexte::LireOctets(programme.Livre() + QStringLiteral("/VezuzIde/ModListe.sps")));
    }
    QString page()
    {
        // Page 4 is also the page of the row and the number passed to ObjetDynamique in the last
        // test, which compares its script with this result.
        int32_t pageCourante = 4;
        return principal.ExporterASP(pageCourante);
    }
};

TEST_F(ModListeTest, WithoutItsTemplateThePageIsEmptyAndSaysSo)
{
    EXPECT_EQ(page(), QString());
    // Stops the test here when no message was recorded, since the lines below index the first one.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Fichier modèle absent !\r\nCONTACTEZ ORVANE-ATELIER"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, int(vbInformation));
}

TEST_F(ModListeTest, ATableWithoutListsGivesAnEmptyChoice)
{
    installerModele();
    WebTexte autre;
    // Marques has no list field, so the page's switch has no case at all.
    autre.Ouvrir(texte(marques, QString()), &con());
    int32_t pageCourante = 0;
    const QString resultat = autre.ExporterASP(pageCourante);
    EXPECT_TRUE(resultat.contains(QStringLiteral("<body class=\"TypeProduits\">\r\n\r\n<?php switch ($NumTableSel): ?>\r\n"
                                                 "<?php endswitch; ?>\r\n</body>")))
        << resultat.toStdString();
    // PHP rejects output between the switch and what follows it. The expected text passes because
    // a closing tag swallows the single line break directly after it; one more blank line there
    // would break the page.
    EXPECT_EQ(erreursPhp(resultat), QString());
}

TEST_F(ModListeTest, TheFormShowsEachKindAndTheUpdateWritesOnlyWhatItShows)
{
    installerModele();
    // A yes/no field whose column keeps its cedilla, a picture, a text without an input.
    const int32_t recu = champ(tableAvis, QStringLiteral("Reçu"), 4, 2);
    // A picture is updated from the uploaded file, not from a posted text, so it takes the
    // ovx_fichier_envoye path in the expected code.
    champ(tableAvis, QStringLiteral("Image"), 8, 3);
    const int32_t cache = champ(tableAvis, QStringLiteral("Cache"), 2, 4);
    // Presentation 3 gives this text field no input, and the page must then not name its column at
    // all.
    sql("update Champs set NumDataPres = 3 where NumChamp = ?", {cache});
    // Radio buttons of values, a drop-down list of the brands.
    const int32_t note = champ(tableAvis, QStringLiteral("Note"), 3, 5);
    sql("update Champs set NumDataPres = 2 where NumChamp = ?", {note});
    // The second value holds an apostrophe, so the PHP comparison has to escape it, as in
    // 'L\'idéal'.
    valeurs(note, {QStringLiteral("Bon"), QStringLiteral("L'idéal")});
    const int32_t auteur = champ(tableAvis, QStringLiteral("Auteur"), 5, 6);
    // The drop-down list shows each brand by its Nom, in that order, but sends the brand's number,
    // which is what Auteur stores.
    relation(tableAvis, auteur, marques, nom);
    // Makes sure the column really has its cedilla; otherwise the checks below would prove
    // nothing. The form names the input 3Recu, without it, while the SQL must write `Reçu`.
    ASSERT_EQ(lignes(QStringLiteral("select CodeCritereSQL from Critere, Champs where Critere.NumCritere = "
                                    "Champs.NumCritere and NumChamp = %1")
                         .arg(recu)),
              QStringList{QStringLiteral("Reçu")});
    const QString resultat = page();
    EXPECT_EQ(erreursPhp(resultat), QString());
    // Inputs are named by the table's number and the column, as in 3Produit. A posted field adds
    // its column to the update, and one that was not sent leaves its column unchanged. The
    // checkbox is the exception: browsers send nothing for an unticked box, so a missing value is
    // written as '0'. The permission and the token are both expected in the page, and deleting
    // marks the record's state, leaving the row in the table.
    const QStringList attendus{
        // the form, sent with files, in the site's "normal" style without a form style
        QStringLiteral("<Form ENCtype=\"multipart/form-data\" action=\"ModListe%1.php?NumTableSel=3&amp;NumProdcourant=")
            .arg(numero),
        QStringLiteral("<tr><td><font class=\"normal\">Produit</font></td><td><input type=Text size=\"25\" maxlength=255 "
                       "name=\"3Produit\" value=\"<?php echo ovx_html($rs['Produit'] ?? ''); ?>\"></td></tr>"),
        QStringLiteral("<input type=checkbox CHECKED value=\"1\" name=\"3Recu\" >"),
        QStringLiteral("<tr><td></td></tr>"),
        QStringLiteral("<?php if (($rs['Note'] ?? null) == 'Bon') { ?>\r\n"
                       "<tr><td align=\"left\"><input CHECKED Type=\"RADIO\" name=\"3Note\" value=\"Bon\">Bon</IMPUT></td></tr>\r\n"
                       "<?php } else { ?><tr><td align=\"left\"><input Type=\"RADIO\" name=\"3Note\" value=\"Bon\">Bon</IMPUT></td></tr>\r\n"
                       "<?php } ?>"),
        QStringLiteral("<?php if (($rs['Note'] ?? null) == 'L\\'idéal') { ?>"),
        QStringLiteral("<select name=\"3Auteur\" >\r\n<?php $con_rel = ovx_base(); ?>\r\n<?php $rs_rel = null; ?>\r\n"
                       "<?php $sql = 'SELECT * FROM `Table1` WHERE num <> -1 AND (`EtatProduit` IS NULL OR `EtatProduit` <> "
                       "\\'Supprimer\\') ORDER BY `Nom`'; ?>\r\n"
                       "<?php foreach ($con_rel->lignes($sql) as $rs_rel) { ?>\r\n"
                       "<?php if (isset($rs_rel['Nom'])) { ?>\r\n"
                       "<?php if (isset($rs['Auteur'])) { ?>\r\n"
                       "<?php if ((int)$rs_rel['num'] === (int)$rs['Auteur']) { ?>\r\n"
                       "<OPTION value=\"<?php echo (int)$rs_rel['num']; ?>\" SELECTED><?php echo ovx_html($rs_rel['Nom']); ?></OPTION>"),
        QStringLiteral("<?php if (ovx_recu($_POST, '3Note') !== null) { $debstr .= ', `Note` = ?';"),
        QStringLiteral("<?php if (ovx_recu($_POST, '3Auteur') !== null) { $debstr .= ', `Auteur` = ?';"),
        // the update entries
        QStringLiteral("<?php if (ovx_recu($_POST, '3Produit') !== null) { $debstr .= ', `Produit` = ?'; "
                       "$debval[] = (string)ovx_recu($_POST, '3Produit'); } ?>"),
        QStringLiteral("<?php if ((ovx_recu($_POST, '3Recu') ?? '') === '') {\r\n$debstr .= ', `Reçu` = ?'; $debval[] = '0';"),
        QStringLiteral("<?php $File = ovx_fichier_envoye('3Image', 'Image', true);"),
        // the checks before any change
        QStringLiteral("<?php if (!ovx_droit_liste(3, ($NumProdcourant === '' ? $NumProd : (int)$NumProdcourant), 1)) ovx_refus(); ?>"),
        QStringLiteral("<?php if (!ovx_jeton_valide()) ovx_refus(); ?>"),
        QStringLiteral("<?php $con->executer('UPDATE `Table3` SET `EtatProduit` = \\'Modifier\\'' . $debstr . ' WHERE num = ?', "
                       "array_merge($debval, [(int)$NumProdcourant]));"),
        QStringLiteral("if (!ovx_jeton_valide()) { ovx_confirmer_suppression(); } else {\r\n"
                       "$str = 'UPDATE `Table3` SET `EtatProduit` = \\'Supprimer\\' WHERE num = ?';"),
    };
    // Reports each missing fragment by its own text and goes on to the next. Only their presence
    // is checked, not their order.
    for (const QString& attendu : attendus)
        EXPECT_TRUE(resultat.contains(attendu)) << attendu.toStdString();
    // A value posted under that name therefore cannot change the column.
    EXPECT_FALSE(resultat.contains(QStringLiteral("`Cache`")));

    // The design holds a single list, so the statement needs no condition.
    sql("update ListeDe set ModifPossibleListeDe = 0, SuppPossibleListeDe = 0");
    const QString refuse = page();
    // A list that offers neither change refuses both.
    EXPECT_TRUE(refuse.contains(QStringLiteral("case 'Modif': // On affiche le formulaire ?>\r\n<?php ovx_refus(); ?>")));
    EXPECT_TRUE(refuse.contains(QStringLiteral("<?php break; case 'Supp': ?>\r\n<?php ovx_refus();\r\n")));
    // The refusal no longer depends on the user, so the permission check for table 3 disappears
    // from the page.
    EXPECT_FALSE(refuse.contains(QStringLiteral("ovx_droit_liste(3")));
    EXPECT_EQ(erreursPhp(refuse), QString());
}

// The dynamic generation asks the text of a cell for its page and names it after the text.
TEST_F(ModListeTest, TheDynamicGenerationReachesThePageOfATextWithLists)
{
    installerModele();
    // The cell below belongs to this row, which it finds as the highest number, so the row has to
    // be inserted first.
    sql("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, LargeurTitre, "
        "CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, TypeHauteur) "
        "VALUES ('Produits', 4, 1, -1, 'LEFT', 'LEFT', 50, 16777215, 0, 0, False, -1, 'pixels')");
    // The cell points to the bound text by kind and number, the way a page holds any text.
    sql("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, LargeurCase, AlignCase, "
        "AlignObjCase, AlignVertCase, CouleurFondCase) VALUES ((SELECT max(numligne) FROM Ligne), 'Objet', 1, 'Texte', ?, "
        "100, 'LEFT', 'CENTER', 'MIDDLE', -1)",
        {numero});
    WebMetaBase meta;
    meta.Ouvrir(&con(), nullptr, QStringLiteral("Mon site.ovx"), QStringLiteral("127.0.0.1"), QStringLiteral("site"),
                QStringLiteral("web"), QStringLiteral("secret"), false);
    // Receives the script's name, without the .php that the links add. It hides the fixture's
    // field number of the same name in this test.
    QString nom;
    // The highest cell number is the cell just inserted.
    const QString script =
        meta.ObjetDynamique(lignes("SELECT max(NumCase) FROM [Case]").value(0).toInt(), nom, 4, &con(), nullptr);
    EXPECT_EQ(nom, QStringLiteral("ModListe%1").arg(numero));
    // Reached through the cell or asked of the text directly, the page must be identical,
    // character for character.
    EXPECT_EQ(script, page());
    // 3 is the number of Avis, the value that the list's links send as NumTableSel.
    EXPECT_TRUE(script.contains(QStringLiteral("<?php case 3:")));
}

} // namespace
