#pragma once

#include <QString>
#include <cstdint>

// An object a cell of an advanced table names, by kind string and number.
struct ReferenceObjet {
    QString type;
    int32_t numero = 0;
    bool operator==(const ReferenceObjet&) const = default;
};

// One cell of an advanced table's grid as text, the one reader of that text for the whole
// table (layout file, HTML, copies, editing). Four forms:
//   plain    content "," valign "," align "," colour          rien,middle,center,#######
//   anchor   a plain cell followed by ";" rows ";" columns ";"  <type>Texte<num>7,top,left,#######;2;2;
//   covered  "<join>" anchor-row ";" anchor-column              <join>1;2
//   empty    an empty line of the layout file
// The content is "rien", "<type>" kind "<num>" number, or "<tableau>" and a sub-table's number;
// the colour "#######" means none. The markers are matched as the model writes them (lower case).
struct EntreeCellule {
    enum class Forme { Vide, Simple, Ancre, Couverte };
    enum class Contenu { Rien, Objet, SousTableau };

    static const QString Nouvelle;       // "rien,middle,center,#######"
    static const QString SansCouleur;    // "#######"
    static const QString MarqueJoin;     // "<join>"
    static const QString MarqueType;     // "<type>"
    static const QString MarqueTableau;  // "<tableau>"

    Forme forme = Forme::Vide;
    Contenu contenu = Contenu::Rien;
    QString texte;       // the whole entry as read

    // Plain and anchor cells.
    QString partieSimple; // the text before the first ";" (the whole entry without a span)
    QString premierChamp; // the content field
    QString valign;
    QString align;
    QString couleur;
    QString suffixe;      // the span suffix, from the first ";" on (empty for a plain cell)
    int32_t lignes = 1;   // span of an anchor
    int32_t colonnes = 1;
    ReferenceObjet objet; // Contenu::Objet
    int32_t sousTableau = 0; // Contenu::SousTableau

    // Covered cells: the anchor they belong to.
    int32_t ligneAncre = 0;
    int32_t colonneAncre = 0;

    static EntreeCellule Lire(const QString& texte);

    bool EstCouverte() const { return forme == Forme::Couverte; }
    bool EstAncre() const { return forme == Forme::Ancre; }
    bool EstObjet() const { return contenu == Contenu::Objet; }
    bool EstSousTableau() const { return contenu == Contenu::SousTableau; }
    // "row;column" of a covered cell: the part after "<join>".
    QString ReferenceAncre() const { return texte.mid(MarqueJoin.size()); }

    // The entries the model writes.
    static QString Couverte(int32_t ligne, int32_t colonne);
    static QString Span(int32_t lignes, int32_t colonnes);
    static QString Objet(const QString& type, int32_t numero);
    static QString SousTableau(int32_t numero);
};
