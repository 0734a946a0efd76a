#pragma once

#include "platform/image/OperationsBoutons.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

class Connexion;

// Makes the pictures of menu buttons from a button model: the model painted in the menu cell's
// colour over the menu's colour, brought to the button's width, widened when a label of the menu
// needs more to stand on one line, and to a height that leaves room for the tallest label in the
// menu's font. The pictures carry no text: the page draws each label on one line over them. One generator does one
// job; the window that shows its progress only listens to its captions.
//
// Files written into sfichbouton (<ext> png when Comp is non-zero, else jpg):
//   "Categ" categ.<ext> and categ_sel.<ext>; "Pages" page.<ext> and page_sel.<ext>;
//   "UnePage" page_<numpage>.<ext> and page_<numpage>_sel.<ext>; one button genbouton_<numimage>.<ext>.
// Before a picture is written, the earlier .jpg and .png of that name are kept once, as
// temp/copie_<name>.jpg and .png of the output folder; a later run leaves those copies alone.
class GenerateurBoutons
{
public:
    struct Travail
    {
        QString typegen; // "Categ", "Pages" or "UnePage"; any other text makes category buttons
        Connexion* con = nullptr; // the menu rows are read through it; none reads no row
        int32_t Comp = 0; // 0 JPEG, other PNG
        int32_t lgmax = 0; // button width
        int32_t htmax = 0; // button height: a lower bound for category buttons and one button
        QString TypBouton; // the model as stored: "\modeles\<folder>\<file>.png"
        QString sfichbouton; // the output folder, ending with a separator
        QString chemin; // the program folder
        int32_t CouleurCaseMenu = 0;
        int32_t CouleurMenu = 0;
        int32_t CouleurCaseMenuSel = 0;
        QFont ft; // the labels are measured in it
        int32_t HautPlus = 0; // percentages added to the height and the width
        int32_t LongPlus = 0;
        int32_t numpage = 0; // "UnePage"
        QString libellepage;
        int32_t numimage = 0; // one button
        QString nom;
    };

    explicit GenerateurBoutons(Travail travail);

    // The job of a menu: the width percentage applied, then "UnePage" runs HauteurMaxPage and
    // GenererUnePage, "Pages" HauteurMaxPage and GenererBouton, anything else GenererBouton.
    // Returns the computed height.
    int32_t Generer();
    // One button: GenererUnBouton; the written file, or empty text.
    QString GenererSeul();

    // The room a label needs: 0 for an empty label; twice the line height when the label is
    // narrower than limite - 10, else 1.3 times the height of each half of the label cut at a
    // blank near its middle. Measured on a 96-dpi picture, whatever the screen.
    static int16_t HauteurTexte(const QString& libelle, const QFont& police, int32_t limite);
    // The narrowest limit at which HauteurTexte keeps the label on one line; 0 for no label.
    static int32_t LimiteUneLigne(const QString& libelle, const QFont& police);
    // valeur raised by pourcentage percent, halves rounded to even; 0 leaves it as it is.
    static int32_t AvecPourcentage(int32_t valeur, int32_t pourcentage);

    void HauteurMaxPage();
    void GenererBouton();
    void GenererUnePage();
    void GenererUnBouton();
    // Paints the model into the button-size work picture and keeps the transparent colour
    // (none for the user's own models, else the bottom-left colour of the painted model).
    void CreerModeleBouton(const QString& modele, const QString& masque, OrvaneImageLib::CouleurRvb cellule,
                           int32_t largeur, OrvaneImageLib::CouleurRvb menu, int32_t hauteur);
    // Writes the work picture to sortie + ".png" or ".jpg", keeping the earlier files first.
    void CreerBouton(const QString& sortie);

    int32_t HauteurCalculee() const { return m_hauteur; }
    bool ImageEcrite() const { return m_ecrites > 0; }
    QString FichierEcrit() const { return m_fichier; }
    const Travail& travail() const { return m_travail; }

    // Told each time the job's caption changes ("Création des boutons", ...).
    std::function<void(const QString&)> QuandLibelle;

private:
    QString fichierModele() const;
    bool personnalise() const;
    // The model is there, with its mask unless it is one of the user's own, and the size is a
    // picture's.
    bool porteOuverte() const;
    void libelle(const QString& texte);
    // Widens the buttons until each label stands on one line, `retrait` pixels inside the limit
    // the labels are measured against.
    void elargir(const QStringList& libelles, int32_t retrait);
    void peindre(int32_t couleurCase);

    Travail m_travail;
    int32_t m_hauteur = 0;
    int m_ecrites = 0;
    QString m_fichier;
    QImage m_image; // the button-size work picture
    OrvaneImageLib::CouleurRvb m_transparente{-1, -1, -1};
    int32_t m_drapeaux = 0; // the save flags of the painted model
};
