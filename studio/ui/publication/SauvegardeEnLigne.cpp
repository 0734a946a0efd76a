/*
 * Builds the backup archive and then offers to transfer it at once; a result of 0 ends the command
 * before the question, and an empty callback is skipped even on Yes.
 */
#include "studio/ui/publication/SauvegardeEnLigne.h"

#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/ui/publication/FrmProgress.h"

void SauvegardeEnLigne::Executer(QWidget* proprietaire, const QString& titreSite, const InfoProjet& projet,
                                 const std::function<void()>& transfert)
{
    Sablier sablier;
    if (FrmProgress::Ouvrir(proprietaire, titreSite, projet) == 0)
        return;
    if (MsgBox(QString::fromUtf8(Question), vbInformation + vbYesNo, QStringLiteral("Transfert")) == vbYes && transfert)
        transfert();
}
