/*
 * Runs an object tree's load behind a small progress window. An opening stores the loader, starts
 * a one-shot timer and enters exec(); the timer's tick then runs the load inside that modal loop,
 * and hiding the window makes exec() return. The partial load skips the timer: it shows the
 * window, loads in the same call and hides it. Both paths meet in charger, which connects the
 * loader's progress callbacks to the label and the bar and turns an Erreur into a message box, so
 * that the hide() that follows is reached after such a failure too.
 */
#include "cells/ui/Frm_DefilChargeObjet.h"

#include "cells/arbres/ChargeurArbre.h"
#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <utility>

namespace {

using Twips::EnPixels;

// For the time of one load: the loader reports its progress into the window, and the window is
// busy (the hourglass, clicks refused). Both are given back however the load ends.
class SuiviChargement
{
public:
    // Holds the loader by reference, so the loader must outlive this object.
    SuiviChargement(ChargeurArbre& chargeur, ChargeurArbre::Progression progression) : m_chargeur(chargeur)
    {
        m_chargeur.SetProgression(std::move(progression));
    }
    ~SuiviChargement() { m_chargeur.SetProgression({}); }
    SuiviChargement(const SuiviChargement&) = delete;
    SuiviChargement& operator=(const SuiviChargement&) = delete;

private:
    ChargeurArbre& m_chargeur;
    const Sablier m_sablier;
};

} // namespace

Frm_DefilChargeObjet::Frm_DefilChargeObjet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_DefilChargeObjet"));
    setWindowTitle(QStringLiteral("Chargement des objets"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(EnPixels(0, 0, 4545, 480).size());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(EnPixels(45, 30, 3255, 255));
    ProgressCharge = new QProgressBar(this);
    ProgressCharge->setObjectName(QStringLiteral("ProgressCharge"));
    ProgressCharge->setGeometry(EnPixels(45, 300, 4455, 135));
    ProgressCharge->setTextVisible(false);
    ProgressCharge->setRange(0, 100);
    ProgressCharge->setValue(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(400);
    Timer1->setSingleShot(true);
    // The tick is delivered by an event loop; in an opening that is the one exec() runs, so the
    // load starts with the dialog already up.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Frm_DefilChargeObjet::Ouvrir(ChargeurArbre& chargeur, Tessera&, int32_t)
{
    ouvrir(chargeur);
}

void Frm_DefilChargeObjet::Ouvrir2(ChargeurArbre& chargeur, Tessera&, int32_t)
{
    ouvrir(chargeur);
}

void Frm_DefilChargeObjet::ouvrir(ChargeurArbre& chargeur)
{
    // Set for the length of exec() and cleared after it, so that RefreshListeObjet called outside
    // an opening loads nothing and just hides the window.
    m_chargeur = &chargeur;
    Label1->setText(QStringLiteral("Chargement des objets"));
    Timer1->start();
    exec();
    Timer1->stop();
    m_chargeur = nullptr;
}

void Frm_DefilChargeObjet::Timer1_Timer()
{
    Timer1->stop();
    RefreshListeObjet();
}

void Frm_DefilChargeObjet::RefreshListeObjet()
{
    if (m_chargeur)
        charger(*m_chargeur, &ChargeurArbre::ChargerArbreInitial);
    // Ends exec() in ouvrir. reject() and closeEvent are blocked here, so hiding is the way out of
    // the modal loop.
    hide();
}

void Frm_DefilChargeObjet::RefreshListeObjetPartiel(ChargeurArbre& chargeur, Tessera&)
{
    show();
    charger(chargeur, &ChargeurArbre::ChargerArbrePartiel);
    hide();
}

void Frm_DefilChargeObjet::charger(ChargeurArbre& chargeur, void (ChargeurArbre::*chargement)())
{
    // Lets the window paint before the load occupies the thread; right after show() its first
    // paint is still waiting in the event queue.
    QApplication::processEvents();
    ChargeurArbre::Progression progression;
    progression.etape = [this](const QString& texte) { Label1->setText(texte); };
    // The bar counts in the loader's own units: a maximum of 40 with a value of 10 shows a
    // quarter. A maximum of 0 makes Qt draw the busy indicator instead.
    progression.maximum = [this](int maximum) { ProgressCharge->setRange(0, maximum); };
    progression.valeur = [this](int valeur) { ProgressCharge->setValue(valeur); };
    try {
        // Being local to the try block, it is destroyed before the catch body runs: the callbacks
        // are removed and the hourglass is given back before the message box opens.
        SuiviChargement suivi(chargeur, progression);
        (chargeur.*chargement)();
    } catch (const Erreur& erreur) {
        // The nodes added so far stay; the caller goes on with them.
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
}

void Frm_DefilChargeObjet::reject() {}

void Frm_DefilChargeObjet::closeEvent(QCloseEvent* evenement)
{
    evenement->ignore();
}
