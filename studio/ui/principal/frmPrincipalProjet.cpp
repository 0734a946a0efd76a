// The main window's project life cycle: the opening of a project, its save and autosave, the
// options command, the open, recent and new commands and the closing they share with the quit.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/StructLigneGraphique.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/MemoireListes.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/PreparationBases.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/project/ConversionProjet.h"
#include "studio/project/JournalEnregistrement.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/ParametresStudio.h"
#include "studio/project/SauvegardeObjets.h"
#include "studio/project/VerrouProjet.h"
#include "studio/project/ViderDossierTemp.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/site/CleArbre.h"
#include "studio/site/WebSite.h"
#include "studio/ui/projet/AssistantProjet.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/projet/frmChargementProjet.h"
#include "studio/ui/projet/frmDemarrage.h"
#include "studio/ui/projet/frmOptions.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QWebEngineView>

namespace {

const QString Version = QStringLiteral("3.5");

// Runs a step whose failure is passed over.
template<typename Action>
void etape(Action action)
{
    try {
        action();
    } catch (const Erreur&) {
    }
}

// Commits, closes and releases a VezuzIde connection: its changes are kept on every road.
void fermerVezuzIde(std::unique_ptr<Connexion>& conVezuzIde)
{
    if (!conVezuzIde)
        return;
    etape([&] {
        if (conVezuzIde->EstOuvert()) {
            while (conVezuzIde->NiveauTransaction() > 0)
                conVezuzIde->CommitTrans();
            conVezuzIde->Close();
        }
    });
}

// Commits the project connection as one unit with the data files written since the last save,
// whose working copies in donnees/temp then go: killed at any moment, the studio reopens the
// project with both as they were or both as saved. Raises Erreur when the commit fails, the work
// and its copies kept.
void valider(Connexion& con, JournalEnregistrement& journal)
{
    if (con.NiveauTransaction() > 0) {
        journal.Preparer(con);
        try {
            while (con.NiveauTransaction() > 0)
                con.CommitTrans();
        } catch (const Erreur&) {
            journal.Abandonner();
            throw;
        }
        FichiersTemporairesObjet::Etape("validée");
    }
    journal.Terminer();
}

void rouvrir(Connexion& connexion)
{
    if (!connexion.EstOuvert())
        connexion.Open(connexion.Fichier());
    if (connexion.NiveauTransaction() == 0)
        connexion.BeginTrans();
}

} // namespace

// ---- opening

void frmPrincipal::OuvrirFich(const QString& dossier, const QString& nomfich)
{
    ++m_ouvertures;
    // Whatever stayed of a previous project is released (its work was ended by the caller).
    TimerSaveAuto.stop();
    if (con)
        OublierProjet();
    con.reset();
    fermerVezuzIde(ConVezuzIde);
    ConVezuzIde.reset();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    framebouton->hide();
    EnChargement = true;
    struct Fin {
        frmPrincipal* f;
        ~Fin()
        {
            QApplication::restoreOverrideCursor();
            f->IndexBoutonSurvole = -1;
            f->EnChargement = false;
        }
    } fin{this};

    // The opening undoes what it holds when it goes, before the window says why it ended.
    OuvertureProjet::Issue issue;
    QString message;
    bool pris = false;
    {
        // The data folder, which may hold thousands of files, is listed once for the opening: for
        // the temporary files a killed save left, and for the menus' button pictures that the
        // opening and the first preview's style sheet look for, mostly missing.
        MemoireListes listes;
        OuvertureProjet ouverture(dossier, nomfich);
        issue = ouverture.Ouvrir(*this);
        if (issue == OuvertureProjet::Issue::Ouverte)
            ChargerProjetOuvert(ouverture);
        message = ouverture.Message();
        pris = ouverture.Pris();
    }
    switch (issue) {
    case OuvertureProjet::Issue::Ouverte:
        return;
    case OuvertureProjet::Issue::BaseIntrouvable:
        ActiverEntree(QStringLiteral("mnuAide"), false);
        break;
    case OuvertureProjet::Issue::Refusee:
        for (int i = 2; i <= 6; ++i)
            DesActiveButton(i);
        m_chargement->hide();
        return;
    case OuvertureProjet::Issue::Echouee:
        if (pris)
            AbandonnerOuverture();
        else
            m_chargement->hide();
        break;
    case OuvertureProjet::Issue::Abandonnee:
        // A cancelled login leaves the project and quits the studio.
        AbandonnerOuverture();
        EnChargement = false;
        Quitter_Click();
        return;
    }
    MsgBox(message, vbCritical, QStringLiteral("Erreur"));
}

