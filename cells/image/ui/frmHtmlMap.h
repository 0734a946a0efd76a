#pragma once

#include "cells/image/EditeurMap.h"
#include "cells/image/EditionSourisMap.h"
#include "cells/image/VueEditionMap.h"

#include <QDialog>

class CollectionMap;
class Map;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class VueImageMap;

// "OrvaneMap 2.0": the image-map editor. The picture on the left, where the areas are drawn and
// edited with the mouse; on the right the creation panel, the area list, the selected area's
// label, fixed flag and link (an internet address, a page of the site and one of its lines, a
// picture or a file), the grid, and the validate and cancel pictures. Every edit is made on the
// map given to Ouvrir; the caller saves it when Ouvrir returns true.
//   frmHtmlMap fenetre(parent);
//   if (fenetre.Ouvrir(carte)) carte.Enregistrer();
class frmHtmlMap : public QDialog, public EditeurMap, private VueEditionMap
{
    Q_OBJECT

public:
    explicit frmHtmlMap(QWidget* parent = nullptr);

    // Fills the window from the map (Preparer), shows it modally and returns Valide.
    bool Ouvrir(CollectionMap& carte) override;
    // The opening without the modal display: the map's selected area in the panel, the picture
    // loaded, the area list built, the grid off at 20, the picture drawn and laid out.
    void Preparer(CollectionMap& carte);

    void AfficherSelection() override;
    void RemplirListeMap() override;
    void RemplirLignes();
    void Redessiner() override;

    // Handlers of the controls, as a user's action runs them.
    void cmdCreer_Click();
    void ComboMap_Click(int index);
    void cmdSupprimer_Click();
    void CmdValider_Click();
    void CmdAnnuler_Click();
    void OptionHref_Click();
    void OptionPages_Click();
    void OptionImage_Click();
    void Optionfich_Click();
    void typelien_Click();
    void listelien_Click();
    void ComboLigne_Click();
    void NewWindow_Click();
    void CheckFige_Click();
    void GrandeRech_Click();
    void FichRech_Click();
    void CheckGrille_Click();
    void SliderGrille_Scroll();
    void TextLibelle_KeyUp();
    void TextURL_KeyUp();

    CollectionMap* ColMap = nullptr;
    bool Valide = false;
    bool EnChargement = false;
    bool ListeMapPrete = false;
    EditionSourisMap souris;

    VueImageMap* vue = nullptr;
    QGroupBox* FrameCreation = nullptr;
    QRadioButton* optRectangle = nullptr;
    QRadioButton* optCercle = nullptr;
    QRadioButton* optPolygone = nullptr;
    QPushButton* cmdCreer = nullptr;
    QComboBox* ComboMap = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* TextLibelle = nullptr;
    QRadioButton* OptionHref = nullptr;
    QRadioButton* OptionPages = nullptr;
    QRadioButton* OptionImage = nullptr;
    QRadioButton* Optionfich = nullptr;
    QCheckBox* CheckFige = nullptr;
    QPushButton* cmdSupprimer = nullptr;
    QFrame* FrameHref = nullptr;
    QLineEdit* TextURL = nullptr;
    QFrame* FrameObjet = nullptr;
    QCheckBox* NewWindow = nullptr;
    QComboBox* typelien = nullptr;
    QListWidget* listelien = nullptr;
    QComboBox* ComboLigne = nullptr;
    QFrame* FrameImage = nullptr;
    QLineEdit* TextImage = nullptr;
    QToolButton* GrandeRech = nullptr;
    QFrame* FrameFichier = nullptr;
    QLineEdit* TextFICH = nullptr;
    QToolButton* FichRech = nullptr;
    QCheckBox* CheckGrille = nullptr;
    QSlider* SliderGrille = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void reject() override;

private:
    // What the mouse editing asks of the window.
    void Dessiner(const Map& zone, bool selection) override;
    void MasquerSelection() override;
    Barre BarreDefilement(bool horizontale) const override;
    void DefinirDefilement(bool horizontale, int valeur) override;

    void construire();
    QFrame* cadreLien(const char* nom);
    Map* selection() const;
    // Checks an option from code: its handler runs when it was not checked, as a click would.
    void cocher(QRadioButton* option);
    void montrerSeul(QFrame* cadre);
    void remplirCategories();
    void choisirFichier(const QString& filtre, const QString& genre, QLineEdit* boite);
};
