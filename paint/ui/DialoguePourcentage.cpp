/*
 * Runs a modal dialog whose result is kept in m_valeur rather than read from the box at the end.
 * Ouvrir resets the state through Preparer, waits for the dialog to close and returns what Valider
 * or Annuler stored.
 */
#include "paint/ui/DialoguePourcentage.h"

#include "platform/base/Basic.h"

#include <QLineEdit>
#include <QSlider>

namespace {

constexpr int Depart = 50;

} // namespace

DialoguePourcentage::DialoguePourcentage(const QString& legende, const QString& libelle, int32_t marqueAnnulation,
                                         QWidget* parent)
    : DialogueCurseur({legende, libelle, "txtPercent", "SliderPourcent", 0, 100, Depart, 10, 5, 1, false, false,
                       "CmdValider", "CmdAnnuler"},
                      parent),
      m_marque(marqueAnnulation)
{
}

int32_t DialoguePourcentage::Ouvrir()
{
    Preparer();
    exec();
    return m_valeur;
}

void DialoguePourcentage::Preparer()
{
    // Each opening starts as a newly made dialog would.
    m_annule = true;
    m_valeur = Depart;
    // The box is written separately below, since a slider already at 50 would signal nothing and
    // leave old text there.
    const QSignalBlocker silence(Curseur);
    Curseur->setValue(Depart);
    Boite->setText(QString::number(Depart));
}

void DialoguePourcentage::Valider()
{
    bool nombre = false;
    const double valeur = Boite->text().trimmed().toDouble(&nombre);
    // Text that is not a number keeps the dialog open and m_valeur unchanged.
    if (!nombre)
        return;
    m_valeur = Basic::CLng(valeur);
    m_annule = false;
    QDialog::accept();
}

void DialoguePourcentage::Annuler()
{
    // m_annule needs no change: it has been true since Preparer.
    m_valeur = m_marque;
    QDialog::done(QDialog::Rejected);
}
