// The three form templates filled as the object's export fills them, with the object's real
// checks and table chooser, run in the embedded browser: what a visitor's browser lets through,
// the alerts it shows (caught by replacing window.alert), the table blocks it switches.
#include "platform/files/FichierTexte.h"
#include "tests/cells/donnees/ChampsVerifiesDeTest.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ServeursDeTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <utility>

// Named around the file's own helpers: test files are compiled together in batches.
namespace VerifFormNavigateur {
namespace {

using Marqueurs = QList<std::pair<QString, QString>>;

// Every marker that one of the exports fills in one of the three templates.
const QStringList TousLesMarqueurs = {"<NOMRECH>",         "<COULEURFONDRECH>", "<COULEURDORDER>", "<TAILLEBORDER>",
                                      "<TEXTETYPE>",       "<CASEVERIFFORM>",   "<CODESELECT>",    "<NUMFORM>",
                                      "<selectNAME>",      "<divIMMO>",         "<TEXTBOUTON>",    "<ENCTYPE>",
                                      "<STYLELIENLPAGES>", "<NBLIGNEPAGES>",    "<FICHCOURANT>"};

// A table's block as the field forms write it, one row per control.
QString bloc(int32_t numtable, bool visible, const QStringList& lignes)
{
    return QStringLiteral("<div id=\"Table%1\" style=\"display:%2\"><table id=\"%1\" width=\"100%\">")
               .arg(numtable)
               .arg(visible ? QStringLiteral("block") : QStringLiteral("none"))
           + lignes.join(QString()) + QStringLiteral("</table></div>");
}

QString texte(const QString& nom)
{
    return QStringLiteral("<tr><td><font class=\"normal\">%1</font></td><td><input type=Text size=\"25\" "
                          "maxlength=255 name=\"%1\"></td></tr>")
        .arg(nom);
}

QString fichier(const QString& nom)
{
    return QStringLiteral("<tr><td><font class=\"normal\">%1</font></td><td><input type=FILE id=INPUTFORM name=\"%1\" "
                          "SIZE=\"25\"></td></tr>")
        .arg(nom);
}

QString cadre(const QStringList& blocs)
{
    return QStringLiteral("<tr><td width=\"100%\" colspan=\"2\" align=\"center\">") + blocs.join(QString())
           + QStringLiteral("</td></tr>");
}

QString document(const QString& corps)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>") + corps
           + QStringLiteral("</body></html>");
}

// The page's answers, one per trial, read back from the JSON array the script returns.
QStringList reponses(const QString& json)
{
    QStringList liste;
    const QJsonArray tableau = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const auto& valeur : tableau)
        liste << valeur.toString();
    if (liste.isEmpty())
        liste << json; // the browser's error or silence, shown by the failing comparison
    return liste;
}

