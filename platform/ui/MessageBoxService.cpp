#include "platform/ui/MessageBoxService.h"

#include "platform/ui/FenetreOuvrante.h"
#include "platform/ui/OutilsFenetre.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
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
    QMessageBox box(qtIcon(Icone(style)), Titre(titre), QString(), QMessageBox::NoButton, parentWindow());
    box.setTextFormat(Qt::PlainText); // a message quoting HTML shows it as written
    box.setText(texte);
    QHash<QAbstractButton*, int> reponses;
    const QList<int> boutons = ListeBoutons(style);
    for (const int reponse : boutons) {
        QPushButton* button = box.addButton(caption(reponse), role(reponse));
        reponses.insert(button, reponse);
        if (reponse == BoutonParDefaut(style))
            box.setDefaultButton(button);
    }
    // Escape answers Cancel when the box has it, OK on a box that has only OK, as in Windows.
    const int echappe = boutons.contains(vbCancel) ? vbCancel : (boutons.size() == 1 ? vbOK : 0);
    for (auto it = reponses.cbegin(); it != reponses.cend(); ++it)
        if (it.value() == echappe)
            box.setEscapeButton(it.key());
    box.exec();
    return reponses.value(box.clickedButton(), echappe ? echappe : BoutonParDefaut(style));
}

QString MessageBoxService::ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier)
{
    return QFileDialog::getOpenFileName(parentWindow(), legende, dossier, filtre);
}

QStringList MessageBoxService::ChoisirFichiersOuvrir(const QString& legende, const QString& filtre,
                                                     const QString& dossier)
{
    return QFileDialog::getOpenFileNames(parentWindow(), legende, dossier, filtre);
}

QString MessageBoxService::ChoisirFichierEnregistrer(const QString& legende, const QString& filtre, const QString& chemin)
{
    return QFileDialog::getSaveFileName(parentWindow(), legende, chemin, filtre);
}

QString MessageBoxService::ChoisirDossier(const QString& legende, const QString& dossier)
{
    return QFileDialog::getExistingDirectory(parentWindow(), legende, dossier);
}

int32_t MessageBoxService::ChoisirCouleur(int32_t couleur)
{
    const QColor initial = couleur < 0 ? QColor(Qt::white)
                                       : QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(initial, parentWindow(), QStringLiteral("Couleur"));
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
    OutilsFenetre::LargeurPourTitre(&dialogue);
    return dialogue.exec() == QDialog::Accepted ? dialogue.textValue() : QString();
}
