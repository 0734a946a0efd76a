#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

class Connexion;

// While one lives on the current thread, the home pages of the categories (the page named "$"
// and the category's label) are read for all the categories at once, on a connection's first
// question, instead of one reading of the pages for each question: the category menu of a
// generation names every category's home page and is made once a category. Home pages are
// expected not to change meanwhile.
class AccueilsCategories
{
public:
    AccueilsCategories();
    ~AccueilsCategories();
    AccueilsCategories(const AccueilsCategories&) = delete;
    AccueilsCategories& operator=(const AccueilsCategories&) = delete;

    static AccueilsCategories* Courants();

    // The number of the home page of `categorie`, the first one the pages hold; none when it has none.
    std::optional<int32_t> Accueil(Connexion& connexion, const QString& categorie);

    // The same read on its own, without the memory.
    static std::optional<int32_t> Lire(Connexion& connexion, const QString& categorie);

private:
    // By connection, each category's home page, its label folded as the database compares it.
    QHash<Connexion*, QHash<QString, int32_t>> m_accueils;
    AccueilsCategories* m_precedents;
};
