#include "studio/ui/publication/frmDefilement.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace {
// Positions are designed in twips; the window works in pixels.
QRect twips(int x, int y, int largeur, int hauteur)
{
    return QRect(x / 15, y / 15, largeur / 15, hauteur / 15);
}
} // namespace

frmDefilement::frmDefilement(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmDefilement"));
    setWindowTitle(QStringLiteral("Transfert en cours . . ."));
    setFixedSize(twips(0, 0, 6615, 1500).size());
    setModal(false);

    Frame1 = new QGroupBox(QStringLiteral("Fichier en cours"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(0, 0, 6615, 825));
    encours = new QLabel(Frame1);
    encours->setObjectName(QStringLiteral("encours"));
    encours->setGeometry(twips(60, 240, 6495, 255));
    Progressuploadfile = new QProgressBar(Frame1);
    Progressuploadfile->setObjectName(QStringLiteral("Progressuploadfile"));
    Progressuploadfile->setGeometry(twips(60, 540, 6495, 225));
    Progressuploadfile->setVisible(false);
    Progressuploadfile->setTextVisible(false);

    Progressupload = new QProgressBar(this);
    Progressupload->setObjectName(QStringLiteral("Progressupload"));
    Progressupload->setGeometry(twips(0, 1230, 6645, 285));
    Progressupload->setTextVisible(false);
    total = new QLabel(QStringLiteral("Etat du transfert"), this);
    total->setObjectName(QStringLiteral("total"));
    total->setGeometry(twips(4830, 960, 1740, 255));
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
