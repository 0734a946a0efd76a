#pragma once

#include "studio/publishing/SuiviArchive.h"

#include <QDialog>

class InfoProjet;
class QProgressBar;

// "Génération du fichier zip": the progress of the online backup, one bar in kilobytes, no
// buttons and no close box. The backup runs as soon as the window shows; the window closes
// itself at the end.
class FrmProgress : public QDialog, public SuiviArchive
{
    Q_OBJECT

public:
    explicit FrmProgress(QWidget* proprietaire = nullptr);

    QProgressBar* ProgressBarAvance = nullptr;

    // The backup of the open project (the folder of the setting "sauvegarde") into the
    // project's outbox, shown modally; 1 when the archive was built, 0 otherwise.
    static int Ouvrir(QWidget* proprietaire, const QString& titreSite, const InfoProjet& projet);
    // The same for a given project folder and outbox, on this window.
    int Ouvrir(const QString& titreSite, const QString& dossierProjet, const QString& boiteEnvoi);

    void DefinirMaximum(double kilooctets) override;
    void DefinirValeur(double kilooctets) override;
    void DefinirLegende(const QString& legende) override;

protected:
    void showEvent(QShowEvent* evenement) override;
    void reject() override; // no close box, no Escape

private:
    void GenererArchive();

    int m_resultat = 0;
    bool m_lance = false;
    QString m_titre;
    QString m_projet;
    QString m_boite;
};
