/*
 * Runs a modal dialog whose result is read from the box after it closes, whichever button closed
 * it. This is why Annuler cancels by writing the mark into the box.
 */
#include "paint/ui/DialogueBoite.h"

#include <QLineEdit>
#include <QSlider>

DialogueBoite::DialogueBoite(const Reglage& reglage, int16_t marqueAnnulation, std::optional<int> remise,
                             QWidget* parent)
    : DialogueCurseur(reglage, parent), m_marque(marqueAnnulation), m_remise(remise)
{
}

int16_t DialogueBoite::Ouvrir()
{
    Preparer();
    exec();
    return Resultat();
}

void DialogueBoite::Preparer()
{
    if (!m_remise)
        return;
    Boite->setText(QString::number(*m_remise));
    // Unblocked, the slider would copy its clamped value into the box: on a 0 to 100 slider, a
    // reset to 150 would show 100.
    const QSignalBlocker silence(Curseur);
    Curseur->setValue(*m_remise);
}

int16_t DialogueBoite::Resultat() const
{
    bool nombre = false;
    const int valeur = Boite->text().trimmed().toInt(&nombre);
    if (!nombre || valeur < -32768 || valeur > 32767)
        return m_marque;
    return int16_t(valeur);
}

void DialogueBoite::Valider()
{
    QDialog::accept();
}

void DialogueBoite::Annuler()
{
    Boite->setText(QString::number(m_marque));
    QDialog::done(QDialog::Rejected);
}
