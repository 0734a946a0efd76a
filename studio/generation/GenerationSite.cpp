#include "studio/generation/GenerationSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/ObjetsServeurOmis.h"
#include "platform/base/Erreur.h"
#include "platform/base/TasConserve.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/EcritureDifferee.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/MemoireListes.h"
#include "platform/files/MemoireReglages.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/CadrePopup.h"
#include "studio/generation/CadreSite.h"
#include "studio/generation/CssStyles.h"
#include "studio/generation/DossiersSite.h"
#include "studio/generation/ExportMetaBase.h"
#include "studio/generation/FichiersDesPages.h"
#include "studio/generation/FichiersDonneesSite.h"
#include "studio/generation/GardeMembres.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/generation/IndexSite.h"
#include "studio/generation/MarquageExport.h"
#include "studio/generation/PageAccueil.h"
#include "studio/generation/PassePages.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/generation/SuiviGeneration.h"
#include "studio/pages/PlacesStables.h"
#include "studio/pages/WebMenu.h"
#include "studio/project/ConfigMySQL.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/SiteGenere.h"
#include "studio/site/WebSite.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

using GenerationSite::Entrees;
using GenerationSite::Resultat;

void affiche(int32_t operation, const QString& traitement, const QString& label)
{
    if (SuiviGeneration* suivi = SuiviGeneration::Courant())
        suivi->AfficheGeneration(operation, traitement, label);
}

Resultat refus(const QString& message, int32_t icone, const QString& titre = QString())
{
    Resultat resultat;
    resultat.message = message;
    resultat.icone = icone;
    resultat.titre = titre;
    return resultat;
}

// One run: its inputs, folder and mode. The window shows the run from montrer() and is put back
// as it was when the run goes, however it ends.
class Execution
{
public:
    Execution(const Entrees& entrees, HoteGeneration& fenetre)
        : m_entrees(entrees), m_fenetre(fenetre), m_con(entrees.con),
          m_dossier(GenerationSite::DossierGeneration(entrees.projet)),
          m_mode(GenerationSite::CodeModeGeneration(entrees.optionsGener))
    {
    }
    ~Execution()
    {
        if (SuiviGeneration* suivi = SuiviGeneration::Courant())
            suivi->FermerFenetre();
        m_fenetre.Sablier(false);
        m_con.SetCommandTimeout(30);
        m_fenetre.BarreDefilement(false, 1, 0);
        m_fenetre.BarreStatut(true);
    }
    Execution(const Execution&) = delete;
    Execution& operator=(const Execution&) = delete;

    Resultat Executer();

private:
    void montrer();
    void viderDossier(bool changementDeMode);
    void copierIcone();
    std::optional<Resultat> creerSousDossiers();
    std::optional<Resultat> ecrireAccesBase();
    void categories(PassePages& passe);

    const Entrees& m_entrees;
    HoteGeneration& m_fenetre;
    Connexion& m_con;
    const QString m_dossier;
    const int32_t m_mode;
    ExportMetaBase* m_meta = nullptr;
};

