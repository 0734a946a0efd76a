/*
 * Opens the dialogs of the cell library on behalf of code that knows only the abstract seams.
 * Nearly all calls build a dialog on the stack over FenetreOuvrante(), run it and destroy it on
 * return, so a result must be copied out before the function ends. Installer places the object
 * behind the six seams, and the destructor takes it out again.
 */
#include "cells/ui/FenetresCellules.h"

#include "cells/image/ui/frmHtmlMap.h"
#include "cells/image/ui/frmImgLib.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "cells/tableauavance/ui/frmInsertionTableau.h"
#include "cells/ui/frmChoixObj.h"
#include "cells/ui/Frm_DefilChargeObjet.h"
#include "cells/ui/frmLargeurCase.h"
#include "platform/ui/FenetreOuvrante.h"

int16_t FenetresCellules::Choisir(const QString& TypeObj)
{
    frmLargeurCase fenetre(FenetreOuvrante());
    return fenetre.Ouvrir(TypeObj);
}

bool FenetresCellules::Ouvrir(CollectionMap& carte)
{
    frmHtmlMap fenetre(FenetreOuvrante());
    return fenetre.Ouvrir(carte);
}

void FenetresCellules::Ouvrir(Tessera& instance, bool flag)
{
    // The previous choice is dropped before the picker opens, and the new one is copied while the
    // picker still exists, because BoiteType and BoiteNum are read after it is gone.
    m_type.clear();
    m_num.clear();
    frmChoixObj fenetre(FenetreOuvrante());
    fenetre.Ouvrir(instance, flag);
    m_type = fenetre.BoiteType();
    m_num = fenetre.BoiteNum();
}

QString FenetresCellules::Display(const QString& dossier)
{
    frmImgLib fenetre(FenetreOuvrante());
    return fenetre.Display(dossier);
}

void FenetresCellules::Ouvrir(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage)
{
    Frm_DefilChargeObjet fenetre(FenetreOuvrante());
    fenetre.Ouvrir(chargeur, cellule, TypePage);
}

void FenetresCellules::Ouvrir2(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage)
{
    Frm_DefilChargeObjet fenetre(FenetreOuvrante());
    fenetre.Ouvrir2(chargeur, cellule, TypePage);
}

void FenetresCellules::RefreshListeObjetPartiel(ChargeurArbre& chargeur, Tessera& cellule)
{
    Frm_DefilChargeObjet fenetre(FenetreOuvrante());
    fenetre.RefreshListeObjetPartiel(chargeur, cellule);
}

void FenetresCellules::Ouvrir(WebAdvancedTab& tableau, bool newobject)
{
    frmAdvancedTab fenetre(FenetreOuvrante());
    fenetre.Ouvrir(tableau, newobject);
}

int32_t FenetresCellules::OuvrirTaille(int32_t& nblignes, int32_t& nbcolonnes, QString& nom)
{
    // The one shared instance is used here, so this dialog is not rebuilt between calls.
    return frmInsertionTableau::Instance().Ouvrir(nblignes, nbcolonnes, nom);
}

namespace {

template<class Raccord>
void retirer(Raccord* implementation)
{
    // The seam is emptied only if it still points to this object; another set installed since then
    // stays in place.
    if (Raccord::Courant() == implementation)
        Raccord::Installer(nullptr);
}

} // namespace

FenetresCellules::~FenetresCellules()
{
    // The seam is named explicitly because this class has six bases: it selects the base that the
    // pointer is converted to and compared as.
    retirer<ChoixCorrectionLargeur>(this);
    retirer<EditeurMap>(this);
    retirer<ChoixObjet>(this);
    retirer<BibliothequeImages>(this);
    retirer<ChargementObjets>(this);
    retirer<FenetresTableauAvance>(this);
}

void FenetresCellules::Installer()
{
    ChoixCorrectionLargeur::Installer(this);
    EditeurMap::Installer(this);
    ChoixObjet::Installer(this);
    BibliothequeImages::Installer(this);
    ChargementObjets::Installer(this);
    FenetresTableauAvance::Installer(this);
}
