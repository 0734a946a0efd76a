#include "studio/generation/GenerationSite.h"

#include "cells/FichiersTemporairesObjet.h"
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
#include "studio/generation/ExportMetaBase.h"
#include "studio/generation/FichiersDonneesSite.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/generation/IndexSite.h"
#include "studio/generation/PageAccueil.h"
#include "studio/generation/PassePages.h"
#include "studio/generation/SuiviGeneration.h"
#include "studio/pages/PlacesStables.h"
#include "studio/pages/WebMenu.h"
#include "studio/project/ConfigMySQL.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"

#include <QDir>
#include <QFileInfo>

namespace {

void affiche(int32_t operation, const QString& traitement, const QString& label)
{
    if (SuiviGeneration* suivi = SuiviGeneration::Courant())
        suivi->AfficheGeneration(operation, traitement, label);
}

// One run of the command: its mode, folders, frames and flags; the window is put back as it
// was on every way out.
class Execution
{
public:
    explicit Execution(HoteGeneration& hote) : m_hote(hote), m_con(*hote.con()) {}

    void Executer();
    // The main window as before the run (every exit, every failure).
    void Restaurer()
    {
        if (SuiviGeneration* suivi = SuiviGeneration::Courant())
            suivi->FermerFenetre();
        m_hote.Sablier(false);
        m_con.SetCommandTimeout(30);
        m_hote.BarreDefilement(false, 1, 0);
        m_hote.BarreStatut(true);
        m_hote.DefinirGenerationEnCours(false);
    }

private:
    bool preparerDossiers();
    void categories(PassePages& passe);

