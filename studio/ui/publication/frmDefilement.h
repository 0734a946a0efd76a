#pragma once

#include "studio/publishing/AffichageTransfert.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;
class SuiviNumerotation;

// "Transfert en cours . . .": the item in progress and the overall progress of a transfer. Its
// drivers show it without making it modal, set its controls directly and hide it at the end.
// It stays above its owner, the main window, while visible. The dial-up tells its progress in
// `encours` too (Suivi). The site transfer drives it as its display.
class frmDefilement : public QDialog, public AffichageTransfert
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

    // The dial-up's progress in `encours` of the program's transfer window, which the first
    // text loads without showing it; a failed dial hides the window. The program installs it.
    static SuiviNumerotation* Suivi();
    // `encours` bold and red for a failure, else in normal weight and black.
    void MarquerEchec(bool echec);

    // AffichageTransfert. The bars count in ints: larger totals are shown scaled down.
    void Montrer() override;
    void Masquer() override;
    void Encours(const QString& texte, bool enErreur = false) override;
    void Total(const QString& texte) override;
    void BarreTotale(int64_t maximum, int64_t valeur) override;
    void BarreFichier(int64_t maximum, int64_t valeur) override;
    void MasquerBarreFichier() override;
    void Actualiser() override;

protected:
    void reject() override; // no close box
};
