/*
 * Gathers the options of an image gallery and builds it on a page of the project. Ouvrir stores
 * the connection and the page, then blocks until one of the two bottom buttons hides the window
 * and sets the result. The folder comes from a folder picker, and the thumbnail fields come alive
 * only when their box is ticked. On OK the fields are read into the options of a CreationGalerie,
 * whose callbacks drive the progress bar while it works.
 */
#include "studio/ui/site/frmGalerie.h"

#include "cells/image/ui/frmReduireImage.h"
#include "cells/ui/frmRepertoire.h"
#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/site/CreationGalerie.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace {

using Twips::EnPixels;

// Registered by name while static objects are built. This factory makes a new window at each call,
// unlike Instance, which shares one.
[[maybe_unused]] const bool frmGalerieDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmGalerie"), [] { return new frmGalerie; });

// A caption at its designed place, wide enough for its text in the font shown.
QLabel* libelle(const QString& texte, QWidget* parent, int x, int y, int l)
{
    auto* label = new QLabel(texte, parent);
    label->setGeometry(EnPixels(x), EnPixels(y), qMax(EnPixels(l), label->minimumSizeHint().width()), EnPixels(255));
    return label;
}

// Positions and widths are given in twips and turned into pixels here; the height is the same for
// all the fields.
QLineEdit* boite(const QString& nom, QWidget* parent, int x, int y, int l, bool lectureSeule)
{
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(nom);
    boite->setGeometry(EnPixels(x), EnPixels(y), EnPixels(l), EnPixels(285));
    boite->setReadOnly(lectureSeule);
    return boite;
}

} // namespace

