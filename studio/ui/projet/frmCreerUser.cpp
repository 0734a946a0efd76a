/*
 * Asks for a name and a password typed twice, then creates a user or changes a password through
 * GestionUtilisateurs. Ouvrir stores the connection and the target, then blocks in exec;
 * CmdValider_Click runs inside that loop and reads them. A user number of -1 is what tells a
 * creation from a password change.
 */
#include "studio/ui/projet/frmCreerUser.h"

#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "studio/project/GestionUtilisateurs.h"
#include "studio/project/ServicesPrincipal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

frmCreerUser::frmCreerUser(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Création d'utilisateur"));
    m_nomUser = OutilsFenetre::Champ("NomUser", this);
    m_passeUser = OutilsFenetre::Champ("PasseUser", this, QLineEdit::Password);
    m_passeVerif = OutilsFenetre::Champ("PasseVerif", this, QLineEdit::Password);
    QToolButton* valider = nullptr;
    QToolButton* annuler = nullptr;
    // Sets the two button pointers, so it must run before they are connected below.
    QHBoxLayout* pied = OutilsFenetre::PiedDialogueStyle(this, valider, annuler);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Nom d'utilisateur"), m_nomUser);
    formulaire->addRow(QStringLiteral("Mot de passe"), m_passeUser);
    formulaire->addRow(QStringLiteral("Confirmation du mot de passe"), m_passeVerif);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    disposition->addLayout(pied);

    connect(valider, &QToolButton::clicked, this, &frmCreerUser::CmdValider_Click);
    connect(annuler, &QToolButton::clicked, this, &frmCreerUser::reject);
}

void frmCreerUser::Ouvrir(Connexion& con, int32_t mode, int32_t numGroupe, int32_t numUtilisateur)
{
    ServicesPrincipal::Occupation occupation;
    // Borrowed from the caller, which must keep the connection alive until the dialog closes.
    m_con = &con;
    m_numGroupe = numGroupe;
    m_passeUser->clear();
    m_passeVerif->clear();
    // Any mode other than 1 creates a user. In mode 1 the number must not be -1, because
    // validation would take it for a creation.
    if (mode == 1) {
        m_nomUser->setEnabled(false);
        m_numUtilisateur = numUtilisateur;
        // The name only: the stored password is a hash, and no password is ever shown.
        try {
            m_nomUser->setText(GestionUtilisateurs::NomUtilisateur(con, numUtilisateur));
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
            // Without the name the dialog is not shown at all.
            return;
        }
    } else {
        m_nomUser->setEnabled(true);
        m_nomUser->clear();
        m_numUtilisateur = -1;
    }
    exec();
    // Whether validated or cancelled, the typed passwords do not stay in the boxes of a dialog
    // object that may be opened again.
    m_passeUser->clear();
    m_passeVerif->clear();
    m_con = nullptr;
}

void frmCreerUser::CmdValider_Click()
{
    const QString titre = QStringLiteral("Erreur de saisie");
    if (m_passeVerif->text() != m_passeUser->text() || m_nomUser->text().isEmpty()) {
        MsgBox(QStringLiteral("Vérification du mot de passe incorrecte, veuillez ressaisir votre mot de passe !"),
               vbInformation, titre);
        return;
    }
    // Two empty boxes are equal and pass the comparison above, so an empty password needs its own
    // test.
    if (m_passeUser->text().isEmpty()) {
        MsgBox(QStringLiteral("Le mot de passe ne doit pas être vide, veuillez saisir votre mot de passe !"),
               vbInformation, titre);
        return;
    }
    try {
        // The group and the name serve only for a creation; a password change goes by the user's
        // number.
        if (m_numUtilisateur == -1)
            GestionUtilisateurs::CreerUtilisateur(*m_con, m_numGroupe, m_nomUser->text(), m_passeUser->text());
        else
            GestionUtilisateurs::ChangerMotDePasse(*m_con, m_numUtilisateur, m_passeUser->text());
    } catch (const Erreur& erreur) {
        // The database refused: say so and keep the dialog, nothing written.
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return;
    }
    // Reached only once the write has succeeded; the earlier returns leave exec running with the
    // input still in place.
    accept();
}
