#pragma once

#include <QString>
#include <QStringList>

// What the object trees show of one kind of page object: the kind string stored in the cells, the
// kind written inside node keys, its table and columns, its icon and the prefix of its node text.
struct GenreArbre {
    QString type;        // "Tableau avancé"
    QString genreCle;    // "TableauAvance": keys hold no blank nor accent
    QString table;       // table of the kind in the project database
    QString colonneNumero;
    QString colonneNom;
    QString icone;       // key in the trees' image list
    QString prefixe;     // "(Image) "
    QString lecture;     // the query of one object's row, its number bound
};

namespace GenresArbre {

// The thirteen kinds, in the order of the kind table.
const QList<GenreArbre>& Tous();
// By kind string (exact) or by key kind; nullptr when none.
const GenreArbre* ParType(const QString& type);
const GenreArbre* ParGenreCle(const QString& genreCle);

// The twelve kinds a table or an advanced table can hold, in the order their markers are compared.
const QStringList& TypesContenus();

// The seventeen icon keys of the trees' image list.
const QStringList& Icones();

inline const QString IconeTexteAvance = QStringLiteral("txtavance");
inline const QString CatalogueProduits = QStringLiteral("Catalogue produits");

// Text of a page node: the name, or for a name beginning with "$" the name without it followed by
// " (Page d'erreur)" for "$NonDispo" and " (Page d'accueil)" for any other.
QString TextePage(const QString& nomPage);

// The name a new, never named object shows on the first level of a tree: "Objet_" + number for
// "Nouveau", the stored name otherwise.
QString NomPremierNiveau(const QString& nom, int32_t numero);

} // namespace GenresArbre
