#pragma once

#include <QDialog>

class QRadioButton;
class QToolButton;

// "Mode de génération": static or dynamic site, neither chosen at first. The dialog reads no
// setting; a caller reads the options itself. Hidden, not destroyed, between openings.
class frmModeGeneration : public QDialog
{
    Q_OBJECT

public:
    explicit frmModeGeneration(QWidget* parent = nullptr);

    // True when the user validated. The argument is not used.
    bool Ouvrir(int inutilise = 0);

    QRadioButton* Optiongen[2] = {nullptr, nullptr};
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

private:
    bool m_resultat = false;
};
