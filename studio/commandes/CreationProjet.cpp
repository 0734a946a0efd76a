/*
 * Creates a project on disk: its folders, project file, database and first rows. CreerProjet and
 * CreerProjetRapide both check the input with verifierSaisie and then run creer, where m_rapide
 * selects the shorter variant. The quick way closes the database at once. The full way leaves
 * connections and transactions open, so that category models can be tried with
 * AppliquerModeleRubrique and DefaireModeleRubrique until Terminer commits or Abandonner rolls
 * back and removes everything. Failures inside travel as Erreur and end in one message to the
 * user.
 */
#include "studio/commandes/CreationProjet.h"

#include "metabase/SchemaConcepteur.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/generation/MarquageExport.h"
#include "studio/pages/WebCategorie.h"
#include "studio/pages/webpage.h"
#include "studio/project/CreateBase.h"
#include "studio/project/DroitsProjet.h"
#include "studio/project/MajDonnees.h"
#include "studio/project/ScriptSchema.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/site/ModelesIntegres.h"
#include "studio/site/ThemesSite.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace {

// This label and the next also serve as TypePage values: a page belongs to the category whose
// label its TypePage holds.
const QString Accueil = QStringLiteral("Accueil");
const QString AutresPages = QStringLiteral("Autres pages");
const QString Standard = QStringLiteral("Standard");
constexpr int32_t Blanc = 16777215;
// The menus of a new site: their cells' blue (#5D5DD0) and the pale teal (#D9F1ED) of their
// labels, which reads on it.
constexpr int32_t FondMenu = 13655389;
// Colours are 0x00BBGGRR numbers, red in the low byte: #D9F1ED is written 0xEDF1D9, and #5D5DD0 is
// 0xD05D5D, which is 13655389.
constexpr int32_t TexteMenu = 0xEDF1D9;

// A setting as it was, to be put back when the creation fails: absent stays absent.
class ReglageSauve
{
public:
    // The value is read at construction, so the object must be made before anything writes the
    // setting.
    ReglageSauve(const QString& section, const QString& cle, bool registre = false)
        : m_section(section), m_cle(cle), m_registre(registre)
    {
        // A default that no normal setting holds: getting it back means the setting is absent,
        // which an empty string could not tell from a setting stored empty.
        const QString absent = QStringLiteral("\x01");
        m_valeur = registre ? Settings::GetRegistre(cle, absent) : Settings::GetSetting(section, cle, absent);
        m_existait = m_valeur != absent;
    }

    // An absent setting is deleted again, while for an absent registry value an empty string is
    // saved.
    void Restaurer() const
    {
        if (m_registre)
            Settings::SaveRegistre(m_cle, m_existait ? m_valeur : QString());
        else if (m_existait)
            Settings::SaveSetting(m_section, m_cle, m_valeur);
        else
            Settings::DeleteSetting(m_section, m_cle);
    }

private:
    QString m_section;
    QString m_cle;
    bool m_registre;
    QString m_valeur;
    bool m_existait = false;
};

// The highest number of a column plus one, 0 for an empty table.
void creerDossier(const QString& chemin)
{
    // mkdir makes one level only and also fails when the folder exists, so the creation never goes
    // on inside a folder it did not make.
    if (!QDir().mkdir(chemin))
        throw Erreur::Standard(Erreur::CheminIntrouvable, chemin);
}

// The folders of the databases and of the project's data are the user's alone.
void creerDossierPrive(const QString& chemin)
{
    if (!DroitsProjet::CreerDossier(chemin))
        throw Erreur::Standard(Erreur::CheminIntrouvable, chemin);
}

// The first folder of `chemin` that does not exist yet, the one whose removal undoes mkpath.
QString premierDossierAbsent(const QString& chemin)
{
    // Climbs from the full path towards the root and keeps the last missing folder. If only
    // /home/a exists, /home/a/X/Y gives /home/a/X; a path that exists gives an empty string. It
    // must run before the folders are made.
    QString absent;
    QString courant = QDir::cleanPath(chemin);
    while (!courant.isEmpty() && !QFileInfo::exists(courant)) {
        absent = courant;
        const QString parent = QFileInfo(courant).path();
        // The root is its own parent; without this test a missing root, such as an absent drive,
        // would loop forever.
        if (parent == courant)
            break;
        courant = parent;
    }
    return absent;
}

