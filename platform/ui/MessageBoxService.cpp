/*
 * Answers the program's message, file, colour and text requests with Qt's standard dialogs. Each
 * one takes its parent from FenetreOuvrante at the moment it opens, so it stacks over the window
 * in use. The file and folder choosers pass their starting place through Depart, and MsgBox turns
 * the numeric style into an icon, buttons and a numeric answer.
 */
#include "platform/ui/MessageBoxService.h"

#include "platform/ui/FenetreOuvrante.h"
#include "platform/ui/OutilsFenetre.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* parentWindow()
{
    return FenetreOuvrante();
}

QMessageBox::Icon qtIcon(int icone)
{
    switch (icone) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The French caption of an answer code; vbNo has no case of its own and falls to the default.
QString caption(int reponse)
{
    switch (reponse) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("Annuler");
    case vbAbort:
        return QStringLiteral("Abandonner");
    case vbRetry:
        return QStringLiteral("Réessayer");
    case vbIgnore:
        return QStringLiteral("Ignorer");
    case vbYes:
        return QStringLiteral("Oui");
    default:
        return QStringLiteral("Non");
    }
}

// The role decides where the platform's button order puts each button; the answer itself comes
// from the map in MsgBox, not from the role.
QMessageBox::ButtonRole role(int reponse)
{
    switch (reponse) {
    case vbOK:
    case vbYes:
    case vbRetry:
        return QMessageBox::AcceptRole;
    case vbCancel:
    case vbAbort:
        return QMessageBox::RejectRole;
    case vbNo:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::ActionRole;
    }
}

} // namespace

int MessageBoxService::MsgBox(const QString& texte, int style, const QString& titre)
{
    const QList<int> boutons = ListeBoutons(style);
    // A box that asks Yes or No is a question, whichever icon its caller gave.
    const QMessageBox::Icon icone = Icone(style) == vbInformation && boutons.contains(vbYes) ? QMessageBox::Question
                                                                                              : qtIcon(Icone(style));
    // Built with an empty text, because the plain format has to be set before the message is
    // given.
    QMessageBox box(icone, Titre(titre), QString(), QMessageBox::NoButton, parentWindow());
    box.setTextFormat(Qt::PlainText); // a message quoting HTML shows it as written
    box.setText(texte);
    // Ties each button to its code, since clickedButton gives back a button and not a number.
    QHash<QAbstractButton*, int> reponses;
    for (const int reponse : boutons) {
        QPushButton* button = box.addButton(caption(reponse), role(reponse));
        reponses.insert(button, reponse);
        if (reponse == BoutonParDefaut(style))
            box.setDefaultButton(button);
    }
    // Escape answers Cancel when the box has it, OK on a box that has only OK, as in Windows.
    const int echappe = boutons.contains(vbCancel) ? vbCancel : (boutons.size() == 1 ? vbOK : 0);
    // With Yes and No alone, echappe is 0 and matches no button, so Qt picks the escape button
    // itself from the roles.
    for (auto it = reponses.cbegin(); it != reponses.cend(); ++it)
        if (it.value() == echappe)
            box.setEscapeButton(it.key());
    box.exec();
    // When the clicked button is not in the map, the answer is the escape code, or the default
    // button's code where echappe is 0.
    return reponses.value(box.clickedButton(), echappe ? echappe : BoutonParDefaut(style));
}

QString MessageBoxService::Depart(const QString& demande)
{
    const QString maison = QDir::homePath();
    if (demande.isEmpty())
        return maison;
    const QFileInfo chemin(demande);
    // An absolute path is kept when it is a folder or when its parent folder exists, so a file
    // still to be created keeps its proposed name.
    if (chemin.isAbsolute())
        return chemin.isDir() || chemin.dir().exists() ? demande : maison;
    // A bare file name is offered in the home folder, not in the program's working folder.
    return QDir(maison).filePath(demande);
}

QString MessageBoxService::ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier)
{
    return QFileDialog::getOpenFileName(parentWindow(), legende, Depart(dossier), filtre);
}

QStringList MessageBoxService::ChoisirFichiersOuvrir(const QString& legende, const QString& filtre,
                                                     const QString& dossier)
{
    return QFileDialog::getOpenFileNames(parentWindow(), legende, Depart(dossier), filtre);
}

QString MessageBoxService::ChoisirFichierEnregistrer(const QString& legende, const QString& filtre, const QString& chemin)
{
    return QFileDialog::getSaveFileName(parentWindow(), legende, Depart(chemin), filtre);
}

QString MessageBoxService::ChoisirDossier(const QString& legende, const QString& dossier)
{
    return QFileDialog::getExistingDirectory(parentWindow(), legende, Depart(dossier));
}

int32_t MessageBoxService::ChoisirCouleur(int32_t couleur)
{
    // The colour holds red in the low byte, then green, then blue: 16711680 (0xFF0000) gives red
    // 0, green 0, blue 255. A negative value means no colour yet and starts on white.
    const QColor initial = couleur < 0 ? QColor(Qt::white)
                                       : QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(initial, parentWindow(), QStringLiteral("Couleur"));
    // A cancelled dialog gives an invalid colour. The -1 returned cannot be mistaken for a colour,
    // as those run from 0 to 0xFFFFFF.
    if (!chosen.isValid())
        return -1;
    return int32_t(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

QString MessageBoxService::InputBox(const QString& invite, const QString& titre, const QString& defaut)
{
    QInputDialog dialogue(parentWindow());
    dialogue.setWindowTitle(Titre(titre));
    dialogue.setLabelText(invite);
    dialogue.setTextValue(defaut);
    // Comes after the title is set, because the width is measured from it.
    OutilsFenetre::LargeurPourTitre(&dialogue);
    // Cancelling and accepting an empty field both give an empty text.
    return dialogue.exec() == QDialog::Accepted ? dialogue.textValue() : QString();
}
