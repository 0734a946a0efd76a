#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class Connexion;
class QListWidget;
class QToolButton;

// "Critères possibles": the criteria of one data table by their label, in the order of the
// table's fields; returns the one the user validates.
class FrmCritereTexte : public QDialog
{
    Q_OBJECT

public:
    explicit FrmCritereTexte(QWidget* parent = nullptr);

    // Lists the criteria of data table `numTable`, shows the dialog modally and returns the label
    // validated, "" when cancelled or when nothing was selected.
    QString Ouvrir(Connexion* con, int32_t numTable);

    void CommandValider_Click();
    void CommandAnnuler_Click();

    QListWidget* ListesCriteres = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

    // Escape cancels.
    void reject() override;

private:
    QString m_resultat;
};
