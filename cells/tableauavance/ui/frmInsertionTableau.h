#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QGroupBox;
class QLineEdit;
class QToolButton;
class FlechesHautBas;

// "Ajout d'un tableau": the name and the size of a new advanced table. Made once for the
// program's life; the counts chosen last are shown at the next opening.
class frmInsertionTableau : public QDialog
{
    Q_OBJECT

public:
    static frmInsertionTableau& Instance();

    // Shows `nom` and the dialog modally; 1 when confirmed, 0 when cancelled. The counts handed
    // back are whole numbers from 1 to 10: a box left empty counts its up-down's value. The counts
    // passed in are not shown.
    int32_t Ouvrir(int32_t& nblignes, int32_t& nbcolonnes, QString& nom);

    QGroupBox* Initialisation = nullptr;
    QLineEdit* NomTab = nullptr;
    QLineEdit* nombrelignes = nullptr;
    FlechesHautBas* UpDownLigne = nullptr;
    QLineEdit* nombrecolonnes = nullptr;
    FlechesHautBas* UpDownColonne = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    explicit frmInsertionTableau(QWidget* parent = nullptr);
    // A count box typed into: kept within 1 to 10 by its up-down.
    static void corrigerNombre(QLineEdit* boite, FlechesHautBas* hautBas);
    static int32_t compte(const QLineEdit* boite, const FlechesHautBas* hautBas);

    int32_t m_resultat = 0;
};
