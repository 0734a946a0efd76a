#include "paint/ui/OrvanePcls.h"

#include "paint/ui/frmModelePage.h"
#include "platform/db/Connexion.h"
#include "platform/ui/RegistreFenetres.h"

bool OrvanePcls::OuvrirModelePage(Connexion& con, int32_t& n, const QString& chemin, QString& chemdest,
                                  QString& nomdest, std::unique_ptr<Connexion>& condest)
{
    // One chooser serves every call.
    auto* fenetre = qobject_cast<frmModelePage*>(RegistreFenetres::Charger(QStringLiteral("frmModelePage")));
    return fenetre && fenetre->Ouvrir(con, n, chemin, chemdest, nomdest, condest);
}
