#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;

// Asks for the project file to register as a model source. Hidden, never destroyed, between
// two uses: the next one shows the path chosen last.
class frmNomProjet : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Filtre = QStringLiteral("Site Orvane (*.ovx)");

    explicit frmNomProjet(QWidget* parent = nullptr);

    // The chosen project file, or an empty text when none was chosen or the dialog cancelled.
    QString Ouvrir();

    void CommandRechercheOV_Click();
    void Valider_Click();
    void Annuler_Click();

    QLineEdit* chemin = nullptr;
    QPushButton* CommandRechercheOV = nullptr;
    QToolButton* Valider = nullptr;
    QToolButton* Annuler = nullptr;

private:
    QString m_resultat;
};
