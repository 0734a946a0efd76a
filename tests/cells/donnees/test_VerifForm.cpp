// The browser checks that a data-table object writes for its forms, as text: one arm per chosen
// table, the sections of each interface in their order, the fields in their form order.
#include "tests/cells/donnees/ChampsVerifiesDeTest.h"

#include <tuple>

// Named around the file's own helpers: test files are compiled together in batches.
namespace VerifFormTexte {
namespace {

// The expected script written with plain line ends, which the arms write as CR LF.
QString crlf(const char* texte)
{
    return QString::fromUtf8(texte).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

class VerifFormTest : public ChampsVerifiesDeTest
{};

TEST_F(VerifFormTest, EachInterfaceChecksItsFieldsSectionBySectionInTheirFormOrder)
{
    const struct {
        const char* cas;
        QString type;
        QString options;
        const char* arme;
    } cas[] = {
        {"search: the masks of the search fields only, an empty value passing", webConfigObjet::Recherche,
         QStringLiteral("10;-1;%1;"), R"(case 'Table%1':
var fieldCour = form.elements['%1Ville'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'??');
if (!StrCour) {
alert ('Saisie de "Ville d\'origine" incorrect! \n Veuillez saisir suivant le masque:??');
return (false);
}}var fieldCour = form.elements['%1Reference'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'##-##');
if (!StrCour) {
alert ('Saisie de "Référence" incorrect! \n Veuillez saisir suivant le masque:##-##');
return (false);
}}
break;
)"},
        {"input: required, masks, pictures, other files of the input fields", webConfigObjet::Saisie,
         QStringLiteral("pa7;%1;"), R"(case 'Table%1':
var fieldCour = form.elements['%1Reference'];
if (fieldCour.value =='') {
alert ('La saisie de "Référence" est obligatoire! \n');
return (false);
}var fieldCour = form.elements['%1Reference'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'##-##');
if (!StrCour) {
alert ('Saisie de "Référence" incorrect! \n Veuillez saisir suivant le masque:##-##');
return (false);
}}var fieldCour = form.elements['%1Prix'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'#####');
if (!StrCour) {
alert ('Saisie de "Prix" incorrect! \n Veuillez saisir suivant le masque:#####');
return (false);
}}
var fieldCour = form.elements['%1Photo'];
if (fieldCour.value != '') {
var StrCour = fieldCour.value.lastIndexOf('.') < 0 ? '' : fieldCour.value.substring(fieldCour.value.lastIndexOf('.') + 1).toLowerCase();
if ((StrCour != 'jpg') && (StrCour != 'jpeg') && (StrCour != 'gif') && (StrCour != 'png'))  {
alert ('Format de fichier incorrect pour "Photo d\'ensemble" ! \n Seuls les fichiers .jpg, .jpeg, .gif, .png sont autorisés');
return (false);
}}
var fieldCour = form.elements['%1Plan'];
if (fieldCour.value != '') {
var StrCour = fieldCour.value.lastIndexOf('.') < 0 ? '' : fieldCour.value.substring(fieldCour.value.lastIndexOf('.') + 1).toLowerCase();
if ((StrCour != 'pdf') && (StrCour != 'doc')){
alert ('Format de fichier incorrect pour "Plan" ! \n ');
return (false);
}}
break;
)"},
        {"modification: required and masks of every field, files of the input fields", webConfigObjet::Modification,
         QStringLiteral("10;-1;pa0;%1;"), R"(case 'Table%1':
var fieldCour = form.elements['%1Ville'];
if (fieldCour.value =='') {
alert ('La saisie de "Ville d\'origine" est obligatoire! \n');
return (false);
}var fieldCour = form.elements['%1Reference'];
if (fieldCour.value =='') {
alert ('La saisie de "Référence" est obligatoire! \n');
return (false);
}var fieldCour = form.elements['%1Vue'];
if (fieldCour.value =='') {
alert ('La saisie de "Vue de l\'entrée" est obligatoire! \n');
return (false);
}
var fieldCour = form.elements['%1Ville'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'??');
if (!StrCour) {
alert ('Saisie de "Ville d\'origine" ! \n Veuillez saisir suivant le masque:??');
return (false);
}}
var fieldCour = form.elements['%1Reference'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'##-##');
if (!StrCour) {
alert ('Saisie de "Référence" ! \n Veuillez saisir suivant le masque:##-##');
return (false);
}}
var fieldCour = form.elements['%1Prix'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'#####');
if (!StrCour) {
alert ('Saisie de "Prix" ! \n Veuillez saisir suivant le masque:#####');
return (false);
}}var fieldCour = form.elements['%1Photo'];
if (fieldCour.value != '') {
var StrCour = fieldCour.value.lastIndexOf('.') < 0 ? '' : fieldCour.value.substring(fieldCour.value.lastIndexOf('.') + 1).toLowerCase();
if ((StrCour != 'jpg') && (StrCour != 'jpeg') && (StrCour != 'gif') && (StrCour != 'png'))  {
alert ('Format de fichier incorrect pour "Photo d\'ensemble" ! \n Seuls les fichiers .jpg, .jpeg, .gif, .png sont autorisés');
return (false);
}}
var fieldCour = form.elements['%1Plan'];
if (fieldCour.value != '') {
var StrCour = fieldCour.value.lastIndexOf('.') < 0 ? '' : fieldCour.value.substring(fieldCour.value.lastIndexOf('.') + 1).toLowerCase();
if ((StrCour != 'pdf') && (StrCour != 'doc')){
alert ('Format de fichier incorrect pour "Plan" ! \n ');
return (false);
}}
break;
)"},
        {"a catalogue checks nothing but still opens and closes the arm", webConfigObjet::Catalogue,
         QStringLiteral("10;-1;%1;"), "case 'Table%1':\n\nbreak;\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        webConfigObjet o = objet(c.type, c.options.arg(maisons));
        EXPECT_EQ(o.GenereVerifForm(), crlf(c.arme).arg(maisons));
    }
}

