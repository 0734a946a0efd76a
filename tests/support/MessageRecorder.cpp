/*
 * Plays the user in tests: a dialog call is logged in Messages or Demandes, then answered from the
 * front of a queue, or with a fallback when that queue is empty. The path choosers share Chemins,
 * so paths must be queued in the order the code under test asks for them. Message boxes also have
 * their French checked.
 */
#include "tests/support/MessageRecorder.h"

#include "tests/support/RelectureFrancaise.h"

#include <QtGlobal>
#include <gtest/gtest.h>

QStringList MessageRecorder::Textes() const
{
    QStringList textes;
    for (const Message& message : Messages)
        textes.append(message.texte);
    return textes;
}

// Drops unused scripted answers along with the log, so new answers must be queued after this call.
void MessageRecorder::Effacer()
{
    Messages.clear();
    Demandes.clear();
    Reponses.clear();
    Chemins.clear();
    Fichiers.clear();
    Couleurs.clear();
    Saisies.clear();
}

int MessageRecorder::MsgBox(const QString& texte, int style, const QString& titre)
{
    // The fallback follows the style given, so a box with another default button gets another
    // answer.
    const int reponse = Reponses.isEmpty() ? BoutonParDefaut(style) : Reponses.dequeue();
    // A scripted answer that the box cannot give means the script no longer fits the code.
    if (!ListeBoutons(style).contains(reponse))
        qWarning("MessageRecorder: answer %d is not a button of the box \"%s\"", reponse, qPrintable(texte));
    // Read as the user reads it: a fault of French fails the test that shows the message.
    for (const QString& faute : RelectureFrancaise::Fautes(texte) + RelectureFrancaise::Fautes(titre))
        ADD_FAILURE() << "message box: " << qPrintable(faute);
    // Recorded once the answer is known, with the icon and buttons drawn from the style beside the
    // raw style itself.
    Messages.append({texte, Titre(titre), Icone(style), Boutons(style), style, reponse});
    return reponse;
}

QString MessageRecorder::ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier)
{
    Demandes.append({Choix::FichierOuvrir, legende, filtre, dossier});
    return Chemins.isEmpty() ? QString() : Chemins.dequeue();
}

QStringList MessageRecorder::ChoisirFichiersOuvrir(const QString& legende, const QString& filtre, const QString& dossier)
{
    Demandes.append({Choix::FichiersOuvrir, legende, filtre, dossier});
    // Fichiers goes first, and Chemins is touched only when it is empty. An empty list queued here
    // answers as cancelled without using up a path.
    if (!Fichiers.isEmpty())
        return Fichiers.dequeue();
    const QString chemin = Chemins.isEmpty() ? QString() : Chemins.dequeue();
    // An empty path means cancelled, so it becomes an empty list and not a list of one empty text.
    return chemin.isEmpty() ? QStringList() : QStringList{chemin};
}

QString MessageRecorder::ChoisirFichierEnregistrer(const QString& legende, const QString& filtre, const QString& chemin)
{
    Demandes.append({Choix::FichierEnregistrer, legende, filtre, chemin});
    return Chemins.isEmpty() ? QString() : Chemins.dequeue();
}

QString MessageRecorder::ChoisirDossier(const QString& legende, const QString& dossier)
{
    Demandes.append({Choix::Dossier, legende, QString(), dossier});
    return Chemins.isEmpty() ? QString() : Chemins.dequeue();
}

int32_t MessageRecorder::ChoisirCouleur(int32_t couleur)
{
    Demandes.append({Choix::Couleur, QString(), QString(), QString(), couleur});
    // The colour passed in is only logged; it is not the fallback answer.
    return Couleurs.isEmpty() ? -1 : Couleurs.dequeue();
}

QString MessageRecorder::InputBox(const QString& invite, const QString& titre, const QString& defaut)
{
    Demandes.append({Choix::Saisie, invite, Titre(titre), defaut});
    // An empty text in the queue is returned as it is; the default serves only when nothing is
    // queued.
    return Saisies.isEmpty() ? defaut : Saisies.dequeue();
}
