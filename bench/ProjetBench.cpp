#include "bench/ProjetBench.h"

#include "platform/db/Connexion.h"
#include "studio/project/CreateBase.h"
#include "studio/site/WebSite.h"

#include <QDir>

void ProjetBench::CreerEtOuvrir(Connexion& con, const QString& dossier)
{
    CreerBase(QStringLiteral("Projet"), dossier, QStringLiteral("\\cfg\\OrvaneBase.dat"));
    con.Open(QDir(dossier).filePath(QStringLiteral("Projet.mdb")));
}

void ProjetBench::SiteEtRubriques(Connexion& con, int nombre)
{
    WebSite site;
    site.Initialiser(con, false);
    con.BeginTrans();
    for (int c = 1; c <= nombre; ++c)
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, "
                                   "MenuSiteCategorie, ControleAccesCategorie, SystemCategorie) VALUES (?, ?, ?, True, False, False)"),
                    {c, QStringLiteral("Rubrique %1").arg(c), c});
    con.CommitTrans();
}

QString ProjetBench::RubriquePage(int p, int rubriques)
{
    return QStringLiteral("Rubrique %1").arg(p % rubriques + 1);
}

QString ProjetBench::NomPage(int p, int rubriques)
{
    return p < rubriques ? QLatin1Char('$') + RubriquePage(p, rubriques) : QStringLiteral("Page %1").arg(p);
}
