/*
 * Holds what dial-up services share: hanging up, fallback error texts and the choice of the
 * service in use. Hanging up asks once, then polls the status until the connection is gone or the
 * delay runs out.
 */
#include "studio/publishing/ModRas.h"

#include "platform/messages/MessageService.h"
#include "studio/publishing/RasPppd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

bool ModRas::Raccrocher(Handle& handle)
{
    if (handle == 0)
        return true;
    if (!Deconnecter(handle))
        return false;
    QDeadlineTimer limite(DelaiRaccrochage);
    while (true) {
        const Statut statut = StatutConnexion(handle);
        // An unreadable status counts as hung up, like the disconnected state.
        if (!statut.lu || statut.etat == EtatDeconnecte) {
            handle = 0;
            return true;
        }
        if (limite.hasExpired()) {
            MsgBox(QStringLiteral("La déconnexion prend trop de temps"), vbOKOnly, QStringLiteral("Erreur de déconnexion"));
            // The handle keeps its value here, so the caller can try again.
            return false;
        }
        // Keeps the window responsive between polls, which also means other handlers can run
        // during this call.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
}

QString ModRas::MessageErreurRas(int32_t code)
{
    if (code < 600) {
        return code == 120 ? QStringLiteral("Function Is Not Supported On This Version of Windows.")
                           : QStringLiteral("Unexpected Error. See WIN32 SDK More Information On This Error Number!!!");
    }
    return QStringLiteral("Call To RasGetErrorString Failed. Error Retrieving The Error String!!!");
}

ModRas& ModRas::Actif()
{
    if (ModRas* installe = Courant())
        return *installe;
    // Built at the first call that finds no installed service, then kept.
    static RasPppd pppd;
    return pppd;
}
