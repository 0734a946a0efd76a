#include "cells/arbres/GenresArbre.h"

namespace {

GenreArbre genre(const char* type, const char* genreCle, const char* table, const char* numero, const char* nom,
                 const char* icone)
{
    GenreArbre g;
    g.type = QString::fromUtf8(type);
    g.genreCle = QString::fromUtf8(genreCle);
    g.table = QString::fromUtf8(table);
    g.colonneNumero = QString::fromUtf8(numero);
    g.colonneNom = QString::fromUtf8(nom);
    g.icone = QString::fromUtf8(icone);
    g.prefixe = QLatin1Char('(') + g.type + QStringLiteral(") ");
    return g;
}

} // namespace

namespace GenresArbre {

const QList<GenreArbre>& Tous()
{
    static const QList<GenreArbre> genres{
        genre("Image", "Image", "Image", "numimage", "nomimage", "img"),
        genre("Texte", "Texte", "Texte", "NumTexte", "NomTexte", "txt"),
        genre("Tableau", "Tableau", "Tableau", "NumTableau", "NomTableau", "tableau"),
        genre("Tableau avancé", "TableauAvance", "AdvancedTab", "num", "nom", "tabavance"),
        genre("Recherche", "Recherche", "Recherche", "Numrecherche", "nomrecherche", "recherche"),
        genre("Compteur", "Compteur", "Compteur", "NumCompteur", "NomCompteur", "compteur"),
        genre("Flash", "Flash", "Flash", "NumFlash", "NomFlash", "flash"),
        genre("Email", "Email", "EMAIL", "NumEmail", "NomEmail", "email"),
        genre("ObjetLibre", "ObjetLibre", "ObjetLibre", "NumObjLibre", "NomLibre", "libre"),
        genre("News", "News", "News", "NumNews", "NomNews", "news"),
        genre("PlanSite", "PlanSite", "PlanSite", "numPlanSite", "nomPlansite", "plansite"),
        genre("Diaporama", "Diaporama", "Diaporama", "numdiaporama", "NomDiaporama", "diaporama"),
        genre("ConfigObjet", "ConfigObjet", "ConfigObjet", "NumConfigObjet", "NomConfigObjet", "configObjet"),
    };
    return genres;
}

const GenreArbre* ParType(const QString& type)
{
    for (const GenreArbre& g : Tous())
        if (g.type == type)
            return &g;
    return nullptr;
}

const GenreArbre* ParGenreCle(const QString& genreCle)
{
    for (const GenreArbre& g : Tous())
        if (g.genreCle == genreCle)
            return &g;
    return nullptr;
}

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
    const QString suite = nomPage == QLatin1String("$NonDispo") ? QStringLiteral(" (Page d'erreur)")
                                                                 : QStringLiteral(" (Page d'accueil)");
    return nomPage.mid(1) + suite;
}

QString NomPremierNiveau(const QString& nom, int32_t numero)
{
    return nom == QLatin1String("Nouveau") ? QStringLiteral("Objet_") + QString::number(numero) : nom;
}

} // namespace GenresArbre
