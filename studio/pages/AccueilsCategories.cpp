/*
 * An object of this class installs itself as the thread's current one, and callers reach it
 * through Courants. Accueil fills a table per connection on the first question and answers later
 * ones from it, while Lire queries the database each time.
 */
#include "studio/pages/AccueilsCategories.h"

#include "platform/base/TexteAccess.h"
#include "platform/db/Recordset.h"

namespace {

thread_local AccueilsCategories* t_accueils = nullptr;

} // namespace

AccueilsCategories::AccueilsCategories() : m_precedents(t_accueils)
{
    // Objects may nest: the newest answers, and the destructor puts the previous one back, so they
    // must be destroyed in reverse order of creation, on the thread that made them.
    t_accueils = this;
}

AccueilsCategories::~AccueilsCategories()
{
    t_accueils = m_precedents;
}

AccueilsCategories* AccueilsCategories::Courants()
{
    return t_accueils;
}

std::optional<int32_t> AccueilsCategories::Lire(Connexion& connexion, const QString& categorie)
{
    Recordset page;
    page.Open(QStringLiteral("Select * from page where typepage = ? and left$(Nompage,1) = '$'"), &connexion,
              Recordset::LectureSeule, {categorie});
    if (page.Eof())
        return std::nullopt;
    return page.Entier("NumPage", 0);
}

std::optional<int32_t> AccueilsCategories::Accueil(Connexion& connexion, const QString& categorie)
{
    auto lus = m_accueils.find(&connexion);
    if (lus == m_accueils.end()) {
        // Entered before the reading, so a connection without home pages is not read again.
        lus = m_accueils.insert(&connexion, {});
        // In the table's order, as the reading of one category finds its first home page.
        Recordset pages;
        pages.Open(QStringLiteral("Select NumPage, TypePage from page where typepage is not null and "
                                  "left$(Nompage,1) = '$'"),
                   &connexion, Recordset::LectureSeule);
        for (; !pages.Eof(); pages.MoveNext()) {
            // Stored and looked up under the same folding; the first page met for a label is kept.
            const QString cle = TexteAccess::Replier(pages.Texte("TypePage"));
            if (!lus->contains(cle))
                lus->insert(cle, pages.Entier("NumPage", 0));
        }
    }
    const auto accueil = lus->constFind(TexteAccess::Replier(categorie));
    if (accueil == lus->constEnd())
        return std::nullopt;
    return accueil.value();
}
