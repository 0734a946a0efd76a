#pragma once

// The sitemap's tests stand on a real new project made by the creation code (ProjetNeufDeTest);
// these helpers store sitemaps and lay out the site's menu: categories and their pages.
#include "cells/plansite/webplansite.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <functional>

class ProjetPlanSite : public ProjetNeufDeTest
{
protected:
    // A stored sitemap, loaded, changed by `regler` and saved; its number.
    int32_t plan(const std::function<void(webplansite&)>& regler = {})
    {
        webplansite p;
        const int32_t numero = p.Initialiser(&con());
        p.Ouvrir(numero, &con());
        if (regler)
            regler(p);
        p.Enregistrer();
        return numero;
    }

    // The menu emptied of the project's own categories and pages.
    void menuVide()
    {
        sql(QStringLiteral("delete from Page"));
        sql(QStringLiteral("delete from Categorie"));
    }
    void categorie(int32_t num, const QString& libelle, int32_t position, bool menu = true, bool systeme = false)
    {
        sql(QStringLiteral("insert into Categorie (NumCategorie, Libellecategorie, positioncategorie, "
                           "MenuSiteCategorie, SystemCategorie) values (?, ?, ?, ?, ?)"),
            {num, libelle, position, menu, systeme});
    }
    void page(int32_t num, const QString& nom, const QString& categorie, int32_t position, bool visible = true)
    {
        sql(QStringLiteral("insert into Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, VisibleMenuPage) "
                           "values (?, ?, ?, ?, ?, ?)"),
            {num, nom, nom, categorie, position, visible});
    }
};
