#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class CListeModele;
class Connexion;
class DessinModele;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class cModele;
class frmNomProjet;

// The list picture of the chooser: shows the thumbnails and reports the pointer in its pixels.
class ListeVignettes : public QWidget
{
public:
    explicit ListeVignettes(QWidget* parent);
    QImage Image;
    std::function<void(int, int)> Survol;
    std::function<void()> Clic;
    std::function<void()> DoubleClic;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The page-template chooser: a tree of the model sources (the page-model library of the program
// folder and the projects registered in the current project) and their categories, the models
// of the chosen category as thumbnails four a row, and the selected model's name and lines,
// paged three at a time. Validation hands back the chosen page and its source.
class frmModelePage : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ColonnesGrille = 4;
    static constexpr int PasX = 132;
    static constexpr int PasY = 166;
    static constexpr int LargeurListe = 533;
    static inline const QString NomRacine = QStringLiteral("Projets OV");
    static inline const QString NomBibliotheque = QStringLiteral("Projet modèle");

    explicit frmModelePage(QWidget* parent = nullptr);
    ~frmModelePage() override;

    // Shows the chooser on the project of `con`, `chemin` being the program folder. True when a
    // model was validated: `n` is its page number in the source, `chemdest` and `nomdest` the
    // source's folder and name, `condest` the source's connection, from then on the caller's.
    // Cancelled: false, and the four outputs keep their values.
    bool Ouvrir(Connexion& con, int32_t& n, const QString& chemin, QString& chemdest, QString& nomdest,
                std::unique_ptr<Connexion>& condest);

    void ActiveDetailModele(bool actif);
    // Draws the working model at (x, y) of the list picture from its line `premiereLigne`.
    void CreateGraphicModele(int16_t x, int16_t y, int16_t premiereLigne);

    // The commands, as the controls call them.
    void ConstruireArbre();
    void TreeViewBouton_NodeClick(QTreeWidgetItem* noeud);
    void PictureBouton_MouseMove(int x, int y);
    void PictureBouton_Click();
    void PictureBouton_DblClick();
    void cmdnext_Click();
    void cmdprev_Click();
    void cmd_new_Click();
    void CommandValider_Click();
    void CmdAnnuler_Click();

    // What the window holds, for its callers and tests.
    int NombreModeles() const { return m_nombre; }
    int IndiceSelectionne() const { return m_selection; }
    const QString& NomSource() const { return m_nomSource; }
    const QString& DossierSource() const { return m_dossierSource; }
    CListeModele& Liste() { return *m_liste; }
    QTreeWidgetItem* Noeud(const QString& cle) const;
    bool EnChargement() const { return m_chargement; }

    QTreeWidget* TreeViewBouton = nullptr;
    QPushButton* cmd_new = nullptr;
    QPushButton* cmd_sup = nullptr;
    QGroupBox* FrameModele = nullptr;
    QLineEdit* NomModele = nullptr;
    QLabel* LabelNbLigne = nullptr;
    QLineEdit* NbLigne = nullptr;
    QSpinBox* UpDownLigne = nullptr;
    QPushButton* cmdprev = nullptr;
    QLabel* labeldeb = nullptr;
    QLabel* Labelsur = nullptr;
    QLabel* labelfin = nullptr;
    QPushButton* cmdnext = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;
    QScrollArea* picScrollBox = nullptr;
    ListeVignettes* PictureBouton = nullptr;
    QWidget* Shape1 = nullptr;
    QProgressBar* ProgressCharge = nullptr;
    QLabel* Labelindice = nullptr;
    // Shows a page of the library; the preview window by default.
    std::function<void(const QString&)> Previsualiser;

private:
    void ajouterCategories(QTreeWidgetItem* parent, Connexion& source, int numeroSource, const QString& sql);
    void chargerListe(const QString& categorie);
    void placerSurligne(int colonne, int rangee);
    void afficherPagination(cModele& entree);
    void redessinerSelection();
    std::shared_ptr<cModele> entreeSelectionnee() const;

    Connexion* m_con = nullptr;
    QString m_chemin;
    QString m_nomSource;
    QString m_dossierSource;
    std::unique_ptr<Connexion> m_source;
    std::unique_ptr<CListeModele> m_liste;
    std::shared_ptr<cModele> m_travail;
    std::unique_ptr<DessinModele> m_dessin;
    QTreeWidgetItem* m_dernierNoeud = nullptr;
    QString m_derniereCle;
    int m_nombre = 0;
    int m_colonne = -1;
    int m_rangee = -1;
    int m_survol = -1;
    int m_selection = -1;
    bool m_verrou = false;
    bool m_valide = false;
    bool m_chargement = false;
    // A tree click that came while a category loaded: handled once the loading ends.
    QTreeWidgetItem* m_noeudEnAttente = nullptr;
    // Kept between registrations: it shows the path chosen last.
    frmNomProjet* m_nomProjet = nullptr;
};
