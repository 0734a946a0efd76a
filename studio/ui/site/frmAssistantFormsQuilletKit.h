#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

// "Assistant de création de formulaires": picks a data table of a grouping, a category of the
// site and any of the four forms, then has CreationFormulaires add their pages.
class frmAssistantFormsQuilletKit : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Titre = QStringLiteral("Assistant de création de formulaires");
    // Shown, title "Attention", when a form is ticked without a table or a category to use.
    static inline const QString MessageChoixManquant =
        QStringLiteral("Choisissez un module et une rubrique pour créer les formulaires.");
    // Asked once a modification page is made for a table without rights (%1: its name), which the
    // site opens to every visitor; Oui opens the table's rights.
    static inline const QString MessageSansDroits = QStringLiteral(
        "La table «\u00a0%1\u00a0» n'a aucun droit d'accès : sur le site, tout visiteur pourra modifier et supprimer ses "
        "enregistrements depuis la page de modification.\nVoulez-vous définir maintenant qui peut le faire ?");

    // Said, with the title above, once the pages are made: the forms' pages stay out of the
    // menus, so the owner is told where they are.
    static QString MessagePagesCreees(const QString& rubrique, const QStringList& pages);

    explicit frmAssistantFormsQuilletKit(QWidget* parent = nullptr);
    ~frmAssistantFormsQuilletKit() override;

    // Fills the window from the project on `con`, shows it modally and returns true after OK
    // (whether or not anything was made), false after cancel. Everything is written through con.
    // The grouping's table `numTable` comes chosen when listed, else the first.
    bool Ouvrir(int32_t numgroupement, Connexion* con, Connexion* conVezuzIde, int32_t numTable = -1);

    QLabel* nomgroupement = nullptr;
    QComboBox* ListCategs = nullptr;
    QComboBox* listrubrique = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* frmSaisie = nullptr;
    QCheckBox* frmModif = nullptr;
    QCheckBox* frmRecherche = nullptr;
    QCheckBox* frmPagedetail = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

public slots:
    void reject() override;

private:
    void construire();
    void valider();
    // After a modification page is made: for a table without rights, says what the site will
    // allow and offers the table's rights in the designer's table editor.
    void proposerDroits();

    Connexion* m_con = nullptr;
    Connexion* m_conVezuzIde = nullptr;
    bool m_resultat = true;
};
