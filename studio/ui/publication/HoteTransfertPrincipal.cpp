/*
 * Lets the site transfer work on the main window through a narrow interface. Connections, project
 * information, options and the saved flag are read from the window at each call and not cached, so
 * a change made during the transfer is seen at once. The other calls drive the window: saving,
 * blocking its input, and clearing export marks from the database and the tree.
 */
#include "studio/ui/publication/HoteTransfertPrincipal.h"

#include "platform/db/Connexion.h"
#include "studio/generation/FichiersDesPages.h"
#include "studio/generation/MarquageExport.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QAction>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

Connexion* HoteTransfertPrincipal::con()
{
    return m_fenetre.con.get();
}

Connexion* HoteTransfertPrincipal::ConVezuzIde()
{
    return m_fenetre.ConVezuzIde.get();
}

InfoProjet& HoteTransfertPrincipal::InfosProjet()
{
    return m_fenetre.InfosProjet;
}

QString HoteTransfertPrincipal::OptionsGener() const
{
    return m_fenetre.OptionsGener;
}

bool HoteTransfertPrincipal::Coche(const char* entree) const
{
    // An entry missing from the menu table gives a null action and counts as unticked.
    const QAction* action = m_fenetre.Menus.value(QString::fromLatin1(entree));
    return action && action->isChecked();
}

bool HoteTransfertPrincipal::ModeStatiqueCoche() const
{
    return Coche("mnu_statique") || Coche("mnu_statique_ssl");
}

bool HoteTransfertPrincipal::ModeDynamiqueCoche() const
{
    return Coche("mnu_dynamique");
}

bool HoteTransfertPrincipal::Sauve()
{
    // A deferred edit is the user's work too, as the closing question counts it.
    m_fenetre.ExecuterEditionsEnAttente();
    return m_fenetre.sauve;
}

void HoteTransfertPrincipal::MarquerNonSauve()
{
    m_fenetre.sauve = false;
}

void HoteTransfertPrincipal::Enregistrer()
{
    m_fenetre.Enregistrer_Click();
}

void HoteTransfertPrincipal::Activer(bool actif)
{
    m_fenetre.setEnabled(actif);
    // The pointer is the inverse of the window: Activer(false) disables the window and turns the
    // hourglass on, so it needs a later Activer(true) to undo both.
    m_sablier.Basculer(!actif);
}

void HoteTransfertPrincipal::EffacerExportObjets()
{
    MarquerObjetsExport(m_fenetre.con.get(), false);
}

void HoteTransfertPrincipal::RetirerMarquesArbre()
{
    if (QTreeWidget* arbre = m_fenetre.TreeGeneral) {
        for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
            QString texte = (*it)->text(0);
            // Only a space followed by a star at the very end is removed: "Accueil *" becomes
            // "Accueil", while "Accueil*" stays as it is.
            if (texte.endsWith(QLatin1String(" *"))) {
                texte.chop(2);
                (*it)->setText(0, texte);
            }
        }
    }
    // What the user had open and selected in the tree stays so.
    m_fenetre.charge_tree();
}

void HoteTransfertPrincipal::DefinirEtatModem(bool connecte, bool echec)
{
    m_fenetre.ConnecteModem = connecte;
    m_fenetre.EchecModem = echec;
}

QStringList HoteTransfertPrincipal::FichiersRetires(const QString& dossierGeneration, const QStringList& envoyes)
{
    return FichiersDesPages::Retires(dossierGeneration, envoyes);
}
