#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;

// "Droits Type-Groupe utilisateurs": the rights code of one member group on one designed table,
// edited as three boxes (creation, modification, deletion), the last two with the records they
// reach ("Tous", "Utilisateur", "Groupe").
class frmDroitTable : public QDialog
{
    Q_OBJECT

public:
    explicit frmDroitTable(QWidget* parent = nullptr);

    // Shows the dialog modally on the code and returns the code edited, or "-1-1-1" when the
    // administrator cancels.
    QString Ouvrir(const QString& nomType, const QString& nomGroupe, const QString& code);

    // The code as the boxes now make it.
    QString Code() const { return m_creation + m_modif + m_supp; }

    // The handlers, as the controls call them.
    void CheckCreation_Click();
    void CheckModif_Click();
    void CheckSupp_Click();
    void ComboModif_Click();
    void ComboSupp_Click();
    void CmdValider_Click();
    void CmdAnnuler_Click();

    // Escape cancels as "Annuler" does.
    void reject() override;

private:
    void charger(const QString& nomType, const QString& nomGroupe, const QString& code);

    QLabel* m_explication = nullptr;
    QCheckBox* m_checkCreation = nullptr;
    QCheckBox* m_checkModif = nullptr;
    QCheckBox* m_checkSupp = nullptr;
    QComboBox* m_comboModif = nullptr;
    QComboBox* m_comboSupp = nullptr;
    QString m_creation;
    QString m_modif;
    QString m_supp;
};
