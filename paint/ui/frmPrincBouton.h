#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Choix du type de bouton": the folders of button models as a tree, the models of the chosen
// folder as a grid of previews painted in the chosen colour over the menu colour (the user's own
// models unpainted), and the colour: a palette, a hexadecimal code and a swatch that opens the
// colour picker. Models are the PNG files of the program folder's "modeles" sub-folders and of
// the user's own folder (CheminModele::DossierPersonnalises).
class frmPrincBouton : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrincBouton(QWidget* parent = nullptr);

    // Modal. The chosen model's full path, or empty text when cancelled; on a choice Coul
    // receives the chosen colour. r, g, b paint the previews until another colour is picked;
    // R_fond, G_fond, B_fond are the menu colour; chem the program folder; boutonsel the current
    // model as stored ("\modeles\<folder>\<file>.png"), framed and selected when shown.
    QString Ouvrir(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond, int32_t B_fond,
                   const QString& chem, Connexion* con, const QString& boutonsel);

    // What the window shows, for its callers' tests.
    const QStringList& Modeles() const { return m_modeles; }
    int CelluleChoisie() const { return m_cellule; }
    QString DossierCourant() const { return m_dossier; }
    QString Resultat() const { return m_resultat; }
    int32_t CouleurChoisie() const { return m_couleur; }
    const QImage& Apercu() const { return m_apercu; }

    QTreeWidget* TreeViewBouton = nullptr;
    QFrame* picScrollBox = nullptr;
    QLabel* PictureBouton = nullptr;
    QScrollBar* vscScroll = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* picPalette = nullptr;
    QLabel* Labelchoixcouleur = nullptr;
    QLineEdit* txCol = nullptr;
    QLabel* ColorSelDef = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void remplirArbre(const QString& boutonsel);
    void montrerDossier();
    void changerDossier(QTreeWidgetItem* noeud);
    void disposerDefilement();
    void placerCadre(QPoint cellule);
    bool celluleValide(QPoint cellule) const;
    void sourisApercu(QEvent* evenement);
    void sourisPalette(QEvent* evenement);
    void choisir(bool fermer);
    void codeChange();
    void choisirCouleurSwatch();
    void montrerCouleurSwatch(int32_t couleur);

    Connexion* m_con = nullptr;
    QString m_programme;
    QStringList m_modeles;
    int m_lignes = 0;
    QString m_dossier;
    int m_cellule = -1;
    QPoint m_dernierClic{-1, -1};
    bool m_verrou = false;
    int32_t m_couleur = 0;
    int32_t m_rouge = 0, m_vert = 0, m_bleu = 0;
    int32_t m_rougeFond = 0, m_vertFond = 0, m_bleuFond = 0;
    int32_t m_couleurSwatch = 0;
    bool m_occupe = false;
    QString m_fichierPreselectionne;
    QString m_resultat;
    QImage m_apercu;
    QImage m_palette;
};
