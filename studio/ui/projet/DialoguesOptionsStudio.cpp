/*
 * Relays dialog requests to the main window, held by reference, so that window must outlive this
 * object.
 */
#include "studio/ui/projet/DialoguesOptionsStudio.h"

#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/ServicesPrincipal.h"
#include "studio/ui/projet/frmAdminForum.h"
#include "studio/ui/principal/frmPrincipal.h"

bool DialoguesOptionsStudio::Autorise() const
{
    const OrvaneUser* utilisateur = m_fenetre.Utilisateur();
    // A missing user or connection refuses silently; the message is for a known user without the
    // administrator right.
    if (!utilisateur || !m_fenetre.con)
        return false;
    if (!utilisateur->Administrateur) {
        MsgBox(QStringLiteral("Pas de droits pour modifier les paramètres du site !"), vbInformation,
               QStringLiteral("Attention"));
        return false;
    }
    return true;
}

void DialoguesOptionsStudio::Ouvrir(Connexion*, int onglet)
{
    m_fenetre.OuvrirOptions(onglet);
}

void DialoguesOptionsStudio::AdministrationForum()
{
    if (!Autorise())
        return;
    // Copied before the dialog runs so that the record can be compared afterwards: sauve becomes
    // false only if the login or password differs.
    const InfoProjet avant = m_fenetre.InfosProjet;
    frmAdminForum forum(&m_fenetre);
    forum.Ouvrir(m_fenetre.InfosProjet);
    if (m_fenetre.InfosProjet.ForumLogin != avant.ForumLogin || m_fenetre.InfosProjet.ForumPassword != avant.ForumPassword)
        m_fenetre.sauve = false;
}
