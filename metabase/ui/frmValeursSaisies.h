#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QLabel;
class QListWidget;
class QToolButton;

// "Valeurs déjà existantes": the fields of every table that use one criterion, one of which
// the field dialog copies its values from. Made for one use.
class frmValeursSaisies : public QDialog
{
    Q_OBJECT

public:
    explicit frmValeursSaisies(QWidget* parent = nullptr);

    // Lists the fields of criterion NumCritere and shows the dialog modally. The NumChamp of the
    // field clicked last, -1 when cancelled, 0 when validated with none clicked.
    static int32_t Ouvrir(int32_t NumCritere, Connexion& con, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* Listeval = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

private:
    void Charger(int32_t NumCritere, Connexion& con);

    int32_t m_resultat = 0;
};
