#pragma once

#include "studio/pages/EditeurCategorie.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Propriétés de la rubrique": the category properties dialog. It writes the user's choices
// into the record while shown; confirmation checks the label and copies it into the record.
class frmCategorie : public QDialog, public EditeurCategorie
{
    Q_OBJECT

public:
    explicit frmCategorie(QWidget* parent = nullptr);

    // Returns false when confirmed, true when cancelled.
    bool Ouvrir(WebCategorie& categorie, bool modification, Connexion* connexion) override;
    // Ouvrir without the modal loop, for a dialog shown by other means.
    void Preparer(WebCategorie& categorie, bool modification, Connexion* connexion);
    // The confirmation: false with a message when the label is empty or taken.
    bool Valider();

    static inline const QString MessageLibelleVide =
        QStringLiteral("Vous n'avez pas précisé de libellé pour cette catégorie.");
    static inline const QString MessageLibelleExistant =
        QStringLiteral("Ce nom de catégorie existe déjà, veuillez en choisir un autre.");
    static inline const QString MessageBoutonSansModele =
        QStringLiteral("Attention, vous devez définir un bouton par défaut dans l'interface de site pour activer cette option");

    QLineEdit* TextLibelle = nullptr; // at most 40 characters
    QComboBox* ComboType = nullptr; // page types, only when creating
    QCheckBox* CheckBouton = nullptr;
    QLineEdit* TextBouton = nullptr;
    QCheckBox* CheckBoutonSel = nullptr;
    QLineEdit* TextBoutonSel = nullptr;
    QCheckBox* CheckAcces = nullptr;
    QLineEdit* TextUrl = nullptr;
    QCheckBox* CheckUrlTarget = nullptr;

private:
    void choisirBouton(QCheckBox* case_, QLineEdit* chemin, QString& membre);

    WebCategorie* m_categorie = nullptr;
    Connexion* m_connexion = nullptr;
    bool m_annule = true;
};
