#pragma once

#include "webutils/PoliceTexteSite.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;
class WebTexte;

// The default catalogue line of a designed table: a line of no page (page -1) holding a picture
// cell, a text cell bound to the table that lists its fields (ChampsMontres), and a second picture cell;
// without the program's picture "\bmp\puce.gif" the line holds the text cell alone. The
// table's catalogue row in Produits names the line.
class LigneCatalogue
{
public:
    // The font of the text: the site's text style, "Times New Roman" 10 in black without one.
    using Police = PoliceTexteSite;

    LigneCatalogue(Connexion& con, Connexion* conVezuzIde);

    // A line for every table with no catalogue line model chosen whose catalogue row names no
    // existing line; the default line that no one has edited lists the table's first fields
    // again when they changed. A line the user chose or edited is kept: for each one that leaves
    // out some of the table's first fields, the message that says so.
    QStringList MettreAJourLignes();
    // The line of table n; returns its number, or a negative number when none could be made.
    int32_t Creer(int32_t numTable);
    // Table n left without a catalogue line, which the design's application no longer makes
    // again: its catalogue row names none, and the line it named goes with its cells when no
    // page and no other table shows it.
    void Supprimer(int32_t numTable);
    // The bullets of table n's default line, when they link nowhere of their own, link to the
    // page that shows the table's records (its details page), which the site and the preview open
    // on the record the line shows; with no such page they link nowhere.
    void LierPuces(int32_t numTable);
    // The line that the table's catalogue row names, when it exists; -1 otherwise.
    int32_t LigneDeTable(int32_t numTable) const;
    // The cell of the line that shows the table's fields (a text bound to the table), or its first
    // cell; -1 for a line without cells.
    int32_t CaseDesChamps(int32_t numLigne, int32_t numTable) const;

    // The fields that a table's default listing shows (its catalogue line, the details page of the
    // data-forms wizard), in the table's order: its first four fields, and every picture field
    // wherever it stands, so that the records' pictures show.
    struct ChampMontre
    {
        int32_t numCritere = -1;
        QString code;
    };
    QList<ChampMontre> ChampsMontres(int32_t numTable) const;
    // "Prix: <Prix> " and CR LF: one line per field that ChampsMontres gives.
    QStringList LignesChamps(int32_t numTable) const;
    // The RTF document of the text: the font and its colour, then the field lines.
    static QString CorpsRtf(const Police& police, const QStringList& lignesChamps);

    // "La ligne de catalogue de la table « Fromages » ... le champ « Photo »."
    static QString MessageLigneGardee(const QString& table, const QStringList& champs);

private:
    // The name of table n's bullet pictures.
    static QString identifiantPuce(int32_t numTable);
    // The text of the line as Creer makes it, still unedited; -1 when the line has none.
    int32_t texteParDefaut(int32_t numLigne, int32_t numTable) const;
    // The plain text as stored, without the blank Ouvrir puts before it.
    QString texteBrut(int32_t numTexte) const;
    // The field list of the table and its font put into the text.
    void remplirTexte(WebTexte& texte, int32_t numTable) const;
    // The codes of the table's first fields that no text of the line bound to the table shows.
    QStringList champsAbsents(int32_t numLigne, int32_t numTable) const;

    Connexion& m_con;
    Connexion* m_conVezuzIde;
};
