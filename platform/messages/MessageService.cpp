/*
 * Finds the service that answers message boxes and decodes the style number into its buttons,
 * default button and title.
 */
#include "platform/messages/MessageService.h"
#include "platform/messages/MessagesSansEcran.h"

MessageService& MessageService::Actif()
{
    if (MessageService* service = Courant())
        return *service;
    // Built on the first call that finds no installed service, then kept, so the returned
    // reference stays valid.
    static MessagesSansEcran sansEcran;
    return sansEcran;
}

QList<int> MessageService::ListeBoutons(int style)
{
    switch (Boutons(style)) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

int MessageService::BoutonParDefaut(int style)
{
    const QList<int> reponses = ListeBoutons(style);
    // Bits 8 and 9 hold the position: vbYesNoCancel + vbDefaultButton2 is 259, index 1, vbNo. An
    // index past the list falls back to the first button.
    const int index = (style & 0x300) >> 8;
    return index < reponses.size() ? reponses.at(index) : reponses.first();
}

QStringList MessageService::ChoisirFichiersOuvrir(const QString& legende, const QString& filtre, const QString& dossier)
{
    const QString chemin = ChoisirFichierOuvrir(legende, filtre, dossier);
    return chemin.isEmpty() ? QStringList() : QStringList{chemin};
}

QString MessageService::Titre(const QString& titre)
{
    return titre.isEmpty() ? QString::fromLatin1(TitreParDefaut) : titre;
}