// A text as a JavaScript string literal.
QString litteral(const char* texte)
{
    const QByteArray json = QJsonDocument(QJsonArray{QString::fromUtf8(texte)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Submits the form "Rech" + number as a visitor would, with the text fields and the chosen
// files of one trial; "envoyé" when the form leaves, else "arrêté", then each alert after ": ".
// The submit event is always cancelled at last, so the page stays.
QString harnais(int32_t numform)
{
    return QStringLiteral(R"(
var form = document.forms['Rech%1'], alertes = [], envoye = null;
window.alert = function (m) { alertes.push(m); };
form.addEventListener('submit', function (e) { envoye = !e.defaultPrevented; e.preventDefault(); });
function essai(valeurs, table) {
  if (table) {
    var liste = form.elements['TypeProduits'];
    liste.value = table;
    liste.dispatchEvent(new Event('change'));
  }
  for (var i = 0; i < form.elements.length; i++) {
    var champ = form.elements[i];
    if (champ.type == 'text' || champ.type == 'file') champ.value = '';
  }
  for (var nom in valeurs) {
    var champ = form.elements[nom];
    if (champ.type == 'file') {
      var fichiers = new DataTransfer();
      fichiers.items.add(new File(['x'], valeurs[nom]));
      champ.files = fichiers.files;
    } else {
      champ.value = valeurs[nom];
    }
  }
  alertes = [];
  envoye = null;
  form.requestSubmit();
  return (envoye ? 'envoyé' : 'arrêté') + alertes.map(function (a) { return ': ' + a; }).join('');
}
)")
        .arg(numform);
}

// The display of every table block of the page, in order: "Table3:block Table5:none".
const QString Affichages = QStringLiteral("Array.from(document.querySelectorAll('div[id^=Table]')).map(function (d) {"
                                          "  return d.id + ':' + d.style.display; }).join(' ')");

class VerifFormNavigateurTest : public ChampsVerifiesDeTest
{
protected:
    QString modele(const QString& nom)
    {
        return FichierTexte::Lire(programme.Livre() + QStringLiteral("/VezuzIde/") + nom);
    }

    static QString remplir(QString texte, const Marqueurs& marqueurs)
    {
        for (const auto& [marqueur, valeur] : marqueurs)
            texte.replace(marqueur, valeur);
        return texte;
    }

    // The form of the object `o` in its template, in the order of the object's export.
    QString formulaire(const QString& nom, webConfigObjet& o, const QString& blocs, const QString& bouton)
    {
        const QString n = QString::number(o.NumConfigObjet);
        return remplir(modele(nom), {{"<NOMRECH>", "RechCata" + n},
                                     {"<COULEURFONDRECH>", "#FFFFFF"},
                                     {"<COULEURDORDER>", "#000000"},
                                     {"<TAILLEBORDER>", "1"},
                                     {"<CASEVERIFFORM>", o.GenereVerifForm()},
                                     {"<CODESELECT>", o.GenereSelectType(true)},
                                     {"<NUMFORM>", n},
                                     {"<selectNAME>", "TypeProduits"},
                                     {"<divIMMO>", blocs},
                                     {"<TEXTBOUTON>", bouton},
                                     {"<ENCTYPE>", "ENCtype=\"multipart/form-data\""}});
    }

    // The houses' input page, every field of the table in its form.
    QString pageDeSaisie(webConfigObjet& o)
    {
        return document(formulaire("ProdSaisHTML.sps", o,
                                   cadre({bloc(maisons, true,
                                               {texte(m("Reference")), texte(m("Prix")), fichier(m("Photo")),
                                                fichier(m("Plan")), fichier(m("Notice")), texte(m("Remarques"))})}),
                                   "Valider"));
    }

    // The page as the site's PHP serves it.
    // The page run by PHP beside the site's class_db.php, as the site's pages run.
    QString parPhp(const QString& page)
    {
        QProcess php;
        ServeursDeTest::Demarrer(php, ServeursDeTest::Programme(QStringLiteral("php")), {});
        php.write((QStringLiteral("<?php require '") + programme.Livre() + QStringLiteral("/VezuzIde/class_db.php'; ?>")
                   + page)
                      .toUtf8());
        php.closeWriteChannel();
        php.waitForFinished(30000);
        return QString::fromUtf8(php.readAllStandardOutput());
    }

    QString m(const char* colonne) const { return QString::number(maisons) + QLatin1String(colonne); }
    QString j(const char* colonne) const { return QString::number(jardins) + QLatin1String(colonne); }
};

struct Essai
{
    const char* cas;
    QString valeurs; // a JavaScript object: input name -> text, or file name for a file input
    QString reponse;
    QString table = QString(); // the table chosen in the list first, if any
};

// Runs the trials in order on one page and compares each answer with its own.
void essayer(const QString& page, int32_t numform, const QList<Essai>& essais)
{
    QStringList appels;
    for (const Essai& e : essais)
        appels << QStringLiteral("essai(%1, '%2')").arg(e.valeurs, e.table);
    const QStringList obtenues =
        reponses(DansLeNavigateur(page, harnais(numform) + "JSON.stringify([" + appels.join(",") + "])"));
    ASSERT_EQ(obtenues.size(), essais.size()) << obtenues.join("\n").toStdString();
    for (qsizetype i = 0; i < essais.size(); ++i)
        EXPECT_EQ(obtenues.at(i), essais.at(i).reponse) << essais.at(i).cas;
}

TEST_F(VerifFormNavigateurTest, TheInputFormStopsAtTheFirstWrongFieldWithItsMessage)
{
    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("pa0;%1;").arg(maisons));
    const QString page = pageDeSaisie(o);
    const QString obligatoire = QStringLiteral("arrêté: La saisie de \"Référence\" est obligatoire! \n");
    const QString photo = QStringLiteral("arrêté: Format de fichier incorrect pour \"Photo d'ensemble\" ! \n Seuls les "
                                         "fichiers .jpg, .jpeg, .gif, .png sont autorisés");
    const QString plan = QStringLiteral("arrêté: Format de fichier incorrect pour \"Plan\" ! \n ");
    const QString ref = QStringLiteral("'%1': '12-34'").arg(m("Reference"));
    const QString avec = QStringLiteral("{%1, '%2': '%3'}");
    essayer(page, o.NumConfigObjet,
            {
                {"nothing entered", "{}", obligatoire},
                {"the required field alone, fitting its mask", "{" + ref + "}", "envoyé"},
                {"the required field off its mask", QStringLiteral("{'%1': '1234'}").arg(m("Reference")),
                 "arrêté: Saisie de \"Référence\" incorrect! \n Veuillez saisir suivant le masque:##-##"},
                {"an optional field off its mask", avec.arg(ref, m("Prix"), "12a45"),
                 "arrêté: Saisie de \"Prix\" incorrect! \n Veuillez saisir suivant le masque:#####"},
                {"two faults: the required one is told first", QStringLiteral("{'%1': '12a45'}").arg(m("Prix")),
                 obligatoire},
                {"a .gif picture", avec.arg(ref, m("Photo"), "maison.gif"), "envoyé"},
                {"a .jpeg picture", avec.arg(ref, m("Photo"), "maison.jpeg"), "envoyé"},
                {"a .png picture", avec.arg(ref, m("Photo"), "maison.png"), "envoyé"},
                {"a .bmp picture", avec.arg(ref, m("Photo"), "maison.bmp"), photo},
                {"the extension's case does not count, as on the server", avec.arg(ref, m("Photo"), "MAISON.JPG"),
                 "envoyé"},
                {"nor for the field's own kinds", avec.arg(ref, m("Plan"), "Plan.PDF"), "envoyé"},
                {"a name without an extension", avec.arg(ref, m("Photo"), "jpg"), photo},
                {"a file of the field's first extension", avec.arg(ref, m("Plan"), "plan.pdf"), "envoyé"},
                {"a file of its second extension", avec.arg(ref, m("Plan"), "plan.doc"), "envoyé"},
                {"a longer extension never fits", avec.arg(ref, m("Plan"), "plan.docx"), plan},
                {"a script file", avec.arg(ref, m("Plan"), "plan.php"), plan},
                {"a file field without extensions is not checked", avec.arg(ref, m("Notice"), "notice.exe"), "envoyé"},
            });
}

// Kinds an earlier designer stored with a dot, a space or capitals: the browser takes the files
// of those kinds, as the server does.
TEST_F(VerifFormNavigateurTest, KindsStoredWithADotOrASpaceAreReadAsTheServerReadsThem)
{
    sql("update Valeur set CodeValeur = '.PDF' where CodeValeur = 'pdf'");
    sql("update Valeur set CodeValeur = ' doc' where CodeValeur = 'doc'");
    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("pa0;%1;").arg(maisons));
    const QString page = pageDeSaisie(o);
    const QString avec = QStringLiteral("{'%1': '12-34', '%2': '%3'}").arg(m("Reference"), m("Plan"));
    essayer(page, o.NumConfigObjet,
            {
                {"a file of the kind stored as \".PDF\"", avec.arg("plan.pdf"), "envoyé"},
                {"a file of the kind stored as \" doc\"", avec.arg("plan.doc"), "envoyé"},
                {"a file of another kind", avec.arg("plan.odt"),
                 "arrêté: Format de fichier incorrect pour \"Plan\" ! \n "},
            });
}

// The modification page shows every field of the table; its arms run in the same function.
TEST_F(VerifFormNavigateurTest, TheModificationChecksRunOnEveryFieldOfTheRecord)
{
    webConfigObjet o = objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa0;%1;").arg(maisons));
    const QString page =
        document(formulaire("ProduitsHTML.sps", o,
                            cadre({bloc(maisons, true,
                                        {texte(m("Ville")), texte(m("Reference")), texte(m("Prix")),
                                         fichier(m("Photo")), fichier(m("Plan")), fichier(m("Vue"))})}),
                            "Valider"));
    const QString remplis =
        QStringLiteral("'%1': 'ab', '%2': '12-34', '%3': 'vue.png'").arg(m("Ville"), m("Reference"), m("Vue"));
    const QString avec = QStringLiteral("{%1, '%2': '%3'}");
    essayer(page, o.NumConfigObjet,
            {
                {"nothing entered: the first required field in the form's order", "{}",
                 "arrêté: La saisie de \"Ville d'origine\" est obligatoire! \n"},
                {"a field that only the search form shows is required here too",
                 QStringLiteral("{'%1': '12-34', '%2': 'vue.png'}").arg(m("Reference"), m("Vue")),
                 "arrêté: La saisie de \"Ville d'origine\" est obligatoire! \n"},
                {"every required field given", "{" + remplis + "}", "envoyé"},
                {"a value off its mask", avec.arg(remplis, m("Prix"), "1234"),
                 "arrêté: Saisie de \"Prix\" ! \n Veuillez saisir suivant le masque:#####"},
                {"a picture of another kind", avec.arg(remplis, m("Photo"), "photo.tif"),
                 "arrêté: Format de fichier incorrect pour \"Photo d'ensemble\" ! \n Seuls les fichiers "
                 ".jpg, .jpeg, .gif, .png sont autorisés"},
                {"a file of another kind", avec.arg(remplis, m("Plan"), "plan.odt"),
                 "arrêté: Format de fichier incorrect pour \"Plan\" ! \n "},
            });
}

TEST_F(VerifFormNavigateurTest, TheSearchFormChecksTheMasksOfTheChosenTableOnly)
{
    webConfigObjet o = objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;%2;").arg(maisons).arg(jardins));
    const QString page = document(
        formulaire("ProduitsHTML.sps", o,
                   cadre({bloc(maisons, true, {texte(m("Ville")), texte(m("Reference")), texte(m("Remarques"))}),
                          bloc(jardins, false, {texte(j("Surface"))})}),
                   "Rechercher"));
    const QString ville = QStringLiteral("arrêté: Saisie de \"Ville d'origine\" incorrect! \n Veuillez saisir suivant "
                                         "le masque:??");
    const QString surface =
        QStringLiteral("arrêté: Saisie de \"Surface\" incorrect! \n Veuillez saisir suivant le masque:###");
    const QString mauvaiseVille = QStringLiteral("'%1': 'a1'").arg(m("Ville"));
    essayer(
        page, o.NumConfigObjet,
        {
            {"nothing entered: a search may leave every field empty", "{}", "envoyé"},
            {"a value fitting its mask", QStringLiteral("{'%1': 'ab'}").arg(m("Ville")), "envoyé"},
            {"a value off its mask", "{" + mauvaiseVille + "}", ville},
            {"the second masked field", QStringLiteral("{'%1': 'ab', '%2': '12-345'}").arg(m("Ville"), m("Reference")),
             "arrêté: Saisie de \"Référence\" incorrect! \n Veuillez saisir suivant le masque:##-##"},
            {"a field without mask takes anything", QStringLiteral("{'%1': 'n\\'importe quoi'}").arg(m("Remarques")),
             "envoyé"},
            {"the other table chosen: its own field is checked",
             QStringLiteral("{%1, '%2': '12'}").arg(mauvaiseVille, j("Surface")), surface,
             QStringLiteral("Table%1").arg(jardins)},
            {"the other table chosen: the first table's fields are left alone",
             QStringLiteral("{%1, '%2': '123'}").arg(mauvaiseVille, j("Surface")), "envoyé",
             QStringLiteral("Table%1").arg(jardins)},
            {"back to the first table", "{" + mauvaiseVille + "}", ville, QStringLiteral("Table%1").arg(maisons)},
        });
}

// The list of two tables shows the block of the table chosen in it and hides the other, in each
// template; with one table the chooser is hidden and its block stays shown.
TEST_F(VerifFormNavigateurTest, ChoosingATableShowsItsBlockAlone)
{
    const QString choisir =
        QStringLiteral("var liste = document.forms['Rech%1'].elements['TypeProduits'];"
                       "function choisir(t) { liste.value = t; liste.dispatchEvent(new Event('change'));"
                       " return %2; }");
    for (const auto& [nom, type] : {std::pair{"ProduitsHTML.sps", webConfigObjet::Recherche},
                                    std::pair{"ProdSaisHTML.sps", webConfigObjet::Saisie},
                                    std::pair{"ProdModHTML.sps", webConfigObjet::Modification}}) {
        SCOPED_TRACE(nom);
        const QString pa = type == webConfigObjet::Recherche ? QString() : QStringLiteral("pa0;");
        const QString debut = type == webConfigObjet::Saisie ? QString() : QStringLiteral("10;-1;");
        webConfigObjet deux = objet(type, debut + pa + QStringLiteral("%1;%2;").arg(maisons).arg(jardins));
        const QString page = document(formulaire(
            nom, deux, cadre({bloc(maisons, true, {texte(m("Ville"))}), bloc(jardins, false, {texte(j("Surface"))})}),
            "Valider"));
        const QString script =
            choisir.arg(deux.NumConfigObjet).arg(Affichages)
            + QStringLiteral("[%1, choisir('Table%2'), choisir('Table%3'), choisir('Table%2')].join(' / ')")
                  .arg(Affichages)
                  .arg(jardins)
                  .arg(maisons);
        EXPECT_EQ(
            DansLeNavigateur(page, script),
            QStringLiteral("Table%1:block Table%2:none / Table%1:none Table%2:block / Table%1:block Table%2:none / "
                           "Table%1:none Table%2:block")
                .arg(maisons)
                .arg(jardins));

        webConfigObjet une = objet(type, debut + pa + QStringLiteral("%1;").arg(maisons));
        const QString seule =
            document(formulaire(nom, une, cadre({bloc(maisons, true, {texte(m("Ville"))})}), "Valider"));
        EXPECT_EQ(
            DansLeNavigateur(seule, QStringLiteral("document.forms['Rech%1'].elements['TypeProduits'].type + ' ' + "
                                                   "document.forms['Rech%1'].elements['TypeProduits'].value + ' ' + %2")
                                        .arg(une.NumConfigObjet)
                                        .arg(Affichages)),
            QStringLiteral("hidden Table%1 Table%1:block").arg(maisons));
    }
}

// The mask test of each page that has one, CheckChamp, applies the server's rule (ovx_masque of
// the pages' PHP, which reads the values in the pages' Windows-1252): what the browser lets
// through the server takes, accented letters included, and what it stops the server refuses.
TEST_F(VerifFormNavigateurTest, TheMaskTestOfEachPageAgreesWithTheServers)
{
    const struct {
        const char* valeur;
        const char* masque;
        bool passe;
    } cas[] = {
        {"12-34", "##-##", true},
        {"12/34", "##-##", false},
        {"1a-34", "##-##", false},
        {"1234", "##-##", false},
        {"Ab", "??", true},
        {"Éva", "???", true},
        {"çàÿ", "???", true},
        {"Ø1", "?#", true},
        {"×a", "??", false},
        {"÷a", "??", false},
        {"ša", "??", false},
        {"a1Z", "!!!", true},
        {"è1É", "!!!", true},
        {"a-1", "!!!", false},
        {"xç1", "***", true},
        {"abc", "**", false},
        {"A1", "A#", true},
        {"a1", "A#", false},
        {"é1", "É#", false},
        {"06 12 34 56 78", "## ## ## ## ##", true},
        {"06.12.34.56.78", "## ## ## ## ##", false},
        {"", "##", false},
        {"12", "", false},
    };
    QStringList appels;
    QStringList paires;
    QStringList attendues;
    for (const auto& c : cas) {
        const QString valeur = QString::fromUtf8(c.valeur);
        const QString masque = QString::fromUtf8(c.masque);
        appels << QStringLiteral("!!CheckChamp(%1, %2) + ''").arg(litteral(c.valeur), litteral(c.masque));
        paires << QStringLiteral("[hex2bin('%1'), hex2bin('%2')]")
                      .arg(QString::fromLatin1(FichierTexte::Encoder(valeur).toHex()),
                           QString::fromLatin1(FichierTexte::Encoder(masque).toHex()));
        attendues << (c.passe ? QStringLiteral("true") : QStringLiteral("false"));
    }

    const QString serveur =
        parPhp(QStringLiteral("<?php\n") + modele(QStringLiteral("ProdFonctionsASP.sps"))
               + QStringLiteral("\n$cas = [%1];\necho json_encode(array_map(function ($c) { "
                                "return ovx_masque($c[0], $c[1]) ? 'true' : 'false'; }, $cas));")
                     .arg(paires.join(QStringLiteral(", "))));
    EXPECT_EQ(reponses(serveur), attendues);

    static const QRegularExpression fonction(QStringLiteral("function CheckChamp\\(valeur, masque\\) \\{.*?\\n\\}"),
                                             QRegularExpression::DotMatchesEverythingOption);
    for (const char* nom : {"ProduitsHTML.sps", "ProdSaisHTML.sps", "ProdModASP.sps"}) {
        SCOPED_TRACE(nom);
        const QString code = fonction.match(modele(QString::fromLatin1(nom))).captured(0);
        ASSERT_FALSE(code.isEmpty());
        const QStringList obtenues = reponses(DansLeNavigateur(document(QStringLiteral("<script>") + code + QStringLiteral("</script>")),
                                                               "JSON.stringify([" + appels.join(",") + "])"));
        ASSERT_EQ(obtenues.size(), attendues.size()) << obtenues.join("\n").toStdString();
        for (qsizetype i = 0; i < attendues.size(); ++i)
            EXPECT_EQ(obtenues.at(i), attendues.at(i)) << cas[i].valeur << " / " << cas[i].masque;
    }
}

// The list of records: its page links come back with the table in the address, which the page
// shows; its "Modifier" links open the record's page in a window of the links' size.
TEST_F(VerifFormNavigateurTest, TheModificationListShowsTheTableOfItsAddressAndOpensRecordsInAWindow)
{
    webConfigObjet o =
        objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa0;%1;%2;").arg(maisons).arg(jardins));
    const QString n = QString::number(o.NumConfigObjet);
    const QString lien =
        QStringLiteral("<tr><td><a class=\"normal\" href=javascript:openwinform('ProdMod%1.php?Numtable="
                       "%2&NumProd=5&Action=0',400,380)>Modifier</a>&nbsp;-&nbsp;</td></tr>")
            .arg(n)
            .arg(maisons);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.html"));
    FichierTexte::Ecrire(
        chemin, document(formulaire("ProdModHTML.sps", o,
                                    cadre({bloc(maisons, true, {lien}), bloc(jardins, false, {})}), "Valider")));
    QUrl adresse = QUrl::fromLocalFile(chemin);
    adresse.setQuery(QStringLiteral("TypeProduits=Table%1&Indice=2").arg(jardins));
    EXPECT_EQ(DansLAdresse(adresse, QStringLiteral("document.forms['Rech%1'].elements['TypeProduits'].value + ' ' + %2")
                                        .arg(n, Affichages)),
              QStringLiteral("Table%2 Table%1:none Table%2:block").arg(maisons).arg(jardins));

    const QString ouvrir = QStringLiteral(
        "var ouvertures = [];"
        "window.open = function (adresse, nom, options) { ouvertures.push(adresse + ' ' + options); return null; };"
        "var a = document.querySelector('a'); eval(decodeURIComponent(a.getAttribute('href').substring(11)));"
        "ouvertures.join(' | ')");
    EXPECT_EQ(
        DansLeFichier(chemin, ouvrir),
        QStringLiteral("ProdMod%1.php?Numtable=%2&NumProd=5&Action=0 width=400,height=380,scrollbars=yes,resizable=yes")
            .arg(n)
            .arg(maisons));
}

// Each template holds only markers that every export using it fills: nothing of the markers is
// left in the page, whichever export made it (the input's preview uses the search template).
TEST_F(VerifFormNavigateurTest, EachTemplateHoldsOnlyTheMarkersItsExportsFill)
{
    const QStringList communs = {"<NOMRECH>", "<COULEURFONDRECH>", "<COULEURDORDER>", "<TAILLEBORDER>", "<CODESELECT>",
                                 "<NUMFORM>", "<selectNAME>",      "<divIMMO>",       "<TEXTBOUTON>"};
    const struct {
        const char* modele;
        QStringList remplis; // the markers every export of this template fills
    } cas[] = {
        {"ProduitsHTML.sps", communs + QStringList{"<CASEVERIFFORM>"}},
        {"ProdSaisHTML.sps", communs + QStringList{"<TEXTETYPE>", "<CASEVERIFFORM>", "<ENCTYPE>"}},
        {"ProdModHTML.sps", communs},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.modele);
        QString texte = modele(c.modele);
        ASSERT_TRUE(texte.contains(QStringLiteral("<form name=\"Rech<NUMFORM>\"")));
        for (const QString& marqueur : c.remplis)
            texte.replace(marqueur, QStringLiteral("x"));
        QStringList restes;
        for (const QString& marqueur : TousLesMarqueurs)
            if (texte.contains(marqueur))
                restes << marqueur;
        EXPECT_EQ(restes, QStringList());
    }
}