// Fills and saves a menu style, which the caller must have initialised. Only the link colour
// varies between callers.
void lienMenu(WebStyle& style, const QString& libelle, int32_t couleurLien = Blanc)
{
    style.StyleLabel = libelle;
    style.FontNameStyle = QStringLiteral("Tahoma");
    style.FontSizeStyle = 10;
    style.FontColorStyle = TexteMenu;
    style.FontBoldStyle = true;
    style.FontItalicStyle = false;
    style.FontUnderlineStyle = false;
    style.IsLink = true;
    style.LinkFontColorStyle = couleurLien;
    style.LinkFontBoldStyle = true;
    style.LinkFontItalicStyle = false;
    style.LinkFontUnderlineStyle = false;
    style.Enregistrer();
}

struct PageInitiale {
    const char* nom;
    // The label of the page's category, stored as TypePage. It is a reference, so it must be bound
    // to a lasting string such as the constants above.
    const QString& type;
    const char* libelle; // null: the column keeps its default
    // Null leaves the column alone, whereas "" writes an empty title.
    const char* titre;
    int32_t position;
    int visible; // -1: the column keeps its default
};

struct CategorieInitiale {
    const QString& libelle;
    int32_t position;
    bool menu;
};

const QString Contacts = QStringLiteral("Contacts");

// The stored recent list the creation adds the project to.
const QString SectionRecents = QStringLiteral("RecentFiles");
// Both the size given to the list and the number of MRUFile entries saved for the undo. The two
// must stay equal, or an entry the list rewrites would not be put back.
constexpr int TailleRecents = 15;

} // namespace

QString CreationProjet::DossierParDefaut()
{
    return Chemin::Joindre(QDir::homePath(), QStringLiteral("Projets OrvaneStudio")) + QLatin1Char('/');
}

QString CreationProjet::NettoyerNom(const QString& nom)
{
    // Forbidden and control characters become "_" first, then spaces and dots are cut from both
    // ends: " a:b. " gives "a_b". A tab is already "_" by then and is not cut. A name made only of
    // dots or spaces comes out empty, which verifierSaisie refuses.
    static const QString interdits = QStringLiteral("'\"/\\:*?<>|");
    QString propre = nom;
    for (QChar& c : propre)
        if (interdits.contains(c) || c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char('_');
    qsizetype debut = 0;
    qsizetype fin = propre.size();
    const auto aRogner = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (debut < fin && aRogner(propre.at(debut)))
        ++debut;
    while (fin > debut && aRogner(propre.at(fin - 1)))
        --fin;
    return propre.mid(debut, fin - debut);
}

CreationProjet::CreationProjet() = default;

CreationProjet::~CreationProjet()
{
    // Open transactions are committed: an object destroyed without Abandonner keeps the project.
    fermerConnexions(true);
}

QString CreationProjet::DossierProjet() const
{
    return m_dossierProjet;
}

// On success the connections stay open inside transactions, and the caller ends with Terminer or
// Abandonner. `projetsRecents` may be null; otherwise it must outlive a possible Abandonner, since
// the undo uses it again.
bool CreationProjet::CreerProjet(QString& nomProjet, const QString& cheminCreation, clsRecentlyUsedList* projetsRecents)
{
    QString dossier;
    QString nom;
    if (!verifierSaisie(nomProjet, cheminCreation, MessageSaisie, dossier, nom))
        return false;

    // Worked out before creer makes anything, so that the undo also removes the parent folders
    // made on the way to the project.
    const QString aSupprimer = premierDossierAbsent(Chemin::Joindre(dossier, nom));
    // Everything the creation writes outside the project folder, as it was.
    QList<ReglageSauve> reglages{{QStringLiteral("Generation"), QStringLiteral("OptionGen")},
                                 {QStringLiteral("Parametres"), QStringLiteral("sauvegarde")},
                                 {QString(), QStringLiteral("EcranDem"), true}};
    // These copies too must be taken before creer runs, because reading the new project file
    // already stores the generation mode.
    for (int n = 1; n <= TailleRecents; ++n)
        reglages.append({SectionRecents, QStringLiteral("MRUFile%1").arg(n)});
    clsRecentlyUsedList listePropre;
    clsRecentlyUsedList* liste = projetsRecents;
    // Everything but `this` is captured by value, as the function is kept in m_defaire after this
    // call returns. It reads m_cheminResultat when it runs, so that field must not be cleared
    // before.
    const auto defaire = [this, aSupprimer, reglages, projetsRecents] {
        if (!aSupprimer.isEmpty())
            QDir(aSupprimer).removeRecursively();
        for (const ReglageSauve& reglage : reglages)
            Essayer([&] { reglage.Restaurer(); });
        if (projetsRecents && !m_cheminResultat.isEmpty()) {
            Essayer([&] { projetsRecents->Remove(m_cheminResultat); });
            Essayer([&] { projetsRecents->UpdateMenu(); });
        }
    };
    try {
        creer(dossier, nom);

        // The rows written by creer are already in. What follows on the project database, such as
        // the categories of a model, waits for the commit or rollback of fermerConnexions.
        m_con.BeginTrans();
        Settings::SaveRegistre(QStringLiteral("EcranDem"), QStringLiteral("True"));
        // Without a list from the caller, a local one is filled from the stored entries before the
        // project is added and the list written back.
        if (!liste) {
            liste = &listePropre;
            liste->Init2(TailleRecents, TailleRecents, SectionRecents, QStringLiteral("0"), true);
            liste->ReadList();
        }
        liste->Add(m_cheminResultat);
        liste->UpdateMenu();
        liste->WriteList();
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), m_dossierProjet + QLatin1Char('/'));
    } catch (const Erreur& erreur) {
        // The order matters: the databases lie in the folder to be removed, so they are closed
        // first, and abandonner comes last because it clears the path the undo needs.
        fermerConnexions(false);
        defaire();
        abandonner(erreur.Texte());
        return false;
    }
    m_defaire = defaire;
    m_cree = true;
    return true;
}

