#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class WebMenu;

// "Gestion des rubriques": which categories the site menu shows and in which order, and adding,
// modifying and deleting categories. Adding, modifying and deleting act on the database at once
// through WebCategorie; ticks and order live in the list until the window is confirmed. The
// window has no cancel: it closes only through confirmation.
class frmWebMenu : public QDialog
{
    Q_OBJECT

public:
    explicit frmWebMenu(QWidget* parent = nullptr);

    // Fills the list from the menu's connection, shows the window modally and returns true
    // once the user has confirmed it.
    bool Ouvrir(WebMenu& menu);
    // Ouvrir without the modal loop: fills the list for a window shown by other means.
    void Preparer(WebMenu& menu);
    bool Resultat() const { return m_resultat; }

    // Refills the list from the database and selects row n (1-based) when it exists.
    void ChargerListe(int n);

    // Message texts.
    static inline const QString TitreAttention = QStringLiteral("Attention");
    static inline const QString TitreErreur = QStringLiteral("Erreur");
    static inline const QString MessageModifierSansSelection =
        QStringLiteral("Vous devez sélectionner une catégorie pour le modifier");
    static inline const QString MessageSupprimerSansSelection =
        QStringLiteral("Vous devez sélectionner une catégorie pour la supprimer");
    static inline const QString MessageMonterSansSelection =
        QStringLiteral("Vous devez sélectionner une catégorie pour le déplacer");
    static inline const QString MessageDescendreSansSelection =
        QStringLiteral("Vous devez sélectionner une catégorie pour la déplacer");
    static inline const QString QuestionSuppression =
        QStringLiteral("Êtes-vous sûr de vouloir supprimer cette catégorie ?\r\n"
                       "Attention ! Cette action entraîne la suppression des pages associées");
    static inline const QString TitreSuppression = QStringLiteral("Suppression d'une catégorie");

public slots:
    void reject() override; // no cancel: Escape does nothing

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Ajouter();
    void Modifier();
    void Supprimer();
    void Deplacer(int sens);
    void Valider();
    void majBoutons(QListWidgetItem* ligne);
    QListWidgetItem* nouvelleLigne(int32_t numero, const QString& libelle, bool coche, bool image);
    static int32_t numeroLigne(const QListWidgetItem* ligne);
    Connexion* connexion() const;

    WebMenu* m_menu = nullptr;
    bool m_resultat = false;
    bool m_remplissage = false;
    QListWidget* ListeType = nullptr;
    QPushButton* CmdAjouter = nullptr;
    QPushButton* CmdModifier = nullptr;
    QPushButton* CmdSupprimer = nullptr;
    QToolButton* CmdUp = nullptr;
    QToolButton* CmdDown = nullptr;
    QLabel* Labeltextecocher = nullptr;
    QPushButton* CmdValider = nullptr;
};
