#pragma once

#include "studio/commandes/CreationProjet.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// "Assistant de création de projet": four steps over one window. Step 1 takes a name and a
// parent folder and creates the project (CreationProjet); step 2 picks a site template and a
// theme; step 3 a structure model, whose categories are made on leaving it; step 4 closes.
// Only "Valider" on step 4 finishes the project. The close button, Escape, "Annuler" and the
// link to existing projects leave it at any step, after asking when a name typed or a project
// made would be lost; a project left so is removed with every trace of it. Going back from
// step 2 to step 1 removes the project too, so that its name can be changed.
class frmAssistantCreationProjet : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Titre = QStringLiteral("Assistant de création de projet");
    static inline const QString QuestionQuitter =
        QStringLiteral("Êtes-vous sûr de vouloir quitter l'assistant de création de projet ?");
    static inline const QString ModeleParDefaut =
        QStringLiteral("(Choisissez un modèle de site en cliquant sur le bouton bleu)");
    static inline const QString ThemeParDefaut = QStringLiteral("(Choisissez un thème en cliquant sur le bouton bleu)");
    // Step 2 while no template chooser is installed: the site keeps the appearance the creation
    // gives it, and the step says so in place of its boxes and button.
    static inline const QString TitreSansChoix = QStringLiteral("Votre site est créé avec l'apparence par défaut");
    static inline const QString TexteSansChoix =
        QStringLiteral("Le choix d'un modèle de site et d'un thème n'est pas encore disponible dans cette version. "
                       "Cliquez sur la flèche de droite pour choisir la structure de votre site.");

    // The pictures of the arrows, by their number in the image list.
    enum ImageFleche { GaucheActive = 1, GaucheInactive = 2, DroiteActive = 3, DroiteInactive = 4 };

    explicit frmAssistantCreationProjet(QWidget* parent = nullptr);
    ~frmAssistantCreationProjet() override;

    // Runs the wizard modally. Finished through "Valider", the new project's temporary files are
    // removed and both connections committed and closed, and the project file is returned; left
    // any other way, the project is abandoned and the text is empty. After the link to existing
    // projects the start screen opens what the user chooses there.
    QString Ouvrir();

    // State, as the window shows it.
    int Etape() const { return m_etape; } // 0 to 3
    int ImageGauche() const { return m_imageGauche; }
    int ImageDroite() const { return m_imageDroite; }
    int BoutonSurligne() const { return m_surligne; } // -1: none
    // The creation under way (null outside Ouvrir).
    CreationProjet* Creation() { return m_creation.get(); }

public slots:
    // Escape, the close button and "Annuler": leaves the wizard, asking first when something
    // would be lost.
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    bool event(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void construire();
    QPushButton* boutonImage(const QString& nom, QWidget* parent, const QRect& place);
    QLabel* texte(const QString& nom, const QString& libelle, QWidget* parent, const QRect& place, bool gras = false);

    void suivant();
    void precedent();
    void choisirDossier();
    void choisirModeleSite();
    void lienProjetsExistants();
    void valider();
    // Whether the user agrees to leave: asked only when a name typed or a project made would be lost.
    bool quitterConfirme();

    bool creerProjet();
    void chargerModelesRubrique();
    void afficherModeleRubrique(int32_t numero);

    void montrerCadre(int etape);
    void flecheGauche(bool active);
    void flecheDroite(bool active);
    void surligner(int bouton);
    void nomParDefaut(QLineEdit* boite, const QString& texte);
    void nomTrouve(QLineEdit* boite, const QString& texte);
    QPixmap image(const QString& nom) const;

    std::unique_ptr<CreationProjet> m_creation;
    int m_etape = 0;
    int m_imageGauche = GaucheActive;
    int m_imageDroite = DroiteActive;
    int m_surligne = -1;
    bool m_lienExistants = false;

    std::array<QFrame*, 4> m_cadres{};
    QLineEdit* NomProjet = nullptr;
    QLineEdit* CheminCreation = nullptr;
    std::array<QPushButton*, 2> PictureAssistant{};
    QList<QWidget*> m_choixModele; // what step 2 shows with a chooser
    QList<QWidget*> m_sansChoix; // and without
    QLineEdit* nommodele = nullptr;
    QLineEdit* nomtheme = nullptr;
    QListWidget* ListeMod = nullptr;
    QTreeWidget* TreeGeneral = nullptr;
    QPushButton* CommandValider = nullptr;
    QPushButton* img_projet_existant = nullptr;
    QPushButton* CommandAnnuler = nullptr;
    QPushButton* cmdleft = nullptr;
    QPushButton* cmdright = nullptr;
};
