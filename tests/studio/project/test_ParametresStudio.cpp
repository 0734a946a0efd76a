/*
 * Checks the typed accessors of the studio's parameters against the settings store beneath them.
 * Values are written through the setters, then read raw from the store and again through the
 * getters, so both the stored form and the way back are pinned. Texts go through unchanged,
 * booleans are written as True or False but read more loosely, and the provider's password is
 * encrypted on its way in. The raw reads matter because a renamed key would still round-trip
 * through the accessors while breaking the components that read it directly.
 */
#include "studio/project/ParametresStudio.h"

#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/Fichiers.h"

#include <gtest/gtest.h>

namespace {

class ParametresStudioTest : public ::testing::Test
{
protected:
    // Built before the test body and destroyed after it, so it is in place for every settings call
    // of the test.
    DossierDeTest config{DossierDeTest::Config};
};

TEST_F(ParametresStudioTest, AbsentValuesReadAsTheirDefaults)
{
    EXPECT_EQ(ParametresStudio::Sauvegarde(), QString());
    EXPECT_EQ(ParametresStudio::Stockage(), QString());
    EXPECT_EQ(ParametresStudio::ServiceMail(), QString()) << "the site's own mail script";
    // The one text here whose default is not empty: a caller gets a usable generation mode even
    // when nothing was saved.
    EXPECT_EQ(ParametresStudio::OptionGen(), QStringLiteral("Statique"));
    EXPECT_FALSE(ParametresStudio::ConnexionModem());
    EXPECT_EQ(ParametresStudio::MotDePasseFournisseur(), QString());
    EXPECT_FALSE(ParametresStudio::OptionsDejaValidees());
    EXPECT_EQ(ParametresStudio::AdresseSiteWeb(), QString());
    EXPECT_EQ(ParametresStudio::AdresseContact(), QString());
    EXPECT_EQ(ParametresStudio::Langue(), QString());
    EXPECT_EQ(ParametresStudio::RepertoireBibliotheque(), QString());
    EXPECT_FALSE(ParametresStudio::EcranDemarrage());
}

// Every value comes back from the store under the section and key that the other components
// read directly.
TEST_F(ParametresStudioTest, ValuesRoundTripUnderTheirSectionsAndKeys)
{
    ParametresStudio::SetSauvegarde(QStringLiteral("/home/marie/Sites/Été"));
    ParametresStudio::SetStockage(QStringLiteral("/home/marie/Export/_OrvaneTrans"));
    ParametresStudio::SetServiceMail(QStringLiteral("https://courrier.exemple.test/envoi.php"));
    ParametresStudio::SetOptionGen(QStringLiteral("Dynamique"));
    ParametresStudio::SetConnexionModem(true);
    ParametresStudio::SetFournisseur(QStringLiteral("Modem maison"));
    ParametresStudio::SetIdentifiantFournisseur(QStringLiteral("marie"));
    // This setter takes no value: it writes the word oui under Ouverture/deja, which
    // OptionsDejaValidees later reads as true.
    ParametresStudio::MarquerOptionsValidees();
    ParametresStudio::SetAdresseSiteWeb(QStringLiteral("www.exemple.test"));
    ParametresStudio::SetAdresseContact(QStringLiteral("contact@exemple.test"));
    ParametresStudio::SetLangue(QStringLiteral("fr"));
    ParametresStudio::SetRepertoireBibliotheque(QStringLiteral("/srv/images/"));
    ParametresStudio::SetEcranDemarrage(true);

    // The raw form expected in the store. Sections and keys keep their uneven case, and the modem
    // choice is held as the text True under provider/type.
    const struct {
        const char* section;
        const char* cle;
        const char* valeur;
    } attendus[] = {
        {"Parametres", "sauvegarde", "/home/marie/Sites/Été"},
        {"Parametres", "stockage", "/home/marie/Export/_OrvaneTrans"},
        {"Parametres", "ServiceMail", "https://courrier.exemple.test/envoi.php"},
        {"Generation", "OptionGen", "Dynamique"},
        {"provider", "type", "True"},
        {"provider", "provider", "Modem maison"},
        {"provider", "login", "marie"},
        {"Ouverture", "deja", "oui"},
        {"Produit", "SiteWeb", "www.exemple.test"},
        {"Produit", "Email", "contact@exemple.test"},
    };
    // Sections and keys are plain ASCII, but the values need UTF-8: read as Latin-1, each accented
    // letter of the first path would become two characters.
    for (const auto& a : attendus)
        EXPECT_EQ(Settings::GetSetting(QString::fromLatin1(a.section), QString::fromLatin1(a.cle)),
                  QString::fromUtf8(a.valeur))
            << a.section << "/" << a.cle;
    // These three are kept under a name alone, without a section, and so are read through
    // GetRegistre and not GetSetting.
    EXPECT_EQ(Settings::GetRegistre(QStringLiteral("lang")), QStringLiteral("fr"));
    EXPECT_EQ(Settings::GetRegistre(QStringLiteral("repbiblio")), QStringLiteral("/srv/images/"));
    EXPECT_EQ(Settings::GetRegistre(QStringLiteral("EcranDem")), QStringLiteral("True"));

    // The raw checks above cover only the setters; these cover the getters, including the
    // conversion of stored text back to a boolean.
    EXPECT_EQ(ParametresStudio::Sauvegarde(), QStringLiteral("/home/marie/Sites/Été"));
    EXPECT_EQ(ParametresStudio::OptionGen(), QStringLiteral("Dynamique"));
    EXPECT_TRUE(ParametresStudio::ConnexionModem());
    EXPECT_TRUE(ParametresStudio::OptionsDejaValidees());
    EXPECT_TRUE(ParametresStudio::EcranDemarrage());

    ParametresStudio::SetConnexionModem(false);
    // Turning the option off writes False and does not remove the key, so a direct reader finds an
    // explicit answer.
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("provider"), QStringLiteral("type")), QStringLiteral("False"));
    EXPECT_FALSE(ParametresStudio::ConnexionModem());
}

