/*
 * Keeps the fixed list of kinds an advanced table's cell can hold and opens the objects behind
 * them. Opening starts with a lookup by exact kind name, then creates the object through
 * RegistreObjets once per kind in a set and opens that same object again for each number asked. A
 * pointer from an earlier call for the same kind therefore shows the newest number, and it lasts
 * no longer than the set.
 */
#include "cells/tableauavance/GenresCellule.h"

#include "cells/RegistreObjets.h"

namespace {

using D = DescriptionType;

QList<GenreCellule> construireGenres()
{
    // Icon indexes as the editor's picture lists hold them.
    return {
        {QStringLiteral("Image"), 0, true, D::Statique, false},
        {QStringLiteral("Compteur"), 1, false, D::MySql, false},
        {QStringLiteral("Diaporama"), 2, true, D::Aucun, false},
        {QStringLiteral("Recherche"), 3, false, D::Page, false},
        {QStringLiteral("Tableau"), 4, true, D::MySql | D::Statique | D::Ligne, true},
        {QStringLiteral("Texte"), 5, true, D::MySql | D::Statique | D::Ligne, false},
        {QStringLiteral("News"), 6, true, D::Statique, false},
        {QStringLiteral("Flash"), 7, true, D::Statique, false},
        {QStringLiteral("Email"), 8, true, D::Aucun, false},
        {QStringLiteral("ObjetLibre"), 9, true, D::Aucun, false},
        {QStringLiteral("PlanSite"), 10, true, D::Statique, false},
    };
}

} // namespace

const QList<GenreCellule>& GenresCellule::Tous()
{
    // Built on the first call and kept until the program ends, so the pointers ParType returns
    // into the list stay valid.
    static const QList<GenreCellule> genres = construireGenres();
    return genres;
}

const GenreCellule* GenresCellule::ParType(const QString& type)
{
    for (const GenreCellule& genre : Tous())
        if (genre.type == type)
            return &genre;
    return nullptr;
}

ParametresExport GenresCellule::Parametres(const GenreCellule& genre, const ParametresExport& recus)
{
    // Starts from the defaults and copies only the groups whose flag the kind carries: "Compteur"
    // has MySql alone, so it gets the four connection values and its numligne stays -1.
    ParametresExport parametres;
    if (genre.argumentsExport & D::MySql) {
        parametres.mysql_serveur = recus.mysql_serveur;
        parametres.mysql_base = recus.mysql_base;
        parametres.mysql_login = recus.mysql_login;
        parametres.mysql_password = recus.mysql_password;
    }
    if (genre.argumentsExport & D::Statique)
        parametres.Statique = recus.Statique;
    if (genre.argumentsExport & D::Ligne)
        parametres.numligne = recus.numligne;
    if (genre.argumentsExport & D::Page)
        parametres.numpage = recus.numpage;
    // Comes after the Page test so that zero wins over a received page number; "Tableau" gets 0
    // here, not the default -1.
    if (genre.pageZero)
        parametres.numpage = 0;
    return parametres;
}

QString GenresCellule::Nom(const QString& type, int32_t numero, Connexion* con, Connexion* conweb)
{
    // The set lives only for this call, so the name is taken before the object is released.
    ObjetsCellule objets(con, conweb);
    ObjetPage* objet = objets.Ouvrir(type, numero);
    return objet ? objet->Nom() : QString();
}

ObjetPage* ObjetsCellule::Ouvrir(const QString& type, int32_t numero, const QString& chemsrc)
{
    if (!GenresCellule::ParType(type))
        return nullptr;
    // Looking up a new kind inserts an empty entry, which is taken out again below when the
    // registry creates nothing.
    std::shared_ptr<ObjetPage>& objet = m_objets[type];
    if (!objet) {
        objet = RegistreObjets::Creer(type);
        if (!objet) {
            m_objets.remove(type);
            return nullptr;
        }
    }
    const DescriptionType* description = RegistreObjets::Description(type);
    // The VezuzIde connection where the kind takes one (counter, simple table); the table's own
    // connection when it was given none.
    Connexion* web = description->avecConnexionWeb ? (m_conweb ? m_conweb : m_con) : nullptr;
    objet->Ouvrir(numero, m_con, web, description->dossierEnTransfert ? chemsrc : QString());
    return objet.get();
}
