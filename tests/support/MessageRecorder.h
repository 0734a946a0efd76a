#pragma once

#include "platform/messages/MessageService.h"
#include "tests/support/ImpressionQt.h"

#include <QList>
#include <QQueue>
#include <QString>

// A message service for tests: keeps every message and chooser call, and answers from scripted
// queues. A message written against French typography (RelectureFrancaise) fails the test. With nothing scripted a message box answers its default button (vbOK for OK only), a
// file or folder chooser answers cancelled (empty), the colour chooser -1 and InputBox its
// default text.
class MessageRecorder : public MessageService
{
public:
    struct Message {
        QString texte;
        QString titre; // as shown: "Orvane Studio" when none was given
        int icone = 0; // vbCritical, vbQuestion, vbExclamation, vbInformation or 0
        int boutons = 0; // vbOKOnly ... vbRetryCancel
        int style = 0; // the whole style given
        int reponse = 0; // what was answered
    };

    enum class Choix { FichierOuvrir, FichierEnregistrer, Dossier, Couleur, Saisie, FichiersOuvrir };
    struct Demande {
        Choix choix;
        QString legende; // caption, or InputBox prompt
        QString filtre; // file filter, or InputBox title
        QString depart; // start folder or path, or InputBox default
        int32_t couleur = -1;
    };

    QList<Message> Messages;
    QList<Demande> Demandes;

    // Scripted answers, taken in order.
    QQueue<int> Reponses; // message box buttons
    QQueue<QString> Chemins; // file and folder choosers (open, save and folder alike)
    QQueue<QStringList> Fichiers; // the several-file chooser; with none, one path of Chemins
    QQueue<int32_t> Couleurs;
    QQueue<QString> Saisies; // InputBox

    // The texts of the messages, in order: the usual thing to assert.
    QStringList Textes() const;
    void Effacer();

    int MsgBox(const QString& texte, int style = vbOKOnly, const QString& titre = QString()) override;
    QString ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override;
    QStringList ChoisirFichiersOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override;
    QString ChoisirFichierEnregistrer(const QString& legende, const QString& filtre, const QString& chemin) override;
    QString ChoisirDossier(const QString& legende, const QString& dossier) override;
    int32_t ChoisirCouleur(int32_t couleur) override;
    QString InputBox(const QString& invite, const QString& titre = QString(), const QString& defaut = QString()) override;
};

// A recorder installed as the current service for its lifetime:
//   ScopedMessageRecorder messages;
//   messages.Reponses << vbYes;
//   ... code under test ...
//   EXPECT_EQ(messages.Textes(), QStringList{"..."});
class ScopedMessageRecorder : public MessageRecorder
{
public:
    ScopedMessageRecorder() : m_scope(*this) {}

private:
    Portee m_scope;
};
