#include "cells/news/webnews.h"

std::unique_ptr<ObjetPage> webnews::Copie(const QString& nomimg)
{
    (void)nomimg;
    return CopieNews();
}

std::unique_ptr<ObjetPage> webnews::CopieTo(Connexion* concour, const QString& cheminprojet, const QString& nomimg)
{
    (void)nomimg;
    return CopieNewsVers(concour, cheminprojet);
}

std::unique_ptr<webnews> webnews::CopieNews()
{
    return copierVers(ConnexionNews, false, QString());
}

std::unique_ptr<webnews> webnews::CopieNewsVers(Connexion* concour, const QString& cheminprojet)
{
    return copierVers(concour, true, cheminprojet);
}

std::unique_ptr<webnews> webnews::copierVers(Connexion* con, bool transfert, const QString& cheminprojet)
{
    (void)transfert;
    (void)cheminprojet;
    auto copie = std::make_unique<webnews>();
    copie->Initialiser(con);
    return copie;
}

void webnews::Sauvegarder()
{
}
