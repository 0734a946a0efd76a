#pragma once

#include <QGroupBox>
#include <cstdint>

struct DefinitionChamp;
class Connexion;
class QComboBox;
class QLabel;
class QRadioButton;

// "Relation avec un autre produit": the table of the grouping a Relation field points at, the
// field of that table that describes the linked record, and how the link is shown.
class PanneauRelation : public QGroupBox
{
    Q_OBJECT

public:
    PanneauRelation(DefinitionChamp& champ, QWidget* parent);

    // The relation stored for field NumChamp, when it has one.
    void ChargerRelation(int32_t NumChamp, Connexion& con);
    // The tables of the grouping, the related table chosen (else the first) with its fields.
    void Charger(int32_t NumGroupement, Connexion& con);

    QLabel* LabelProduit = nullptr;
    QComboBox* ComboListeProduit = nullptr;
    QLabel* LabelReferent = nullptr;
    QComboBox* ComboChampReferent = nullptr;
    QGroupBox* frameAffichage = nullptr;
    QRadioButton* optionRelationAff[3] = {};

private:
    void ComboListeProduit_Click();

    DefinitionChamp& m_champ;
    Connexion* m_con = nullptr;
};
