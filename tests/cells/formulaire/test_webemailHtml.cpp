// The e-mail form's HTML: the form of the generated page and of the preview, piece by piece and
// kind by kind, its escaping, its styles, its size, the site's mail files written with it, and
// the pages parsed by html5lib.
#include "tests/cells/formulaire/ProjetFormulaire.h"

#include "cells/formulaire/ScriptEnvoiMail.h"
#include "cells/formulaire/ServiceMail.h"
#include "platform/files/ProgramFolder.h"
#include "style/WebStyle.h"
#include "tests/studio/generation/Validateurs.h"

namespace {

// The head and tail of the validation script, kept apart because the tests put the expected field
// checks between them. A form with no required field and no address field has the two back to
// back.
const QString DebutScript = QStringLiteral("<script language=\"javascript\">function ValidForm (Form)  {");
const QString FinScript = QStringLiteral("}\r\n</script>\r\n");
// Holds for a form with no field style and the width of 250 that SetUp gives. Changing that width
// there means changing it here too, and tests that set another width or style must spell out their
// own rule.
const QString StyleParDefaut = QStringLiteral(
    "<STYLE>#input {width:250px;background:#FFFFFF;color:#000000;font-weight:normal;font-style:normal; "
    "text-decoration:none;}</style>");
// The export quotes cellpadding and cellspacing while the preview leaves them bare, so this text
// fits exported pages only.
const QString TableExport = QStringLiteral("<table border=\"0\" cellpadding=\"4\" cellspacing=\"2\">");
const QString BoutonExport =
    QStringLiteral("<tr><td colspan=\"2\" align=\"right\"><input type=\"submit\" value=\"Envoyer\"></td></tr>");

// A form freshly created in the test's project, changed in memory by each test and then turned
// into HTML. The tests never save it, so what they check comes from the object itself and not from
// its stored row.
class FormulaireHtml : public ProjetFormulaire
{
protected:
    void SetUp() override
    {
        ProjetFormulaire::SetUp();
        // Initialiser creates the form and returns its number, which Ouvrir then loads. The
        // expected addresses and file names carry that number: formulaire=1 and formulaire_1.php.
        f.Ouvrir(f.Initialiser(con()), con());
        f.NomEmail = QStringLiteral("Contact");
        // Must stay equal to the width written in StyleParDefaut.
        f.LargeurChamps = 250;
        f.DestinataireEmail = QStringLiteral("equipe@exemple.fr");
    }

    // Adds a field after those present and returns a reference to the one held by the form, so
    // that a test can go on to set its flags or add its values.
    Champ& ajouter(int32_t type, const QString& libelle, bool requis = false)
    {
        // An empty form gives position 1 and number 10, the next field 2 and 20. Number and
        // position thus differ, and a mix-up of the two would show.
        const int16_t position = int16_t(f.ColChamp().Count() + 1);
        return f.ColChamp().Add(position * 10, libelle, type, f.NumEmail, position, nullptr, requis, false);
    }

    // The control of the form's only field: what stands between its label cell and the row's end.
    static QString controle(const QString& html, const QString& libelle)
    {
        // The label has to be given as the page writes it, already escaped. The empty class ties
        // this search to forms without a label style.
        const QString debut = QStringLiteral("<tr><td><font class=\"\">") + libelle + QStringLiteral("</font></td><td>");
        const qsizetype a = html.indexOf(debut);
        // A text that no expected control equals, so that a missing row is told apart from a row
        // whose control is empty, as kinds 7 and -1 give.
        if (a < 0)
            return QStringLiteral("<pas de ligne>");
        // The end is looked for with the button's row behind it, because the check box list holds
        // a table of its own and "</td></tr>" alone would stop inside it. The field must therefore
        // be the last one of the form.
        const qsizetype b = html.indexOf(QStringLiteral("</td></tr><tr><td colspan"), a);
        return html.mid(a + debut.size(), b - a - debut.size());
    }

    QString include(const QString& nom) const { return QDir(stockage.path()).filePath(QStringLiteral("include/") + nom); }

