#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QLineEdit;

// "Création d'utilisateur": creates a user in a group (mode 0) or gives a user a new password
// (mode 1), on the connection given (the project's studio users, or the generated site's members
// in VezuzIde). Passwords are stored hashed; a stored password is never shown.
class frmCreerUser : public QDialog
{
    Q_OBJECT

public:
    explicit frmCreerUser(QWidget* parent = nullptr);

    void Ouvrir(Connexion& con, int32_t mode, int32_t numGroupe, int32_t numUtilisateur = -1);

private:
    void CmdValider_Click();

    QLineEdit* m_nomUser = nullptr;
    QLineEdit* m_passeUser = nullptr;
    QLineEdit* m_passeVerif = nullptr;
    Connexion* m_con = nullptr;
    int32_t m_numGroupe = 0;
    int32_t m_numUtilisateur = -1;
};