TEST_F(ParametresStudioTest, DialUpPasswordIsStoredEncryptedAndReadBackInClear)
{
    // The blank, the accent and the two separators are characters that a settings file or an
    // encoding step could easily alter.
    const QString motDePasse = QStringLiteral("s3cret é;=");
    ParametresStudio::SetMotDePasseFournisseur(motDePasse);

    const QString stocke = Settings::GetSetting(QStringLiteral("provider"), QStringLiteral("psw"));
    EXPECT_TRUE(Secrets::EstChiffre(stocke)) << stocke.toStdString();
    // The search runs on the raw bytes of the file and uses only the ASCII start of the password,
    // so its result does not depend on how the accent would be encoded.
    EXPECT_FALSE(OctetsDe(Settings::ApplicationFile()).contains("s3cret"));
    EXPECT_EQ(ParametresStudio::MotDePasseFournisseur(), motDePasse);

    // The ADSL choice empties it.
    ParametresStudio::SetMotDePasseFournisseur(QString());
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("provider"), QStringLiteral("psw")), QString());
    EXPECT_EQ(ParametresStudio::MotDePasseFournisseur(), QString());
}

TEST_F(ParametresStudioTest, StoredBooleansReadAsBasicConvertsThem)
{
    // Only True in any case and -1 are expected to read as true here. The word oui reads as false,
    // although it marks the validated options as done: the two flags do not share a stored form.
    const struct {
        const char* texte;
        bool valeur;
    } cas[] = {{"True", true}, {"true", true}, {"-1", true}, {"False", false}, {"0", false}, {"", false}, {"oui", false}};
    for (const auto& c : cas) {
        // The same key is overwritten at each turn, so the getter has to read the store at every
        // call; a value kept from the first read would fail at the first False.
        Settings::SaveSetting(QStringLiteral("provider"), QStringLiteral("type"), QString::fromLatin1(c.texte));
        EXPECT_EQ(ParametresStudio::ConnexionModem(), c.valeur) << c.texte;
    }
}

} // namespace
