#pragma once

#include "cells/ObjetPage.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

// How a cell reaches one kind of page object: what Ouvrir, Exporter and Previsu take, how the
// cell measures it, and which of the cell's operations reach it. One row per kind string.
struct DescriptionType {
    // The values a kind's Exporter / Previsu takes among those the cell has.
    enum Argument : unsigned {
        Aucun = 0,
        MySql = 1,      // the four MySQL texts
        Statique = 2,
        Ligne = 4,      // the cell's numligne
        Page = 8,       // the page number
        Produit = 16,   // the product number (-1 for the text's Exporter)
        Taille = 32,    // -1, the advanced table's Previsu argument
    };
    // How the cell's TailleObjet measures the object.
    enum class Mesure {
        Objet,           // the object's own TailleObjet, opened
        ObjetNonOuvert,  // the object's TailleObjet with only its number set (text)
        Fixe,            // TailleFixe, without opening anything
        LongueurPrevisu, // length of the object's Previsu
        Zero,
    };
    // How a new object of the kind gets its number.
    enum class Numerotation { CompteurRelu, MaximumPlusUn };

    QString type;              // kind string, compared exactly
    QString classe;            // class name of the kind
    QString table;             // its table in the project database
    QString colonneNumero;
    QString colonneNom;
    Numerotation numerotation = Numerotation::CompteurRelu;
    bool avecConnexionWeb = false;   // Ouvrir takes the VezuzIde connection
    bool dossierEnTransfert = false; // CopierTo opens it on the source project's folder
    bool serveurSeulement = false;   // nothing is written in the static modes
    unsigned argumentsExport = Aucun;
    unsigned argumentsPrevisu = Aucun;
    bool previsuObjetFourniAvecLigne = false; // Previsu of an object the caller holds takes numligne
    bool garderObjetPrevisu = true;  // the cell's Previsu hands the object back to its caller
    Mesure mesure = Mesure::Zero;
    int32_t tailleFixe = 0;
    bool avecOnLoad = false;
    bool avecCopieTo = true;
    bool atteintParSupprimer = true; // the cell's deletion looks at the object's name
    bool avecObjUsed = false;
};

// The kinds of page object by kind string: the thirteen names of the contract, each with its
// description and, once its class is built, the factory that creates it.
//   RegistreObjets::Enregistrer("Texte", [] { return std::make_unique<WebTexte>(); });
//   std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(cellule.TypeObjetCase);
// Names are compared exactly, case and accent included: "Tableau avance" is no kind.
class RegistreObjets
{
public:
    using Fabrique = std::function<std::unique_ptr<ObjetPage>()>;

    // The thirteen kind strings, in the order of the contract.
    static const QStringList& Types();
    static bool EstType(const QString& type);
    // The caption the user reads for a kind: "Plan de site" for "PlanSite", the kind string
    // itself where it is a French word already.
    static QString Libelle(const QString& type);
    // The description of a kind, nullptr for a string outside the thirteen.
    static const DescriptionType* Description(const QString& type);

    // Registers (or replaces) the factory of a kind; false, and nothing registered, for a string
    // outside the thirteen.
    static bool Enregistrer(const QString& type, Fabrique fabrique);
    static void Retirer(const QString& type);
    static bool EstEnregistre(const QString& type);
    // The factory registered for the kind, empty when none.
    static Fabrique FabriqueDe(const QString& type);

    // A new object of the kind; null for a string outside the thirteen or a kind whose class is
    // not registered.
    static std::unique_ptr<ObjetPage> Creer(const QString& type);
};

// Registers a factory for the life of a scope and puts back what was there before (tests).
class EnregistrementTemporaire
{
public:
    EnregistrementTemporaire(const QString& type, RegistreObjets::Fabrique fabrique);
    ~EnregistrementTemporaire();
    EnregistrementTemporaire(const EnregistrementTemporaire&) = delete;
    EnregistrementTemporaire& operator=(const EnregistrementTemporaire&) = delete;

private:
    QString m_type;
    RegistreObjets::Fabrique m_precedente;
};
