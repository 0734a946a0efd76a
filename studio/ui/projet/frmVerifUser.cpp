/*
 * Asks for a name and password, or a guest connection, and passes the answer to the caller's
 * OrvaneUser. Ouvrir resets the fields, waits in exec() and then calls Identifier whichever button
 * ended the dialog; a cancel is told apart by the Annule value that CmdAnnuler_Click has already
 * put in numUSER. m_user links the two and is set only while Ouvrir runs.
 */
#include "studio/ui/projet/frmVerifUser.h"

#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "studio/project/ServicesPrincipal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

frmVerifUser::frmVerifUser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Vérification utilisateur"));
    m_nomUser = OutilsFenetre::Champ("NomUser", this);
    m_passeUser = OutilsFenetre::Champ("PasseUser", this, QLineEdit::Password);
    m_checkInvite = new QCheckBox(QStringLiteral("Se connecter en tant qu'invité"), this);
    m_checkInvite->setObjectName(QStringLiteral("CheckInvite"));
    QToolButton* valider = nullptr;
    QToolButton* annuler = nullptr;
    QHBoxLayout* pied = OutilsFenetre::PiedDialogueStyle(this, valider, annuler);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Utilisateur :"), m_nomUser);
    formulaire->addRow(QStringLiteral("Mot de passe"), m_passeUser);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    disposition->addWidget(m_checkInvite);
    disposition->addLayout(pied);
    disposition->setSizeConstraint(QLayout::SetFixedSize);
    OutilsFenetre::LargeurPourTitre(this);

    connect(valider, &QToolButton::clicked, this, &frmVerifUser::CmdValider_Click);
    connect(annuler, &QToolButton::clicked, this, &frmVerifUser::CmdAnnuler_Click);
    // The buttons are tool buttons, which a dialog never presses on Enter, so each field forwards
    // the key itself.
    connect(m_nomUser, &QLineEdit::returnPressed, this, &frmVerifUser::CmdValider_Click);
    connect(m_passeUser, &QLineEdit::returnPressed, this, &frmVerifUser::CmdValider_Click);
}

void frmVerifUser::Ouvrir(OrvaneUser& user, int32_t erreur)
{
    ServicesPrincipal::Occupation occupation;
    m_user = &user;
    // With a name already filled in, showEvent puts the cursor in the password field.
    m_nomUser->setText(QString::fromLatin1("Admin"));
    m_passeUser->clear();
    m_checkInvite->setChecked(false);
    setWindowTitle(erreur != 0 ? QStringLiteral("Identification incorrecte") : QStringLiteral("Vérification utilisateur"));
    OutilsFenetre::LargeurPourTitre(this);
    exec();
    const QString passe = m_passeUser->text();
    m_passeUser->clear(); // the password stays no longer than the answer needs
    user.Identifier(m_checkInvite->isChecked(), m_nomUser->text(), passe);
    m_user = nullptr;
}

// Escape and close requests end here without effect; both buttons leave through done() instead.
void frmVerifUser::reject()
{
}

void frmVerifUser::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // Under the loading window when it shows: 45 twips below it, in place horizontally.
    if (ServicesPrincipal* principal = ServicesPrincipal::Courant()) {
        const QRect chargement = principal->CadreChargement();
        // QRect::bottom() is the last row inside the rectangle, hence the 1; the 3 is 45 twips at
        // 15 per pixel. A window at 100, 50 high, has its bottom at 149 and puts this one at 153.
        if (!chargement.isEmpty())
            move(x(), chargement.bottom() + 1 + 3);
    }
    QLineEdit* champ = m_nomUser->text().isEmpty() ? m_nomUser : m_passeUser;
    // Delayed until the event loop runs, after the show is complete; with champ as context, the
    // call is dropped if the field is destroyed first.
    QTimer::singleShot(0, champ, [champ] { champ->setFocus(); });
}

void frmVerifUser::CmdValider_Click()
{
    // A guest needs no name. An empty password is let through, for Identifier to judge.
    if (m_nomUser->text().isEmpty() && !m_checkInvite->isChecked()) {
        MsgBox(QStringLiteral("Veuillez saisir un nom et un mot de passe !"), vbExclamation, QStringLiteral("Attention"));
        return;
    }
    done(QDialog::Accepted);
}

void frmVerifUser::CmdAnnuler_Click()
{
    if (m_user)
        m_user->numUSER = OrvaneUser::Annule;
    done(QDialog::Rejected);
}
