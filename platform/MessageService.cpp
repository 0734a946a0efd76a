/*
 * Chooses which service shows messages and decodes the style number of a message box. A
 * replacement can be installed directly or for the length of a scope; without one, the real
 * dialogs answer.
 */
#include "MessageService.h"
#include "MessageBoxService.h"

namespace {

MessageService* g_current = nullptr;

} // namespace

MessageService& MessageService::Current()
{
    if (g_current)
        return *g_current;
    // Built only when first needed, so a program that installs its own service beforehand never
    // creates it.
    static MessageBoxService dialogs;
    return dialogs;
}

// The service is not owned and must outlive its use here; null brings the real dialogs back.
void MessageService::SetCurrent(MessageService* service)
{
    g_current = service;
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
    // Bits 8 and 9 hold the default button's rank: with vbYesNo, 0x100 gives vbNo, while 0x200
    // points past the list and falls back to vbYes.
    const int index = (style & 0x300) >> 8;
    return index < reponses.size() ? reponses.at(index) : reponses.first();
}

QString MessageService::Titre(const QString& titre)
{
    return titre.isEmpty() ? QString::fromLatin1(TitreParDefaut) : titre;
}

MessageServiceScope::MessageServiceScope(MessageService& service)
    : m_previous(g_current)
{
    MessageService::SetCurrent(&service);
}

// Puts back the service found at construction, so nested scopes must end in reverse order.
MessageServiceScope::~MessageServiceScope()
{
    MessageService::SetCurrent(m_previous);
}
