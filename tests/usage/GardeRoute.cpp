#include "tests/usage/GardeRoute.h"

#include "tests/usage/EcranReel.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

GardeRoute::GardeRoute(std::chrono::milliseconds delai) : m_delai(delai)
{
    m_expiration.setSingleShot(true);
    connect(&m_expiration, &QTimer::timeout, this, &GardeRoute::Expirer);
    m_fermeture.setInterval(500);
    connect(&m_fermeture, &QTimer::timeout, this, &GardeRoute::FermerCeQuiBloque);
    m_expiration.start(m_delai);
}

void GardeRoute::Expirer()
{
    ADD_FAILURE() << "the road still ran after " << std::chrono::duration_cast<std::chrono::seconds>(m_delai).count()
                  << " s; screen: " << qPrintable(EcranReel::Capturer(QStringLiteral("bloquee")))
                  << "; its windows are closed from now on";
    m_fermeture.start();
}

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
