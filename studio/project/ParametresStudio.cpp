/*
 * Gives the studio typed access to its stored settings, one getter and setter pair per value. Each
 * call goes straight to Settings, or to the global ServiceMail for the mail address, and no state
 * is held here. Booleans pass through texteBooleen and lireBooleen, and the provider password
 * through Secrets, so these values should be read and written through this class rather than by
 * key. A pair works only while both methods name the same section and key.
 */
#include "studio/project/ParametresStudio.h"

#include "cells/formulaire/ServiceMail.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"

namespace {

const QString Parametres = QStringLiteral("Parametres");
const QString Generation = QStringLiteral("Generation");
const QString SectionFournisseur = QStringLiteral("provider");
const QString Produit = QStringLiteral("Produit");

// The words are fixed and not translated, because lireBooleen recognises "True" by name.
QString texteBooleen(bool valeur)
{
    return valeur ? QStringLiteral("True") : QStringLiteral("False");
}

// Basic's conversion of a stored Boolean text: "True" (any case) or a non-zero number.
bool lireBooleen(const QString& texte)
{
    // Accepts more than texteBooleen writes: " true " and "-1" give true, while "0", an empty text
    // and any other word give false.
    const QString t = texte.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool nombre = false;
    const double valeur = t.toDouble(&nombre);
    // A text that is not a number also converts to 0, but the flag is tested first so that the
    // result does not rest on that.
    return nombre && valeur != 0;
}

} // namespace

QString ParametresStudio::ServiceMail()
{
    // The leading :: names the global ServiceMail, not this method of the same name.
    return ::ServiceMail::Adresse();
}

void ParametresStudio::SetServiceMail(const QString& adresse)
{
    ::ServiceMail::SetAdresse(adresse);
}

QString ParametresStudio::Sauvegarde()
{
    return Settings::GetSetting(Parametres, QStringLiteral("sauvegarde"));
}

void ParametresStudio::SetSauvegarde(const QString& dossier)
{
    Settings::SaveSetting(Parametres, QStringLiteral("sauvegarde"), dossier);
}

QString ParametresStudio::Stockage()
{
    return Settings::GetSetting(Parametres, QStringLiteral("stockage"));
}

void ParametresStudio::SetStockage(const QString& dossier)
{
    Settings::SaveSetting(Parametres, QStringLiteral("stockage"), dossier);
}

QString ParametresStudio::OptionGen()
{
    // The default applies on reading only; nothing is written until SetOptionGen is called.
    return Settings::GetSetting(Generation, QStringLiteral("OptionGen"), QStringLiteral("Statique"));
}

void ParametresStudio::SetOptionGen(const QString& mode)
{
    // The mode is stored as given, without checking that it is one of the known ones.
    Settings::SaveSetting(Generation, QStringLiteral("OptionGen"), mode);
}

bool ParametresStudio::ConnexionModem()
{
    // With no stored value the default text goes through the same conversion and gives false.
    return lireBooleen(Settings::GetSetting(SectionFournisseur, QStringLiteral("type"), QStringLiteral("False")));
}

void ParametresStudio::SetConnexionModem(bool modem)
{
    Settings::SaveSetting(SectionFournisseur, QStringLiteral("type"), texteBooleen(modem));
}

QString ParametresStudio::Fournisseur()
{
    // The section and the key share the name "provider"; the section also holds type, login and
    // psw.
    return Settings::GetSetting(SectionFournisseur, QStringLiteral("provider"));
}

void ParametresStudio::SetFournisseur(const QString& entree)
{
    Settings::SaveSetting(SectionFournisseur, QStringLiteral("provider"), entree);
}

QString ParametresStudio::IdentifiantFournisseur()
{
    return Settings::GetSetting(SectionFournisseur, QStringLiteral("login"));
}

void ParametresStudio::SetIdentifiantFournisseur(const QString& login)
{
    Settings::SaveSetting(SectionFournisseur, QStringLiteral("login"), login);
}

QString ParametresStudio::MotDePasseFournisseur()
{
    // The setting holds the encrypted text, so code that read the psw key directly would get that
    // and not the password.
    return Secrets::Dechiffrer(Settings::GetSetting(SectionFournisseur, QStringLiteral("psw")));
}

void ParametresStudio::SetMotDePasseFournisseur(const QString& clair)
{
    // Encrypted before it reaches Settings, so the clear text is not what gets stored.
    Settings::SaveSetting(SectionFournisseur, QStringLiteral("psw"), Secrets::Chiffrer(clair));
}

bool ParametresStudio::OptionsDejaValidees()
{
    // Compared exactly with the word that MarquerOptionsValidees writes; "Oui" or "True" would not
    // count, and lireBooleen would not recognise "oui".
    return Settings::GetSetting(QStringLiteral("Ouverture"), QStringLiteral("deja")) == QLatin1String("oui");
}

void ParametresStudio::MarquerOptionsValidees()
{
    Settings::SaveSetting(QStringLiteral("Ouverture"), QStringLiteral("deja"), QStringLiteral("oui"));
}

QString ParametresStudio::AdresseSiteWeb()
{
    // Blanks around the value are removed on reading, because the setter stores the text untouched
    // and the value may also have been put in the settings by other means.
    return Settings::GetSetting(Produit, QStringLiteral("SiteWeb")).trimmed();
}

void ParametresStudio::SetAdresseSiteWeb(const QString& hote)
{
    Settings::SaveSetting(Produit, QStringLiteral("SiteWeb"), hote);
}

QString ParametresStudio::AdresseContact()
{
    // Trimmed for the same reason as the web host, so a value made only of blanks reads as empty.
    return Settings::GetSetting(Produit, QStringLiteral("Email")).trimmed();
}

void ParametresStudio::SetAdresseContact(const QString& adresse)
{
    Settings::SaveSetting(Produit, QStringLiteral("Email"), adresse);
}

QString ParametresStudio::Langue()
{
    // This value and the two after it go through GetRegistre and SaveRegistre, which take a name
    // without a section. Reader and writer must both stay on that pair, or a saved value would not
    // be found again.
    return Settings::GetRegistre(QStringLiteral("lang"));
}

void ParametresStudio::SetLangue(const QString& valeur)
{
    Settings::SaveRegistre(QStringLiteral("lang"), valeur);
}

QString ParametresStudio::RepertoireBibliotheque()
{
    return Settings::GetRegistre(QStringLiteral("repbiblio"));
}

void ParametresStudio::SetRepertoireBibliotheque(const QString& dossier)
{
    Settings::SaveRegistre(QStringLiteral("repbiblio"), dossier);
}

bool ParametresStudio::EcranDemarrage()
{
    // Read with the tolerant conversion, so a number stored in place of the word still works: "1"
    // gives true and "0" gives false.
    return lireBooleen(Settings::GetRegistre(QStringLiteral("EcranDem")));
}

void ParametresStudio::SetEcranDemarrage(bool valeur)
{
    Settings::SaveRegistre(QStringLiteral("EcranDem"), texteBooleen(valeur));
}
