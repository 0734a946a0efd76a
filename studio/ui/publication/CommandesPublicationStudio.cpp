/*
 * Starts the site transfer and the online backup for the main window. The transfer joins an
 * adapter over that window with the registered transfer window and returns when it is over; the
 * backup receives the same transfer as a callback, so both commands publish along one path.
 */
#include "studio/ui/publication/CommandesPublicationStudio.h"

#include "platform/ui/RegistreFenetres.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/publication/HoteTransfertPrincipal.h"
#include "studio/ui/publication/SauvegardeEnLigne.h"
#include "studio/ui/publication/frmDefilement.h"

CommandesPublicationStudio* CommandesPublicationStudio::Raccordement()
{
    static CommandesPublicationStudio commandes;
    return &commandes;
}

void CommandesPublicationStudio::Transfert_Click(frmPrincipal& fenetre)
{
    // The transfer window that the dial-up also tells its progress in.
    auto* defilement = qobject_cast<frmDefilement*>(RegistreFenetres::Charger(QStringLiteral("frmDefilement")));
    if (!defilement)
        return;
    HoteTransfertPrincipal hote(fenetre);
    TransfertSite transfert(hote, *defilement, MiseEnPlace);
    int32_t nbexp = 0;
    transfert.transferer(nbexp);
}

void CommandesPublicationStudio::sauveligne_projet_Click(frmPrincipal& fenetre)
{
    // With no site open the backup gets an empty title.
    const QString titre = fenetre.Site() ? fenetre.Site()->TitreSite : QString();
    // The callback may hold the window by reference, because Executer calls it, if at all, before
    // returning.
    SauvegardeEnLigne::Executer(&fenetre, titre, fenetre.InfosProjet, [this, &fenetre] { Transfert_Click(fenetre); });
}
