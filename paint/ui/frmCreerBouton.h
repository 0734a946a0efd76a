#pragma once

#include "paint/GenerateurBoutons.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <exception>
#include <optional>

class QLabel;
class QProgressBar;

namespace OrvanePaint {

// The small window shown while the menu buttons are made: a caption naming the menu, a line
// saying what is being done and a progress bar. The work is GenerateurBoutons'; the window
// starts it once it is up and closes when it ends. One window serves one job.
class frmCreerBouton : public QDialog
{
public:
    explicit frmCreerBouton(QWidget* parent = nullptr);

    // A menu's buttons ("Categ", "Pages", "UnePage"), the window shown meanwhile. The computed
    // height, or nothing when no picture was written. An error of the job reaches the caller.
    std::optional<int32_t> Ouvrir(const GenerateurBoutons::Travail& travail);
    // One page's buttons, without showing the window.
    std::optional<int32_t> OuvrirUnePage(const GenerateurBoutons::Travail& travail);
    // One button, without showing the window: the written file, or empty text.
    QString OuvrirUnBouton(const GenerateurBoutons::Travail& travail);

    QLabel* LabelProgress = nullptr;
    QProgressBar* ProgressBarAvance = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void executer();
    std::optional<int32_t> resultat(const GenerateurBoutons& generateur) const;

    std::optional<GenerateurBoutons> m_generateur;
    bool m_lance = false;
    std::exception_ptr m_erreur;
};

} // namespace OrvanePaint
