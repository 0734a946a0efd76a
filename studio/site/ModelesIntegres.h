#pragma once

#include <array>

class Connexion;

// The built-in page models and category models that every project database carries. Line and
// slot numbers run across all the models and are fixed values; widths are percentages (of the
// page for a line, of the line for a slot). Texts are UTF-8.

struct ModelePageIntegre {
    int NumModele;
    const char* NomModele;
    const char* FichierImageModele; // thumbnail in the program folder's modeles folder
    int PositionModele;
};

struct ModeleLigneIntegre {
    int NumModele;
    int NumLigne;
    int Largeur;
    int Hauteur;
    int PositionLigne;
};

// A slot of a line, for a page object of kind "Texte", "Image" or "Tableau"; every slot is
// centred both ways.
struct ModeleObjetIntegre {
    int NumObjet;
    int NumLigne;
    const char* TypeObjet;
    int Largeur;
    int PositionObjet;
};

struct ModeleRubriqueIntegre {
    int NumModeleRubrique;
    const char* NomModeleRubrique;
};

struct ItemModeleRubriqueIntegre {
    int NumItemModeleRubrique;
    const char* NomItemModeleRubrique;
    int NumModeleRubrique;
};

inline constexpr std::array<ModelePageIntegre, 11> ModelesPageIntegres = {{
    {1, "Standard", "standard.bmp", 1},
    {2, "Titre", "titre.bmp", 2},
    {3, "Accueil", "accueil.bmp", 3},
    {4, "Contenu", "contenu.bmp", 4},
    {5, "Fiche", "fiche.bmp", 5},
    {6, "Galerie", "galerie.bmp", 6},
    {7, "Catalogue", "catalogue.bmp", 7},
    {8, "Catalogue_alt", "catalogue_alt.bmp", 8},
    {9, "Statistique", "statistique.bmp", 9},
    {10, "Ludique", "ludique.bmp", 10},
    {11, "Vierge", "vierge.bmp", 11},
}};

// In ascending NumLigne. "Accueil" starts at position 2 and "Vierge" has no line.
inline constexpr std::array<ModeleLigneIntegre, 26> ModelesLigneIntegres = {{
    {1, 1, 100, 100, 1},  {1, 2, 100, 100, 2},  {1, 3, 100, 100, 3},
    {2, 4, 100, 100, 1},
    {3, 6, 100, 100, 2},  {3, 7, 100, 100, 3},
    {4, 8, 100, 100, 1},  {4, 9, 100, 100, 2},  {4, 10, 100, 100, 3},
    {5, 11, 100, 100, 1}, {5, 12, 100, 100, 2},
    {6, 13, 100, 100, 1}, {6, 14, 100, 100, 2}, {6, 15, 100, 100, 3},
    {7, 16, 100, 100, 1}, {7, 17, 100, 100, 2}, {7, 18, 100, 100, 3},
    {8, 19, 100, 100, 1}, {8, 20, 100, 100, 2}, {8, 21, 100, 100, 3},
    {9, 22, 100, 100, 1}, {9, 23, 100, 100, 2}, {9, 24, 100, 100, 3},
    {10, 25, 100, 500, 1}, {10, 26, 100, 500, 2}, {10, 27, 100, 500, 3},
}};

// In ascending NumObjet.
inline constexpr std::array<ModeleObjetIntegre, 41> ModelesObjetIntegres = {{
    {1, 1, "Texte", 90, 1},
    {2, 2, "Image", 45, 1},   {3, 2, "Image", 45, 2},
    {4, 3, "Tableau", 90, 1},
    {5, 4, "Texte", 80, 1},
    {7, 6, "Image", 45, 1},
    {8, 7, "Texte", 45, 1},
    {9, 8, "Texte", 90, 1},
    {10, 9, "Texte", 45, 1},  {11, 9, "Texte", 45, 2},
    {12, 10, "Texte", 90, 1},
    {13, 11, "Texte", 45, 1}, {14, 11, "Image", 45, 2},
    {15, 12, "Texte", 90, 1},
    {16, 13, "Image", 50, 1}, {17, 13, "Image", 50, 2},
    {18, 14, "Image", 50, 1}, {19, 14, "Image", 50, 2},
    {20, 15, "Image", 50, 1}, {21, 15, "Image", 50, 2},
    {22, 16, "Texte", 50, 1}, {23, 16, "Image", 50, 2},
    {24, 17, "Texte", 50, 1}, {25, 17, "Image", 50, 2},
    {26, 18, "Texte", 50, 1}, {27, 18, "Image", 50, 2},
    {28, 19, "Texte", 50, 1}, {29, 19, "Image", 50, 2},
    {30, 20, "Image", 50, 1}, {31, 20, "Texte", 50, 2},
    {32, 21, "Texte", 50, 1}, {33, 21, "Image", 50, 2},
    {34, 22, "Tableau", 90, 1},
    {35, 23, "Tableau", 90, 1},
    {36, 24, "Tableau", 90, 1},
    {37, 25, "Texte", 100, 1},
    {38, 26, "Texte", 65, 1}, {39, 26, "Image", 25, 2},
    {40, 27, "Image", 33, 1}, {41, 27, "Image", 33, 2}, {42, 27, "Image", 33, 3},
}};

// Numbered 1 to 8 without gaps: the project wizard takes a model's place in the list as its number.
inline constexpr std::array<ModeleRubriqueIntegre, 8> ModelesRubriqueIntegres = {{
    {1, "Standard"},
    {2, "Entreprise"},
    {3, "École"},
    {4, "Mairie"},
    {5, "Agence immobilière"},
    {6, "Hôtel"},
    {7, "Association"},
    {8, "Site personnel"},
}};

// In ascending number, which is the order a new site's categories are made in.
inline constexpr std::array<ItemModeleRubriqueIntegre, 37> ItemsModeleRubriqueIntegres = {{
    {1, "Présentation", 2}, {2, "Nos produits", 2}, {3, "Nos services", 2}, {4, "Nous contacter", 2},
    {5, "Actualité", 3}, {6, "Historique", 3}, {7, "Calendrier", 3}, {8, "Renseignements", 3},
    {9, "Écrivez-nous", 3}, {10, "Liens", 3},
    {11, "Vie municipale", 4}, {12, "Evènements", 4}, {13, "Recherche", 4}, {14, "Documents", 4},
    {15, "Presse", 4}, {16, "Agenda", 4},
    {17, "Présentation", 5}, {18, "Ventes", 5}, {19, "Locations", 5}, {20, "Plan d'accès", 5},
    {21, "Contacts", 5},
    {22, "Hébergement", 6}, {23, "Restauration", 6}, {24, "Réservation", 6}, {25, "Plan d'accès", 6},
    {26, "Contacts", 6},
    {27, "Présentation", 7}, {28, "Adhérents", 7}, {29, "Manifestations", 7}, {30, "Activités", 7},
    {31, "Publications", 7}, {32, "Nous contacter", 7},
    {33, "CV", 8}, {34, "Photos", 8}, {35, "Mes passions", 8}, {36, "E-mail", 8}, {37, "Mes liens", 8},
}};

// Empties ModelePage, ModeleLigne and ModeleObjet and writes the built-in page models: the models,
// then model by model its lines and their slots.
void InitModelesPage(Connexion& connect);

// Empties ModeleRubrique and ItemModeleRubrique and writes the built-in category models and
// their items.
//
// Both catch nothing: a failing statement ends the work there and passes to the caller, the rows
// written so far staying, as does the command time-out of 15 seconds that the work sets (30 once
// it is done). Neither opens a transaction of its own.
void InitModelesRubrique(Connexion& connect);
