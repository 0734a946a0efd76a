#pragma once

#include "studio/generation/PagesDesMenus.h"

#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// The menu of one category's pages in one place (row "HOR" or column "VERT") for the pages of
// a generation pass: the site's settings, the style and the category's pages are read once,
// each page's cell made in its two forms (plain and current), so that the menu of every page
// of the category is put together without reading the database again. The bytes are those of
// GenererMenuPagesDynamique / GenererMenuPagesStatique.
class MenuPagesCategorie
{
public:
    enum class Operation { Dynamique, Statique };

    struct Reglages
    {
        Operation operation = Operation::Statique;
        QString orientation; // "HOR" or "VERT"
        QString typeBouton;
        bool centrer = false;
        int32_t decalage = 0;
        int32_t espacement = 0;
        bool groupe = false; // static: the pages are listed in the category menu
    };

    MenuPagesCategorie(const QString& libelleCategorie, const Reglages& reglages, Connexion& con);
    // With the category's pages read beforehand (PagesDesMenus).
    MenuPagesCategorie(const QVector<PageDeMenu>& pages, const Reglages& reglages, Connexion& con);

    // The menu with page `numPageCourante` marked as the current page (none when it is not listed).
    QString Pour(int32_t numPageCourante) const;

private:
    struct Cellule
    {
        int32_t num;
        QString simple;
        QString courante;
    };

    QString m_debut;
    QVector<Cellule> m_cellules;
    QString m_separateur; // between two cells of a row
    QString m_fin;
    qsizetype m_taille = 0; // the longest menu's length, reserved before it is put together
};
