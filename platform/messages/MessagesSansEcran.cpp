/*
 * Answers each question at once without waiting for a user, so callers get the same values as from
 * a cancelled chooser.
 */
#include "platform/messages/MessagesSansEcran.h"

#include <QDebug>

int MessagesSansEcran::MsgBox(const QString& texte, int style, const QString& titre)
{
    qWarning().noquote() << Titre(titre) + QStringLiteral(" : ") + texte;
    const QList<int> boutons = ListeBoutons(style);
    // The order decides when several are present: a vbYesNoCancel box returns vbCancel, not vbNo.
    for (int prudent : {vbCancel, vbNo, vbAbort})
        if (boutons.contains(prudent))
            return prudent;
    return vbOK;
}

QString MessagesSansEcran::ChoisirFichierOuvrir(const QString&, const QString&, const QString&)
{
    return QString();
}

QString MessagesSansEcran::ChoisirFichierEnregistrer(const QString&, const QString&, const QString&)
{
    return QString();
}

QString MessagesSansEcran::ChoisirDossier(const QString&, const QString&)
{
    return QString();
}

int32_t MessagesSansEcran::ChoisirCouleur(int32_t)
{
    // Zero could not mean no choice, as it is black.
    return -1;
}

QString MessagesSansEcran::InputBox(const QString&, const QString&, const QString&)
{
    return QString();
}
