#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QGroupBox;
class QRadioButton;
class QToolButton;
class WebAdvancedTab;

// "Suppression de lignes ou colonnes": whether the selection's rows or its columns go. Made once
// for the program's life; the option chosen last stays selected.
class frmSuppLC : public QDialog
{
    Q_OBJECT

public:
    static frmSuppLC& Instance();

    // Names the selection's rows and columns of `tableau` in the options and shows the dialog
    // modally; 1 when confirmed, 0 when cancelled. quoi: "ligne" or "colonne".
    int32_t Ouvrir(const WebAdvancedTab& tableau, QString& quoi);

    QGroupBox* inserer = nullptr;
    QRadioButton* OptionL = nullptr;
    QRadioButton* OptionC = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

private:
    explicit frmSuppLC(QWidget* parent = nullptr);

    int32_t m_resultat = 0;
};