Resultat Execution::Executer()
{
    const InfoProjet& projet = m_entrees.projet;
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), m_dossier);
    m_meta = ExportMetaBase::Courant();
    if (m_meta)
        m_meta->Ouvrir(&m_con, m_entrees.vezuzIde, Chemin::NomFichier(m_entrees.fichierProjet), projet.MysqlServeur,
                       projet.MysqlBase, projet.MysqlLogin, projet.MysqlPassword, false);
    // The page and menu writers read the mode from the setting: it follows the run's.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), m_entrees.optionsGener);
    montrer();

    if (projet.RepExport.isEmpty() || !QFileInfo(Chemin::Normaliser(projet.RepExport)).isDir())
        return refus(GenerationSite::MessageSansExport, vbExclamation);
    // The site as it stands: what this run writes over what was generated and sent before. Nothing
    // generated in another mode serves this one: such a run writes the whole site anew, from an
    // empty outbox, and what it does not write leaves the site at its end.
    const SiteGenere genere(m_dossier, m_entrees.optionsGener);
    if (!genere.CopieDuMode())
        MarquerSiteEntier(m_con, true);
    viderDossier(!genere.CopieDuMode());
    copierIcone();

    // What the run writes reaches the disk at its end, at once; what it reads again and again is
    // read once.
    EcritureDifferee ecriture(m_dossier);
    MemoireListes listes;
    MemoireReglages reglages;
    PlacesStables places;
    TasConserve tas;

    if (std::optional<Resultat> echec = creerSousDossiers())
        return *echec;
    const QString pages = Chemin::Joindre(m_dossier, QStringLiteral("pages"));
    affiche(2, QStringLiteral("Exportation des styles en cours..."), QStringLiteral("Génération"));
    FichierTexte::Ecrire(Chemin::Joindre(pages, QStringLiteral("styletxt.css")), GenererCssStyles(m_con));
    if (m_mode == GenerationSite::Dynamique)
        if (std::optional<Resultat> echec = ecrireAccesBase())
            return *echec;

    affiche(3, QStringLiteral("Exportation du site en cours..."), QStringLiteral("Génération"));
    WebSite site;
    if (!site.Ouvrir(m_con, false))
        return refus(GenerationSite::MessageSansSite, vbCritical, QStringLiteral("Erreur de génération"));
    PassePages passe(m_fenetre, site, m_mode, pages, m_meta);
    passe.cadreSite = CadreSite::Exporter(site, projet);
    passe.cadrePopup = CadrePopup::Exporter(site, false);

    affiche(4, QStringLiteral("Exportation des catégories en cours..."), QStringLiteral("Génération"));
    const ObjetsServeurOmis omis;
    categories(passe);
    if (m_mode == GenerationSite::Dynamique) {
        // The catalogue lines belong to no page: no page writes their files.
        if (m_meta)
            m_meta->GenereLigneProduits(&m_con, m_entrees.vezuzIde, m_dossier);
        // The pictures and files that the records name, linked by the pages from ../fichiers/.
        FichiersDonneesSite::Exporter(m_con, m_dossier);
        // The index follows what every page says now, whichever pages this run wrote and
        // whichever holds a search box: a changed or deleted page changes it too.
        affiche(6, QString(), QStringLiteral("Initialisation"));
        if (m_entrees.vezuzIde)
            IndexerSite(m_con, *m_entrees.vezuzIde);
    }
    m_fenetre.BarreDefilement(false, 1, 0);
    m_fenetre.BarreStatut(true);
    PageAccueil::Ecrire(m_mode, genere, site, m_entrees.projet, m_con, m_entrees.vezuzIde);
    DossiersSite::Proteger(genere);
    ecriture.Terminer();
    SiteGenere::Noter(m_dossier, m_entrees.optionsGener);
    // What the site now holds, once written: the next transfer takes the files of the pages gone
    // off the server.
    FichiersDesPages::Noter(m_con, m_dossier, passe.fichiersEcrits,
                            m_mode == GenerationSite::Dynamique    ? QStringLiteral("php")
                            : m_mode == GenerationSite::StatiqueSsi ? QStringLiteral("html")
                                                                    : QString());

    Resultat resultat;
    resultat.genere = true;
    resultat.pagesMembresStatiques = passe.pagesMembresStatiques;
    resultat.objetsServeurOmis = omis.Libelles();
    return resultat;
}

// The hourglass, the progress window and, when pages await export, the progress bar in place
// of the status bar.
void Execution::montrer()
{
    m_con.SetCommandTimeout(15);
    m_fenetre.Sablier(true);
    if (SuiviGeneration* suivi = SuiviGeneration::Courant())
        suivi->OuvrirFenetre();
    if (m_entrees.nbExport > 0) {
        m_fenetre.BarreStatut(false);
        m_fenetre.BarreDefilement(true, m_entrees.nbExport, 0);
    }
}

// The generation folder: emptied in the static modes and at a change of mode, else kept in the
// dynamic mode. What an emptied or new folder held is gone: the records' files are brought again.
void Execution::viderDossier(bool changementDeMode)
{
    QDir racine(m_dossier);
    if (racine.exists() && m_mode == GenerationSite::Dynamique && !changementDeMode)
        return;
    if (racine.exists())
        racine.removeRecursively();
    // A folder that cannot be made is reported by the sub-folder step.
    QDir().mkpath(m_dossier);
    FichiersDonneesSite::Oublier(m_dossier);
}