    webemail f;
};

TEST_F(FormulaireHtml, AFormWithoutFieldsIsTheScriptStyleFormAndButton)
{
    // The whole page in its order: script, style, anchor, form with its hidden inputs, then the
    // table with the button. The comparison is exact, so any text added between two pieces makes
    // it fail.
    const QString attendu = DebutScript + FinScript + StyleParDefaut + QStringLiteral("<a name=\"Contact\"></a>")
                            + QStringLiteral("<form name=\"form\" enctype=\"multipart/form-data\" method=\"post\" "
                                             "onSubmit=\"return ValidForm(this) !== false &amp;&amp; "
                                             "ovxJetonMail(this)\" ACTION=\"../include/envoimail.php?formulaire=1\">"
                                             "<input type=\"hidden\" name=\"ovx_jeton\" value=\"\">")
                            + QStringLiteral("<input type=\"hidden\" name=\"ORVANESTUDIO_SujetEmail\" value=\"Message "
                                             "depuis le site\"><input type=\"hidden\" "
                                             "name=\"ORVANESTUDIO_DestinataireEmail\" value=\"equipe@exemple.fr\">"
                                             "<input type=\"hidden\" name=\"ORVANESTUDIO_Priority\" value=\"3\">")
                            + TableExport + BoutonExport + QStringLiteral("</table></FORM>");
    // The token's script, run in the browser by the served tests, stands before the form.
    QString exporte = f.Exporter();
    // The dot does not match a line feed, so the token's script also has to stand on one line. The
    // pattern takes in the end of the anchor to be sure of where the script stands.
    const QRegularExpression scriptJeton(QStringLiteral("</a><script>function ovxJetonMail\\(f\\) \\{.*\\}</script>"));
    // Checked first, since a replacement that finds nothing changes nothing and the failure would
    // only show as a long difference between two pages.
    ASSERT_TRUE(exporte.contains(scriptJeton));
    // The pattern swallowed the anchor's closing tag, so it is put back.
    exporte.replace(scriptJeton, QStringLiteral("</a>"));
    EXPECT_EQ(exporte, attendu);
}

TEST_F(FormulaireHtml, EachKindWritesItsControl)
{
    // One kind of field with the sending mode, and the control expected in the exported page and
    // in the preview.
    struct Cas {
        int32_t type;
        bool smtp;
        QString exporte;
        QString apercu;
    };
    // The second value holds an ampersand, so the list and the check boxes also show that values
    // are escaped.
    const QString liste = QStringLiteral("<select id=\"input\" name=\"L\"><option>Rouge</OPTION><option>Vert &amp; "
                                         "bleu</OPTION></select>");
    // The brackets after the name make PHP gather the ticked boxes into an array; without them
    // only the last one would be kept.
    const QString cases = QStringLiteral(
        "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td><input type=\"checkbox\" name=\"L[]\" "
        "value=\"Rouge\"></td><td><font class=\"\">Rouge</font></td></tr><tr><td><input type=\"checkbox\" "
        "name=\"L[]\" value=\"Vert &amp; bleu\"></td><td><font class=\"\">Vert &amp; bleu</font></td></tr></table>");
    // The field's default is left unset here, which checks "Non".
    const QString ouiNon = QStringLiteral(
        "<font class=\"\">Oui </font><input type=RADIO Value=\"Oui\" name=\"L\"> &nbsp; <font class=\"\">Non "
        "</font><input type=RADIO Value=\"Non\" CHECKED name=\"L\"> ");
    const QString fichier = QStringLiteral("<input type=\"file\" name=\"fichier\"> ");
    // The text box is the one kind here whose two forms differ in writing: TEXT bare in the page,
    // "text" quoted in the preview. The address field takes a fixed name in place of its label. A
    // file field vanishes from the preview when SmtpOrvane is off but stays in the export. Kinds 7
    // and -1, outside the range 0 to 6, still give a row, with nothing in its control cell.
    const Cas cas[] = {
        {0, true, "<input id=\"input\" type=TEXT name=\"L\">", "<input id=\"input\" type=\"text\" name=\"L\">"},
        {1, true, "<textarea ROWS=\"5\" id=\"input\" name=\"L\"></textarea>",
         "<textarea ROWS=\"5\" id=\"input\" name=\"L\"></textarea>"},
        {2, true, liste, liste},
        {3, true, cases, cases},
        {4, true, ouiNon, ouiNon},
        {5, true, "<input id=\"input\" type=\"text\" name=\"ORVANESTUDIO_Envoyeur\"> ",
         "<input id=\"input\" type=\"text\" name=\"ORVANESTUDIO_Envoyeur\"> "},
        {6, true, fichier, fichier},
        {6, false, fichier, ""},
        {7, true, "", ""},
        {-1, false, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("kind %1, hosted %2").arg(c.type).arg(c.smtp).toStdString());
        // The form is reused from case to case, and controle() needs the field to be the last one.
        f.ColChamp().Clear();
        f.SmtpOrvane = c.smtp;
        Champ& champ = ajouter(c.type, QStringLiteral("L"));
        // Every kind gets the two values, which shows that the kinds other than the list and the
        // check boxes leave them out of their control.
        champ.ColValeur().Add(1, QStringLiteral("Rouge"), 1, 1);
        champ.ColValeur().Add(2, QStringLiteral("Vert & bleu"), 1, 2);
        EXPECT_EQ(controle(f.Exporter(), QStringLiteral("L")), c.exporte);
        EXPECT_EQ(controle(f.Previsu(), QStringLiteral("L")), c.apercu);
    }
}

TEST_F(FormulaireHtml, TheYesDefaultChecksYes)
{
    // The flag is set on the field held by the form, through the reference that ajouter returns.
    ajouter(Champ::OuiNon, QStringLiteral("Accord")).ValOuiNon = true;
    // The two spaces after "Non" are expected: the place of CHECKED is left empty there, with the
    // spaces on both sides of it.
    EXPECT_EQ(controle(f.Exporter(), QStringLiteral("Accord")),
              QStringLiteral("<font class=\"\">Oui </font><input type=RADIO Value=\"Oui\" CHECKED name=\"Accord\"> "
                             "&nbsp; <font class=\"\">Non </font><input type=RADIO Value=\"Non\"  name=\"Accord\"> "));
}

TEST_F(FormulaireHtml, StoredTextsAreEscapedInTheHtmlAndTheLabelInTheScript)
{
    f.NomEmail = QStringLiteral("Le \"contact\"");
    f.SujetEmail = QStringLiteral("Vous & <nous>");
    f.DestinataireEmail = QStringLiteral("a\"b@exemple.fr");
    f.TexteBouton = QStringLiteral("<Go>");
    // An apostrophe, double quotes and an angle bracket in one label, because the HTML and the
    // script each escape a different part of them.
    const QString libelle = QStringLiteral("L'avis \"franc\" <b>");
    ajouter(Champ::Saisie, libelle, true);
    const QString page = f.Exporter();
    // The apostrophe stays as it is, since the attributes are written between double quotes.
    const QString echappe = QStringLiteral("L'avis &quot;franc&quot; &lt;b&gt;");
    EXPECT_TRUE(page.contains(QStringLiteral("<a name=\"Le &quot;contact&quot;\"></a>")));
    EXPECT_TRUE(page.contains(QStringLiteral("name=\"ORVANESTUDIO_SujetEmail\" value=\"Vous &amp; &lt;nous&gt;\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("value=\"a&quot;b@exemple.fr\"")));
    EXPECT_EQ(controle(page, echappe), QStringLiteral("<input id=\"input\" type=TEXT name=\"") + echappe
                                           + QStringLiteral("\">"));
    // In the script the label stays itself, its apostrophe escaped and "<" unable to end the element.
    EXPECT_TRUE(page.startsWith(DebutScript + QStringLiteral("\r\nif (Form['L\\'avis \"franc\" \\x3Cb>'].value =='') {"
                                                             "\r\nalert ('La saisie de \"L\\'avis \"franc\" \\x3Cb>\" "
                                                             "est obligatoire! \\n');\r\nreturn (false);\r\n}")
                                + FinScript));
    EXPECT_TRUE(f.Previsu().contains(QStringLiteral("disabled value=\" &lt;Go&gt; \"")));
}

TEST_F(FormulaireHtml, TheMailProgramFormPostsToTheRecipient)
{
    f.SmtpOrvane = false;
    // In the mailto address the space becomes %20, the ampersand %26 and "é" its two UTF-8 bytes,
    // %C3%A9. A bare ampersand would end the subject and begin another parameter.
    f.SujetEmail = QStringLiteral("Question & réponse");
    const QString page = f.Exporter();
    // The expected text runs from the anchor to the table without a break, so it also shows that
    // neither the token's script nor a hidden input stands in this form.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<a name=\"Contact\"></a><form method=\"post\" name=\"form\" enctype=\"text/plain\" onSubmit=\"return "
        "ValidForm(this)\" ACTION=\"mailto:equipe@exemple.fr?subject=Question%20%26%20r%C3%A9ponse\">")
                                  + TableExport));
    EXPECT_FALSE(page.contains(QStringLiteral("ORVANESTUDIO_")));
    EXPECT_FALSE(QFileInfo::exists(include(QStringLiteral("envoimail.php")))) << "no script for a mailto form";
}

