#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// A page that its category's menus list (VisibleMenuPage).
struct PageDeMenu {
    int32_t num = 0;
    QString libelle; // LibellePage
    QString nom;     // NomPage
};

// The pages the menus of a category list, in the category's order (PositionPage). Database
// failures reach the caller.
namespace PagesDesMenus {

QVector<PageDeMenu> Lire(Connexion& con, const QString& categorie);

// Every category's at once, by its label folded as the database compares labels
// (TexteAccess::Replier): one reading of the pages instead of one a category.
QHash<QString, QVector<PageDeMenu>> LireToutes(Connexion& con);

} // namespace PagesDesMenus
