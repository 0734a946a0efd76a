#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;

// "Saisissez une valeur": the small box in which a value or an extension of a field is typed.
// Made for one use.
class frmSaisieValeur : public QDialog
{
    Q_OBJECT

public:
    explicit frmSaisieValeur(QWidget* parent = nullptr);

    // Shows the box modally on `texte`; the text typed (never empty), or an empty text when
    // the user cancels.
    static QString Ouvrir(const QString& texte, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* val = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

private:
    void CommandValider_Click();

    QString m_resultat;
};