void Execution::copierIcone()
{
    WebSite site;
    if (!site.Ouvrir(m_con, false) || site.iconsite.isEmpty() || site.iconsite == QLatin1String("Pas d'image")
        || Chemin::ContientSeparateur(site.iconsite))
        return;
    const QString donnees = FichiersTemporairesObjet::DossierDonnees(QString());
    const QString source = Chemin::Resoudre(donnees, site.iconsite);
    if (!donnees.isEmpty() && Chemin::FichierExiste(source))
        FichierTexte::CopierSur(source, Chemin::Joindre(m_dossier, site.iconsite));
}

std::optional<Resultat> Execution::creerSousDossiers()
{
    // The visitors' uploads of a dynamic site land in "fichiers", the database set-up's scripts
    // in "mysql": each stands, with its index page, before it is first used.
    QStringList noms{QStringLiteral("include"), QStringLiteral("pages"), QStringLiteral("sessions"),
                     QStringLiteral("pages/lignes")};
    if (m_mode == GenerationSite::Dynamique)
        noms << QStringLiteral("fichiers") << QStringLiteral("mysql");
    for (const QString& nom : noms) {
        if (!QFileInfo(m_dossier).isDir())
            return refus(GenerationSite::MessageCheminExport, vbCritical, QStringLiteral("Erreur"));
        const QString chemin = Chemin::Joindre(m_dossier, nom);
        if (!QFileInfo(chemin).isDir() && !QDir().mkpath(chemin))
            return refus(QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin, vbCritical,
                         QStringLiteral("Erreur"));
    }
    // A dynamic site's lines are guarded PHP files: plain copies of an earlier version, which
    // would show their server code, go.
    if (m_mode == GenerationSite::Dynamique) {
        QDir lignes(Chemin::Joindre(m_dossier, QStringLiteral("pages/lignes")));
        for (const QString& nom : lignes.entryList({QStringLiteral("*.html")}, QDir::Files))
            lignes.remove(nom);
    }
    return std::nullopt;
}

// The database class of a dynamic site, and the account of its pages in the one file that
// class_db.php reads it from.
std::optional<Resultat> Execution::ecrireAccesBase()
{
    const QString classDb = Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("VezuzIde/class_db.php"));
    if (!Chemin::FichierExiste(classDb))
        return refus(GenerationSite::MessageSansClassDb, vbCritical, QStringLiteral("Erreur"));
    if (!FichierTexte::CopierSur(classDb, Chemin::Joindre(m_dossier, QStringLiteral("include/class_db.php"))))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + classDb);
    const InfoProjet& projet = m_entrees.projet;
    ConfigMySQL::Ecrire(Chemin::Joindre(m_dossier, QLatin1String(GenerationSite::ConfigDb)), projet.MysqlServeur,
                        projet.MysqlBase, projet.MysqlLogin, projet.MysqlPassword);
    GardeMembres::EcrirePagesMembres(m_con, m_dossier);
    return std::nullopt;
}

void Execution::categories(PassePages& passe)
{
    WebMenu menu;
    menu.ConnectionMenu = &m_con;
    Recordset categories;
    categories.Open(QStringLiteral("Select * from Categorie"), &m_con);
    for (; !categories.Eof(); categories.MoveNext()) {
        passe.Categorie(categories, menu);
        passe.Pages(categories);
    }
}

// The running flag up for the whole command, and down with the time-out back at 30 s and the
// hourglass down however the command ends.
class Course
{
public:
    explicit Course(HoteGeneration& hote) : m_hote(hote) { m_hote.DefinirGenerationEnCours(true); }
    ~Course()
    {
        if (Connexion* con = m_hote.con())
            con->SetCommandTimeout(30);
        m_hote.Sablier(false);
        m_hote.DefinirGenerationEnCours(false);
    }
    Course(const Course&) = delete;
    Course& operator=(const Course&) = delete;

private:
    HoteGeneration& m_hote;
};

// A static mode leaves out the data pages (catalogue, forms): the user is told and may move the
// site to the dynamic mode first.
void proposerModeDynamique(HoteGeneration& hote)
{
    if (GenerationSite::CodeModeGeneration(hote.OptionsGener()) != GenerationSite::Dynamique
        && GenerationSite::ContientPagesDeDonnees(*hote.con())
        && MsgBox(GenerationSite::QuestionModeDynamique, vbYesNo + vbQuestion, QStringLiteral("Génération")) == vbYes)
        RegenerationSite::ChoisirMode(QStringLiteral("Dynamique"));
}

