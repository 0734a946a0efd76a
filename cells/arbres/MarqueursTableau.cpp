/*
 * Splits a table's content text into cells and keeps those that read as a marker with a valid
 * number and a kind a table can hold.
 */
#include "cells/arbres/MarqueursTableau.h"

#include "cells/MarqueurCellule.h"
#include "cells/TexteTableau.h"
#include "cells/arbres/GenresArbre.h"

QList<MarqueurObjet> MarqueursTableau(const QString& texte)
{
    QList<MarqueurObjet> marqueurs;
    for (const QString& cellule : TexteTableau::Lire(texte).cellules) {
        const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(cellule);
        // Repeats are kept: two cells naming one object give two entries.
        if (marqueur && marqueur->numeroValide && GenresArbre::TypesContenus().contains(marqueur->type))
            marqueurs << MarqueurObjet{marqueur->type, marqueur->numero};
    }
    return marqueurs;
}
