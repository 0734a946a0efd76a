#pragma once

#include <QDialog>
#include <QString>

class QProgressBar;

// "Téléchargement du fichier": fetches one file of the image library's FTP account (the account
// of the settings, CompteBibliotheque) into a local folder, its progress in the bar, and closes
// itself when done. The user can neither cancel nor close it.
//   DownloadFile fenetre(parent);
//   const QString local = fenetre.Ouvrir("fleurs/rose.gif", dossier);   // empty: failed
class DownloadFile : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadFile(QWidget* parent = nullptr);

    // The remote path, its parts separated by "/", and the local folder: shows the window, which
    // downloads and closes, and returns the local file's path, or an empty text.
    QString Ouvrir(const QString& cheminDistant, const QString& dossierLocal);

    QProgressBar* progbar = nullptr;

    QString CheminDistant; // up to and with the last "/", empty when there is none
    QString NomDistant; // what follows the last "/"
    QString DossierLocal;
    QString Resultat;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Telecharger();

    bool m_fini = false;
};
