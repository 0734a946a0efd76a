#pragma once

#include "studio/commandes/MiseAJourModelesGraphiques.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QToolButton;

// "Mise à jour des modèles graphiques": runs the graphic-model download as soon as it opens and
// shows its state; closing the window stops the run.
class frmDownloadModele : public QDialog, public MiseAJourModelesGraphiques::Suivi
{
    Q_OBJECT

public:
    explicit frmDownloadModele(QWidget* parent = nullptr);

    // Shows the window modally, running the download; returns once the user closed it (at once
    // when the dial-up failed).
    void Ouvrir();
    // The download alone, on the shown window.
    MiseAJourModelesGraphiques::Issue Executer();

    QLineEdit* etat = nullptr;
    QLineEdit* fichiercourant = nullptr;
    QProgressBar* Progressfile = nullptr;
    QProgressBar* ProgressTotal = nullptr;
    QToolButton* CmdValider = nullptr;

    void Etat(const QString& texte) override;
    void FichierCourant(const QString& nom) override;
    void Barres(bool visibles, int64_t totalMaximum) override;
    void Progression(int64_t fichier, int64_t tailleFichier, int64_t total) override;
    bool Arrete() override { return m_arrete; }

public slots:
    void reject() override;

private:
    bool m_arrete = false;
    int64_t m_echelle = 1; // bytes a step of the bars: a QProgressBar counts in int
};
