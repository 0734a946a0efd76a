/*
 * Opens a project in steps that can each be undone until the last one. Ouvrir reads the project
 * file, takes the lock, prepares the databases, logs the user in and only then marks the project
 * open. The flags m_verrouEcrit, m_pris and m_ouverte record how far it got, and the destructor
 * calls rendre to undo that much when the end was not reached. After a success the caller collects
 * the connections and the user through the Prendre methods.
 */
#include "studio/commandes/OuvertureProjet.h"

#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "studio/project/JournalEnregistrement.h"
#include "studio/project/ListeTypesPage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/ParametresStudio.h"
#include "studio/commandes/PreparationBases.h"
#include "studio/project/VerrouProjet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// With fichier "Mon site.ovx", dropping 3 characters keeps the dot and gives "Database/Mon
// site.mdb", while dropping 4 gives the name "Mon site". qMax matters for very short names,
// because QString::left returns the whole text for a negative length. The paths are built from
// m_dossier, which must therefore be declared before them in the class.
OuvertureProjet::OuvertureProjet(const QString& dossier, const QString& fichier)
    : m_dossier(Chemin::Normaliser(dossier)),
      m_fichierProjet(Chemin::Joindre(m_dossier, fichier)),
      m_base(Chemin::Resoudre(m_dossier, QStringLiteral("Database/") +
                                             fichier.left(qMax<qsizetype>(0, fichier.size() - 3)) +
                                             QStringLiteral("mdb"))),
      m_nomProjet(fichier.left(qMax<qsizetype>(0, fichier.size() - 4)))
{
}

// The undoing happens here and not in Ouvrir, so after a refusal or a failure the lock and the
// connections are held until the object is destroyed.
OuvertureProjet::~OuvertureProjet()
{
    if (!m_ouverte)
        rendre();
}

QString OuvertureProjet::Message() const
{
    return QStringLiteral("Problème lors de l'ouverture du projet\r\n") + m_cause;
}

OuvertureProjet::Issue OuvertureProjet::Ouvrir(SuiviOuverture& suivi)
{
    // Tested before anything is touched: at this point rendre has nothing to undo.
    if (!QFileInfo(m_base).isFile()) {
        m_cause = Erreur::Standard(Erreur::FichierIntrouvable, m_base).Description();
        return Issue::BaseIntrouvable;
    }
    suivi.Etape(0);
    suivi.Operation(QStringLiteral("ouverture du projet..."));

    // Until the project is taken, a failure leaves the window and the settings as they were.
    m_modeAvant = ParametresStudio::OptionGen();
    try {
        // The file may be read-only, for instance when copied from a read-only medium, and
        // verrouiller has to write the lock into it.
        QFile::setPermissions(m_fichierProjet,
                              QFile::permissions(m_fichierProjet) | QFile::ReadOwner | QFile::WriteOwner);
        m_projet = LireFichierProjet(m_fichierProjet);
        const QString siteExport = Chemin::Joindre(m_dossier, QStringLiteral("Site Export"));
        // A project moved to another place keeps the old export path. It is replaced only when
        // that folder is gone and the project has its own "Site Export"; the change reaches the
        // file if verrouiller writes it.
        if (!QFileInfo(Chemin::Normaliser(m_projet.RepExport)).isDir() && QFileInfo(siteExport).isDir())
            m_projet.RepExport = siteExport;
        suivi.Operation(QStringLiteral("options de génération..."));
        m_mode = ParametresStudio::OptionGen();

        if (!verrouiller())
            return Issue::Refusee;
        suivi.Etape(1);
        suivi.Operation(QStringLiteral("connexion en cours..."));
        m_vezuzIde = PreparationBases::PreparerVezuzIde(m_dossier);
        ParametresStudio::SetSauvegarde(m_dossier);
        ParametresStudio::SetOptionGen(m_mode);
        suivi.ProjetPris(*this);
        // Set after ProjetPris has returned: if that call throws an Erreur, rendre still treats
        // the project as not taken and puts the former mode back.
        m_pris = true;
    } catch (const Erreur& erreur) {
        m_cause = erreur.Texte();
        return Issue::Echouee;
    }

    if (!preparer(suivi))
        return Issue::Echouee;
    if (!identifier(suivi))
        return Issue::Abandonnee;

    QDir().mkpath(Chemin::Joindre(Chemin::Resoudre(m_dossier, QStringLiteral("donnees")), QStringLiteral("temp")));
    // Working copies left by a studio that ended abnormally go back over the data files, unless
    // that studio was killed after its save had committed them; a save left unfinished is told.
    JournalEnregistrement::Reprise reprise = JournalEnregistrement::Reprise::Aucune;
    // Needs the connection opened by preparer and comes after identifier has begun the
    // transaction. If it fails, reprise stays Aucune and no message is shown.
    Essayer([&] { reprise = JournalEnregistrement::Reprendre(m_dossier, *m_con); });
    if (reprise == JournalEnregistrement::Reprise::Terminee)
        MsgBox(QStringLiteral("L'enregistrement interrompu du projet a été terminé."), vbInformation,
               QStringLiteral("Enregistrement"));
    else if (reprise == JournalEnregistrement::Reprise::Annulee)
        MsgBox(QStringLiteral("L'enregistrement interrompu du projet a été annulé : le projet est tel qu'à son dernier "
                              "enregistrement."),
               vbInformation, QStringLiteral("Enregistrement"));
    // Last on purpose: from here the destructor no longer rolls back or restores the lock.
    m_ouverte = true;
    return Issue::Ouverte;
}

