#pragma once

#include "cells/ObjetPage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

// The eleven kinds of page object an advanced table's cell can hold, and what the table hands
// each: the class comes from RegistreObjets (a kind not registered yet gives an empty cell, is
// not copied and has no name); the connections and the source folder of its Ouvrir follow the
// kind's row of RegistreObjets, as for a cell of a page line.
struct GenreCellule {
    QString type;
    int icone = 0;              // index of the kind's picture in the editor's icon lists
    bool ajouteTaille = false;  // the table's preview adds the object's TailleObjet to its figure
    unsigned argumentsExport = 0; // DescriptionType::Argument values its Exporter takes
    bool pageZero = false;      // its Exporter takes page number 0 (the simple table)
};

class GenresCellule
{
public:
    static const QList<GenreCellule>& Tous();
    // The kind of that exact name, nullptr outside the eleven.
    static const GenreCellule* ParType(const QString& type);
    // The values the kind's Exporter receives from those the table received: the others keep
    // their defaults (-1 for the line, page and product).
    static ParametresExport Parametres(const GenreCellule& genre, const ParametresExport& recus);
    // The name of object `numero` of that kind opened on the connections; empty for a kind
    // outside the eleven or not registered.
    static QString Nom(const QString& type, int32_t numero, Connexion* con, Connexion* conweb);
};

// The objects of one preview, export or copy of a table: one object per kind, opened again for
// each cell that names one, released with this set.
class ObjetsCellule
{
public:
    ObjetsCellule(Connexion* con, Connexion* conweb) : m_con(con), m_conweb(conweb) {}

    // The kind's object opened on `numero`; `chemsrc` goes to the kinds that read their files
    // from another project while it is copied. Null for a kind outside the eleven or not
    // registered.
    ObjetPage* Ouvrir(const QString& type, int32_t numero, const QString& chemsrc = QString());

private:
    Connexion* m_con;
    Connexion* m_conweb;
    QHash<QString, std::shared_ptr<ObjetPage>> m_objets;
};