void CreationProjet::Abandonner()
{
    // Makes a second call, or one after a failed creation, do nothing.
    if (!m_cree)
        return;
    fermerConnexions(false);
    // CreerProjetRapide sets no undo function, hence the test.
    if (m_defaire)
        m_defaire();
    m_defaire = nullptr;
    m_cree = false;
    m_cheminResultat.clear();
    m_dossierProjet.clear();
    m_projet = InfoProjet();
}

bool CreationProjet::CreerProjetRapide(QString& nomProjet, const QString& cheminCreation, const QString& typePage,
                                       int32_t positionType)
{
    QString dossier;
    QString nom;
    if (!verifierSaisie(nomProjet, cheminCreation, MessageSaisieRapide, dossier, nom))
        return false;

    // The project is not opened: the generation mode that reading the new project file stores is
    // put back, as everything else the settings hold.
    const ReglageSauve optionGen(QStringLiteral("Generation"), QStringLiteral("OptionGen"));
    // Set before creer, which reads m_rapide, as creerLignes does with all three fields.
    m_rapide = true;
    m_typePage = typePage;
    m_positionType = positionType;
    try {
        creer(dossier, nom);
        optionGen.Restaurer();
        // No later step follows a quick creation, so everything is committed and closed here.
        fermerConnexions(true);
    } catch (const Erreur& erreur) {
        // creer sets m_dossierProjet only after making the folder, so the path never names a
        // folder that was there before. It is cleared by abandonner, which therefore comes after
        // the removal.
        fermerConnexions(false);
        // The parent folder is the user's, chosen in the folder chooser: only the project goes.
        if (!m_dossierProjet.isEmpty() && QFileInfo::exists(m_dossierProjet))
            QDir(m_dossierProjet).removeRecursively();
        optionGen.Restaurer();
        abandonner(erreur.Texte());
        return false;
    }
    m_cree = true;
    return true;
}

