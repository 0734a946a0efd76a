#pragma once

#include "studio/project/OrvaneUser.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QToolButton;

// "Vérification utilisateur": the studio login of a project opening. A name and a password, or
// the guest box; validate needs a name unless the guest box is ticked; cancel gives up the
// login (numUSER -2). The window has no close box: its two buttons close it.
class frmVerifUser : public QDialog, public DialogueIdentification
{
    Q_OBJECT

public:
    explicit frmVerifUser(QWidget* parent = nullptr);

    // Shows the dialog once (titled "Identification incorrecte" when erreur is not 0) and leaves
    // its answer in the user.
    void Ouvrir(OrvaneUser& user, int32_t erreur) override;

public slots:
    void reject() override; // no close box

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void CmdValider_Click();
    void CmdAnnuler_Click();

    QLineEdit* m_nomUser = nullptr;
    QLineEdit* m_passeUser = nullptr;
    QCheckBox* m_checkInvite = nullptr;
    OrvaneUser* m_user = nullptr;
};