// The input template's PHP: a visitor refused by a table's rights (the field forms then set
// $boolboutonvalid to false) gets no button; the form sends files when the export says so.
TEST_F(VerifFormNavigateurTest, TheInputFormHasNoButtonForAVisitorWithoutTheRight)
{
    const auto servie = [&](const QString& blocs) {
        return parPhp(remplir(modele("ProdSaisHTML.sps"), {{"<NUMFORM>", "4"},
                                                           {"<NOMRECH>", "SaisCata4"},
                                                           {"<ENCTYPE>", "ENCtype=\"multipart/form-data\""},
                                                           {"<TEXTBOUTON>", "Valider"},
                                                           {"<divIMMO>", blocs}}));
    };
    const QString permis = servie(QStringLiteral("<tr><td>champs</td></tr>"));
    EXPECT_TRUE(permis.contains(
        QStringLiteral("<form name=\"Rech4\" method=\"post\" action=\"SaisCata4.php\" ENCtype=\"multipart/form-data\" "
                       "onsubmit=\"return ValidForm4(this);\">")))
        << permis.toStdString();
    EXPECT_EQ(permis.count(QStringLiteral("<input type=\"submit\" value=\"Valider\">")), 1);
    // The form sends back the session's token.
    EXPECT_TRUE(permis.contains(QRegularExpression(QStringLiteral("onsubmit=\"return ValidForm4\\(this\\);\">\n"
                                                                  "<input type=\"hidden\" name=\"ovx_jeton\" value=\"[0-9a-f]{32}\">\n"))))
        << permis.toStdString();
    EXPECT_FALSE(permis.contains(QStringLiteral("<?php")));

    const QString refuse = servie(QStringLiteral("<tr><td>Vous ne disposez pas des droits pour ajouter!</td></tr>"
                                                 "<?php $boolboutonvalid = false; ?>"));
    EXPECT_TRUE(refuse.contains(QStringLiteral("Vous ne disposez pas des droits pour ajouter!")));
    EXPECT_FALSE(refuse.contains(QStringLiteral("value=\"Valider\"")));
    // The login form stands below the input form, outside it, with the only button.
    const qsizetype fin = refuse.indexOf(QStringLiteral("</form>"));
    EXPECT_EQ(refuse.indexOf(QStringLiteral("<form id=\"ovx_connexion4\" method=\"post\">")), fin + 8) << refuse.toStdString();
    EXPECT_EQ(refuse.count(QStringLiteral("type=\"submit\"")), 1);
    EXPECT_TRUE(refuse.contains(QStringLiteral("<input type=\"submit\" value=\"Connexion\">")));
}

