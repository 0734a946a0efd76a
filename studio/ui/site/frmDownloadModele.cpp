/*
 * Runs the update of the graphic models behind a modal window and shows how it goes. Ouvrir resets
 * the display and queues the run, which then starts inside the dialog's own event loop. The run
 * reports back through the Suivi methods, which fill the fields and bars, and asks Arrete whether
 * to stop. Closing the window sets the flag that Arrete returns.
 */
#include "studio/ui/site/frmDownloadModele.h"

#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace {
[[maybe_unused]] const bool frmDownloadModeleDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmDownloadModele"), [] { return new frmDownloadModele; });

QLineEdit* champLecture(const char* nom, QWidget* parent)
{
    QLineEdit* champ = OutilsFenetre::Champ(nom, parent);
    champ->setReadOnly(true);
    champ->setAlignment(Qt::AlignCenter);
    champ->setMinimumWidth(360);
    return champ;
}
} // namespace

frmDownloadModele::frmDownloadModele(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmDownloadModele"), this);
    setWindowTitle(QStringLiteral("Mise à jour des modèles graphiques"));

    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(QStringLiteral("État de la connexion"), this), 0, Qt::AlignHCenter);
    etat = champLecture("etat", this);
    page->addWidget(etat);
    page->addWidget(new QLabel(QStringLiteral("Fichier en cours"), this), 0, Qt::AlignHCenter);
    fichiercourant = champLecture("fichiercourant", this);
    page->addWidget(fichiercourant);
    Progressfile = new QProgressBar(this);
    Progressfile->setObjectName(QStringLiteral("Progressfile"));
    ProgressTotal = new QProgressBar(this);
    ProgressTotal->setObjectName(QStringLiteral("ProgressTotal"));
    for (QProgressBar* barre : {Progressfile, ProgressTotal}) {
        // Hidden until the run calls Barres with visibles true.
        barre->setTextVisible(false);
        barre->setVisible(false);
        page->addWidget(barre);
    }
    CmdValider = OutilsFenetre::BoutonImage("CmdValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    page->addLayout(OutilsFenetre::RangeeBoutons({CmdValider}));
    // The window follows its layout's size, so it grows when the bars appear and cannot be resized
    // by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdValider, &QToolButton::clicked, this, &frmDownloadModele::reject);
}

void frmDownloadModele::Ouvrir()
{
    m_arrete = false;
    etat->clear();
    fichiercourant->clear();
    Barres(false, 0);
    // The zero timer fires only once exec is handling events, so the window is already open when
    // the run starts. As the run is nested in that loop, Ouvrir does not return before it has
    // unwound.
    QTimer::singleShot(0, this, [this] {
        // Closes through the base class: the run is already over and needs no stop.
        if (Executer() == MiseAJourModelesGraphiques::Issue::NumerotationEchouee)
            QDialog::reject();
    });
    exec();
}

MiseAJourModelesGraphiques::Issue frmDownloadModele::Executer()
{
    // The pointer alone, not the Sablier: the window's button stops the run while it goes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MiseAJourModelesGraphiques miseAJour(*this);
    const auto issue = miseAJour.Executer();
    QApplication::restoreOverrideCursor();
    return issue;
}

void frmDownloadModele::reject()
{
    // The run sees the stop at its next step and ends.
    m_arrete = true;
    QDialog::reject();
}

void frmDownloadModele::Etat(const QString& texte)
{
    etat->setText(texte);
}

void frmDownloadModele::FichierCourant(const QString& nom)
{
    fichiercourant->setText(nom);
}

void frmDownloadModele::Barres(bool visibles, int64_t totalMaximum)
{
    // A progress bar counts in int, so a large total is divided. 3,000,000,000 bytes give 1 + 1 =
    // 2, hence a range of 1,500,000,000 steps; a total below the int limit gives 0 + 1 = 1 and is
    // counted byte by byte.
    m_echelle = std::max<int64_t>(1, totalMaximum / std::numeric_limits<int>::max() + 1);
    ProgressTotal->setRange(0, static_cast<int>(totalMaximum / m_echelle));
    ProgressTotal->setValue(0);
    // A range of 0 to 0 would make Qt show a busy bar, so an idle one gets a single step.
    Progressfile->setRange(0, 1);
    Progressfile->setValue(0);
    Progressfile->setVisible(visibles);
    ProgressTotal->setVisible(visibles);
}

void frmDownloadModele::Progression(int64_t fichier, int64_t tailleFichier, int64_t total)
{
    // Each file has its own scale, worked out as in Barres. An empty file still gets a range of
    // one step.
    const int64_t echelleFichier = std::max<int64_t>(1, tailleFichier / std::numeric_limits<int>::max() + 1);
    Progressfile->setRange(0, static_cast<int>(std::max<int64_t>(1, tailleFichier / echelleFichier)));
    Progressfile->setValue(static_cast<int>(fichier / echelleFichier));
    // Uses the scale set by the last call to Barres, which must therefore come before any
    // progress.
    ProgressTotal->setValue(static_cast<int>(total / m_echelle));
}