// A free lock is taken, this machine's own kept, another machine's taken over when the user
// says so.
bool OuvertureProjet::verrouiller()
{
    // Kept before the line is overwritten, so that rendre can put back even another machine's lock
    // that the user chose to take over.
    m_verrouInitial = m_projet.Verrou;
    if (!m_projet.Verrou.isEmpty()) {
        // Nothing is written in this case, so m_verrouEcrit stays false and rendre leaves the lock
        // line alone.
        if (VerrouProjet::EstDeCetteMachine(m_projet.Verrou))
            return true;
        const int reponse = MsgBox(QStringLiteral("Impossible d'ouvrir le projet ! Projet ouvert ou mal fermé par ") +
                                       m_projet.Verrou + QStringLiteral("\r\nDésirez-vous continuer ?"),
                                   vbYesNo | vbCritical, QStringLiteral("Impossible d'ouvrir le projet"));
        if (reponse != vbYes)
            return false;
    }
    m_projet.Verrou = VerrouProjet::Texte();
    EcrireFichierProjet(m_fichierProjet, m_projet);
    // Set only once the write has succeeded; if it throws, rendre does not touch the project file.
    m_verrouEcrit = true;
    return true;
}

// The databases made ready; a failing step is passed over, but the project connection must open.
bool OuvertureProjet::preparer(SuiviOuverture& suivi)
{
    suivi.Operation(QStringLiteral("Compactage de la base de données en cours..."));
    // Compacting an Access database needs it closed, so this comes before m_con is opened.
    Essayer([&] { PreparationBases::CompacterBaseProjet(m_base); });

    suivi.Operation(QStringLiteral("validation de la structure..."));
    // Copied before MettreAJourStructure is given m_projet, so that the data update further down
    // still gets the version read from the file.
    const QString ancienneVersion = m_projet.VersionBase;
    bool structureMiseAJour = false;
    Essayer([&] { structureMiseAJour = PreparationBases::MettreAJourStructure(m_base, m_nomProjet, m_projet); });
    QDir().mkpath(Chemin::Resoudre(m_dossier, QStringLiteral("donnees")));

    suivi.Operation(QStringLiteral("permissions des fichiers..."));
    Essayer([&] { PreparationBases::LibererFichiersProjet(m_dossier); });

    suivi.Operation(QStringLiteral("ouverture des connexions..."));
    // The one step that stops the opening: login, recovery and session all work on this
    // connection. Its cause is kept for Message.
    try {
        m_con = PreparationBases::OuvrirConnexionAccess(m_base);
    } catch (const Erreur& erreur) {
        m_cause = erreur.Texte();
        return false;
    }
    // If the structure update threw, the flag is still false and the data update, which counts on
    // the new structure, is skipped.
    if (structureMiseAJour)
        Essayer([&] {
            PreparationBases::MettreAJourDonneesProjet(*m_con, m_vezuzIde.get(), ancienneVersion, m_projet,
                                                       m_fichierProjet,
                                                       [&suivi](const QString& texte) { suivi.Operation(texte); });
        });
    Essayer([] { ListeTypesPage::Verifier(); });
    return true;
}

// The login; the work of the session then runs in a transaction that the save commits.
bool OuvertureProjet::identifier(SuiviOuverture& suivi)
{
    suivi.Etape(2);
    m_utilisateur = std::make_unique<OrvaneUser>();
    bool identifie = false;
    // An error during the login leaves identifie false and so ends like a refused login, as
    // Abandonnee.
    Essayer([&] { identifie = m_utilisateur->Identification(*m_con); });
    if (!identifie)
        return false;
    Essayer([&] { m_con->BeginTrans(); });
    return true;
}

// What an opening that did not end undoes: the project connection rolled back and closed,
// VezuzIde.mdb committed and closed, the lock line as it was before this opening (on the file
// as the opening left it once the project was taken), and the mode setting.
void OuvertureProjet::rendre()
{
    // Each part has its own Essayer, so a connection that fails to close does not prevent the
    // other one from closing or the lock from being restored.
    Essayer([&] {
        if (m_con && m_con->EstOuvert()) {
            // Transactions can be nested, so one rollback may not be enough: at level 2 the loop
            // runs twice before Close.
            while (m_con->NiveauTransaction() > 0)
                m_con->RollbackTrans();
            m_con->Close();
        }
    });
    m_con.reset();
    Essayer([&] {
        if (m_vezuzIde && m_vezuzIde->EstOuvert()) {
            while (m_vezuzIde->NiveauTransaction() > 0)
                m_vezuzIde->CommitTrans();
            m_vezuzIde->Close();
        }
    });
    m_vezuzIde.reset();
    m_utilisateur.reset();
    if (m_verrouEcrit)
        Essayer([&] {
            // Once the project was taken, the file is read again so that only its lock line
            // changes; before that, the record in memory is the one verrouiller wrote.
            InfoProjet projet = m_pris ? LireFichierProjet(m_fichierProjet) : m_projet;
            if (m_pris)
                ParametresStudio::SetOptionGen(m_mode);
            projet.Verrou = m_verrouInitial;
            EcrireFichierProjet(m_fichierProjet, projet);
        });
    // A null m_modeAvant means Ouvrir stopped before reading the setting, or was not called, so
    // there is no former mode to write back.
    if (!m_pris && !m_modeAvant.isNull())
        ParametresStudio::SetOptionGen(m_modeAvant);
}

// Ownership passes to the caller and the member becomes null, so a second call returns null. The
// same holds for the two methods below.
std::unique_ptr<Connexion> OuvertureProjet::PrendreConnexion()
{
    return std::move(m_con);
}

std::unique_ptr<Connexion> OuvertureProjet::PrendreVezuzIde()
{
    return std::move(m_vezuzIde);
}

std::unique_ptr<OrvaneUser> OuvertureProjet::PrendreUtilisateur()
{
    return std::move(m_utilisateur);
}
