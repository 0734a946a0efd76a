/*
 * Builds the settings of the three object trees, one function per tree. Each starts from the
 * defaults of the struct and sets only what differs, so a changed default in the header reaches
 * every tree that does not set that field. The kind lists are also orders: "autres" is read in the
 * order of its list.
 */
#include "cells/arbres/PolitiqueArbre.h"

namespace {

QStringList types(std::initializer_list<const char*> noms)
{
    QStringList liste;
    // Decoded as UTF-8 because kinds such as "Tableau avancé" hold accents and are compared
    // exactly.
    for (const char* nom : noms)
        liste << QString::fromUtf8(nom);
    return liste;
}

} // namespace

PolitiqueArbre PolitiqueArbre::ObjetsExistants()
{
    // Branches load once per opening here, through the default of brancheUnique. "Tableau avancé"
    // is listed under pages only.
    PolitiqueArbre p;
    p.arbre = Arbre::ObjetsExistants;
    p.typesAutres = types({"Tableau", "Image", "Texte", "Recherche", "Compteur", "Flash", "ObjetLibre", "News",
                           "PlanSite", "Diaporama", "ConfigObjet"});
    p.typesCatalogue = types({"Image", "Texte", "Tableau", "Recherche", "Compteur", "Flash", "Email", "ObjetLibre",
                              "News", "PlanSite", "Diaporama"});
    p.typesPage = types({"Image", "Texte", "Tableau", "Tableau avancé", "Recherche", "Compteur", "Flash", "Email",
                         "ObjetLibre", "News", "PlanSite", "Diaporama", "ConfigObjet"});
    p.prefixeTexteAvancePage = QStringLiteral("(Texte Avance) ");
    p.prefixeTableauAvancePage = QStringLiteral("(Tableau Avancé) ");
    return p;
}

PolitiqueArbre PolitiqueArbre::Resultats(const CriteresRecherche& criteres)
{
    PolitiqueArbre p;
    p.arbre = Arbre::Resultats;
    QStringList autres;
    for (const QString& type : types({"Tableau", "Image", "Texte", "Recherche", "Compteur", "Flash", "Email", "News",
                                      "ObjetLibre", "ConfigObjet", "PlanSite", "Diaporama"}))
        if (criteres.Cherche(type))
            autres << type;
    p.typesAutres = autres;
    p.typesCatalogue = types({"Image", "Texte", "Tableau", "Recherche", "Compteur", "Flash", "Email", "ObjetLibre",
                              "News", "PlanSite", "Diaporama"});
    p.typesPage = types({"Image", "Texte", "Tableau", "Recherche", "Compteur", "Flash", "Email", "ObjetLibre",
                         "News", "PlanSite", "Diaporama", "ConfigObjet"});
    p.prefixeTexteAvancePage = QStringLiteral("(Texte Avance) ");
    // Differs from the prefix in ObjetsExistants by its small "a"; the two texts are set per tree
    // and not shared.
    p.prefixeTableauAvancePage = QStringLiteral("(Tableau avancé) ");
    p.brancheUnique = false;
    p.doublonsCatalogue = true;
    p.avecCriteres = true;
    p.criteres = criteres;
    return p;
}

PolitiqueArbre PolitiqueArbre::Choix()
{
    PolitiqueArbre p;
    p.arbre = Arbre::Choix;
    // No advanced table anywhere, not even on the cell's page: its key kind is no kind string.
    p.typesAutres = types({"Tableau", "Image", "Texte", "Recherche", "Compteur", "Flash", "Email", "ConfigObjet"});
    p.typesCatalogue = types({"Image", "Texte", "Tableau", "Recherche", "Compteur", "Flash", "Email"});
    p.typesPage = types({"Image", "Texte", "Tableau", "Recherche", "Compteur", "Flash", "Email", "ConfigObjet"});
    // Must be set: an empty list would mean every kind a table can hold, which is more than these
    // eight.
    p.typesContenus = types({"Texte", "Image", "Tableau", "Recherche", "Compteur", "Flash", "Email", "ConfigObjet"});
    p.prefixeTexteAvancePage = QStringLiteral("(Texte Avance) ");
    p.brancheUnique = false;
    // Replaces the once-per-opening rule switched off above: a branch counts as unloaded while its
    // placeholder is its first child.
    p.brancheParAttente = true;
    p.uneFoisDansArbre = true;
    p.tableauImbrique = true;
    p.autresHorsCellulesSeules = true;
    return p;
}
