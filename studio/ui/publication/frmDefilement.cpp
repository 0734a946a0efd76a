/*
 * Shows the progress of a transfer in a modeless window: the current item with its bar, then a
 * total line with its own bar. A driver shows the window, feeds it texts and bar values, and calls
 * Actualiser so that the changes are painted while it keeps the thread busy. The dial-up reaches
 * the same registered window through a static listener, which looks the window up again for each
 * message.
 */
#include "studio/ui/publication/frmDefilement.h"

#include "platform/base/Twips.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/publishing/SuiviNumerotation.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

using Twips::EnPixels;

// Initialising this constant registers the factory that lets Charger make the window by name.
// Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool frmDefilementDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmDefilement"), [] { return new frmDefilement; });

// The transfer window loaded, as a driver's first use of it loads it: hidden until shown.
frmDefilement* fenetre()
{
    // The cast gives null for a missing window or one of another type, so each caller tests the
    // result.
    return qobject_cast<frmDefilement*>(RegistreFenetres::Charger(QStringLiteral("frmDefilement")));
}

// Passes the dial-up's messages on to the window. It stores no pointer to it, so it has nothing to
// update when the window is destroyed and made again.
class SuiviDefilement final : public SuiviNumerotation
{
public:
    void Afficher(const QString& texte, bool enErreur) override
    {
        if (frmDefilement* f = fenetre())
            f->Encours(texte, enErreur);
    }
    void Normal() override
    {
        if (frmDefilement* f = fenetre())
            f->MarquerEchec(false);
    }
    void Masquer() override
    {
        if (frmDefilement* f = fenetre())
            f->hide();
    }
};

// A bar's range and value within an int, in the same proportion.
void regler(QProgressBar* barre, int64_t maximum, int64_t valeur)
{
    // The divisor is 1 while the maximum is below 2147483647. A maximum of 5000000000 gives 2 + 1
    // = 3, hence a range of 1666666666, and a value of 2500000000 becomes 833333333, still half of
    // the bar.
    const int64_t echelle = maximum / std::numeric_limits<int>::max() + 1;
    barre->setRange(0, static_cast<int>(maximum / echelle));
    // The value is clamped before the division, and std::clamp requires a maximum of at least 0. A
    // maximum of 0 gives the range 0 to 0, which Qt draws as a busy bar.
    barre->setValue(static_cast<int>(std::clamp<int64_t>(valeur, 0, maximum) / echelle));
    barre->setVisible(true);
}

} // namespace

frmDefilement::frmDefilement(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmDefilement"), this);
    setWindowTitle(QStringLiteral("Transfert en cours . . ."));
    setModal(false);

    // Laid out by the font: the file name and the state keep their whole height whatever font
    // the desktop gives, and the bars keep their place while hidden.
    auto* colonne = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Fichier en cours"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* cadre = new QVBoxLayout(Frame1);
    encours = new QLabel(Frame1);
    encours->setObjectName(QStringLiteral("encours"));
    encours->setMinimumHeight(encours->fontMetrics().height() + 2);
    cadre->addWidget(encours);
    Progressuploadfile = new QProgressBar(Frame1);
    Progressuploadfile->setObjectName(QStringLiteral("Progressuploadfile"));
    Progressuploadfile->setFixedHeight(EnPixels(225));
    Progressuploadfile->setTextVisible(false);
    cadre->addWidget(Progressuploadfile);
    colonne->addWidget(Frame1);

    total = new QLabel(QStringLiteral("État du transfert"), this);
    total->setObjectName(QStringLiteral("total"));
    total->setMinimumHeight(total->fontMetrics().height() + 2);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setForegroundRole(QPalette::Highlight);
    colonne->addWidget(total);
    Progressupload = new QProgressBar(this);
    Progressupload->setObjectName(QStringLiteral("Progressupload"));
    Progressupload->setFixedHeight(EnPixels(285));
    Progressupload->setTextVisible(false);
    colonne->addWidget(Progressupload);
    // This must come before the height is taken from the layout. Without it the contents of the
    // fixed-size window would shift each time one of these three is shown or hidden.
    for (QWidget* garde : {static_cast<QWidget*>(Progressuploadfile), static_cast<QWidget*>(total),
                           static_cast<QWidget*>(Progressupload)}) {
        QSizePolicy politique = garde->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        garde->setSizePolicy(politique);
    }
    // As wide as before (6615 twips) and as tall as its contents need.
    setFixedSize(EnPixels(6615), colonne->sizeHint().height());
    Progressuploadfile->setVisible(false);

    // What loading the window does.
    encours->clear();
    total->clear();
    total->setVisible(false);
    Progressupload->setVisible(false);
}

frmDefilement::~frmDefilement()
{
    // The flag belongs to someone else: the pointer may stay null, but once given it must remain
    // valid until this window is destroyed.
    if (BoolAnnulTransfert)
        *BoolAnnulTransfert = false;
}

void frmDefilement::reject()
{
}

SuiviNumerotation* frmDefilement::Suivi()
{
    // Made at the first call and kept until the program ends, so the caller does not own it and
    // must not delete it.
    static SuiviDefilement suivi;
    return &suivi;
}

void frmDefilement::MarquerEchec(bool echec)
{
    // Font and palette are copied, changed and set back, so that only the weight and the text
    // colour differ between the two states.
    QFont police = encours->font();
    police.setBold(echec);
    encours->setFont(police);
    QPalette palette = encours->palette();
    palette.setColor(QPalette::WindowText, echec ? Qt::red : Qt::black);
    encours->setPalette(palette);
}

void frmDefilement::Montrer()
{
    show();
    raise();
}

void frmDefilement::Masquer()
{
    hide();
}

void frmDefilement::Encours(const QString& texte, bool enErreur)
{
    // The weight is set first because bold text is wider: the path must be shortened with the
    // metrics of the font that will draw it.
    MarquerEchec(enErreur);
    // A long path loses its middle, so that its folder and its file name both show.
    encours->setText(encours->fontMetrics().elidedText(texte, Qt::ElideMiddle, encours->width()));
    encours->setToolTip(texte);
}

void frmDefilement::Total(const QString& texte)
{
    total->setText(texte);
    // The line starts hidden and the first text that is not empty shows it. An empty text blanks
    // the line but leaves its visibility as it was.
    if (!texte.isEmpty())
        total->setVisible(true);
}

void frmDefilement::BarreTotale(int64_t maximum, int64_t valeur)
{
    regler(Progressupload, maximum, valeur);
}

void frmDefilement::BarreFichier(int64_t maximum, int64_t valeur)
{
    regler(Progressuploadfile, maximum, valeur);
}

void frmDefilement::MasquerBarreFichier()
{
    Progressuploadfile->setVisible(false);
}

void frmDefilement::Actualiser()
{
    // Waiting user input and timers are handled here as well as repaints, so other slots may run
    // before this call returns.
    QCoreApplication::processEvents();
}
