#include "cells/texte/WebTexte.h"

#include "cells/DossiersProjet.h"
#include "cells/NomsObjets.h"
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

std::unique_ptr<ObjetPage> WebTexte::Copie(const QString& nomimg)
{
    Q_UNUSED(nomimg)
    auto copie = std::make_unique<WebTexte>();
    copie->Initialiser(ConnexionTexte, -1);
    copierMembres(*this, *copie);
    copie->Modif = Modif;
    copie->NomTexte = NomsObjets::NomCopie(NomTexte, copie->NumTexte);
    // All placeholders at once, so that link 3 becoming 31 is not then taken for link 31.
    copie->ContenuRTF = renumeroterLiens(ContenuRTF, copierLiens(*copie, DossiersProjet::DossierDonneesExige(), false));
    copie->Enregistrer(false, false);
    return copie;
}

std::unique_ptr<ObjetPage> WebTexte::CopieTo(Connexion* concour, const QString& cheminprojet, const QString& nomimg)
{
    Q_UNUSED(nomimg)
    auto copie = std::make_unique<WebTexte>();
    copie->Initialiser(concour, -1);
    copierMembres(*this, *copie);
    copie->Modif = true;
    copie->NomTexte = NomsObjets::NomCopieTo(NomTexte, copie->NumTexte);
    // The data tables of the other project are not those of the open one.
    copie->NumTableCritere = -1;
    const QMap<int32_t, int32_t> nouveaux = copierLiens(*copie, DossiersProjet::DossierDonneesExige(cheminprojet), true);
    // Links that did not follow (page and line links, rows missing) keep their words only.
    QString corps = ContenuRTF;
    for (const int32_t lien : liensDuCorps(corps))
        if (!nouveaux.contains(lien))
            corps = deballerLien(corps, lien);
    copie->ContenuRTF = renumeroterLiens(corps, nouveaux);
    copie->Enregistrer(false, false);
    return copie;
}
