#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// Routines shared by the page objects and their windows.
namespace GestionCriteres {

// The designed data table that line NumLigne shows: the table of the line's own Produits row,
// else the one of its page's row; -2 when there is none. Database errors reach the caller.
int32_t RechercheNumTable(Connexion& connexion, int32_t NumLigne);

// Shrinks the picture file in place, keeping its proportions and its type, so that it fits
// 640 × 480 (mode 0), 800 × 600 (mode 1), 1024 × 768 (mode 2) or largeur × hauteur (mode 3).
// A picture that already fits, a missing or unreadable file, another mode or a failure of the
// image layer leave the file as it was.
void ReduireImageAuto(const QString& chemin, int16_t mode, int32_t largeur = 0, int32_t hauteur = 0);

// The percentage ReduireImageAuto scales a picture of that size to for that mode; 100 when the
// picture is left as it is.
int32_t PourcentageReduction(int32_t largeurImage, int32_t hauteurImage, int16_t mode,
                             int32_t largeur = 0, int32_t hauteur = 0);

// The program's temporary folder, ending with a separator.
QString RepertoireTemp();

// The pages folder of the generation folder (setting Parametres/stockage), followed by "/pages/"
// when barreOblique is true, by "\pages\" when it is false. Empty when no generation folder is
// set: nothing is to be written then, never at the root or in the current folder.
QString CheminPages(bool barreOblique);

// What an export says when it has a popup page to write and no generation folder is set.
inline const QString MessageSansDossierGeneration = QStringLiteral(
    "Aucun répertoire de génération n'est défini : la page de l'image agrandie n'a pas été écrite.\r\n"
    "Veuillez le choisir à partir du menu Options -> Paramètres -> Génération");

} // namespace GestionCriteres