TEST_F(FormulaireHtml, TheHostedServiceSettingChangesTheAddressOnly)
{
    // The ampersand in the address shows that it is escaped in the ACTION attribute.
    ServiceMail::SetAdresse(QStringLiteral("https://envoi.exemple.net/mail.php?a=1&b=2"));
    // Other than the 3 of a new form, so that the hidden input is seen to follow the object.
    f.Priority = 5;
    const QString page = f.Exporter();
    EXPECT_TRUE(page.contains(QStringLiteral("ACTION=\"https://envoi.exemple.net/mail.php?a=1&amp;b=2\"><input "
                                             "type=\"hidden\" name=\"ORVANESTUDIO_SujetEmail\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("name=\"ORVANESTUDIO_Priority\" value=\"5\">")));
    EXPECT_FALSE(QFileInfo::exists(include(QStringLiteral("envoimail.php")))) << "the service sends";
    // An empty address brings back the site's own script. The checks above are EXPECT and not
    // ASSERT, so a failure there still lets this reset run.
    ServiceMail::SetAdresse(QString());
    EXPECT_EQ(f.AdresseEnvoi(), "../include/envoimail.php?formulaire=1");
}

TEST_F(FormulaireHtml, ExportAndPreviewDifferInTableAndButton)
{
    // The text is used by the preview alone, with a space on either side.
    f.TexteBouton = QStringLiteral("Expédier");
    EXPECT_TRUE(f.Exporter().endsWith(TableExport + BoutonExport + QStringLiteral("</table></FORM>")))
        << "the page's button always reads Envoyer";
    EXPECT_TRUE(f.Previsu().endsWith(QStringLiteral(
        "<table border=\"0\" cellpadding=4 cellspacing=2><tr><td colspan=\"2\" align=\"right\"><input "
        "type=\"submit\" disabled value=\" Expédier \"></td></tr></table></FORM>")));
}

