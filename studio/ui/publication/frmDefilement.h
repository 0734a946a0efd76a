#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;

// "Transfert en cours . . .": the item in progress and the overall progress of a transfer. Its
// drivers show it without making it modal, set its controls directly and hide it at the end.
// It stays above its owner, the main window, while visible.
class frmDefilement : public QDialog
{
    Q_OBJECT

public:
    explicit frmDefilement(QWidget* proprietaire = nullptr);
    // Clears the owner's transfer-cancel flag, when one was given.
    ~frmDefilement() override;

    QGroupBox* Frame1 = nullptr;
    QLabel* encours = nullptr;
    QProgressBar* Progressuploadfile = nullptr;
    QProgressBar* Progressupload = nullptr;
    QLabel* total = nullptr;

    // The main window's transfer-cancel flag, set to false when the window goes.
    bool* BoolAnnulTransfert = nullptr;

protected:
    void reject() override; // no close box
};
