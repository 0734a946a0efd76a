#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

// "Choix du séparateur": the separator that cuts the pasted lines into fields: a tab, ";" or
// any text typed under "Autre :". Its buttons hide it; it stays with the table editor.
class frmChoixSep : public QDialog
{
    Q_OBJECT

public:
    explicit frmChoixSep(QWidget* parent = nullptr);

    // Starts from "Tabulation" with an empty box, shows the dialog modally and returns the
    // separator chosen, "" when cancelled.
    QString Ouvrir();

    void Option_Click(int index);
    void CommandValider_Click();
    void CommandAnnuler_Click();

    QString separateur;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option[3] = {};
    QLineEdit* sepdef = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

protected:
    // Escape and the window's frame cancel.
    void reject() override;
};