TEST_F(FormulaireHtml, TheStylesNameTheLabelsAndTheInputs)
{
    Style(4, QStringLiteral("Libellés forts"), QStringLiteral("Verdana"), 9, 0x0000FF);
    // The colour 65280 is 0x00FF00, hence #00FF00, and -1 stands for true in the three font flags.
    con()->Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                  "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle) "
                                  "VALUES (5, 'Champs', 'Arial', 8, 65280, -1, -1, -1)"));
    f.StyleFormulaire = 4;
    f.StyleChamps = 5;
    // Colours are stored with red in the low byte: 0x102030 has 0x30 for red, 0x20 for green and
    // 0x10 for blue, and is written #302010.
    f.CouleurChamps = 0x102030;
    f.LargeurChamps = 300;
    Champ& champ = ajouter(Champ::CasesACocher, QStringLiteral("Choix"));
    champ.ColValeur().Add(1, QStringLiteral("Un"), 1, 1);
    const QString page = f.Exporter();
    // The expected rules are generated by the styles themselves. The test therefore covers their
    // place and order, the labels' style before the inputs' one, and not their wording.
    WebStyle formulaire, champs;
    formulaire.Ouvrir(4, con());
    champs.Ouvrir(5, con());
    // In the #input rule the width and the background come from the form, while the colour,
    // weight, slant and underline come from style 5.
    EXPECT_TRUE(page.contains(QStringLiteral("<STYLE>#input {width:300px;background:#302010;color:#00FF00;"
                                             "font-weight:bold;font-style:italic; text-decoration:underline;}")
                              + formulaire.GenererStyle(false) + champs.GenererStyle(false)
                              + QStringLiteral("</style>")));
    // The space of the style's name becomes an underscore in the class, and the accent is kept.
    // controle() cannot be used here, as it looks for an empty class.
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td><font class=\"Libellés_forts\">Choix</font></td><td>")));
    // The text beside a check box takes the inputs' style, not the labels' one.
    EXPECT_TRUE(page.contains(QStringLiteral("<td><font class=\"Champs\">Un</font></td>")));
}

