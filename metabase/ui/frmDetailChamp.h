#pragma once

#include "metabase/DefinitionChamp.h"

#include <QDialog>
#include <cstdint>

class Connexion;
class FenetreConcepteur;
class PanneauFichiersAutres;
class PanneauListeDe;
class PanneauRelation;
class PanneauValeurUnique;
class PanneauValeurs;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// "Caractéristiques du critère": one field of a designed table, a criterion placed in a table,
// with where it shows, its display size, input mask and required flag, its data type and the
// definitions of that type. Saving writes the field again under a new number. Made for one use.
class frmDetailChamp : public QDialog
{
    Q_OBJECT

public:
    explicit frmDetailChamp(QWidget* parent = nullptr);

    // Opens the dialog on field numChamp (-1: a new field of the criterion and table selected
    // in the designer) and returns once it is closed: the field's new number after a save,
    // numChamp after a cancel or when the dialog cannot open.
    int32_t Ouvrir(Connexion& con, FenetreConcepteur& fenetre, int32_t numChamp);

    // Shows and prepares the panel of the current type; false when a relation list has no
    // relation to list.
    bool ChoixType();

    // The field's index among the types offered (NumTypeData - 2; 8 "Valeurs déjà définies").
    int16_t OptionType() const { return m_optionType; }
    const DefinitionChamp& Champ() const { return m_champ; }

    QLabel* LabelCritere = nullptr;
    QLineEdit* nomcritere = nullptr;
    QGroupBox* frameAffiche = nullptr;
    QRadioButton* CheckAffiche[4] = {};
    QLabel* LabelTaille = nullptr;
    QLineEdit* Taillechampx = nullptr;
    QLabel* LabelFormat = nullptr;
    QComboBox* ComboTypeControle = nullptr;
    QCheckBox* CheckObligatoire = nullptr;
    QGroupBox* frameDefinition = nullptr;
    QRadioButton* optype[9] = {};
    PanneauValeurUnique* frmunique = nullptr;
    PanneauValeurs* frmmul = nullptr;
    PanneauRelation* frameproduit = nullptr;
    PanneauListeDe* FrameListeDe = nullptr;
    PanneauFichiersAutres* frameFichAutres = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

private:
    void chargerMasques();
    // False when the designer has no table or no criterion selected.
    bool chargerNouveau();
    void chargerExistant(int32_t numChamp);
    void optype_Click(int index);
    // Only a Texte field keeps an input mask and the required flag.
    void sansFormat();
    void selectionnerType();
    // The values of field numChamp into the panels, the field continuing as its type.
    void copierValeurs(int32_t numChamp);
    void CmdValider_Click();

    Connexion* m_con = nullptr;
    FenetreConcepteur* m_fenetre = nullptr;
    DefinitionChamp m_champ;
    int16_t m_optionType = 1;
    int32_t m_ancienNumChamp = -1;
    bool m_existant = false;
    int32_t m_tableListeDe = -1;
    int32_t m_resultat = -1;
    // A yes/no default just loaded or copied stays selected once.
    bool m_ouiNonGarde = false;
};
