#pragma once

#include "platform/messages/MessageService.h"

// The studio's messages and choosers: Qt's standard dialogs, modal over the active window,
// with the French captions of the buttons.
class MessageBoxService : public MessageService
{
public:
    int MsgBox(const QString& texte, int style = vbOKOnly, const QString& titre = QString()) override;
    QString ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override;
    QStringList ChoisirFichiersOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override;
    QString ChoisirFichierEnregistrer(const QString& legende, const QString& filtre, const QString& chemin) override;
    QString ChoisirDossier(const QString& legende, const QString& dossier) override;
    int32_t ChoisirCouleur(int32_t couleur) override;
    QString InputBox(const QString& invite, const QString& titre = QString(), const QString& defaut = QString()) override;

    // Where a file or folder chooser opens for the folder or path its caller gave: that place when
    // its folder exists, else the user's home folder (a bare file name there).
    static QString Depart(const QString& demande);
};
