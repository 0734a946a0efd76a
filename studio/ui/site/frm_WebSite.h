#pragma once

#include "studio/site/ChargementApparenceSite.h"
#include "studio/site/ControlesApparenceSite.h"
#include "studio/site/EditeurApparenceSite.h"
#include "studio/site/GrillePositionFond.h"
#include "studio/site/SchemaSite.h"
#include "studio/site/WebSite.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;

// "Paramètres avancés du site": the site-wide look of the open site in one window (frame,
// both menus on two tabs, pictures, options, a drawn preview of the layout). Every handler
// writes straight into the edited record; only the confirmation saves it. The controls carry
// their names as object names ("Option1_2" for an option button of an array), so that the
// menus tabs' handlers, kept in files of their own, find them.
class frm_WebSite : public QDialog, public EditeurApparenceSite
{
    Q_OBJECT

public:
    explicit frm_WebSite(QWidget* parent = nullptr);

    // Loads the record, shows the dialog modally and returns Resultat.
    int32_t Ouvrir(WebSite& site) override;
    // Ouvrir without the modal loop: the fixed lists filled, the grid cell reset, the record loaded.
    void Preparer(WebSite& site);
    // Sets every control from the record, with no handler acting as a user's edit.
    void OuvrirSite(WebSite& site);

    // Dialog state.
    WebSite* SiteEdite = nullptr;
    bool Chargement = false;
    int32_t Resultat = -1;
    int32_t StylesModifies = -1; // -1 none, 1 category style button, 2 page, 3 both
    bool MenuRubriquesModifie = false;
    bool MenuPagesModifie = false;
    // The menus exchanged their background pictures an odd number of times: the validation
    // exchanges the files.
    bool EchangeFondsMenus = false;
    // The page-background position grid: its current cell (ColonneFond, LigneFond) and the
    // thumbnail's cell.
    GrillePositionFond Grille;

    // The control of that name.
    template <typename T> T* Controle(const QString& nom) const { return findChild<T*>(nom); }

    // Group procedures.
    void ActiverImagesSite(bool actif);
    void ActiverGroupeFond(int32_t groupe, bool actif);
    void CalculCoordPos(const QString& position, int32_t& colonne, int32_t& ligne) const;
    void PositionneImageFond(int32_t colonne, int32_t ligne);
    void AfficheStylesMenu();
    // Enables the centring boxes and the interval and offset sliders of the menus on a side.
    void ActiverCotes();
    void DessinerApercu();
    void VerifPositionPicture();

    // Pictures.
    void CheckImage_Click(const QString& caseImage);
    void CmdRechFond_Click(bool categories);
    void CmdRetouche_Click(const QString& bouton);
    void Checklockpicture_Click();
    void CheckGenAuto_Click();
    void BackgroundFixed_Click();
    void BackgroundRepeat_Click();
    void CommandLogoRech_Click();
    void CommandRechercheImageFond_Click();
    void CommandRechercheImageExtFondSite_Click();
    void CommandRechercheImageBloc_Click(bool haut);
    void CommandRechercheLien_Click(bool suivant);
    void CommandRechercheimgiconsite_Click();

    // Menus, buttons and options.
    void CheckMenu_Click(bool categories);
    void CmdBouton_Click(bool categories);
    void ComboPositionBouton_Click(bool categories);
    void CheckStyle_Click(bool categories);
    void CommandStyle_Click(bool categories);
    void CheckAllvisible_Click();
    void CmdReferencement_Click();
    void TypBouton_Click(bool categories);
    void menugroupe_Click();
    void CommandPalette_Click(const QString& boite);
    void TailleMenu_Change(bool categories);
    void PlusMoinsMenu_Change(bool categories);
    void PlusMoins_Change();
    void SliderBouton_Change(const QString& nom);
    void SliderEspacement_Change(const QString& nom);
    void ComboTaille_Click();
    void ImageFondRepeat_Click(bool categories);
    void Comp_Click(bool categories, int indice);
    void Option1_Click(int indice);
    void OptionPos_Click(int indice);
    void ComboPosition_Click(bool categories);
    void txt_fixe_predef_Change();
    void CommandBloc_Click();
    // The position grid under the pointer (left button held or released), in the grid's pixels.
    void PosImg_Souris(const QPoint& point);
    void PicImgFond_Relache();
    // The site's model picture cut again in the image editor, reached by no control.
    void RetoucherImageModele();

    // Confirmation and cancel.
    void CommandValider_Click();
    // What the controls hold, as the validation reads them.
    ControlesApparenceSite Controles() const;
    // Cancel: the record is put back as it was before the opening, so that no later save writes
    // what was cancelled. Escape and the title bar's close cancel too, after a question when the
    // record or the boxes changed.
    void CommandAnnuler_Click();
    // True when the record or the boxes differ from what the opening showed.
    bool Modifie() const;

    // Messages of the dialog.
    static inline const QString QuestionPropresBoutons = QStringLiteral(
        "Attention, vous avez défini vos propres boutons pour ce menu. Si vous continuez, vous ne pourrez voir ces "
        "boutons. Désirez-vous continuer ?");
    static inline const QString FiltreImages = QStringLiteral("Images (*.jpeg *.jpg *.gif *.png *.bmp)");
    static inline const QString FiltreIcones = QStringLiteral("Images (*.ico)");

    // The layout preview with the pictures behind it (ApercuGeneral, Buffer, Buffer2,
    // EtatMiniature).
    SchemaSite Schema;

protected:
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void relier();
    void relierCouleurs();
    void relierGrille();
    void appliquer(const ChargementApparenceSite::Resultat& etat);
    void afficherMiniatureFond(const QString& fichier);
    void afficherCouleur(const QString& boite, int32_t couleur);
    void choisirImage(QLineEdit* boite, QCheckBox* caseImage, QString& propriete, const QString& nomConverti,
                      bool pourIcone);
    QString dossierDonnees() const;
    QString choisirFichier(const QString& filtre) const;
    void retoucher(QLineEdit* boite);
    void activerLigne(const QStringList& noms, bool actif);
    void afficherMenusEchanges();
    void afficherCouleurMenu(bool categories);
    void afficherTaillesMenus();
    void afficherFondsMenus();

    // The record as the opening found it, for a cancel; the record and the boxes once loaded, to
    // tell an edit.
    WebSite m_siteOuvert;
    WebSite m_siteCharge;
    ControlesApparenceSite m_controlesCharges;
    QLabel* m_apercu = nullptr;
    QLabel* m_miniatureFond = nullptr;
};
