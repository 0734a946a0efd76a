#pragma once

#include <QDialog>
#include <QTimer>

class clsRecentlyUsedList;

// The start-up splash: a picture for 2.5 seconds; the project named on the command line is added
// to the recent projects, and its folder and file name are handed to the main window, which the
// splash then shows. Destroys itself when its timer fires.
class frmPremierEcran : public QDialog
{
    Q_OBJECT

public:
    // `principale` is shown when the splash ends; its recent list `recents` receives the
    // command line's project.
    frmPremierEcran(QWidget* principale, clsRecentlyUsedList* recents, const QString& ligneCommande);

    // Shows the splash modally until its timer fires.
    void Ouvrir();

    // The folder and the file name of the command line's project; empty without one.
    QString dossier, fichier;
    // Receives them when the splash ends (the main window's cmdop and noms).
    QString* cmdop = nullptr;
    QString* noms = nullptr;

    QTimer TimerDraw;

private:
    QWidget* m_principale;
};
