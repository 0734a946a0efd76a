#include "studio/ui/publication/CommandesPublicationStudio.h"

#include "platform/ui/RegistreFenetres.h"
#include "studio/publishing/AdresseSite.h"
#include "studio/publishing/Mod_MySQL.h"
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
    const QString titre = fenetre.Site() ? fenetre.Site()->TitreSite : QString();
    SauvegardeEnLigne::Executer(&fenetre, titre, fenetre.InfosProjet, [this, &fenetre] { Transfert_Click(fenetre); });
}

ResultatMiseEnPlace CommandesPublicationStudio::MiseEnPlaceDuProjet(ObjetFtp& ftp, const InfoProjet& projet,
                                                                    Connexion* vezuzIde,
                                                                    const std::function<void(const QString&)>& etape)
{
    const QString adresse = AdresseSite::Formater(projet.AdresseSite);
    if (!vezuzIde || adresse.isEmpty()) {
        ResultatMiseEnPlace resultat;
        resultat.etat = ResultatMiseEnPlace::TestEchoue;
        resultat.cause = vezuzIde ? QStringLiteral("L'adresse du site n'est pas renseignée.")
                                  : QStringLiteral("La base des membres du projet n'est pas ouverte.");
        return resultat;
    }
    return Mod_MySQL::MiseEnPlaceMySQL(ftp, projet.MysqlServeur, projet.MysqlBase, projet.MysqlLogin,
                                       projet.MysqlPassword, adresse, *vezuzIde, etape);
}
