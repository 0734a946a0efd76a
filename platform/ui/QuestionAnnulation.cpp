/*
 * Asks through MsgBox and counts any answer other than vbYes as a refusal.
 */
#include "platform/ui/QuestionAnnulation.h"

#include "platform/messages/MessageService.h"

bool QuitterSansEnregistrer(const QString& titre)
{
    return MsgBox(QStringLiteral("Êtes-vous sûr de vouloir quitter sans enregistrer ?"), vbExclamation | vbYesNo, titre)
           == vbYes;
}
