/*
 * Creates each style window over FenetreOuvrante for the length of one call; Installer registers
 * this one object for both the editor and the library.
 */
#include "style/ui/FenetresStyle.h"

#include "style/ui/frmCollectionStyle.h"
#include "style/ui/frmStyle.h"
#include "platform/ui/FenetreOuvrante.h"

void FenetresStyle::Ouvrir(WebStyle& style, bool modif)
{
    frmStyle fenetre(FenetreOuvrante());
    fenetre.Ouvrir(style, modif);
}

void FenetresStyle::Ouvrir(CollectionStyle& collection)
{
    frmCollectionStyle fenetre(FenetreOuvrante());
    fenetre.Ouvrir(collection);
}

void FenetresStyle::Installer()
{
    EditeurStyle::Installer(this);
    BibliothequeStyles::Installer(this);
}