bool CreationProjet::verifierSaisie(QString& nomProjet, const QString& cheminCreation, const QString& messageSaisie,
                                    QString& dossier, QString& nom) const
{
    if (nomProjet.isEmpty() || cheminCreation.isEmpty()) {
        MsgBox(messageSaisie, vbInformation, QStringLiteral("Attention"));
        return false;
    }
    dossier = QDir::cleanPath(Chemin::Normaliser(cheminCreation));
    nom = NettoyerNom(nomProjet);
    // The caller's name is replaced by the cleaned one even when a test below refuses it.
    nomProjet = nom;
    // A project named VezuzIde would have VezuzIde.mdb as its own database.
    if (nom.isEmpty() || nom.compare(QLatin1String("VezuzIde"), Qt::CaseInsensitive) == 0) {
        MsgBox(messageSaisie, vbInformation, QStringLiteral("Attention"));
        return false;
    }
    // A file of that name is refused as well as a folder, whatever it holds.
    if (QFileInfo::exists(Chemin::Resoudre(dossier, nom))) {
        MsgBox(MessageProjetExistant, vbCritical, QStringLiteral("Erreur"));
        return false;
    }
    return true;
}

// Clears what creer had filled in, so that DossierProjet and Terminer then return empty strings,
// and only after that shows the message.
void CreationProjet::abandonner(const QString& cause)
{
    m_cheminResultat.clear();
    m_dossierProjet.clear();
    m_projet = InfoProjet();
    MsgBox(MessageEchec + QStringLiteral("\r\n") + cause, vbCritical, QStringLiteral("Erreur"));
}

void CreationProjet::creer(const QString& dossier, const QString& nom)
{
    // Folders; the quick dialog's parent folder is one that exists.
    if (!m_rapide && !QDir().mkpath(dossier))
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
    // Known only once made, so that a failure removes no folder of someone else's.
    const QString dossierProjet = Chemin::Joindre(dossier, nom);
    // For the name "Boutique" the folder Boutique receives Boutique.ovx, Database/Boutique.mdb,
    // donnees and Site Export.
    creerDossier(dossierProjet);
    m_dossierProjet = dossierProjet;
    const QString dossierBase = Chemin::Joindre(m_dossierProjet, QStringLiteral("Database"));
    creerDossierPrive(dossierBase);
    creerDossierPrive(Chemin::Joindre(m_dossierProjet, QStringLiteral("donnees")));
    creerDossier(Chemin::Joindre(m_dossierProjet, QStringLiteral("Site Export")));

    // Project file: the reader's defaults (it stores the generation mode), the export root, and
    // the version of the script the database is made from, so that its first opening finds
    // nothing to upgrade.
    m_cheminResultat = Chemin::Joindre(m_dossierProjet, nom + QStringLiteral(".ovx"));
    FichierTexte::Ecrire(m_cheminResultat, QString());
    m_projet = LireFichierProjet(m_cheminResultat);
    m_projet.RepExport = Chemin::Joindre(m_dossierProjet, QStringLiteral("Site Export"));
    // The version is read from the same script that CreerBase runs below; both must keep using
    // ScriptProjet for the stored version to match the database.
    m_projet.VersionBase = ScriptSchema::Lire(ProgramFolder::Fichier(ScriptProjet)).Version;
    EcrireFichierProjet(m_cheminResultat, m_projet);

    // Project database, written without a transaction until the rows are in.
    CreerBase(nom, dossierBase, ScriptProjet);
    m_con.Open(Chemin::Joindre(dossierBase, nom + QStringLiteral(".mdb")));
    creerLignes(nom);
    // A quick project has no VezuzIde database, page or category models, themes or export marks.
    if (m_rapide)
        return;

    // This second database is optional: without its script m_conVezuzIde stays null, and null is
    // what EnregistrerToutesCases receives.
    if (QFileInfo(ProgramFolder::Fichier(ScriptVezuzIde)).isFile()) {
        CreerBase(QStringLiteral("VezuzIde"), dossierBase, ScriptVezuzIde);
        m_conVezuzIde = std::make_unique<Connexion>();
        m_conVezuzIde->Open(Chemin::Joindre(dossierBase, QStringLiteral("VezuzIde.mdb")));
        m_conVezuzIde->BeginTrans();
    }

    InitModelesPage(m_con);
    InitModelesRubrique(m_con);
    InitThemesSite(m_con);
    MarquerObjetsExport(&m_con, true);
    EnregistrerToutesCases(m_con, m_conVezuzIde.get());
}

