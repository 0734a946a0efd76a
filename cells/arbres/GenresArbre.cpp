/*
 * Supplies the fixed table of object kinds that the trees work from, with lookups by stored type
 * or by key kind, and the wording of some node labels. Each entry joins what the object registry
 * knows of a kind (table, number and name columns) to what a tree needs: key kind, icon, label
 * prefix and a ready query that reads one row by number. The table is built once, on first use,
 * and then shared.
 */
#include "cells/arbres/GenresArbre.h"

#include "cells/RegistreObjets.h"

namespace {

// The kind's table and columns are those the object registry gives the cells.
GenreArbre genre(const char* type, const char* genreCle, const char* icone)
{
    // The result is dereferenced at once, so every type listed in Tous must be one the registry
    // describes.
    const DescriptionType& description = *RegistreObjets::Description(QString::fromUtf8(type));
    GenreArbre g;
    g.type = description.type;
    g.genreCle = QString::fromUtf8(genreCle);
    g.table = description.table;
    g.colonneNumero = description.colonneNumero;
    g.colonneNom = description.colonneNom;
    g.icone = QString::fromUtf8(icone);
    // For a registry type "Image" this gives "(Image) ", trailing space included, ready to stand
    // before the object's name.
    g.prefixe = QLatin1Char('(') + g.type + QStringLiteral(") ");
    // Table and column names come from the fixed kind table, the number is bound.
    g.lecture = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(g.table, g.colonneNumero);
    return g;
}

// The member pointer picks the field to compare, so one scan serves both lookups. The pointer
// returned aims into the static list and stays valid; the caller does not own it, and gets null
// when no kind matches.
const GenreArbre* trouver(QString GenreArbre::*champ, const QString& valeur)
{
    for (const GenreArbre& g : GenresArbre::Tous())
        if (g.*champ == valeur)
            return &g;
    return nullptr;
}

} // namespace

namespace GenresArbre {

const QList<GenreArbre>& Tous()
{
    static const QList<GenreArbre> genres{
        genre("Image", "Image", "img"),
        genre("Texte", "Texte", "txt"),
        genre("Tableau", "Tableau", "tableau"),
        genre("Tableau avancé", "TableauAvance", "tabavance"),
        genre("Recherche", "Recherche", "recherche"),
        genre("Compteur", "Compteur", "compteur"),
        genre("Flash", "Flash", "flash"),
        genre("Email", "Email", "email"),
        genre("ObjetLibre", "ObjetLibre", "libre"),
        genre("News", "News", "news"),
        genre("PlanSite", "PlanSite", "plansite"),
        genre("Diaporama", "Diaporama", "diaporama"),
        genre("ConfigObjet", "ConfigObjet", "configObjet"),
    };
    return genres;
}

const GenreArbre* ParType(const QString& type)
{
    return trouver(&GenreArbre::type, type);
}

const GenreArbre* ParGenreCle(const QString& genreCle)
{
    return trouver(&GenreArbre::genreCle, genreCle);
}

// The kinds of Tous except "Tableau avancé", in an order of their own.
const QStringList& TypesContenus()
{
    static const QStringList types{
        QStringLiteral("Texte"),     QStringLiteral("Image"), QStringLiteral("Tableau"),
        QStringLiteral("Recherche"), QStringLiteral("Compteur"), QStringLiteral("Flash"),
        QStringLiteral("ConfigObjet"), QStringLiteral("Email"), QStringLiteral("News"),
        QStringLiteral("ObjetLibre"), QStringLiteral("PlanSite"), QStringLiteral("Diaporama"),
    };
    return types;
}

// Covers the icon of every kind in Tous, plus the page icons, "objet" and "txtavance". A new kind
// with a new icon needs its name here too.
const QStringList& Icones()
{
    static const QStringList icones{
        QStringLiteral("page_nsel"), QStringLiteral("page_sel"), QStringLiteral("objet"),
        QStringLiteral("img"),       QStringLiteral("txt"),      QStringLiteral("txtavance"),
        QStringLiteral("tableau"),   QStringLiteral("tabavance"), QStringLiteral("recherche"),
        QStringLiteral("compteur"),  QStringLiteral("email"),    QStringLiteral("flash"),
        QStringLiteral("news"),      QStringLiteral("libre"),    QStringLiteral("plansite"),
        QStringLiteral("configObjet"), QStringLiteral("diaporama"),
    };
    return icones;
}

QString TextePage(const QString& nomPage)
{
    if (!nomPage.startsWith(QLatin1Char('$')))
        return nomPage;
    // Any "$" name but "$NonDispo" is labelled as a home page: "$Accueil" becomes "Accueil (Page
    // d'accueil)", while "$NonDispo" becomes "NonDispo (Page d'erreur)".
    const QString suite = nomPage == QLatin1String("$NonDispo") ? QStringLiteral(" (Page d'erreur)")
                                                                 : QStringLiteral(" (Page d'accueil)");
    return nomPage.mid(1) + suite;
}

QString NomPremierNiveau(const QString& nom, int32_t numero)
{
    // Only the exact name "Nouveau" is replaced: with number 12 it shows as "Objet_12", while
    // "Nouveau logo" is kept.
    return nom == QLatin1String("Nouveau") ? QStringLiteral("Objet_") + QString::number(numero) : nom;
}

} // namespace GenresArbre
