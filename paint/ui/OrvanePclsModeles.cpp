/*
 * Shows the page-template chooser, keeping one window alive between calls.
 */
#include "paint/ui/OrvanePcls.h"

#include "paint/ui/frmModelePage.h"
#include "platform/db/Connexion.h"

#include <QCoreApplication>
#include <QPointer>

bool OrvanePcls::OuvrirModelePage(Connexion& con, int32_t& n, const QString& chemin, QString& chemdest,
                                  QString& nomdest, std::unique_ptr<Connexion>& condest)
{
    // One chooser serves every call; it goes with the application's event loop.
    static QPointer<frmModelePage> fenetre;
    // QPointer turns null when the window is deleted, so a later call makes a new one instead of
    // using a dangling pointer.
    if (!fenetre) {
        fenetre = new frmModelePage;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, fenetre.data(), &QObject::deleteLater);
    }
    return fenetre->Ouvrir(con, n, chemin, chemdest, nomdest, condest);
}
