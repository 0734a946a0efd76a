/*
 * Runs a button-generation job, either under a modal progress window or directly. Ouvrir stores
 * the job and enters the dialog's event loop; showEvent queues executer, which does the work there
 * and closes the window, and Ouvrir then returns the height or rethrows the job's error.
 * OuvrirUnePage and OuvrirUnBouton run a local generator at once, so its errors reach the caller
 * directly.
 */
#include "paint/ui/frmCreerBouton.h"

#include "platform/ui/Sablier.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace OrvanePaint {

frmCreerBouton::frmCreerBouton(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCreerBouton"));
    setWindowTitle(QStringLiteral("Génération des boutons"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    LabelProgress = new QLabel(this);
    LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
    ProgressBarAvance = new QProgressBar(this);
    ProgressBarAvance->setObjectName(QStringLiteral("ProgressBarAvance"));
    ProgressBarAvance->setRange(0, 100);
    ProgressBarAvance->setValue(0);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(LabelProgress);
    disposition->addWidget(ProgressBarAvance);
    setMinimumWidth(320);
    setFixedHeight(sizeHint().height());
}

std::optional<int32_t> frmCreerBouton::Ouvrir(const GenerateurBoutons::Travail& travail)
{
    m_generateur.emplace(travail);
    // The generator is a member of this window, so the captured pointer stays valid as long as the
    // generator lives there.
    m_generateur->QuandLibelle = [this](const QString& texte) {
        LabelProgress->setText(texte);
        // Lets the window show the new line before the pictures are painted.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    setWindowTitle(travail.typegen == QLatin1String("Categ") ? QStringLiteral("Création des boutons de catégorie")
                                                             : QStringLiteral("Création des boutons de page"));
    LabelProgress->setText(QStringLiteral("Paramétrage des boutons"));
    ProgressBarAvance->setValue(0);
    {
        Sablier sablier;
        exec();
    }
    // The Sablier's scope has ended by now, so it is gone before the error reaches the caller.
    if (m_erreur)
        std::rethrow_exception(m_erreur);
    return resultat(*m_generateur);
}

std::optional<int32_t> frmCreerBouton::OuvrirUnePage(const GenerateurBoutons::Travail& travail)
{
    LabelProgress->setText(QStringLiteral("Génération des boutons"));
    GenerateurBoutons generateur(travail);
    generateur.Generer();
    return resultat(generateur);
}

QString frmCreerBouton::OuvrirUnBouton(const GenerateurBoutons::Travail& travail)
{
    LabelProgress->setText(QStringLiteral("Génération du bouton"));
    GenerateurBoutons generateur(travail);
    return generateur.GenererSeul();
}

void frmCreerBouton::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_lance is not cleared again, so showing the window a second time does not restart the job.
    // Without Ouvrir there is no generator and nothing starts.
    if (!m_lance && m_generateur) {
        m_lance = true;
        // A zero timer fires once control is back in the event loop, so the job does not hold up
        // the show event itself.
        QTimer::singleShot(0, this, [this] { executer(); });
    }
}

void frmCreerBouton::executer()
{
    try {
        m_generateur->Generer();
    } catch (...) {
        // Carried past the window's event loop to the caller.
        m_erreur = std::current_exception();
    }
    // Reached after a failure too, so exec() returns in both cases.
    accept();
}

std::optional<int32_t> frmCreerBouton::resultat(const GenerateurBoutons& generateur) const
{
    if (!generateur.ImageEcrite())
        return std::nullopt;
    return generateur.HauteurCalculee();
}

} // namespace OrvanePaint
