/*
 * Shows how far the loading of a project has come, in a frameless window without an event loop of
 * its own. Each step has two pictures at the same place, one for "to come" and one for "done", and
 * progress swaps which of them is visible. Ouvrir resets the window and comes first; the caller
 * then reports each step with Affiche and details within it with AffichePartiel. All three process
 * pending events themselves, so that the window is painted while the caller is busy.
 */
#include "studio/ui/projet/frmChargementProjet.h"

#include "cells/texte/PagesEditeurTexte.h"
#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/ui/OutilsFenetre.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <QWebEngineView>

namespace {

using Twips::EnPixels;

// Indexed by the step number given to Affiche; the count must match the four pictures and the
// bar's range.
const QString kEtapes[] = {QStringLiteral("Chargement du projet"), QStringLiteral("Ouverture de la base"),
                           QStringLiteral("Paramètres utilisateur"), QStringLiteral("Chargement de l'interface")};

} // namespace

frmChargementProjet::frmChargementProjet(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmChargementProjet"));
    setFixedSize(EnPixels(0, 0, 6600, 4485).size());
    setModal(false);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setCursor(Qt::BusyCursor);

    auto* picture3 = new QLabel(this);
    picture3->setObjectName(QStringLiteral("Picture3"));
    picture3->setGeometry(rect());
    picture3->setPixmap(OutilsFenetre::ImageFenetre(QStringLiteral("chargement_fond.png")));
    picture3->setFrameShape(QFrame::Box); // the window's single border

    // The steps band lies on the background picture's lower part.
    auto* picture4 = new QWidget(picture3);
    picture4->setObjectName(QStringLiteral("Picture4"));
    // In twips the band starts at 3285 and is 1200 high, so it ends at 4485, the window's bottom
    // edge.
    picture4->setGeometry(EnPixels(0, 3285, 6600, 1200));
    const int abscisses[] = {240, 2000, 3800, 5600};
    for (int k = 0; k < 4; ++k) {
        const QRect place = EnPixels(abscisses[k], k == 0 ? 30 : 0, 675, 675);
        Picture2[k] = new QLabel(picture4);
        Picture2[k]->setObjectName(QStringLiteral("Picture2"));
        Picture2[k]->setProperty("index", k);
        Picture2[k]->setGeometry(place);
        Picture2[k]->setPixmap(OutilsFenetre::ImageFenetre(QStringLiteral("etape%1_avenir.png").arg(k + 1)));
        Picture1[k] = new QLabel(picture4);
        Picture1[k]->setObjectName(QStringLiteral("Picture1"));
        Picture1[k]->setProperty("index", k);
        Picture1[k]->setGeometry(place);
        Picture1[k]->setPixmap(OutilsFenetre::ImageFenetre(QStringLiteral("etape%1_fait.png").arg(k + 1)));
        // Hidden explicitly, otherwise showing the window would show this child too, on top of the
        // "to come" picture made before it.
        Picture1[k]->setVisible(false);
    }
    Comment = new QLabel(picture4);
    Comment->setObjectName(QStringLiteral("Comment"));
    Comment->setGeometry(EnPixels(30, 735, 6495, 255));
    Comment->setAutoFillBackground(true);
    QPalette couleurs = Comment->palette();
    couleurs.setColor(QPalette::Window, QColor(10, 36, 106));
    couleurs.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Base));
    Comment->setPalette(couleurs);
    ProgressBar1 = new QProgressBar(picture4);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar takes the band's width and what is left below the comment.
    const int hautBarre = Comment->geometry().bottom() + 1;
    ProgressBar1->setGeometry(0, hautBarre, picture4->width(), picture4->height() - hautBarre);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 4);
    ProgressBar1->setValue(0);
}

QString frmChargementProjet::DossierEditeur()
{
    return QFileInfo(PagesEditeurTexte::PageEditeur()).path();
}

void frmChargementProjet::Ouvrir()
{
    for (int k = 0; k < 4; ++k) {
        Picture2[k]->setVisible(true);
        Picture1[k]->setVisible(false);
    }
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(4);
    show();
    raise();
    // Paints the window before the editor page is written and loaded.
    QApplication::processEvents();
    chargerEditeur();
    QApplication::processEvents();
}

// The editor is read where the program has it: only its page, with an empty body, goes to the
// studio's own temporary folder, never to a shared name.
void frmChargementProjet::chargerEditeur()
{
    QString page;
    try {
        page = PagesEditeurTexte::EcrirePageEditeur(QString(), 370); // the text control's editing height
    } catch (const Erreur&) {
        // not written: the browser is left as it is
    }
    // A failed write leaves the path empty and only skips the preload; the loading window goes on
    // without it.
    if (page.isEmpty())
        return;
    // The view is made once and kept as a child of the window; later openings only load the page
    // again.
    if (!fckEditor) {
        fckEditor = new QWebEngineView(this);
        fckEditor->setObjectName(QStringLiteral("fckEditor"));
        fckEditor->setGeometry(EnPixels(7380, 1260, 600, 600)); // outside the visible area
    }
    fckEditor->setUrl(QUrl::fromLocalFile(page));
}

void frmChargementProjet::Affiche(int n)
{
    // Marks the earlier steps as well: Affiche(2) turns pictures 0, 1 and 2 to done, even if step
    // 1 was never reported. A negative n marks none.
    for (int k = 0; k <= n && k < 4; ++k) {
        Picture1[k]->setVisible(true);
        Picture2[k]->setVisible(false);
    }
    // The bar counts calls and does not follow n, so each step should be reported once; at the
    // maximum it stays put.
    if (ProgressBar1->value() < ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (n >= 0 && n < 4)
        Comment->setText(kEtapes[n]);
    m_etape = Comment->text();
    QApplication::processEvents();
}

void frmChargementProjet::AffichePartiel(const QString& detail)
{
    // Built from the saved step name and not from the label, so a new detail replaces the previous
    // one instead of being added after it.
    Comment->setText(m_etape + QLatin1Char(' ') + detail);
    QApplication::processEvents();
}
