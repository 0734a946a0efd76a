#include "cells/image/ui/DownloadFile.h"

#include "cells/image/CompteBibliotheque.h"
#include "platform/base/Twips.h"
#include "platform/messages/MessageService.h"
#include "platform/reseau/ObjetFtp.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {

using Twips::EnPixels;

int enBarre(int64_t octets)
{
    return static_cast<int>(std::min<int64_t>(octets, INT_MAX));
}

} // namespace

DownloadFile::DownloadFile(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Téléchargement du fichier"));
    progbar = new QProgressBar(this);
    progbar->setObjectName(QStringLiteral("progbar"));
    progbar->setTextVisible(false);
    progbar->setGeometry(EnPixels(0, 0, 5370, 240));
    // The strip is as wide as the window and just as high as the bar.
    setFixedSize(progbar->size());
}

QString DownloadFile::Ouvrir(const QString& cheminDistant, const QString& dossierLocal)
{
    const qsizetype barre = cheminDistant.lastIndexOf(QLatin1Char('/'));
    NomDistant = cheminDistant.mid(barre + 1);
    CheminDistant = cheminDistant.left(barre + 1);
    progbar->setValue(0);
    progbar->show();
    DossierLocal = dossierLocal;
    Resultat.clear();
    m_fini = false;
    // The download starts once the window shows, and ends the display.
    QTimer::singleShot(0, this, [this] {
        QCoreApplication::processEvents();
        Telecharger();
    });
    exec();
    return Resultat;
}

void DownloadFile::Telecharger()
{
    const CompteBibliotheque compte = CompteBibliotheque::Lire();
    ObjetFtp ftp;
    ftp.username = compte.utilisateur;
    ftp.password = compte.motdepasse;
    ftp.protocol = 1;
    ftp.service = QString::fromLatin1(ObjetFtp::ServicePassif);
    ftp.remotehost = compte.serveur;
    ftp.remoteport = compte.port;
    ftp.TypeTransfert = ObjetFtp::TypeBinaire;
    if (ftp.Connecter() != ObjetFtp::ErreurConnexion) {
        const int64_t taille = ftp.TailleFichier(CheminDistant, NomDistant);
        progbar->setEnabled(true);
        // A bar cannot run from 0 to 0: an empty file shows on a bar of one step.
        progbar->setRange(0, std::max(1, enBarre(taille)));
        progbar->setValue(0);
        Resultat = ftp.TelechargerFichier(NomDistant, taille, DossierLocal, [this](int64_t recu, int64_t) {
            progbar->setValue(enBarre(recu));
            QCoreApplication::processEvents();
        });
        // For a size of 0 the client only finds the file; the server said it is empty: so is the copy.
        QFile vide(Resultat);
        if (taille == 0 && !Resultat.isEmpty() && !vide.open(QIODevice::WriteOnly))
            Resultat.clear();
        progbar->setValue(0);
        ftp.Deconnecter();
    } else {
        MsgBox(QStringLiteral("Impossible de se connecter au serveur ftp de la librairie"), vbInformation);
        Resultat.clear();
    }
    m_fini = true;
    accept();
}

// No control box: the window closes only at the end of its download.
void DownloadFile::closeEvent(QCloseEvent* event)
{
    if (m_fini)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void DownloadFile::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !m_fini)
        return;
    QDialog::keyPressEvent(event);
}