TEST_F(FormulaireHtml, TheSizeIsThePreviewsLength)
{
    ajouter(Champ::Fichier, QStringLiteral("Pièce"));
    f.SmtpOrvane = false;
    // The size is counted in the characters of the QString, not in the bytes of a written file.
    EXPECT_EQ(f.TailleObjet(), f.Previsu().size());
    EXPECT_LT(f.TailleObjet(), f.Exporter().size()) << "the preview leaves the file out";
}

TEST_F(FormulaireHtml, TheScriptTestsRequiredFieldsByKindAndTheAddress)
{
    ajouter(Champ::Email, QStringLiteral("Adresse"), true);
    // The number names the script's counter, here r12. The script makes an array of
    // Form['Goûts[]'] in three cases: no box gives undefined, a single box gives the input itself,
    // which has no length, and several give a list.
    ajouter(Champ::CasesACocher, QStringLiteral("Goûts"), true).numchamp = 12;
    ajouter(Champ::Email, QStringLiteral("Autre adresse"));
    const QString page = f.Exporter();
    // The tag "</script>" has 9 characters and the line end 2, which makes the 11 that bring the
    // cut to the end of FinScript.
    const QString script = page.left(page.indexOf(QStringLiteral("</script>")) + 11);
    // The same sentence serves three times: %1 is the reason for the refusal and %2 the "de" or
    // "du" before the sample address.
    const QString alerte = QStringLiteral("alert(\"L'adresse email n'est pas valide...\\n%1\\nUne adresse email valide "
                                          "est %2 type \\\"") + webemail::AdresseExemple + QStringLiteral("\\\"\");");
    // The required test comes first, then three tests of the address, the last two run only while
    // ok is true so that one mistake gives one alert. With "a@.fr" the sign is at 1 and the point
    // at 2, right after it, so the second test refuses. With "a@b." the point at 3 is the last of
    // 4 characters and the third test refuses.
    const QString attendu =
        DebutScript + QStringLiteral("\r\nif (Form.ORVANESTUDIO_Envoyeur.value =='') {\r\nalert ('La saisie de "
                                     "\"Adresse\" est obligatoire! \\n');\r\nreturn (false);\r\n}")
        + QStringLiteral("\r\nvar email = Form.ORVANESTUDIO_Envoyeur.value;\r\nvar aroba = email.indexOf(\"@\");\r\n"
                         "var ok = true;\r\nif (aroba == -1) {\r\n")
        + alerte.arg(QStringLiteral("Il n'y a pas de caractère @"), QStringLiteral("de"))
        + QStringLiteral("\r\nok=false;\r\n}\r\nif (ok==true)\r\n{\r\nvar point = email.indexOf(\".\", aroba);\r\n"
                         "if ((point == -1) || (point == (aroba + 1))) {\r\n")
        + alerte.arg(QStringLiteral("Il ne peut pas y avoir un point (.) juste après @"), QStringLiteral("du"))
        + QStringLiteral("\r\nok=false;\r\n}\r\n}\r\nif (ok==true)\r\n{\r\nvar point = email.lastIndexOf(\".\");\r\n"
                         "if ((point + 1) == email.length) {\r\n")
        + alerte.arg(QStringLiteral("L'adresse email ne peut pas finir par un point (.)"), QStringLiteral("du"))
        + QStringLiteral("\r\nok=false;\r\n}\r\n}\r\nif (ok==false) return (false);")
        + QStringLiteral("\r\nvar i;var r12=0;var field=Form['Goûts[]'];field = !field ? [] : (field.length === undefined ? [field] : "
                         "field);\r\nfor (i = 0; i < field.length; i++) {if "
                         "(field[i].checked == true) r12++;}\r\nif (r12==0) {\r\nalert ('La saisie de \"Goûts\" est "
                         "obligatoire! \\n');\r\nreturn (false);\r\n}")
        + FinScript;
    EXPECT_EQ(script, attendu) << "the second address field is not tested again";
}