frmGalerie::frmGalerie(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmGalerie"), this);
    setObjectName(QStringLiteral("frmGalerie"));
    setWindowTitle(QStringLiteral("Création d'une gallerie d'images"));
    setFixedSize(EnPixels(6285), EnPixels(3705));

    libelle(QStringLiteral("Chemin"), this, 120, 150, 700);
    Chemin = boite(QStringLiteral("Chemin"), this, 840, 120, 4800, true);
    // The path cannot be typed: it is filled by DefinirChemin alone.
    Chemin->setEnabled(false);
    ChercherFichier = OutilsFenetre::BoutonImage("ChercherFichier", QStyle::SP_DirOpenIcon, QStringLiteral("Ouvrir"), this);
    ChercherFichier->setGeometry(EnPixels(5700), EnPixels(90), EnPixels(375), EnPixels(345));

    Labelnb = libelle(QStringLiteral("Nombre d'images trouvées"), this, 120, 570, 2400);
    Labelnb->setObjectName(QStringLiteral("Labelnb"));
    Labelnb->setEnabled(false);
    nbimages = boite(QStringLiteral("nbimages"), this, 2580, 540, 735, true);
    nbimages->setAlignment(Qt::AlignCenter);
    nbimages->setEnabled(false);

    FrameOptions = new QGroupBox(QStringLiteral("Options"), this);
    FrameOptions->setObjectName(QStringLiteral("FrameOptions"));
    FrameOptions->setGeometry(EnPixels(120), EnPixels(960), EnPixels(6045), EnPixels(2070));
    libelle(QStringLiteral("Nombre d'images par ligne"), FrameOptions, 120, 300, 2400);
    TextNbObjet = boite(QStringLiteral("TextNbObjet"), FrameOptions, 2580, 270, 495, true);
    TextNbObjet->setAlignment(Qt::AlignCenter);
    TextNbObjet->setMaxLength(3);
    TextNbObjet->setText(QStringLiteral("4"));
    // The spin box is about as wide as its arrows; the number is read in the text field beside it,
    // which the valueChanged connection below keeps in step.
    UpDownNbObjet = new QSpinBox(FrameOptions);
    UpDownNbObjet->setObjectName(QStringLiteral("UpDownNbObjet"));
    UpDownNbObjet->setRange(0, 4);
    UpDownNbObjet->setSingleStep(1);
    UpDownNbObjet->setValue(4);
    UpDownNbObjet->setGeometry(EnPixels(3075), EnPixels(270), EnPixels(255), EnPixels(285));
    UpDownNbObjet->setButtonSymbols(QAbstractSpinBox::UpDownArrows);

    CheckRedimAuto = new QCheckBox(QStringLiteral("Création d'une vignette"), FrameOptions);
    CheckRedimAuto->setObjectName(QStringLiteral("CheckRedimAuto"));
    CheckRedimAuto->setGeometry(EnPixels(120), EnPixels(660), EnPixels(2700), EnPixels(255));
    cmdvignette = OutilsFenetre::BoutonImage("cmdvignette", QStyle::SP_FileDialogContentsView, QStringLiteral("Vignette"),
                              FrameOptions);
    cmdvignette->setGeometry(EnPixels(2900), EnPixels(600), EnPixels(375), EnPixels(345));
    cmdvignette->setEnabled(false);

    FrameVignette = new QGroupBox(FrameOptions);
    FrameVignette->setObjectName(QStringLiteral("FrameVignette"));
    // Below the thumbnail button, which is taller than its designed row.
    FrameVignette->setGeometry(EnPixels(120), qMax(EnPixels(1000), cmdvignette->geometry().bottom()
        + 1), EnPixels(5800), EnPixels(780));
    FrameVignette->setEnabled(false);
    LabelLargeur = libelle(QStringLiteral("Largeur de vignette"), FrameVignette, 120, 90, 1800);
    Largeur = boite(QStringLiteral("Largeur"), FrameVignette, 1980, 60, 700, false);
    LabelHauteur = libelle(QStringLiteral("Hauteur de vignette"), FrameVignette, 120, 420, 1800);
    hauteur = boite(QStringLiteral("hauteur"), FrameVignette, 1980, 390, 700, false);
    Checkborder = new QCheckBox(QStringLiteral("Création d'une bordure"), FrameVignette);
    Checkborder->setObjectName(QStringLiteral("Checkborder"));
    Checkborder->setGeometry(EnPixels(2900), EnPixels(90), EnPixels(2600), EnPixels(255));
    LabelBordure = libelle(QStringLiteral("Largeur de bordure"), FrameVignette, 2900, 420, 1700);
    TextLargeur = boite(QStringLiteral("TextLargeur"), FrameVignette, 4620, 390, 495, true);
    // The caption may have been widened to fit its text, so the field moves right when it would
    // otherwise be covered.
    TextLargeur->move(qMax(TextLargeur->x(), LabelBordure->geometry().right() + 4), TextLargeur->y());
    TextLargeur->setAlignment(Qt::AlignCenter);
    TextLargeur->setMaxLength(3);
    TextLargeur->setText(QStringLiteral("0"));
    UpDownLargeur = new QSpinBox(FrameVignette);
    UpDownLargeur->setObjectName(QStringLiteral("UpDownLargeur"));
    UpDownLargeur->setRange(0, 20);
    UpDownLargeur->setSingleStep(1);
    UpDownLargeur->setValue(0);
    // Placed from the field's final position, so this must come after the move.
    UpDownLargeur->setGeometry(TextLargeur->geometry().right() + 1, EnPixels(390), EnPixels(255), EnPixels(285));
    // Disabled one by one, besides the frame. In Qt a child disabled explicitly stays so when its
    // parent is enabled, which is why CheckRedimAuto_Click has to enable each of them again.
    for (QWidget* w : {static_cast<QWidget*>(Checkborder), static_cast<QWidget*>(LabelBordure),
                       static_cast<QWidget*>(TextLargeur), static_cast<QWidget*>(UpDownLargeur),
                       static_cast<QWidget*>(LabelLargeur), static_cast<QWidget*>(Largeur),
                       static_cast<QWidget*>(LabelHauteur), static_cast<QWidget*>(hauteur)})
        w->setEnabled(false);

    Progression = new QProgressBar(FrameOptions);
    Progression->setObjectName(QStringLiteral("Progression"));
    // Starts below the thumbnail frame, whose own top may have been pushed down by the button.
    Progression->setGeometry(EnPixels(120), qMax(EnPixels(1800), FrameVignette->geometry().bottom()
        + 2), EnPixels(5800), EnPixels(200));
    Progression->setTextVisible(false);
    Progression->hide();

    CommandOK = OutilsFenetre::BoutonImage("CommandOK", QStyle::SP_DialogOkButton, QString(), this);
    CommandOK->setGeometry(EnPixels(5040), EnPixels(3120), EnPixels(495), EnPixels(435));
    CommandAnnuler = OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QString(), this);
    CommandAnnuler->setGeometry(EnPixels(5640), EnPixels(3120), EnPixels(495), EnPixels(435));

    connect(ChercherFichier, &QToolButton::clicked, this, [this] { ChercherFichier_Click(); });
    // clicked answers the user alone; a setChecked from code would not refresh the fields.
    connect(CheckRedimAuto, &QCheckBox::clicked, this, [this] { CheckRedimAuto_Click(); });
    connect(cmdvignette, &QToolButton::clicked, this, [this] { cmdvignette_Click(); });
    connect(UpDownNbObjet, &QSpinBox::valueChanged, this, [this](int v) { TextNbObjet->setText(QString::number(v)); });
    connect(UpDownLargeur, &QSpinBox::valueChanged, this, [this](int v) { TextLargeur->setText(QString::number(v)); });
    connect(CommandOK, &QToolButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] { CommandAnnuler_Click(); });
}

// The window is created at the first call and never deleted, so what it holds is shared by all its
// users.
frmGalerie& frmGalerie::Instance()
{
    // Without an owner: the window outlives every main window of the run.
    static frmGalerie* fenetre = new frmGalerie;
    return *fenetre;
}

