/*
 * Runs the project backup under a modal progress bar. Ouvrir stores the title, folder and outbox
 * and enters exec; the first show queues GenererArchive, which builds the archive with this window
 * as its progress listener, and done then ends exec so that Ouvrir returns the stored result.
 */
#include "studio/ui/publication/FrmProgress.h"

#include "platform/ui/Sablier.h"
#include "studio/generation/GenerationSite.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/ParametresStudio.h"
#include "studio/publishing/SauvegardeProjet.h"

#include <QProgressBar>
#include <QTimer>
#include <cmath>

FrmProgress::FrmProgress(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmProgress"));
    setWindowTitle(QStringLiteral("Génération du fichier zip"));
    // Designed 4680 x 600 twips.
    setFixedSize(312, 40);
    ProgressBarAvance = new QProgressBar(this);
    ProgressBarAvance->setObjectName(QStringLiteral("ProgressBarAvance"));
    ProgressBarAvance->setGeometry(8, 8, 296, 24);
    ProgressBarAvance->setTextVisible(false);
    // Qt draws a range of 0 to 0 as a busy bar, so the empty bar starts at 0 to 1.
    ProgressBarAvance->setRange(0, 1);
    ProgressBarAvance->setValue(0);
}

int FrmProgress::Ouvrir(QWidget* proprietaire, const QString& titreSite, const InfoProjet& projet)
{
    FrmProgress fenetre(proprietaire);
    return fenetre.Ouvrir(titreSite, ParametresStudio::Sauvegarde(), GenerationSite::DossierGeneration(projet));
}

int FrmProgress::Ouvrir(const QString& titreSite, const QString& dossierProjet, const QString& boiteEnvoi)
{
    m_resultat = 0;
    m_lance = false;
    m_titre = titreSite;
    m_projet = dossierProjet;
    m_boite = boiteEnvoi;
    exec();
    return m_resultat;
}

void FrmProgress::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    if (!m_lance) {
        // Set before the timer is queued, so that a second show event in the same opening cannot
        // build the archive twice.
        m_lance = true;
        // The zero delay lets showEvent return first, so that done closes a dialog whose event
        // loop is running.
        QTimer::singleShot(0, this, &FrmProgress::GenererArchive);
    }
}

void FrmProgress::GenererArchive()
{
    {
        Sablier sablier;
        m_resultat = SauvegardeProjet::GenererArchive(m_projet, m_boite, m_titre, this);
    }
    done(QDialog::Accepted);
}

void FrmProgress::reject()
{
}

void FrmProgress::DefinirMaximum(double kilooctets)
{
    // Rounded up so that a part of a kilobyte counts: 1500.2 gives 1501. The floor of 1 keeps an
    // empty project from showing a busy bar.
    ProgressBarAvance->setRange(0, qMax(1, int(std::ceil(kilooctets))));
}

void FrmProgress::DefinirValeur(double kilooctets)
{
    // QProgressBar ignores a value beyond its range, so a count that passes the announced maximum
    // is held at full.
    ProgressBarAvance->setValue(qMin(ProgressBarAvance->maximum(), int(std::lround(kilooctets))));
}

void FrmProgress::DefinirLegende(const QString& legende)
{
    setWindowTitle(legende);
}