TEST_F(FormulaireHtml, ExportWritesTheSitesMailScriptAndTheFormsSettings)
{
    // The apostrophe and the accents are chosen for the settings file, a PHP text whose accented
    // letters are single bytes.
    f.SujetEmail = QStringLiteral("L'été");
    f.Priority = 1;
    ajouter(Champ::Saisie, QStringLiteral("Nom d'usage"), true);
    ajouter(Champ::Fichier, QStringLiteral("Pièce"));
    AdresseMailSiteDeTest site(QStringLiteral("contact@fromagerie.example"));
    // Declared after the address it puts in place, and so ended before it.
    AdresseMailSite::Portee portee(site);
    // The preview comes first: after an export the file would exist whichever of the two had
    // written it.
    f.Previsu();
    EXPECT_FALSE(QFileInfo::exists(include(QStringLiteral("envoimail.php")))) << "the preview writes nothing";
    f.Exporter();
    // The scripts are copied byte for byte from the program's folder; only the settings file
    // depends on the form.
    EXPECT_EQ(Octets(include(QStringLiteral("envoimail.php"))),
              Octets(ProgramFolder::Fichier(QStringLiteral("VezuzIde/EnvoiMail.sps"))));
    EXPECT_EQ(Octets(include(QStringLiteral("class_db.php"))),
              Octets(ProgramFolder::Fichier(QStringLiteral("VezuzIde/class_db.php"))));
    // Apostrophes take a backslash, as PHP's single quotes require, and "é" is the one byte E9.
    // The address messages are written although this form has no address field, and only the
    // required field carries "obligatoire". The literal is cut after \xe8 in "Pièce" because "c"
    // and "e" are hexadecimal digits, which C++ would read as part of the escape.
    EXPECT_EQ(Octets(include(QStringLiteral("formulaire_1.php"))),
              QByteArray("<?php\r\n// What the messages of e-mail form 1 carry, written with the site; read by "
                         "envoimail.php only.\r\nreturn [\r\n    'destinataire' => 'equipe@exemple.fr',\r\n"
                         "    'sujet' => 'L\\'\xe9t\xe9',\r\n    'priorite' => 1,\r\n"
                         "    'expediteur' => 'contact@fromagerie.example',\r\n"
                         "    'adresse_refusee' => ['arobase' => 'L\\'adresse email n\\'est pas valide...\n"
                         "Il n\\'y a pas de caract\xe8re @\nUne adresse email valide est de type \"contact@exemple.fr\"', "
                         "'point' => 'L\\'adresse email n\\'est pas valide...\nIl ne peut pas y avoir un point (.) juste apr\xe8s @\n"
                         "Une adresse email valide est du type \"contact@exemple.fr\"', "
                         "'fin' => 'L\\'adresse email n\\'est pas valide...\nL\\'adresse email ne peut pas finir par un point (.)\n"
                         "Une adresse email valide est du type \"contact@exemple.fr\"', "
                         "'forme' => 'L\\'adresse email n\\'est pas valide...\n"
                         "Une adresse email valide est du type \"contact@exemple.fr\"'],\r\n"
                         "    'champs' => [\r\n"
                         "        ['libelle' => 'Nom d\\'usage', 'type' => 0, 'obligatoire' => 'La saisie de \"Nom d\\'usage\" "
                         "est obligatoire!'],\r\n"
                         "        ['libelle' => 'Pi\xe8" "ce', 'type' => 6],\r\n    ],\r\n];\r\n"));
}

