/*
 * Splits the command line into folder and file in the constructor, then lets a one-shot timer
 * close the picture, write both parts through cmdop and noms and show the main window. The timer
 * already runs when the constructor returns, so the caller sets those pointers before calling
 * Ouvrir.
 */
#include "studio/ui/projet/frmPremierEcran.h"

#include "platform/base/Twips.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "studio/project/clsRecentlyUsedList.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

frmPremierEcran::frmPremierEcran(QWidget* principale, clsRecentlyUsedList* recents, const QString& ligneCommande)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_principale(principale)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::EnPixels(6510), Twips::EnPixels(2610));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* fond = new QLabel(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setPixmap(QPixmap(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("bmp/fenetres/demarrage_logo.png"))));
    fond->setScaledContents(true);
    disposition->addWidget(fond);

    if (!ligneCommande.isEmpty()) {
        if (recents) {
            recents->Add(ligneCommande);
            recents->WriteList();
        }
        const QString chemin = QString(ligneCommande).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const int barre = chemin.lastIndexOf(QLatin1Char('/'));
        // C:\sites\demo.prj gives "C:/sites" and "demo.prj"; without a slash, barre is -1, the
        // folder is empty and mid(0) keeps the whole text.
        dossier = barre >= 0 ? chemin.left(barre) : QString();
        fichier = chemin.mid(barre + 1);
    }

    TimerDraw.setInterval(2500);
    TimerDraw.setSingleShot(true);
    connect(&TimerDraw, &QTimer::timeout, this, [this] {
        close();
        QApplication::processEvents();
        if (cmdop)
            *cmdop = dossier;
        if (noms)
            *noms = fichier;
        if (m_principale)
            m_principale->show();
    });
    TimerDraw.start();
}

void frmPremierEcran::Ouvrir()
{
    // With WA_DeleteOnClose set, exec() deletes the dialog before returning: create it with new
    // and do not touch it afterwards.
    exec();
}
