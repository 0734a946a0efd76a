#pragma once

#include "cells/image/CollectionMap.h"
#include "cells/ui/EditeurObjet.h"

#include <QString>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <memory>

class ChoixPageLigne;
class Connexion;
class WebImage;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

// The editor of one image object inside the object manager window: its name, picture,
// description and caption style, preset size, link (page and line, previous page, enlarged
// picture, file, address, image map, forum) and the picture tools. It edits the image in memory;
// Valider copies the controls into it and the window stores it. Only the map buttons write to
// the database (table MapImg) at once.
class WebImageCtr : public QWidget, public EditeurObjet<WebImage>
{
public:
    explicit WebImageCtr(QWidget* parent = nullptr);
    ~WebImageCtr() override;

    // --- The object manager's protocol -----------------------------------------------------------
    void Initialize(Connexion* con, int32_t numpage = -1, Tessera* cellule = nullptr) override;
    void Ouvrir(WebImage* image, ValidationTessera* hote = nullptr) override;
    // 0 when accepted, else -2 (no name), -3 (no picture), -4 (no page), -5 (no file),
    // -6 (no address), -7 (no enlarged picture).
    int16_t Valider(bool ModeApercu = false) override;
    // The message the window shows for a code of Valider (empty for 0).
    static QString MessageValidation(int16_t code);
    WebImage* webimg = nullptr;
    // True once the map was edited since Ouvrir: its areas are no column of the image row.
    bool MustGen() const override { return m_mustGen; }
    // The library and the map editor are windows of their own: offered once installed.
    void OffrirFenetresInstallees() override;

    // --- Link settings -------------------------------------------------------------------------
    // Selects a link option and applies its rule, as a click does.
    void ChoisirOption(QRadioButton* option);
    void ChoisirCategorie(int index);
    void ChoisirPage(int index);
    void ChoisirLigne(int index);
    void RemplirListeLignes();
    void RechercherFichier();
    void RechercherGrandeImage();
    void AfficherTailleGrandeImage();
    void MapAjouter();
    void MapModifier();
    void MapSupprimer();

    // --- Picture tools -------------------------------------------------------------------------
    void VerifTailleImage();
    // Asks whether to reduce the chosen picture, too large for a page, and reduces it in the
    // resize dialog; the reduced picture's own size becomes the image's.
    void ProposerReduction();
    void ChercherFichierImage();
    void Ajuster();
    void Vignette();
    void ReduireAuto();
    void Bibliotheque();
    void Retoucher();
    void RetoucherGrandeImage();
    void Scanner();
    void ChangerAfficheDescriptif();
    void ChoisirStyleDescriptif();
    void CreerBouton();
    void ChoisirFormat(int index);
    void AfficherStyleDescriptif();

    // The dialogs the tools open; tests replace them to answer without a human.
    // `pourcent`: where the resize dialog's slider starts, 0 for its own start.
    std::function<QString(const QString& source, Connexion*, int32_t numpage, int32_t numimage, int32_t pourcent)>
        ouvrirVignette;
    std::function<QString(Connexion*, int32_t numimage)> ouvrirBouton;

    // Controls.
    QLineEdit* identifiantimage;
    QLineEdit* nomimage;
    QToolButton* ChercherFichier;
    QToolButton* CmdScan;
    QComboBox* formatimage;
    QToolButton* CommandBouton;
    QLineEdit* descriptifimage;
    QToolButton* CmdBiblio;
    QToolButton* CmdRetouche;
    QCheckBox* CheckAfficheDescriptif;
    QLineEdit* StyleDesc;
    QPushButton* cmdStyleDesc;
    QToolButton* cmdajuster;
    QToolButton* cmdvignette;
    QLabel* ind1;
    QLabel* lind1;
    QGroupBox* Lien;
    QRadioButton* AucunLien;
    QRadioButton* Agrandilien;
    QRadioButton* ObjetLien;
    QRadioButton* TexteLien;
    QRadioButton* ImgMap;
    QRadioButton* TexteLien2;
    QRadioButton* ChoixLienPrec;
    QRadioButton* ObjetForum;
    QCheckBox* NewWindow;
    QLabel* frametexte;
    QGroupBox* FrameObjet;
    ChoixPageLigne* ChoixPage;
    QComboBox* typelien;
    QListWidget* listelien;
    QLineEdit* numlien;
    QComboBox* ComboLigne;
    QGroupBox* FrameAgran;
    QLineEdit* imageagrandie;
    QToolButton* GrandeRech;
    QToolButton* CmdRetoucheimgagrandie;
    QLabel* LabelTaille;
    QRadioButton* opttaille[3];
    QToolButton* cmdreduireauto;
    QLabel* imgindic;
    QLabel* labelwarning;
    QGroupBox* FrameAdresse;
    QLineEdit* autrelien;
    QToolButton* RechFile;
    QGroupBox* FrameMap;
    QListWidget* ListMap;
    QPushButton* CmdMapAjout;
    QPushButton* CmdMapModif;
    QPushButton* CmdMapSupp;

private:
    void MarquerModifie();
    // A picture was taken in place of the image's: the tools that work on one are offered.
    void ImageDisponible();
    void MontrerCadre(QGroupBox* cadre);
    void NouvelleFenetre(bool actif, bool coche);
    void RemplirListMap();
    bool PreparerCarte();
    // Edits the area at this place of the list (from 1), or a new one for 0, and shows the
    // stored areas again.
    void editerZone(int position);
    // The chosen picture copied into the data folder as "img<number><suffixe>.<extension>": its
    // path there; empty when the chosen file is gone.
    QString copierChoixDansDonnees(const QString& suffixe);
    // Takes the picture a tool wrote at `chemin` as the image's.
    void prendreImage(const QString& chemin);
    // Before a tool writes at `chemin`: a file of the data folder it replaces comes back if the
    // work is not saved, one it creates goes. A path outside the data folder is left alone.
    void protegerDonnees(const QString& chemin) const;
    // The resize dialog on the picture, its slider at `pourcentDepart` (0: its own start); the
    // reduced picture taken as the image's, its path; empty when none was made.
    QString ajusterImage(int32_t pourcentDepart);
    // The image's picture file: the one chosen on disk while it is pending, else the data folder's;
    // empty when neither is there.
    QString fichierImage() const;
    // The index of the size's entry in the format list, added at its end when the list lacks it.
    int entreeTaille(int32_t largeur, int32_t hauteur);
    void RemplirCategories();
    void RemplirPages(const QString& categorie);
    QString CheminDonnees(const QString& nom) const;

    std::unique_ptr<CollectionMap> ColMap;
    bool EnChargement = false;
    bool SourceOrigine = true;
    bool m_mustGen = false;
    bool m_tailleChoisie = false; // a size picked from the format list since the image was opened
    int32_t NumPageCourante = -1;
    QButtonGroup* m_options;
};
