#include "studio/ui/projet/CreationUtilisateurStudio.h"

#include "studio/ui/projet/frmCreerUser.h"

#include <QApplication>

void CreationUtilisateurStudio::Ouvrir(Connexion& con, int mode, int32_t numGroupe, int32_t numUtilisateur)
{
    // A new dialog each time, over the designer's window that asks for it.
    frmCreerUser dialogue(QApplication::activeWindow());
    dialogue.Ouvrir(con, mode, numGroupe, numUtilisateur);
}

CreationUtilisateur* CreationUtilisateurStudio::Raccordement()
{
    static CreationUtilisateurStudio creation;
    return &creation;
}
