#pragma once

#include "platform/base/Raccord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Basic's message box constants: buttons, icon and default button are added together.
enum VbMsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button that closed a message box.
enum VbMsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Every message box and modal question of the program goes through the installed service: the
// studio installs MessageBoxService (Qt dialogs), tests install a MessageRecorder that records
// the questions and answers them from a script.
class MessageService : public Raccord<MessageService>
{
public:
    static constexpr const char* TitreParDefaut = "Orvane Studio";

    virtual ~MessageService() = default;

    // Returns the button pressed (vbOK, vbYes, ...). An empty title reads "Orvane Studio".
    virtual int MsgBox(const QString& texte, int style = vbOKOnly, const QString& titre = QString()) = 0;

    // File and folder choosers: the path chosen, or an empty text when cancelled.
    // filtre is written as Qt writes it: "Images (*.png *.jpg);;Tous les fichiers (*)".
    virtual QString ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier) = 0;
    // The files chosen together in one file-open dialog, in the order the dialog gives them; none
    // when cancelled. A service that chooses one file at a time gives that one.
    virtual QStringList ChoisirFichiersOuvrir(const QString& legende, const QString& filtre, const QString& dossier);
    virtual QString ChoisirFichierEnregistrer(const QString& legende, const QString& filtre, const QString& chemin) = 0;
    virtual QString ChoisirDossier(const QString& legende, const QString& dossier) = 0;
    // A colour 0x00BBGGRR starting from couleur (-1: none), or -1 when none is chosen.
    virtual int32_t ChoisirCouleur(int32_t couleur) = 0;
    // Basic's InputBox: the text typed, or an empty text when cancelled.
    virtual QString InputBox(const QString& invite, const QString& titre = QString(), const QString& defaut = QString()) = 0;

    // The service in use: the one installed, else MessagesSansEcran.
    static MessageService& Actif();

    // What a style means.
    static int Boutons(int style) { return style & 0x7; }
    static int Icone(int style) { return style & 0x70; }
    static QList<int> ListeBoutons(int style); // the buttons of the box, in order
    static int BoutonParDefaut(int style);
    static QString Titre(const QString& titre);
};

// Shows a message through the current service.
inline int MsgBox(const QString& texte, int style = vbOKOnly, const QString& titre = QString())
{
    return MessageService::Actif().MsgBox(texte, style, titre);
}