TEST_F(VerifFormTest, ArmsFollowTheTableNumbersAndOnlyTheChosenTablesOfTheObject)
{
    const struct {
        const char* cas;
        QString options;
        QString arme;
    } cas[] = {
        {"no table chosen", QStringLiteral("10;-1;"), QString()},
        {"a new object", QStringLiteral(" "), QString()},
        {"a number of no table of the object", QStringLiteral("10;-1;999;"), QString()},
        // The plots have no field: their arm holds nothing between its case and its break.
        {"two tables named in reverse order", QStringLiteral("10;-1;%1;%2;").arg(terrains).arg(jardins),
         crlf("case 'Table%1':\n\nbreak;\ncase 'Table%2':\nvar fieldCour = form.elements['%2Surface'];\n"
              "if (fieldCour.value != '') {\nvar StrCour = CheckChamp(fieldCour.value,'###');\nif (!StrCour) {\n"
              "alert ('Saisie de \"Surface\" incorrect! \\n Veuillez saisir suivant le masque:###');\n"
              "return (false);\n}}\nbreak;\n")
             .arg(terrains)
             .arg(jardins)},
    };
    ASSERT_LT(terrains, jardins);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        webConfigObjet o = objet(webConfigObjet::Recherche, c.options);
        EXPECT_EQ(o.GenereVerifForm(), c.arme);
    }
}

TEST_F(VerifFormTest, TheReadingOfTheOptionsStaysOnTheObject)
{
    const struct {
        QString type;
        QString options;
        std::tuple<int32_t, int32_t, int32_t> lu; // lines, page-link style, redirect page
    } cas[] = {
        {webConfigObjet::Saisie, QStringLiteral("pa7;%1;"), {10, -1, 7}},
        {webConfigObjet::Modification, QStringLiteral("20;4;pa3;%1;"), {20, 4, 3}},
        {webConfigObjet::Recherche, QStringLiteral("15;2;%1;"), {15, 2, 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        webConfigObjet o = objet(c.type, c.options.arg(maisons));
        o.NumPageRedirection = 99;
        EXPECT_TRUE(o.GenereVerifForm().startsWith(QStringLiteral("case 'Table%1':").arg(maisons)));
        EXPECT_EQ(std::make_tuple(o.NbLignesPages, o.StyleLienPagesSuite, o.NumPageRedirection), c.lu);
    }
}

// Labels, masks and extensions come from the design: whatever they hold, the script keeps them
// inside their strings and its element.
TEST_F(VerifFormTest, DesignTextsStayInsideTheirScriptStrings)
{
    const int32_t outils =
        table(QStringLiteral("Outils"), nombre(QStringLiteral("select min(NumGroupement) from Groupement")));
    champVerifie(outils, QStringLiteral("Dossier C:\\temp</script>"), QStringLiteral("Dossier"), TablesDonnees::Texte,
                 TablesDonnees::Saisie, 0, masque(QStringLiteral("#'\\#")), true);
    const int32_t fichier = champVerifie(outils, QStringLiteral("Fichier"), QStringLiteral("Fichier"),
                                         TablesDonnees::FichierAutre, TablesDonnees::Saisie, 1);
    valeurs(fichier, {QStringLiteral("x')")});

    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("pa0;%1;").arg(outils));
    EXPECT_EQ(o.GenereVerifForm(), crlf(R"(case 'Table%1':
var fieldCour = form.elements['%1Dossier'];
if (fieldCour.value =='') {
alert ('La saisie de "Dossier C:\\temp\x3C/script>" est obligatoire! \n');
return (false);
}var fieldCour = form.elements['%1Dossier'];
if (fieldCour.value != '') {
var StrCour = CheckChamp(fieldCour.value,'#\'\\#');
if (!StrCour) {
alert ('Saisie de "Dossier C:\\temp\x3C/script>" incorrect! \n Veuillez saisir suivant le masque:#\'\\#');
return (false);
}}
var fieldCour = form.elements['%1Fichier'];
if (fieldCour.value != '') {
var StrCour = fieldCour.value.lastIndexOf('.') < 0 ? '' : fieldCour.value.substring(fieldCour.value.lastIndexOf('.') + 1).toLowerCase();
if ((StrCour != 'x\')')){
alert ('Format de fichier incorrect pour "Fichier" ! \n ');
return (false);
}}
break;
)")
                                       .arg(outils));
}

} // namespace
} // namespace VerifFormTexte
