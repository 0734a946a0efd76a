#pragma once

#include "studio/site/ProgressionModele.h"
#include "studio/site/WebSite.h"
#include "studio/site/cListeModeleSite.h"
#include "studio/site/cListeThemeSite.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <cstdint>

class Connexion;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QProgressBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWebEngineView;

// "Modèles de site": the site template and theme chooser. The templates of the program folder's
// ModSite folder show two at a time on a strip, tinted with the custom colour on the theme's page
// colour; the themes stand in a tree with a preview of their title and text styles. OK applies
// the choice to the site when it differs from the site's settings (ApplicationModeleSite).
class frmModeleSite : public QDialog, public ProgressionModele
{
    Q_OBJECT

public:
    explicit frmModeleSite(QWidget* parent = nullptr);
    ~frmModeleSite() override;

    // Fills the window for the site of `con` (program folder `chem`), shows it modally and
    // returns true when a choice was applied. The four menu values are handed to the apply; both
    // positions -1 keep the template's own layout.
    bool Ouvrir(Connexion& con, const QString& chem, int16_t gene, int32_t sposcateg, int32_t spospages,
                int32_t staillecateg, int32_t staillepages);
    // The filling of Ouvrir without showing the window.
    void Charger(Connexion& con, const QString& chem, int32_t sposcateg, int32_t spospages, int32_t staillecateg,
                 int32_t staillepages);
    bool Applique() const { return m_applique; }

    void OuvrirProgress(const QString& titre, int32_t max) override;
    void AfficheProgress(const QString& titre) override;
    void FermerProgress() override;

    // Handlers, named after the controls they serve; coordinates in pixels of the control.
    void DessinerMiniatures();
    void PictureBouton_MouseMove(int x, int y);
    void PictureBouton_Click();
    void PictureBouton_DblClick();
    void cmdleft_Click();
    void cmdright_Click();
    void ListeTheme_NodeClick(QTreeWidgetItem* noeud);
    void Checkteinte_Click();
    void txCol_Change();
    // A press, move or release of the left button on the palette.
    void picPalette_Souris(int x, int y, bool relache);
    void ColorSelDef_DblClick();
    void CommandValider_Click();
    void CmdAnnuler_Click();

    // State of the opening.
    cListeModeleSite Modeles;
    cListeThemeSite Themes;
    cModeleSite ModeleCourant;
    themesite ThemeCourant;
    int32_t PositionModeleSite = 0;
    int32_t DebutPage = 1;
    int32_t DerniereCase = 0;
    int32_t CaseSelection = -1;
    int32_t CaseSurvol = -1;
    int32_t ColonneSurvol = -1;
    int32_t LigneSurvol = -1;
    bool SelectionFigee = false;
    int32_t CouleurPersoChoisie = 0;
    bool MajEnCours = false;
    QString CheminApercu; // the theme preview page

    // Controls.
    QLabel* Label1 = nullptr;
    QLabel* PictureBouton = nullptr;
    QFrame* Shape1 = nullptr;
    QToolButton* cmdleft = nullptr;
    QToolButton* cmdright = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Comment = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWebEngineView* brwWebBrowser = nullptr;
    QLabel* Label2 = nullptr;
    QTreeWidget* ListeTheme = nullptr;
    QLabel* Labelchoixcouleur = nullptr;
    QLabel* picPalette = nullptr;
    QCheckBox* Checkteinte = nullptr;
    QLabel* lbCol = nullptr;
    QLineEdit* txCol = nullptr;
    QLabel* ColorSelDef = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // Leaving the strip over the window's background hides a frame that follows the mouse.
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    void chargerThemes();
    void apercuTheme();
    void majFleches();
    void placerCadre(int32_t cellule);
    void choisirCellule();
    void majCouleur(int32_t couleur);
    void teinteDuTheme();
    void cacherCadre();

    Connexion* m_con = nullptr;
    QString m_chem;
    WebSite m_site;
    int32_t m_sposcateg = -1, m_spospages = -1, m_staillecateg = 60, m_staillepages = 60;
    QString m_dernierNoeud;
    QImage m_palette;
    QIcon m_fleches[4];
    QString m_styleCadre; // the frame's last colour rule, set again only when it changes
    bool m_applique = false;
};
