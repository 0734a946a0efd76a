#include "style/ui/FenetresStyle.h"

#include "style/ui/frmCollectionStyle.h"
#include "style/ui/frmStyle.h"

#include <QApplication>

void FenetresStyle::Ouvrir(WebStyle& style, bool modif)
{
    frmStyle fenetre(QApplication::activeWindow());
    fenetre.Ouvrir(style, modif);
}

void FenetresStyle::Ouvrir(CollectionStyle& collection)
{
    frmCollectionStyle fenetre(QApplication::activeWindow());
    fenetre.Ouvrir(collection);
}

void FenetresStyle::Installer()
{
    EditeurStyle::Installer(this);
    BibliothequeStyles::Installer(this);
}
