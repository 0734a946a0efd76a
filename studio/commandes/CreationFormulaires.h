#pragma once

#include "webutils/PoliceTexteSite.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;

// The pages through which visitors of a dynamic site work with one designed data table, made in
// one pass into a category: an input page, a modification-and-deletion page, a search page and a
// record-details page, each hidden from the menu and made of a title line and a line holding the
// data-table object (or, for the details, a text listing the table's first fields). Every read and
// write goes through the project connection given; the VezuzIde one only reaches the data-table
// objects made.
//   CreationFormulaires creation(con, conVezuzIde);
//   creation.Creer("Catalogue", {"Clients", 3}, CreationFormulaires::Saisie | CreationFormulaires::Details);
class CreationFormulaires
{
public:
    enum Formulaire { Saisie = 1, Modification = 2, Recherche = 4, Details = 8 };
    Q_DECLARE_FLAGS(Formulaires, Formulaire)

    struct Element {
        QString Libelle;
        int32_t Numero = 0;
    };

    // The look of the created texts: the site's text style, or Times New Roman 10 in black.
    using Apparence = PoliceTexteSite;

    CreationFormulaires(Connexion& con, Connexion* conVezuzIde);

    // The code of grouping numgroupement, empty when there is none.
    QString Groupement(int32_t numgroupement) const;
    // The grouping's data tables (code, NumTable) in the database's order.
    QList<Element> Tables(int32_t numgroupement) const;
    // The site's categories shown in the menu (label, NumCategorie), by position.
    QList<Element> Rubriques() const;

    // Adds one page per chosen form, in the order input, modification, search, details, at the
    // end of category `rubrique`; returns the pages' numbers in that order. The details page
    // becomes the page that shows the table's records (Produits.numpage).
    QList<int32_t> Creer(const QString& rubrique, const Element& table, Formulaires choix);

    // `nom`, or `nom` followed by the count of pages already named so plus one.
    QString NomPageUnique(const QString& nom) const;
    // The names of the pages numbered `pages`, in that order.
    QStringList NomsPages(const QList<int32_t>& pages) const;

    // The RTF document of a created text: `corps` in the look given, its "\", "{" and "}"
    // escaped.
    static QString TexteRtf(const QString& corps, const Apparence& apparence);

private:
    void ajouterLigneObjet(const QString& nom, const QString& genre, int32_t numpage, int32_t redirection,
                           const Element& table);
    int32_t creerTexte(const QString& nom, const Apparence& apparence, const Element& table);
    int32_t creerListeChamps(const Apparence& apparence, const Element& table);
    int32_t creerObjetDonnees(const QString& genre, int32_t styleTexte, int32_t redirection, const Element& table);

    Connexion& m_con;
    Connexion* m_conVezuzIde;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CreationFormulaires::Formulaires)
