#pragma once

#include <QHash>
#include <QString>
#include <cstdint>

class Connexion;

// While one lives on the current thread, a page saved in the category and at the place it was
// read from leaves the category's other pages unread when the category was found numbered
// 1, 2, 3 ... once in the scope: numbering them again would change nothing. A run that saves
// every page it writes, in place (the generation), reads the places of all the pages once instead
// of a category once a page. Pages are expected to change places only through
// webpage::Enregistrer meanwhile.
class PlacesStables
{
public:
    PlacesStables();
    ~PlacesStables();
    PlacesStables(const PlacesStables&) = delete;
    PlacesStables& operator=(const PlacesStables&) = delete;

    static PlacesStables* Courantes();

    // Page `numpage` was read at `position` of `categorie`.
    void NoterLue(int32_t numpage, int32_t position, const QString& categorie);
    // True when the page is saved where it was read in a category numbered without a gap: the
    // category's numbering would change nothing. Otherwise every category is read again later.
    bool NumerotationInutile(Connexion* connexion, int32_t numpage, int32_t position, const QString& categorie);

private:
    bool enOrdre(Connexion* connexion, const QString& categorie);

    struct Place {
        int32_t position;
        QString categorie;
    };
    QHash<int32_t, Place> m_lues;
    // By connection, whether each category (its label folded as the database compares it) is
    // numbered without a gap; a connection is read whole at once.
    QHash<Connexion*, QHash<QString, bool>> m_enOrdre;
    PlacesStables* m_precedentes;
};