    HoteGeneration& m_hote;
    Connexion& m_con;
};

void Execution::Executer()
{
    InfoProjet& projet = m_hote.Projet();
    if (!m_hote.sauve())
        m_hote.Enregistrer_Click();
    m_hote.Sablier(false);

    const QString dossier = GenerationSite::DossierGeneration(projet);
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), dossier);

    ExportMetaBase* meta = ExportMetaBase::Courant();
    if (meta)
        meta->Ouvrir(&m_con, m_hote.ConVezuzIde(), Chemin::NomFichier(m_hote.CheminFichierProjet()),
                     projet.MysqlServeur, projet.MysqlBase, projet.MysqlLogin, projet.MysqlPassword, false);

    const QString option = m_hote.OptionsGener();
    const int32_t mode = GenerationSite::CodeModeGeneration(option);
    // The page and menu writers read the mode from the setting: it follows the window's.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), option);

    m_con.SetCommandTimeout(15);
    m_hote.Sablier(true);
    if (SuiviGeneration* suivi = SuiviGeneration::Courant())
        suivi->OuvrirFenetre();

    if (m_hote.NbExport() > 0) {
        m_hote.BarreStatut(false);
        m_hote.BarreDefilement(true, m_hote.NbExport(), 0);
    }

    // Missing export folder.
    if (projet.RepExport.isEmpty() || !QFileInfo(Chemin::Normaliser(projet.RepExport)).isDir()) {
        Restaurer();
        MsgBox(GenerationSite::MessageSansExport, vbExclamation);
        return;
    }

    // The generation folder: emptied in the static modes, kept in the dynamic mode. What an
    // emptied or new folder held is gone: the records' files are brought again.
    QDir racine(dossier);
    if (racine.exists()) {
        if (mode != GenerationSite::Dynamique) {
            racine.removeRecursively();
            QDir().mkpath(dossier);
            FichiersDonneesSite::Oublier(dossier);
        }
    } else {
        // A folder that cannot be made is reported by the sub-folder step.
        QDir().mkpath(dossier);
        FichiersDonneesSite::Oublier(dossier);
    }

    // Favicon.
    WebSite siteIcone;
    if (siteIcone.Ouvrir(m_con, false) && !siteIcone.iconsite.isEmpty()
        && siteIcone.iconsite != QLatin1String("Pas d'image") && !Chemin::ContientSeparateur(siteIcone.iconsite)) {
        const QString donnees = FichiersTemporairesObjet::DossierDonnees(QString());
        const QString source = Chemin::Resoudre(donnees, siteIcone.iconsite);
        if (!donnees.isEmpty() && Chemin::FichierExiste(source))
            FichierTexte::CopierSur(source, Chemin::Joindre(dossier, siteIcone.iconsite));
    }

    // What the run writes reaches the disk at its end, at once; what it reads again and again is
    // read once.
    EcritureDifferee ecriture(dossier);
    MemoireListes listes;
    MemoireReglages reglages;
    PlacesStables places;
    TasConserve tas;

    // Sub-folders; a failure here ends the command with its own messages.
    try {
        for (const char* nom : {"include", "pages", "sessions", "pages/lignes"}) {
            if (!QFileInfo(dossier).isDir())
                throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
            const QString chemin = Chemin::Joindre(dossier, QLatin1String(nom));
            if (!QFileInfo(chemin).isDir() && !QDir().mkpath(chemin))
                throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin);
        }
    } catch (const Erreur& erreur) {
        Restaurer();
        if (erreur.Number() == Erreur::CheminIntrouvable)
            MsgBox(GenerationSite::MessageCheminExport, vbCritical, QStringLiteral("Erreur"));
        else
            MsgBox(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
        return;
    }
    const QString pages = Chemin::Joindre(dossier, QStringLiteral("pages"));

    // Styles.
    affiche(2, QStringLiteral("Exportation des styles en cours..."), QStringLiteral("Génération"));
    FichierTexte::Ecrire(Chemin::Joindre(pages, QStringLiteral("styletxt.css")), GenererCssStyles(m_con));

    if (mode == GenerationSite::Dynamique) {
        const QString classDb = Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("VezuzIde/class_db.php"));
        if (!Chemin::FichierExiste(classDb)) {
            Restaurer();
            MsgBox(GenerationSite::MessageSansClassDb, vbCritical, QStringLiteral("Erreur"));
            return;
        }
        if (!FichierTexte::CopierSur(classDb, Chemin::Joindre(dossier, QStringLiteral("include/class_db.php"))))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + classDb);
        // The account of the site's pages, in the one file that class_db.php reads it from.
        ConfigMySQL::Ecrire(Chemin::Joindre(dossier, QLatin1String(GenerationSite::ConfigDb)), projet.MysqlServeur,
                            projet.MysqlBase, projet.MysqlLogin, projet.MysqlPassword);
    }

    // Site frames.
    affiche(3, QStringLiteral("Exportation du site en cours..."), QStringLiteral("Génération"));
    WebSite site;
    if (!site.Ouvrir(m_con, false)) {
        Restaurer();
        MsgBox(GenerationSite::MessageSansSite, vbCritical, QStringLiteral("Erreur de génération"));
        return;
    }
    PassePages passe(m_hote, site, mode, pages, meta);
    passe.cadreSite = CadreSite::Exporter(site, projet);
    passe.cadrePopup = CadrePopup::Exporter(site, false);

    affiche(4, QStringLiteral("Exportation des catégories en cours..."), QStringLiteral("Génération"));
    categories(passe);
    // The catalogue lines belong to no page: no page writes their files.
    if (mode == GenerationSite::Dynamique && meta)
        meta->GenereLigneProduits(&m_con, m_hote.ConVezuzIde(), dossier);
    // The pictures and files that the records name, linked by the pages from ../fichiers/.
    if (mode == GenerationSite::Dynamique)
        FichiersDonneesSite::Exporter(m_con, dossier);

    if (mode == GenerationSite::Dynamique && passe.objetRecherchePresent) {
        affiche(6, QString(), QStringLiteral("Initialisation"));
        if (Connexion* vezuzide = m_hote.ConVezuzIde())
            IndexerSite(m_con, *vezuzide);
    }
    m_hote.BarreDefilement(false, 1, 0);
    m_hote.BarreStatut(true);
    PageAccueil::Ecrire(mode, dossier, site, projet, m_con, m_hote.ConVezuzIde());
    ecriture.Terminer();

    // End of the work.
    if (SuiviGeneration* suivi = SuiviGeneration::Courant())
        suivi->FermerFenetre();
    m_hote.Sablier(false);
    m_hote.Enregistrer_Click();
    m_hote.BarreDefilement(false, 1, 0);
    m_hote.BarreStatut(true);

    if (passe.pagesMembresStatiques)
        MsgBox(GenerationSite::AvisMembresStatique, vbExclamation, QStringLiteral("Génération"));
    if (MsgBox(GenerationSite::QuestionTransfert, vbYesNo + vbInformation, QStringLiteral("Transfert")) == vbYes) {
        m_hote.Transfert_Click();
        m_hote.DefinirGenerationEnCours(false);
        m_con.SetCommandTimeout(30);
    } else {
        m_hote.DefinirGenerationEnCours(false);
    }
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

} // namespace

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
    hote->DefinirGenerationEnCours(true);
    Execution execution(*hote);
    try {
        execution.Executer();
    } catch (const Erreur& erreur) {
        execution.Restaurer();
        MsgBox(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
    } catch (const std::exception& erreur) {
        execution.Restaurer();
        MsgBox(QString::fromLocal8Bit(erreur.what()), vbCritical, QStringLiteral("Erreur"));
    }
}
