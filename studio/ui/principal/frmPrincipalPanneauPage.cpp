#include "studio/ui/principal/frmPrincipal.h"

#include "studio/ui/principal/PanneauPage.h"

#include <QMetaObject>

// The page panel (Framepage): the properties of the current page.

PanneauPage& frmPrincipal::PanneauProprietesPage()
{
    if (!m_panneauPage)
        m_panneauPage = new PanneauPage(*this);
    return *m_panneauPage;
}

void frmPrincipal::ChargerProprietesPage()
{
    PanneauProprietesPage().ChargerProprietesPage();
}

void frmPrincipal::ExecuterEditionsEnAttente()
{
    // Each waiting timer runs its handler now, once: what it does is what its tick would do.
    for (QTimer* minuterie : {&TimerPage, &TimerPourcent}) {
        if (!minuterie->isActive())
            continue;
        minuterie->stop();
        QMetaObject::invokeMethod(minuterie, "timeout", Qt::DirectConnection);
    }
}