// Writes the first rows of a new database. Quick and full creation share the code, and m_rapide
// decides which categories, pages, types and site options they get.
void CreationProjet::creerLignes(const QString& nom)
{
    // The first free category number; the rows below count up from it. With 0, "Accueil" gets 0
    // and "Autres pages" 1.
    const int32_t n = ProchainNumero(&m_con, QStringLiteral("Categorie"), QStringLiteral("NumCategorie"), {}, {}, 0);

    WebSite site;
    site.numsite = site.Initialiser(m_con, false);

    WebStyle rubriques;
    rubriques.Initialiser(&m_con, false, true);
    lienMenu(rubriques, QStringLiteral("Rubriques"));

    site.TitreSite = nom;
    site.PositionMenuCategories = 3;
    site.PositionMenuPages = 0;
    site.CouleurMenuCategories = FondMenu;
    site.CouleurMenuPages = FondMenu;
    site.CouleurCaseMenuCategories = FondMenu;
    site.CouleurCaseMenuPages = FondMenu;
    site.TailleMenuCategories = 110;
    site.TailleMenuPages = 40;
    site.Separateur = m_rapide ? QStringLiteral("|") : QStringLiteral(" | ");
    // The site keeps its menu styles as numbers written as text, so each style is made before its
    // number is copied.
    site.StyleCategories = QString::number(rubriques.numstyle);
    site.DecalHauteurRubrique = 50;
    site.HauteurRubrique = 16;
    site.CouleurFondSite = Blanc;
    if (!m_rapide) {
        site.PositionBoutonCategories = 1;
        site.PositionBoutonPages = 1;
        site.GenAuto = true;
        site.LockPicture = true;
    }

    WebStyle pages;
    pages.Initialiser(&m_con, false, true);
    lienMenu(pages, QStringLiteral("Pages"), m_rapide ? TexteMenu : Blanc);
    site.StylePages = QString::number(pages.numstyle);

    {
        Recordset categories;
        categories.Open(QStringLiteral("Categorie"), &m_con, Recordset::MiseAJour);
        // The quick variant adds "Contacts" and stores "Accueil" at -1 instead of 1.
        const std::vector<CategorieInitiale> lignes =
            m_rapide ? std::vector<CategorieInitiale>{{Accueil, -1, true}, {AutresPages, -1, false}, {Contacts, 2, true}}
                     : std::vector<CategorieInitiale>{{Accueil, 1, true}, {AutresPages, -1, false}};
        int32_t numero = n;
        for (const CategorieInitiale& ligne : lignes) {
            categories.AddNew();
            categories["NumCategorie"] = numero++;
            categories["Libellecategorie"] = ligne.libelle;
            categories["positioncategorie"] = ligne.position;
            categories["MenuSiteCategorie"] = ligne.menu;
            // The opposite of the menu flag, so "Autres pages" is the one system category here.
            categories["SystemCategorie"] = !ligne.menu;
            categories["TypeCategorie"] = Standard;
            categories["StyleTexteAccesCategorie"] = -1;
            categories["CouleurFondAccesCategorie"] = Blanc;
            categories["StyleInputBoutonCategorie"] = -1;
            if (!m_rapide) {
                categories["urltarget"] = false;
                categories["url"] = QString();
            }
            categories["numobjet"] = -1;
            categories.Update();
        }
    }

    const int32_t p = ProchainNumero(&m_con, QStringLiteral("Page"), QStringLiteral("NumPage"), {}, {}, 0);
    {
        // Each type must be the label of a category written above. The full variant adds three
        // ordinary pages to "Accueil", the third of them outside the menu.
        const std::vector<PageInitiale> lignes =
            m_rapide ? std::vector<PageInitiale>{
                           {"$Accueil", Accueil, nullptr, nullptr, 1, -1},
                           {"$NonDispo", AutresPages, nullptr, "Non Disponible", 1, -1},
                           {"$Contacts", Contacts, nullptr, nullptr, 1, -1},
                       }
                     : std::vector<PageInitiale>{
                           {"$Accueil", Accueil, nullptr, nullptr, 1, -1},
                           {"$NonDispo", AutresPages, nullptr, "Non Disponible", 1, -1},
                           {"Page 1", Accueil, "Page 1", "", 2, 1},
                           {"Page 2", Accueil, "Page 2", "", 3, 1},
                           {"Page 3", Accueil, "Page 3", "", 4, 0},
                       };
        Recordset table;
        table.Open(QStringLiteral("Page"), &m_con, Recordset::MiseAJour);
        int32_t numero = p;
        for (const PageInitiale& ligne : lignes) {
            table.AddNew();
            table["numpage"] = numero++;
            table["NomPage"] = QString::fromUtf8(ligne.nom);
            table["TypePage"] = ligne.type;
            if (ligne.libelle)
                table["LibellePage"] = QString::fromUtf8(ligne.libelle);
            if (ligne.titre)
                table["TitrePage"] = QString::fromUtf8(ligne.titre);
            table["MaxLignePage"] = 5;
            table["ModifPage"] = true;
            table["aligntitrepage"] = QStringLiteral("LEFT");
            table["CouleurFondTitrePage"] = Blanc;
            table["CouleurFondPage"] = Blanc;
            table["StyleTitrePage"] = 0;
            table["StyleLien"] = 0;
            table["PositionPage"] = ligne.position;
            table["ReferentPage"] = -1;
            // Three states in one number: 1 writes true, 0 writes false, and -1 leaves the column
            // at its default.
            if (ligne.visible >= 0)
                table["VisibleMenuPage"] = ligne.visible == 1;
            if (!m_rapide)
                table["ExportBouton"] = true;
            table.Update();
        }
    }

    // Saved after the styles are made, since the site's fields hold their two numbers.
    site.Enregistrer();

    m_con.Execute(QStringLiteral("insert into Type values(0,'Standard',0)"));
    m_con.Execute(QStringLiteral("insert into Type values(1,'Standard',1)"));
    if (!m_rapide) {
        m_con.Execute(QStringLiteral("insert into Type values(2,'Produits',1)"));
        // CreationFormulaires looks this row up by its code when it makes a data object.
        m_con.Execute(QStringLiteral("insert into Objet (CodeObjet) values ('Produits')"));
    } else if (!m_typePage.isEmpty() && m_typePage != Standard) {
        // Numbers 0 and 1 are taken by the two rows above, hence the shift: position 0 becomes
        // type 2. The name is passed as a parameter, so a quote in it cannot break the statement.
        m_con.Execute(QStringLiteral("insert into Type (NumType, LibelleType, ObjetType) values (?, ?, 1)"),
                      {m_positionType + 2, m_typePage});
        m_con.Execute(QStringLiteral("insert into Objet (CodeObjet) values (?)"), {m_typePage});
    }
    SchemaConcepteur::VerifierTypesDonnees(m_con);
    SchemaConcepteur::SemerTypesControle(m_con);

    // The palette's first fifteen colours (0x00BBGGRR); a template's apply writes the site's
    // own colours after them, from 16 on.
    static constexpr int32_t Palette[15] = {0x000000, 0xFFFFFF, 0x808080, 0xC0C0C0, 0x000080,
                                            0x0000FF, 0x008000, 0x00FF00, 0x800000, 0xFF0000,
                                            0x008080, 0x00FFFF, 0x800080, 0xFF00FF, 0x808000};
    // Colour numbers start at 1 while the array starts at 0: i = 4 writes number 5 with 0x000080,
    // a dark red since red is the low byte.
    for (int32_t i = 0; i < 15; ++i)
        m_con.Execute(QStringLiteral("insert into Couleurs (NumCouleur,CodeCouleur) values(?,?)"), {i + 1, Palette[i]});
}

