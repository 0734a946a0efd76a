// The main window's side of the site generation: what the generation commands read and set
// of the window, through HoteGeneration.
#include "platform/db/Connexion.h"
#include "studio/ui/generation/HoteGenerationPrincipal.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/publication/CommandesPublication.h"

#include <QAction>
#include <QProgressBar>
#include <QStatusBar>

// Lets code that works through HoteGeneration read and drive the main window. Construction
// installs the object as the current host and destruction withdraws it. Most methods forward
// straight to a member of frmPrincipal, so the state lives in the window and a change made here is
// seen there at once. The window is held by reference and must still exist whenever a method is
// called.
HoteGenerationPrincipal::HoteGenerationPrincipal(frmPrincipal& fenetre) : m_fenetre(fenetre)
{
    HoteGeneration::Installer(this);
}

HoteGenerationPrincipal::~HoteGenerationPrincipal()
{
    // If another host has been installed since, it stays in place.
    if (HoteGeneration::Courant() == this)
        HoteGeneration::Installer(nullptr);
}

Connexion* HoteGenerationPrincipal::con()
{
    // The window keeps ownership; the pointer is null while it has no connection.
    return m_fenetre.con.get();
}

Connexion* HoteGenerationPrincipal::ConVezuzIde()
{
    return m_fenetre.ConVezuzIde.get();
}

InfoProjet& HoteGenerationPrincipal::Projet()
{
    // Returned by reference, so the caller's changes land in the window's own InfosProjet.
    return m_fenetre.InfosProjet;
}

QString HoteGenerationPrincipal::CheminFichierProjet() const
{
    return m_fenetre.CheminFichierProjet;
}

QString HoteGenerationPrincipal::OptionsGener() const
{
    return m_fenetre.OptionsGener;
}

void HoteGenerationPrincipal::DefinirOptionsGener(const QString& option)
{
    m_fenetre.OptionsGener = option;
}

bool HoteGenerationPrincipal::sauve() const
{
    return m_fenetre.sauve;
}

void HoteGenerationPrincipal::DefinirSauve(bool sauve)
{
    m_fenetre.sauve = sauve;
}

void HoteGenerationPrincipal::Enregistrer_Click()
{
    m_fenetre.Enregistrer_Click();
}

int32_t HoteGenerationPrincipal::NbExport() const
{
    return m_fenetre.NbExport;
}

void HoteGenerationPrincipal::Definirnbpage(int32_t nbpage)
{
    m_fenetre.nbpage = nbpage;
}

int32_t HoteGenerationPrincipal::nbpage() const
{
    return m_fenetre.nbpage;
}

void HoteGenerationPrincipal::BarreDefilement(bool visible, int32_t maximum, int32_t valeur)
{
    // With maximum 5 and valeur 8 the range becomes 0 to 8. With both at 0 it becomes 0 to 1,
    // because Qt shows a busy indicator when both bounds are 0.
    QProgressBar* barre = m_fenetre.BarreDefilement;
    // A maximum below the value would make the bar refuse the value.
    barre->setRange(0, qMax(maximum, qMax(valeur, 1)));
    barre->setValue(valeur);
    barre->setVisible(visible);
    if (visible)
        barre->raise();
}

void HoteGenerationPrincipal::BarreStatut(bool visible)
{
    m_fenetre.statusBar()->setVisible(visible);
}

// The application's hourglass: input made during the run is dropped, never played after it.
void HoteGenerationPrincipal::Sablier(bool actif)
{
    m_sablier.Basculer(actif);
}

void HoteGenerationPrincipal::ArreterMinuterieLigne()
{
    m_fenetre.tmrcursor.stop();
}

bool HoteGenerationPrincipal::GenerationEnCours() const
{
    return m_fenetre.GenerationEnCours;
}

void HoteGenerationPrincipal::DefinirGenerationEnCours(bool enCours)
{
    m_fenetre.GenerationEnCours = enCours;
}

void HoteGenerationPrincipal::Transfert_Click()
{
    // Without a current CommandesPublication the call does nothing.
    if (CommandesPublication* commandes = CommandesPublication::Courant())
        commandes->Transfert_Click(m_fenetre);
}

void HoteGenerationPrincipal::CocherModeGeneration(const QString& mode)
{
    const struct {
        const char* entree;
        const char* mode;
    } entrees[] = {{"mnu_dynamique", "Dynamique"}, {"mnu_statique", "Statique"}, {"mnu_statique_ssl", "Statique_ssl"}};
    // Each entry is set from an exact comparison: "Statique" checks mnu_statique and unchecks the
    // other two, and an unknown mode checks none. An entry absent from Menus yields null and is
    // skipped.
    for (const auto& e : entrees)
        if (QAction* action = m_fenetre.Menus.value(QString::fromLatin1(e.entree)))
            action->setChecked(mode == QLatin1String(e.mode));
}

void HoteGenerationPrincipal::ActiverAdministrationForum()
{
    if (QAction* entree = m_fenetre.Menus.value(QStringLiteral("admin_forum")))
        entree->setVisible(true);
}
