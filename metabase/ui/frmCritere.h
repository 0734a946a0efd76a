#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class Connexion;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// "Critère": the name, data type and use of one criterion of a grouping. One instance serves
// every opening; the use chosen last stays for a new criterion.
class frmCritere : public QDialog
{
    Q_OBJECT

public:
    explicit frmCritere(QWidget* parent = nullptr);

    // Shows the dialog modally for a new criterion (empty name) or criterion `numero` of grouping
    // `groupement`; returns the criterion's number once closed: the new one after a creation, the
    // one given after a change or a cancel (-1 for a cancelled creation).
    int32_t Ouvrir(Connexion& con, const QString& groupement, const QString& nom, int32_t numero);

    void CmdValider_Click();
    void CmdAnnuler_Click();

    QLineEdit* nomcritere = nullptr;
    QComboBox* ListeType = nullptr;
    QGroupBox* frameAffiche = nullptr;
    QRadioButton* CheckAffiche[4] = {};
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

protected:
    bool event(QEvent* evenement) override;

private:
    Connexion* m_con = nullptr;
    QString m_groupement;
    int32_t m_numero = -1;
    bool m_nouveau = true;
};
