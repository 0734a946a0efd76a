#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QComboBox;
class QToolButton;

// "Choisissez un modèle": one of the project's model lines (ModeleContenuLigne above 0). Hidden,
// not destroyed, between openings.
class frmChoixModeleObjet : public QDialog
{
    Q_OBJECT

public:
    explicit frmChoixModeleObjet(QWidget* parent = nullptr);

    // The chosen line's number, -1 when cancelled or when no listed line is chosen. `numero`
    // is kept for the caller and not used.
    int32_t Ouvrir(Connexion& con, int32_t numero);

    QComboBox* listeligne = nullptr;
    QToolButton* cmdValider = nullptr;
    QToolButton* cmdAnnuler = nullptr;

private:
    Connexion* m_con = nullptr;
    int32_t m_numero = 0;
    int32_t m_resultat = -1;
};