QStringList CreationProjet::ChargerModelesRubrique()
{
    // The names are kept for AfficherModeleRubrique, so this method must be called before it.
    m_modeles.clear();
    Recordset rs;
    rs.Open(QStringLiteral("select * from Modelerubrique order by NumModeleRubrique"), &m_con);
    for (; !rs.Eof(); rs.MoveNext())
        m_modeles << rs.Texte("NomModeleRubrique");
    return m_modeles;
}

CreationProjet::ArbreModele CreationProjet::AfficherModeleRubrique(int32_t numero)
{
    ArbreModele arbre;
    // The name is found by position: model 1 is the first name of the list. This holds as long as
    // the models are numbered from 1 without gaps. Outside the list, value() gives an empty name.
    arbre.Racine = {QStringLiteral("racine"), m_modeles.value(numero - 1)};
    // Added by hand at the head of the tree, because creerLignes has already made this category.
    arbre.Enfants << Noeud{QStringLiteral("tyAccueil"), Accueil};
    Recordset rs;
    rs.Open(QStringLiteral("select * from ItemModelerubrique where NumModeleRubrique = ?"), &m_con,
            Recordset::LectureSeule, {numero});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString item = rs.Texte("NomItemModeleRubrique");
        arbre.Enfants << Noeud{QStringLiteral("ty") + item, item};
    }
    return arbre;
}

