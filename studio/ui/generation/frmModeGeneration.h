#pragma once

#include <QDialog>

class QRadioButton;
class QToolButton;

// "Mode de génération": a static site, a static site whose pages include their lines on the
// server, or a dynamic PHP site. Hidden, not destroyed, between openings.
class frmModeGeneration : public QDialog
{
    Q_OBJECT

public:
    explicit frmModeGeneration(QWidget* parent = nullptr);

    // Shows the dialog with the option of that mode selected ("Statique", "Dynamique" or
    // "Statique_ssl"; none for any other text). True when the user validated.
    bool Ouvrir(const QString& mode = QString());
    // The mode of the selected option, empty when none is selected.
    QString Mode() const;

    // Index 0 "Site statique", 1 "Site dynamique en php", 2 the static site with includes.
    QRadioButton* Optiongen[3] = {nullptr, nullptr, nullptr};
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

private:
    bool m_resultat = false;
};
