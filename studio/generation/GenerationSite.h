#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;
class HoteGeneration;
struct InfoProjet;

// The "Générer" command: turns the open project (reached through HoteGeneration) into the
// generated site in the folder _OrvaneTrans of the export root, in the project's mode: static
// pages (.html), static pages with server-side includes (.shtml, each including its lines' files)
// or dynamic PHP pages (.php and _inc.php). It writes the text-style sheet, the site and popup
// frames, every category's frame and its pages marked for generation, the search index (dynamic,
// from every page, whichever pages the run wrote) and the home page, then saves and offers the
// transfer.
// Progress goes to SuiviGeneration and the window (HoteGeneration), messages to MsgBox.
namespace GenerationSite {

// The dynamic site's database account, read by include/class_db.php; private to the user.
inline constexpr const char* ConfigDb = "include/config_db.php";

// Mode codes: 0 static, 1 static with server-side includes, 2 dynamic.
enum CodeMode : int32_t { Statique = 0, StatiqueSsi = 1, Dynamique = 2 };

// The mode of an OptionsGener text: exact names, anything else static.
int32_t CodeModeGeneration(const QString& optionsGener);
// The export root followed by "_OrvaneTrans".
QString DossierGeneration(const InfoProjet& projet);

// What a run takes: the open project and the mode it is generated in.
struct Entrees {
    Connexion& con;
    Connexion* vezuzIde = nullptr;
    InfoProjet& projet;
    QString fichierProjet; // the project file, whose name the data tables' export takes
    QString optionsGener; // "Statique", "Statique_ssl" or "Dynamique"
    int32_t nbExport = 0; // pages awaiting export: the progress bar's first length

    // The open project of the window.
    static Entrees DuProjetOuvert(HoteGeneration& fenetre);
};

// How a run ended: the site generated, or the message that says why not.
struct Resultat {
    bool genere = false;
    bool pagesMembresStatiques = false; // a members-only page was written unprotected
    QStringList objetsServeurOmis;       // kinds a static site left out (ObjetsServeurOmis::Libelles)
    QString message;
    int32_t icone = 0;
    QString titre;
};

// Generates the site into DossierGeneration, showing its progress on the window and in
// SuiviGeneration; the window is put back as it was however the run ends, before the caller
// tells the result. Neither saves nor asks anything; raises nothing.
Resultat Generer(const Entrees& entrees, HoteGeneration& fenetre);

// The command: in a static mode, offers the dynamic mode when the site holds data pages; saves unsaved work, generates, saves, warns of unprotected members-only pages
// and offers the transfer. Refused (nothing done) while a run is going on or with no host
// installed.
void Exporter_Click();

// The kind of the data-table object, which the catalogue and the forms put on their pages.
inline constexpr const char* ObjetDonnees = "ConfigObjet";
// Whether a page of the site holds a data-table object: such pages work only on a dynamic site.
bool ContientPagesDeDonnees(Connexion& con);

// The detail line of the progress window for a page ("Génération de la page : ...").
QString DetailPage(const QString& nomPage);

// Texts of the command.
inline const QString MessageSansExport = QStringLiteral(
    "Attention, le répertoire d'exportation n'existe plus ou a été déplacé. Veuillez modifier les paramètres de "
    "l'export à partir du menu\r\nOptions -> Paramètres -> Génération");
inline const QString MessageSansClassDb =
    QStringLiteral("Fichier de définition d'accès à la base de données introuvable\r\nErreur de génération");
inline const QString MessageSansSite = QStringLiteral("Pas de site à générer");
inline const QString MessageCheminExport =
    QStringLiteral("Chemin d'accès d'export introuvable\r\nVerifiez les paramètres d'export");
inline const QString QuestionTransfert = QStringLiteral("Voulez-vous effectuer le transfert du site maintenant ?");
// Asked by "Générer" in a static mode when the site holds data pages; Yes moves the site to the
// dynamic mode before it is generated.
inline const QString QuestionModeDynamique = QStringLiteral(
    "Ce site contient des pages de données (catalogue, formulaires) qui ne fonctionnent que sur un site "
    "dynamique (PHP/MySQL) : publiées en «\u00a0Site statique\u00a0», elles ne fonctionneront pas.\n"
    "Voulez-vous passer le site en «\u00a0Site dynamique\u00a0» avant de le générer ?");
// Told after a static generation that left out objects needing the server (%1: their kinds).
inline const QString AvisObjetsServeurStatique = QStringLiteral(
    "Ces objets ne fonctionnent que sur un site dynamique (PHP/MySQL) et n'apparaissent pas dans le site "
    "statique : %1.\nPour les montrer, choisissez Gestion Site -> Mode de génération -> Dynamique.");
inline const QString AvisMembresStatique = QStringLiteral(
    "Les pages des rubriques réservées aux membres ne sont pas protégées dans un site statique : "
    "tout visiteur peut les lire.");

} // namespace GenerationSite