// A form whose recipient is left empty sends to the site's address, whichever way it sends.
TEST_F(FormulaireHtml, ARecipientLeftEmptyIsTheSitesAddress)
{
    AdresseMailSiteDeTest site(QStringLiteral("contact@boulangerie.example"));
    AdresseMailSite::Portee portee(site);
    // A recipient made of a single space counts as empty too.
    for (const QString& vide : {QString(), QStringLiteral(" ")}) {
        f.DestinataireEmail = vide;
        f.SmtpOrvane = true;
        EXPECT_TRUE(f.Exporter().contains(QStringLiteral(
            "<input type=\"hidden\" name=\"ORVANESTUDIO_DestinataireEmail\" value=\"contact@boulangerie.example\">")));
        // Reads the file written by the export just above, so the order of the two checks matters.
        EXPECT_TRUE(Octets(include(QStringLiteral("formulaire_1.php")))
                        .contains("    'destinataire' => 'contact@boulangerie.example',\r\n"));
        f.SmtpOrvane = false;
        EXPECT_TRUE(f.Exporter().contains(QStringLiteral("ACTION=\"mailto:contact@boulangerie.example?subject=")));
    }
    // A recipient of its own stays the form's.
    f.DestinataireEmail = QStringLiteral("equipe@exemple.fr");
    // The loop ends with the mail program's way of sending, which leaves the settings file alone.
    // Without this line the check below would read what the loop wrote last.
    f.SmtpOrvane = true;
    f.Exporter();
    EXPECT_TRUE(Octets(include(QStringLiteral("formulaire_1.php"))).contains("    'destinataire' => 'equipe@exemple.fr',\r\n"));
}

TEST_F(FormulaireHtml, WithoutSiteFolderNothingIsWritten)
{
    // The temporary folder itself still exists; only the setting that leads to it is emptied. The
    // check below looks into that folder to see that nothing arrived there.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), QString());
    EXPECT_NO_THROW(f.Exporter());
    EXPECT_FALSE(QFileInfo::exists(include(QStringLiteral("envoimail.php"))));
}

TEST_F(FormulaireHtml, PagesParseWithoutError)
{
    // All the kinds stand in one form, each with a label holding the four characters that can
    // break a tag or an attribute.
    for (int type = 0; type <= 6; ++type) {
        Champ& champ = ajouter(type, Champ::NomsTypes().at(type) + QStringLiteral(" \"<&'"), true);
        champ.ColValeur().Add(1, QStringLiteral("Rouge & \"vert\""), 1, 1);
        // Assigns the result of the comparison: the yes/no field alone defaults to yes.
        champ.ValOuiNon = type == Champ::OuiNon;
    }
    // Four pages are parsed, the export and the preview for each way of sending, and the same file
    // is overwritten each time.
    for (bool smtp : {true, false}) {
        f.SmtpOrvane = smtp;
        for (const QString& html : {f.Exporter(), f.Previsu()}) {
            const QString fichier = QDir(stockage.path()).filePath(QStringLiteral("cellule.html"));
            FichierTexte::Ecrire(fichier, html);
            EXPECT_EQ(Validateurs::ErreursHtml(fichier, QStringLiteral("td")), QStringList()) << html.toStdString();
        }
    }
}

} // namespace
