#pragma once

#include "platform/messages/MessageService.h"

// The message service of a run with no window installed (generation in a script, a tool):
// messages go to the log, questions take the answer that changes nothing (Cancel, else No,
// else Abort, else OK) and choosers choose nothing.
class MessagesSansEcran final : public MessageService
{
public:
    int MsgBox(const QString& texte, int style, const QString& titre) override;
    QString ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override;
    QString ChoisirFichierEnregistrer(const QString& legende, const QString& filtre, const QString& chemin) override;
    QString ChoisirDossier(const QString& legende, const QString& dossier) override;
    int32_t ChoisirCouleur(int32_t couleur) override;
    QString InputBox(const QString& invite, const QString& titre, const QString& defaut) override;
};
