// The form's check function run by the real browser (Qt WebEngine, offscreen), its alerts
// recorded: required fields by kind, the visitor's address, and the fields after it.
#include "tests/cells/formulaire/ProjetFormulaire.h"

#include "tests/support/NavigateurDeTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds the full alert text for a refused address: a fixed first line, the rule that was broken,
// then the line giving the sample address. The article is a parameter because the expected
// messages use both "de" and "du", and the test compares the whole text exactly.
QString alerteAdresse(const QString& regle, const QString& article)
{
    return QStringLiteral("L'adresse email n'est pas valide...\n") + regle + QStringLiteral("\nUne adresse email valide est ")
           + article + QStringLiteral(" type \"") + webemail::AdresseExemple + QLatin1Char('"');
}

TEST_F(ProjetFormulaire, ValidFormInTheBrowser)
{
    webemail f;
    // Initialiser creates the row and gives its number, which Ouvrir then loads, so f.NumEmail is
    // settled before the fields below are added with it.
    f.Ouvrir(f.Initialiser(con()), con());
    ColChamp& champs = f.ColChamp();
    champs.Add(1, QStringLiteral("Nom"), Champ::Saisie, f.NumEmail, 1, nullptr, true, false);
    // The address is not required, yet the cases below expect an empty one to be refused.
    champs.Add(2, QStringLiteral("Adresse"), Champ::Email, f.NumEmail, 2, nullptr, false, false);
    // The apostrophe is deliberate test data: the label becomes both a control name and part of a
    // message, so it must survive quoting in the generated script.
    champs.Add(3, QStringLiteral("Ville d'origine"), Champ::Saisie, f.NumEmail, 3, nullptr, true, false);
    Champ& gouts = champs.Add(12, QStringLiteral("Goûts"), Champ::CasesACocher, f.NumEmail, 4, nullptr, true, false);
    gouts.ColValeur().Add(1, QStringLiteral("Rouge"), 12, 1);
    gouts.ColValeur().Add(2, QStringLiteral("Vert"), 12, 2);
    // The fields were added in memory without a save, so Exporter is exercised on the object and
    // not on stored rows. The charset keeps accented control names such as "Goûts[]" equal to
    // those the script looks up.
    const QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>")
                         + f.Exporter() + QStringLiteral("</body></html>");

    const QString obligatoire = QStringLiteral("La saisie de \"%1\" est obligatoire! \n");
    struct Cas {
        const char* quoi;
        QString nom, adresse, ville;
        bool coche;
        QString resultat; // what ValidForm returns: "false", or "undefined" when the form goes
        QString alerte;   // the one alert shown, empty for none
    };
    // Each failing case breaks one rule and leaves the other controls valid, so its alert can come
    // from that rule alone. The empty city after a good address shows that checking goes on past
    // the address.
    const Cas cas[] = {
        {"required field empty", "", "a@b.fr", "Lyon", true, "false", obligatoire.arg("Nom")},
        {"address without @", "Jean", "a", "Lyon", true, "false",
         alerteAdresse("Il n'y a pas de caractère @", "de")},
        {"empty address, not required", "Jean", "", "Lyon", true, "false",
         alerteAdresse("Il n'y a pas de caractère @", "de")},
        {"dot right after @", "Jean", "a@.b", "Lyon", true, "false",
         alerteAdresse("Il ne peut pas y avoir un point (.) juste après @", "du")},
        {"dot at the end", "Jean", "a@b.", "Lyon", true, "false",
         alerteAdresse("L'adresse email ne peut pas finir par un point (.)", "du")},
        {"required field after the address", "Jean", "a@b.fr", "", true, "false", obligatoire.arg("Ville d'origine")},
        {"no box checked", "Jean", "a@b.fr", "Lyon", false, "false", obligatoire.arg("Goûts")},
        {"everything right", "Jean", "a@b.fr", "Lyon", true, "undefined", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // alert is replaced before ValidForm runs, so messages are collected instead of shown.
        // String(r) matters because JSON.stringify would drop an undefined result. Each text is
        // quoted by serialising a one-item array and cutting its brackets: ["Jean"] becomes
        // "Jean".
        const QString script =
            QStringLiteral("(function() { var alertes = []; window.alert = function(m) { alertes.push(m); };"
                           "var f = document.forms.form; f.elements['Nom'].value = %1;"
                           "f.elements['ORVANESTUDIO_Envoyeur'].value = %2; f.elements[\"Ville d'origine\"].value = %3;"
                           "f.elements['Goûts[]'][1].checked = %4;"
                           "var r = ValidForm(f); return JSON.stringify({r: String(r), a: alertes}); })()")
                .arg(QString::fromUtf8(QJsonDocument(QJsonArray{c.nom}).toJson(QJsonDocument::Compact)).mid(1).chopped(1),
                     QString::fromUtf8(QJsonDocument(QJsonArray{c.adresse}).toJson(QJsonDocument::Compact)).mid(1).chopped(1),
                     QString::fromUtf8(QJsonDocument(QJsonArray{c.ville}).toJson(QJsonDocument::Compact)).mid(1).chopped(1),
                     c.coche ? QStringLiteral("true") : QStringLiteral("false"));
        const QJsonObject reponse = QJsonDocument::fromJson(DansLeNavigateur(page, script).toUtf8()).object();
        EXPECT_EQ(reponse.value("r").toString(), c.resultat);
        const QJsonArray alertes = reponse.value("a").toArray();
        if (c.alerte.isEmpty()) {
            EXPECT_TRUE(alertes.isEmpty());
        } else {
            // Stops here when the count is wrong, since at(0) on an empty array would be out of
            // range.
            ASSERT_EQ(alertes.size(), 1);
            EXPECT_EQ(alertes.at(0).toString(), c.alerte);
        }
    }
}

TEST_F(ProjetFormulaire, ARequiredSingleCheckBoxCanBeSent)
{
    webemail f;
    f.Ouvrir(f.Initialiser(con()), con());
    // With a single value, elements['Accord[]'] is the box itself and not a list as with two
    // boxes, so ValidForm has to cope with both shapes.
    Champ& accord = f.ColChamp().Add(7, QStringLiteral("Accord"), Champ::CasesACocher, f.NumEmail, 1, nullptr, true,
                                     false);
    accord.ColValeur().Add(1, QStringLiteral("J'accepte"), 7, 1);
    const QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>")
                         + f.Exporter() + QStringLiteral("</body></html>");
    for (bool coche : {false, true}) {
        SCOPED_TRACE(coche);
        const QString script =
            QStringLiteral("(function() { var alertes = []; window.alert = function(m) { alertes.push(m); };"
                           "var f = document.forms.form; f.elements['Accord[]'].checked = %1;"
                           "var r = ValidForm(f); return String(r) + '|' + alertes.join('/'); })()")
                .arg(coche ? QStringLiteral("true") : QStringLiteral("false"));
        // The result and the alerts share one string around "|": "undefined|" means the form goes
        // with no alert.
        EXPECT_EQ(DansLeNavigateur(page, script),
                  coche ? QStringLiteral("undefined|") : QStringLiteral("false|La saisie de \"Accord\" est obligatoire! \n"));
    }
}

} // namespace
