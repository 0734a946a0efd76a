/*
 * Asks for the login and password of the forum's administrator in a modal window. Ouvrir fills the
 * boxes from the project record, waits for the button, then copies both boxes back into the
 * record.
 */
#include "studio/ui/projet/frmAdminForum.h"

#include "platform/ui/OutilsFenetre.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/ServicesPrincipal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QStyle>
#include <QVBoxLayout>

frmAdminForum::frmAdminForum(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Administration du forum"));
    m_login = new QLineEdit(this);
    m_login->setObjectName(QStringLiteral("login"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_valider = OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Login"), m_login);
    formulaire->addRow(QStringLiteral("Mot de passe"), m_password);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    disposition->addLayout(OutilsFenetre::RangeeBoutons({m_valider}));
    disposition->setSizeConstraint(QLayout::SetFixedSize);

    // Each box decides alone, at its own change.
    connect(m_login, &QLineEdit::textEdited, this, [this](const QString& texte) { m_valider->setEnabled(!texte.isEmpty()); });
    connect(m_password, &QLineEdit::textEdited, this,
            [this](const QString& texte) { m_valider->setEnabled(!texte.isEmpty()); });
    connect(m_valider, &QToolButton::clicked, this, &QDialog::accept);
}

void frmAdminForum::Ouvrir(InfoProjet& projet)
{
    ServicesPrincipal::Occupation occupation;
    m_login->setText(projet.ForumLogin);
    m_password->setText(projet.ForumPassword);
    // setText does not emit textEdited, so the button would otherwise keep the state left by the
    // previous opening.
    m_valider->setEnabled(true);
    exec();
    projet.ForumLogin = m_login->text();
    projet.ForumPassword = m_password->text();
    // The dialog object can outlive this call; clearing the box keeps the password from staying in
    // it.
    m_password->clear();
}

// Escape and close requests end here and leave the window open. exec() therefore returns through
// accept, which is why Ouvrir copies the boxes back without testing its result.
void frmAdminForum::reject()
{
}
