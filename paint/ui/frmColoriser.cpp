/*
 * Lets the user pick a colour on a generated palette and gives it back as hue, saturation and
 * lightness. The slider's signal rebuilds the palette image, the event filter passes the mouse
 * position on the label to Choisir, and the pixel found there becomes the picked colour. Ouvrir
 * resets the result and the slider, runs the dialog, then converts r, g and b if Valider set the
 * result to 1.
 */
#include "paint/ui/frmColoriser.h"

#include "paint/mHLSRGB.h"
#include "platform/image/OperationsBoutons.h"
#include "platform/ui/OutilsFenetre.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int LargeurPalette = 240;
constexpr int HauteurPalette = 120;
constexpr int DepartCurseur = 50;

} // namespace

frmColoriser::frmColoriser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Choix de la teinte "));
    picTeinte = new QLabel(this);
    picTeinte->setObjectName(QStringLiteral("picTeinte"));
    picTeinte->setFixedSize(LargeurPalette, HauteurPalette);
    picTeinte->setCursor(Qt::CrossCursor);
    // A QLabel has no mouse signals, so the dialog watches its events. Mouse tracking is not
    // turned on, so moves arrive while a button is held.
    picTeinte->installEventFilter(this);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 100);
    Slider1->setValue(DepartCurseur);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(10);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    picSelected = new QLabel(this);
    picSelected->setObjectName(QStringLiteral("picSelected"));
    picSelected->setFixedHeight(20);
    picSelected->setAutoFillBackground(true);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(picTeinte);
    colonne->addWidget(Slider1);
    colonne->addWidget(picSelected);
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CmdValider, CmdAnnuler, "CmdValider", "CmdAnnuler"));
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    connect(Slider1, &QSlider::valueChanged, this, [this] { DessinerPalette(); });
    connect(CmdValider, &QToolButton::clicked, this, [this] { Valider(); });
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] { AnnulerDialogue(); });
    // The slider got its start value before its signal was connected, so the first palette is
    // drawn here.
    Preparer();
}

int32_t frmColoriser::Ouvrir(float& teinte, float& saturation, float& luminosite)
{
    Preparer();
    exec();
    if (m_resultat == 1)
        mHLSRGB::RgbVersHls(r, g, b, teinte, saturation, luminosite);
    return m_resultat;
}

void frmColoriser::Preparer()
{
    Annuler = true;
    m_resultat = 0;
    {
        // With the signal blocked, the palette is drawn once, by the call below. That call is
        // needed anyway: a slider already at 50 would send no signal.
        const QSignalBlocker silence(Slider1);
        Slider1->setValue(DepartCurseur);
    }
    DessinerPalette();
}

void frmColoriser::DessinerPalette()
{
    m_palette = QImage(LargeurPalette, HauteurPalette, QImage::Format_RGB32);
    // The slider's 0 to 100 becomes 0.0 to 1.0, so 50 gives 0.5.
    OrvaneImageLib::OvxCreateSmallPalette(m_palette, -1, float(Slider1->value() / 100.0), 0);
    picTeinte->setPixmap(QPixmap::fromImage(m_palette));
}

void frmColoriser::Choisir(int x, int y)
{
    // Accepts x from 1 to 239 and y from 1 to 119, which keeps pixel() in range when a drag leaves
    // the label.
    if (x <= 0 || y <= 0 || x >= m_palette.width() || y >= m_palette.height())
        return;
    const QRgb pixel = m_palette.pixel(x, y);
    m_couleur = mHLSRGB::CouleurRGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    QPalette palette = picSelected->palette();
    palette.setColor(QPalette::Window, QColor(pixel));
    picSelected->setPalette(palette);
    r = mHLSRGB::RougeCouleur(m_couleur);
    g = mHLSRGB::VertCouleur(m_couleur);
    b = mHLSRGB::BleuCouleur(m_couleur);
}

void frmColoriser::Valider()
{
    m_resultat = 1;
    Annuler = false;
    accept();
}

void frmColoriser::AnnulerDialogue()
{
    m_resultat = 0;
    // Calls the base class's done, because this class's reject() comes back here and would recurse
    // without end.
    QDialog::done(QDialog::Rejected);
}

// Qt sends the Escape key here, so it gives the same result as CmdAnnuler.
void frmColoriser::reject()
{
    AnnulerDialogue();
}

bool frmColoriser::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == picTeinte) {
        const auto type = evenement->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            // A press of any button picks; a move picks only with the left button held.
            if (type == QEvent::MouseButtonPress || (souris->buttons() & Qt::LeftButton))
                Choisir(int(souris->position().x()), int(souris->position().y()));
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
