#pragma once

#include "platform/ui/SablierBascule.h"
#include "studio/site/ControlesAssistantGraphique.h"
#include "studio/site/ImageModeleAssistant.h"
#include "studio/site/WebSite.h"
#include "webutils/WebUtils.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

class Connexion;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Assistant graphique": dresses the open site from a predefined template and theme, from the
// user's own picture cut into the site's backgrounds, or with no model at all. It edits the
// caller's site record in place and never writes its row. Escape and the title bar's close
// cancel: the record goes back as it was at the opening, after a question when it changed.
class frmAssistantGraphique : public QDialog, public ControlesAssistantGraphique
{
    Q_OBJECT

public:
    explicit frmAssistantGraphique(QWidget* parent = nullptr);
    ~frmAssistantGraphique() override;

    // Fills the window from `wsite`, shows it modally and returns true once validation closed it,
    // false when it was cancelled.
    bool Ouvrir(WebSite& wsite);
    // The filling of Ouvrir without showing the window.
    void Charger(WebSite& wsite);

    // The mode the record asks for (0 template, 1 own picture, 2 none), with its pictures.
    void DetecterMode();
    void AfficherMode(int32_t mode);
    void AfficherNomsModeleTheme();

    // Handlers, named after the controls they serve.
    void pic_modele_Click();
    void pic_perso_Click();
    void pict_aucun_Click();
    void PictureAssistant_Click(int index);
    void PictureAssistant_MouseMove(int index);
    // The mouse over the window's background or over the template panel.
    void Fond_MouseMove();
    void ComboPositionCategories_Click();
    void ComboPositionPages_Click();
    void Option1_Click(int index);
    void ComboTaille_Click();
    void CmdBouton_Click(bool categories);
    void cmdimgmodele_Click();
    void cmdsitegraphic_Click();
    void cmd_searchmodele_Click();
    void CommandValider_Click();

    // The image lists, counted from 1. Modes: 1 template chosen, 2 template, 3 own picture
    // chosen, 4 own picture, 5 none chosen, 6 none. Blue button i: 3i+1 highlighted, 3i+2 normal.
    static QString FichierImageMode(int32_t position);
    static QString FichierImageBouton(int32_t position);

    // State of the opening.
    int32_t ModeAssistant = 2;
    bool Occupe = false;
    int32_t BoutonSurvole = -1;
    // The list position each picture shows: pic_modele, pic_perso, pict_aucun, then the two
    // blue buttons.
    std::array<int32_t, 3> ImagesModes{};
    std::array<int32_t, 2> ImagesBoutons{};
    QTimer TimerPointcoupe;
    ImageModeleAssistant* Travail() { return m_travail.get(); }

    // ControlesAssistantGraphique. Writing `x` or `y` from the code restarts no timer: only the
    // user's edits do, so the refresh the timer makes does not call itself again.
    QString Texte(Champ champ) const override;
    void DefinirTexte(Champ champ, const QString& texte) override;
    void ActiverChampImage(bool actif) override;
    void ActiverRetouche(bool actif) override;
    void MontrerAvertissement(bool visible) override;
    void AfficherApercu(const QImage& apercu) override;
    void MontrerApercu(bool visible) override;
    int32_t PositionListeCategories() const override;
    int32_t PositionListePages() const override;
    void DefinirPositionListeCategories(int32_t position) override;
    void DefinirPositionListePages(int32_t position) override;
    void LaisserPasserEvenements() override;
    void Sablier(bool actif) override;

    // Controls.
    QLabel* pic_modele = nullptr;
    QLabel* pic_perso = nullptr;
    QLabel* pict_aucun = nullptr;
    std::array<QLabel*, 2> PictureAssistant{};
    QFrame* Framepredefini = nullptr;
    QFrame* Frameimagemodele = nullptr;
    QLabel* img_nothing = nullptr;
    QLineEdit* nommodele = nullptr;
    QLineEdit* nomtheme = nullptr;
    QComboBox* ComboPositionCategories = nullptr;
    QComboBox* ComboPositionPages = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QComboBox* ComboTaille = nullptr;
    QPushButton* CmdBoutonCateg = nullptr;
    QPushButton* CmdBoutonPages = nullptr;
    QLineEdit* nomboutonrubriques = nullptr;
    QLineEdit* nomboutonpages = nullptr;
    QLineEdit* imgmodele = nullptr;
    QPushButton* cmdsitegraphic = nullptr;
    QPushButton* cmd_searchmodele = nullptr;
    QPushButton* cmdimgmodele = nullptr;
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QLineEdit* largeur = nullptr;
    QLineEdit* hauteur = nullptr;
    QLineEdit* Taille = nullptr;
    QLabel* labelwarning = nullptr;
    QLabel* ApercuGeneral = nullptr;
    QToolButton* CommandValider = nullptr;

public slots:
    // The cancel, from Escape and the title bar's close; nothing while a picture is being worked.
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* construirePredefini();
    QWidget* construireImageModele();
    void dessinerModes(int32_t perso, int32_t modele, int32_t aucun);
    void dessinerBouton(int index, int32_t position);
    void viderChampsImage();
    // The position lists show the record's menu positions.
    void afficherPositions();
    void choisirImagePerso();
    QString donnees() const;

    WebSite* m_site = nullptr;
    WebSite m_siteOuvert; // the record as the opening found it, put back by a cancel
    Connexion* m_con = nullptr;
    WebUtils m_utils;
    std::unique_ptr<ImageModeleAssistant> m_travail;
    QString m_donneesTravail; // the data folder the picture work was made for
    bool m_remplissage = false; // the window fills its lists: their handlers stay quiet
    bool m_valide = false;
    // Up while the picture is worked: the window refuses clicks meanwhile.
    SablierBascule m_sablier;
};
