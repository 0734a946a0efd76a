#include "cells/texte/WebTexte.h"

#include "cells/DossiersProjet.h"
#include "cells/texte/OutilsTexte.h"

using namespace OutilsTexte;

namespace {

// The members a copy takes from its source.
void copierMembres(const WebTexte& source, WebTexte& copie)
{
    copie.autrelien = source.autrelien;
    copie.CheminAutreLien = source.CheminAutreLien;
    copie.ContenuRTF = source.ContenuRTF;
    copie.FileAutreLien = source.FileAutreLien;
    copie.numlien = source.numlien;
    copie.TexteLienPage = source.TexteLienPage;
    copie.NumTableCritere = source.NumTableCritere;
    copie.TexteBrut = source.TexteBrut;
    copie.MustBeExported = true;
    copie.LinkWindows = source.LinkWindows;
}

} // namespace

QMap<int32_t, int32_t> WebTexte::copierLiens(WebTexte& cible, const QString& donneesSource, bool transfert,
                                             const QString& TypeObj)
{
    return Liens(TypeObj).CopierVers(cible.Liens(TypeObj), donneesSource, transfert);
}

void WebTexte::CopierContenu(WebTexte& copie, const DestinationCopie& vers)
{
    copierMembres(*this, copie);
    copie.Modif = vers.autreProjet || Modif;
    if (!vers.autreProjet) {
        // All placeholders at once, so that link 3 becoming 31 is not then taken for link 31.
        copie.ContenuRTF = renumeroterLiens(ContenuRTF, copierLiens(copie, DossiersProjet::DossierDonneesExige(), false));
    } else {
        // The data tables of the other project are not those of the open one.
        copie.NumTableCritere = -1;
        const QMap<int32_t, int32_t> nouveaux = copierLiens(copie, DossiersProjet::DossierDonneesExige(vers.cheminprojet), true);
        // Links that did not follow (page and line links, rows missing) keep their words only.
        QString corps = ContenuRTF;
        for (const int32_t lien : liensDuCorps(corps))
            if (!nouveaux.contains(lien))
                corps = deballerLien(corps, lien);
        copie.ContenuRTF = renumeroterLiens(corps, nouveaux);
    }
    copie.Enregistrer(false, false);
}