// The forms sit in a cell of a page: filled and served, each reads as a cell's content without
// a parse error, whether it offers one table or two.
TEST_F(VerifFormNavigateurTest, TheFilledFormsParseAsTheContentOfACell)
{
    QTemporaryDir dossier;
    for (const auto& [nom, type] : {std::pair{"ProduitsHTML.sps", webConfigObjet::Recherche},
                                    std::pair{"ProdSaisHTML.sps", webConfigObjet::Saisie},
                                    std::pair{"ProdModHTML.sps", webConfigObjet::Modification}}) {
        for (const QString& tables :
             {QStringLiteral("%1;").arg(maisons), QStringLiteral("%1;%2;").arg(maisons).arg(jardins)}) {
            SCOPED_TRACE(std::string(nom) + " " + tables.toStdString());
            const QString debut = type == webConfigObjet::Recherche ? QStringLiteral("10;-1;")
                                  : type == webConfigObjet::Saisie  ? QStringLiteral("pa0;")
                                                                    : QStringLiteral("10;-1;pa0;");
            webConfigObjet o = objet(type, debut + tables);
            const QString page =
                parPhp(formulaire(nom, o,
                                  cadre({bloc(maisons, true, {texte(m("Reference")), fichier(m("Photo"))}),
                                         bloc(jardins, false, {texte(j("Surface"))})}),
                                  "Valider"));
            const QString chemin = dossier.filePath(QStringLiteral("forme.html"));
            FichierTexte::Ecrire(chemin, page);
            EXPECT_EQ(Validateurs::ErreursHtml(chemin, QStringLiteral("td")), QStringList()) << page.toStdString();
        }
    }
}

} // namespace
} // namespace VerifFormNavigateur