void frmPrincipal::Etape(int32_t etape)
{
    if (etape == 0) {
        if (!m_chargement)
            m_chargement = std::make_unique<frmChargementProjet>(this);
        m_chargement->setObjectName(QStringLiteral("frmChargementProjet"));
        m_chargement->Ouvrir();
    }
    m_chargement->Affiche(etape);
}

void frmPrincipal::Operation(const QString& texte)
{
    m_chargement->AffichePartiel(texte);
}

void frmPrincipal::ProjetPris(const OuvertureProjet& ouverture)
{
    InfosProjet = ouverture.Projet();
    CheminFichierProjet = ouverture.FichierProjet();
    setWindowTitle(QStringLiteral("Orvane Studio v") + Version + QStringLiteral(" (") + CheminFichierProjet +
                   QStringLiteral(")"));
    OptionsGener = ouverture.Mode();
    // A mode of no entry ticks none.
    HoteGenerationFenetre.CocherModeGeneration(OptionsGener);
    ActiverEntree(QStringLiteral("admin_forum"), OptionsGener == QLatin1String("Dynamique"));
    etape([this] {
        m_clsMRU->Init(this, 15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
        m_clsMRU->ReadList();
        m_clsMRU->UpdateMenu();
    });
}

void frmPrincipal::ChargerProjetOuvert(OuvertureProjet& ouverture)
{
    con = ouverture.PrendreConnexion();
    ConVezuzIde = ouverture.PrendreVezuzIde();
    m_utilisateur = ouverture.PrendreUtilisateur();
    UtilisateurCourant = m_utilisateur.get();
    InfosProjet = ouverture.Projet(); // as the upgrade left it
    PanneauStatut2->setText(QStringLiteral("Utilisateur : ") + m_utilisateur->NomUser);
    Etape(3);
    ActiverCommandesProjet();

    Operation(QStringLiteral("Initialisation des fenêtres"));
    Frameprinc->hide();
    NodeSel = nullptr;
    LigneSel = nullptr;
    TreeGeneral->clear();
    if (InfosProjet.SauvegardeAuto >= 1) {
        CompteurSauvegarde = InfosProjet.SauvegardeAuto;
        TimerSaveAuto.start();
    }
    EcrireTexteSauvegarde();

    Operation(QStringLiteral("traitement des données"));
    etape([this] { SiteCourant->Ouvrir(*con, false); });
    // Menu-button pictures that are missing are drawn again.
    const QString donnees = Chemin::Resoudre(ouverture.Dossier(), QStringLiteral("donnees"));
    auto bouton = [&](const QString& nom, int32_t compresse, const QString& quoi) {
        const QString image = nom + (compresse ? QStringLiteral("png") : QStringLiteral("jpg"));
        if (!QFileInfo::exists(Chemin::Resoudre(donnees, image)))
            etape([&] { BoutonsMenus::GenererSite(*SiteCourant, quoi); });
    };
    bouton(QStringLiteral("categ."), SiteCourant->CompCateg, QStringLiteral("Categ"));
    bouton(QStringLiteral("page."), SiteCourant->CompPages, QStringLiteral("Detail"));

    Operation(QStringLiteral("chargement des objets"));
    etape([&] {
        charge_tree();
        if (QTreeWidgetItem* racine = TreeGeneral->topLevelItem(0)) {
            TreeGeneral->setCurrentItem(racine);
            racine->setExpanded(true);
            TreeGeneral_NodeClick(racine);
        }
    });
    Operation(QStringLiteral("terminé avec succès"));
    EnChargement = false;
    ArbreAJour = true;
    AfficherApercuInitial();
    AfficherProjetCharge();
}

void frmPrincipal::ActiverCommandesProjet()
{
    for (const char* nom : {"Ouvrir", "Enregistrer", "Options", "Exporter", "Transfert"})
        ActiverEntree(QString::fromLatin1(nom), true);
    Operation(QStringLiteral("chargement des librairies..."));
    for (int i : {0, 1, 7, 8, 5})
        DessinerBouton(i, i * 3 + 2);
    for (int i : {2, 5, 6})
        ActiveButton(i);
    MettreAJourCommandes();
    Operation(QStringLiteral("activation des menus"));
}

void frmPrincipal::AfficherProjetCharge()
{
    ActiverEntree(QStringLiteral("Gestion_Site"), true);
    etape([this] {
        CaseCourante = std::make_unique<Tessera>();
        CaseCourante->DechargeArbres();
    });
    m_chargement->hide();
    framebouton->show();
    statusBar()->show();
    AfficherStatut();
    TreeGeneral->show();
    BrowserPage->show();
    Frameprinc->show();
    ActiverEntree(QStringLiteral("mnuAide"), true);
    ActiverEntree(QStringLiteral("Enregistrer"), true);
    ActiverEntree(QStringLiteral("maj_projet"), m_utilisateur->Administrateur);
    sauve = true;
    Form_Resize();
}

void frmPrincipal::ActiverEntree(const QString& nom, bool actif)
{
    if (QAction* entree = Menus.value(nom))
        entree->setEnabled(actif);
}

void frmPrincipal::OublierProjet()
{
    TimerPourcent.stop();
    TimerDecaleObjet.stop();
    TimerPage.stop();
    // The line editor as with no line: its canvas empty, its commands off.
    EtatEditeurLigne(0);
    ViderCanevasLigne();
    EtatEditeurLigne(6);
    ViderCadreObjet(true);
    ObjetSelectionne = -1;
    ObjetClique = -1;
    NumLigneOuverte = -1;
    LigneSelectionnee = 0;
    LigneSel = nullptr;
    NodeSel = nullptr;
    // The page, line and cell of the closed project, and what was drawn from them.
    LigneEditee = nullptr;
    CaseCourante.reset();
    LigneCourante = std::make_unique<WebLigne>();
    PageCourante = std::make_unique<webpage>();
    GeometrieLigne = std::make_unique<StructLigneGraphique>();
    RecordsetPrincipal = std::make_unique<Recordset>();
    // Its panels and its preview.
    Framepage->hide();
    FrameLigne->hide();
    BrowserPage->setHtml(QString());
    ActiverLiensTaches(QStringLiteral("page"), false);
    ActiverLiensTaches(QStringLiteral("ligne"), false);
}

void frmPrincipal::AfficherApercuInitial()
{
    if (!con)
        return;
    etape([this] {
        if (!objBrowser)
            objBrowser = std::make_unique<OrvaneBrowser>();
        objBrowser->ConVezuzIde = ConVezuzIde.get();
        int32_t page = 0;
        QString code = QStringLiteral("pi");
        {
            Recordset rs;
            rs.Open(QStringLiteral("Select NumPage,NomPage from Page where TypePage='Introduction'"), con.get());
            if (!rs.Eof())
                page = rs.Entier("NumPage", 0);
            else
                code = NodeSel ? CleArbre(CleNoeud(NodeSel)).Prefixe() : QStringLiteral("ra");
        }
        const QString chemin = objBrowser->Apercu(page, 0, *con, 0, code, false, 0);
        // The pane serves its pages through the window's own builder, which lives as long as it.
        auto* vue = qobject_cast<VueApercu*>(BrowserPage);
        if (vue && NavigateurApercu) {
            NavigateurApercu->ConVezuzIde = ConVezuzIde.get();
            vue->Utiliser(*NavigateurApercu);
            vue->ConnexionProjet = con.get();
            vue->Afficher(chemin);
        } else if (!chemin.isEmpty()) {
            BrowserPage->setUrl(QUrl::fromLocalFile(chemin));
        }
    });
}

void frmPrincipal::AbandonnerOuverture()
{
    TimerSaveAuto.stop();
    m_utilisateur.reset();
    UtilisateurCourant = nullptr;
    InfosProjet = InfoProjet();
    CheminFichierProjet.clear();
    setWindowTitle(QStringLiteral("Orvane Studio"));
    if (m_chargement)
        m_chargement->hide();
    for (int i = 2; i <= 6; ++i)
        DesActiveButton(i);
    sauve = true;
}

QRect frmPrincipal::CadreChargement() const
{
    if (!m_chargement || !m_chargement->isVisible())
        return QRect();
    return m_chargement->frameGeometry();
}

void frmPrincipal::ChargerArbre()
{
    etape([&] { charge_tree(); });
}

// ---- save, autosave and options

void frmPrincipal::Enregistrer_Click()
{
    if (!con)
        return;
    ExecuterEditionsEnAttente();
    // The work becomes permanent here, with the data files it changed and those the objects bring
    // into the project, all in one commit: no row is ever committed naming a file still outside
    // the project. A commit that fails keeps it all unsaved.
    Sablier sablier;
    ServicesPrincipal::Occupation occupation;
    con->SetCommandTimeout(15);
    QStringList echecs;
    FichiersTemporairesObjet::Etape("début");
    JournalEnregistrement journal(FichiersTemporairesObjet::DossierProjet());
    try {
        rouvrir(*con);
        // From here a studio killed finds at its next opening the save to finish or to undo.
        journal.Commencer(*con);
    } catch (const Erreur& erreur) {
        con->SetCommandTimeout(30);
        MsgBox(QStringLiteral("L'enregistrement du projet a échoué :\r\n") + erreur.Texte(), vbCritical,
               QStringLiteral("Enregistrement"));
        return;
    }

    // VezuzIde.mdb's changes, then the project file.
    if (ConVezuzIde)
        try {
            if (ConVezuzIde->EstOuvert())
                while (ConVezuzIde->NiveauTransaction() > 0)
                    ConVezuzIde->CommitTrans();
            rouvrir(*ConVezuzIde);
        } catch (const Erreur& erreur) {
            echecs << erreur.Texte();
        }
    FichiersTemporairesObjet::Etape("VezuzIde validée");

    const QString titre = windowTitle();
    setWindowTitle(QStringLiteral("Orvane Studio v") + Version + QStringLiteral(" (Enregistrement en cours...)"));
    try {
        EcrireFichierProjet(CheminFichierProjet, InfosProjet);
    } catch (const Erreur& erreur) {
        echecs << erreur.Texte();
    }
    FichiersTemporairesObjet::Etape("fichier projet écrit");

    // The page objects bring their outside files in, inside the work's transaction, each file
    // they replace kept in donnees/temp. The progress bar is drawn; the user's clicks and keys
    // wait for the end of the save.
    statusBar()->hide();
    BarreDefilement->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    BarreDefilement->setMinimum(0);
    try {
        SauvegardeObjets::Sauvegarder(*con, [this](int valeur, int maximum) {
            BarreDefilement->setMaximum(maximum);
            BarreDefilement->setValue(valeur);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            FichiersTemporairesObjet::Etape("objet");
        });
    } catch (const Erreur& erreur) {
        echecs << erreur.Texte();
    }

    // The work and what the objects wrote are committed together with their files; the working
    // copies then go whole, so that none is put back over the saved files at the next opening.
    try {
        valider(*con, journal);
        con->BeginTrans();
    } catch (const Erreur& erreur) {
        echecs << erreur.Texte();
    }
    if (ConVezuzIde)
        try {
            while (ConVezuzIde->NiveauTransaction() > 0)
                ConVezuzIde->CommitTrans();
            ConVezuzIde->BeginTrans();
        } catch (const Erreur& erreur) {
            echecs << erreur.Texte();
        }

    // The window as before the save, and the failures told together.
    setWindowTitle(titre);
    BarreDefilement->hide();
    statusBar()->show();
    con->SetCommandTimeout(30);
    if (echecs.isEmpty()) {
        sauve = true;
        EffacerMarquesEnregistrees();
    } else {
        MsgBox(QStringLiteral("L'enregistrement du projet a échoué :\r\n") + echecs.join(QStringLiteral("\r\n")),
               vbCritical, QStringLiteral("Enregistrement"));
    }
}

void frmPrincipal::EcrireTexteSauvegarde(bool singulier)
{
    TexteSauvegarde = ChargementArbre::TexteSauvegarde(InfosProjet.SauvegardeAuto, TimerSaveAuto.isActive(),
                                                       CompteurSauvegarde, singulier);
}

void frmPrincipal::AfficherStatut()
{
    PanneauStatut1->setText(TexteStatut + TexteSauvegarde);
}

void frmPrincipal::TimerSaveAuto_Timer()
{
    --CompteurSauvegarde;
    if (CompteurSauvegarde <= 0 && isMaximized() && isVisible() && con && con->EstOuvert()) {
        // A dialog or a long command holds the busy count: no save until the next interval.
        if (m_occupation == 0)
            Enregistrer_Click();
        CompteurSauvegarde = InfosProjet.SauvegardeAuto;
    }
    EcrireTexteSauvegarde(true);
    AfficherStatut();
}

void frmPrincipal::Parametres_Click()
{
    OuvrirOptions(-1);
}

void frmPrincipal::OuvrirOptions(int onglet)
{
    if (!UtilisateurCourant || !con)
        return;
    if (!UtilisateurCourant->Administrateur) {
        MsgBox(QStringLiteral("Pas de droits pour modifier les paramètres du site !"), vbInformation,
               QStringLiteral("Attention"));
        return;
    }
    ServicesPrincipal::Occupation occupation;
    con->SetCommandTimeout(15);
    EtatEditeurLigne(3);
    bool modifie = false;
    etape([&] {
        frmOptions options(this);
        modifie = options.Ouvrir(*con, onglet, InfosProjet, CheminFichierProjet);
    });
    if (modifie) {
        if (InfosProjet.SauvegardeAuto <= 0) {
            TimerSaveAuto.stop();
        } else {
            TimerSaveAuto.start();
            CompteurSauvegarde = InfosProjet.SauvegardeAuto;
        }
        EcrireTexteSauvegarde();
        AfficherStatut();
        sauve = false;
    }
    EtatEditeurLigne(4);
    if (con)
        con->SetCommandTimeout(30);
}

// ---- leaving a project: quit, open, recent and new

bool frmPrincipal::FermerProjet(Fermeture fermeture)
{
    if (!con)
        return true;
    // A deferred edit is part of the work the question is about.
    ExecuterEditionsEnAttente();
    if (!sauve) {
        // Whatever comes next, the user may still change their mind: "Annuler" leaves the work open.
        const int reponse = MsgBox(QStringLiteral("Voulez-vous enregistrer le projet ?"), vbYesNoCancel | vbQuestion,
                                   QStringLiteral("Enregistrement"));
        if (reponse == vbYes) {
            Enregistrer_Click();
            if (!sauve)
                return false; // the save failed and said so: the work stays open
        } else if (reponse == vbNo) {
            // The working copies go back over the data files, then the work is dropped.
            etape([] { NettoyerFichiersTemp(false); });
            etape([this] {
                if (con->EstOuvert())
                    while (con->NiveauTransaction() > 0)
                        con->RollbackTrans();
            });
        } else {
            return false;
        }
    } else if (fermeture == Fermeture::Quitter && !QuitterConfirme) {
        if (MsgBox(QStringLiteral("Voulez-vous quitter Orvane Studio ?"), vbOKCancel | vbQuestion,
                   QStringLiteral("Confirmation")) != vbOK)
            return false;
    }
    // What is left in the transaction is empty or saved.
    etape([this] {
        if (con->EstOuvert()) {
            while (con->NiveauTransaction() > 0)
                con->RollbackTrans();
            con->Close();
        }
    });
    // VezuzIde.mdb keeps its changes on every road.
    fermerVezuzIde(ConVezuzIde);
    TimerSaveAuto.stop();
    return true;
}

void frmPrincipal::RouvrirConnexions()
{
    if (con)
        etape([this] {
            rouvrir(*con);
            con->SetCommandTimeout(30);
        });
    if (ConVezuzIde)
        etape([this] { rouvrir(*ConVezuzIde); });
    if (con && InfosProjet.SauvegardeAuto >= 1)
        TimerSaveAuto.start();
}

void frmPrincipal::LibererAncienProjet(const QString& ancien)
{
    if (ancien.isEmpty())
        return;
    if (con && con->EstOuvert() && CheminFichierProjet == ancien)
        return; // the same project is open again and holds its lock
    etape([&] { VerrouProjet::Liberer(ancien); });
}

void frmPrincipal::Ouvrir_Click()
{
    const bool deplacement = tmrcursor.isActive();
    tmrcursor.stop();
    ServicesPrincipal::Occupation occupation;
    const bool projet = con != nullptr;
    const QString ancien = CheminFichierProjet;
    if (projet) {
        con->SetCommandTimeout(15);
        if (!FermerProjet(Fermeture::Ouvrir)) {
            RouvrirConnexions();
            if (deplacement)
                tmrcursor.start();
            return;
        }
    }
    const int ouvertures = m_ouvertures;
    etape([this] { frmDemarrage::Ouvrir(this, true); });
    if (projet) {
        if (m_ouvertures == ouvertures)
            RouvrirConnexions(); // nothing else opened: the project goes on, its lock kept
        else
            LibererAncienProjet(ancien);
    }
    if (deplacement)
        tmrcursor.start();
}

void frmPrincipal::MRU_Click(int index)
{
    const QString chemin = m_clsMRU->GetName(index);
    if (chemin.isEmpty())
        return;
    const QString dossier = Chemin::DossierEcrit(chemin);
    const QString fichier = Chemin::NomFichier(chemin);
    const QString ancien = CheminFichierProjet;
    if (con && !FermerProjet(Fermeture::Recent)) {
        RouvrirConnexions();
        return;
    }
    // The chosen project comes first in the list, as when the start screen opens it; the
    // project open shows the list again in the menu.
    m_clsMRU->Add(chemin);
    etape([this] { m_clsMRU->WriteList(); });
    etape([&] { OuvrirFich(dossier, fichier); });
    LibererAncienProjet(ancien);
}

void frmPrincipal::Nouveau_Click()
{
    AssistantProjet* assistant = AssistantProjet::Courant();
    if (!assistant)
        return;
    ServicesPrincipal::Occupation occupation;
    const bool projet = con != nullptr;
    const QString ancien = CheminFichierProjet;
    if (projet) {
        con->SetCommandTimeout(15);
        if (!FermerProjet(Fermeture::Nouveau)) {
            RouvrirConnexions();
            return;
        }
    }
    const int ouvertures = m_ouvertures;
    QString cree;
    etape([&] { cree = assistant->Ouvrir(); });
    if (cree.isEmpty()) {
        // Left for the start screen, the wizard may have let another project open.
        if (projet && m_ouvertures == ouvertures)
            RouvrirConnexions();
        else if (projet)
            LibererAncienProjet(ancien);
        return;
    }
    etape([&] { OuvrirFich(Chemin::DossierEcrit(cree), Chemin::NomFichier(cree)); });
    if (con)
        con->SetCommandTimeout(30);
    LibererAncienProjet(ancien);
}

void frmPrincipal::maj_projet_Click()
{
    if (!con || !UtilisateurCourant)
        return;
    ServicesPrincipal::Occupation occupation;
    bool ajoute = false;
    etape([&] { ajoute = ConversionProjet::maj_projet_Click(*con, *UtilisateurCourant); });
    if (ajoute)
        sauve = false;
}
