#pragma once

#include "cells/arbres/PolitiqueArbre.h"

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class ModeleArbre;
class Recordset;
struct ContexteArbres;
struct GenreArbre;
struct InfoObjet;

// The one lazy loader of the object trees: given a node's key it adds what belongs below it (the
// objects in no cell, the catalogue's, a page's, a table's or an advanced table's contents) as the
// tree's policy says, once. Every query runs on the context's connection; an object whose row is
// gone yields no node. Database errors reach the caller, with the nodes added so far kept.
class ChargeurArbre
{
public:
    // What a load shows while it runs (the loading window): the step it has reached, then for the
    // rows of a step their number and the row in hand, counted from 0. A member left empty is
    // not called.
    struct Progression {
        std::function<void(const QString&)> etape;
        std::function<void(int)> maximum;
        std::function<void(int)> valeur;
    };

    ChargeurArbre(ModeleArbre& modele, ContexteArbres& contexte, PolitiqueArbre politique);

    void SetProgression(Progression progression) { m_progression = std::move(progression); }

    // Loads the branch of the node that has this key (the node of this tree with that key).
    void Charger(const QString& cle);
    // Clears the tree and builds its first level: "Non référencé", "Catalogue" for a cell on a
    // page's line bound to a data table, the cell's page with its objects (the cell's own object
    // selected), then every other page in category and page order, each with its placeholder.
    // A line on no page (a catalogue line, or a line that is gone) gives the page -1, without
    // a name, with the objects of the catalogue's lines.
    void ChargerArbreInitial();
    // Brings a tree that ChargerArbreInitial built up to date without clearing it: a page root is
    // kept while its page exists, under the page's current name, and the other roots but
    // "Non référencé" go; the catalogue root comes back as the first level gives it; the cell's
    // page lists the objects it lacks (one node an object) and selects the cell's own; pages
    // numbered above the last page root kept get their roots, with their placeholders. Every
    // root and every object node of the cell's page is left collapsed.
    void ChargerArbrePartiel();

    // Object nodes added since the count was last set.
    int NbObjetsTrouves = 0;
    // The node that a load gave the cell's current object while "Choisir un autre objet" was
    // ticked; empty when none.
    QString NoeudCourant;
    // The text built for the cell's own object by the last partial refresh, which selected its
    // node (a node keeps the text it was given; this one follows a renamed object); empty when
    // it met none.
    QString TexteObjetCase;

    const PolitiqueArbre& Politique() const { return m_politique; }

    // How one level of the tree takes the objects it finds: the objects in no cell, the
    // catalogue's, a page's, and on opening those of the cell's own page. The kinds' own rules
    // (ChargeurArbre.cpp) read it too.
    struct Niveau {
        enum class Doublons { Admis, MemeTypeStocke, MemeGenreCle, DansArbre };
        enum class Criteres { Aucun, Cellule, NonReference };
        enum class Selection { Aucune, ObjetCourant, ObjetDeLaCellule };

        QString parent;                       // the node the objects go below
        const QStringList* types = nullptr;   // the kinds listed; all those of the kind table when null
        bool catalogue = false;               // the catalogue's kind rules apply instead of the others
        bool horsCollection = false;          // objects that a table of the collection holds are left out
        // An object already below the node, told by the kind stored in the cell (an advanced table
        // then shows once per cell) or by the key kind, or anywhere below the roots, is not added
        // again.
        Doublons doublons = Doublons::Admis;
        Criteres criteres = Criteres::Aucun;  // texts in no cell are matched in their own way
        QString prefixeTexteAvance;           // a text bound to a data table
        QString prefixeTableauAvance;         // empty: the kind's
        bool typeConfigAffiche = false;       // a data-table object shows its interface type
        bool nomPremierNiveau = false;        // a never named object shows as "Objet_" + number
        // The node of the cell's current object is selected and expanded: wherever it is found,
        // or only when met in the cell itself (the node of an earlier cell that shows the same
        // object, when the level lists it once).
        Selection selection = Selection::Aucune;
    };

private:
    // Adds the catalogue root and its placeholder when the cell's line lies on a page and the
    // page shows a data table.
    void ajouterCatalogue();
    void ajouterPages(Recordset& pages, int32_t pageCourante);
    // The page of the cell's line, with its name; -1 and no name when the line or its page is gone.
    std::pair<int32_t, QString> pageDeLaLigne() const;
    // The level of the objects of the cell's page as the first level lists them; `types` is
    // filled with the kinds it takes.
    Niveau niveauPageCourante(const QString& clePage, QStringList& types) const;
    // Opens `requete` and tells the progress its row count, when some.
    void ouvrirAvecProgression(Recordset& rs, const QString& requete, const QVariantList& valeurs);
    void chargerAutres();
    void chargerCatalogue();
    void chargerPage(int32_t numpage);
    void chargerTableau(const QString& cle);
    void chargerTableauAvance(const QString& cle);
    // The picker's: sets TableauImbrique once another table's text holds the cell's own table.
    void testerTableauImbrique();
    // Adds the object node and, for a table or an advanced table, its placeholder.
    bool ajouterObjet(const QString& parent, const QString& cle, const QString& texte, const QString& type,
                      const QString& cellule, const QString& icone, int32_t numero);
    // The cells of the lines that meet `condition`, with their objects, in cell order.
    static QString requeteCellules(const QString& condition, const QString& filtreTypes);
    // Lists the objects of the cells that `requete` yields as `niveau` says.
    void chargerCellules(const Niveau& niveau, const QString& requete, const QVariantList& valeurs);
    // Adds object `numero` of kind `type`, found in cell `numcase`, below the level's node as the
    // level and the kind's rules say; `lire` reads it once the tests that need no row pass. Gives
    // the key of the node that lists the object there (one added, or the one that had it when the
    // level lists an object once); empty when the object has none.
    QString ajouterTrouve(const Niveau& niveau, const QString& type, int32_t numcase, int32_t numero,
                          const std::function<std::optional<InfoObjet>()>& lire);

    // What a node shows before the object's name, and its icon.
    struct Etiquette {
        QString prefixe;
        QString icone;
    };
    // The kind's, or for a text bound to a data table `prefixeTexteAvance` with its own icon.
    static Etiquette etiquette(const GenreArbre& genre, const InfoObjet& info, const QString& prefixeTexteAvance);
    // The same on a level, with the kind's own prefix there.
    static Etiquette etiquette(const Niveau& niveau, const GenreArbre& genre, const InfoObjet& info);
    // The text of the object's node on the level.
    static QString texteNoeud(const Niveau& niveau, const GenreArbre& genre, const InfoObjet& info);
    // True when the tree lists every object or the object meets the search criteria; texts in no
    // cell (`nonReference`) are matched on their plain text in their own way.
    bool correspond(const QString& type, const InfoObjet& info, bool nonReference) const;
    // The number of the table or advanced table whose node has this key, its placeholder (made by
    // `attenteDe`) taken away; nothing when the key holds no number or the branch is loaded.
    std::optional<int32_t> retirerAttente(const QString& cle, QString (*attenteDe)(int32_t, const QString&));
    // Adds one object of a table's contents below the table's node, unless it is there already.
    void ajouterContenu(const QString& cle, int32_t numTableau, const QString& type, const InfoObjet& info);

    ModeleArbre& m_modele;
    ContexteArbres& m_contexte;
    PolitiqueArbre m_politique;
    Progression m_progression;
};