// The command while it runs; a failure comes back to be told once the run is over.
Resultat commande(HoteGeneration& hote)
{
    Course course(hote);
    proposerModeDynamique(hote);
    // Busy from the click to the messages: they follow the run at once.
    hote.Sablier(true);
    if (!hote.sauve())
        hote.Enregistrer_Click();
    const Resultat resultat = GenerationSite::Generer(Entrees::DuProjetOuvert(hote), hote);
    if (!resultat.genere)
        return resultat;
    hote.Sablier(true);
    hote.Enregistrer_Click();
    hote.Sablier(false);
    if (resultat.pagesMembresStatiques)
        MsgBox(GenerationSite::AvisMembresStatique, vbExclamation, QStringLiteral("Génération"));
    if (!resultat.objetsServeurOmis.isEmpty())
        MsgBox(GenerationSite::AvisObjetsServeurStatique.arg(resultat.objetsServeurOmis.join(QStringLiteral(", "))),
               vbExclamation, QStringLiteral("Génération"));
    if (MsgBox(GenerationSite::QuestionTransfert, vbYesNo + vbInformation, QStringLiteral("Transfert")) == vbYes)
        hote.Transfert_Click();
    return resultat;
}

} // namespace

GenerationSite::Entrees GenerationSite::Entrees::DuProjetOuvert(HoteGeneration& fenetre)
{
    return Entrees{*fenetre.con(), fenetre.ConVezuzIde(), fenetre.Projet(), fenetre.CheminFichierProjet(),
                   fenetre.OptionsGener(), fenetre.NbExport()};
}

Resultat GenerationSite::Generer(const Entrees& entrees, HoteGeneration& fenetre)
{
    Execution execution(entrees, fenetre);
    try {
        return execution.Executer();
    } catch (const Erreur& erreur) {
        return refus(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
    } catch (const std::exception& erreur) {
        return refus(QString::fromLocal8Bit(erreur.what()), vbCritical, QStringLiteral("Erreur"));
    }
}

bool GenerationSite::ContientPagesDeDonnees(Connexion& con)
{
    Recordset rs;
    rs.Open(QStringLiteral("select count(*) as nb from ([Case] c inner join Ligne l on l.NumLigne = c.NumLigne) "
                           "inner join Page p on p.NumPage = l.NumPage where c.TypeObjetCase = ? and c.NumObjetCase >= 0"),
            &con, Recordset::LectureSeule, {QString::fromLatin1(ObjetDonnees)});
    return !rs.Eof() && rs.Entier("nb", 0) > 0;
}

int32_t GenerationSite::CodeModeGeneration(const QString& optionsGener)
{
    if (optionsGener == QLatin1String("Dynamique"))
        return Dynamique;
    if (optionsGener == QLatin1String("Statique_ssl"))
        return StatiqueSsi;
    return Statique;
}

QString GenerationSite::DossierGeneration(const InfoProjet& projet)
{
    return Chemin::Joindre(Chemin::Normaliser(projet.RepExport), QStringLiteral("_OrvaneTrans"));
}

QString GenerationSite::DetailPage(const QString& nomPage)
{
    if (nomPage.startsWith(QLatin1Char('$')) && nomPage.size() > 1)
        return QStringLiteral("Génération de la page : ") + nomPage.mid(1) + QStringLiteral(" (Page d'accueil)");
    return QStringLiteral("Génération de la page : ") + nomPage;
}

void GenerationSite::Exporter_Click()
{
    HoteGeneration* hote = HoteGeneration::Courant();
    if (!hote || !hote->con() || hote->GenerationEnCours())
        return;
    hote->ArreterMinuterieLigne();
    Resultat resultat;
    try {
        resultat = commande(*hote);
    } catch (const Erreur& erreur) {
        resultat = refus(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
    } catch (const std::exception& erreur) {
        resultat = refus(QString::fromLocal8Bit(erreur.what()), vbCritical, QStringLiteral("Erreur"));
    }
    if (!resultat.genere)
        MsgBox(resultat.message, resultat.icone, resultat.titre);
}
