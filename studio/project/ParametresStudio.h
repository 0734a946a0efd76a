#pragma once

#include <QString>

// The studio's per-user values, read from the settings at the moment of use (nothing is
// cached, so a write is seen by the next read anywhere in the program):
//  - application settings of "Orvane Studio": the open project's folder, the generation folder,
//    the generation mode, how the user connects to the Internet, the options marker, and the
//    product's web and contact addresses;
//  - the three values that the original kept in the registry: lang, repbiblio, EcranDem.
// The two folders have one fallback, empty: a reader that gets it has no folder to touch.
class ParametresStudio
{
public:
    // Parametres/sauvegarde: the folder that holds the open project's file.
    static QString Sauvegarde();
    static void SetSauvegarde(const QString& dossier);
    // Parametres/stockage: the export root followed by "/_OrvaneTrans".
    static QString Stockage();
    static void SetStockage(const QString& dossier);

    // Parametres/ServiceMail: the address of the hosted mail service that e-mail forms post to;
    // empty (the default): each form posts to the mail script written into the site.
    static QString ServiceMail();
    static void SetServiceMail(const QString& adresse);

    // Generation/OptionGen: "Statique", "Statique_ssl" or "Dynamique"; "Statique" when absent.
    static QString OptionGen();
    static void SetOptionGen(const QString& mode);

    // provider/type: true when the user connects by modem ("True"/"False" as text).
    static bool ConnexionModem();
    static void SetConnexionModem(bool modem);
    static QString Fournisseur(); // provider/provider: the dial-up entry
    static void SetFournisseur(const QString& entree);
    static QString IdentifiantFournisseur(); // provider/login
    static void SetIdentifiantFournisseur(const QString& login);
    // provider/psw: kept encrypted with the user's key; read back in clear (empty when this
    // user's key cannot open it).
    static QString MotDePasseFournisseur();
    static void SetMotDePasseFournisseur(const QString& clair);

    // Ouverture/deja: "oui" once the options dialog has been validated.
    static bool OptionsDejaValidees();
    static void MarquerOptionsValidees();

    // The maker's web host (no scheme, no path) and contact address, shown by the about box and
    // used by the web links; empty until the user or the installer sets them.
    static QString AdresseSiteWeb();
    static void SetAdresseSiteWeb(const QString& hote);
    static QString AdresseContact();
    static void SetAdresseContact(const QString& adresse);

    // Registry values.
    static QString Langue(); // lang: not interpreted; the start-up writes back what it read
    static void SetLangue(const QString& valeur);
    static QString RepertoireBibliotheque(); // repbiblio: the image library's folder
    static void SetRepertoireBibliotheque(const QString& dossier);
    static bool EcranDemarrage(); // EcranDem: true once the wizard has created a project
    static void SetEcranDemarrage(bool valeur);
};
