/*
 * Watches a running test with three timers and makes it end when it gets stuck. The single-shot
 * timer marks the total time, and the watch timer looks every 250 ms for modal windows that
 * nothing asked for. Both lead to Abandonner, as does the static Echouer; it fails the test and
 * starts the third timer, which closes popups and modal windows every 500 ms. The static calls
 * find the guard through one file-level pointer. The timers fire only while an event loop turns.
 */
#include "tests/usage/GardeRoute.h"

#include "cells/ui/Frm_DefilChargeObjet.h"
#include "studio/ui/generation/frmGenerationSite.h"
#include "studio/ui/publication/FrmProgress.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/EcranReel.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{
// The guard built last. While it is null, Expiree answers false and Echouer only records a
// failure, closing nothing.
GardeRoute* actuelle = nullptr;

// The windows in which the program shows its own work and that close when it is done.
bool FenetreDeTravail(QWidget* fenetre)
{
    return dynamic_cast<frmGenerationSite*>(fenetre) || dynamic_cast<Frm_DefilChargeObjet*>(fenetre)
           || dynamic_cast<FrmProgress*>(fenetre);
}

bool Attendue(QWidget* fenetre)
{
    if (fenetre->property(FenetreModaleAttendue).toBool() || FenetreDeTravail(fenetre))
        return true;
    for (const auto& genre : FenetresModalesAttendues())
        if (genre(fenetre))
            return true;
    return false;
}
} // namespace

GardeRoute::GardeRoute(std::chrono::milliseconds delai, std::chrono::milliseconds inattendue)
    : m_delai(delai), m_delaiInattendue(inattendue)
{
    actuelle = this;
    m_expiration.setSingleShot(true);
    connect(&m_expiration, &QTimer::timeout, this, &GardeRoute::Expirer);
    m_fermeture.setInterval(500);
    connect(&m_fermeture, &QTimer::timeout, this, &GardeRoute::FermerCeQuiBloque);
    m_surveillance.setInterval(250);
    connect(&m_surveillance, &QTimer::timeout, this, &GardeRoute::Surveiller);
    m_expiration.start(m_delai);
    m_surveillance.start();
}

GardeRoute::~GardeRoute()
{
    if (actuelle == this)
        actuelle = nullptr;
}

bool GardeRoute::Expiree()
{
    return actuelle && actuelle->m_expiree;
}

void GardeRoute::Demandee(QWidget* fenetre)
{
    // The mark goes on the top-level window, since Surveiller looks at those alone, and it is not
    // taken off again.
    if (fenetre && fenetre->window())
        fenetre->window()->setProperty(FenetreModaleAttendue, true);
}

void GardeRoute::Echouer(const QString& raison, const QString& capture)
{
    if (actuelle)
        actuelle->Abandonner(raison, capture);
    else
        ADD_FAILURE() << qPrintable(raison) << "; screen: " << qPrintable(EcranReel::Capturer(capture));
}

void GardeRoute::Expirer()
{
    // Whole seconds are shown: a guard of ten minutes reports 600 s.
    Abandonner(QStringLiteral("the road still ran after %1 s")
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(m_delai).count()),
               QStringLiteral("bloquee"));
}

void GardeRoute::Abandonner(const QString& raison, const QString& capture)
{
    // Only the first reason is reported; a later expiry or lost click while the road unwinds adds
    // no second failure from here.
    if (m_expiree)
        return;
    m_expiree = true;
    ADD_FAILURE() << qPrintable(raison) << "; screen: " << qPrintable(EcranReel::Capturer(capture))
                  << "; its windows are closed from now on";
    m_expiration.stop();
    m_fermeture.start();
}

void GardeRoute::Surveiller()
{
    // The table is built anew at each pass, so a window that was closed, hidden or asked for drops
    // out and its clock starts from zero if it comes back.
    QHash<QWidget*, QElapsedTimer> encore;
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (!fenetre->isVisible() || !fenetre->isModal() || Attendue(fenetre))
            continue;
        QElapsedTimer depuis = m_inattendues.value(fenetre);
        if (!depuis.isValid())
            depuis.start();
        if (depuis.elapsed() < m_delaiInattendue.count()) {
            encore.insert(fenetre, depuis);
            continue;
        }
        Abandonner(QStringLiteral("a window that the road did not ask for stayed open: %1 \"%2\"")
                       .arg(QString::fromLatin1(fenetre->metaObject()->className()), fenetre->windowTitle()),
                   QStringLiteral("fenetre-inattendue"));
        fenetre->setProperty(FenetreModaleAttendue, true);
        if (auto* dialogue = qobject_cast<QDialog*>(fenetre))
            dialogue->reject();
        else
            fenetre->close();
    }
    m_inattendues = encore;
}

// Closes one window per tick, a popup before a modal window, so nested windows unwind from the
// innermost outwards.
void GardeRoute::FermerCeQuiBloque()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale)
        return;
    if (auto* dialogue = qobject_cast<QDialog*>(modale))
        dialogue->reject();
    else
        modale->close();
}
