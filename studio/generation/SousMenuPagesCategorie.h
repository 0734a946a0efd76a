#pragma once

#include "studio/generation/PagesDesMenus.h"

#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// The pages of one category under its entry of a grouped category menu, for the pages of a
// generation pass: the site's settings, the style and the category's pages are read once, each
// page's cell made in its two forms (plain and current), so that the sub-menu on every page of
// the site is put together without reading the database again. The bytes are those of
// GenererSousMenuPages.
class SousMenuPagesCategorie
{
public:
    SousMenuPagesCategorie(const QString& libelleCategorie, Connexion& con, const QString& typeBouton, bool centrer,
                           int32_t decalage, int32_t espacement);
    // With the category's pages read beforehand (PagesDesMenus).
    SousMenuPagesCategorie(const QVector<PageDeMenu>& pages, Connexion& con, const QString& typeBouton, bool centrer,
                           int32_t decalage, int32_t espacement);

    // The sub-menu with page `numPageCourante` marked (none when it is not listed); the empty
    // text when the category shows no page.
    QString Pour(int32_t numPageCourante) const;

private:
    struct Cellule {
        int32_t num;
        QString simple;
        QString courante;
    };

    QString m_debut;
    QVector<Cellule> m_cellules;
    QString m_fin;
};
