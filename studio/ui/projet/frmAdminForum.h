#pragma once

#include <QDialog>

struct InfoProjet;
class QLineEdit;
class QToolButton;

// "Administration du forum": the login and password of the generated forum's administrator, kept
// in the project record (they reach the project file at its next write). The window has no close
// box: its button, enabled while the box last changed is not empty, closes it. The password is
// masked.
class frmAdminForum : public QDialog
{
    Q_OBJECT

public:
    explicit frmAdminForum(QWidget* parent = nullptr);

    void Ouvrir(InfoProjet& projet);

public slots:
    void reject() override; // no close box

private:
    QLineEdit* m_login = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_valider = nullptr;
};
