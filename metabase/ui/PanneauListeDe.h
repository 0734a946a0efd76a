#pragma once

#include <QGroupBox>
#include <cstdint>

struct DefinitionChamp;
class Connexion;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Liste des produits liés pour le produit suivant": for a "Liste de relation" field, the
// relation of another table pointing at this one whose records the field lists, their
// description, what may be done to them from the list and the styles of its form and links.
class PanneauListeDe : public QGroupBox
{
    Q_OBJECT

public:
    PanneauListeDe(DefinitionChamp& champ, QWidget* parent);

    // The relation list stored for field NumChamp, when it has one.
    void ChargerListeDe(int32_t NumChamp, Connexion& con);
    // The relations pointing at table `table`; false when there is none.
    bool Charger(int32_t table, Connexion& con);
    // The samples of the form style and the link style, "(Aucun)" for none.
    void AfficheStyles();
    // The relation a save writes the list for: -1 unless a relation and an advanced text are
    // both chosen.
    int32_t RelationChoisie() const;

    QLabel* LabelTypeListeDe = nullptr;
    QComboBox* ComboTypeListeDe = nullptr;
    QLabel* LabelChampDescript = nullptr;
    QComboBox* ComboChampDescriptListede = nullptr;
    QGroupBox* frameTexteAvance = nullptr;
    QComboBox* comboTexteAvanceListeDe = nullptr;
    QPushButton* CmdAjouteTexteAvance = nullptr;
    QPushButton* CmdModifTexteAvance = nullptr;
    QCheckBox* ModifPossible = nullptr;
    QCheckBox* SuppPossible = nullptr;
    QPushButton* CommandStyleTitrePage = nullptr;
    QLabel* TextStyleTitrePage = nullptr;
    QPushButton* CommandStyleLien = nullptr;
    QLabel* TextStyleLien = nullptr;

private:
    void ComboTypeListeDe_Click();
    void ModifPossible_Click();
    void SuppPossible_Click();
    void choisirStyle(bool lien);

    DefinitionChamp& m_champ;
    Connexion* m_con = nullptr;
};