void CreationProjet::AppliquerModeleRubrique(int32_t numero)
{
    // The items are read in full and the recordset is closed before the loop below starts writing
    // categories and pages.
    QStringList items;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select * from ItemModelerubrique where NumModeleRubrique = ?"), &m_con,
                Recordset::LectureSeule, {numero});
        for (; !rs.Eof(); rs.MoveNext())
            items << rs.Texte("NomItemModeleRubrique");
    }
    // Each item gives a category and its hidden home page: "Services" gets the page "$Services".
    // The category is saved first, and its label is what ties the page to it.
    for (const QString& item : items) {
        WebCategorie categorie;
        categorie.Initialiser(&m_con, false);
        categorie.Libellecategorie = item;
        categorie.Enregistrer();

        webpage page;
        page.Initialiser(categorie.Libellecategorie, &m_con, false, -1, Standard);
        page.SpecifiquePage = Standard;
        page.NomPage = QStringLiteral("$") + categorie.Libellecategorie;
        page.VisibleMenuPage = false;
        bool bouton = false;
        page.Enregistrer(bouton);
    }
    // Once for all, after the loop, when every new category is in the database.
    BoutonsMenus::GenererCategories(m_con);
}

void CreationProjet::DefaireModeleRubrique()
{
    // Works by exclusion, whichever model was applied: only pages of the two starting categories
    // stay. "Page 1" to "Page 3" survive because their type is "Accueil".
    m_con.Execute(QStringLiteral("delete * from Page where TypePage <> ? and TypePage <> ?"), {Accueil, AutresPages});
    // The two labels are written out here and must stay equal to the constants Accueil and
    // AutresPages, or a starting category would be deleted.
    m_con.Execute(
        QStringLiteral("delete * from Categorie where LibelleCategorie <> 'Accueil' and LibelleCategorie <> 'Autres pages'"));
}

// Commits what was left open and returns the project file's path, which is empty when no project
// was made or it was abandoned.
QString CreationProjet::Terminer()
{
    if (!m_cheminResultat.isEmpty())
        nettoyerTemp();
    fermerConnexions(true);
    return m_cheminResultat;
}

void CreationProjet::nettoyerTemp() const
{
    const QString dossier = Chemin::Resoudre(m_dossierProjet, QStringLiteral("donnees/temp"));
    QDir temp(dossier);
    if (!temp.exists())
        return;
    // Hidden and system entries must be asked for by name, or they would be left behind.
    for (const QFileInfo& entree : temp.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder goes to the other branch, which removes the link and not the contents
        // of the folder it leads to.
        if (entree.isDir() && !entree.isSymLink()) {
            QDir(entree.filePath()).removeRecursively();
        } else {
            // A read-only file cannot be deleted on Windows, so the owner's write permission is
            // given first.
            QFile::setPermissions(entree.filePath(), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(entree.filePath());
        }
    }
}

// Ends both connections by commit or rollback. A closed or null one is skipped, so calling it
// again, as the destructor does after Terminer, does no harm.
void CreationProjet::fermerConnexions(bool valider)
{
    for (Connexion* con : {&m_con, m_conVezuzIde.get()}) {
        if (!con || !con->EstOuvert())
            continue;
        Essayer([&] {
            // Transactions can be nested, so the loop goes on until the level is back to 0.
            while (con->NiveauTransaction() > 0) {
                if (valider)
                    con->CommitTrans();
                else
                    con->RollbackTrans();
            }
        });
        Essayer([&] { con->Close(); });
    }
    // The VezuzIde connection is made anew by each full creation, whereas m_con is a member that
    // can be opened again.
    m_conVezuzIde.reset();
}