// Returns 1 after OK and -1 after cancel. Only the number of images per row goes back to its
// default of 4; the folder and the thumbnail choices remain from the previous opening of the same
// window.
int32_t frmGalerie::Ouvrir(Connexion* con, int32_t numPage)
{
    m_con = con;
    m_numPage = numPage;
    m_resultat = 0;
    UpDownNbObjet->setValue(4);
    TextNbObjet->setText(QStringLiteral("4"));
    // Both button handlers call hide, which ends exec's loop just as accept or reject would.
    exec();
    return m_resultat;
}

// An empty folder clears the path and greys the count, while the last number stays displayed. A
// chosen folder has its images counted at once.
void frmGalerie::DefinirChemin(const QString& dossier)
{
    Chemin->setText(dossier);
    const bool choisi = !dossier.isEmpty();
    Labelnb->setEnabled(choisi);
    nbimages->setEnabled(choisi);
    if (choisi)
        nbimages->setText(QString::number(CreationGalerie::CompterImages(dossier)));
}

void frmGalerie::ChercherFichier_Click()
{
    DefinirChemin(frmRepertoire::Ouvrir(QString()));
}

// Gives all the thumbnail controls the state of the box, the button that opens the size dialog
// included.
void frmGalerie::CheckRedimAuto_Click()
{
    const bool actif = CheckRedimAuto->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(FrameVignette), static_cast<QWidget*>(Checkborder),
                       static_cast<QWidget*>(LabelBordure), static_cast<QWidget*>(TextLargeur),
                       static_cast<QWidget*>(UpDownLargeur), static_cast<QWidget*>(cmdvignette),
                       static_cast<QWidget*>(LabelLargeur), static_cast<QWidget*>(LabelHauteur),
                       static_cast<QWidget*>(Largeur), static_cast<QWidget*>(hauteur)})
        w->setEnabled(actif);
}

// The size dialog works on the chosen folder and hands its two results back through largeur and
// haut, which AppliquerTaille then puts in the fields.
void frmGalerie::cmdvignette_Click()
{
    int32_t largeur = 0;
    int32_t haut = 0;
    frmReduireImage dialogue(this);
    dialogue.OuvrirTaille(Chemin->text(), m_con, m_numPage, largeur, haut);
    AppliquerTaille(largeur, haut);
}

void frmGalerie::AppliquerTaille(int32_t largeur, int32_t haut)
{
    Largeur->setText(QString::number(largeur));
    hauteur->setText(QString::number(haut));
    // Half the smaller side, a half going to the even number.
    UpDownLargeur->setMaximum(int(std::nearbyint(std::min(largeur, haut) / 2.0)));
}

// A result of 1 tells that OK was pressed, not that a gallery was built: the window closes with it
// after a missing folder or a reported error as well.
void frmGalerie::CommandOK_Click()
{
    if (!Chemin->text().isEmpty()) {
        // An Erreur is shown here and goes no further, so the lines that set the result and hide
        // the window still run.
        try {
            CreerGalerie();
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        }
    } else {
        MsgBox(QStringLiteral("Vous devez préciser un chemin pour accéder aux images souhaitées"), vbInformation,
               QString());
    }
    m_resultat = 1;
    hide();
}

void frmGalerie::CommandAnnuler_Click()
{
    m_resultat = -1;
    hide();
}

// Left empty on purpose of effect: Escape and a close request end up here and do nothing, so the
// window is left only through its two buttons, each of which sets the result.
void frmGalerie::reject()
{
}

// Turns the fields into options and runs the build to its end before returning. Without a
// connection it does nothing. An error from the build passes through to CommandOK_Click, which
// displays it.
void frmGalerie::CreerGalerie()
{
    if (!m_con)
        return;
    CreationGalerie::Options options;
    options.dossier = Chemin->text();
    options.parLigne = TextNbObjet->text().toInt();
    options.vignette = CheckRedimAuto->isChecked();
    // Blanks around the number are dropped, and a text that is not a whole number counts as 0.
    // Both sizes are passed along even when no thumbnail is asked for; options.vignette tells
    // which case it is.
    options.largeur = Largeur->text().trimmed().toInt();
    options.hauteur = hauteur->text().trimmed().toInt();

    CreationGalerie galerie;
    // The callbacks are set before Creer is called. This one receives the number of steps and
    // restarts the bar, which may still hold the value of an earlier build.
    galerie.Debut = [this](int maximum) {
        Progression->setValue(0);
        Progression->show();
        Progression->setMaximum(maximum);
    };
    galerie.Pas = [this] {
        // The build runs on the interface's own thread, so pending events are handled at each
        // step; otherwise the window could not repaint before the end.
        QApplication::processEvents();
        Progression->setValue(Progression->value() + 1);
    };
    // The window busy, and the progress bar hidden again however the build ends.
    const Sablier sablier;
    // The destructor also runs when Creer throws, so the bar is already hidden when
    // CommandOK_Click shows the error. Declared after the Sablier, it is destroyed before it.
    struct Fin
    {
        QProgressBar* barre;
        ~Fin() { barre->hide(); }
    } fin{Progression};
    galerie.Creer(*m_con, m_numPage, options);
}
