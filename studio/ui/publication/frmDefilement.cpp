#include "studio/ui/publication/frmDefilement.h"

#include "platform/base/Twips.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/publishing/SuiviNumerotation.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <limits>

namespace {

using Twips::EnPixels;

[[maybe_unused]] const bool frmDefilementDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmDefilement"), [] { return new frmDefilement; });

// The transfer window loaded, as a driver's first use of it loads it: hidden until shown.
frmDefilement* fenetre()
{
    return qobject_cast<frmDefilement*>(RegistreFenetres::Charger(QStringLiteral("frmDefilement")));
}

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
    const int64_t echelle = maximum / std::numeric_limits<int>::max() + 1;
    barre->setRange(0, static_cast<int>(maximum / echelle));
    barre->setValue(static_cast<int>(std::clamp<int64_t>(valeur, 0, maximum) / echelle));
    barre->setVisible(true);
}

} // namespace

frmDefilement::frmDefilement(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmDefilement"), this);
    setWindowTitle(QStringLiteral("Transfert en cours . . ."));
    // Tall enough for the overall bar under the state's text.
    setFixedSize(EnPixels(0, 0, 6615, 1605).size());
    setModal(false);

    Frame1 = new QGroupBox(QStringLiteral("Fichier en cours"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(EnPixels(0, 0, 6615, 825));
    encours = new QLabel(Frame1);
    encours->setObjectName(QStringLiteral("encours"));
    encours->setGeometry(EnPixels(60, 240, 6495, 255));
    Progressuploadfile = new QProgressBar(Frame1);
    Progressuploadfile->setObjectName(QStringLiteral("Progressuploadfile"));
    Progressuploadfile->setGeometry(EnPixels(60, 540, 6495, 225));
    Progressuploadfile->setVisible(false);
    Progressuploadfile->setTextVisible(false);

    Progressupload = new QProgressBar(this);
    Progressupload->setObjectName(QStringLiteral("Progressupload"));
    Progressupload->setGeometry(EnPixels(60, 1230, 6495, 285));
    Progressupload->setTextVisible(false);
    total = new QLabel(QStringLiteral("État du transfert"), this);
    total->setObjectName(QStringLiteral("total"));
    total->setGeometry(EnPixels(2640, 960, 3915, 255));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setForegroundRole(QPalette::Highlight);

    // What loading the window does.
    encours->clear();
    total->clear();
    total->setVisible(false);
    Progressupload->setVisible(false);
}

frmDefilement::~frmDefilement()
{
    if (BoolAnnulTransfert)
        *BoolAnnulTransfert = false;
}

void frmDefilement::reject()
{
}

SuiviNumerotation* frmDefilement::Suivi()
{
    static SuiviDefilement suivi;
    return &suivi;
}

void frmDefilement::MarquerEchec(bool echec)
{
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
    MarquerEchec(enErreur);
    // A long path loses its middle, so that its folder and its file name both show.
    encours->setText(encours->fontMetrics().elidedText(texte, Qt::ElideMiddle, encours->width()));
    encours->setToolTip(texte);
}

void frmDefilement::Total(const QString& texte)
{
    total->setText(texte);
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
    QCoreApplication::processEvents();
}
