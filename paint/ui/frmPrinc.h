#pragma once

#include "paint/ModeleEditeurImage.h"

#include <QDialog>
#include <QList>
#include <cstdint>
#include <functional>

class Connexion;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class VueImageEditeur;
class frmCadre;
class frmColoriser;

// The image editor "OrvanePaint 3.0": a picture file of the project (or a scanned picture) with
// its effects, tools, zoom and history; in cut mode two guide lines measure the site's menus on
// its model picture. The work is done by ModeleEditeurImage; the window shows it and turns the
// user's commands into its calls.
class frmPrinc : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrinc(QWidget* parent = nullptr);
    ~frmPrinc() override;

    // Opti 1 opens the file `nom`, any other value scans a picture that is saved as `nom`.
    // Modal and maximised; true when the picture was saved. The measured menu sizes are written
    // back when the user accepted them.
    bool Ouvrir(const QString& nom, int16_t Opti, Connexion* con, bool decoupage, int32_t& t_categ,
                int32_t& t_pages, int32_t p_categ, int32_t p_pages);

    // The opening without showing the window: false when a scan could not be made.
    bool Preparer(const QString& nom, int16_t Opti, Connexion* con, bool decoupage, int32_t t_categ,
                  int32_t t_pages, int32_t p_categ, int32_t p_pages);

    ModeleEditeurImage& Modele() { return m_modele; }

    // The scanner behind "Sélectionner la source" and "Scanner", SANE's unless another is
    // installed: choosing a device answers whether one was chosen; acquiring answers the
    // picture, null on a failure.
    struct Scanner {
        std::function<bool(QWidget*)> ChoisirSource;
        std::function<QImage(QWidget*)> Acquerir;
    };
    static void InstallerScanner(Scanner scanner);

    // --- commands of the menus, the tool panel and the mouse ---
    void selectsource_Click();
    void Scanner_Click();
    void savefichier_Click();
    void quitterfichier_Click();
    void Annuler_Click();
    void retablir_Click();
    void Zoom_Click(int entree);
    void Valider_Click();
    void CmdAnnuler_Click();
    void decouper_Click();
    void cmdsel_Click();
    void cmdpot_Click();
    void cmdtolerance_Click();
    void ColorSelDef_Click();
    void ChoisirCouleurPalette(QPoint point);
    void Remplir(QPointF point);

    // The effect commands: each asks its value where it has one, then changes the picture in one
    // history step; a cancel or a value that changes nothing leaves no step.
    void coloriser_Click();
    void Brightness_Click();
    void Brightness_more_Click();
    void niveau_gris_Click();
    void negatif_Click();
    void anti_yeux_rouges_Click();
    void ombre_Click();
    void ombre_more_Click();
    void contrast_Click();
    void contrast_more_Click();
    void cadre_Click();
    void lisser_Click();
    void lisser_more_Click();
    void Bruit_Click();
    void flou_Click();
    void flou_more_Click();
    void Mosaique_Click();
    void contour_Click();
    void cmdemboss_Click();
    void Renverser_Click();
    void Retourner_Click();
    void inverser_Click();
    void rotation_Click();
    void redimensionner_Click();

    // Runs one change of the picture as a history step and shows the result.
    bool AppliquerEffet(const std::function<bool(QImage&)>& effet);

    int32_t CouleurRemplissage() const { return m_couleurRemplissage; }
    int32_t Tolerance() const;
    QToolButton* BoutonOutil(int index) const { return m_outils.value(index); }
    QAction* Action(const QString& nom) const;

    static constexpr int NombreOutils = 14;
    static const char* const InfoBulles[NombreOutils];

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void reject() override;

private:
    void construire();
    QMenu* menuFichier();
    QMenu* menuEdition();
    QMenu* menuImage();
    QMenu* menuEffets();
    QFrame* panneauOutils();
    QFrame* panneauEffets();
    QAction* ajouterAction(QMenu* menu, const QString& objet, const QString& texte, void (frmPrinc::*commande)(),
                           const QKeySequence& raccourci = {});
    void executerOutil(int index);
    // The frame and hue dialogs live as long as the editor, so that each opening finds the
    // width and the colour of the last one.
    frmCadre& dialogueCadre();
    frmColoriser& dialogueTeinte();
    void dessinerPalette();

    void rafraichir();
    void afficherSelection();
    void afficherLecture();
    void placerLignesDepart();
    void definirCouleurRemplissage(int32_t couleur);
    QImage acquerir();
    void finirNumerisation(const QImage& image, bool etapeHistorique);

    void vueAppui(QPointF position, Qt::MouseButton bouton);
    void vueDeplacement(QPointF position, Qt::MouseButtons boutons);
    void vueRelache(QPointF position, Qt::MouseButton bouton);

    ModeleEditeurImage m_modele;
    Connexion* m_con = nullptr;
    int32_t m_couleurRemplissage = 0xFFFFFF;
    bool m_lignesPlacees = false;
    bool m_echecTwain = false;
    QString m_appareil; // the scanning device chosen

    QScrollArea* m_boite = nullptr;
    VueImageEditeur* m_vue = nullptr;
    QComboBox* m_zoom = nullptr;
    QLabel* m_tolerance = nullptr;
    QGroupBox* m_groupeTolerance = nullptr;
    QToolButton* m_couleurDef = nullptr;
    QLabel* m_palette = nullptr;
    QLabel* m_couleurLue = nullptr;
    QLabel* m_codeR = nullptr;
    QLabel* m_codeG = nullptr;
    QLabel* m_codeB = nullptr;
    QLabel* m_panneauChemin = nullptr;
    QLabel* m_panneauTaille = nullptr;
    QLabel* m_panneauPosition = nullptr;
    QLabel* m_panneauTraitement = nullptr;
    QList<QToolButton*> m_outils;
    QAction* m_annuler = nullptr;
    QAction* m_retablir = nullptr;
    QAction* m_scanner = nullptr;
    frmCadre* m_cadre = nullptr;
    frmColoriser* m_teinte = nullptr;
};
